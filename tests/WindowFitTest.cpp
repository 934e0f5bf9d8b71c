// Tests that the main window fits the screen, centred, with every button in view.
#include "app/MainWindow.h"
#include "platform/Desktop.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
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
    if (auto *arrow = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")); arrow && arrow->isVisible()) {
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
