// Tests of the selection change.
#include "app/CatalogueView.h"
#include "app/MainWindow.h"
#include "platform/Cp1251.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::cp;
using testing_support::maleGroup;
using testing_support::node;

namespace {

struct CommandStates {
    bool back, forward, home, n35, number, birthday, letters, n45;
    bool operator==(const CommandStates &) const = default;
};

CommandStates states(const TForm1 &f)
{
    return {f.ToolButton1->isEnabled(),  f.ToolButton2->isEnabled(),  f.ToolButton4->isEnabled(),  f.N35->isEnabled(),
            f.ToolButton21->isEnabled(), f.ToolButton24->isEnabled(), f.ToolButton27->isEnabled(), f.N45->isEnabled()};
}

} // namespace

TEST(Selection, startsWithTheDesignedStates)
{
    TForm1 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Vornel 1.5"));
    EXPECT_EQ(f.selectedNode(), nullptr);
    EXPECT_TRUE(f.RichEdit1->toPlainText().isEmpty());
    EXPECT_EQ(states(f), (CommandStates{false, true, false, true, true, true, true, true}));
}

TEST(Selection, captionStatesAndDocumentFollowTheNode)
{
    TForm1 f;
    struct Case {
        QString text;
        bool male;
        QString caption;
        CommandStates states;
        QString document; // empty: not checked
    };
    const Case cases[] = {
        {QStringLiteral("Женские"),
         false,
         QStringLiteral("Vornel 1.5"),
         {false, true, false, false, false, false, false, false},
         QStringLiteral("Список женских имен")},
        {QStringLiteral("Мужские"),
         false,
         QStringLiteral("Vornel 1.5"),
         {true, true, false, false, false, false, false, false},
         QStringLiteral("Список мужских имен")},
        {QStringLiteral("Б"),
         true,
         QStringLiteral("Vornel 1.5"),
         {true, true, true, true, false, false, false, false},
         QStringLiteral("Имена на букву \"Б\"")},
        {QStringLiteral("Ясон"),
         false,
         QStringLiteral("Vornel - Ясон"),
         {true, false, true, true, true, true, true, true},
         {}},
        {QStringLiteral("Анна"),
         false,
         QStringLiteral("Vornel - Анна"),
         {true, true, true, true, true, true, true, true},
         {}},
    };
    for (const Case &c : cases) {
        const catalogue::CatalogueNode *n = c.male ? maleGroup(f.catalogue(), c.text) : node(f.catalogue(), c.text);
        f.selectNode(n);
        EXPECT_EQ(f.selectedNode(), n);
        EXPECT_EQ(f.windowTitle(), c.caption) << c.text.toStdString();
        EXPECT_EQ(states(f), c.states) << c.text.toStdString();
        if (!c.document.isEmpty()) {
            EXPECT_EQ(f.RichEdit1->toPlainText(), c.document);
        }
    }
}

TEST(Selection, showsTheDocumentFromItsBeginning)
{
    TForm1 f;
    f.resize(730, 300);
    f.selectNode(node(f.catalogue(), QStringLiteral("Анна")));
    EXPECT_EQ(f.RichEdit1->textCursor().position(), 0);
    EXPECT_TRUE(f.RichEdit1->toPlainText().startsWith(QStringLiteral("Анна")));
}

TEST(Selection, aMissingDocumentStopsAfterTheNavigationStates)
{
    // A catalogue with a name the store does not know.
    const QByteArray source = cp(QStringLiteral("Женские\n\tА\n\t\tАнна\n\t\tНетакой\n"));
    TForm1 f{catalogue::Catalogue(source)};
    testing_support::MessageRecorder rec;
    f.selectNode(f.catalogue().node(1)); // the group
    const QString groupText = f.RichEdit1->toPlainText();
    f.selectNode(f.catalogue().node(3));
    ASSERT_EQ(rec.messages().size(), 1);
    EXPECT_EQ(rec.messages()[0].text, QStringLiteral("Resource Нетакой not found."));
    EXPECT_EQ(rec.messages()[0].icon, platform::MessageIcon::Error);
    // Steps 1 to 3 took effect; document, caption and numerology commands did not.
    EXPECT_TRUE(f.ToolButton1->isEnabled());
    EXPECT_TRUE(f.ToolButton4->isEnabled());
    EXPECT_EQ(f.RichEdit1->toPlainText(), groupText);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Vornel 1.5"));
    EXPECT_FALSE(f.ToolButton21->isEnabled());
    EXPECT_FALSE(f.N45->isEnabled());
}

TEST(Selection, firstShowSelectsTheFirstNodeWhenNothingWasRestored)
{
    TForm1 f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_NE(f.selectedNode(), nullptr);
    EXPECT_EQ(f.selectedNode()->displayText(), QStringLiteral("Женские"));
    EXPECT_EQ(f.RichEdit1->toPlainText(), QStringLiteral("Список женских имен"));
}

TEST(Selection, singleExpandFoldsTheBranchLeftBehind)
{
    TForm1 f;
    const auto &c = f.catalogue();
    TCatalogueView *view = f.TreeView1;
    f.selectNode(node(c, QStringLiteral("Анна")));
    EXPECT_TRUE(view->itemOf(node(c, QStringLiteral("А")))->isExpanded());
    EXPECT_TRUE(view->itemOf(node(c, QStringLiteral("Женские")))->isExpanded());
    f.selectNode(node(c, QStringLiteral("Борис")));
    EXPECT_FALSE(view->itemOf(node(c, QStringLiteral("А")))->isExpanded());
    EXPECT_FALSE(view->itemOf(node(c, QStringLiteral("Женские")))->isExpanded());
    EXPECT_TRUE(view->itemOf(maleGroup(c, QStringLiteral("Б")))->isExpanded());
    // Moving inside the branch keeps it open.
    f.selectNode(maleGroup(c, QStringLiteral("В")));
    EXPECT_FALSE(view->itemOf(maleGroup(c, QStringLiteral("Б")))->isExpanded());
    EXPECT_TRUE(view->itemOf(node(c, QStringLiteral("Мужские")))->isExpanded());
}

TEST(Selection, downArrowSelectsTheNextVisibleNodeAndRunsTheClickActionOnRelease)
{
    TForm1 f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.selectNode(node(f.catalogue(), QStringLiteral("Анна")));
    f.TreeView1->setFocus();
    QTest::keyClick(f.TreeView1, Qt::Key_Down);
    EXPECT_EQ(f.selectedNode()->displayText(), QStringLiteral("Антонина"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Vornel - Антонина"));
}
