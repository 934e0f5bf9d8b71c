// The creation sequence of the main window.
#include "app/AdjustResolution.h"
#include "app/CatalogueView.h"
#include "app/KeyFilter.h"
#include "app/MainWindow.h"
#include "app/Pictures.h"
#include "platform/Captions.h"
#include "platform/DataFiles.h"
#include "platform/Desktop.h"

#include <QAction>
#include <QDate>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

namespace {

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
    // The fonts of the catalogue, the bars and the number panel's buttons were
    // made at their fitted sizes; the text view's is set from the settings below.
    QList<QWidget *> fitted = {TreeView1, RichEdit1, ToolBar1, ToolBar2, Edit1, ToolBar3};
    for (QAction *a : ToolBar3->actions()) {
        if (QWidget *w = ToolBar3->widgetForAction(a)) {
            fitted.append(w);
        }
    }
    const app::AdjustResolution::Fit fit =
        app::AdjustResolution::FitToScreenWidth(this, platform::screenWidth(), fitted);
    m_scalePercent = fit.percent;
    // The catalogue's width is kept within its limits at every scale, as a
    // stored width is at later starts.
    setCatalogueWidth(catalogueWidth());
    if (fit.SmallScreen) {
        setToolBarCaptions(false);
        resize(757, 500);
    } else {
        resize(730, height());
    }

    // Keyboard-layout rule: with a layout other than Russian the captions are set again here.
    m_keyboardLayoutAtStart = platform::KeyboardLayoutName();
    layoutRuleCaptions().applyLayoutRule(m_keyboardLayoutAtStart);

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
        N6->setIcon(app::pictures::command(14));
        ToolButton18->setIcon(app::pictures::command(16));
    }
    if (!N40->isChecked()) {
        N40->setIcon(app::pictures::command(14));
    }
    if (!N47->isChecked()) {
        N47->setIcon(app::pictures::command(14));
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
    setStatusPanel(0, QStringLiteral("Дата: ") +
                          platform::userLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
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
            app::AdjustResolution::GrowToText(button);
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

platform::CaptionTable TForm1::layoutRuleCaptions() const
{
    using platform::CaptionTable;
    const auto button = [](QAction *b) { return CaptionTable::captionOf(b); };
    std::vector<platform::Caption> captions;
    // The main toolbar's buttons with their hints; the home page's hint stays
    // as it is, and the copy button's becomes shorter.
    for (QAction *b : {ToolButton1, ToolButton2, ToolButton4, ToolButton6, ToolButton14, ToolButton19, ToolButton18,
                       ToolButton7, ToolButton15, ToolButton23, ToolButton11, ToolButton9}) {
        captions.push_back(button(b));
        if (b == ToolButton6) {
            captions.push_back(CaptionTable::hintOf(b, platform::UnderRule::Other, QStringLiteral("Копировать")));
        } else if (b != ToolButton23) {
            captions.push_back(CaptionTable::hintOf(b));
        }
    }
    captions.push_back(CaptionTable::of(Button1));
    captions.push_back(CaptionTable::of(RadioButton1));
    captions.push_back(CaptionTable::of(RadioButton2));
    for (QAction *b : {ToolButton10, ToolButton21, ToolButton24, ToolButton27}) {
        captions.push_back(button(b));
    }
    for (QMenu *menu : {N1, N22, N39, N7, N11}) {
        captions.push_back(CaptionTable::of(menu));
    }
    for (QAction *item : {N29, N4, N2, N16, N15, N6, N40, N47}) {
        captions.push_back(button(item));
    }
    captions.push_back(CaptionTable::of(N36));
    for (QAction *item : {N8,  N9,  N14, N27, N26, N13, N23, N12, N18, N19, N17, N24, N25, N21,
                          N32, N34, N46, N52, N50, N49, N48, N31, N45, N30, N41, N44, N54}) {
        captions.push_back(button(item));
    }
    captions.push_back(CaptionTable::of(N55));
    return CaptionTable(std::move(captions));
}
