// TForm1's settings: the settings step of its creation applies the settings value, the writer at
// its destruction collects it, and what the settings dialog changes on the window.
#include "app/AdjustResolution.h"
#include "app/CatalogueView.h"
#include "app/MainWindow.h"
#include "platform/Cp1251.h"
#include "platform/Dialogs.h"
#include "settings/SettingsDialog.h"
#include "settings/SettingsFile.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace {

// The main toolbar's items in the order of settings::kToolItems.
QAction *TForm1::*const kToolActions[] = {
    &TForm1::ToolButton1,  &TForm1::ToolButton2,  &TForm1::ToolButton3,  &TForm1::ToolButton4,  &TForm1::ToolButton5,
    &TForm1::ToolButton6,  &TForm1::ToolButton14, &TForm1::ToolButton17, &TForm1::ToolButton19, &TForm1::ToolButton25,
    &TForm1::ToolButton18, &TForm1::ToolButton7,  &TForm1::ToolButton16, &TForm1::ToolButton15, &TForm1::ToolButton8,
    &TForm1::ToolButton23, &TForm1::ToolButton11, &TForm1::ToolButton12, &TForm1::ToolButton9,
};
static_assert(std::size(kToolActions) == settings::kToolItemCount);

// A radio button of a group: on turns the others off, off turns none on.
void setRadio(QRadioButton *button, bool on)
{
    if (on) {
        button->setChecked(true);
    } else if (button->isChecked()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

constexpr int kDesignTextSize = 10;

// A window larger than a few desktops is a damaged value, not a size.
int windowExtent(int stored, int fallback, int desktop)
{
    return stored > 3 * std::max(desktop, 1024) ? fallback : stored;
}

} // namespace

QAction *TForm1::toolItem(int index) const
{
    return this->*kToolActions[index];
}

const settings::Settings &TForm1::SettingsStep()
{
    m_startSettings = settings::readSettings(m_settingsFile);
    // Without a file, or with one that says not to keep them, nothing is applied.
    if (m_startSettings.applies) {
        applySettings(m_startSettings);
    }
    return m_startSettings;
}

void TForm1::applySettings(const settings::Settings &stored)
{
    // A value that names no picture set leaves the one in use.
    if (stored.pictureSet >= 0) {
        setPictureSet(stored.pictureSet);
    }
    // The background is applied now; the text colour goes back with the font.
    setTextViewColors(textViewTextColor(), stored.textViewBackground);
    // A missing or empty face keeps the design face.
    if (!stored.textViewFace.isEmpty()) {
        QFont f = RichEdit1->font();
        f.setFamily(platform::cp1251::decode(stored.textViewFace));
        RichEdit1->setFont(f);
    }
    // Only the check marks here; the completion shows or hides the panels.
    N6->setChecked(stored.catalogueShown);
    N47->setChecked(stored.numberPanelShown);
    // The search bar's mode: a name in the list or a word in the document.
    setRadio(RadioButton1, stored.nameSearch);
    setRadio(RadioButton2, stored.documentSearch);
    // The minimum size holds by itself; any state but 1 and 2 is normal.
    const QSize desktop = screen() ? screen()->availableVirtualSize() : QSize();
    const settings::Settings design;
    resize(windowExtent(stored.windowWidth, design.windowWidth, desktop.width()),
           windowExtent(stored.windowHeight, design.windowHeight, desktop.height()));
    m_sizeStored = stored.sizeStored;
    switch (stored.windowState) {
    case 1:
        setWindowState(Qt::WindowMinimized);
        break;
    case 2:
        setWindowState(Qt::WindowMaximized);
        break;
    default:
        setWindowState(Qt::WindowNoState);
        break;
    }
    // The catalogue's width, font size and font colour.
    setCatalogueWidth(stored.catalogueWidth);
    setCatalogueFontSize(stored.catalogueFontSize);
    setCatalogueFontColor(stored.catalogueFontColor);
    // Each toolbar item on its own, whatever the others say.
    for (int i = 0; i < settings::kToolItemCount; ++i) {
        toolItem(i)->setVisible(stored.toolItems[i]);
    }
    setToolBarCaptions(stored.toolBarCaptions);
    // The saved node is selected once the catalogue is set up; a caption it no longer has selects nothing.
    if (const catalogue::CatalogueNode *node = m_catalogue.FindNodeByText(stored.selectedNode)) {
        selectNode(node);
    }
}

void TForm1::applyDialogSettings(const settings::Settings &stored)
{
    // Hints switched off hide the hint panel; captions that are off narrow the buttons.
    if (!stored.statusHints) {
        setHintPanelWidth(settings::kHintPanelHiddenWidth);
    }
    if (!toolBarCaptions()) {
        setToolBarButtonWidth(settings::kCaptionlessButtonWidth);
    }
}

settings::Settings TForm1::collectSettings() const
{
    settings::Settings s;
    const QFont font = RichEdit1->font();
    s.textViewBackground = textViewBackground();
    s.textViewColor = textViewTextColor();
    s.textViewFace = platform::cp1251::encodeLossy(font.family());
    s.textViewStyle =
        (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0);
    s.textViewSize = font.pointSize() > 0 ? font.pointSize() : kDesignTextSize;
    s.catalogueShown = N6->isChecked();
    s.numberPanelShown = N47->isChecked();
    s.nameSearch = RadioButton1->isChecked();
    s.documentSearch = RadioButton2->isChecked();
    const catalogue::CatalogueNode *node = selectedNode();
    s.selectedNode = node ? node->text() : QByteArray();
    s.windowHeight = height();
    s.windowWidth = width();
    const Qt::WindowStates state = windowState();
    s.windowState = state & Qt::WindowMinimized ? 1 : state & Qt::WindowMaximized ? 2 : 0;
    s.catalogueWidth = catalogueWidth();
    s.catalogueFontSize = catalogueFontSize();
    s.catalogueFontColor = catalogueFontColor();
    s.toolItems = toolItems();
    s.toolBarCaptions = toolBarCaptions();
    return s;
}

void TForm1::FormDestroy()
{
    settings::writeSettings(m_settingsFile, collectSettings(), settings::Writer::MainWindow);
}

settings::ToolItems TForm1::toolItems() const
{
    settings::ToolItems shown{};
    for (int i = 0; i < settings::kToolItemCount; ++i) {
        shown[i] = toolItem(i)->isVisible();
    }
    return shown;
}

void TForm1::setToolItems(const settings::ToolItems &shown)
{
    for (int i = 0; i < settings::kToolItemCount; ++i) {
        toolItem(i)->setVisible(shown[i]);
    }
    ToolBar1->layout()->invalidate();
    ToolBar1->updateGeometry();
}

void TForm1::setHintPanelWidth(int width)
{
    setStatusPanelWidth(HintPanel::kIndex, width);
}

// Настройки → Общие, the toolbar's "Настройки" and its pop-up's "Настроить".
void TForm1::N27Click()
{
    if (TForm3 *dialog = form3()) {
        platform::execModal(dialog);
    }
}

int TForm1::catalogueWidth() const
{
    return TreeView1->minimumWidth(); // the fixed width, also before the layout has caught up
}

void TForm1::setCatalogueWidth(int width)
{
    TreeView1->setWidthWithinLimits(width);
}

int TForm1::catalogueFontSize() const
{
    return TreeView1->font().pointSize();
}

void TForm1::setCatalogueFontSize(int points)
{
    // No font has a size of 0 or less; sizes past 255 are damaged values.
    if (points < 1 || points > 255) {
        points = 10;
    }
    QFont font = TreeView1->font();
    font.setPointSize(points);
    TreeView1->setFont(font);
}

QColor TForm1::catalogueFontColor() const
{
    return TreeView1->palette().color(QPalette::Text);
}

void TForm1::setCatalogueFontColor(const QColor &color)
{
    QPalette palette = TreeView1->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, color);
        palette.setColor(group, QPalette::HighlightedText, color);
    }
    TreeView1->setPalette(palette);
}

