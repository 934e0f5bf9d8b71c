// Tests of the catalogue view as the user meets it: mark, pictures, expand buttons.
#include "app/CatalogueView.h"

#include "app/MainWindow.h"
#include "app/Pictures.h"
#include "numerology/NameNumberWindow.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::maleGroup;
using testing_support::node;

namespace {

class CatalogueView : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(730, 600);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        view->setFocus();
    }

    QTreeWidgetItem *item(const catalogue::CatalogueNode *n) { return view->itemOf(n); }
    const catalogue::CatalogueNode *female(const char16_t *text)
    {
        return node(form.catalogue(), QString::fromUtf16(text));
    }
    const catalogue::CatalogueNode *male(const char16_t *letter)
    {
        return maleGroup(form.catalogue(), QString::fromUtf16(letter));
    }

    QPoint textPoint(QTreeWidgetItem *i) { return view->visualItemRect(i).topLeft() + QPoint(30, 9); }
    QPoint arrowPoint(QTreeWidgetItem *i)
    {
        const QRect r = view->visualItemRect(i);
        return QPoint(r.left() - view->indentation() / 2, r.center().y());
    }
    void press(const QPoint &p, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, mods, p);
    }

    // The row as drawn on the screen.
    QImage row(QTreeWidgetItem *i)
    {
        const QImage shot = view->viewport()->grab().toImage();
        return shot.copy(view->visualItemRect(i).adjusted(-view->indentation(), 0, 0, 0));
    }

    // Whether the selection mark is drawn behind the row's text.
    bool marked(QTreeWidgetItem *i)
    {
        const QImage r = row(i);
        int count = 0;
        for (int y = 0; y < r.height(); ++y) {
            for (int x = 0; x < r.width(); ++x) {
                count += QColor(r.pixel(x, y)) == view->selectionMark();
            }
        }
        return count > 50;
    }

    // Whether the row shows this picture of the current colouring.
    bool showsPicture(QTreeWidgetItem *i, int picture)
    {
        const QImage r = row(i).convertToFormat(QImage::Format_RGB32);
        QImage p(16, 16, QImage::Format_RGB32);
        p.fill(view->palette().color(QPalette::Base));
        {
            QPainter painter(&p);
            app::pictures::node(picture, form.pictureSet()).paint(&painter, QRect(0, 0, 16, 16));
        }
        for (int y = 0; y + 16 <= r.height(); ++y) {
            for (int x = 0; x + 16 <= r.width(); ++x) {
                if (r.copy(x, y, 16, 16) == p) {
                    return true;
                }
            }
        }
        return false;
    }

    TForm1 form;
    TCatalogueView *view = form.TreeView1;
};

} // namespace

TEST_F(CatalogueView, selectedNodeShowsItsMarkAndSelectedPicture)
{
    struct Case {
        const catalogue::CatalogueNode *n;
        int selected, unselected;
    };
    // The male group "А" keeps the closed folder while selected and open.
    const Case cases[] = {
        {female(u"Анна"), 2, 3},
        {male(u"А"), 1, 0},
        {female(u"Б"), 0, 1},
    };
    for (const Case &c : cases) {
        form.selectNode(c.n);
        view->setFocus();
        EXPECT_TRUE(marked(item(c.n))) << c.n->displayText().toStdString();
        EXPECT_TRUE(showsPicture(item(c.n), c.selected)) << c.n->displayText().toStdString();
        EXPECT_FALSE(showsPicture(item(c.n), c.unselected)) << c.n->displayText().toStdString();
    }
    // An unselected name shows the information mark and no mark.
    QTreeWidgetItem *other = item(female(u"Б"))->child(0);
    EXPECT_FALSE(marked(other));
    EXPECT_TRUE(showsPicture(other, 3));
    // Without the focus the mark goes, the picture stays.
    form.RichEdit1->setFocus();
    EXPECT_FALSE(marked(item(female(u"Б"))));
    EXPECT_TRUE(showsPicture(item(female(u"Б")), 0));
}

TEST_F(CatalogueView, exactlyOneNodeStaysSelectedAndMarked)
{
    form.selectNode(female(u"Анна"));
    QTreeWidgetItem *anna = item(female(u"Анна"));
    press(textPoint(anna), Qt::ControlModifier);
    EXPECT_EQ(view->selectedItems(), QList<QTreeWidgetItem *>{anna});
    EXPECT_TRUE(marked(anna));
    EXPECT_TRUE(showsPicture(anna, 2));

    // A press below the last row: only the two roots are shown.
    form.selectNode(female(u"Женские"));
    item(female(u"Женские"))->setExpanded(false);
    press(QPoint(60, view->viewport()->height() - 5));
    EXPECT_EQ(view->selectedItems(), QList<QTreeWidgetItem *>{item(female(u"Женские"))});
    EXPECT_TRUE(marked(item(female(u"Женские"))));
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(form.selectedNode(), node(form.catalogue(), QStringLiteral("Мужские")));
}

