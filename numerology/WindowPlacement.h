// Where the numerology windows open beside the main window.
#pragma once

class QWidget;

namespace numerology {

// Centres a top-level window over its parent window, or over the screen without one.
void centreOverParent(QWidget *window);

// Moves a window as if its title bar had been grabbed (the press of a drag).
void startWindowDrag(QWidget *window);

} // namespace numerology
