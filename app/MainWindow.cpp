// The main window TForm1: layout, selection change and navigation.
#include "app/MainWindow.h"

#include "app/Accessibility.h"
#include "app/AdjustResolution.h"
#include "app/CatalogueView.h"
#include "app/Command.h"
#include "app/MenuMnemonics.h"
#include "app/Pictures.h"
#include "app/TextView.h"
#include "app/ViewOptions.h"
#include "catalogue/DocumentStore.h"
#include "explore/MainWindowExplore.h"
#include "numerology/NumberCommands.h"
#include "platform/Cp1251.h"
#include "platform/Desktop.h"
#include "platform/Guard.h"
#include "search/SearchBar.h"
#include "shell/ShellCommands.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

using catalogue::Catalogue;
using catalogue::CatalogueNode;

namespace {

const QString kCaption = QStringLiteral("Vornel 1.5");

// The width the toolbars need to show every button without an overflow arrow.
int contentWidth(const TForm1 *form)
{
    int width = 0;
    if (!form->ToolBar1->isHidden()) {
        width = form->ToolBar1->sizeHint().width();
    }
    if (!form->ToolBar3->isHidden()) {
        const int beside = form->TreeView1->isHidden() ? 0 : form->TreeView1->width() + form->Panel2->width();
        width = std::max(width, beside + form->ToolBar3->sizeHint().width());
    }
    return width;
}

// The window manager's frame as far as it is known: only once the window is
// shown and framed.
QMargins knownFrameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// Until the frame is known a usual title bar and border are reserved.
constexpr QMargins kUsualFrame(4, 30, 4, 4);

// A platform that frames windows (every one but the offscreen one of the tests).
bool framesWindows()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// How long after the first showing a window manager's frame still moves the
// window back to the centre; later moves are the user's.
constexpr int kFramingMs = 3000;
constexpr int kFramingLookMs = 50;

// A toolbar whose items change asks the window to make room for them.
class ToolBarGrowth : public QObject {
public:
    ToolBarGrowth(QObject *parent, std::function<void()> grow) : QObject(parent), m_grow(std::move(grow)) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ActionChanged || event->type() == QEvent::ActionAdded) {
            // Once the toolbar has laid out its new items.
            QTimer::singleShot(0, this, [this] { m_grow(); });
        }
        return false;
    }

private:
    std::function<void()> m_grow;
};

} // namespace

TForm1::TForm1(QWidget *parent) : TForm1(catalogue::Catalogue(), parent) {}

TForm1::TForm1(catalogue::Catalogue catalogue, QWidget *parent) : TForm1(std::move(catalogue), QString(), parent) {}

TForm1::TForm1(catalogue::Catalogue catalogue, QString settingsFile, QWidget *parent)
    : QMainWindow(parent), m_catalogue(std::move(catalogue)), m_settingsFile(std::move(settingsFile))
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(kCaption);
    createComponents();
    m_numbers = new numerology::NumberCommands({this, this, &m_hints, &m_windows});
    createCommands();
    // Search in all documents, name days, name choice, the shortlist and the full name.
    explore::installExploreCommands(
        {this, this, &m_hints, TreeView1, RichEdit1, N22, N39, PopupMenu2, PopupMenu3, m_settingsFile});
    applyDesignedLook();
    installStatusHints();
    m_view = new app::ViewOptions(
        {this, TreeView1, Panel2, Panel1, RichEdit1, ToolBar1, ToolBar3, N6, N40, N47, ToolButton18});
    m_shell = new shell::ShellCommands({this, this, RichEdit1, StatusBar1, &m_windows});
    FormCreate();
    nameForScreenReaders();
    ToolBar1->installEventFilter(new ToolBarGrowth(this, [this] { platform::guarded([this] { widenForToolBar(); }); }));
    new MenuMnemonics(this);
}

TForm1::~TForm1()
{
    platform::guarded([this] { FormDestroy(); });
}

