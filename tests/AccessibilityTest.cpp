// Tests that a screen reader can name every control of the main window.
#include "app/MainWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

QString spokenName(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

bool isControl(QWidget *w)
{
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
           || qobject_cast<QAbstractItemView *>(w) || qobject_cast<QToolBar *>(w)
           || (qobject_cast<QAbstractScrollArea *>(w) && w->focusPolicy() != Qt::NoFocus);
}

} // namespace

TEST(Accessibility, everyControlOfTheMainWindowHasASpokenName)
{
    TForm1 f;
    f.resize(400, 600); // narrow, so the toolbars show their overflow buttons too
    f.show();
    f.ToolBar2->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QStringList unnamed;
    for (QWidget *w : f.findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisible() || !isControl(w)) {
            continue;
        }
        if (spokenName(w).isEmpty()) {
            unnamed << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
        }
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
}

TEST(Accessibility, toolbarTitlesReadInRussian)
{
    TForm1 f;
    EXPECT_EQ(f.ToolBar1->windowTitle(), QStringLiteral("Панель инструментов"));
    EXPECT_EQ(f.ToolBar2->windowTitle(), QStringLiteral("Строка поиска"));
    EXPECT_EQ(f.ToolBar3->windowTitle(), QStringLiteral("Панель чисел"));
}
