// The main window's side of the explore windows: menu items, shortcuts, status hints,
// and selecting a name that one of the windows chose.
#include "explore/MainWindowExplore.h"

#include "app/CatalogueView.h"
#include "app/Command.h"
#include "app/Selection.h"
#include "explore/FullTextIndex.h"
#include "explore/MainWindowShortlist.h"
#include "explore/NameChooserWindow.h"
#include "explore/NameDayCalendar.h"
#include "explore/NameDays.h"
#include "explore/NameSearchWindow.h"
#include "explore/StateCommand.h"
#include "explore/WindowPlacement.h"
#include "platform/Cp1251.h"
#include "platform/DataFiles.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "shell/HelpTopics.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QTextCursor>
#include <algorithm>
#include <memory>

namespace explore {
namespace {

QString &indexPathOverride()
{
    static QString path;
    return path;
}

// The data the explore windows share, a child of the main window made on
// first use, so after the windows' owners and destroyed after them.
class SharedData : public QObject {
public:
    explicit SharedData(QWidget *window) : QObject(window) { setObjectName(QStringLiteral("ExploreData")); }

    static SharedData *of(QWidget *window)
    {
        auto *data = window->findChild<SharedData *>(QStringLiteral("ExploreData"), Qt::FindDirectChildrenOnly);
        return data ? data : new SharedData(window);
    }

    const NameDayTable &nameDays()
    {
        if (!m_nameDays) {
            m_nameDays = std::make_unique<NameDayTable>();
        }
        return *m_nameDays;
    }

    const FullTextIndex *stagedIndex()
    {
        if (!m_indexOpened) {
            m_indexOpened = true;
            m_index = FullTextIndex::open(searchIndexPath());
        }
        return m_index.get();
    }

private:
    std::unique_ptr<NameDayTable> m_nameDays;
    std::unique_ptr<FullTextIndex> m_index;
    bool m_indexOpened = false;
};

// Owns the windows. The main window owns them as the window
// manager sees it: they stay above it without being children of its widgets.
class ExploreState : public QObject {
public:
    explicit ExploreState(const MainWindowParts &parts) : QObject(parts.window), m_parts(parts)
    {
        setObjectName(QStringLiteral("ExploreState"));
    }
    ~ExploreState() override
    {
        delete m_search;
        delete m_calendar;
        delete m_chooser;
    }

    const NameDayTable &nameDays() { return sharedNameDays(m_parts.window); }

    QWidget *window(const QString &name) const
    {
        if (name == QStringLiteral("NameSearchWindow")) {
            return m_search;
        }
        if (name == QStringLiteral("NameDayCalendar")) {
            return m_calendar;
        }
        if (name == QStringLiteral("NameChooser")) {
            return m_chooser;
        }
        return nullptr;
    }

    void openSearch()
    {
        if (!m_search) {
            const FullTextIndex *index = sharedStagedIndex(m_parts.window);
            if (!index) {
                // Without the staged file the search still works, built from the documents inside.
                m_builtIndex = FullTextIndex::fromCatalogue(m_parts.selection->catalogue());
                index = m_builtIndex.get();
            }
            m_search = prepare(new NameSearchWindow(
                                   *index, selector(), nullptr,
                                   [parts = m_parts, index](const QString &name, const QString &query) {
                                       selectName(parts, name);
                                       showFirstMatch(parts.text, *index, query);
                                   },
                                   m_parts.settingsFile),
                               QStringLiteral("search.htm"));
        }
        addShortlistCommand(m_parts.window, m_search);
        showInFront(m_search);
        m_search->queryField()->setFocus();
        m_search->queryField()->selectAll();
    }

    void openCalendar()
    {
        if (!m_calendar) {
            m_calendar = prepare(new NameDayCalendar(nameDays(), QDate::currentDate(), selector()),
                                 QStringLiteral("calendar.htm"));
        }
        addShortlistCommand(m_parts.window, m_calendar);
        showInFront(m_calendar);
    }

    void openChooser()
    {
        if (!m_chooser) {
            QList<Candidate> names;
            const catalogue::Catalogue &catalogue = m_parts.selection->catalogue();
            for (int i = 0; i < catalogue.size(); ++i) {
                const catalogue::CatalogueNode *node = catalogue.node(i);
                if (!catalogue::Catalogue::HasChildren(node) && node->level() >= 2) {
                    const catalogue::CatalogueNode *root = node->parent()->parent();
                    names.append({node->displayText(), root == catalogue.roots().front()});
                }
            }
            m_chooser = prepare(new NameChooserWindow(nameDays(), names, QDate::currentDate(), selector()),
                                QStringLiteral("chooser.htm"));
        }
        addShortlistCommand(m_parts.window, m_chooser);
        showInFront(m_chooser);
    }

private:
    SelectName selector()
    {
        return [parts = m_parts](const QString &name) { selectName(parts, name); };
    }

    template <class W> W *prepare(W *window, const QString &helpTopic)
    {
        // Open windows must not keep the program running once the main window closes.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        // The main window's F1 answers only there: each window has its own topic.
        auto *help = new QShortcut(QKeySequence(Qt::Key_F1), window);
        help->setContext(Qt::WindowShortcut);
        QObject::connect(help, &QShortcut::activated, window,
                         [window, helpTopic] { ShowHelpTopic(window, helpTopic); });
        return window;
    }

