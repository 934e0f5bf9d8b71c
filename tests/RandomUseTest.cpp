// Random use of the whole program: thousands of random commands, keys and
// clicks across all of its windows, with the program's rules checked after
// every step. The seed is printed; VORNEL_RANDOM_SEED replays a run,
// VORNEL_RANDOM_STEPS sets its length and VORNEL_RANDOM_TRACE prints each step.
#include "app/CatalogueView.h"
#include "app/MainWindow.h"
#include "app/Pictures.h"
#include "app/ProgramBody.h"
#include "catalogue/DocumentStore.h"
#include "explore/MainWindowExplore.h"
#include "explore/NameChooserWindow.h"
#include "explore/NameDayCalendar.h"
#include "explore/NameDays.h"
#include "numerology/BirthdayWindow.h"
#include "numerology/LetterWindow.h"
#include "numerology/NameNumberWindow.h"
#include "platform/ChoiceDialogs.h"
#include "platform/Cp1251.h"
#include "platform/Dialogs.h"
#include "platform/PrintDialog.h"
#include "platform/Profile.h"
#include "settings/SettingsDialog.h"
#include "shell/AboutBox.h"
#include "shell/HelpTopics.h"
#include "shell/HelpViewer.h"
#include "shell/StatisticsWindow.h"
#include "tests/SettingsSupport.h"
#include "tests/TestSupport.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <random>

using catalogue::Catalogue;
using catalogue::CatalogueNode;

namespace {

constexpr int kHintPanel = 2;

// The offscreen platform's notes on what it cannot do (raise, grab the
// keyboard) would bury a failure's message thousands of times over.
QtMessageHandler g_previousMessages = nullptr;
void quietPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support"))) {
        return;
    }
    if (g_previousMessages) {
        g_previousMessages(type, context, message);
    }
}

quint64 environmentNumber(const char *name, quint64 fallback)
{
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const quint64 n = value.toULongLong(&ok, 0);
    return ok ? n : fallback;
}

// Types text as keys, one character (or surrogate pair) at a time; QTest's
// own typing knows Latin-1 only.
void typeText(QWidget *w, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString ch(text.at(i));
        if (text.at(i).isHighSurrogate() && i + 1 < text.size()) {
            ch += text.at(++i);
        }
        Qt::Key key = Qt::Key_unknown;
        if (ch == QStringLiteral("\t")) {
            key = Qt::Key_Tab;
        } else if (ch.size() == 1 && ch.at(0).unicode() >= 0x20) {
            key = Qt::Key(ch.at(0).toUpper().unicode());
        }
        QTest::sendKeyEvent(QTest::Click, w, key, ch, Qt::NoModifier);
    }
}

// A double click as the window system delivers it: press, release, double
// click, release. QTest leaves out the last release, which would leave the
// button held for every later pointer move.
void doubleClick(QWidget *w, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at)
{
    const QPointer<QWidget> alive(w);
    QTest::mouseDClick(w, button, modifiers, at);
    if (alive) {
        QTest::mouseRelease(w, button, modifiers, at);
    }
}

