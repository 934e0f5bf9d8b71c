// The main window's commands of the shortlist "Избранные имена" and the full-name tool.
#pragma once

#include "explore/MainWindowParts.h"

class QWidget;

namespace explore {

// Adds "Избранные имена…", "Полное имя…" and the command that puts the
// selected name into the shortlist or takes it out, to the menus and the
// catalogue's pop-up, with their keys and status hints.
void installShortlistCommands(const MainWindowParts &parts);

// Gives an explore window's name lists the same command: their pop-up menu
// and Ctrl+Shift+D put the name of a row into the shortlist or take it out.
void addShortlistCommand(QWidget *mainWindow, QWidget *window);

// The windows once made ("ShortlistWindow", "FullNameWindow"); nullptr before.
QWidget *shortlistWindow(QWidget *mainWindow, const char *objectName);

} // namespace explore
