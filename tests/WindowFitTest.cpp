// Tests that the main window fits the screen, centred, with every button in view.
#include "app/AdjustResolution.h"
#include "app/CatalogueView.h"
#include "app/MainWindow.h"
#include "platform/Desktop.h"
#include "settings/SettingsDialog.h"
#include "tests/SettingsSupport.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {

// The desktop the window starts on: screen width and the area a panel leaves.
class DesktopOverride {
public:
    DesktopOverride(int width, const QRect &area)
        : m_width(platform::setScreenWidthHandler([width] { return width; })),
          m_area(platform::setAvailableAreaHandler([area] { return area; }))
    {
    }
    ~DesktopOverride()
    {
        platform::setScreenWidthHandler(m_width);
        platform::setAvailableAreaHandler(m_area);
    }

private:
    platform::ScreenWidthHandler m_width;
    platform::AvailableAreaHandler m_area;
};

// Buttons of a toolbar that the overflow arrow hides.
QStringList hiddenButtons(QToolBar *bar)
{
    QStringList hidden;
    for (QAction *a : bar->actions()) {
        QWidget *w = bar->widgetForAction(a);
        if (a->isVisible() && w && !w->isVisible()) {
            hidden << a->objectName();
        }
    }
    if (auto *arrow = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        arrow && arrow->isVisible()) {
        hidden << QStringLiteral("overflow arrow");
    }
    return hidden;
}

} // namespace

TEST(WindowFit, everyButtonInViewAndTheWindowInsideTheAreaAtStart)
{
    const struct {
        int width, height;
    } screens[] = {{800, 600}, {1024, 768}, {1280, 1024}, {1366, 768}, {1920, 1080}};
    for (const auto &s : screens) {
        for (bool captions : {true, false}) {
            // A panel of 40 pixels along the bottom.
            const QRect area(0, 0, s.width, s.height - 40);
            DesktopOverride desktop(s.width, area);
            TForm1 form;
            form.ToolBar1->setToolButtonStyle(captions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
            form.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
            const std::string where = std::to_string(s.width) + (captions ? " with captions" : " without captions");
            EXPECT_TRUE(area.contains(form.frameGeometry())) << where;
            EXPECT_EQ(hiddenButtons(form.ToolBar1), QStringList()) << where;
            EXPECT_EQ(hiddenButtons(form.ToolBar3), QStringList()) << where;
            // Centred on the area.
            EXPECT_LE(std::abs(form.frameGeometry().center().x() - area.center().x()), 1) << where;
            EXPECT_LE(std::abs(form.frameGeometry().center().y() - area.center().y()), 1) << where;
        }
    }
}

TEST(WindowFit, keepsTheDesignedSizeWhereItFits)
{
    DesktopOverride desktop(1024, QRect(0, 0, 1024, 728));
    TForm1 form;
    const int designedHeight = form.height();
    ASSERT_EQ(form.width(), 730);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.height(), designedHeight);
    // Wider only as far as the toolbar's buttons need.
    EXPECT_EQ(form.width(), std::max(730, form.ToolBar1->sizeHint().width()));
}

TEST(WindowFit, aWindowTallerThanTheAreaIsCutToIt)
{
    DesktopOverride desktop(1024, QRect(0, 30, 1024, 500));
    TForm1 form;
    form.resize(730, 900);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.frameGeometry().top(), 30);
    EXPECT_LE(form.frameGeometry().height(), 500);
}

namespace {

// The desktops the fitting scales for, with the scale it takes.
struct Screen {
    int width, height, percent;
};
constexpr Screen kScaledScreens[] = {{1280, 1024, 125}, {1920, 1080, 188}, {2560, 1440, 250}};

QRect areaOf(const Screen &s)
{
    return QRect(0, 0, s.width, s.height - 40);
}

std::string where(const Screen &s, const char *what)
{
    return std::to_string(s.width) + " " + what;
}

// A caption cut by its button: the button is narrower or lower than its text needs.
QStringList cutCaptions(QToolBar *bar)
{
    QStringList cut;
    for (QAction *a : bar->actions()) {
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(a));
        if (button &&
            (button->width() < button->sizeHint().width() || button->height() < button->sizeHint().height())) {
            cut << a->text();
        }
    }
    return cut;
}

} // namespace

