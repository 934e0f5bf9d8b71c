// The creation sequence of the main window.
#include "app/AdjustResolution.h"
#include "app/CatalogueView.h"
#include "app/KeyFilter.h"
#include "app/Pictures.h"
#include "app/MainWindow.h"
#include "platform/DataFiles.h"
#include "platform/Desktop.h"

#include <QAction>
#include <QDate>
#include <QFileInfo>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

namespace {


// A pop-up item shows its shortcut after a tab; the caption changes, the reminder stays.
void setCaption(QAction *item, const QString &caption)
{
    const QString text = item->text();
    const qsizetype tab = text.indexOf(u'\t');
    item->setText(tab < 0 ? caption : caption + text.mid(tab));
}

void setButton(QAction *button, const QString &caption, const QString &hint)
{
    button->setText(caption);
    button->setToolTip(hint);
}

// The text view's formatting rectangle: the text keeps clear of the edges,
// and the view's background fills the margins.
void SetViewMargins(QPlainTextEdit *view)
{
    struct Access : QPlainTextEdit {
        using QPlainTextEdit::setViewportMargins;
    };
    void (QAbstractScrollArea::*setMargins)(int, int, int, int) = &Access::setViewportMargins;
    (view->*setMargins)(15, 5, 35, 12);
    view->setBackgroundRole(QPalette::Base);
    view->setAutoFillBackground(true);
    view->update();
}

} // namespace

