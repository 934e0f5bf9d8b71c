// Tests of the status-bar hints.
#include "app/MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

void moveOver(QWidget *w, QPoint at = QPoint(3, 3))
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Hints depend on where controls lie, so the window is laid out and shown.
void showAll(TForm1 &f)
{
    f.show();
    f.ToolBar2->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
}

} // namespace

TEST(StatusHints, pointerMovesShowTheControlsHints)
{
    TForm1 f;
    showAll(f);
    struct Case {
        QWidget *widget;
        QString hint;
    };
    const Case cases[] = {
        {f.ToolBar1->widgetForAction(f.ToolButton1), QStringLiteral("Назад по списку")},
        {f.ToolBar1->widgetForAction(f.ToolButton4), QStringLiteral("В начало раздела (Ctrl+H)")},
        {f.ToolBar1, QString()},
        {f.ToolBar3->widgetForAction(f.ToolButton21), QStringLiteral("Узнайте число выбранного имени!")},
        {f.RadioButton2, QStringLiteral("Выбрать поиск слова по документу")},
        {f.ToolBar2, QString()},
    };
    for (const Case &c : cases) {
        f.setStatusPanel(2, QStringLiteral("прежний текст"));
        moveOver(c.widget);
        EXPECT_EQ(f.statusPanel(2), c.hint) << c.hint.toStdString();
    }
}

TEST(StatusHints, theStatusBarAndEachOfItsPanelsClearTheHint)
{
    TForm1 f;
    showAll(f);
    const QList<QLabel *> panels = f.StatusBar1->findChildren<QLabel *>();
    ASSERT_EQ(panels.size(), 4);
    struct Case {
        QWidget *widget;
        QPoint at;
    };
    QList<Case> cases;
    for (QLabel *panel : panels) {
        cases.append({panel, QPoint(3, 3)});
    }
    // The free end of the bar, right of the last panel.
    cases.append({f.StatusBar1, QPoint(panels.back()->geometry().right() + 4, f.StatusBar1->height() / 2)});
    for (const Case &c : cases) {
        f.setStatusPanel(2, QStringLiteral("Назад по списку"));
        moveOver(c.widget, c.at);
        EXPECT_EQ(f.statusPanel(2), QString()) << c.widget->metaObject()->className();
    }
}

TEST(StatusHints, searchFieldKeepsTheLastHint)
{
    TForm1 f;
    showAll(f);
    moveOver(f.ToolBar1->widgetForAction(f.ToolButton2));
    moveOver(f.Edit1);
    EXPECT_EQ(f.statusPanel(2), QStringLiteral("Далее по списку"));
    // The same move travelling on to the bar does not clear it either.
    moveOver(f.ToolBar2, f.Edit1->geometry().center());
    EXPECT_EQ(f.statusPanel(2), QStringLiteral("Далее по списку"));
}

TEST(StatusHints, namesButtonHintFollowsTheCatalogueView)
{
    TForm1 f;
    showAll(f);
    QWidget *names = f.ToolBar1->widgetForAction(f.ToolButton18);
    moveOver(names);
    EXPECT_EQ(f.statusPanel(2), QStringLiteral("Скрыть список имен (Ctrl+D)"));
    f.N6Click();
    moveOver(names);
    EXPECT_EQ(f.statusPanel(2), QStringLiteral("Показать список имен (Ctrl+D)"));
}

TEST(StatusHints, findButtonHintAndTooltipFollowTheMode)
{
    TForm1 f;
    showAll(f);
    EXPECT_TRUE(f.Button1->toolTip().isEmpty());
    f.RadioButton1->setChecked(true);
    moveOver(f.Button1);
    EXPECT_EQ(f.statusPanel(2), QStringLiteral("Начать поиск имени в списке!"));
    EXPECT_EQ(f.Button1->toolTip(), QStringLiteral("Поиск имени"));
    f.RadioButton2->setChecked(true);
    moveOver(f.Button1);
    EXPECT_EQ(f.statusPanel(2), QStringLiteral("Начать поиск слова по документу!"));
    EXPECT_EQ(f.Button1->toolTip(), QStringLiteral("Поиск слова"));
}

TEST(StatusHints, numberPanelButtonsHaveNoTooltips)
{
    TForm1 f;
    auto tooltipShown = [](QWidget *w) {
        QHelpEvent e(QEvent::ToolTip, QPoint(3, 3), w->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(w, &e);
        return e.isAccepted() && !QToolTip::text().isEmpty();
    };
    EXPECT_FALSE(tooltipShown(f.ToolBar3->widgetForAction(f.ToolButton21)));
    EXPECT_FALSE(tooltipShown(f.ToolBar3->widgetForAction(f.ToolButton10)));
    QToolTip::hideText();
}