void TForm1::createComponents()
{
    TreeView1 = new TCatalogueView(m_catalogue);
    TreeView1->setPictureFunction([this](const CatalogueNode *node, bool expanded, bool selected) {
        const int picture = selected ? node->selectedPicture() : TreeView1GetImageIndex(node, expanded);
        return app::pictures::node(picture, m_pictureSet);
    });
    connect(TreeView1, &TCatalogueView::selectionChanged, this,
            [this](const CatalogueNode *node) { platform::guarded([&] { TreeView1Change(node); }); });
    connect(TreeView1, &TCatalogueView::clicked, this, platform::guardedSlot(this, &TForm1::TreeView1Click));
    connect(TreeView1, &TCatalogueView::keyReleased, this, platform::guardedSlot(this, &TForm1::TreeView1KeyUp));

    RichEdit1 = new QPlainTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEdit1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->viewport()->setCursor(Qt::ArrowCursor);
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    RichEdit1->setFrameShape(QFrame::NoFrame);
    setUpTextView(RichEdit1);

    Panel2 = new QFrame;
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedWidth(3);
    Panel2->setCursor(Qt::SizeHorCursor);

    ToolBar3 = new QToolBar;
    ToolBar3->setObjectName(QStringLiteral("ToolBar3"));

    Panel1 = new QWidget;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *textRow = new QHBoxLayout;
    textRow->setContentsMargins(0, 0, 0, 0);
    textRow->setSpacing(0);
    textRow->addWidget(Panel2);
    textRow->addWidget(RichEdit1, 1);
    auto *panel1Layout = new QVBoxLayout(Panel1);
    panel1Layout->setContentsMargins(0, 0, 0, 0);
    panel1Layout->setSpacing(0);
    panel1Layout->addLayout(textRow, 1);
    panel1Layout->addWidget(ToolBar3);

    auto *body = new QWidget;
    auto *bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    TreeView1->setFixedWidth(195);
    bodyLayout->addWidget(TreeView1);
    bodyLayout->addWidget(Panel1, 1);
    setCentralWidget(body);
    setTabOrder(TreeView1, RichEdit1);

    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(true);
    const int widths[] = {125, 165, 275, 50};
    for (int w : widths) {
        auto *panel = new QLabel;
        panel->setFixedWidth(w);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setIndent(2);
        StatusBar1->addWidget(panel);
        m_statusPanels.append(panel);
    }
    m_hints.setPanel(m_statusPanels[HintPanel::kIndex]);
    setStatusBar(StatusBar1);
}

void TForm1::createSearchBar()
{
    m_search = new search::SearchBar({this, this, TreeView1, RichEdit1, N6, N15, N2, N16});
    ToolBar2 = m_search->bar();
    Image1 = m_search->picture();
    Edit1 = m_search->field();
    Button1 = m_search->findButton();
    RadioButton1 = m_search->nameMode();
    RadioButton2 = m_search->wordMode();
}

void TForm1::applyDesignedLook()
{
    QFont treeFont(QStringLiteral("Palatino Linotype"));
    treeFont.setPointSize(10);
    treeFont.setBold(true);
    // Made at once at the size the fit to the screen gives it (FormCreate).
    TreeView1->setFont(app::AdjustResolution::FittedFont(treeFont, platform::screenWidth()));
    QPalette tp = TreeView1->palette();
    // Silver text needs a dark ground to be read.
    const QColor treeGround(31, 52, 77);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        tp.setColor(group, QPalette::Base, treeGround);
        tp.setColor(group, QPalette::Window, treeGround);
        tp.setColor(group, QPalette::Text, QColor(0xC0, 0xC0, 0xC0));
        // The view marks the selected text itself; the style's own highlight
        // would also paint the branch area.
        tp.setColor(group, QPalette::Highlight, treeGround);
        tp.setColor(group, QPalette::HighlightedText, QColor(0xC0, 0xC0, 0xC0));
    }
    TreeView1->setPalette(tp);

    QFont textFont(QStringLiteral("Verdana"));
    textFont.setPointSize(10);
    RichEdit1->setFont(textFont);
    setTextViewColors(Qt::white, QColor(0, 128, 192));
    resize(722, 626 + menuBar()->sizeHint().height());
    setMinimumSize(425, 200);
}

void TForm1::setTextViewColors(const QColor &text, const QColor &background)
{
    setTextColours(RichEdit1, text, background);
}

QColor TForm1::textViewTextColor() const
{
    return textColour(RichEdit1);
}

QColor TForm1::textViewBackground() const
{
    return backgroundColour(RichEdit1);
}

void TForm1::setPictureSet(int set)
{
    m_pictureSet = set;
    TreeView1->viewport()->update();
}

const CatalogueNode *TForm1::selectedNode() const
{
    return TreeView1->selectedNode();
}

namespace {

// Which selections from code run the click action: the steps and the names
// the user asked for do, as a click would; Home and the program's own do not.
constexpr struct {
    SelectionCause cause;
    bool clickAction;
} kSelectionRules[] = {
    {SelectionCause::Back, true},       {SelectionCause::Forward, true}, {SelectionCause::NameSearch, true},
    {SelectionCause::ChosenName, true}, {SelectionCause::Home, false},   {SelectionCause::SavedSelection, false},
    {SelectionCause::FirstShow, false},
};

} // namespace

