// The fair yardstick: a plain Qt main window, stock widgets only and none of
// Vornel's code, that shows the same first screen (menus, a captioned toolbar,
// the catalogue tree in its dark palette, the text view with the first header,
// the number panel, four status panels), and does the same painted steps:
// a selected name's document in the text view, a name searched and unfolded.
#pragma once

#include <QMainWindow>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

class SameContentWindow : public QMainWindow {
public:
    // catalogue: data/catalogue.txt; documents: the folder of the UTF-8
    // documents a selected name shows (none: the node's text).
    SameContentWindow(int width, int height, const QString &catalogue, const QString &documents = {});

    QTreeWidget *tree() const { return m_tree; }
    QPlainTextEdit *text() const { return m_text; }
    QTreeWidgetItem *itemOf(const QString &name) const;
    // The search bar, built the first time it is shown.
    void showSearchBar();
    QLineEdit *searchEdit() const { return m_edit; }
    QPushButton *findButton() const { return m_find; }

private:
    void showDocumentOf(QTreeWidgetItem *item);
    void findName();

    QTreeWidget *m_tree = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QString m_documents;
    QToolBar *m_searchBar = nullptr;
    QLineEdit *m_edit = nullptr;
    QPushButton *m_find = nullptr;
};