void TForm1::FormCreate()
{
    // Keys typed in the other windows stay there instead of reaching this window's menu.
    new ForwardedKeyFilter(this);

    // Fit to the screen first, then the window's own size, which the fit may shrink.
    // The catalogue's font was made at its fitted size; the text view's is set
    // from the settings below.
    const AdjustResolution::Fit fit =
        AdjustResolution::FitToScreenWidth(this, platform::screenWidth(), {TreeView1, RichEdit1});
    m_scalePercent = fit.percent;
    // The catalogue's width is kept between 150 and 250 pixels at every scale,
    // as a stored width is at later starts.
    setCatalogueWidth(catalogueWidth());
    if (fit.SmallScreen) {
        setToolBarCaptions(false);
        resize(757, 500);
    } else {
        resize(730, height());
    }

    // Keyboard-layout rule: with a layout other than Russian the captions are set again here.
    if (!platform::RussianLayoutActive()) {
        setButton(ToolButton1, QStringLiteral("Назад"), QStringLiteral("Назад"));
        setButton(ToolButton2, QStringLiteral("Далее"), QStringLiteral("Далее"));
        setButton(ToolButton4, QStringLiteral("В начало"), QStringLiteral("В начало раздела"));
        setButton(ToolButton6, QStringLiteral("Копировать"), QStringLiteral("Копировать"));
        setButton(ToolButton14, QStringLiteral("Выделить"), QStringLiteral("Выделить все"));
        setButton(ToolButton19, QStringLiteral("Печать"), QStringLiteral("Печать"));
        setButton(ToolButton18, QStringLiteral("Имена"), QStringLiteral("Список имен"));
        setButton(ToolButton7, QStringLiteral("Поиск"), QStringLiteral("Поиск"));
        setButton(ToolButton15, QStringLiteral("Настройки"), QStringLiteral("Настройки"));
        ToolButton23->setText(QStringLiteral("В интернет"));
        setButton(ToolButton11, QStringLiteral("Справка"), QStringLiteral("Общая справка"));
        setButton(ToolButton9, QStringLiteral("Выход"), QStringLiteral("Выйти из программы"));

        Button1->setText(QStringLiteral("Найти"));
        RadioButton1->setText(QStringLiteral("Поиск имени в списке"));
        RadioButton2->setText(QStringLiteral("Поиск по документу"));
        ToolButton10->setText(QStringLiteral("Об именах и числах"));
        ToolButton21->setText(QStringLiteral("Узнать число имени"));
        ToolButton24->setText(QStringLiteral("Число дня рождения"));
        ToolButton27->setText(QStringLiteral("Анализ букв имени"));

        N1->setTitle(QStringLiteral("&Файл"));
        N22->setTitle(QStringLiteral("&Правка"));
        N39->setTitle(QStringLiteral("П&оказать"));
        N7->setTitle(QStringLiteral("&Настройки"));
        N11->setTitle(QStringLiteral("&Справка"));
        setCaption(N29, QStringLiteral("&Печать"));
        setCaption(N4, QStringLiteral("&Выход"));
        setCaption(N2, QStringLiteral("&Копировать"));
        setCaption(N16, QStringLiteral("Вы&делить все"));
        setCaption(N15, QStringLiteral("&Поиск"));
        setCaption(N6, QStringLiteral("&Список имен"));
        setCaption(N40, QStringLiteral("Панель &инструментов"));
        setCaption(N47, QStringLiteral("&Числовая панель"));
        N36->setTitle(QStringLiteral("Вид &документа"));
        setCaption(N8, QStringLiteral("&Шрифт"));
        setCaption(N9, QStringLiteral("&Цвет шрифта"));
        setCaption(N14, QStringLiteral("Цвет &фона"));
        setCaption(N27, QStringLiteral("&Общие"));
        setCaption(N26, QStringLiteral("Общая &справка"));
        setCaption(N13, QStringLiteral("&Домашняя страница"));
        setCaption(N23, QStringLiteral("С&татьи в справке"));
        setCaption(N12, QStringLiteral("&О программе"));
        setCaption(N18, QStringLiteral("Копировать"));
        setCaption(N19, QStringLiteral("Выделить все"));
        setCaption(N17, QStringLiteral("Шрифт"));
        setCaption(N24, QStringLiteral("Цвет шрифта"));
        setCaption(N25, QStringLiteral("Цвет фона"));
        setCaption(N21, QStringLiteral("Поиск"));
        setCaption(N32, QStringLiteral("Скопировать"));
        setCaption(N34, QStringLiteral("Снять выделение"));
        setCaption(N46, QStringLiteral("Узнать число имени"));
        setCaption(N52, QStringLiteral("Число дня рождения"));
        setCaption(N50, QStringLiteral("Анализ букв имени"));
        setCaption(N49, QStringLiteral("Найти это слово"));
        setCaption(N48, QStringLiteral("Скрыть"));
        setCaption(N31, QStringLiteral("Скрыть"));
        setCaption(N45, QStringLiteral("Число имени"));
        setCaption(N30, QStringLiteral("Скрыть"));
        setCaption(N41, QStringLiteral("Скрыть"));
        setCaption(N44, QStringLiteral("Настроить"));
        setCaption(N54, QStringLiteral("Статьи на сайте"));
        N55->setTitle(QStringLiteral("Статьи об именах"));
    }

    // The home-page button's hint is set whatever the layout.
    ToolButton23->setToolTip(QStringLiteral("Посетить домашнюю страницу\n\rи проверить обновления"));

    // Settings file: applied here when it exists and says so; it gives the
    // text view font's values and ends by restoring the last selected node.
    const settings::Settings &stored = SettingsStep();

    // The letter texts come from a library in the current folder (or beside
    // the executable, or in the installed data folder). Without
    // it the button leaves the panel; the button keeps its enabled state,
    // which a hidden action would lose.
    const bool letterLibrary = QFileInfo::exists(platform::findDataFile(QStringLiteral("letters.dll")));
    if (!letterLibrary) {
        ToolBar3->removeAction(ToolButton27);
    }
    N50->setEnabled(letterLibrary);

    // Empty boxes for the view items that are off: their pictures show the state.
    if (!N6->isChecked()) {
        N6->setIcon(pictures::command(14));
        ToolButton18->setIcon(pictures::command(16));
    }
    if (!N40->isChecked()) {
        N40->setIcon(pictures::command(14));
    }
    if (!N47->isChecked()) {
        N47->setIcon(pictures::command(14));
    }

    // Margins keep the text clear of the view's edges.
    SetViewMargins(RichEdit1);

    // Style, size and colour of the text from the settings (or their defaults).
    QFont font = RichEdit1->font();
    font.setBold(stored.textViewStyle & 1);
    font.setItalic(stored.textViewStyle & 2);
    font.setUnderline(stored.textViewStyle & 4);
    font.setStrikeOut(stored.textViewStyle & 8);
    font.setPointSize(stored.textViewSize);
    RichEdit1->setFont(font);
    setTextViewColors(stored.textViewColor, textViewBackground());

    // Status panels (today's date, the number of names) and the search mode hints.
    setStatusPanel(0,
                   QStringLiteral("Дата: ") + platform::userLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    RadioButton1->setToolTip(QStringLiteral("Задействуйте эту опцию, чтобы\r\nначать поиск имени в списке"));
    RadioButton2->setToolTip(QStringLiteral("Задействуйте эту опцию, чтобы\r\nначать поиск слова по документу"));
    setStatusPanel(1, QStringLiteral("Всего имен в базе: 900"));

    // The panels follow their view items, which the settings may have unticked.
    TreeView1->setVisible(N6->isChecked());
    Panel2->setVisible(N6->isChecked());
    ToolBar3->setVisible(N47->isChecked());

    // Fixed sizes grow where a text needs more in the fonts this desktop has.
    setToolBarCaptions(toolBarCaptions());
    for (QAction *a : ToolBar3->actions()) {
        if (auto *button = qobject_cast<QToolButton *>(ToolBar3->widgetForAction(a))) {
            AdjustResolution::GrowToText(button);
            if (ToolBar3->maximumHeight() < button->maximumHeight() + 6) {
                ToolBar3->setFixedHeight(button->maximumHeight() + 6);
            }
        }
    }

    // Close the gaps of hidden toolbar items.
    ToolBar1->layout()->invalidate();
    ToolBar1->updateGeometry();

    // The settings dialog's switches act on this window from the start, before the dialog is built.
    applyDialogSettings(stored);
}