QImage picture(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

// Every menu item of a menu and its submenus, separators left out.
void collectItems(const QMenu *menu, QList<QAction *> &items)
{
    for (QAction *a : menu->actions()) {
        if (a->menu()) {
            collectItems(a->menu(), items);
        } else if (!a->isSeparator()) {
            items.append(a);
        }
    }
}

// Texts a user might type or paste into a search field.
const QStringList &typedTexts()
{
    static const QStringList texts = {
        QStringLiteral("Анна"),
        QStringLiteral("анна"),
        QStringLiteral("АННА"),
        QStringLiteral("Ян"),
        QStringLiteral("Ясон"),
        QStringLiteral("Женские"),
        QStringLiteral("Мужские"),
        QStringLiteral("А"),
        QStringLiteral("ё"),
        QStringLiteral("Алёна"),
        QStringLiteral("Фёдор"),
        QStringLiteral("характер"),
        QStringLiteral("имя"),
        QStringLiteral("греч"),
        QStringLiteral("Anna"),
        QStringLiteral("12345"),
        QStringLiteral("  "),
        QStringLiteral("*?[]()\\"),
        QStringLiteral("<b>&amp;</b>"),
        QStringLiteral("%s%n"),
        QStringLiteral("Мария-Анна"),
        QStringLiteral("ОченьДлинноеИмяКоторогоНетВКаталогеИБольше"),
        QStringLiteral("\t"),
        QStringLiteral("\u2028"),
        QStringLiteral("😀"),
        QStringLiteral("й ц у к е н"),
    };
    return texts;
}

// The program as app/main.cpp builds it, in a program folder of its own:
// vornel.ini, help.chm and letters.dll there, the folder current while it runs.
class RandomUse {
public:
    RandomUse(quint64 seed, int steps) : m_seed(seed), m_steps(steps), m_random(seed) {}

    void run();

private:
    using Step = std::function<QString()>;
    struct Choice {
        double weight;
        Step step;
    };

    // ---- the program ----
    void start();
    void stop();
    TForm1 *form1() const { return m_form1.get(); }
    const SecondaryWindows &windows() const { return m_form1->secondaryWindows(); }
    QList<QWidget *> secondaryWindowList() const;
    QList<QWidget *> exploreWindows() const;

    // ---- randomness ----
    int pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
    template <class T> T pickOf(const QList<T> &list) { return list.at(pick(int(list.size()))); }
    QString typedText();

    // ---- steps ----
    QString oneStep();
    QString menuItem();
    QString toolButton();
    QString shortcut();
    QString catalogueClick();
    QString catalogueKey();
    QString catalogueMenu();
    QString searchBar();
    QString textView();
    QString splitter();
    QString resizeWindow();
    QString statusBarClick();
    QString barMenu();
    QString hover();
    QString exitAndStart();
    QString otherWindow();
    QString foreignKey();
    QString anyWindow();
    QString openEveryWindow();

    // ---- acting on widgets ----
    bool activate(QWidget *window);
    QString poke(QWidget *window);
    QString pokeWidget(QWidget *w);
    QString pokeItemView(QAbstractItemView *view);
    QString usePopup();
    QString key(QWidget *w, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void closePopups();

    // ---- seams ----
    int modal(QDialog *dialog);
    QString closeDialog(QDialog *dialog);

    // ---- rules ----
    QStringList broken();
    void checkMainWindow(QStringList &problems);
    void checkWindows(QStringList &problems);

    quint64 m_seed;
    int m_steps;
    std::mt19937_64 m_random;
    int m_index = 0;
    QStringList m_recent; // the last steps, for the failure message

    QTemporaryDir m_folder;
    QString m_previousFolder;
    std::unique_ptr<TForm1> m_form1;
    QList<QPointer<QWidget>> m_secondary; // each secondary window once built
    QList<bool> m_built;
    QStringList m_exploreSeen;
    bool m_selectedOnce = false;
    bool m_letterLibrary = false;
    QString m_statusDate;
    int m_starts = 0;
    int m_modalDepth = 0;
    int m_modalShown = 0;
    QHash<QString, int> m_modalByClass;
    int m_messages = 0;
    int m_dialogsAsked = 0; // print, colour and font dialogs, and modal windows
    QList<QDialog *> m_modalOpen;
    QStringList m_unexpected;
    QStringList m_actions; // what happened outside the program: messages, shell, printing
    // What the settings file carries from one start to the next.
    struct Kept {
        QString node;
        bool catalogue = true;
        bool numberPanel = true;
        bool nameSearch = true;
        int catalogueWidth = 0;
        QRgb text = 0;
        QRgb background = 0;
        bool operator==(const Kept &) const = default;
        QString toString() const
        {
            return QStringLiteral("%1, catalogue %2, number panel %3, name search %4, width %5, colours %6 on %7")
                .arg(node)
                .arg(catalogue)
                .arg(numberPanel)
                .arg(nameSearch)
                .arg(catalogueWidth)
                .arg(text, 0, 16)
                .arg(background, 0, 16);
        }
    };
    Kept kept() const;
    bool m_menuLoopExpected = false; // a tool button's own menu runs a loop of its own
    const bool m_trace = qEnvironmentVariableIsSet("VORNEL_RANDOM_TRACE"); // every step as it runs
};

// A dialog that opens modally without the seam would block the run: it is
// reported and closed.
class UnexpectedModal : public QObject {
public:
    UnexpectedModal(std::function<bool(QWidget *)> expected, QStringList &found)
        : m_expected(std::move(expected)), m_found(found)
    {
        qApp->installEventFilter(this);
    }
    ~UnexpectedModal() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow() && w->windowModality() != Qt::NonModal && !m_expected(w)) {
                m_found.append(QStringLiteral("a modal window without the seam: ") + w->metaObject()->className() +
                               QStringLiteral(" ") + w->windowTitle());
                QMetaObject::invokeMethod(w, "close", Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    std::function<bool(QWidget *)> m_expected;
    QStringList &m_found;
};

void RandomUse::start()
{
    ++m_starts;
    // As the program body: the main window, then the others in their order
    // (some of them built when first needed).
    m_form1 =
        std::make_unique<TForm1>(catalogue::Catalogue(), QDir(m_folder.path()).filePath(QStringLiteral("vornel.ini")));
    app::ProgramBody::CreateSecondaryWindows(*m_form1, m_form1->settingsFile(), m_folder.path());
    m_form1->show();
    m_secondary.clear();
    m_built.clear();
    for (QWidget *s : secondaryWindowList()) {
        m_secondary.append(s);
        m_built.append(s != nullptr);
    }
    m_exploreSeen.clear();
    m_selectedOnce = m_form1->selectedNode() != nullptr;
    m_statusDate = m_form1->statusPanel(0);
}

void RandomUse::stop()
{
    shell::help::destroyViewer();
    m_form1.reset(); // writes the settings file
}

QList<QWidget *> RandomUse::secondaryWindowList() const
{
    const SecondaryWindows &w = windows();
    return {w.form3, w.form4, w.form5, w.aboutBox, w.form2, w.letterBox};
}

QList<QWidget *> RandomUse::exploreWindows() const
{
    QList<QWidget *> found;
    for (const char *name : {"NameSearchWindow", "NameDayCalendar", "NameChooser"}) {
        if (QWidget *w = explore::exploreWindow(m_form1.get(), name)) {
            found.append(w);
        }
    }
    return found;
}

QString RandomUse::typedText()
{
    if (chance(0.3)) {
        // A name of the catalogue, or the start of one.
        const Catalogue &c = form1()->catalogue();
        const QString name = c.node(pick(c.size()))->displayText();
        return chance(0.5) ? name : name.left(1 + pick(int(name.size())));
    }
    if (chance(0.2)) {
        // A word of the shown text, as the word search would be used.
        const QStringList words = form1()->RichEdit1->toPlainText().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!words.isEmpty()) {
            return pickOf(words);
        }
    }
    return pickOf(typedTexts());
}

void RandomUse::run()
{
    std::cout << "[ random use ] seed " << m_seed << ", " << m_steps << " steps (VORNEL_RANDOM_SEED=" << m_seed
              << " replays this run)" << std::endl;
    QCoreApplication::setApplicationName(QStringLiteral("Vornel"));
    platform::setApplicationTitle(QStringLiteral("Vornel"));
    for (const char *file : {VORNEL_HELP_CHM, VORNEL_LETTERS_DLL}) {
        const QString from = QString::fromUtf8(file);
        ASSERT_TRUE(QFile::copy(from, QDir(m_folder.path()).filePath(QFileInfo(from).fileName()))) << file;
    }
    g_previousMessages = qInstallMessageHandler(quietPlatformNotes);
    // Triple clicks depend on the clock; without it a replay goes the same
    // way on any machine.
    const int doubleClickInterval = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(0);
    m_previousFolder = QDir::currentPath();
    QDir::setCurrent(m_folder.path());
    m_letterLibrary = true;
    explore::setSearchIndexPath(QStringLiteral(VORNEL_SEARCH_INDEX));

    // A loop that waits for the user inside a step would hang the run: a
    // tool button's menu is used and closed; anything else is reported and closed.
    const QMetaObject::Connection waits =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [this] {
            QWidget *popup = QApplication::activePopupWidget();
            if (m_menuLoopExpected && popup) {
                m_menuLoopExpected = false;
                usePopup();
                closePopups();
                return;
            }
            QWidget *waiting = popup ? popup : QApplication::activeModalWidget();
            m_unexpected.append(
                QStringLiteral("a loop waits for the user in ") +
                (waiting ? QString::fromLatin1(waiting->metaObject()->className()) : QStringLiteral("?")));
            closePopups();
            if (QWidget *m = QApplication::activeModalWidget()) {
                m->close();
            }
        });
    testing_support::FixedDesktop desktop(chance(0.8) ? QStringLiteral("00000419") : QStringLiteral("00000409"));
    UnexpectedModal unexpected([this](QWidget *w) { return m_modalOpen.contains(qobject_cast<QDialog *>(w)); },
                               m_unexpected);

    // Seams: nothing waits on the user, nothing leaves the program folder.
    const auto previousMessage = platform::setMessageHandler([this](const platform::MessageRequest &r) {
        m_actions.append(QStringLiteral("message: ") + r.text);
        ++m_messages;
        if (r.text.isEmpty() || r.caption.isEmpty()) {
            m_unexpected.append(QStringLiteral("a message box without text or caption: ") + r.caption + r.text);
        }
    });
    const auto previousShell = platform::setShellHandler([this](const QString &target) {
        m_actions.append(QStringLiteral("shell: ") + target);
        return chance(0.8);
    });
    const auto previousModal = platform::setModalHandler([this](QDialog *d) { return modal(d); });
    const auto previousPrint = platform::setPrintDialogHandler([this](QWidget *, QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(m_folder.path()).filePath(QStringLiteral("print.pdf")));
        m_actions.append(QStringLiteral("print"));
        ++m_dialogsAsked;
        return chance(0.5);
    });
    const auto previousColour = platform::setColorHandler([this](QWidget *, const QColor &) -> std::optional<QColor> {
        ++m_dialogsAsked;
        if (chance(0.3)) {
            return std::nullopt;
        }
        return QColor::fromRgb(pick(256), pick(256), pick(256));
    });
    const auto previousFont = platform::setFontHandler(
        [this](QWidget *, const platform::FontChoice &initial) -> std::optional<platform::FontChoice> {
            ++m_dialogsAsked;
            if (chance(0.3)) {
                return std::nullopt;
            }
            static const QStringList families = {QStringLiteral("Verdana"), QStringLiteral("Palatino Linotype"),
                                                 QStringLiteral("DejaVu Sans"), QStringLiteral("NoSuchFont")};
            QFont font(pickOf(families));
            font.setPointSize(6 + pick(30));
            font.setBold(chance(0.3));
            font.setItalic(chance(0.3));
            font.setUnderline(chance(0.2));
            font.setStrikeOut(chance(0.1));
            return platform::FontChoice{font, chance(0.5) ? initial.color : QColor(pick(256), pick(256), pick(256))};
        });

    start();
    QStringList problems = broken();
    for (m_index = 1; m_index <= m_steps && problems.isEmpty(); ++m_index) {
        m_actions.clear();
        const QString done = oneStep();
        if (m_trace) {
            const CatalogueNode *n = form1()->selectedNode();
            std::cout << m_index << ": " << done.toStdString() << " | at "
                      << (n ? n->displayText().toStdString() : std::string("-")) << std::endl;
        }
        m_recent.append(
            QString::number(m_index) + QStringLiteral(": ") + done +
            (m_actions.isEmpty() ? QString() : QStringLiteral(" [") + m_actions.join(QStringLiteral("; ")) + u']'));
        if (m_recent.size() > 12) {
            m_recent.removeFirst();
        }
        problems = broken();
    }
    if (problems.isEmpty()) {
        m_recent.append(QStringLiteral("at the end: ") + openEveryWindow());
        problems = broken();
    }
    if (!problems.isEmpty()) {
        ADD_FAILURE() << "seed " << m_seed << ", step " << m_index - 1 << " (VORNEL_RANDOM_SEED=" << m_seed
                      << " replays it):\n  " << problems.join(QStringLiteral("\n  ")).toStdString()
                      << "\nlast steps:\n  " << m_recent.join(QStringLiteral("\n  ")).toStdString();
    }

    std::cout << "[ random use ] " << m_index - 1 << " steps, " << m_starts << " starts, " << m_modalShown
              << " modal dialogs, " << m_messages << " message boxes" << std::endl;
    stop();
    QObject::disconnect(waits);
    platform::setMessageHandler(previousMessage);
    platform::setShellHandler(previousShell);
    platform::setModalHandler(previousModal);
    platform::setPrintDialogHandler(previousPrint);
    platform::setColorHandler(previousColour);
    platform::setFontHandler(previousFont);
    explore::setSearchIndexPath({});
    QDir::setCurrent(m_previousFolder);
    QApplication::setDoubleClickInterval(doubleClickInterval);
    qInstallMessageHandler(g_previousMessages);
}

