// A main-window command of an explore subsystem: an action that finds the
// subsystem's state on the main window and runs one of its members guarded.
#pragma once

#include "app/Command.h"
#include "app/HintPanel.h"
#include "app/MainWindow.h"

#include <QAction>
#include <QKeySequence>
#include <QString>

namespace vornel::explore {

template <class State>
QAction *stateCommand(TForm1 *form, const char *name, const QString &caption, const QKeySequence &key,
                      const QString &hint, State *(*stateOf)(TForm1 *), void (State::*run)())
{
    QAction *a = makeCommand(form, name, caption, key, [form, stateOf, run] {
        if (State *state = stateOf(form)) {
            (state->*run)();
        }
    });
    a->setStatusTip(hint);
    form->addAction(a); // the key works while the menu is closed
    QObject::connect(a, &QAction::hovered, form, [form, hint] { form->hints().show(hint); });
    return a;
}

} // namespace vornel::explore