bool TForm1::toolBarCaptions() const
{
    return ToolBar1->toolButtonStyle() != Qt::ToolButtonIconOnly;
}

namespace {

constexpr int kCaptionedButtonHeight = 36;

QList<QToolButton *> toolBarButtons(QToolBar *bar)
{
    QList<QToolButton *> buttons;
    for (QAction *a : bar->actions()) {
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(a))) {
            buttons << button;
        }
    }
    return buttons;
}

} // namespace

void TForm1::setToolBarCaptions(bool shown)
{
    ToolBar1->setToolButtonStyle(shown ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    // Without captions the buttons keep their width and lose the caption's
    // height; both heights are the design's at the window's scale.
    int height = app::AdjustResolution::Scaled(shown ? kCaptionedButtonHeight : ToolBar1->iconSize().height() + 6,
                                               m_scalePercent);
    // Every button as wide and as high as the longest caption needs in the
    // font it gets, hidden buttons included, so none is cut when shown.
    int width = 0;
    const QList<QToolButton *> buttons = toolBarButtons(ToolBar1);
    if (shown) {
        for (QToolButton *button : buttons) {
            height = std::max(height, button->sizeHint().height());
            width = std::max(width, button->sizeHint().width());
        }
    }
    for (QToolButton *button : buttons) {
        button->setFixedHeight(height);
        if (button->maximumWidth() < width) {
            button->setFixedWidth(width);
        }
    }
}

void TForm1::setToolBarButtonWidth(int designWidth)
{
    for (QToolButton *button : toolBarButtons(ToolBar1)) {
        button->setFixedWidth(app::AdjustResolution::Scaled(designWidth, m_scalePercent));
    }
}
