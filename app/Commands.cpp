// The command table of the main window: menus, toolbars and pop-up menus,
// built menu by menu in the order the user sees them.
#include "app/Accessibility.h"
#include "app/AdjustResolution.h"
#include "app/CatalogueView.h"
#include "app/Command.h"
#include "app/MainWindow.h"
#include "app/Pictures.h"
#include "platform/Desktop.h"
#include "platform/Guard.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace {

using Handler = void (TForm1::*)();

QAction *item(TForm1 *form, const char *name, const QString &caption, const QKeySequence &shortcut, int picture,
              Handler handler)
{
    std::function<void()> run;
    if (handler) {
        run = [form, handler] { (form->*handler)(); };
    }
    QAction *a = makeCommand(form, name, caption, shortcut, std::move(run));
    if (picture >= 0) {
        a->setIcon(app::pictures::command(picture));
    }
    return a;
}

// A pop-up item shows its shortcut as a reminder only: the main menu's item
// owns the key, so the two never compete for it.
QAction *popupItem(TForm1 *form, QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut,
                   int picture, Handler handler)
{
    QAction *a = item(form, name, caption, {}, picture, handler);
    if (!shortcut.isEmpty()) {
        a->setText(caption + u'\t' + shortcut.toString(QKeySequence::NativeText));
    }
    menu->addAction(a);
    return a;
}

// Swallows tooltips: the number panel's buttons have none, where Qt would
// show the caption again.
class NoToolTip : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::ToolTip; }
};

