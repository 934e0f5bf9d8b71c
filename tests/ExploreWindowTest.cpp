// Tests of the explore windows through the real main window: their commands,
// keys and hints, and how each window selects a name in the catalogue.
#include "app/MainWindow.h"
#include "explore/DateField.h"
#include "explore/MainWindowExplore.h"
#include "explore/NameChooserWindow.h"
#include "explore/NameDayCalendar.h"
#include "explore/NameSearchWindow.h"
#include "numerology/NameNumberWindow.h"
#include "tests/QtPrinters.h"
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

using namespace explore;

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

    template <class W> W *open(const char *command, const char *window)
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
        EXPECT_FALSE(w->accessibleName().isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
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

// The first date of 2027 with names of both genders in the built-in calendar.
QDate dayWithBothGenders(const NameDayTable &table)
{
    for (QDate d(2027, 1, 1); d.year() == 2027; d = d.addDays(1)) {
        if (table.hasNames(d, true) && table.hasNames(d, false)) {
            return d;
        }
    }
    return {};
}

QStringList itemTexts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        out << list->item(i)->text();
    }
    return out;
}

TEST_F(Explore, calendarListsTheDayAndSelectsTheName)
{
    auto *w = open<NameDayCalendar>("ExploreCalendar", "NameDayCalendar");
    ASSERT_NE(w, nullptr);
    expectAccessibleNames(w);
    EXPECT_EQ(w->calendar()->selectedDate(), QDate::currentDate());
    EXPECT_EQ(w->dateField()->date(), QDate::currentDate());
    const NameDayTable table;
    const QDate day = dayWithBothGenders(table);
    if (!day.isValid()) {
        GTEST_SKIP() << "data/calendar holds no day with names of both genders yet";
    }
    w->showDate(day);
    EXPECT_EQ(w->dateField()->date(), day);
    EXPECT_TRUE(w->heading()->text().startsWith(QStringLiteral("Именины ") + civilDateText(day)))
        << w->heading()->text().toStdString();
    QList<NameDay> female;
    for (const NameDay &n : table.on(day)) {
        if (n.female) {
            female << n;
        }
    }
    ASSERT_EQ(w->femaleList()->count(), female.size());
    EXPECT_EQ(w->femaleList()->item(0)->text(), female[0].name + QStringLiteral(" — ") + female[0].saint);
    w->femaleList()->setCurrentRow(0);
    QTest::keyClick(w->femaleList(), Qt::Key_Return);
    expectSelected(female[0].name);

    ASSERT_GE(w->maleList()->count(), 1);
    const QString male = w->maleList()->item(0)->data(Qt::UserRole).toString();
    doubleClick(w->maleList(), w->maleList()->model()->index(0, 0));
    expectSelected(male);
}

