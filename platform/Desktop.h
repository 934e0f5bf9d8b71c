// The desktop: keyboard layout name and screen width, replaceable in tests.
#pragma once

#include <QLocale>
#include <QRect>
#include <QString>
#include <functional>

// What the desktop tells about the user's session: the active keyboard layout
// and the screen width. Tests replace both with fixed answers.
namespace platform {

// The active keyboard layout as eight hexadecimal digits: "00000419" while
// a Russian layout is active, otherwise that layout's locale identifier (US
// English "00000409"). On X11 the active XKB group tells, on Wayland the
// compositor's keymap; elsewhere, or where those tell nothing, the input
// method's language on X11 and the locale on other platforms.
QString KeyboardLayoutName();

// The width of the primary screen in pixels.
int screenWidth();

// The primary screen's area left free by panels and docks; on Wayland, which
// does not tell, the output less the room of a panel.
QRect availableArea();

using LayoutNameHandler = std::function<QString()>;
using ScreenWidthHandler = std::function<int()>;
using AvailableAreaHandler = std::function<QRect()>;

// Replace the answers; an empty function restores the real one. Each returns the previous handler.
LayoutNameHandler setKeyboardLayoutHandler(LayoutNameHandler handler);
ScreenWidthHandler setScreenWidthHandler(ScreenWidthHandler handler);
AvailableAreaHandler setAvailableAreaHandler(AvailableAreaHandler handler);

// Locale identifier of a language and territory as eight hexadecimal digits.
QString layoutNameForLocale(const QLocale &locale);

// The layout name of group `group` (0 for the first) of an XKB symbols name
// such as "pc+us+ru:2+inet(evdev)"; empty when the name has no such group.
QString layoutNameForXkb(const QString &symbols, int group);

// The layout name of group `group` of a keymap in XKB's text format, as a
// Wayland compositor sends it: by its symbols name, or where the keymap has
// none, by the group's description; empty when neither names a layout.
QString layoutNameForKeymap(const QByteArray &keymap, int group);

// The layout name of an XKB group's description such as "Russian" or
// "English (US)"; empty for a language the table does not know.
QString layoutNameForDescription(const QString &description);

// The user's locale for dates and numbers; Russian where the system has
// only the untranslated C locale, since every text of the program is Russian.
QLocale userLocale();
QLocale userLocaleFor(const QLocale &system);

} // namespace platform
