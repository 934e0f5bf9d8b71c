// The main window's view options: which panels show, the splitter between the
// catalogue and the text, and the text view's font and colours.
#pragma once

#include <QObject>

class QAction;
class QFrame;
class QPlainTextEdit;
class QToolBar;
class QWidget;
class TCatalogueView;

namespace app {

class ViewOptions : public QObject {
public:
    struct Parts {
        QWidget *window = nullptr; // the main window, the dialogs' parent
        TCatalogueView *catalogue = nullptr;
        QFrame *splitter = nullptr;
        QWidget *textPanel = nullptr; // the text with the number panel under it
        QPlainTextEdit *text = nullptr;
        QToolBar *mainToolBar = nullptr;
        QToolBar *numberPanel = nullptr;
        // The check-mark items of the three panels, and the toolbar's button for the catalogue.
        QAction *catalogueItem = nullptr;
        QAction *toolBarItem = nullptr;
        QAction *numberPanelItem = nullptr;
        QAction *catalogueButton = nullptr;
    };

    explicit ViewOptions(const Parts &parts);

    void toggleCatalogue();
    void toggleToolBar();
    void toggleNumberPanel();
    void chooseFont();
    void chooseTextColour();
    void chooseBackground();

    // Any button starts a drag of the splitter; moves while dragging set the
    // catalogue's width.
    void splitterPressed();
    void splitterMoved(int x);
    void splitterReleased();
    bool splitterDragging() const { return m_dragging; }
    // The window's size changed.
    void resized();

private:
    Parts m_parts;
    bool m_dragging = false;
};

} // namespace app
