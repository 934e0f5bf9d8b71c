// The desktop: keyboard layout name and screen width, replaceable in tests.
#pragma once

#include <QLocale>
#include <QString>
#include <functional>

// What the desktop tells about the user's session: the active keyboard layout
// and the screen width. Tests replace both with fixed answers.
namespace platform {

// The active keyboard layout as eight hexadecimal digits: "00000419" while
// the input method's language is Russian, otherwise that language's locale
// identifier (US English "00000409").
QString KeyboardLayoutName();

// The width of the primary screen in pixels.
int screenWidth();

using LayoutNameHandler = std::function<QString()>;
using ScreenWidthHandler = std::function<int()>;

// Replace the answers; an empty function restores the real one. Each returns the previous handler.
LayoutNameHandler setKeyboardLayoutHandler(LayoutNameHandler handler);
ScreenWidthHandler setScreenWidthHandler(ScreenWidthHandler handler);

// Locale identifier of a language and territory as eight hexadecimal digits.
QString layoutNameForLocale(const QLocale &locale);

} // namespace platform
