// TForm1's view options: the panels, the splitter, the text view's font and colours.
#include "app/CatalogueView.h"
#include "app/MainWindow.h"
#include "app/Pictures.h"
#include "platform/ChoiceDialogs.h"
#include "platform/Guard.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QToolBar>
#include <algorithm>

namespace {

// Stop redrawing, then redraw in full with the current text.
void redrawInFull(QPlainTextEdit *view)
{
    view->setUpdatesEnabled(false);
    view->setUpdatesEnabled(true);
    view->viewport()->repaint();
}

// Hands the splitter's mouse events to the main window's handlers.
class SplitterFilter : public QObject {
public:
    explicit SplitterFilter(TForm1 *form) : QObject(form), m_form(form) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto *e = static_cast<QMouseEvent *>(event);
            platform::guarded([&] { m_form->Panel2MouseDown(e->button()); });
            return true;
        }
        case QEvent::MouseMove: {
            const auto *e = static_cast<QMouseEvent *>(event);
            platform::guarded([&] { m_form->Panel2MouseMove(qRound(e->position().x())); });
            return true;
        }
        case QEvent::MouseButtonRelease:
            platform::guarded([&] { m_form->Panel2MouseUp(); });
            return true;
        default:
            return false;
        }
    }

private:
    TForm1 *m_form;
};

} // namespace

void TForm1::installViewOptions()
{
    Panel2->installEventFilter(new SplitterFilter(this));
}

void TForm1::N6Click()
{
    N6->setChecked(!N6->isChecked());
    const bool shown = N6->isChecked();
    RichEdit1->setUpdatesEnabled(false);
    // The view keeps its fixed width while hidden, so it comes back as it was.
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
    redrawInFull(RichEdit1);
    N40->setIcon(pictures::command(N40->isChecked() ? 13 : 14));
}

void TForm1::N47Click()
{
    N47->setChecked(!N47->isChecked());
    ToolBar3->setVisible(N47->isChecked());
    redrawInFull(RichEdit1);
    N47->setIcon(pictures::command(N47->isChecked() ? 13 : 14));
}

void TForm1::N8Click()
{
    const std::optional<platform::FontChoice> choice =
        platform::chooseFont(this, platform::FontChoice{RichEdit1->font(), textViewTextColor()});
    if (!choice) {
        return;
    }
    RichEdit1->setFont(choice->font);
    setTextViewColors(choice->color, textViewBackground());
}

void TForm1::N9Click()
{
    if (const std::optional<QColor> colour = platform::chooseColor(this, textViewTextColor())) {
        setTextViewColors(*colour, textViewBackground());
    }
}

void TForm1::N14Click()
{
    if (const std::optional<QColor> colour = platform::chooseColor(this, textViewBackground())) {
        setTextViewColors(textViewTextColor(), *colour);
    }
}

// Any button starts a drag; Qt keeps the pointer with the splitter until the
// button is released, so the drag follows it outside the 3 pixels too.
void TForm1::Panel2MouseDown(Qt::MouseButton)
{
    Panel2Dragging = true;
}

void TForm1::Panel2MouseMove(int x)
{
    if (!Panel2Dragging) {
        return;
    }
    // The fixed width is the view's width, also before the layout has caught up.
    TreeView1->setWidthWithinLimits(TreeView1->minimumWidth() + x);
    // The splitter moves at once, so the next movement is measured from its new place.
    if (QLayout *layout = centralWidget()->layout()) {
        layout->activate();
    }
    Panel1->repaint();
}

void TForm1::Panel2MouseUp()
{
    Panel2Dragging = false;
    redrawInFull(RichEdit1);
}

void TForm1::FormResize()
{
    redrawInFull(RichEdit1);
}