// Captions on and off keep the fitted scale: at the first start, at a start
// with a settings file, and when the settings dialog's box is ticked again.
TEST(WindowFit, toolbarCaptionsKeepTheFittedScale)
{
    for (const Screen &s : kScaledScreens) {
        for (bool stored : {false, true}) {
            DesktopOverride desktop(s.width, areaOf(s));
            testing_support::ProgramFolder folder;
            if (stored) {
                folder.writeSettings("[Me]\r\nTB=1\r\n");
            }
            auto started = testing_support::startIn(folder);
            TForm1 &f = *started.form1;
            const std::string at = where(s, stored ? "with a settings file" : "at the first start");
            QWidget *back = f.ToolBar1->widgetForAction(f.ToolButton1);
            EXPECT_GE(back->height(), app::AdjustResolution::Scaled(36, s.percent)) << at;
            EXPECT_GE(back->width(), app::AdjustResolution::Scaled(67, s.percent)) << at;
            EXPECT_EQ(cutCaptions(f.ToolBar1), QStringList()) << at;

            started.form3->CheckBox4->setChecked(false);
            EXPECT_EQ(back->height(), app::AdjustResolution::Scaled(16 + 6, s.percent)) << at;
            EXPECT_EQ(back->width(), app::AdjustResolution::Scaled(47, s.percent)) << at;
            started.form3->CheckBox4->setChecked(true);
            EXPECT_GE(back->height(), app::AdjustResolution::Scaled(36, s.percent)) << at << " ticked again";
            EXPECT_EQ(cutCaptions(f.ToolBar1), QStringList()) << at << " ticked again";
        }
    }
}

// The catalogue is 150 to 250 pixels wide at every scale, at the first start
// and at the next one, which reads the width the first one stored.
TEST(WindowFit, firstAndLaterStartsAgreeOnTheCatalogueWidth)
{
    for (const Screen &s : kScaledScreens) {
        DesktopOverride desktop(s.width, areaOf(s));
        testing_support::ProgramFolder folder;
        int first = 0;
        {
            TForm1 f(catalogue::Catalogue(), folder.settingsFile());
            first = f.TreeView1->width();
            EXPECT_GE(first, 150) << s.width;
            EXPECT_LE(first, 250) << s.width;
        }
        ASSERT_TRUE(folder.hasSettings());
        TForm1 next(catalogue::Catalogue(), folder.settingsFile());
        EXPECT_EQ(next.TreeView1->width(), first) << s.width;
    }
}

// The menus that drop from the menu bar, and the pop-up menus, are scaled as
// the menu bar is.
TEST(WindowFit, menusAreScaledAsTheMenuBar)
{
    auto pixels = [](const QWidget *w) { return QFontInfo(w->font()).pixelSize(); };
    DesktopOverride design(1024, QRect(0, 0, 1024, 728));
    TForm1 unscaled;
    for (const Screen &s : kScaledScreens) {
        DesktopOverride desktop(s.width, areaOf(s));
        TForm1 f;
        const double bar = double(pixels(f.menuBar())) / pixels(unscaled.menuBar());
        EXPECT_NEAR(bar, s.percent / 100.0, 0.1) << s.width;
        const std::pair<QMenu *, QMenu *> menus[] = {{f.N1, unscaled.N1},
                                                     {f.N36, unscaled.N36},
                                                     {f.N55, unscaled.N55},
                                                     {f.PopupMenu1, unscaled.PopupMenu1},
                                                     {f.PopupMenu4, unscaled.PopupMenu4}};
        for (const auto &[menu, designed] : menus) {
            EXPECT_NEAR(double(pixels(menu)) / pixels(designed), bar, 0.1)
                << s.width << ' ' << menu->objectName().toStdString();
        }
    }
}

