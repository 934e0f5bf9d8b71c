// Tests of the catalogue model.
#include "catalogue/Catalogue.h"

#include "platform/Cp1251.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>
#include <map>

using catalogue::Catalogue;
using catalogue::CatalogueNode;
using testing_support::cp;
using testing_support::maleGroup;
using testing_support::node;

namespace {

const Catalogue &theCatalogue()
{
    return testing_support::builtInCatalogue();
}

QString text(const CatalogueNode *n)
{
    return n ? n->displayText() : QStringLiteral("<none>");
}

} // namespace

TEST(Catalogue, holdsTheNodesOfEachKind)
{
    const Catalogue &c = theCatalogue();
    ASSERT_EQ(c.size(), 956);
    int roots = 0, groups = 0, names = 0, female = 0;
    for (const CatalogueNode *n = c.FirstNode(); n; n = c.NextNode(n)) {
        switch (n->level()) {
        case 0:
            ++roots;
            EXPECT_EQ(n->selectedPicture(), 1);
            EXPECT_EQ(n->children().size(), 27u);
            break;
        case 1:
            ++groups;
            break;
        default:
            ++names;
            EXPECT_EQ(n->selectedPicture(), 2);
            EXPECT_TRUE(n->children().empty());
            female += n->parent()->parent()->text() == cp(QStringLiteral("Женские"));
            EXPECT_EQ(n->text().at(0), n->parent()->text().at(0));
        }
    }
    EXPECT_EQ(roots, 2);
    EXPECT_EQ(groups, 54);
    EXPECT_EQ(names, 900);
    EXPECT_EQ(female, 433);
}

TEST(Catalogue, onlyTheMaleGroupAKeepsTheClosedFolderWhileSelected)
{
    const Catalogue &c = theCatalogue();
    int closed = 0;
    for (const CatalogueNode *root : c.roots()) {
        for (const CatalogueNode *g : root->children()) {
            closed += g->selectedPicture() == 1;
            EXPECT_TRUE(g->selectedPicture() == 0 || g == maleGroup(c, QStringLiteral("А")));
        }
    }
    EXPECT_EQ(closed, 1);
}

TEST(Catalogue, orderIsFirstToLastWithTheYoNamesInAlphabeticalPlace)
{
    const Catalogue &c = theCatalogue();
    EXPECT_EQ(text(c.FirstNode()), QStringLiteral("Женские"));
    EXPECT_EQ(text(c.node(c.size() - 1)), QStringLiteral("Ясон"));
    const char16_t *runs[][3] = {{u"Фая", u"Фёкла", u"Фелиция"},
                                 {u"Артамон", u"Артём", u"Артемий"},
                                 {u"Пахом", u"Пётр", u"Пимен"},
                                 {u"Фаиз", u"Фёдор", u"Федот"}};
    for (const auto &run : runs) {
        const CatalogueNode *n = node(c, QString::fromUtf16(run[0]));
        EXPECT_EQ(text(c.NextNode(n)), QString::fromUtf16(run[1]));
        EXPECT_EQ(text(c.NextNode(c.NextNode(n))), QString::fromUtf16(run[2]));
    }
}

TEST(Catalogue, walkForwardAndBackVisitsEveryNodeOnce)
{
    const Catalogue &c = theCatalogue();
    std::vector<const CatalogueNode *> forward;
    for (const CatalogueNode *n = c.FirstNode(); n; n = c.NextNode(n)) {
        forward.push_back(n);
    }
    ASSERT_EQ(forward.size(), 956u);
    std::vector<const CatalogueNode *> back;
    for (const CatalogueNode *n = forward.back(); n; n = c.PreviousNode(n)) {
        back.push_back(n);
    }
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(back, forward);
    // Pre-order: each node comes right after its parent or an earlier sibling's subtree.
    for (std::size_t i = 1; i < forward.size(); ++i) {
        const CatalogueNode *n = forward[i];
        if (n->parent() && n->parent()->children().front() == n) {
            EXPECT_EQ(forward[i - 1], n->parent());
        }
    }
}