    // The first time beside the main window, and never larger than the
    // screen; afterwards where the user left it.
    void placeOnce(QWidget *window)
    {
        if (window->property("placed").toBool()) {
            return;
        }
        window->setProperty("placed", true);
        const QScreen *screen = m_parts.window->screen();
        if (!screen) {
            return;
        }
        const QRect free = screen->availableGeometry();
        const QSize frame(8, 32); // room for the title bar and borders
        window->resize(window->size().boundedTo(free.size() - frame));
        window->move(placeBeside(window->size() + frame, m_parts.window->frameGeometry(), free, m_placed++));
    }

    void showInFront(QWidget *window)
    {
        // Again at every opening: the main window's native window may be new.
        ownBy(window, m_parts.window);
        placeOnce(window);
        platform::showInFront(window);
    }

    MainWindowParts m_parts;
    std::unique_ptr<FullTextIndex> m_builtIndex; // only without a staged index
    NameSearchWindow *m_search = nullptr;
    NameDayCalendar *m_calendar = nullptr;
    NameChooserWindow *m_chooser = nullptr;
    int m_placed = 0;
};

ExploreState *stateOf(QWidget *form)
{
    return form->findChild<ExploreState *>(QStringLiteral("ExploreState"), Qt::FindDirectChildrenOnly);
}

QAction *command(const MainWindowParts &parts, const char *name, const QString &caption, const QKeySequence &key,
                 const QString &hint, void (ExploreState::*open)())
{
    return stateCommand(parts, name, caption, key, hint, &stateOf, open);
}

} // namespace

void installExploreCommands(const MainWindowParts &parts)
{
    new ExploreState(parts);
    installShortlistCommands(parts);
    QWidget *form = parts.window;

    QAction *search =
        command(parts, "ExploreSearch", QStringLiteral("Искать во &всех документах…"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
                QStringLiteral("Поиск слов во всех документах (Ctrl+Shift+F)"), &ExploreState::openSearch);
    QAction *calendar = command(parts, "ExploreCalendar", QStringLiteral("&Календарь именин…"),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K),
                                QStringLiteral("Имена по дням именин (Ctrl+Shift+K)"), &ExploreState::openCalendar);
    QAction *chooser =
        command(parts, "ExploreChooser", QStringLiteral("Подбор имени &ребёнку…"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B),
                QStringLiteral("Подбор имени по дате рождения (Ctrl+Shift+B)"), &ExploreState::openChooser);

    parts.editMenu->addAction(search);
    parts.showMenu->addSeparator();
    parts.showMenu->addAction(calendar);
    parts.showMenu->addAction(chooser);

    // The search bar's pop-up repeats the command; the menu item owns the key.
    auto *popupSearch =
        new QAction(search->text() + u'\t' + search->shortcut().toString(QKeySequence::NativeText), form);
    popupSearch->setObjectName(QStringLiteral("ExploreSearchPopup"));
    QObject::connect(popupSearch, &QAction::triggered, form, [search] { runIfEnabled(search); });
    parts.searchBarPopup->addAction(popupSearch);
}

const NameDayTable &sharedNameDays(QWidget *mainWindow)
{
    return SharedData::of(mainWindow)->nameDays();
}

const FullTextIndex *sharedStagedIndex(QWidget *mainWindow)
{
    return SharedData::of(mainWindow)->stagedIndex();
}

void setSearchIndexPath(const QString &path)
{
    indexPathOverride() = path;
}

QString searchIndexPath()
{
    const QString &set = indexPathOverride();
    if (!set.isEmpty()) {
        return set;
    }
    // Beside the program, else in the installed data folder.
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral("search.idx");
    const QString found = platform::findIn(name, {programFolder, platform::installDataFolder(programFolder)});
    return found.isEmpty() ? QDir(programFolder).filePath(name) : found;
}

QAction *exploreCommand(QWidget *mainWindow, const char *objectName)
{
    return mainWindow->findChild<QAction *>(QString::fromLatin1(objectName));
}

QWidget *exploreWindow(QWidget *mainWindow, const char *objectName)
{
    ExploreState *state = stateOf(mainWindow);
    return state ? state->window(QString::fromLatin1(objectName)) : nullptr;
}

void showFirstMatch(QPlainTextEdit *view, const FullTextIndex &index, const QString &query)
{
    const QString text = view->toPlainText();
    const QList<std::pair<int, int>> matches = index.matchesIn(text, query);
    if (matches.isEmpty()) {
        return;
    }
    QTextCursor c(view->document());
    c.setPosition(matches.front().first);
    c.setPosition(matches.front().first + matches.front().second, QTextCursor::KeepAnchor);
    view->setTextCursor(c);
    view->centerCursor();
}

void selectName(const MainWindowParts &parts, const QString &name)
{
    const catalogue::CatalogueNode *node =
        parts.selection->catalogue().FindNodeByText(platform::cp1251::encodeLossy(name));
    if (!node) {
        return;
    }
    parts.selection->select(node, SelectionCause::ChosenName);
    if (parts.catalogue->isVisible()) {
        parts.catalogue->setFocus();
    }
    QMainWindow *form = parts.window;
    if (form->isMinimized()) {
        form->showNormal();
    }
    form->raise();
    form->activateWindow();
}

} // namespace explore
