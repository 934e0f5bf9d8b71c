// Tests of the catalogue's node pictures.
#include "app/CatalogueView.h"
#include "app/MainWindow.h"
#include "app/Pictures.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

using testing_support::maleGroup;
using testing_support::node;

TEST(NodePictures, unselectedPictureFollowsKindAndExpansion)
{
    TForm1 f;
    const auto &c = f.catalogue();
    struct Case {
        const catalogue::CatalogueNode *n;
        bool expanded;
        int picture;
    };
    const Case cases[] = {
        {node(c, QStringLiteral("Женские")), true, 0}, {node(c, QStringLiteral("Женские")), false, 1},
        {node(c, QStringLiteral("А")), true, 0},       {node(c, QStringLiteral("А")), false, 1},
        {node(c, QStringLiteral("Анна")), false, 3},   {node(c, QStringLiteral("Анна")), true, 3},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(f.TreeView1GetImageIndex(k.n, k.expanded), k.picture) << k.n->displayText().toStdString();
    }
}

TEST(NodePictures, selectedPictureComesFromTheData)
{
    TForm1 f;
    const auto &c = f.catalogue();
    EXPECT_EQ(node(c, QStringLiteral("Мужские"))->selectedPicture(), 1);
    EXPECT_EQ(node(c, QStringLiteral("А"))->selectedPicture(), 0);
    EXPECT_EQ(maleGroup(c, QStringLiteral("А"))->selectedPicture(), 1);
    EXPECT_EQ(node(c, QStringLiteral("Абрам"))->selectedPicture(), 2);
    // The view draws the selected picture for the selected node.
    const catalogue::CatalogueNode *group = maleGroup(c, QStringLiteral("А"));
    f.selectNode(group);
    QTreeWidgetItem *item = f.TreeView1->itemOf(group);
    ASSERT_TRUE(item->isExpanded());
    const auto image = [](const QIcon &icon) { return icon.pixmap(16).toImage(); };
    EXPECT_EQ(image(f.TreeView1->pictureOf(item, true)),
              image(app::pictures::node(catalogue::ClosedFolder, f.pictureSet())));
    EXPECT_EQ(image(f.TreeView1->pictureOf(item, false)),
              image(app::pictures::node(catalogue::OpenFolder, f.pictureSet())));
}
