// Tests of Back, Forward and Home.
#include "app/CatalogueView.h"
#include "app/MainWindow.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::maleGroup;
using testing_support::node;

namespace {

QString selected(const TForm1 &f)
{
    return f.selectedNode() ? f.selectedNode()->displayText() : QStringLiteral("<none>");
}

} // namespace

TEST(Navigation, backForwardAndHomeWalkTheCatalogue)
{
    TForm1 f;
    const auto &c = f.catalogue();
    struct Step {
        void (TForm1::*command)();
        QString expected;
        const catalogue::CatalogueNode *expectedNode;
    };
    f.selectNode(node(c, QStringLiteral("Абрам")));
    const Step steps[] = {
        {&TForm1::ToolButton1Click, QStringLiteral("А"), maleGroup(c, QStringLiteral("А"))},
        {&TForm1::ToolButton1Click, QStringLiteral("Мужские"), nullptr},
        {&TForm1::ToolButton1Click, QStringLiteral("Ярослава"), nullptr},
        {&TForm1::ToolButton2Click, QStringLiteral("Мужские"), nullptr},
        {&TForm1::ToolButton2Click, QStringLiteral("А"), maleGroup(c, QStringLiteral("А"))},
        {&TForm1::ToolButton2Click, QStringLiteral("Абрам"), nullptr},
        {&TForm1::ToolButton4Click, QStringLiteral("А"), maleGroup(c, QStringLiteral("А"))},
        {&TForm1::ToolButton4Click, QStringLiteral("Мужские"), nullptr},
        {&TForm1::ToolButton4Click, QStringLiteral("Мужские"), nullptr}, // Home at a root does nothing
    };
    for (const Step &s : steps) {
        (f.*s.command)();
        EXPECT_EQ(selected(f), s.expected);
        if (s.expectedNode) {
            EXPECT_EQ(f.selectedNode(), s.expectedNode);
        }
    }
    EXPECT_FALSE(f.ToolButton4->isEnabled());
    EXPECT_FALSE(f.N35->isEnabled());
}

TEST(Navigation, backRevealsTheFemaleGroupYa)
{
    TForm1 f;
    f.selectNode(node(f.catalogue(), QStringLiteral("Мужские")));
    f.ToolButton1Click();
    EXPECT_EQ(selected(f), QStringLiteral("Ярослава"));
    EXPECT_TRUE(f.TreeView1->itemOf(node(f.catalogue(), QStringLiteral("Я")))->isExpanded());
}

TEST(Navigation, forwardFromTheFirstNode)
{
    TForm1 f;
    f.selectNode(f.catalogue().FirstNode());
    f.ToolButton2Click();
    EXPECT_EQ(f.selectedNode(), f.catalogue().node(1));
    f.ToolButton2Click();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Vornel - Августа"));
}

TEST(Navigation, edgesAndNoSelectionDoNothing)
{
    TForm1 f;
    f.ToolButton1Click();
    f.ToolButton2Click();
    f.ToolButton4Click();
    EXPECT_EQ(f.selectedNode(), nullptr);
    f.selectNode(node(f.catalogue(), QStringLiteral("Ясон")));
    EXPECT_FALSE(f.ToolButton2->isEnabled());
    f.ToolButton2Click();
    EXPECT_EQ(selected(f), QStringLiteral("Ясон"));
    f.selectNode(f.catalogue().FirstNode());
    f.ToolButton1Click();
    EXPECT_EQ(selected(f), QStringLiteral("Женские"));
}

TEST(Navigation, ctrlHSelectsTheParentThroughTheHiddenItem)
{
    TForm1 f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.selectNode(node(f.catalogue(), QStringLiteral("Анна")));
    QTest::keyClick(&f, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(f.selectedNode(), node(f.catalogue(), QStringLiteral("А")));
    QTest::keyClick(&f, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(selected(f), QStringLiteral("Женские"));
    QTest::keyClick(&f, Qt::Key_H, Qt::ControlModifier); // N35 now disabled
    EXPECT_EQ(selected(f), QStringLiteral("Женские"));
}

TEST(Navigation, withTheCatalogueHiddenForwardStillWalks)
{
    TForm1 f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.selectNode(node(f.catalogue(), QStringLiteral("Анна")));
    f.N6Click();
    ASSERT_FALSE(f.TreeView1->isVisible());
    f.ToolButton2Click();
    EXPECT_EQ(selected(f), QStringLiteral("Антонина"));
    EXPECT_TRUE(f.RichEdit1->toPlainText().startsWith(QStringLiteral("Антонина")));
}
