// What the accessibility bus reports of the program's windows beyond Qt's own
// interfaces: where text is drawn, labels read with their captions, windows by
// what they are, and descriptions without raw line breaks.
#pragma once

class QAction;
class QCalendarWidget;
class QLabel;
class QToolBar;
class QString;
class QWidget;

namespace app::accessibility {

// Once, after the application object exists, so that these interfaces come
// before Qt's own.
void install();

// How a label that a program fills in is read.
enum class Caption {
    Prefix,    // "caption: text", the caption alone while empty (a number, a planet)
    WhenEmpty, // its text, the caption only while it is empty (a summary)
};
void speakAs(QLabel *label, const QString &caption, Caption how = Caption::Prefix);

// A widget that only makes room (a toolbar's gap, an empty panel): a separator to the bus.
void decoration(QWidget *widget);

// Names the parts of a calendar that Qt leaves unnamed.
void nameCalendar(QCalendarWidget *calendar);

// The toolbar's buttons, also those it makes later, take the focus by Tab,
// and Space runs them.
void reachByTab(QToolBar *bar);

// A menu item whose command opens a modal window: chosen over the bus, it
// runs after the call has returned, and its menu closes first.
void queueFromBus(QAction *item);

// A window read as "kind: caption", for windows captioned only by the name they show.
void nameWindow(QWidget *window, const QString &kind);

} // namespace app::accessibility