QAction *separator(TForm1 *form, QMenu *menu, const char *name)
{
    QAction *a = menu->addSeparator();
    a->setParent(form);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

QAction *gap(QToolBar *bar, const char *name, int width)
{
    auto *spacer = new QWidget(bar);
    spacer->setFixedWidth(width);
    app::accessibility::decoration(spacer);
    QAction *a = bar->addWidget(spacer);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

QAction *button(TForm1 *form, QToolBar *bar, const char *name, const QString &caption, const QString &tooltip,
                int picture, Handler handler)
{
    QAction *a = item(form, name, caption, {}, picture, handler);
    a->setToolTip(tooltip);
    bar->addAction(a);
    return a;
}

} // namespace

void TForm1::createCommands()
{
    QMenuBar *bar = menuBar();

    // Файл
    N1 = bar->addMenu(QStringLiteral("&Файл"));
    N1->setObjectName(QStringLiteral("N1"));
    N29 = item(this, "N29", QStringLiteral("&Печать"), QKeySequence(Qt::CTRL | Qt::Key_P), 12, &TForm1::N29Click);
    N1->addAction(N29);
    separator(this, N1, "N28");
    N4 = item(this, "N4", QStringLiteral("&Выход"), QKeySequence(Qt::CTRL | Qt::Key_Q), 5, &TForm1::N4Click);
    N1->addAction(N4);

    // Правка
    N22 = bar->addMenu(QStringLiteral("&Правка"));
    N22->setObjectName(QStringLiteral("N22"));
    N2 = item(this, "N2", QStringLiteral("&Копировать"), QKeySequence(Qt::CTRL | Qt::Key_C), 3, &TForm1::N2Click);
    N16 = item(this, "N16", QStringLiteral("Вы&делить все"), QKeySequence(Qt::CTRL | Qt::Key_A), 10, &TForm1::N16Click);
    N22->addAction(N2);
    N22->addAction(N16);
    separator(this, N22, "N3");
    N15 = item(this, "N15", QStringLiteral("&Поиск"), QKeySequence(Qt::CTRL | Qt::Key_F), 4, &TForm1::N15Click);
    N15->setCheckable(true);
    N22->addAction(N15);

    // Показать
    N39 = bar->addMenu(QStringLiteral("П&оказать"));
    N39->setObjectName(QStringLiteral("N39"));
    N6 = item(this, "N6", QStringLiteral("&Список имен"), QKeySequence(Qt::CTRL | Qt::Key_D), 13, &TForm1::N6Click);
    N40 = item(this, "N40", QStringLiteral("Панель &инструментов"), QKeySequence(Qt::CTRL | Qt::Key_T), 13,
               &TForm1::N40Click);
    N47 = item(this, "N47", QStringLiteral("&Числовая панель"), QKeySequence(Qt::CTRL | Qt::Key_F10), 13,
               &TForm1::N47Click);
    for (QAction *a : {N6, N40, N47}) {
        a->setCheckable(true);
        a->setChecked(true);
        N39->addAction(a);
    }

    // Настройки
    N7 = bar->addMenu(QStringLiteral("&Настройки"));
    N7->setObjectName(QStringLiteral("N7"));
    N36 = N7->addMenu(QStringLiteral("Вид &документа"));
    N36->setObjectName(QStringLiteral("N36"));
    N8 = item(this, "N8", QStringLiteral("&Шрифт"), QKeySequence(Qt::Key_F2), -1, &TForm1::N8Click);
    N9 = item(this, "N9", QStringLiteral("&Цвет шрифта"), QKeySequence(Qt::Key_F3), -1, &TForm1::N9Click);
    N14 = item(this, "N14", QStringLiteral("Цвет &фона"), QKeySequence(Qt::Key_F4), -1, &TForm1::N14Click);
    N36->addAction(N8);
    N36->addAction(N9);
    separator(this, N36, "N10");
    N36->addAction(N14);
    separator(this, N7, "N37");
    N27 = item(this, "N27", QStringLiteral("&Общие"), QKeySequence(Qt::CTRL | Qt::Key_O), 9, &TForm1::N27Click);
    N7->addAction(N27);

    // Справка
    N11 = bar->addMenu(QStringLiteral("&Справка"));
    N11->setObjectName(QStringLiteral("N11"));
    N26 = item(this, "N26", QStringLiteral("Общая &справка"), QKeySequence(Qt::Key_F1), 7, &TForm1::N26Click);
    N13 = item(this, "N13", QStringLiteral("&Домашняя страница"), {}, 8, &TForm1::N13Click);
    N11->addAction(N26);
    N11->addAction(N13);
    separator(this, N11, "N38");
    N55 = N11->addMenu(QStringLiteral("Статьи об именах"));
    N55->setObjectName(QStringLiteral("N55"));
    N23 = item(this, "N23", QStringLiteral("С&татьи в справке"), QKeySequence(Qt::CTRL | Qt::Key_F1), 15,
               &TForm1::N23Click);
    N54 = item(this, "N54", QStringLiteral("Статьи на сайте"), {}, 18, &TForm1::N54Click);
    N55->addAction(N23);
    separator(this, N55, "N56");
    N55->addAction(N54);
    separator(this, N11, "N53");
    N12 = item(this, "N12", QStringLiteral("&О программе"), {}, 6, &TForm1::N12Click);
    N11->addAction(N12);

    // Домой: never shown, but its shortcut works while it is enabled.
    N35 = item(this, "N35", QStringLiteral("Домой"), QKeySequence(Qt::CTRL | Qt::Key_H), -1, &TForm1::N35Click);
    addAction(N35);

    // Main toolbar
    ToolBar1 = new QToolBar(QStringLiteral("ToolBar1"), this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar1->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont barFont(QStringLiteral("MS Sans Serif"));
    barFont.setPixelSize(11);
    ToolBar1->setFont(app::AdjustResolution::FittedFont(barFont, platform::screenWidth()));
    addToolBar(Qt::TopToolBarArea, ToolBar1);
    ToolButton1 = button(this, ToolBar1, "ToolButton1", QStringLiteral("Назад"), QStringLiteral("Назад"), 0,
                         &TForm1::ToolButton1Click);
    ToolButton2 = button(this, ToolBar1, "ToolButton2", QStringLiteral("Далее"), QStringLiteral("Далее"), 1,
                         &TForm1::ToolButton2Click);
    ToolButton3 = gap(ToolBar1, "ToolButton3", 8);
    ToolButton4 = button(this, ToolBar1, "ToolButton4", QStringLiteral("В начало"), QStringLiteral("В начало раздела"),
                         2, &TForm1::ToolButton4Click);
    ToolButton5 = gap(ToolBar1, "ToolButton5", 15);
    ToolButton6 = button(this, ToolBar1, "ToolButton6", QStringLiteral("Копировать"),
                         QStringLiteral("Копировать текст"), 3, &TForm1::N2Click);
    ToolButton14 = button(this, ToolBar1, "ToolButton14", QStringLiteral("Выделить"), QStringLiteral("Выделить все"),
                          10, &TForm1::N16Click);
    ToolButton17 = gap(ToolBar1, "ToolButton17", 8);
    ToolButton19 =
        button(this, ToolBar1, "ToolButton19", QStringLiteral("Печать"), QStringLiteral("Печать"), 12, nullptr);
    ToolButton25 = gap(ToolBar1, "ToolButton25", 15);
    ToolButton18 = button(this, ToolBar1, "ToolButton18", QStringLiteral("Имена"), QStringLiteral("Список имен"), 11,
                          &TForm1::N6Click);
    ToolButton7 =
        button(this, ToolBar1, "ToolButton7", QStringLiteral("Поиск"), QStringLiteral("Поиск"), 4, &TForm1::N15Click);
    ToolButton16 = gap(ToolBar1, "ToolButton16", 15);
    ToolButton15 = button(this, ToolBar1, "ToolButton15", QStringLiteral("Настройки"), QStringLiteral("Настройки"), 9,
                          &TForm1::N27Click);
    ToolButton8 = gap(ToolBar1, "ToolButton8", 15);
    ToolButton23 = button(this, ToolBar1, "ToolButton23", QStringLiteral("В интернет"),
                          QStringLiteral("Посетить домашнюю страницу\n\rи проверить обновления"), 8, &TForm1::N13Click);
    ToolButton11 = button(this, ToolBar1, "ToolButton11", QStringLiteral("Справка"), QStringLiteral("Общая справка"), 7,
                          &TForm1::N26Click);
    ToolButton12 = gap(ToolBar1, "ToolButton12", 15);
    ToolButton9 = button(this, ToolBar1, "ToolButton9", QStringLiteral("Выход"), QStringLiteral("Выйти из программы"),
                         5, &TForm1::N4Click);
    // Печать runs the menu item's command only while that item is enabled.
    connect(ToolButton19, &QAction::triggered, this, [this] { clickMenuItem(N29); });
    for (QAction *a : ToolBar1->actions()) {
        if (QWidget *w = ToolBar1->widgetForAction(a); w && qobject_cast<QToolButton *>(w)) {
            w->setFixedSize(67, 36);
        }
    }
    ToolButton1->setEnabled(false);
    ToolButton4->setEnabled(false);
    for (QAction *a : {ToolButton6, ToolButton14, ToolButton17}) {
        a->setVisible(false);
    }

    addToolBarBreak(Qt::TopToolBarArea);
    createSearchBar();
    createNumberPanel();

    // Pop-up menus
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N18 = popupItem(this, PopupMenu1, "N18", QStringLiteral("Копировать"), QKeySequence(Qt::CTRL | Qt::Key_C), 3,
                    nullptr);
    N18->setEnabled(false);
    N19 = popupItem(this, PopupMenu1, "N19", QStringLiteral("Выделить все"), QKeySequence(Qt::CTRL | Qt::Key_A), 10,
                    nullptr);
    N20 = separator(this, PopupMenu1, "N20");
    N17 = popupItem(this, PopupMenu1, "N17", QStringLiteral("Шрифт"), QKeySequence(Qt::Key_F2), -1, nullptr);
    N24 = popupItem(this, PopupMenu1, "N24", QStringLiteral("Цвет шрифта"), QKeySequence(Qt::Key_F3), -1, nullptr);
    N25 = popupItem(this, PopupMenu1, "N25", QStringLiteral("Цвет фона"), QKeySequence(Qt::Key_F4), -1, nullptr);
    N5 = separator(this, PopupMenu1, "N5");
    N21 = popupItem(this, PopupMenu1, "N21", QStringLiteral("Поиск"), QKeySequence(Qt::CTRL | Qt::Key_F), 4, nullptr);
    connect(N18, &QAction::triggered, this, [this] { clickMenuItem(N2); });
    connect(N19, &QAction::triggered, this, [this] { clickMenuItem(N16); });
    connect(N17, &QAction::triggered, this, [this] { clickMenuItem(N8); });
    connect(N24, &QAction::triggered, this, [this] { clickMenuItem(N9); });
    connect(N25, &QAction::triggered, this, [this] { clickMenuItem(N14); });
    connect(N21, &QAction::triggered, this, [this] { clickMenuItem(N15); });

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    N30 = popupItem(this, PopupMenu2, "N30", QStringLiteral("Скрыть"), QKeySequence(Qt::CTRL | Qt::Key_F), -1, nullptr);
    connect(N30, &QAction::triggered, this, [this] { clickMenuItem(N15); });

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    N31 = popupItem(this, PopupMenu3, "N31", QStringLiteral("Скрыть"), QKeySequence(Qt::CTRL | Qt::Key_D), -1, nullptr);
    N42 = separator(this, PopupMenu3, "N42");
    N45 = popupItem(this, PopupMenu3, "N45", QStringLiteral("Число имени"), {}, -1, &TForm1::N45Click);
    connect(N31, &QAction::triggered, this, [this] { clickMenuItem(N6); });

    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    N32 = popupItem(this, PopupMenu4, "N32", QStringLiteral("Скопировать"), QKeySequence(Qt::CTRL | Qt::Key_C), 3,
                    nullptr);
    N34 = popupItem(this, PopupMenu4, "N34", QStringLiteral("Снять выделение"), {}, -1, &TForm1::N34Click);
    N51 = separator(this, PopupMenu4, "N51");
    N49 = popupItem(this, PopupMenu4, "N49", QStringLiteral("Найти это слово"), {}, -1, &TForm1::N49Click);
    N33 = separator(this, PopupMenu4, "N33");
    N46 = popupItem(this, PopupMenu4, "N46", QStringLiteral("Узнать число имени"), {}, -1, &TForm1::N46Click);
    N46->setVisible(false);
    N52 = popupItem(this, PopupMenu4, "N52", QStringLiteral("Число дня рождения"), {}, -1, &TForm1::N52Click);
    N50 = popupItem(this, PopupMenu4, "N50", QStringLiteral("Анализ букв имени"), {}, -1, &TForm1::N50Click);
    connect(N32, &QAction::triggered, this, [this] { clickMenuItem(N2); });
    connect(PopupMenu4, &QMenu::aboutToShow, this, platform::guardedSlot(this, &TForm1::PopupMenu4Popup));

    PopupMenu5 = new QMenu(this);
    PopupMenu5->setObjectName(QStringLiteral("PopupMenu5"));
    N41 = popupItem(this, PopupMenu5, "N41", QStringLiteral("Скрыть"), QKeySequence(Qt::CTRL | Qt::Key_T), -1, nullptr);
    N43 = separator(this, PopupMenu5, "N43");
    N44 = popupItem(this, PopupMenu5, "N44", QStringLiteral("Настроить"), {}, -1, &TForm1::N27Click);
    connect(N41, &QAction::triggered, this, [this] { clickMenuItem(N40); });

    PopupMenu6 = new QMenu(this);
    PopupMenu6->setObjectName(QStringLiteral("PopupMenu6"));
    N48 = popupItem(this, PopupMenu6, "N48", QStringLiteral("Скрыть"), {}, -1, nullptr);
    connect(N48, &QAction::triggered, this, [this] { clickMenuItem(N47); });

    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TreeView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu3->popup(TreeView1->viewport()->mapToGlobal(pos)); });
    connect(ToolBar1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu5->popup(ToolBar1->mapToGlobal(pos)); });
    connect(ToolBar2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu2->popup(ToolBar2->mapToGlobal(pos)); });
    ToolBar3->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ToolBar3, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu6->popup(ToolBar3->mapToGlobal(pos)); });
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { platform::guarded([&] { RichEdit1ContextMenu(pos); }); });
    // Commands that open a modal window run after a call of the accessibility bus has returned.
    for (QAction *a : {N29, N8, N9, N14, N27, N12, N17, N24, N25, N44, N50}) {
        app::accessibility::queueFromBus(a);
    }
}

