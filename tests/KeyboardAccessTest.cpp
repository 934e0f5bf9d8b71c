// Tests that every command of the main window is reached with the keyboard
// alone: the toolbars' buttons by Tab and Space, the menus by their access
// keys in either keyboard layout, and the search field keeps the focus.
#include "app/CatalogueView.h"
#include "app/MainWindow.h"
#include "app/MenuMnemonics.h"
#include "numerology/BirthdayWindow.h"
#include "numerology/NameNumberWindow.h"
#include "platform/Dialogs.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

class Keyboard : public ::testing::Test {
protected:
    TForm1 form1;
    TForm5 *form5 = new TForm5(&form1);
    TForm2 *form2 = new TForm2(&form1, QDate(2027, 1, 3));

    void SetUp() override
    {
        SecondaryWindows windows;
        windows.form5 = form5;
        windows.form2 = form2;
        form1.setSecondaryWindows(windows);
        form1.resize(1100, 600); // every button shows, none in an overflow menu
        form1.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1));
        QApplication::setActiveWindow(&form1);
        form1.selectNode(testing_support::node(form1.catalogue(), QStringLiteral("Анна")));
    }

    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMenu *>(w) && w->isVisible()) {
                w->close();
            }
        }
    }

    QWidget *buttonOf(QToolBar *bar, QAction *a) { return bar->widgetForAction(a); }
};

} // namespace

TEST_F(Keyboard, tabVisitsEveryToolbarButtonAndComesBackToTheCatalogue)
{
    QSet<QWidget *> expected;
    for (QToolBar *bar : {form1.ToolBar1, form1.ToolBar3}) {
        for (QAction *a : bar->actions()) {
            auto *b = qobject_cast<QToolButton *>(bar->widgetForAction(a));
            if (b && b->isVisible() && b->isEnabled()) {
                expected.insert(b);
            }
        }
    }
    ASSERT_GE(expected.size(), 10);
    form1.TreeView1->setFocus();
    QSet<QWidget *> visited;
    for (int i = 0; i < 60 && !(i > 0 && QApplication::focusWidget() == form1.TreeView1); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.insert(QApplication::focusWidget());
    }
    EXPECT_EQ(QApplication::focusWidget(), form1.TreeView1) << "Tab leads back to the catalogue";
    for (QWidget *b : expected) {
        EXPECT_TRUE(visited.contains(b)) << static_cast<QToolButton *>(b)->text().toStdString();
    }
    EXPECT_TRUE(visited.contains(form1.RichEdit1));
}

TEST_F(Keyboard, spaceOnAFocusedButtonRunsItsCommand)
{
    struct Case {
        const char *button;
        std::function<QWidget *(TForm1 &)> widget;
        std::function<void(TForm1 &, TForm5 &, TForm2 &)> check;
    };
    const Case cases[] = {
        {"Далее", [](TForm1 &f) { return f.ToolBar1->widgetForAction(f.ToolButton2); },
         [](TForm1 &f, TForm5 &, TForm2 &) {
             EXPECT_NE(f.selectedNode()->displayText(), QStringLiteral("Анна")); // moved on
         }},
        {"Узнать число имени", [](TForm1 &f) { return f.ToolBar3->widgetForAction(f.ToolButton21); },
         [](TForm1 &f, TForm5 &f5, TForm2 &) {
             EXPECT_TRUE(f5.isVisible());
             EXPECT_EQ(f5.windowTitle(), f.selectedNode()->displayText());
         }},
        {"Число дня рождения", [](TForm1 &f) { return f.ToolBar3->widgetForAction(f.ToolButton24); },
         [](TForm1 &, TForm5 &, TForm2 &f2) { EXPECT_TRUE(f2.isVisible()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        form1.selectNode(testing_support::node(form1.catalogue(), QStringLiteral("Анна")));
        QWidget *b = c.widget(form1);
        ASSERT_NE(b, nullptr);
        b->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), b);
        QTest::keyClick(b, Qt::Key_Space);
        c.check(form1, *form5, *form2);
    }
}

// Alt and the physical key of a menu title's letter, as a Latin layout sends it.
TEST_F(Keyboard, altWithTheLatinKeyOfTheLetterOpensItsMenu)
{
    const std::pair<Qt::Key, QMenu * TForm1::*> cases[] = {
        {Qt::Key_A, &TForm1::N1},  // Ф: "&Файл"
        {Qt::Key_G, &TForm1::N22}, // П: "&Правка"
        {Qt::Key_J, &TForm1::N39}, // О: "П&оказать"
        {Qt::Key_Y, &TForm1::N7},  // Н: "&Настройки"
        {Qt::Key_C, &TForm1::N11}, // С: "&Справка"
    };
    for (const auto &[key, menu] : cases) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        form1.RichEdit1->setFocus();
        QTest::keyClick(form1.RichEdit1, key, Qt::AltModifier);
        EXPECT_TRUE((form1.*menu)->isVisible());
        EXPECT_EQ(form1.menuBar()->activeAction(), (form1.*menu)->menuAction());
        (form1.*menu)->close();
        form1.menuBar()->setActiveAction(nullptr);
    }
}

