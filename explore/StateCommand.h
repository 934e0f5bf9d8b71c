// A main-window command of an explore subsystem: an action that finds the
// subsystem's state on the main window and runs one of its members guarded.
#pragma once

#include "app/Command.h"
#include "app/HintPanel.h"
#include "explore/MainWindowParts.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QString>

namespace explore {

template <class State>
QAction *stateCommand(const MainWindowParts &parts, const char *name, const QString &caption, const QKeySequence &key,
                      const QString &hint, State *(*stateOf)(QWidget *), void (State::*run)())
{
    QWidget *form = parts.window;
    QAction *a = makeCommand(form, name, caption, key, [form, stateOf, run] {
        if (State *state = stateOf(form)) {
            (state->*run)();
        }
    });
    a->setStatusTip(hint);
    form->addAction(a); // the key works while the menu is closed
    QObject::connect(a, &QAction::hovered, form, [hints = parts.hints, hint] { hints->show(hint); });
    return a;
}

} // namespace explore