// ---- steps ----

QString RandomUse::oneStep()
{
    const bool otherShown = [this] {
        for (QWidget *w : secondaryWindowList() + exploreWindows()) {
            if (w && w->isVisible()) {
                return true;
            }
        }
        return shell::help::viewer() && shell::help::viewer()->isVisible();
    }();
    const Choice choices[] = {
        {10, [this] { return menuItem(); }},
        {10, [this] { return toolButton(); }},
        {10, [this] { return shortcut(); }},
        {12, [this] { return catalogueClick(); }},
        {12, [this] { return catalogueKey(); }},
        {3, [this] { return catalogueMenu(); }},
        {10, [this] { return searchBar(); }},
        {8, [this] { return textView(); }},
        {2, [this] { return splitter(); }},
        {2, [this] { return resizeWindow(); }},
        {1, [this] { return statusBarClick(); }},
        {3, [this] { return barMenu(); }},
        {3, [this] { return hover(); }},
        {0.5, [this] { return exitAndStart(); }},
        {otherShown ? 15.0 : 0.0, [this] { return otherWindow(); }},
        {otherShown ? 3.0 : 0.0, [this] { return foreignKey(); }},
        {6, [this] { return anyWindow(); }},
        {0.3, [this] { return openEveryWindow(); }},
    };
    double total = 0;
    for (const Choice &c : choices) {
        total += c.weight;
    }
    double at = std::uniform_real_distribution<double>(0, total)(m_random);
    QString done;
    for (const Choice &c : choices) {
        if (at < c.weight) {
            done = c.step();
            break;
        }
        at -= c.weight;
    }
    if (QApplication::activePopupWidget() && chance(0.7)) {
        done += QStringLiteral("; ") + usePopup();
    }
    m_menuLoopExpected = false;
    closePopups();
    // The user's next step comes after the program has gone idle: layouts
    // done, zero timers run, posted events handled.
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // Any way out of the program ends this run of it; the next start follows.
    if (!form1()->isVisible()) {
        stop();
        start();
        done += QStringLiteral("; the program ended and started again");
    }
    return done;
}

QString RandomUse::menuItem()
{
    QList<QAction *> items;
    for (QAction *title : form1()->menuBar()->actions()) {
        if (title->menu()) {
            collectItems(title->menu(), items);
        }
    }
    items.removeAll(form1()->N4); // the exit has a step of its own
    QAction *item = pickOf(items);
    TForm1::clickMenuItem(item);
    return QStringLiteral("menu item ") + item->objectName() + QStringLiteral(" ") + item->text();
}

QString RandomUse::toolButton()
{
    QList<QAction *> buttons;
    for (QToolBar *bar : {form1()->ToolBar1, form1()->ToolBar3}) {
        for (QAction *a : bar->actions()) {
            QWidget *w = bar->widgetForAction(a);
            if (qobject_cast<QToolButton *>(w) && w->isVisible() && a != form1()->ToolButton9) {
                buttons.append(a);
            }
        }
    }
    if (buttons.isEmpty()) {
        return QStringLiteral("no toolbar shown");
    }
    QAction *button = pickOf(buttons);
    QWidget *w = form1()->ToolBar1->widgetForAction(button);
    if (!w) {
        w = form1()->ToolBar3->widgetForAction(button);
    }
    activate(form1());
    QTest::mouseClick(w, Qt::LeftButton);
    return QStringLiteral("toolbar button ") + button->objectName() + QStringLiteral(" ") + button->text();
}

QString RandomUse::shortcut()
{
    QList<QKeySequence> keys;
    for (const QAction *a : form1()->findChildren<QAction *>()) {
        for (const QKeySequence &k : a->shortcuts()) {
            if (k != QKeySequence(Qt::CTRL | Qt::Key_Q)) {
                keys.append(k);
            }
        }
    }
    const QKeySequence k = pickOf(keys);
    if (!activate(form1())) {
        return QStringLiteral("main window not active");
    }
    QWidget *target = form1()->focusWidget() ? form1()->focusWidget() : form1();
    QTest::keySequence(target, k);
    return QStringLiteral("key ") + k.toString() + QStringLiteral(" in ") + target->objectName() +
           target->metaObject()->className();
}

QString RandomUse::catalogueClick()
{
    TCatalogueView *view = form1()->TreeView1;
    if (!view->isVisible()) {
        TForm1::clickMenuItem(form1()->N6);
        return QStringLiteral("catalogue hidden: Список имен");
    }
    // A row the user can see: every ancestor open.
    const Catalogue &c = form1()->catalogue();
    QTreeWidgetItem *item = nullptr;
    for (int tries = 0; tries < 20 && !item; ++tries) {
        const CatalogueNode *n = c.node(pick(c.size()));
        bool open = true;
        for (const CatalogueNode *p = n->parent(); p; p = p->parent()) {
            open = open && view->itemOf(p)->isExpanded();
        }
        if (open) {
            item = view->itemOf(n);
        }
    }
    if (!item) {
        item = view->topLevelItem(pick(view->topLevelItemCount()));
    }
    view->scrollToItem(item);
    const QRect r = view->visualItemRect(item);
    const Qt::KeyboardModifiers modifiers = chance(0.1) ? Qt::ControlModifier : Qt::NoModifier;
    QPoint at;
    QString what;
    switch (pick(4)) {
    case 0: // the expand arrow
        at = QPoint(r.left() - view->indentation() / 2, r.center().y());
        what = QStringLiteral("arrow of ");
        break;
    case 1: // beside the text
        at = QPoint(std::min(view->viewport()->width() - 2, r.left() + 180), r.center().y());
        what = QStringLiteral("beside ");
        break;
    default:
        at = QPoint(r.left() + 8 + pick(30), r.center().y());
        break;
    }
    activate(form1());
    if (chance(0.05)) {
        // A drag with the button held: the press on one row, the release on another.
        const int y = pick(std::max(1, view->viewport()->height()));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseMove(view->viewport(), QPoint(at.x(), y));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(at.x(), y));
        return QStringLiteral("catalogue drag from ") + item->text(0) + QStringLiteral(" to y ") + QString::number(y);
    }
    if (chance(0.15)) {
        doubleClick(view->viewport(), Qt::LeftButton, modifiers, at);
        what = QStringLiteral("double click ") + what;
    } else {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, at);
        what = QStringLiteral("click ") + what;
    }
    return QStringLiteral("catalogue ") + what + item->text(0) + (modifiers ? QStringLiteral(" with Ctrl") : QString());
}

QString RandomUse::catalogueKey()
{
    TCatalogueView *view = form1()->TreeView1;
    if (!view->isVisible()) {
        TForm1::clickMenuItem(form1()->N6);
        return QStringLiteral("catalogue hidden: Список имен");
    }
    activate(form1());
    view->setFocus();
    static const Qt::Key keys[] = {Qt::Key_Up,       Qt::Key_Down,   Qt::Key_Left,     Qt::Key_Right,    Qt::Key_Home,
                                   Qt::Key_End,      Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Plus,     Qt::Key_Minus,
                                   Qt::Key_Asterisk, Qt::Key_Return, Qt::Key_Space,    Qt::Key_Backspace};
    // First letters are left out: Qt's search by them goes by the clock, and a
    // replay must not.
    const Qt::Key k = keys[pick(std::size(keys))];
    return QStringLiteral("catalogue ") + key(view, k, chance(0.1) ? Qt::ControlModifier : Qt::NoModifier);
}