TEST(ExploreCalendar, dayWithoutNamesTheLeapYearAndTheOldTwentyNinth)
{
    const NameDayTable table(
        {{QStringLiteral("Касьян"), false, {2, 29}, QStringLiteral("прп. Кассиан Римлянин"), false, 1},
         {QStringLiteral("Анна"), true, {2, 16}, QStringLiteral("мц. Анна"), false, 0}});
    QStringList chosen;
    NameDayCalendar w(table, QDate(2025, 1, 7), [&chosen](const QString &n) { chosen << n; });
    EXPECT_EQ(w.heading()->text(), QStringLiteral("7 января 2025 г. (25 декабря по старому стилю): именин нет"));
    EXPECT_EQ(w.femaleList()->count() + w.maleList()->count(), 0);
    // The old 16 February: 29 February in a leap year, 1 March in another.
    w.showDate(QDate(2028, 2, 29));
    EXPECT_EQ(itemTexts(w.femaleList()), QStringList{QStringLiteral("Анна — мц. Анна")});
    EXPECT_EQ(w.heading()->text(), QStringLiteral("Именины 29 февраля 2028 г. (16 февраля по старому стилю)"));
    w.showDate(QDate(2027, 3, 1));
    EXPECT_EQ(itemTexts(w.femaleList()), QStringList{QStringLiteral("Анна — мц. Анна")});
    w.showDate(QDate(2028, 3, 1));
    EXPECT_EQ(w.femaleList()->count(), 0);
    w.showDate(QDate(2028, 3, 13));
    EXPECT_EQ(itemTexts(w.maleList()), QStringList{QStringLiteral("Касьян — прп. Кассиан Римлянин")});
    w.showDate(QDate(2027, 3, 13));
    EXPECT_EQ(itemTexts(w.maleList()),
              QStringList{QStringLiteral("Касьян (29 февраля ст. ст.) — прп. Кассиан Римлянин")});
    EXPECT_EQ(w.dateField()->date(), QDate(2027, 3, 13));
    QTest::keyClick(w.maleList(), Qt::Key_Return);
    EXPECT_EQ(chosen, QStringList{QStringLiteral("Касьян")});
    // A date typed into the field moves the calendar.
    QTest::keyClicks(w.dateField(), QStringLiteral("29022028"));
    EXPECT_EQ(w.calendar()->selectedDate(), QDate(2028, 2, 29));
    EXPECT_EQ(itemTexts(w.femaleList()), QStringList{QStringLiteral("Анна — мц. Анна")});
    EXPECT_FALSE(w.calendar()->isDateEditEnabled()); // Qt's own editor of the grid misreads typed dates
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
    QStringList rules;
    for (int i = 0; i < w->nameDayRuleBox()->count(); ++i) {
        rules << w->nameDayRuleBox()->itemText(i);
    }
    EXPECT_EQ(rules,
              (QStringList{QStringLiteral("не учитывать"), QStringLiteral("в день рождения"),
                           QStringLiteral("на восьмой день"), QStringLiteral("до восьмого дня включительно"),
                           QStringLiteral("на сороковой день"), QStringLiteral("до сорокового дня включительно")}));
    // 16 + 2 + 2026 = 2044 -> 10 -> 1: by number alone, every name is one of 1.
    w->birthDate()->setDate(QDate(2026, 2, 16));
    w->genderBox()->setCurrentIndex(0);
    w->nameDayRuleBox()->setCurrentIndex(0);
    w->numberBox()->setChecked(true);
    EXPECT_TRUE(w->numberBox()->text().contains(QStringLiteral("(1)")));
    ASSERT_GT(w->results()->topLevelItemCount(), 0);
    for (int i = 0; i < w->results()->topLevelItemCount(); ++i) {
        EXPECT_EQ(w->results()->topLevelItem(i)->text(3), QStringLiteral("1"));
        EXPECT_TRUE(w->results()->topLevelItem(i)->text(1).isEmpty());
    }
    EXPECT_TRUE(w->resultNames().contains(QStringLiteral("Алла"))); // 1 + 4 + 4 + 1 = 10 -> 1
    doubleClick(w->results(), w->results()->model()->index(0, 0));
    expectSelected(w->resultNames().first());

    w->numberBox()->setChecked(false);
    EXPECT_EQ(w->results()->topLevelItemCount(), 0);
    EXPECT_EQ(w->summary()->text(), QStringLiteral("Выберите правило: именины, число имени или то и другое."));

    // A girl with a name day on her birthday, from the built-in calendar.
    const NameDayTable table;
    const QDate day = dayWithBothGenders(table);
    if (!day.isValid()) {
        GTEST_SKIP() << "data/calendar holds no day with names of both genders yet";
    }
    w->birthDate()->setDate(day);
    w->nameDayRuleBox()->setCurrentIndex(1);
    NameDay girl;
    for (const NameDay &n : table.on(day)) {
        if (n.female && girl.name.isEmpty()) {
            girl = n;
        }
    }
    QTreeWidgetItem *item = w->results()->findItems(girl.name, Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr) << girl.name.toStdString();
    EXPECT_EQ(item->text(1), QStringLiteral("1-й день, ") + dayOfYearText({day.month(), day.day()}));
    EXPECT_EQ(item->text(2), girl.saint);
    w->results()->setCurrentItem(item);
    QTest::keyClick(w->results(), Qt::Key_Return);
    expectSelected(girl.name);
}