void TForm1::createNumberPanel()
{
    ToolBar3->setMovable(false);
    ToolBar3->setFloatable(false);
    ToolBar3->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar3->setFixedHeight(27);
    QFont designed(QStringLiteral("Microsoft Sans Serif"));
    designed.setPixelSize(11);
    const QFont font = app::AdjustResolution::FittedFont(designed, platform::screenWidth());
    ToolBar3->setFont(font);
    ToolBar3->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; }"));
    auto *noToolTip = new NoToolTip(ToolBar3);
    auto numberButton = [this, &font, noToolTip](const char *name, const QString &caption, Handler handler) {
        QAction *a = item(this, name, caption, {}, -1, handler);
        ToolBar3->addAction(a);
        QWidget *w = ToolBar3->widgetForAction(a);
        w->setFixedSize(113, 21);
        w->setFont(font);
        w->installEventFilter(noToolTip);
        return a;
    };
    ToolButton10 = numberButton("ToolButton10", QStringLiteral("Об именах и числах"), &TForm1::ToolButton10Click);
    gap(ToolBar3, "ToolButton13", 12);
    ToolButton21 = numberButton("ToolButton21", QStringLiteral("Узнать число имени"), &TForm1::ToolButton21Click);
    gap(ToolBar3, "ToolButton20", 12);
    ToolButton24 = numberButton("ToolButton24", QStringLiteral("Число дня рождения"), &TForm1::ToolButton24Click);
    gap(ToolBar3, "ToolButton22", 12);
    ToolButton27 = numberButton("ToolButton27", QStringLiteral("Анализ букв имени"), &TForm1::ToolButton27Click);
}