QString RandomUse::catalogueMenu()
{
    TCatalogueView *view = form1()->TreeView1;
    if (!view->isVisible()) {
        TForm1::clickMenuItem(form1()->N6);
        return QStringLiteral("catalogue hidden: Список имен");
    }
    activate(form1());
    const QPoint at(10 + pick(std::max(1, view->viewport()->width() - 20)), pick(view->viewport()->height()));
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, at);
    emit view->customContextMenuRequested(at);
    return QStringLiteral("catalogue pop-up menu");
}

QString RandomUse::searchBar()
{
    TForm1 *f = form1();
    activate(f);
    QString done;
    if (f->ToolBar2->isHidden()) {
        QTest::keySequence(f->focusWidget() ? f->focusWidget() : f, QKeySequence(Qt::CTRL | Qt::Key_F));
        done = QStringLiteral("Ctrl+F; ");
        if (f->ToolBar2->isHidden()) {
            return done + QStringLiteral("search bar still hidden");
        }
    }
    switch (pick(6)) {
    case 0:
        QTest::mouseClick(chance(0.5) ? f->RadioButton1 : f->RadioButton2, Qt::LeftButton);
        return done + QStringLiteral("search mode ") + (f->RadioButton1->isChecked() ? "name" : "document");
    case 1:
        QTest::mouseClick(f->Button1, Qt::LeftButton);
        return done + QStringLiteral("Найти with ") + f->Edit1->text();
    case 2:
        QTest::mouseClick(f->Edit1, Qt::LeftButton);
        return done + QStringLiteral("click in the search field");
    default:
        break;
    }
    const QString text = typedText();
    if (chance(0.5)) {
        f->Edit1->setFocus();
        f->Edit1->selectAll();
        QTest::keyClick(f->Edit1, Qt::Key_Backspace);
    }
    if (chance(0.2)) {
        f->Edit1->insert(text); // pasted
    } else {
        typeText(f->Edit1, text);
    }
    done += QStringLiteral("type \"") + text + QStringLiteral("\"");
    if (chance(0.6)) {
        QTest::keyClick(f->Edit1, Qt::Key_Return);
        done += QStringLiteral(" and Enter");
    }
    return done;
}

QString RandomUse::textView()
{
    QPlainTextEdit *view = form1()->RichEdit1;
    activate(form1());
    const QRect area = view->viewport()->rect();
    const QPoint at(pick(std::max(1, area.width())), pick(std::max(1, area.height())));
    QString done;
    switch (pick(5)) {
    case 0: {
        doubleClick(view->viewport(), Qt::LeftButton, {}, at);
        done = QStringLiteral("double click in the text");
        break;
    }
    case 1: {
        const QString text = view->toPlainText();
        QTextCursor cursor(view->document());
        const int from = pick(int(text.size()) + 1);
        cursor.setPosition(from);
        cursor.setPosition(std::min(int(text.size()), from + pick(20)), QTextCursor::KeepAnchor);
        view->setTextCursor(cursor);
        done = QStringLiteral("select \"") + cursor.selectedText() + QStringLiteral("\"");
        break;
    }
    case 2: {
        // The selected node's name in the document selects the numerology items.
        const QString text = view->toPlainText();
        const QString name = form1()->selectedNode() ? form1()->selectedNode()->displayText() : QString();
        const qsizetype found = name.isEmpty() ? -1 : text.indexOf(name);
        if (found >= 0) {
            QTextCursor cursor(view->document());
            cursor.setPosition(int(found));
            cursor.setPosition(int(found + name.size()), QTextCursor::KeepAnchor);
            view->setTextCursor(cursor);
        }
        done = QStringLiteral("select the name");
        break;
    }
    case 3:
        view->setFocus();
        done = QStringLiteral("text ") + key(view, chance(0.5) ? Qt::Key_PageDown : Qt::Key_End,
                                             chance(0.3) ? Qt::ShiftModifier : Qt::NoModifier);
        break;
    default:
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        done = QStringLiteral("click in the text");
        break;
    }
    if (chance(0.5)) {
        emit view->customContextMenuRequested(at);
        done += QStringLiteral(", pop-up menu");
    }
    return done;
}

QString RandomUse::splitter()
{
    QWidget *bar = form1()->Panel2;
    if (!bar->isVisible()) {
        return QStringLiteral("splitter hidden");
    }
    const int x = pick(401) - 200;
    const Qt::MouseButton button = chance(0.9) ? Qt::LeftButton : Qt::RightButton;
    QTest::mousePress(bar, button, {}, QPoint(1, 5));
    QTest::mouseMove(bar, QPoint(x, 5)); // with the button held
    QTest::mouseRelease(bar, button, {}, QPoint(x, 5));
    return QStringLiteral("drag the splitter by ") + QString::number(x);
}

QString RandomUse::resizeWindow()
{
    TForm1 *f = form1();
    switch (pick(5)) {
    case 0:
        f->showMinimized();
        f->showNormal();
        return QStringLiteral("minimize and restore");
    case 1:
        f->showMaximized();
        return QStringLiteral("maximize");
    default: {
        if (f->isMaximized()) {
            f->showNormal();
        }
        const QSize s(300 + pick(1000), 150 + pick(900));
        f->resize(s);
        return QStringLiteral("resize to %1x%2").arg(s.width()).arg(s.height());
    }
    }
}

QString RandomUse::statusBarClick()
{
    activate(form1());
    QStatusBar *bar = form1()->StatusBar1;
    const QPoint at(pick(std::max(1, bar->width())), bar->height() / 2);
    QWidget *under = bar->childAt(at);
    QWidget *target = under ? under : bar;
    doubleClick(target, Qt::LeftButton, {}, target->mapFrom(bar, at));
    return QStringLiteral("double click on the status bar");
}

QString RandomUse::barMenu()
{
    QToolBar *bars[] = {form1()->ToolBar1, form1()->ToolBar2, form1()->ToolBar3};
    QToolBar *bar = bars[pick(3)];
    if (!bar->isVisible()) {
        return QStringLiteral("bar hidden");
    }
    activate(form1());
    emit bar->customContextMenuRequested(QPoint(bar->width() - 3, bar->height() / 2));
    return QStringLiteral("pop-up menu of ") + bar->objectName();
}

