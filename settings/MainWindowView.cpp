// TForm1's view options: the panels, the text view's font and colours.
#include "app/Pictures.h"
#include "app/MainWindow.h"
#include "app/CatalogueView.h"

#include <QAction>
#include <QFrame>
#include <QPlainTextEdit>
#include <QToolBar>

namespace {

// Stop redrawing, then redraw in full with the current text.
void redrawInFull(QPlainTextEdit *view)
{
    view->setUpdatesEnabled(false);
    view->setUpdatesEnabled(true);
    view->viewport()->repaint();
}

} // namespace

void TForm1::N6Click()
{
    N6->setChecked(!N6->isChecked());
    const bool shown = N6->isChecked();
    RichEdit1->setUpdatesEnabled(false);
    TreeView1->setVisible(shown);
    Panel2->setVisible(shown);
    redrawInFull(RichEdit1);
    N6->setIcon(pictures::command(shown ? 13 : 14));
    ToolButton18->setIcon(pictures::command(shown ? 11 : 16));
}

void TForm1::N40Click()
{
    N40->setChecked(!N40->isChecked());
    ToolBar1->setVisible(N40->isChecked());
    RichEdit1->viewport()->update();
    N40->setIcon(pictures::command(N40->isChecked() ? 13 : 14));
}

void TForm1::N47Click()
{
    N47->setChecked(!N47->isChecked());
    ToolBar3->setVisible(N47->isChecked());
    RichEdit1->viewport()->update();
    N47->setIcon(pictures::command(N47->isChecked() ? 13 : 14));
}

void TForm1::N8Click() {}
void TForm1::N9Click() {}
void TForm1::N14Click() {}
void TForm1::N27Click() {}
