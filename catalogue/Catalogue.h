// The name catalogue: its nodes in catalogue order and the walks over them.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

namespace catalogue {

// Node pictures of the catalogue's picture set.
enum NodePicture { OpenFolder = 0, ClosedFolder = 1, Arrow = 2, InfoMark = 3 };

class CatalogueNode {
public:
    const QByteArray &text() const { return m_text; } // Windows-1251
    QString displayText() const;
    int selectedPicture() const { return m_selectedPicture; }
    const CatalogueNode *parent() const { return m_parent; }
    const std::vector<const CatalogueNode *> &children() const { return m_children; }
    int level() const { return m_level; }
    // Position in catalogue order, 0 for "Женские".
    int index() const { return m_index; }

private:
    friend class Catalogue;
    QByteArray m_text;
    int m_selectedPicture = 0;
    int m_level = 0;
    int m_index = 0;
    const CatalogueNode *m_parent = nullptr;
    std::vector<const CatalogueNode *> m_children;
};

// The fixed tree of the 956 catalogue nodes, in catalogue (pre-)order.
class Catalogue {
public:
    // The built-in catalogue.
    Catalogue();
    // A catalogue from text in the built-in format (Windows-1251).
    explicit Catalogue(QByteArrayView source);

    int size() const { return int(m_nodes.size()); }
    const CatalogueNode *node(int index) const;
    const std::vector<const CatalogueNode *> &roots() const { return m_roots; }

    const CatalogueNode *FirstNode() const;
    const CatalogueNode *NextNode(const CatalogueNode *node) const;
    const CatalogueNode *PreviousNode(const CatalogueNode *node) const;
    static const CatalogueNode *ParentNode(const CatalogueNode *node);
    static bool HasChildren(const CatalogueNode *node);
    const CatalogueNode *FindNodeByText(QByteArrayView text) const;

    static bool isGenderRoot(const CatalogueNode *node);

private:
    void parse(QByteArrayView source);
    std::vector<std::unique_ptr<CatalogueNode>> m_nodes;
    std::vector<const CatalogueNode *> m_roots;
};

} // namespace catalogue