QString RandomUse::hover()
{
    QList<QWidget *> widgets;
    for (QWidget *w : form1()->findChildren<QWidget *>()) {
        if (w->isVisible() && w->window() == form1()) {
            widgets.append(w);
        }
    }
    QWidget *w = pickOf(widgets);
    QTest::mouseMove(w, QPoint(pick(std::max(1, w->width())), pick(std::max(1, w->height()))));
    QMouseEvent move(QEvent::MouseMove, QPointF(w->width() / 2, w->height() / 2),
                     w->mapToGlobal(QPointF(w->width() / 2, w->height() / 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    return QStringLiteral("pointer over ") + w->objectName() + QStringLiteral(" ") + w->metaObject()->className();
}

// "Выход", Ctrl+Q or the toolbar's button; then the next start from the same folder.
QString RandomUse::exitAndStart()
{
    TForm1 *f = form1();
    QString how;
    switch (pick(3)) {
    case 0:
        TForm1::clickMenuItem(f->N4);
        how = QStringLiteral("Выход in the menu");
        break;
    case 1:
        activate(f);
        QTest::keySequence(f->focusWidget() ? f->focusWidget() : f, QKeySequence(Qt::CTRL | Qt::Key_Q));
        how = QStringLiteral("Ctrl+Q");
        break;
    default:
        if (QWidget *w = f->ToolBar1->widgetForAction(f->ToolButton9); w && w->isVisible()) {
            QTest::mouseClick(w, Qt::LeftButton);
            how = QStringLiteral("Выход on the toolbar");
        } else {
            f->close();
            how = QStringLiteral("closing the window");
        }
        break;
    }
    if (f->isVisible()) {
        return how + QStringLiteral(": the main window stayed open");
    }
    Kept before = kept();
    stop();
    start();
    // Without a selected node the file keeps the name it had.
    if (before.node.isEmpty()) {
        before.node = kept().node;
    }
    // With its switch on, the file brings back what the last run left.
    if (platform::Profile(form1()->settingsFile()).readSwitch("Check", "Checked1", true) && kept() != before) {
        m_unexpected.append(QStringLiteral("the next start has ") + kept().toString() + QStringLiteral(" for ") +
                            before.toString());
    }
    return how + QStringLiteral(", then started again with ") + before.toString();
}

RandomUse::Kept RandomUse::kept() const
{
    const TForm1 *f = form1();
    Kept k;
    k.node = f->selectedNode() ? f->selectedNode()->displayText() : QString();
    k.catalogue = f->N6->isChecked();
    k.numberPanel = f->N47->isChecked();
    k.nameSearch = f->RadioButton1->isChecked();
    k.catalogueWidth = f->catalogueWidth();
    k.text = f->textViewTextColor().rgb();
    k.background = f->textViewBackground().rgb();
    return k;
}

QString RandomUse::otherWindow()
{
    QList<QWidget *> shown;
    for (QWidget *w : secondaryWindowList() + exploreWindows()) {
        if (w && w->isVisible()) {
            shown.append(w);
        }
    }
    if (shell::help::viewer() && shell::help::viewer()->isVisible()) {
        shown.append(shell::help::viewer());
    }
    if (shown.isEmpty()) {
        return QStringLiteral("no other window");
    }
    QWidget *w = pickOf(shown);
    if (chance(0.1)) {
        if (chance(0.5)) {
            activate(w);
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
            return QStringLiteral("Esc in ") + w->metaObject()->className();
        }
        w->close();
        return QStringLiteral("close ") + w->metaObject()->className();
    }
    return poke(w);
}

// A key of the main window's menu pressed in another window stays there.
QString RandomUse::foreignKey()
{
    QList<QWidget *> shown;
    for (QWidget *w : secondaryWindowList() + exploreWindows()) {
        if (w && w->isVisible()) {
            shown.append(w);
        }
    }
    if (shown.isEmpty()) {
        return QStringLiteral("no other window to press keys in");
    }
    QWidget *window = pickOf(shown);
    if (!activate(window)) {
        return QStringLiteral("another window not active");
    }
    static const QKeySequence keys[] = {
        QKeySequence(Qt::CTRL | Qt::Key_D), QKeySequence(Qt::CTRL | Qt::Key_T), QKeySequence(Qt::CTRL | Qt::Key_F10),
        QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(Qt::CTRL | Qt::Key_O),
        QKeySequence(Qt::Key_F2),           QKeySequence(Qt::Key_F3),           QKeySequence(Qt::Key_F4),
        QKeySequence(Qt::CTRL | Qt::Key_Q),
    };
    const QKeySequence k = keys[pick(int(std::size(keys)))];
    TForm1 *f = form1();
    const CatalogueNode *node = f->selectedNode();
    const bool panels[] = {f->N6->isChecked(), f->N40->isChecked(), f->N47->isChecked(), f->N15->isChecked()};
    const int dialogs = m_dialogsAsked;
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keySequence(target, k);
    const bool after[] = {f->N6->isChecked(), f->N40->isChecked(), f->N47->isChecked(), f->N15->isChecked()};
    if (f->selectedNode() != node || !std::equal(std::begin(panels), std::end(panels), std::begin(after)) ||
        m_dialogsAsked != dialogs || !f->isVisible()) {
        m_unexpected.append(k.toString() + QStringLiteral(" in ") + window->metaObject()->className() +
                            QStringLiteral(" reached the main window"));
    }
    return QStringLiteral("key ") + k.toString() + QStringLiteral(" in ") + window->metaObject()->className();
}

QString RandomUse::anyWindow()
{
    // The program's windows in a fixed order (Qt lists its windows by address).
    QList<QWidget *> shown{form1()};
    for (QWidget *w : secondaryWindowList() + exploreWindows() + QList<QWidget *>{shell::help::viewer()}) {
        if (w && w->isVisible()) {
            shown.append(w);
        }
    }
    return poke(pickOf(shown));
}

// Every window through its own command: each must still open.
QString RandomUse::openEveryWindow()
{
    TForm1 *f = form1();
    QStringList problems;
    if (!f->selectedNode() || Catalogue::HasChildren(f->selectedNode())) {
        f->selectNode(testing_support::node(f->catalogue(), QStringLiteral("Анна")));
        f->TreeView1Click();
    }
    // The windows may be built only now: each is looked up after its command.
    f->ToolButton21Click();
    if (!windows().form5 || !windows().form5->isVisible()) {
        problems.append(QStringLiteral("TForm5"));
    }
    f->ToolButton24Click();
    if (!windows().form2 || !windows().form2->isVisible()) {
        problems.append(QStringLiteral("TForm2"));
    }
    const std::pair<std::function<void()>, const char *> modalCommands[] = {
        {[f] { f->N27Click(); }, "TForm3"},
        {[f] { f->N12Click(); }, "TAboutBox"},
        {[f] { f->StatusBar1DblClick(); }, "TForm4"},
        {[f] { f->ToolButton27Click(); }, "TLetterBox"},
    };
    for (const auto &[command, name] : modalCommands) {
        const int before = m_modalByClass.value(QString::fromLatin1(name));
        command();
        if (m_modalByClass.value(QString::fromLatin1(name)) == before) {
            problems.append(QString::fromLatin1(name));
        }
    }
    for (const char *command : {"ExploreSearch", "ExploreCalendar", "ExploreChooser"}) {
        QAction *a = explore::exploreCommand(f, command);
        TForm1::clickMenuItem(a);
    }
    for (const char *name : {"NameSearchWindow", "NameDayCalendar", "NameChooser"}) {
        QWidget *e = explore::exploreWindow(f, name);
        if (!e || !e->isVisible()) {
            problems.append(QString::fromLatin1(name));
        }
    }
    f->N26Click();
    if (!shell::help::viewer() || !shell::help::viewer()->isVisible()) {
        problems.append(QStringLiteral("help viewer"));
    }
    activate(f);
    if (!problems.isEmpty()) {
        m_unexpected.append(QStringLiteral("these windows did not open: ") + problems.join(QStringLiteral(", ")));
    }
    return QStringLiteral("every window through its command");
}

// ---- acting on widgets ----

bool RandomUse::activate(QWidget *window)
{
    if (QApplication::activeWindow() == window) {
        return true;
    }
    if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != window) {
        return false;
    }
    window->raise();
    window->activateWindow();
    // The offscreen platform activates on the next pass of the event queue;
    // waiting on a clock instead would make a replay depend on the machine.
    QCoreApplication::processEvents();
    return QApplication::activeWindow() == window;
}

QString RandomUse::key(QWidget *w, Qt::Key k, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(w, k, modifiers);
    return QKeySequence(k | modifiers).toString();
}

// A random control of a window, used as a user would.
QString RandomUse::poke(QWidget *window)
{
    activate(window); // runs pending events: collect the controls afterwards
    QList<QWidget *> controls;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled() || w->window() != window) {
            continue;
        }
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w) ||
            qobject_cast<QAbstractItemView *>(w) || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QTabBar *>(w) ||
            qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w) || qobject_cast<QLabel *>(w) ||
            qobject_cast<QMenuBar *>(w)) {
            controls.append(w);
        }
    }
    const QString name = QString::fromLatin1(window->metaObject()->className()) + QStringLiteral(" \"") +
                         window->windowTitle() + QStringLiteral("\": ");
    if (controls.isEmpty() || chance(0.1)) {
        static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space, Qt::Key_F1, Qt::Key_Down};
        QWidget *target = window->focusWidget() ? window->focusWidget() : window;
        return name + key(target, keys[pick(std::size(keys))], chance(0.2) ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return name + pokeWidget(pickOf(controls));
}