TEST_F(CatalogueView, theSelectedNodesArrowFoldsItAndItsTextOpensIt)
{
    const catalogue::CatalogueNode *b = female(u"Б");
    form.selectNode(b);
    ASSERT_TRUE(item(b)->isExpanded());
    press(arrowPoint(item(b)));
    EXPECT_FALSE(item(b)->isExpanded());
    EXPECT_EQ(form.selectedNode(), b);
    press(textPoint(item(b)));
    EXPECT_TRUE(item(b)->isExpanded());
    EXPECT_EQ(form.selectedNode(), b);
}

TEST_F(CatalogueView, foldingTheBranchOfTheSelectedNodeSelectsTheFoldedNode)
{
    form.selectNode(node(form.catalogue(), QStringLiteral("Ясон")));
    QSignalSpy changes(view, &TCatalogueView::selectionChanged);
    QTreeWidgetItem *ya = item(male(u"Я"));
    press(arrowPoint(ya));
    EXPECT_FALSE(ya->isExpanded());
    EXPECT_EQ(form.selectedNode(), male(u"Я"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vornel 1.5"));
    EXPECT_EQ(form.RichEdit1->toPlainText(), QStringLiteral("Имена на букву \"Я\""));
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(form.selectedNode(), male(u"Ю"));
}

TEST_F(CatalogueView, backForwardKeysAndClicksPassTheNameToTheOpenNameNumberWindow)
{
    auto *form5 = new TForm5(&form);
    SecondaryWindows windows;
    windows.form5 = form5;
    form.setSecondaryWindows(windows);
    form.selectNode(female(u"Анна"));
    form.ToolButton21Click();
    ASSERT_TRUE(form5->isVisible());
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    form.ToolButton2Click();
    EXPECT_EQ(form5->windowTitle(), QStringLiteral("Антонина"));
    form.ToolButton1Click();
    EXPECT_EQ(form5->windowTitle(), QStringLiteral("Анна"));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(form5->windowTitle(), QStringLiteral("Анита"));
    press(textPoint(item(female(u"Анна"))));
    EXPECT_EQ(form5->windowTitle(), QStringLiteral("Анна"));
    // Home does not pass its node on.
    form.ToolButton4Click();
    EXPECT_EQ(form.selectedNode(), female(u"А"));
    EXPECT_EQ(form5->windowTitle(), QStringLiteral("Анна"));
}

TEST_F(CatalogueView, treeLinesAndArrowsStandOutOnTheDarkGround)
{
    const catalogue::CatalogueNode *b = female(u"Б");
    form.selectNode(b);
    const QImage shot = view->viewport()->grab().toImage();
    // Pixels of a colour in a rectangle of the viewport.
    const auto count = [&shot](const QRect &r, const QColor &colour) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                n += QColor(shot.pixel(x, y)) == colour;
            }
        }
        return n;
    };
    const int indent = view->indentation();
    const auto column = [&](QTreeWidgetItem *i, int level) {
        const QRect r = view->visualItemRect(i);
        return QRect(r.left() - (level + 1) * indent, r.top(), indent, r.height());
    };
    // The arrows of the open group and of a closed one.
    EXPECT_GT(count(column(item(b), 0), view->arrowColour()), 8);
    EXPECT_GT(count(column(item(female(u"В")), 0), view->arrowColour()), 8);
    // Beside a name: its own line down and across, and its root's line going on to "Мужские".
    QTreeWidgetItem *name = item(b)->child(0);
    const QRect own = column(name, 0);
    const QRect across(own.center().x() + 1, own.center().y(), indent / 2 - 1, 1);
    const QRect down(own.center().x(), own.top(), 1, own.height());
    EXPECT_GE(count(across, view->lineColour()), 2);
    EXPECT_GE(count(down, view->lineColour()), 6);
    const QRect root = column(name, 2);
    EXPECT_GE(count(QRect(root.center().x(), root.top(), 1, root.height()), view->lineColour()), 6);

    const QColor ground = view->palette().color(QPalette::Base);
    EXPECT_GT(view->arrowColour().lightness() - ground.lightness(), 100);
    EXPECT_GT(view->lineColour().lightness() - ground.lightness(), 40);
}
