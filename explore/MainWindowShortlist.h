// TForm1's commands of the shortlist "Избранные имена" and the full-name tool.
#pragma once

class QWidget;
class TForm1;

namespace vornel::explore {

// Adds "Избранные имена…", "Полное имя…" and the command that puts the
// selected name into the shortlist or takes it out, to the menus and the
// catalogue's pop-up, with their keys and status hints.
void installShortlistCommands(TForm1 *form);

// Gives an explore window's name lists the same command: their pop-up menu
// and Ctrl+Shift+D put the name of a row into the shortlist or take it out.
void addShortlistCommand(TForm1 *form, QWidget *window);

// The windows once made ("ShortlistWindow", "FullNameWindow"); nullptr before.
QWidget *shortlistWindow(TForm1 *form, const char *objectName);

} // namespace vornel::explore
