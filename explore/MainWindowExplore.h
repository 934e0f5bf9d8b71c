// The main window's commands beyond the book: search in all documents, the name-day
// calendar and the choice of a child's name.
#pragma once

#include "explore/MainWindowParts.h"

class QAction;
class QPlainTextEdit;
class QString;
class QWidget;

namespace explore {

// Adds the three commands to the main window's menus, with their shortcuts
// and status hints. The windows are made when first opened.
void installExploreCommands(const MainWindowParts &parts);

// Where the search window reads its index; empty for search.idx beside the program.
void setSearchIndexPath(const QString &path);
// The index the search window reads: the path set, else search.idx beside the
// program or in the installed data folder.
QString searchIndexPath();

// The command and its window, once opened ("NameSearchWindow",
// "NameDayCalendar", "NameChooser"); nullptr before.
QAction *exploreCommand(QWidget *mainWindow, const char *objectName);
QWidget *exploreWindow(QWidget *mainWindow, const char *objectName);

// Selects a name in the catalogue as the name search does, then brings the
// main window to the front. Unknown names are left alone.
void selectName(const MainWindowParts &parts, const QString &name);

class FullTextIndex;
class NameDayTable;

// The name-day table and the staged search index that the main window's
// explore windows share: each made once, when first asked for, and kept
// with the main window. The index is nullptr when no search.idx opens.
const NameDayTable &sharedNameDays(QWidget *mainWindow);
const FullTextIndex *sharedStagedIndex(QWidget *mainWindow);
// Selects the first word of the shown document that the query matches and
// scrolls it into view; nothing when none does.
void showFirstMatch(QPlainTextEdit *text, const FullTextIndex &index, const QString &query);

} // namespace explore
