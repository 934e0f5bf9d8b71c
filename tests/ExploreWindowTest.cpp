// Tests of the explore windows through the real main window: their commands,
// keys and hints, and how each window selects a name in the catalogue.
#include "app/MainWindow.h"
#include "explore/MainWindowExplore.h"
#include "explore/NameChooserWindow.h"
#include "explore/NameDayCalendar.h"
#include "explore/NameSearchWindow.h"
#include "numerology/NameNumberWindow.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace vornel::explore;

namespace {

// The main window with the name-number window open, so the catalogue's click
// action shows in that window's caption.
class Explore : public ::testing::Test {
protected:
    TForm1 form1;
    TForm5 *form5 = new TForm5(&form1);

    void TearDown() override { setSearchIndexPath({}); }

    void SetUp() override
    {
        setSearchIndexPath(QStringLiteral(VORNEL_SEARCH_INDEX));
        SecondaryWindows windows;
        windows.form5 = form5;
        form1.setSecondaryWindows(windows);
        form1.show();
        form1.selectNode(testing_support::node(form1.catalogue(), QStringLiteral("Ясон")));
        form1.ToolButton21Click(); // the name-number window shows "Ясон"
    }

    template <class W>
    W *open(const char *command, const char *window)
    {
        QAction *a = exploreCommand(&form1, command);
        EXPECT_NE(a, nullptr);
        if (a) {
            a->trigger();
        }
        auto *w = qobject_cast<W *>(exploreWindow(&form1, window));
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }

    void expectSelected(const QString &name)
    {
        ASSERT_NE(form1.selectedNode(), nullptr);
        EXPECT_EQ(form1.selectedNode()->displayText(), name);
        EXPECT_EQ(form1.windowTitle(), QStringLiteral("Vornel - ") + name);
        EXPECT_TRUE(form1.RichEdit1->toPlainText().startsWith(name));
        EXPECT_EQ(form5->windowTitle(), name); // the click action ran
    }

    static void doubleClick(QAbstractItemView *view, const QModelIndex &index)
    {
        const QPoint at = view->visualRect(index).center();
        // A double click arrives as a click and then a second press.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    }
};

// Every control the user reaches has a name for screen readers; the parts
// that Qt composes inside a calendar, combo box or date field are Qt's own.
void expectAccessibleNames(QWidget *window)
{
    int checked = 0;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        bool qtsOwn = false;
        for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
            qtsOwn = qtsOwn || p->inherits("QCalendarWidget") || p->inherits("QAbstractSpinBox") ||
                     p->inherits("QComboBox") || p->inherits("QAbstractScrollArea");
        }
        if (qtsOwn || w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(window)) {
            continue;
        }
        ++checked;
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className() << " "
                                                    << w->objectName().toStdString();
    }
    EXPECT_GE(checked, 3);
}

} // namespace

TEST_F(Explore, commandsHaveMenusKeysAndHintsOfTheirOwn)
{
    struct Case {
        const char *command;
        QMenu *menu;
        QKeySequence key;
        QString hint;
    };
    const Case cases[] = {
        {"ExploreSearch", form1.N22, QKeySequence(QStringLiteral("Ctrl+Shift+F")),
         QStringLiteral("Поиск слов во всех документах (Ctrl+Shift+F)")},
        {"ExploreCalendar", form1.N39, QKeySequence(QStringLiteral("Ctrl+Shift+K")),
         QStringLiteral("Имена по дням именин (Ctrl+Shift+K)")},
        {"ExploreChooser", form1.N39, QKeySequence(QStringLiteral("Ctrl+Shift+B")),
         QStringLiteral("Подбор имени по дате рождения (Ctrl+Shift+B)")},
    };
    for (const Case &c : cases) {
        QAction *a = exploreCommand(&form1, c.command);
        ASSERT_NE(a, nullptr) << c.command;
        EXPECT_EQ(a->shortcut(), c.key);
        EXPECT_TRUE(c.menu->actions().contains(a));
        int owners = 0;
        for (QAction *other : form1.findChildren<QAction *>()) {
            owners += other->shortcuts().contains(c.key) ? 1 : 0;
        }
        EXPECT_EQ(owners, 1) << c.command;
        a->hover();
        EXPECT_EQ(form1.statusPanel(2), c.hint);
    }
    // The search bar's pop-up opens the search as well.
    QAction *popup = nullptr;
    for (QAction *a : form1.PopupMenu2->actions()) {
        if (a->objectName() == QStringLiteral("ExploreSearchPopup")) {
            popup = a;
        }
    }
    ASSERT_NE(popup, nullptr);
    popup->trigger();
    ASSERT_NE(exploreWindow(&form1, "NameSearchWindow"), nullptr);
    EXPECT_TRUE(exploreWindow(&form1, "NameSearchWindow")->isVisible());
}

