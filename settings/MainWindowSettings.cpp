// TForm1's settings: the settings step of its creation and the writer at its destruction.
#include "app/AdjustResolution.h"
#include "app/CatalogueView.h"
#include "app/MainWindow.h"
#include "platform/Cp1251.h"
#include "platform/Profile.h"
#include "settings/SettingsDialog.h"
#include "settings/SettingsFile.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

using platform::Profile;

namespace {

// An item of the main toolbar with its key number ("Btn6" for ToolButton6)
// and its shown state when the file lacks the key.
struct ToolItem {
    int number;
    QAction *TForm1::*item;
    bool shown;
};

constexpr ToolItem kToolItems[] = {
    {1, &TForm1::ToolButton1, true},    {2, &TForm1::ToolButton2, true},    {3, &TForm1::ToolButton3, true},
    {4, &TForm1::ToolButton4, true},    {5, &TForm1::ToolButton5, true},    {6, &TForm1::ToolButton6, false},
    {14, &TForm1::ToolButton14, false}, {17, &TForm1::ToolButton17, false}, {19, &TForm1::ToolButton19, true},
    {25, &TForm1::ToolButton25, true},  {18, &TForm1::ToolButton18, true},  {7, &TForm1::ToolButton7, true},
    {16, &TForm1::ToolButton16, true},  {15, &TForm1::ToolButton15, true},  {8, &TForm1::ToolButton8, true},
    {23, &TForm1::ToolButton23, true},  {11, &TForm1::ToolButton11, true},  {12, &TForm1::ToolButton12, true},
    {9, &TForm1::ToolButton9, true},
};

// The order of the toolbar keys in the file; the reader takes "Btn25" here,
// before "TB", the writer after it.
constexpr int kToolKeyOrder[] = {1, 2, 3, 4, 5, 6, 14, 19, 17, 18, 7, 16, 15, 8, 23, 11, 12, 9};
constexpr int kLastToolKey = 25;

const ToolItem &toolItem(int number)
{
    for (const ToolItem &item : kToolItems) {
        if (item.number == number) {
            return item;
        }
    }
    Q_UNREACHABLE();
}

QByteArray toolKey(int number)
{
    return "Btn" + QByteArray::number(number);
}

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
constexpr int kMaxFaceLength = 31;

// A window larger than a few desktops is a damaged value, not a size.
int windowExtent(int stored, int fallback, int desktop)
{
    return stored > 3 * std::max(desktop, 1024) ? fallback : stored;
}

} // namespace