QString RandomUse::pokeWidget(QWidget *w)
{
    const QString what = QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" ") + w->objectName();
    const QPoint inside(pick(std::max(1, w->width())), pick(std::max(1, w->height())));
    if (auto *tool = qobject_cast<QToolButton *>(w); tool && tool->menu()) {
        m_menuLoopExpected = true;
    }
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown};
        combo->setFocus();
        if (chance(0.2)) {
            QTest::mouseClick(combo, Qt::LeftButton); // opens the list
            return what + QStringLiteral(" opened");
        }
        return what + QStringLiteral(" ") + key(combo, keys[pick(std::size(keys))]);
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        if (edit->isReadOnly() || chance(0.3)) {
            QTest::mouseClick(edit, Qt::LeftButton, {}, inside);
            return what + QStringLiteral(" clicked");
        }
        const QString text = typedText();
        edit->setFocus();
        if (chance(0.5)) {
            edit->selectAll();
        }
        typeText(edit, text);
        if (chance(0.4)) {
            QTest::keyClick(edit, Qt::Key_Return);
        }
        return what + QStringLiteral(" typed \"") + text + QStringLiteral("\"");
    }
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(w)) {
        static const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Tab};
        spin->setFocus();
        if (chance(0.3)) {
            typeText(spin, QString::number(pick(40)));
            return what + QStringLiteral(" typed digits");
        }
        return what + QStringLiteral(" ") + key(spin, keys[pick(std::size(keys))]);
    }
    if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
        return pokeItemView(view);
    }
    if (auto *bar = qobject_cast<QMenuBar *>(w)) {
        const QList<QAction *> titles = bar->actions();
        if (titles.isEmpty()) {
            return what;
        }
        QAction *title = pickOf(titles);
        const QRect r = bar->actionGeometry(title);
        if (r.isEmpty()) {
            return what + QStringLiteral(" title not shown");
        }
        QTest::mouseClick(bar, Qt::LeftButton, {}, r.center());
        return what + QStringLiteral(" opened ") + title->text();
    }
    if (qobject_cast<QTabBar *>(w) || qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w)) {
        if (chance(0.15)) {
            QTest::mouseMove(w, inside);
            QMouseEvent move(QEvent::MouseMove, QPointF(inside), w->mapToGlobal(QPointF(inside)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &move);
            return what + QStringLiteral(" pointer over");
        }
        if (auto *button = qobject_cast<QAbstractButton *>(w); button && chance(0.1)) {
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
            return what + QStringLiteral(" Space");
        }
        const QPoint at = qobject_cast<QAbstractButton *>(w) ? w->rect().center() : inside;

        QTest::mouseClick(w, chance(0.9) ? Qt::LeftButton : Qt::RightButton, {}, at);
        return what + QStringLiteral(" clicked");
    }
    // Text views: clicks, words, keys.
    auto *scroll = qobject_cast<QAbstractScrollArea *>(w);
    QWidget *surface = scroll ? scroll->viewport() : w;
    const QPoint at(pick(std::max(1, surface->width())), pick(std::max(1, surface->height())));
    switch (pick(4)) {
    case 0:
        doubleClick(surface, Qt::LeftButton, {}, at);
        return what + QStringLiteral(" double click");
    case 1: {
        static const Qt::Key keys[] = {Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home, Qt::Key_Down};
        w->setFocus();
        return what + QStringLiteral(" ") + key(w, keys[pick(std::size(keys))]);
    }
    default:
        QTest::mouseClick(surface, Qt::LeftButton, {}, at);
        return what + QStringLiteral(" click");
    }
}

QString RandomUse::pokeItemView(QAbstractItemView *view)
{
    const QString what =
        QString::fromLatin1(view->metaObject()->className()) + QStringLiteral(" ") + view->objectName();
    QAbstractItemModel *model = view->model();
    if (!model || model->rowCount(view->rootIndex()) == 0 || chance(0.25)) {
        static const Qt::Key keys[] = {Qt::Key_Down,  Qt::Key_Up,   Qt::Key_Return, Qt::Key_End,  Qt::Key_PageDown,
                                       Qt::Key_Right, Qt::Key_Left, Qt::Key_Home,   Qt::Key_Space};
        view->setFocus();
        return what + QStringLiteral(" ") + key(view, keys[pick(std::size(keys))]);
    }
    // A random row, one level down at most where the row is open.
    QModelIndex index = model->index(pick(model->rowCount(view->rootIndex())),
                                     pick(std::max(1, model->columnCount(view->rootIndex()))), view->rootIndex());
    auto *tree = qobject_cast<QTreeView *>(view);
    if (tree && tree->isExpanded(index) && model->rowCount(index) > 0 && chance(0.6)) {
        index = model->index(pick(model->rowCount(index)), 0, index);
    }
    view->scrollTo(index);
    const QRect r = view->visualRect(index);
    if (r.isEmpty()) {
        return what + QStringLiteral(" row not shown");
    }
    // Checkable rows are also ticked where their box is.
    const bool checkable = index.flags() & Qt::ItemIsUserCheckable;
    const QPoint at = checkable && chance(0.5) ? QPoint(r.left() + 10, r.center().y()) : r.center();
    switch (pick(5)) {
    case 0:
        doubleClick(view->viewport(), Qt::LeftButton, {}, at);
        return what + QStringLiteral(" double click on ") + index.data().toString().left(30);
    case 1:
        view->setFocus();
        view->setCurrentIndex(index);
        QTest::keyClick(view, Qt::Key_Return);
        return what + QStringLiteral(" Enter on ") + index.data().toString().left(30);
    default:
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        return what + QStringLiteral(" click on ") + index.data().toString().left(30);
    }
}

// An open pop-up menu or list: an item, a key, or nothing.
QString RandomUse::usePopup()
{
    QWidget *popup = QApplication::activePopupWidget();
    if (!popup) {
        return {};
    }
    if (auto *menu = qobject_cast<QMenu *>(popup)) {
        QList<QAction *> items;
        for (QAction *a : menu->actions()) {
            if (a->isVisible() && !a->isSeparator() && !menu->actionGeometry(a).isEmpty()) {
                items.append(a);
            }
        }
        if (!items.isEmpty() && chance(0.8)) {
            QAction *a = pickOf(items);
            const QString text = a->text();
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return QStringLiteral("chose \"") + text + QStringLiteral("\"");
        }
    }
    static const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Down, Qt::Key_Return, Qt::Key_Up};
    QWidget *target = popup->focusWidget() ? popup->focusWidget() : popup;
    return QStringLiteral("in the pop-up ") + key(target, keys[pick(std::size(keys))]);
}

void RandomUse::closePopups()
{
    for (int i = 0; i < 10; ++i) {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup) {
            return;
        }
        popup->close();
    }
}

// ---- seams ----

// A modal dialog: shown, used a little, then closed by one of its own ways.
int RandomUse::modal(QDialog *dialog)
{
    ++m_modalByClass[QString::fromLatin1(dialog->metaObject()->className())];
    ++m_dialogsAsked;
    if (m_modalDepth > 0 && m_modalOpen.contains(dialog)) {
        m_unexpected.append(QStringLiteral("modal dialog opened again while open: ") + dialog->objectName());
        return QDialog::Rejected;
    }
    ++m_modalDepth;
    ++m_modalShown;
    m_modalOpen.append(dialog);
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    const int uses = pick(6);
    QString done;
    for (int i = 0; i < uses && dialog->isVisible() && m_modalDepth < 3; ++i) {
        done = poke(dialog);
        if (QApplication::activePopupWidget() && chance(0.7)) {
            usePopup();
        }
        closePopups();
    }
    if (dialog->isVisible()) {
        const QString how = closeDialog(dialog);
        if (dialog->isVisible()) {
            m_unexpected.append(dialog->objectName() + QStringLiteral(" stayed open after ") + how +
                                QStringLiteral(" (last: ") + done + QStringLiteral(")"));
            dialog->reject();
        }
    }
    m_modalOpen.removeAll(dialog);
    --m_modalDepth;
    return dialog->result();
}

QString RandomUse::closeDialog(QDialog *dialog)
{
    QPushButton *own = nullptr;
    if (auto *d = qobject_cast<TForm3 *>(dialog)) {
        own = d->Button2;
    } else if (auto *d = qobject_cast<TForm4 *>(dialog)) {
        own = d->Button1;
    } else if (auto *d = qobject_cast<TAboutBox *>(dialog)) {
        own = d->OKButton;
    } else if (auto *d = qobject_cast<TLetterBox *>(dialog)) {
        own = d->BitBtn2;
    }
    switch (pick(3)) {
    case 0:
        activate(dialog);
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
        return QStringLiteral("Esc");
    case 1:
        dialog->close();
        return QStringLiteral("closing the window");
    default:
        if (own && own->isVisible() && own->isEnabled()) {
            QTest::mouseClick(own, Qt::LeftButton);
            return QStringLiteral("its button ") + own->text();
        }
        dialog->close();
        return QStringLiteral("closing the window");
    }
}

