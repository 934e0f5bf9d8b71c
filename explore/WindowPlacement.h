// How the explore windows sit beside the main window and answer Escape.
#pragma once

#include <QRect>

class QWidget;

namespace explore {

// Escape closes the window, unless the same key closes one of its drop-downs
// (a list, a calendar, a menu): that Escape is the drop-down's alone.
void closeOnEscape(QWidget *window);

// Makes the window one the main window owns: the window manager keeps it above
// the main window and minimises it with it, and it is not above other programs.
void ownBy(QWidget *window, QWidget *owner);

// Where a window of this frame size opens first: beside the owner's frame,
// right of it or else left of it, where the screen has room; without room, at
// the right edge of the owner over its text. The nth window opens a step lower,
// so that windows opened one after another do not cover each other.
QPoint placeBeside(QSize frame, const QRect &owner, const QRect &screen, int nth);

} // namespace explore
