// The name catalogue: its nodes in catalogue order and the walks over them.
#include "catalogue/Catalogue.h"

#include "catalogue/DocumentData.h"
#include "platform/Cp1251.h"

#include <QList>

namespace catalogue {

QString CatalogueNode::displayText() const
{
    return platform::cp1251::decode(m_text);
}

Catalogue::Catalogue() : Catalogue(QByteArrayView(data::kCatalogue, data::kCatalogueSize)) {}

Catalogue::Catalogue(QByteArrayView source)
{
    parse(source);
}

void Catalogue::parse(QByteArrayView source)
{
    std::vector<CatalogueNode *> path;
    for (QByteArrayView line : QByteArray::fromRawData(source.data(), source.size()).split('\n')) {
        if (line.isEmpty()) {
            continue;
        }
        int level = 0;
        while (level < line.size() && line[level] == '\t') {
            ++level;
        }
        QByteArrayView rest = line.sliced(level);
        auto node = std::make_unique<CatalogueNode>();
        const qsizetype tab = rest.indexOf('\t');
        node->m_text = rest.first(tab < 0 ? rest.size() : tab).toByteArray();
        node->m_level = level;
        // Roots keep the closed folder while selected, groups the open one, names the arrow.
        node->m_selectedPicture = level == 0 ? ClosedFolder : level == 1 ? OpenFolder : Arrow;
        if (tab >= 0) {
            node->m_selectedPicture = rest.sliced(tab + 1).toInt();
        }
        node->m_index = int(m_nodes.size());
        path.resize(level);
        if (level > 0) {
            node->m_parent = path.back();
            path.back()->m_children.push_back(node.get());
        } else {
            m_roots.push_back(node.get());
        }
        path.push_back(node.get());
        m_nodes.push_back(std::move(node));
    }
}

const CatalogueNode *Catalogue::node(int index) const
{
    return index >= 0 && index < size() ? m_nodes[index].get() : nullptr;
}

const CatalogueNode *Catalogue::FirstNode() const
{
    return node(0);
}

// Nodes are stored in pre-order, so the next and previous nodes are neighbours in storage.
const CatalogueNode *Catalogue::NextNode(const CatalogueNode *n) const
{
    return n ? node(n->index() + 1) : nullptr;
}

const CatalogueNode *Catalogue::PreviousNode(const CatalogueNode *n) const
{
    return n ? node(n->index() - 1) : nullptr;
}

const CatalogueNode *Catalogue::ParentNode(const CatalogueNode *n)
{
    return n ? n->parent() : nullptr;
}

bool Catalogue::HasChildren(const CatalogueNode *n)
{
    return n && !n->children().empty();
}

const CatalogueNode *Catalogue::FindNodeByText(QByteArrayView text) const
{
    for (const CatalogueNode *n = FirstNode(); n; n = NextNode(n)) {
        if (n->text() == text) {
            return n;
        }
    }
    return nullptr;
}

bool Catalogue::isGenderRoot(const CatalogueNode *n)
{
    static const QByteArray female = platform::cp1251::encode(u"Женские");
    static const QByteArray male = platform::cp1251::encode(u"Мужские");
    return n && (n->text() == female || n->text() == male);
}

} // namespace catalogue