namespace {

// Birth 7 January 2027: day 8 is 14 January (1 January old style), day 9 the 15th.
const NameDayTable &chooserTable()
{
    static const NameDayTable table({
        {QStringLiteral("Василий"), false, {1, 1}, QStringLiteral("свт. Василий Великий"), false, 2},
        {QStringLiteral("Сильвестр"), false, {1, 2}, QStringLiteral("свт. Сильвестр"), false, 3},
        {QStringLiteral("Алла"), true, {12, 31}, QStringLiteral("мц. Алла"), false, 0},
        {QStringLiteral("Анна"), true, {2, 3}, QStringLiteral("прор. Анна"), false, 1},
    });
    return table;
}

const QList<Candidate> kChooserNames{{QStringLiteral("Алла"), true},
                                     {QStringLiteral("Анна"), true},
                                     {QStringLiteral("Василий"), false},
                                     {QStringLiteral("Сильвестр"), false}};

} // namespace

TEST(ExploreChooser, showsTheDayAndSaintAndOffersTheNearestDays)
{
    NameChooserWindow w(chooserTable(), kChooserNames, QDate(2027, 1, 7), [](const QString &) {});
    w.genderBox()->setCurrentIndex(1);      // мальчик
    w.nameDayRuleBox()->setCurrentIndex(2); // на восьмой день
    ASSERT_EQ(w.resultNames(), QStringList{QStringLiteral("Василий")});
    QTreeWidgetItem *row = w.results()->topLevelItem(0);
    EXPECT_EQ(row->text(1), QStringLiteral("8-й день, 14 января"));
    EXPECT_EQ(row->text(2), QStringLiteral("свт. Василий Великий"));
    EXPECT_TRUE(w.summary()->text().contains(QStringLiteral("Переходящие праздники")));
    w.nameDayRuleBox()->setCurrentIndex(3); // до восьмого дня включительно
    EXPECT_EQ(w.resultNames(), QStringList{QStringLiteral("Василий")});
    w.nameDayRuleBox()->setCurrentIndex(4); // на сороковой день: nothing; a day after the fortieth is not offered
    EXPECT_EQ(w.summary()->text().toStdString(),
              QStringLiteral("В этот день нет именин с мужскими именами. Ближайшие дни с именинами: "
                             "9-й день, 15 января (Сильвестр).")
                  .toStdString());
    w.nameDayRuleBox()->setCurrentIndex(1); // в день рождения: nothing, the nearest days are offered
    EXPECT_EQ(w.results()->topLevelItemCount(), 0);
    EXPECT_EQ(w.summary()->text(),
              QStringLiteral("В этот день нет именин с мужскими именами. Ближайшие дни с именинами: "
                             "8-й день, 14 января (Василий)."));
    w.genderBox()->setCurrentIndex(0);
    w.nameDayRuleBox()->setCurrentIndex(2);
    EXPECT_EQ(w.summary()->text(),
              QStringLiteral("В этот день нет именин с женскими именами. Ближайшие дни с именинами: "
                             "7-й день, 13 января (Алла)."));
}