TEST(Catalogue, neighboursAtTheEdges)
{
    const Catalogue &c = theCatalogue();
    struct Case {
        const CatalogueNode *from;
        bool next;
        QString expected;
    };
    const Case cases[] = {
        {node(c, QStringLiteral("Женские")), false, QStringLiteral("<none>")},
        {node(c, QStringLiteral("Ясон")), true, QStringLiteral("<none>")},
        {node(c, QStringLiteral("Ярослава")), true, QStringLiteral("Мужские")},
        {node(c, QStringLiteral("Мужские")), false, QStringLiteral("Ярослава")},
        {node(c, QStringLiteral("Августа")), false, QStringLiteral("А")},
        {node(c, QStringLiteral("Б")), false, QStringLiteral("Афанасия")},
        {maleGroup(c, QStringLiteral("А")), false, QStringLiteral("Мужские")},
        {maleGroup(c, QStringLiteral("Б")), false, QStringLiteral("Ашот")},
        {node(c, QStringLiteral("Женские")), true, QStringLiteral("А")},
    };
    for (const Case &k : cases) {
        const CatalogueNode *got = k.next ? c.NextNode(k.from) : c.PreviousNode(k.from);
        EXPECT_EQ(text(got), k.expected) << text(k.from).toStdString() << (k.next ? " next" : " previous");
    }
    EXPECT_EQ(c.NextNode(nullptr), nullptr);
    EXPECT_EQ(c.PreviousNode(nullptr), nullptr);
}

TEST(Catalogue, parents)
{
    const Catalogue &c = theCatalogue();
    EXPECT_EQ(Catalogue::ParentNode(node(c, QStringLiteral("Абрам"))), maleGroup(c, QStringLiteral("А")));
    EXPECT_EQ(Catalogue::ParentNode(maleGroup(c, QStringLiteral("А"))), node(c, QStringLiteral("Мужские")));
    EXPECT_EQ(Catalogue::ParentNode(node(c, QStringLiteral("Мужские"))), nullptr);
    EXPECT_EQ(Catalogue::ParentNode(node(c, QStringLiteral("Женские"))), nullptr);
}

TEST(Catalogue, findNodeByTextComparesExactly)
{
    const Catalogue &c = theCatalogue();
    struct Case {
        QString text;
        int index; // -1 for none
    };
    const Case cases[] = {
        {QStringLiteral("А"), 1},
        {QStringLiteral("Женские"), 0},
        {QStringLiteral("Мужские"), node(c, QStringLiteral("Мужские"))->index()},
        {QStringLiteral("Федор"), -1},
        {QStringLiteral("анна"), -1},
        {QStringLiteral("Анна "), -1},
        {QString(), -1},
    };
    for (const Case &k : cases) {
        const CatalogueNode *n = c.FindNodeByText(cp(k.text));
        EXPECT_EQ(n ? n->index() : -1, k.index) << k.text.toStdString();
    }
    const CatalogueNode *petr = c.FindNodeByText(cp(QStringLiteral("Пётр")));
    ASSERT_NE(petr, nullptr);
    EXPECT_EQ(petr->parent()->parent()->displayText(), QStringLiteral("Мужские"));
    EXPECT_EQ(c.node(1)->parent(), c.FirstNode());
}

TEST(Catalogue, textsAreDistinctButForTheLetters)
{
    const Catalogue &c = theCatalogue();
    std::map<QByteArray, int> seen;
    for (const CatalogueNode *n = c.FirstNode(); n; n = c.NextNode(n)) {
        ++seen[n->text()];
        EXPECT_EQ(Catalogue::HasChildren(n), n->level() < 2);
    }
    EXPECT_EQ(seen.size(), 929u);
    for (const auto &[t, count] : seen) {
        EXPECT_EQ(count, t.size() == 1 ? 2 : 1) << platform::cp1251::decode(t).toStdString();
    }
}

TEST(Catalogue, genderRootsAreToldByText)
{
    const Catalogue &c = theCatalogue();
    EXPECT_TRUE(Catalogue::isGenderRoot(node(c, QStringLiteral("Женские"))));
    EXPECT_TRUE(Catalogue::isGenderRoot(node(c, QStringLiteral("Мужские"))));
    EXPECT_FALSE(Catalogue::isGenderRoot(node(c, QStringLiteral("А"))));
    EXPECT_FALSE(Catalogue::isGenderRoot(nullptr));
}