TEST_F(Explore, keyOpensTheSearchWhileTheMainWindowIsActive)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1));
    form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1));
    form1.RichEdit1->setFocus();
    QTest::keySequence(form1.RichEdit1, QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    ASSERT_NE(exploreWindow(&form1, "NameSearchWindow"), nullptr);
    EXPECT_FALSE(form1.ToolBar2->isVisible()); // not the search bar's Ctrl+F
}

TEST_F(Explore, searchWindowSelectsTheName)
{
    auto *w = open<NameSearchWindow>("ExploreSearch", "NameSearchWindow");
    ASSERT_NE(w, nullptr);
    expectAccessibleNames(w);
    w->queryField()->setText(QStringLiteral("Нюра")); // typing, as the field's change signal sees it
    ASSERT_FALSE(w->resultNames().isEmpty());
    EXPECT_EQ(w->resultNames().first(), QStringLiteral("Анна"));
    QTest::keyClick(w->queryField(), Qt::Key_Return);
    expectSelected(QStringLiteral("Анна"));

    w->queryField()->setText(QStringLiteral("Шура"));
    ASSERT_GE(w->results()->count(), 2);
    const QString second = w->resultNames()[1];
    doubleClick(w->results(), w->results()->model()->index(1, 0));
    expectSelected(second);

    w->genderBox()->setCurrentIndex(2); // мужские
    EXPECT_FALSE(w->resultNames().contains(QStringLiteral("Александра")));
    w->queryField()->clear();
    EXPECT_FALSE(w->resultNames().isEmpty()); // a filter alone lists its names
    w->genderBox()->setCurrentIndex(0);
    EXPECT_TRUE(w->resultNames().isEmpty());
}

TEST_F(Explore, calendarListsTheDayAndSelectsTheName)
{
    auto *w = open<NameDayCalendar>("ExploreCalendar", "NameDayCalendar");
    ASSERT_NE(w, nullptr);
    expectAccessibleNames(w);
    EXPECT_EQ(w->calendar()->selectedDate(), QDate::currentDate());
    w->showDate(QDate(2026, 2, 16));
    ASSERT_GE(w->femaleList()->count(), 1);
    EXPECT_EQ(w->heading()->text(), QStringLiteral("Именины 16 февраля"));
    QStringList female;
    for (int i = 0; i < w->femaleList()->count(); ++i) {
        female << w->femaleList()->item(i)->text();
    }
    EXPECT_TRUE(female.contains(QStringLiteral("Анна")));
    const int anna = int(female.indexOf(QStringLiteral("Анна")));
    w->femaleList()->setCurrentRow(anna);
    QTest::keyClick(w->femaleList(), Qt::Key_Return);
    expectSelected(QStringLiteral("Анна"));

    ASSERT_GE(w->maleList()->count(), 1);
    const QString male = w->maleList()->item(0)->text();
    doubleClick(w->maleList(), w->maleList()->model()->index(0, 0));
    expectSelected(male);
}

