// The main window's shell commands: printing, help, the outward links, the
// About box and the statistics.
#pragma once

#include <QObject>

class CatalogueSelection;
class QPlainTextEdit;
class QStatusBar;
class QWidget;
struct SecondaryWindows;

namespace shell {

class ShellCommands : public QObject {
public:
    struct Parts {
        QWidget *window = nullptr; // the main window
        CatalogueSelection *selection = nullptr;
        QPlainTextEdit *text = nullptr;      // what is printed
        QStatusBar *statusBar = nullptr;     // a double click on it shows the statistics
        SecondaryWindows *windows = nullptr; // built here when first needed
    };

    explicit ShellCommands(const Parts &parts);

    void print();
    void quit();
    void openHelp();
    void openHomePage();
    void openHelpArticles();
    void openSiteArticles();
    void showAbout();
    void showStatistics();

private:
    Parts m_parts;
};

} // namespace shell
