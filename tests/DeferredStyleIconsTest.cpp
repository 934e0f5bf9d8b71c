// The extension buttons of the toolbars and the menu bar show the style's own
// picture, which is asked of the style only when it is drawn.
#include "app/MainWindow.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QImage picture(const QIcon &icon, int size, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(QSize(size, size), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

QStyle *baseStyle()
{
    auto *proxy = qobject_cast<QProxyStyle *>(QApplication::style());
    return proxy ? proxy->baseStyle() : QApplication::style();
}

TEST(DeferredStyleIcons, theExtensionButtonsShowTheStylesPictures)
{
    TForm1 form;
    struct Case {
        const char *bar;
        QWidget *parent;
        QStyle::StandardPixmap which;
    };
    const Case cases[] = {
        {"ToolBar1", form.ToolBar1, QStyle::SP_ToolBarHorizontalExtensionButton},
        {"ToolBar3", form.ToolBar3, QStyle::SP_ToolBarHorizontalExtensionButton},
        {"menu bar", form.menuBar(), QStyle::SP_ToolBarHorizontalExtensionButton},
    };
    for (const Case &c : cases) {
        QToolButton *extension = nullptr;
        for (QToolButton *b : c.parent->findChildren<QToolButton *>()) {
            if (b->objectName() == QLatin1String("qt_toolbar_ext_button") ||
                b->objectName() == QLatin1String("qt_menubar_ext_button")) {
                extension = b;
            }
        }
        ASSERT_NE(extension, nullptr) << c.bar;
        const QIcon expected = baseStyle()->standardIcon(c.which);
        ASSERT_FALSE(expected.isNull());
        for (int size : {16, 24}) {
            EXPECT_EQ(picture(extension->icon(), size), picture(expected, size)) << c.bar << " at " << size;
            EXPECT_EQ(picture(extension->icon(), size, QIcon::Disabled), picture(expected, size, QIcon::Disabled))
                << c.bar << " at " << size;
        }
    }
}

TEST(DeferredStyleIcons, otherPicturesAreTheStylesOwn)
{
    for (const auto which : {QStyle::SP_ArrowBack, QStyle::SP_DirHomeIcon, QStyle::SP_MessageBoxWarning}) {
        EXPECT_EQ(picture(QApplication::style()->standardIcon(which), 32),
                  picture(baseStyle()->standardIcon(which), 32));
    }
}

} // namespace
