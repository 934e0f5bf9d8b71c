// The main window's search bar: the field, its button and modes, the name
// search in the catalogue and the word search in the text.
#pragma once

#include <QObject>
#include <QString>

class CatalogueSelection;
class QAction;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolBar;
class TCatalogueView;

namespace search {

class SearchBar : public QObject {
public:
    // What the bar works on, all made before it.
    struct Parts {
        QMainWindow *window = nullptr; // the bar goes into its top toolbar area
        CatalogueSelection *selection = nullptr;
        TCatalogueView *catalogue = nullptr;
        QPlainTextEdit *text = nullptr;
        QAction *showCatalogue = nullptr; // the check-mark item that shows the catalogue
        QAction *searchItem = nullptr;    // the check-mark item that shows the bar
        // Their keys act on the text view even while the field has the focus.
        QAction *copy = nullptr;
        QAction *selectAll = nullptr;
    };

    // Builds the bar, hidden.
    explicit SearchBar(const Parts &parts);

    QToolBar *bar() const { return m_bar; }
    QLabel *picture() const { return m_picture; }
    QLineEdit *field() const { return m_field; }
    QPushButton *findButton() const { return m_find; }
    QRadioButton *nameMode() const { return m_nameMode; }
    QRadioButton *wordMode() const { return m_wordMode; }

    // Shows or hides the bar (the search item's command).
    void toggle();
    // The field's text changed: the input rules.
    void fieldChanged();
    void keyPressed(QChar key);
    // A click into the field: all of its text, then the caret at the click.
    void fieldClicked();
    void nameModeChosen();
    // The find button: a name in the catalogue or a word in the text.
    void find();
    void searchName();
    void searchWord();
    // Shows the bar for a word search of the text view's selected text.
    void findSelectedWord();

    // The next click into the field places the caret instead of selecting all.
    bool selectAllToggle() const { return m_selectAllToggle; }
    // Where the next word search starts in the text; 0 at its beginning.
    int wordFindPos() const { return m_wordFindPos; }
    void restartWordSearch() { m_wordFindPos = 0; }

private:
    Parts m_parts;
    QToolBar *m_bar = nullptr;
    QLabel *m_picture = nullptr;
    QLineEdit *m_field = nullptr;
    QPushButton *m_find = nullptr;
    QRadioButton *m_nameMode = nullptr;
    QRadioButton *m_wordMode = nullptr;
    bool m_selectAllToggle = false;
    int m_wordFindPos = 0;
};

} // namespace search