// A found name lies inside the catalogue at every scale, wherever it stands.
TEST(WindowFit, aFoundNameIsInView)
{
    for (const Screen &s : kScaledScreens) {
        DesktopOverride desktop(s.width, areaOf(s));
        testing_support::MessageRecorder messages;
        TForm1 f;
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        for (const char16_t *name : {u"Ясон", u"Мария", u"Агния", u"Юлия", u"Борис", u"Ярослав"}) {
            f.N15Click();
            f.RadioButton1->setChecked(true);
            f.Edit1->setText(QString::fromUtf16(name));
            f.Button1Click();
            QApplication::processEvents();
            const catalogue::CatalogueNode *node = f.selectedNode();
            ASSERT_NE(node, nullptr);
            ASSERT_EQ(node->displayText(), QString::fromUtf16(name));
            const QRect row = f.TreeView1->visualItemRect(f.TreeView1->itemOf(node));
            EXPECT_TRUE(f.TreeView1->viewport()->rect().contains(row))
                << s.width << ' ' << QString::fromUtf16(name).toStdString() << " at " << row.y() << " of "
                << f.TreeView1->viewport()->height();
            f.N15Click();
        }
    }
}

// A stored size holds, within the screen; only a start without one widens
// the window to show every command.
TEST(WindowFit, aStoredSizeHoldsWithinTheScreen)
{
    const struct {
        QByteArray stored;
        int width; // 0: as wide as the screen allows
    } cases[] = {
        {"Width=600\r\nHeight=500\r\n", 600},
        {"Width=800\r\nHeight=600\r\n", 800},
        {"Width=2400\r\nHeight=600\r\n", 0},
    };
    const Screen s{1280, 1024, 125};
    for (const auto &c : cases) {
        DesktopOverride desktop(s.width, areaOf(s));
        testing_support::ProgramFolder folder;
        folder.writeSettings("[Me]\r\n" + c.stored);
        TForm1 f(catalogue::Catalogue(), folder.settingsFile());
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        if (c.width) {
            EXPECT_EQ(f.width(), c.width) << c.stored.constData();
        } else {
            EXPECT_EQ(f.frameGeometry().width(), areaOf(s).width()) << c.stored.constData();
        }
        EXPECT_TRUE(areaOf(s).contains(f.frameGeometry())) << c.stored.constData();
    }
    // A file that stores no size: the window widens as at a first start.
    DesktopOverride desktop(s.width, areaOf(s));
    testing_support::ProgramFolder folder;
    folder.writeSettings("[Me]\r\nTB=1\r\n");
    TForm1 f(catalogue::Catalogue(), folder.settingsFile());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(hiddenButtons(f.ToolBar1), QStringList());
}

// Turning on more toolbar buttons widens the window, within the screen, so
// that none goes behind the overflow arrow.
TEST(WindowFit, theWindowWidensWhenTheToolbarGrows)
{
    for (const Screen &s : kScaledScreens) {
        for (bool stored : {false, true}) {
            DesktopOverride desktop(s.width, areaOf(s));
            testing_support::ProgramFolder folder;
            if (stored) {
                folder.writeSettings("[Me]\r\nWidth=735\r\nHeight=650\r\n");
            }
            auto started = testing_support::startIn(folder);
            TForm1 &f = *started.form1;
            f.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            // "Копировать" and "Выделить" in the settings dialog's list.
            for (int i = 0; i < started.form3->CheckListBox1->count(); ++i) {
                QListWidgetItem *item = started.form3->CheckListBox1->item(i);
                if (item->text().startsWith(QStringLiteral("Копировать")) ||
                    item->text().startsWith(QStringLiteral("Выделить"))) {
                    item->setCheckState(Qt::Checked);
                }
            }
            started.form3->CheckListBox1ClickCheck();
            ASSERT_TRUE(f.ToolButton6->isVisible() && f.ToolButton14->isVisible());
            QTest::qWait(50);
            const std::string at = where(s, stored ? "with a stored size" : "at the first start");
            EXPECT_EQ(hiddenButtons(f.ToolBar1), QStringList()) << at;
            EXPECT_TRUE(areaOf(s).contains(f.frameGeometry())) << at;
        }
    }
}