bool runsClickAction(SelectionCause cause)
{
    for (const auto &rule : kSelectionRules) {
        if (rule.cause == cause) {
            return rule.clickAction;
        }
    }
    return false;
}

void TForm1::select(const CatalogueNode *node, SelectionCause cause)
{
    if (node) {
        TreeView1->selectNode(node);
    }
    if (runsClickAction(cause)) {
        TreeView1Click();
    }
}

QString TForm1::statusPanel(int index) const
{
    return m_statusPanels.value(index) ? m_statusPanels[index]->text() : QString();
}

void TForm1::setStatusPanel(int index, const QString &text)
{
    if (QLabel *panel = m_statusPanels.value(index)) {
        panel->setText(text);
    }
}

void TForm1::setStatusPanelWidth(int index, int width)
{
    if (QLabel *panel = m_statusPanels.value(index)) {
        panel->setFixedWidth(width);
    }
}

void TForm1::clickMenuItem(QAction *item)
{
    runIfEnabled(item);
}

// ---- Selection change ----

void TForm1::TreeView1Change(const CatalogueNode *node)
{
    if (!node) {
        return;
    }
    const bool root = Catalogue::isGenderRoot(node);
    ToolButton4->setEnabled(!root);
    N35->setEnabled(!root);
    ToolButton1->setEnabled(node->text() != platform::cp1251::encode(u"Женские"));
    const CatalogueNode *selected = selectedNode();
    ToolButton2->setEnabled(!(selected && selected->text() == platform::cp1251::encode(u"Ясон")));

    const QByteArray document = catalogue::LoadDocument(node->text());
    showDocument(RichEdit1, platform::cp1251::decode(document));

    const bool group = Catalogue::HasChildren(node);
    setWindowTitle(group ? kCaption : QStringLiteral("Vornel - ") + node->displayText());

    ToolButton21->setEnabled(!group);
    ToolButton24->setEnabled(!group);
    ToolButton27->setEnabled(!group);
    N45->setEnabled(!group);
}

int TForm1::TreeView1GetImageIndex(const CatalogueNode *node, bool expanded) const
{
    if (Catalogue::HasChildren(node)) {
        return expanded ? catalogue::OpenFolder : catalogue::ClosedFolder;
    }
    return catalogue::InfoMark;
}

void TForm1::TreeView1KeyUp()
{
    TreeView1Click();
}

// ---- Navigation ----

// Back and Forward: one step in catalogue order.
void TForm1::stepSelection(bool forward)
{
    const CatalogueNode *node = selectedNode();
    if (!node) {
        return;
    }
    if (TreeView1->isVisible()) {
        TreeView1->setFocus();
    }
    // At either end there is no step, but the click action still runs.
    const CatalogueNode *target = forward ? m_catalogue.NextNode(node) : m_catalogue.PreviousNode(node);
    select(target, forward ? SelectionCause::Forward : SelectionCause::Back);
}

void TForm1::ToolButton1Click()
{
    stepSelection(false);
}

void TForm1::ToolButton2Click()
{
    stepSelection(true);
}

void TForm1::ToolButton4Click()
{
    const CatalogueNode *node = selectedNode();
    if (!node || Catalogue::isGenderRoot(node)) {
        return;
    }
    if (TreeView1->isVisible()) {
        TreeView1->setFocus();
    }
    select(Catalogue::ParentNode(node), SelectionCause::Home);
}

void TForm1::N35Click()
{
    ToolButton4Click();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce) {
        return;
    }
    m_shownOnce = true;
    // A window started maximized or minimized keeps that state; a resize would end it.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        const QMargins known = knownFrameMargins(this);
        const bool guessed = known.isNull() && framesWindows();
        // A stored size is the user's; only the first start widens to show every command.
        app::AdjustResolution::FitIntoArea(this, platform::availableArea(), guessed ? kUsualFrame : known,
                                           m_sizeStored ? 0 : contentWidth(this));
        // Centred once more with the real frame when the window manager has put it on.
        if (guessed) {
            m_frameGuessed = true;
            // The frame comes without an event of the window's own: look now and then.
            auto *look = new QTimer(this);
            look->start(kFramingLookMs);
            // A window manager may also place it itself, even partly off the
            // screen; for a while it is put back.
            connect(look, &QTimer::timeout, this, [this, look, left = kFramingMs / kFramingLookMs]() mutable {
                centreWithTheRealFrame();
                keepOnTheScreen();
                if (--left <= 0) {
                    m_frameGuessed = false;
                    look->deleteLater();
                }
            });
        }
    }
    // The catalogue, first in the tab order, takes the focus and selects its
    // first node when nothing was restored.
    if (!selectedNode() && !TreeView1->isHidden()) {
        TreeView1->setFocus();
        select(m_catalogue.FirstNode(), SelectionCause::FirstShow);
    }
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_view) {
        platform::guarded([this] { FormResize(); });
    }
}