TEST_F(Keyboard, inAnOpenMenuTheLatinKeyOfAnItemsLetterChoosesIt)
{
    ASSERT_TRUE(form1.N6->isChecked());
    QTest::keyClick(form1.RichEdit1, Qt::Key_J, Qt::AltModifier); // "П&оказать"
    ASSERT_TRUE(form1.N39->isVisible());
    QTest::keyClick(form1.N39, Qt::Key_C); // С: "&Список имен"
    EXPECT_FALSE(form1.N6->isChecked());
    EXPECT_TRUE(form1.TreeView1->isHidden());
}

TEST_F(Keyboard, otherWindowsKeepAltWithLatinKeysToThemselves)
{
    form1.ToolButton21Click();
    ASSERT_TRUE(form5->isVisible());
    QTest::keyClick(form5->Button2, Qt::Key_A, Qt::AltModifier);
    EXPECT_FALSE(form1.N1->isVisible());
}

TEST(MenuAccessKeys, russianLetterOfAPhysicalKey)
{
    EXPECT_EQ(russianLetterOnKey(Qt::Key_A, 0), QChar(u'ф'));
    EXPECT_EQ(russianLetterOnKey(Qt::Key_BracketLeft, 0), QChar(u'х'));
    EXPECT_EQ(russianLetterOnKey(Qt::Key_QuoteLeft, 0), QChar(u'ё'));
    EXPECT_EQ(russianLetterOnKey(Qt::Key_Period, 0), QChar(u'ю'));
    // Under AZERTY the key of Ф sends "Q": the X keycode names the key.
    EXPECT_EQ(russianLetterOnKey(Qt::Key_Q, 38), QChar(u'ф'));
    EXPECT_EQ(russianLetterOnKey(Qt::Key_A, 24), QChar(u'й'));
    EXPECT_TRUE(russianLetterOnKey(Qt::Key_1, 0).isNull());
    EXPECT_TRUE(russianLetterOnKey(Qt::Key_A, 10).isNull()); // the key of "1"
}

TEST_F(Keyboard, theSearchFieldHasTheFocusAgainAfterTheInvalidCharacterBox)
{
    form1.N15Click(); // the search bar shows, its field has the focus
    QStringList shown;
    const platform::MessageHandler previous = platform::setMessageHandler([&](const platform::MessageRequest &r) {
        shown << r.text;
        form1.RichEdit1->setFocus(); // the box takes the focus while it is shown
    });
    form1.Edit1->setFocus();
    form1.Edit1->insert(QStringLiteral("!"));
    platform::setMessageHandler(previous);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), form1.Edit1);
    EXPECT_TRUE(form1.Edit1->text().isEmpty());
}