TForm1::TextViewFontSettings TForm1::SettingsStep()
{
    TextViewFontSettings font;
    // Nothing is read without a file.
    if (m_settingsFile.isEmpty() || !QFileInfo::exists(m_settingsFile)) {
        return font;
    }
    // The file counts only while it says to keep the settings ("Check"/"Checked1").
    const Profile ini(m_settingsFile);
    if (!ini.readSwitch("Check", "Checked1", true)) {
        return font;
    }
    // A value that names no picture set leaves the one in use.
    if (const int set = settings::pictureSetOf(ini.readText("Img", "Style", settings::pictureSetName(0))); set >= 0) {
        setPictureSet(set);
    }
    // The background is applied now; the text colour goes back with the font.
    setTextViewColors(textViewTextColor(), settings::colorOf(ini.readInteger("View", "BG", 12615680)));
    font.colour = settings::colorOf(ini.readInteger("Font", "Color", 16777215));
    // A missing or empty face keeps the design face.
    const QByteArray face = ini.readText("Font", "Name", {});
    if (!face.isEmpty()) {
        QFont f = RichEdit1->font();
        f.setFamily(cp1251::decode(face.first(std::min<qsizetype>(face.size(), kMaxFaceLength))));
        RichEdit1->setFont(f);
    }
    // Only the low 8 bits count; a size of 0 is no font.
    font.pointSize = ini.readInteger("Font", "Size", kDesignTextSize) & 0xFF;
    if (font.pointSize == 0) {
        font.pointSize = kDesignTextSize;
    }
    font.style = ini.readInteger("Font", "Style", 0) & 0xFF;
    // Only the check marks here; the completion shows or hides the panels.
    N6->setChecked(ini.readSwitch("Check", "one", true));
    N47->setChecked(ini.readSwitch("Check", "Pi", true));
    // The search bar's mode: a name in the list or a word in the document.
    setRadio(RadioButton1, ini.readSwitch("Btn", "Btn1", true));
    setRadio(RadioButton2, ini.readSwitch("Btn", "Btn2", false));
    // The caption of the node selected at the last close; it is selected last, below.
    const QByteArray nodeText = ini.readText("Vornel", "Name", cp1251::encode(u"Женские"));
    // The minimum size holds by itself; any state but 1 and 2 is normal.
    const QSize desktop = screen() ? screen()->availableVirtualSize() : QSize();
    const int width = windowExtent(ini.readInteger("Me", "Width", 735), 735, desktop.width());
    const int height = windowExtent(ini.readInteger("Me", "Height", 650), 650, desktop.height());
    resize(width, height);
    // A file without the keys has stored no size: the window fits as at a first start.
    const QByteArray missing("\x7f");
    m_sizeStored = ini.readText("Me", "Width", missing) != missing || ini.readText("Me", "Height", missing) != missing;
    switch (ini.readInteger("Me", "WS", 0)) {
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
    setCatalogueWidth(ini.readInteger("TV", "Width", 195));
    setCatalogueFontSize(ini.readInteger("Me", "TreeFS", 10));
    setCatalogueFontColor(settings::colorOf(ini.readInteger("Me", "TreeC", 12632256)));
    // Each toolbar item on its own, whatever the others say.
    for (int number : kToolKeyOrder) {
        const ToolItem &item = toolItem(number);
        (this->*item.item)->setVisible(ini.readSwitch("Tool", toolKey(number), item.shown));
    }
    const ToolItem &last = toolItem(kLastToolKey);
    (this->*last.item)->setVisible(ini.readSwitch("Tool", toolKey(kLastToolKey), last.shown));
    setToolBarCaptions(ini.readSwitch("Me", "TB", true));
    // The saved node is selected once the catalogue is set up; a caption it no longer has selects nothing.
    if (const vornel::CatalogueNode *node = m_catalogue.FindNodeByText(nodeText)) {
        selectNode(node);
    }
    return font;
}

void TForm1::FormDestroy()
{
    if (m_settingsFile.isEmpty()) {
        return;
    }
    Profile ini(m_settingsFile);
    const QFont font = RichEdit1->font();
    ini.writeInteger("View", "BG", settings::colorValue(textViewBackground()));
    ini.writeInteger("Font", "Color", settings::colorValue(textViewTextColor()));
    ini.writeText("Font", "Name", cp1251::encodeLossy(font.family()));
    ini.writeInteger("Font", "Style",
                     (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
                         (font.strikeOut() ? 8 : 0));
    ini.writeInteger("Font", "Size", font.pointSize() > 0 ? font.pointSize() : kDesignTextSize);
    ini.writeSwitch("Check", "one", N6->isChecked());
    ini.writeSwitch("Check", "Pi", N47->isChecked());
    ini.writeSwitch("Btn", "Btn1", RadioButton1->isChecked());
    ini.writeSwitch("Btn", "Btn2", RadioButton2->isChecked());
    // Without a selected node the file keeps the name it had.
    if (const vornel::CatalogueNode *node = selectedNode()) {
        ini.writeText("Vornel", "Name", node->text());
    }
    ini.writeInteger("Me", "Height", height());
    ini.writeInteger("Me", "Width", width());
    const Qt::WindowStates state = windowState();
    ini.writeInteger("Me", "WS", state & Qt::WindowMinimized ? 1 : state & Qt::WindowMaximized ? 2 : 0);
    ini.writeInteger("TV", "Width", catalogueWidth());
    ini.writeInteger("Me", "TreeFS", catalogueFontSize());
    ini.writeInteger("Me", "TreeC", settings::colorValue(catalogueFontColor()));
    for (int number : kToolKeyOrder) {
        ini.writeSwitch("Tool", toolKey(number), (this->*toolItem(number).item)->isVisible());
    }
    ini.writeSwitch("Me", "TB", toolBarCaptions());
    ini.writeSwitch("Tool", toolKey(kLastToolKey), (this->*toolItem(kLastToolKey).item)->isVisible());
    ini.save();
}

// Настройки → Общие, the toolbar's "Настройки" and its pop-up's "Настроить".
void TForm1::N27Click()
{
    if (m_windows.form3) {
        platform::execModal(m_windows.form3);
    }
}

int TForm1::catalogueWidth() const
{
    return TreeView1->minimumWidth(); // the fixed width, also before the layout has caught up
}

void TForm1::setCatalogueWidth(int width)
{
    TreeView1->setFixedWidth(std::clamp(width, 150, 250));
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
    int height = AdjustResolution::Scaled(shown ? kCaptionedButtonHeight : ToolBar1->iconSize().height() + 6,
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
        button->setFixedWidth(AdjustResolution::Scaled(designWidth, m_scalePercent));
    }
}