void TForm1::centreWithTheRealFrame()
{
    if (!m_frameGuessed || !isVisible()) {
        return;
    }
    const QMargins real = knownFrameMargins(this);
    if (real.isNull()) {
        return;
    }
    m_frameGuessed = false;
    if (real != kUsualFrame && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        app::AdjustResolution::FitIntoArea(this, platform::availableArea(), real,
                                           m_sizeStored ? 0 : contentWidth(this));
    }
}

void TForm1::keepOnTheScreen()
{
    const QMargins real = knownFrameMargins(this);
    if (!isVisible() || real.isNull() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        return;
    }
    const QRect area = platform::availableArea();
    if (!area.contains(frameGeometry())) {
        app::AdjustResolution::FitIntoArea(this, area, real, m_sizeStored ? 0 : contentWidth(this));
    }
}

void TForm1::widenForToolBar()
{
    if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
        return;
    }
    const int needed = contentWidth(this);
    if (needed <= width()) {
        return;
    }
    const QRect area = platform::availableArea();
    const QMargins frame = knownFrameMargins(this).isNull() && framesWindows() ? kUsualFrame : knownFrameMargins(this);
    const int widest = area.width() - frame.left() - frame.right();
    resize(std::min(needed, widest), height());
    // Kept on the screen: a window that now reaches past its right edge moves left.
    const int overRight = frameGeometry().right() - area.right();
    if (overRight > 0) {
        move(std::max(area.left(), x() - overRight), y());
    }
}

// Screen readers speak a control by its accessible name; the panels' titles
// also appear wherever the platform lists toolbars.
void TForm1::nameForScreenReaders()
{
    TreeView1->setAccessibleName(QStringLiteral("Список имён"));
    TreeView1->setHeaderLabel(QStringLiteral("Имя")); // hidden, but read out as the column's name
    menuBar()->setAccessibleName(QStringLiteral("Главное меню"));
    StatusBar1->setAccessibleName(QStringLiteral("Строка состояния"));
    if (auto *grip = StatusBar1->findChild<QSizeGrip *>()) {
        grip->setAccessibleName(QStringLiteral("Размер окна"));
    }
    const QString panels[] = {QStringLiteral("Дата"), QStringLiteral("Всего имён"), QStringLiteral("Подсказка")};
    for (int i = 0; i < 3 && i < m_statusPanels.size(); ++i) {
        app::accessibility::speakAs(m_statusPanels[i], panels[i], app::accessibility::Caption::WhenEmpty);
    }
    if (m_statusPanels.size() > 3) {
        app::accessibility::decoration(m_statusPanels[3]); // stays empty
    }
    RichEdit1->setAccessibleName(QStringLiteral("Текст об имени"));
    Panel2->setAccessibleName(QStringLiteral("Разделитель"));
    if (Edit1) {
        Edit1->setAccessibleName(QStringLiteral("Искомое имя или слово"));
    }
    if (auto *more = menuBar()->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"))) {
        more->setAccessibleName(QStringLiteral("Другие пункты меню"));
    }
    // Every command of the toolbars is reached by Tab: after the text the
    // number panel, the search bar and the main toolbar, then the catalogue.
    QWidget *last = RichEdit1;
    for (QToolBar *bar : {ToolBar3, ToolBar2, ToolBar1}) {
        if (!bar) {
            continue;
        }
        app::accessibility::reachByTab(bar);
        for (QAction *a : bar->actions()) {
            QWidget *w = bar->widgetForAction(a);
            if (w && (w->focusPolicy() & Qt::TabFocus)) {
                setTabOrder(last, w);
                last = w;
            }
        }
    }
    const std::pair<QToolBar *, QString> bars[] = {
        {ToolBar1, QStringLiteral("Панель инструментов")},
        {ToolBar2, QStringLiteral("Строка поиска")},
        {ToolBar3, QStringLiteral("Панель чисел")},
    };
    for (const auto &[bar, title] : bars) {
        if (!bar) {
            continue;
        }
        bar->setWindowTitle(title);
        bar->setAccessibleName(title);
        if (auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"))) {
            more->setAccessibleName(QStringLiteral("Другие кнопки панели"));
        }
    }
}
