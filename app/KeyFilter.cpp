// The filter that keeps key strokes of the other windows away from the main window's menu.
#include "app/KeyFilter.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

namespace {

bool hasKey(const QList<QKeySequence> &keys, const QKeySequence &key)
{
    return keys.contains(key);
}

// Shortcuts the window holds itself: those stay its own.
bool isOwnKey(const QWidget *window, const QKeySequence &key)
{
    for (const QAction *a : window->findChildren<QAction *>()) {
        if (hasKey(a->shortcuts(), key)) {
            return true;
        }
    }
    for (const QShortcut *s : window->findChildren<QShortcut *>()) {
        if (hasKey(s->keys(), key)) {
            return true;
        }
    }
    return false;
}

} // namespace

ForwardedKeyFilter::ForwardedKeyFilter(QMainWindow *mainWindow) : QObject(mainWindow), m_main(mainWindow)
{
    qApp->installEventFilter(this);
}

ForwardedKeyFilter::~ForwardedKeyFilter()
{
    qApp->removeEventFilter(this);
}

bool ForwardedKeyFilter::isMainWindowKey(const QKeySequence &key) const
{
    for (const QAction *a : m_main->findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
        if (hasKey(a->shortcuts(), key)) {
            return true;
        }
    }
    // The access keys of the menu bar's titles (Alt+Ф for "&Файл").
    for (const QAction *title : m_main->menuBar()->actions()) {
        if (QKeySequence::mnemonic(title->text()) == key) {
            return true;
        }
    }
    return false;
}

// The main window's tool windows and dialogs are its children; a window of
// another program part has no business with its keys either way.
bool ForwardedKeyFilter::belongsToMainWindow(const QWidget *window) const
{
    for (const QWidget *w = window->parentWidget(); w; w = w->parentWidget()) {
        if (w == m_main) {
            return true;
        }
    }
    return false;
}

// Qt lends a window's shortcuts to its tool windows, and counts the main window
// as active while one of them has the focus; so the window that receives the
// key decides. The key is claimed for the focused control before the shortcuts
// are looked at, so it arrives there as a key press.
bool ForwardedKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) {
        return false;
    }
    // A pop-up menu belongs to the window it opened from.
    const QWidget *window = static_cast<QWidget *>(watched)->window();
    while (window->windowType() == Qt::Popup && window->parentWidget()) {
        window = window->parentWidget()->window();
    }
    if (window == m_main || !belongsToMainWindow(window)) {
        return false;
    }
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    const QKeySequence key(keyEvent->keyCombination());
    if (!isMainWindowKey(key) || isOwnKey(window, key)) {
        return false;
    }
    event->accept();
    return true;
}