// ---- rules ----

QStringList RandomUse::broken()
{
    QStringList problems;
    problems << m_unexpected;
    m_unexpected.clear();
    if (!m_form1) {
        problems.append(QStringLiteral("the main window is gone"));
        return problems;
    }
    checkMainWindow(problems);
    checkWindows(problems);
    return problems;
}

void RandomUse::checkMainWindow(QStringList &problems)
{
    TForm1 *f = form1();
    auto expect = [&problems](bool holds, const QString &rule) {
        if (!holds) {
            problems.append(rule);
        }
    };
    expect(f->isVisible(), QStringLiteral("the main window is not shown"));

    // Exactly one node stays selected once one was.
    const CatalogueNode *node = f->selectedNode();
    if (m_selectedOnce) {
        expect(node != nullptr, QStringLiteral("no node selected"));
    }
    m_selectedOnce = m_selectedOnce || node;
    const Catalogue &c = f->catalogue();
    if (node) {
        TCatalogueView *view = f->TreeView1;
        const QModelIndexList selected = view->selectionModel()->selectedIndexes();
        expect(selected.size() <= 1 &&
                   (selected.isEmpty() || view->itemFromIndex(selected.front()) == view->itemOf(node)),
               QStringLiteral("%1 marked selected besides the current node %2")
                   .arg(selected.isEmpty() ? QString() : selected.front().data().toString(), node->displayText()));
        for (const CatalogueNode *p = node->parent(); p; p = p->parent()) {
            expect(view->itemOf(p)->isExpanded(), QStringLiteral("the selected node %1 is hidden in the folded %2")
                                                      .arg(node->displayText(), p->displayText()));
        }
        // The caption and the text follow the node.
        const bool group = Catalogue::HasChildren(node);
        const QString caption =
            group ? QStringLiteral("Vornel 1.5") : QStringLiteral("Vornel - ") + node->displayText();
        expect(f->windowTitle() == caption,
               QStringLiteral("caption \"%1\" while %2 is selected").arg(f->windowTitle(), node->displayText()));
        const QString shown = f->RichEdit1->toPlainText();
        QString document = platform::cp1251::decode(catalogue::LoadDocument(node->text()));
        document.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); // lines as the view keeps them
        if (shown != document) {
            qsizetype at = 0;
            while (at < shown.size() && at < document.size() && shown.at(at) == document.at(at)) {
                ++at;
            }
            problems.append(QStringLiteral("the text view does not hold the document of %1: at %2 \"%3\" for \"%4\"")
                                .arg(node->displayText())
                                .arg(at)
                                .arg(shown.mid(at, 30), document.mid(at, 30)));
        }
        // The commands follow the node.
        const bool root = Catalogue::isGenderRoot(node);
        // A button the settings dialog hid counts as disabled; shown again, it has its own state back.
        const struct {
            QAction *item;
            bool enabled;
        } commands[] = {{f->ToolButton1, node != c.FirstNode()},
                        {f->ToolButton2, c.NextNode(node) != nullptr},
                        {f->ToolButton4, !root}};
        for (const auto &command : commands) {
            expect(command.item->isEnabled() == (command.enabled && command.item->isVisible()),
                   command.item->text() + QStringLiteral(" enabled wrongly for ") + node->displayText());
        }
        expect(f->N35->isEnabled() == !root, QStringLiteral("Домой enabled wrongly for ") + node->displayText());
        for (QAction *a : {f->ToolButton21, f->ToolButton24, f->ToolButton27, f->N45}) {
            expect(a->isEnabled() == !group,
                   a->objectName() + QStringLiteral(" enabled wrongly for ") + node->displayText());
        }
    } else {
        expect(f->windowTitle() == QStringLiteral("Vornel 1.5"), QStringLiteral("caption without a selected node"));
    }

    // The view options: each panel as its item says, with its mark.
    const struct {
        QAction *item;
        QWidget *panel;
    } panels[] = {
        {f->N6, f->TreeView1}, {f->N6, f->Panel2}, {f->N40, f->ToolBar1}, {f->N47, f->ToolBar3}, {f->N15, f->ToolBar2}};
    for (const auto &p : panels) {
        expect(p.item->isChecked() == !p.panel->isHidden(),
               p.panel->objectName() + (p.panel->isHidden() ? QStringLiteral(" hidden") : QStringLiteral(" shown")) +
                   QStringLiteral(" while ") + p.item->objectName() +
                   (p.item->isChecked() ? QStringLiteral(" is checked") : QStringLiteral(" is not checked")));
    }
    for (QAction *item : {f->N6, f->N40, f->N47}) {
        expect(picture(item->icon()) == picture(app::pictures::command(item->isChecked() ? 13 : 14)),
               QStringLiteral("the mark of ") + item->objectName());
    }
    expect(picture(f->ToolButton18->icon()) == picture(app::pictures::command(f->N6->isChecked() ? 11 : 16)),
           QStringLiteral("the picture of Имена"));
    expect(f->catalogueWidth() >= 150 && f->catalogueWidth() <= 250,
           QStringLiteral("catalogue width %1").arg(f->catalogueWidth()));

    // Fixed for the run.
    expect(!f->N18->isEnabled(), QStringLiteral("Копировать of the text view's pop-up enabled"));
    // A hidden action counts as disabled; shown again, it has its own state back.
    expect(f->N50->isEnabled() == (m_letterLibrary && f->N50->isVisible()),
           QStringLiteral("Анализ букв имени of the pop-up"));
    expect(f->ToolBar3->actions().contains(f->ToolButton27) == m_letterLibrary,
           QStringLiteral("Анализ букв имени on the number panel"));
    expect(f->RichEdit1->isReadOnly(), QStringLiteral("the text view is editable"));
    expect(f->statusPanel(0) == m_statusDate, QStringLiteral("status panel 0: ") + f->statusPanel(0));
    expect(f->statusPanel(1) == QStringLiteral("Всего имен в базе: 900"),
           QStringLiteral("status panel 1: ") + f->statusPanel(1));
}