// Typed dates, as a user types them, from 3 January 2027.
TEST(ExploreChooser, typedBirthDates)
{
    struct Case {
        QString typed;
        int finish; // key that ends the typing, 0 for none
        QDate date;
    };
    const Case cases[] = {
        {QStringLiteral("25.01.2027"), 0, QDate(2027, 1, 25)},
        {QStringLiteral("25012027"), 0, QDate(2027, 1, 25)},
        {QStringLiteral("29022028"), 0, QDate(2028, 2, 29)},
        {QStringLiteral("2509"), Qt::Key_Return, QDate(2027, 9, 25)},
        {QStringLiteral("2509"), Qt::Key_Tab, QDate(2027, 9, 25)},
        {QStringLiteral("7"), Qt::Key_Return, QDate(2027, 1, 7)},
        {QStringLiteral("1.2.27"), Qt::Key_Return, QDate(2027, 2, 1)},
        {QStringLiteral("1/2/1985"), 0, QDate(1985, 2, 1)},
        {QStringLiteral("1-2-85"), Qt::Key_Return, QDate(1985, 2, 1)},
        // Not a date, or out of range: the date shown before stays.
        {QStringLiteral("29022027"), Qt::Key_Return, QDate(2027, 1, 3)},
        {QStringLiteral("31.04"), Qt::Key_Return, QDate(2027, 1, 3)},
        {QStringLiteral("01.01.1850"), Qt::Key_Return, QDate(2027, 1, 3)},
        {QStringLiteral("250"), Qt::Key_Return, QDate(2027, 1, 3)},
        {QStringLiteral("2509"), Qt::Key_Escape, QDate(2027, 1, 3)},
    };
    for (const Case &c : cases) {
        NameChooserWindow w(chooserTable(), kChooserNames, QDate(2027, 1, 3), [](const QString &) {});
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.birthDate()->setFocus();
        QTest::keyClicks(w.birthDate(), c.typed);
        if (c.finish) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(c.finish));
        }
        EXPECT_EQ(w.birthDate()->date(), c.date) << c.typed.toStdString();
        EXPECT_FALSE(w.birthDate()->isTyping()) << c.typed.toStdString();
        EXPECT_EQ(w.birthDate()->text(), c.date.toString(QStringLiteral("dd.MM.yyyy"))) << c.typed.toStdString();
        EXPECT_TRUE(w.isVisible()) << c.typed.toStdString(); // Escape gave up the typing only
    }
    // While typing, the field shows what was typed.
    NameChooserWindow w(chooserTable(), kChooserNames, QDate(2027, 1, 3), [](const QString &) {});
    QTest::keyClicks(w.birthDate(), QStringLiteral("25.0"));
    EXPECT_TRUE(w.birthDate()->isTyping());
    EXPECT_EQ(w.birthDate()->text(), QStringLiteral("25.0"));
    QTest::keyClick(w.birthDate(), Qt::Key_Backspace);
    QTest::keyClicks(w.birthDate(), QStringLiteral("09.2027"));
    EXPECT_EQ(w.birthDate()->date(), QDate(2027, 9, 25));
    EXPECT_TRUE(w.birthDate()->calendarPopup());
    EXPECT_EQ(w.birthDate()->minimumDate(), QDate(1900, 1, 1));
    EXPECT_EQ(w.birthDate()->maximumDate(), QDate(2100, 12, 31));
}

TEST(ExploreChooser, typedTextsReadAsDates)
{
    const QDate base(2027, 1, 3);
    struct Case {
        const char *typed;
        QDate date;
        bool couldBecome;
    };
    const Case cases[] = {
        {"25.01.2027", QDate(2027, 1, 25), true},
        {"25012027", QDate(2027, 1, 25), true},
        {"2509", QDate(2027, 9, 25), true},
        {"25", QDate(2027, 1, 25), true},
        {"25.", QDate(2027, 1, 25), true},
        {"25.09.", QDate(2027, 9, 25), true},
        {"250127", QDate(2027, 1, 25), true},
        {"25.1.99", QDate(1999, 1, 25), true},
        {"250", QDate(), true},
        {"25.09.2", QDate(), true},
        {"31.02.2027", QDate(), true},
        {"0", QDate(), true},
        {"25.01.20271", QDate(), false},
        {"123456789", QDate(), false},
        {"2a", QDate(), false},
        {"25..01", QDate(), false},
        {"", QDate(), true},
    };
    for (const Case &c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        EXPECT_EQ(DateField::interpret(typed, base), c.date) << c.typed;
        EXPECT_EQ(DateField::couldBecomeDate(typed), c.couldBecome) << c.typed;
    }
}
