// A command of the main window: the one way its menu items, buttons and the
// subsystems' commands are made.
#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>

class QAction;
class QWidget;

// An action named after its component, its key working while the window is
// active, its handler run through the guard. A check-mark item's handler
// inverts the mark itself, as the menu's own toggle would: Qt's toggle is
// undone first so that both paths agree.
QAction *makeCommand(QWidget *window, const char *name, const QString &caption, const QKeySequence &key,
                     std::function<void()> run);

// Runs a menu item's command, only while the item is enabled.
void runIfEnabled(QAction *item);
