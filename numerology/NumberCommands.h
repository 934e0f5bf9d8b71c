// The main window's side of the numerology windows: the number panel's and
// the pop-up's commands, and the open windows following the selection.
#pragma once

#include <QObject>

class CatalogueSelection;
class HintPanel;
class QWidget;
struct SecondaryWindows;

namespace numerology {

class NumberCommands : public QObject {
public:
    struct Parts {
        QWidget *window = nullptr; // the main window
        CatalogueSelection *selection = nullptr;
        HintPanel *hints = nullptr;
        SecondaryWindows *windows = nullptr; // built here when first needed
    };

    explicit NumberCommands(const Parts &parts);

    // The click action: open name-number and birthday windows follow the selection.
    void followSelection();
    void showHelp();
    void openNameNumber();
    void openBirthday();
    void openLetters();

private:
    Parts m_parts;
};

} // namespace numerology
