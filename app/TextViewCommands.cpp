// TForm1's commands on its text view: copy, select all, drop the selection,
// and the pop-up menu for what is selected.
#include "app/MainWindow.h"
#include "search/SearchRules.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>

using catalogue::CatalogueNode;

QMenu *TForm1::RichEdit1PopupMenu()
{
    const QString selected = RichEdit1->textCursor().selectedText();
    if (selected.isEmpty()) {
        return PopupMenu1;
    }
    N49->setEnabled(search::isSearchableSelection(selected));
    return PopupMenu4;
}

void TForm1::PopupMenu4Popup()
{
    const CatalogueNode *node = selectedNode();
    const bool isName = node && RichEdit1->textCursor().selectedText() == node->displayText();
    for (QAction *a : {N46, N52, N50}) {
        a->setVisible(isName);
    }
    N49->setVisible(!isName);
    // Only one group follows N51, so N33 would stand last or beside N51.
    N33->setVisible(false);
}

void TForm1::RichEdit1ContextMenu(const QPoint &pos)
{
    RichEdit1PopupMenu()->popup(RichEdit1->viewport()->mapToGlobal(pos));
}

void TForm1::N2Click()
{
    RichEdit1->copy();
}

void TForm1::N16Click()
{
    RichEdit1->setFocus();
    RichEdit1->selectAll();
}

void TForm1::N34Click()
{
    QTextCursor c = RichEdit1->textCursor();
    c.setPosition(c.selectionStart());
    RichEdit1->setTextCursor(c);
    RichEdit1->ensureCursorVisible();
}
