// Tests of how the explore windows sit beside the main window and give way to
// their own drop-downs: Escape closes an open drop-down before the window.
#include "app/MainWindow.h"
#include "explore/MainWindowExplore.h"
#include "explore/NameChooserWindow.h"
#include "explore/NameDayCalendar.h"
#include "explore/NameSearchWindow.h"
#include "explore/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

using namespace explore;

namespace {

class ExplorePlacement : public ::testing::Test {
protected:
    void SetUp() override
    {
        setSearchIndexPath(QStringLiteral(VORNEL_SEARCH_INDEX));
        form1.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1));
    }
    void TearDown() override { setSearchIndexPath({}); }

    QWidget *open(const char *command, const char *window)
    {
        QAction *a = exploreCommand(&form1, command);
        EXPECT_NE(a, nullptr);
        if (a) {
            a->trigger();
        }
        QWidget *w = exploreWindow(&form1, window);
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }

    TForm1 form1;
};

// Escape as X11 delivers it: to the window that has the keyboard focus, which
// stays the explore window's while one of its drop-downs is open.
void pressEscape(QWidget *window)
{
    ASSERT_NE(window->windowHandle(), nullptr);
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
}

} // namespace

TEST_F(ExplorePlacement, escapeInAnOpenDropDownClosesOnlyTheDropDown)
{
    const struct {
        const char *command;
        const char *window;
        std::function<void(QWidget *)> drop;
    } cases[] = {
        {"ExploreSearch", "NameSearchWindow",
         [](QWidget *w) { static_cast<NameSearchWindow *>(w)->genderBox()->showPopup(); }},
        {"ExploreSearch", "NameSearchWindow",
         [](QWidget *w) { w->findChild<QComboBox *>(QStringLiteral("Origin"))->showPopup(); }},
        {"ExploreChooser", "NameChooser",
         [](QWidget *w) { static_cast<NameChooserWindow *>(w)->nameDayRuleBox()->showPopup(); }},
        {"ExploreChooser", "NameChooser",
         [](QWidget *w) {
             // A click on the date field's arrow drops its calendar down.
             QDateEdit *date = static_cast<NameChooserWindow *>(w)->birthDate();
             QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(date->width() - 6, date->height() / 2));
         }},
        {"ExploreCalendar", "NameDayCalendar",
         [](QWidget *w) {
             // The month button of the calendar's own header opens its menu.
             auto *month = static_cast<NameDayCalendar *>(w)->calendar()->findChild<QToolButton *>(
                 QStringLiteral("qt_calendar_monthbutton"));
             ASSERT_NE(month, nullptr);
             ASSERT_NE(month->menu(), nullptr);
             month->menu()->popup(month->mapToGlobal(QPoint(0, month->height())));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        QWidget *w = open(c.command, c.window);
        ASSERT_NE(w, nullptr);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        c.drop(w);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        pressEscape(w);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        EXPECT_TRUE(w->isVisible());
    }
}

TEST(ExploreWindowPlace, besideTheMainWindowWhereThereIsRoom)
{
    const QRect screen(0, 0, 1920, 1040);
    const QSize frame(600, 500);
    const struct {
        const char *what;
        QRect owner;
        int nth;
        QPoint at;
    } cases[] = {
        {"room on the right", QRect(100, 50, 1000, 800), 0, QPoint(1104, 50)},
        {"the next one a step lower", QRect(100, 50, 1000, 800), 2, QPoint(1104, 114)},
        {"room on the left only", QRect(800, 50, 1000, 800), 0, QPoint(196, 50)},
        {"no room: over the text, right-aligned", QRect(240, 0, 1440, 1000), 0, QPoint(1080, 125)},
        {"no room, the next one not on top of it", QRect(240, 0, 1440, 1000), 1, QPoint(1048, 157)},
        {"never below the screen", QRect(100, 700, 1000, 300), 0, QPoint(1104, 540)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(placeBeside(frame, c.owner, screen, c.nth), c.at) << c.what;
    }
}

TEST_F(ExplorePlacement, windowsAreOwnedByTheMainWindowAndOpenApart)
{
    QList<QPoint> places;
    for (const auto &[command, window] :
         {std::pair{"ExploreSearch", "NameSearchWindow"}, std::pair{"ExploreCalendar", "NameDayCalendar"},
          std::pair{"ExploreChooser", "NameChooser"}}) {
        QWidget *w = open(command, window);
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->windowHandle(), nullptr);
        // Above the main window as its own, not above every program.
        EXPECT_EQ(w->windowHandle()->transientParent(), form1.windowHandle()) << window;
        EXPECT_EQ(w->windowType(), Qt::Dialog) << window;
        EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << window;
        EXPECT_EQ(w->parent(), nullptr) << window;
        EXPECT_NE(w->frameGeometry().center(), form1.frameGeometry().center()) << window;
        EXPECT_FALSE(places.contains(w->pos())) << window;
        places.append(w->pos());
    }
}