TEST(ExploreCalendar, dateWithoutNamesAndTheLeapDay)
{
    const NameDayTable table({{QStringLiteral("Касьян"), false, {2, 29}}, {QStringLiteral("Анна"), true, {2, 16}}});
    QStringList chosen;
    NameDayCalendar w(table, QDate(2025, 1, 7), [&chosen](const QString &n) { chosen << n; });
    EXPECT_EQ(w.heading()->text(), QStringLiteral("7 января: именин нет"));
    EXPECT_EQ(w.femaleList()->count() + w.maleList()->count(), 0);
    w.showDate(QDate(2028, 2, 29));
    ASSERT_EQ(w.maleList()->count(), 1);
    EXPECT_EQ(w.maleList()->item(0)->text(), QStringLiteral("Касьян"));
    w.showDate(QDate(2027, 2, 28));
    ASSERT_EQ(w.maleList()->count(), 1);
    EXPECT_EQ(w.maleList()->item(0)->text(), QStringLiteral("Касьян (29 февраля)"));
    QTest::keyClick(w.maleList(), Qt::Key_Return);
    EXPECT_EQ(chosen, QStringList{QStringLiteral("Касьян")});
}

TEST_F(Explore, escapeHidesEachWindow)
{
    const std::pair<const char *, const char *> windows[] = {{"ExploreSearch", "NameSearchWindow"},
                                                             {"ExploreCalendar", "NameDayCalendar"},
                                                             {"ExploreChooser", "NameChooser"}};
    for (const auto &[command, name] : windows) {
        QWidget *w = open<QWidget>(command, name);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible()) << name;
        EXPECT_EQ(exploreWindow(&form1, name), w); // hidden, kept for the next opening
    }
}

TEST_F(Explore, chooserListsNamesAndSelectsTheName)
{
    auto *w = open<NameChooserWindow>("ExploreChooser", "NameChooser");
    ASSERT_NE(w, nullptr);
    expectAccessibleNames(w);
    // 16 February 2026, a girl, name day on the birthday: Анна.
    w->birthDate()->setDate(QDate(2026, 2, 16));
    w->genderBox()->setCurrentIndex(0);
    w->nameDayRuleBox()->setCurrentIndex(1);
    ASSERT_TRUE(w->resultNames().contains(QStringLiteral("Анна")));
    QTreeWidgetItem *anna = w->results()->findItems(QStringLiteral("Анна"), Qt::MatchExactly).value(0);
    EXPECT_EQ(anna->text(2), QStringLiteral("5"));
    EXPECT_TRUE(anna->text(1).contains(QStringLiteral("16 февраля")));
    EXPECT_EQ(anna->text(3), QStringLiteral("именины в день рождения, 16 февраля"));
    w->results()->setCurrentItem(anna);
    QTest::keyClick(w->results(), Qt::Key_Return);
    expectSelected(QStringLiteral("Анна"));

    // 16 + 2 + 2026 = 2044 -> 10 -> 1: by number alone, every name is one of 1.
    w->nameDayRuleBox()->setCurrentIndex(0);
    w->numberBox()->setChecked(true);
    EXPECT_TRUE(w->numberBox()->text().contains(QStringLiteral("(1)")));
    ASSERT_GT(w->results()->topLevelItemCount(), 0);
    for (int i = 0; i < w->results()->topLevelItemCount(); ++i) {
        EXPECT_EQ(w->results()->topLevelItem(i)->text(2), QStringLiteral("1"));
    }
    EXPECT_TRUE(w->resultNames().contains(QStringLiteral("Алла"))); // 1 + 4 + 4 + 1 = 10 -> 1
    doubleClick(w->results(), w->results()->model()->index(0, 0));
    expectSelected(w->resultNames().first());

    w->numberBox()->setChecked(false);
    EXPECT_EQ(w->results()->topLevelItemCount(), 0);
    EXPECT_EQ(w->summary()->text(), QStringLiteral("Выберите правило: именины, число имени или то и другое."));
}
