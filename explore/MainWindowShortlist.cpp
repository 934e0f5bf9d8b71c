// The main window's side of the shortlist and of the full-name tool.
#include "explore/MainWindowShortlist.h"

#include "app/Command.h"
#include "app/HintPanel.h"
#include "app/Selection.h"
#include "explore/FullNameWindow.h"
#include "explore/FullTextIndex.h"
#include "explore/MainWindowExplore.h"
#include "explore/NameDays.h"
#include "explore/NameSearchWindow.h"
#include "explore/ShortlistWindow.h"
#include "explore/StateCommand.h"
#include "explore/WindowPlacement.h"
#include "platform/Cp1251.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QTreeWidget>
#include <algorithm>
#include <memory>

namespace explore {
namespace {

const QKeySequence kToggleKey(Qt::CTRL | Qt::SHIFT | Qt::Key_D);

// Owns the shortlist and the full-name window; made with the main window,
// the windows when first needed.
class ShortlistState : public QObject {
public:
    explicit ShortlistState(const MainWindowParts &parts) : QObject(parts.window), m_parts(parts)
    {
        setObjectName(QStringLiteral("ShortlistState"));
    }
    ~ShortlistState() override
    {
        delete m_shortlist;
        delete m_fullName;
    }

    ShortlistWindow *shortlist()
    {
        if (!m_shortlist) {
            m_shortlist = new ShortlistWindow(
                m_parts.selection->catalogue(), sharedNameDays(m_parts.window),
                [parts = m_parts](const QString &name) { selectName(parts, name); }, m_parts.settingsFile);
            m_shortlist->setAttribute(Qt::WA_QuitOnClose, false);
            // Without the staged index the column stays empty rather than index at start.
            if (const FullTextIndex *index = sharedStagedIndex(m_parts.window)) {
                m_shortlist->setRelated(
                    [index](const QString &name, bool female) { return index->relatedOf(name, female); });
            }
            m_shortlist->setOpenFullName(
                [this](const QString &name, bool female, const QString &father, const QString &surname) {
                    fullName()->setParts(name, female, father, surname);
                    showInFront(m_fullName);
                    m_fullName->middleField()->setFocus();
                });
        }
        return m_shortlist;
    }

    FullNameWindow *fullName()
    {
        if (!m_fullName) {
            m_fullName = new FullNameWindow(m_parts.selection->catalogue());
            m_fullName->setAttribute(Qt::WA_QuitOnClose, false);
        }
        return m_fullName;
    }

    QWidget *window(const QString &name) const
    {
        return name == QStringLiteral("ShortlistWindow")  ? static_cast<QWidget *>(m_shortlist)
               : name == QStringLiteral("FullNameWindow") ? static_cast<QWidget *>(m_fullName)
                                                          : nullptr;
    }

    void openShortlist() { showInFront(shortlist()); }

    void openFullName()
    {
        const bool fresh = !m_fullName;
        FullNameWindow *w = fullName();
        const catalogue::CatalogueNode *node = m_parts.selection->selectedNode();
        if (fresh && node && node->level() == 2) {
            const ShortlistWindow *s = shortlist();
            w->setParts(node->displayText(), isFemale(node), s->list().father, s->list().surname);
        }
        showInFront(w);
        (w->firstField()->text().isEmpty() ? w->firstField() : w->middleField())->setFocus();
    }

    bool isFemale(const catalogue::CatalogueNode *node) const
    {
        return node->parent()->parent() == m_parts.selection->catalogue().roots().front();
    }

    // The name's gender as the catalogue has it; a name of both, the woman's.
    bool isFemale(const QString &name) const
    {
        const catalogue::CatalogueNode *node =
            m_parts.selection->catalogue().FindNodeByText(platform::cp1251::encodeLossy(name));
        return node && node->level() == 2 && isFemale(node);
    }

    // The selected name, when a name (not a group) is selected.
    const catalogue::CatalogueNode *selectedName() const
    {
        const catalogue::CatalogueNode *node = m_parts.selection->selectedNode();
        return node && node->level() == 2 ? node : nullptr;
    }

    void toggleSelected()
    {
        if (const catalogue::CatalogueNode *node = selectedName()) {
            toggle(node->displayText(), isFemale(node));
        }
    }

    void toggle(const QString &name, bool female)
    {
        const bool in = shortlist()->toggle(name, female);
        m_parts.hints->show(in ? QStringLiteral("«%1» — в избранных именах").arg(name)
                               : QStringLiteral("«%1» убрано из избранных имён").arg(name));
    }

    QString toggleCaption(const QString &name, bool female)
    {
        return shortlist()->contains(name, female) ? QStringLiteral("Убрать «%1» из &избранных имён").arg(name)
                                                   : QStringLiteral("Добавить «%1» в &избранные имена").arg(name);
    }

private:
    void showInFront(QWidget *window)
    {
        ownBy(window, m_parts.window);
        if (!window->property("placed").toBool()) {
            // The first time over the middle of the main window, within the screen.
            window->setProperty("placed", true);
            QRect r(QPoint(), window->size());
            r.moveCenter(m_parts.window->frameGeometry().center());
            if (const QScreen *screen = m_parts.window->screen()) {
                const QRect free = screen->availableGeometry();
                window->resize(window->size().boundedTo(free.size() - QSize(8, 32)));
                r.setSize(window->size());
                r.moveCenter(m_parts.window->frameGeometry().center());
                r.moveLeft(std::clamp(r.left(), free.left(), std::max(free.left(), free.right() - r.width())));
                r.moveTop(std::clamp(r.top(), free.top(), std::max(free.top(), free.bottom() - r.height())));
            }
            window->move(r.topLeft());
        }
        platform::showInFront(window);
    }

