// What the explore commands work on in the main window, handed over when they are made.
#pragma once

#include <QString>

class CatalogueSelection;
class HintPanel;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class TCatalogueView;

namespace explore {

struct MainWindowParts {
    // Owns the commands and, as the window manager sees it, their windows.
    QMainWindow *window = nullptr;
    CatalogueSelection *selection = nullptr;
    HintPanel *hints = nullptr;
    TCatalogueView *catalogue = nullptr; // takes the focus after a name is chosen
    QPlainTextEdit *text = nullptr;      // shows where a search matched
    QMenu *editMenu = nullptr;
    QMenu *showMenu = nullptr;
    QMenu *searchBarPopup = nullptr;
    QMenu *cataloguePopup = nullptr;
    QString settingsFile; // where the windows keep what they remember
};

} // namespace explore
