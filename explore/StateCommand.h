// A main-window command of an explore subsystem: an action that finds the
// subsystem's state on the main window and runs one of its members guarded.
#pragma once

#include "app/MainWindow.h"
#include "platform/Guard.h"

#include <QAction>
#include <QKeySequence>
#include <QString>

namespace vornel::explore {

// The status panel the commands' hints go to.
constexpr int kCommandHintPanel = 2;

template <class State>
QAction *stateCommand(TForm1 *form, const char *name, const QString &caption, const QKeySequence &key,
                      const QString &hint, State *(*stateOf)(TForm1 *), void (State::*run)())
{
    auto *a = new QAction(caption, form);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    a->setStatusTip(hint);
    form->addAction(a); // the key works while the menu is closed
    QObject::connect(a, &QAction::triggered, form, [form, stateOf, run] {
        platform::guarded([form, stateOf, run] {
            if (State *state = stateOf(form)) {
                (state->*run)();
            }
        });
    });
    QObject::connect(a, &QAction::hovered, form, [form, hint] {
        if (form->StatusHintsEnabled) {
            form->setStatusPanel(kCommandHintPanel, hint);
        }
    });
    return a;
}

} // namespace vornel::explore