void RandomUse::checkWindows(QStringList &problems)
{
    TForm1 *f = form1();
    // No window lost: once built, each stays, the same, with the main window.
    const QList<QWidget *> now = secondaryWindowList();
    for (int i = 0; i < now.size(); ++i) {
        QPointer<QWidget> &seen = m_secondary[i];
        if (seen.isNull() && m_built[i]) {
            problems.append(QStringLiteral("secondary window %1 destroyed").arg(i));
        } else if (seen && (now[i] != seen.data() || seen->parentWidget() != f)) {
            problems.append(QStringLiteral("secondary window %1 replaced or moved").arg(i));
        } else if (!seen && now[i]) {
            seen = now[i];
            m_built[i] = true;
        }
    }
    for (const char *name : {"NameSearchWindow", "NameDayCalendar", "NameChooser"}) {
        const QString n = QString::fromLatin1(name);
        const bool exists = explore::exploreWindow(f, name) != nullptr;
        if (m_exploreSeen.contains(n) && !exists) {
            problems.append(n + QStringLiteral(" lost"));
        }
        if (exists && !m_exploreSeen.contains(n)) {
            m_exploreSeen.append(n);
        }
    }
    // No modal dialog left open.
    if (QWidget *m = QApplication::activeModalWidget()) {
        problems.append(QStringLiteral("modal window left open: ") + m->metaObject()->className());
    }
    const SecondaryWindows &w = windows();
    for (QDialog *d : {static_cast<QDialog *>(w.form3), static_cast<QDialog *>(w.form4),
                       static_cast<QDialog *>(w.aboutBox), static_cast<QDialog *>(w.letterBox)}) {
        if (d && d->isVisible()) {
            problems.append(QStringLiteral("modal dialog left open: ") + d->metaObject()->className());
        }
    }
    // The settings dialog shows the main toolbar as it is.
    if (TForm3 *d = w.form3) {
        QAction *const items[] = {f->ToolButton1,  f->ToolButton2,  f->ToolButton4,  f->ToolButton6,
                                  f->ToolButton14, f->ToolButton19, f->ToolButton18, f->ToolButton7,
                                  f->ToolButton15, f->ToolButton23, f->ToolButton11, f->ToolButton9};
        for (int i = 0; i < d->CheckListBox1->count() && i < int(std::size(items)); ++i) {
            const bool ticked = d->CheckListBox1->item(i)->checkState() == Qt::Checked;
            if (ticked != items[i]->isVisible()) {
                problems.append(QStringLiteral("the settings dialog has %1 %2 while the button is %3")
                                    .arg(d->CheckListBox1->item(i)->text(),
                                         QString::fromLatin1(ticked ? "ticked" : "not ticked"),
                                         QString::fromLatin1(items[i]->isVisible() ? "shown" : "hidden")));
            }
        }
        if (d->CheckBox4->isChecked() != f->toolBarCaptions()) {
            problems.append(QStringLiteral("the settings dialog's captions switch differs from the toolbar"));
        }
    }
    // The numerology windows show a digit or nothing.
    static const QRegularExpression digit(QStringLiteral("^[1-9]?$"));
    if (w.form5) {
        if (!digit.match(w.form5->Label1->text()).hasMatch()) {
            problems.append(QStringLiteral("TForm5 shows ") + w.form5->Label1->text());
        }
        if (w.form5->isVisible() && w.form5->windowTitle().isEmpty()) {
            problems.append(QStringLiteral("TForm5 without a name"));
        }
    }
    if (w.form2 && !digit.match(w.form2->Chislo->text()).hasMatch()) {
        problems.append(QStringLiteral("TForm2 shows ") + w.form2->Chislo->text());
    }
}

// The fixed seeds the suite runs; a failure found with another seed is added here.
const quint64 kSeeds[] = {20261215, 1, 42};

class RandomUseTest : public ::testing::TestWithParam<quint64> {};

TEST_P(RandomUseTest, thousandsOfRandomStepsKeepTheProgramsRules)
{
    // A seed from the environment replaces the fixed ones: one run.
    if (!qgetenv("VORNEL_RANDOM_SEED").isEmpty() && GetParam() != kSeeds[0]) {
        GTEST_SKIP() << "VORNEL_RANDOM_SEED runs once";
    }
    const quint64 seed = environmentNumber("VORNEL_RANDOM_SEED", GetParam());
    const int steps = int(environmentNumber("VORNEL_RANDOM_STEPS", 1000));
    RandomUse(seed, steps).run();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUseTest, ::testing::ValuesIn(kSeeds));

} // namespace

// ---- failures the random use found, kept as small cases ----

namespace {

// A click on a row whose branch folds away the previous selection moves the
// rows under the pointer; the view still marks the clicked node alone.
TEST(RandomUseFound, clickingAGroupAfterASearchMarksThatGroupAlone)
{
    testing_support::FixedDesktop desktop;
    TForm1 form;
    form.resize(730, 600);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    TCatalogueView *view = form.TreeView1;
    form.selectNode(testing_support::node(form.catalogue(), QStringLiteral("Спартак")));
    const CatalogueNode *group = testing_support::maleGroup(form.catalogue(), QStringLiteral("Д"));
    QTreeWidgetItem *item = view->itemOf(group);
    view->scrollToItem(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(item).topLeft() + QPoint(30, 9));
    ASSERT_EQ(form.selectedNode(), group);
    const QModelIndexList marked = view->selectionModel()->selectedIndexes();
    ASSERT_EQ(marked.size(), 1);
    EXPECT_EQ(view->itemFromIndex(marked.front()), item) << marked.front().data().toString().toStdString();
}

} // namespace

namespace {

// A drag with the button held makes each node under the pointer current; the
// mark goes with it and stays on the node where the button is let go.
TEST(RandomUseFound, draggingOverTheCatalogueMarksTheNodeUnderThePointer)
{
    testing_support::FixedDesktop desktop;
    TForm1 form;
    form.resize(730, 600);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    TCatalogueView *view = form.TreeView1;
    const Catalogue &c = form.catalogue();
    form.selectNode(testing_support::node(c, QStringLiteral("Женские")));
    QTreeWidgetItem *from = view->itemOf(testing_support::node(c, QStringLiteral("Б")));
    QTreeWidgetItem *to = view->itemOf(testing_support::node(c, QStringLiteral("Д")));
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(from).topLeft() + QPoint(30, 9));
    // The press opened Б, so Д is looked up afterwards.
    const QPoint end = view->visualItemRect(to).topLeft() + QPoint(30, 9);
    QTest::mouseMove(view->viewport(), end);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, end);
    ASSERT_EQ(view->currentItem(), to);
    const QModelIndexList marked = view->selectionModel()->selectedIndexes();
    ASSERT_EQ(marked.size(), 1);
    EXPECT_EQ(view->itemFromIndex(marked.front()), to) << marked.front().data().toString().toStdString();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vornel 1.5"));
    EXPECT_TRUE(form.RichEdit1->toPlainText().contains(QStringLiteral("\"Д\"")));
}

} // namespace

namespace {

// The date field commits what was typed when it loses the focus, and it
// loses the focus also while the window is being destroyed at the end of the
// program; the window must no longer answer then.
class CommitOnFocusOut : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            auto *date = static_cast<QDateEdit *>(watched);
            date->setDate(date->date().addDays(1)); // as a typed date that completes now
            ++commits;
        }
        return false;
    }
    int commits = 0;
};

TEST(RandomUseFound, theNameChooserGoesWhileItsDateFieldCommits)
{
    const explore::NameDayTable table({{QStringLiteral("Анна"), true, {2, 16}, QString()}});
    auto *window = new explore::NameChooserWindow(table, {{QStringLiteral("Анна"), true}}, QDate(2026, 2, 16),
                                                  [](const QString &) {});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    CommitOnFocusOut commit;
    window->birthDate()->setFocus();
    window->birthDate()->installEventFilter(&commit);
    delete window; // the sanitizer stops the run if the half-destroyed window is called
    EXPECT_EQ(commit.commits, 1);
}

} // namespace

namespace {

// Found with this seed at step 84: a drag from the root's arrow to below the
// view left the mark on a row the release passed over.
TEST(RandomUseFound, seed604DragFromTheRootKeepsTheMarkOnTheCurrentNode)
{
    RandomUse(604, 90).run();
}

} // namespace

namespace {

// Found with this seed at step 1095: the program ended while the calendar's
// year editor was open, and the year it then committed reached the window
// that was already half destroyed.
TEST(RandomUseFound, seed900037EndsWithTheCalendarsYearEditorOpen)
{
    RandomUse(900037, 1100).run();
}

// The same on the calendar alone: the year editor commits while QWidget
// deletes the children, after the window's own part is gone.
TEST(RandomUseFound, theNameDayCalendarGoesWhileItsYearEditorCommits)
{
    const explore::NameDayTable table({{QStringLiteral("Анна"), true, {2, 16}, QString()}});
    auto *window = new explore::NameDayCalendar(table, QDate(2026, 2, 16), [](const QString &) {});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto *yearButton = window->calendar()->findChild<QToolButton *>(QStringLiteral("qt_calendar_yearbutton"));
    ASSERT_NE(yearButton, nullptr);
    QTest::mouseClick(yearButton, Qt::LeftButton);
    auto *yearEdit = window->calendar()->findChild<QSpinBox *>(QStringLiteral("qt_calendar_yearedit"));
    ASSERT_NE(yearEdit, nullptr);
    ASSERT_TRUE(yearEdit->isVisible());
    yearEdit->setValue(2030); // typed, not yet committed
    int pageChanges = 0;
    QObject::connect(window->calendar(), &QCalendarWidget::currentPageChanged, [&pageChanges] { ++pageChanges; });
    delete window; // the sanitizer stops the run if the half-destroyed window is called
    EXPECT_EQ(pageChanges, 1) << "the year editor committed during the destruction";
}

} // namespace