    MainWindowParts m_parts;
    ShortlistWindow *m_shortlist = nullptr;
    FullNameWindow *m_fullName = nullptr;
};

ShortlistState *stateOf(QWidget *form)
{
    return form->findChild<ShortlistState *>(QStringLiteral("ShortlistState"), Qt::FindDirectChildrenOnly);
}

QAction *command(const MainWindowParts &parts, const char *name, const QString &caption, const QKeySequence &key,
                 const QString &hint, void (ShortlistState::*run)())
{
    return stateCommand(parts, name, caption, key, hint, &stateOf, run);
}

// The name of a row in one of the explore windows' lists.
QString nameOfRow(QAbstractItemView *view, const QModelIndex &index)
{
    if (!index.isValid()) {
        return {};
    }
    if (qobject_cast<QListWidget *>(view)) {
        return index.data(Qt::UserRole).toString();
    }
    return index.siblingAtColumn(0).data(Qt::DisplayRole).toString();
}

} // namespace

void installShortlistCommands(const MainWindowParts &parts)
{
    auto *state = new ShortlistState(parts);
    QWidget *form = parts.window;
    QAction *open = command(parts, "ShortlistOpen", QStringLiteral("&Избранные имена…"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I),
                            QStringLiteral("Избранные имена: сравнить, упорядочить, напечатать (Ctrl+Shift+I)"),
                            &ShortlistState::openShortlist);
    QAction *full =
        command(parts, "FullNameOpen", QStringLiteral("&Полное имя…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
                QStringLiteral("Полное имя ребёнка с отчеством и фамилией, его число (Ctrl+Shift+N)"),
                &ShortlistState::openFullName);
    QAction *toggle = command(parts, "ShortlistToggle", QStringLiteral("Добавить в &избранные имена"), kToggleKey,
                              QStringLiteral("Добавить выбранное имя в избранные или убрать его (Ctrl+Shift+D)"),
                              &ShortlistState::toggleSelected);
    parts.showMenu->addSeparator();
    parts.showMenu->addAction(open);
    parts.showMenu->addAction(full);
    parts.editMenu->addSeparator();
    parts.editMenu->addAction(toggle);

    // The catalogue's pop-up repeats the command; the menu item owns the key.
    auto *popup = new QAction(toggle->text(), form);
    popup->setObjectName(QStringLiteral("ShortlistTogglePopup"));
    QObject::connect(popup, &QAction::triggered, form, [toggle] { runIfEnabled(toggle); });
    parts.cataloguePopup->addSeparator();
    parts.cataloguePopup->addAction(popup);

    auto captions = [form, state, toggle, popup] {
        const catalogue::CatalogueNode *node = state->selectedName();
        toggle->setEnabled(node != nullptr);
        popup->setEnabled(node != nullptr);
        const QString caption = node ? state->toggleCaption(node->displayText(), state->isFemale(node))
                                     : QStringLiteral("Добавить в &избранные имена");
        toggle->setText(caption);
        popup->setText(caption + u'\t' + toggle->shortcut().toString(QKeySequence::NativeText));
        Q_UNUSED(form);
    };
    QObject::connect(parts.editMenu, &QMenu::aboutToShow, form, captions);
    QObject::connect(parts.cataloguePopup, &QMenu::aboutToShow, form, captions);
}

void addShortlistCommand(QWidget *mainWindow, QWidget *window)
{
    ShortlistState *state = stateOf(mainWindow);
    if (!state || window->property("shortlistCommand").toBool()) {
        return;
    }
    window->setProperty("shortlistCommand", true);
    if (auto *search = qobject_cast<NameSearchWindow *>(window)) {
        search->setRowCommand(QStringLiteral("Добавить в избранные или убрать"),
                              [state](const QString &name) { state->toggle(name, state->isFemale(name)); });
    }
    QList<QAbstractItemView *> views;
    for (QAbstractItemView *v : window->findChildren<QAbstractItemView *>()) {
        if (qobject_cast<QListWidget *>(v) || qobject_cast<QTreeWidget *>(v)) {
            views << v;
        }
    }
    for (QAbstractItemView *v : views) {
        if (v->contextMenuPolicy() == Qt::CustomContextMenu) {
            continue; // the window has a menu of its own, which carries the command
        }
        v->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(v, &QWidget::customContextMenuRequested, v, [state, v](const QPoint &pos) {
            const QString name = nameOfRow(v, v->indexAt(pos));
            if (name.isEmpty()) {
                return;
            }
            QMenu menu(v);
            const bool female = state->isFemale(name);
            menu.addAction(state->toggleCaption(name, female), v,
                           [state, name, female] { platform::guarded([&] { state->toggle(name, female); }); });
            menu.exec(v->viewport()->mapToGlobal(pos));
        });
    }
    auto *key = new QShortcut(kToggleKey, window);
    QObject::connect(key, &QShortcut::activated, window, [state, views] {
        // The list that has the focus, or the window's one list.
        QAbstractItemView *list = views.size() == 1 ? views.front() : nullptr;
        for (QAbstractItemView *v : views) {
            if (v->hasFocus()) {
                list = v;
            }
        }
        const QString name = list ? nameOfRow(list, list->currentIndex()) : QString();
        if (!name.isEmpty()) {
            platform::guarded([&] { state->toggle(name, state->isFemale(name)); });
        }
    });
}

QWidget *shortlistWindow(QWidget *mainWindow, const char *objectName)
{
    ShortlistState *state = stateOf(mainWindow);
    return state ? state->window(QString::fromLatin1(objectName)) : nullptr;
}

} // namespace explore
