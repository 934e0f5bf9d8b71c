// The main window's view options: the panels, the splitter, the text view's font and colours.
#include "app/ViewOptions.h"

#include "app/CatalogueView.h"
#include "app/Pictures.h"
#include "app/TextView.h"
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

// Hands the splitter's mouse events to the view options.
class SplitterFilter : public QObject {
public:
    explicit SplitterFilter(app::ViewOptions *options) : QObject(options), m_options(options) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            platform::guarded([&] { m_options->splitterPressed(); });
            return true;
        case QEvent::MouseMove: {
            const auto *e = static_cast<QMouseEvent *>(event);
            platform::guarded([&] { m_options->splitterMoved(qRound(e->position().x())); });
            return true;
        }
        case QEvent::MouseButtonRelease:
            platform::guarded([&] { m_options->splitterReleased(); });
            return true;
        default:
            return false;
        }
    }

private:
    app::ViewOptions *m_options;
};

} // namespace

namespace app {

ViewOptions::ViewOptions(const Parts &parts) : QObject(parts.window), m_parts(parts)
{
    m_parts.splitter->installEventFilter(new SplitterFilter(this));
}

void ViewOptions::toggleCatalogue()
{
    m_parts.catalogueItem->setChecked(!m_parts.catalogueItem->isChecked());
    const bool shown = m_parts.catalogueItem->isChecked();
    m_parts.text->setUpdatesEnabled(false);
    // The view keeps its fixed width while hidden, so it comes back as it was.
    m_parts.catalogue->setVisible(shown);
    m_parts.splitter->setVisible(shown);
    redrawInFull(m_parts.text);
    m_parts.catalogueItem->setIcon(app::pictures::command(shown ? 13 : 14));
    m_parts.catalogueButton->setIcon(app::pictures::command(shown ? 11 : 16));
}

void ViewOptions::toggleToolBar()
{
    m_parts.toolBarItem->setChecked(!m_parts.toolBarItem->isChecked());
    m_parts.mainToolBar->setVisible(m_parts.toolBarItem->isChecked());
    redrawInFull(m_parts.text);
    m_parts.toolBarItem->setIcon(app::pictures::command(m_parts.toolBarItem->isChecked() ? 13 : 14));
}

void ViewOptions::toggleNumberPanel()
{
    m_parts.numberPanelItem->setChecked(!m_parts.numberPanelItem->isChecked());
    m_parts.numberPanel->setVisible(m_parts.numberPanelItem->isChecked());
    redrawInFull(m_parts.text);
    m_parts.numberPanelItem->setIcon(app::pictures::command(m_parts.numberPanelItem->isChecked() ? 13 : 14));
}

void ViewOptions::chooseFont()
{
    const std::optional<platform::FontChoice> choice =
        platform::chooseFont(m_parts.window, platform::FontChoice{m_parts.text->font(), textColour(m_parts.text)});
    if (!choice) {
        return;
    }
    m_parts.text->setFont(choice->font);
    setTextColours(m_parts.text, choice->color, backgroundColour(m_parts.text));
}

void ViewOptions::chooseTextColour()
{
    if (const std::optional<QColor> colour = platform::chooseColor(m_parts.window, textColour(m_parts.text))) {
        setTextColours(m_parts.text, *colour, backgroundColour(m_parts.text));
    }
}

void ViewOptions::chooseBackground()
{
    if (const std::optional<QColor> colour = platform::chooseColor(m_parts.window, backgroundColour(m_parts.text))) {
        setTextColours(m_parts.text, textColour(m_parts.text), *colour);
    }
}

// Any button starts a drag; Qt keeps the pointer with the splitter until the
// button is released, so the drag follows it outside the 3 pixels too.
void ViewOptions::splitterPressed()
{
    m_dragging = true;
}

void ViewOptions::splitterMoved(int x)
{
    if (!m_dragging) {
        return;
    }
    // The fixed width is the view's width, also before the layout has caught up.
    m_parts.catalogue->setWidthWithinLimits(m_parts.catalogue->minimumWidth() + x);
    // The splitter moves at once, so the next movement is measured from its new place.
    if (QLayout *layout = m_parts.catalogue->parentWidget()->layout()) { // the window's body
        layout->activate();
    }
    m_parts.textPanel->repaint();
}

void ViewOptions::splitterReleased()
{
    m_dragging = false;
    redrawInFull(m_parts.text);
}

void ViewOptions::resized()
{
    redrawInFull(m_parts.text);
}

} // namespace app
