// Fitting the main window to the screen width.
#pragma once

#include <QList>
#include <optional>

class QFont;
class QMargins;
class QRect;
class QWidget;

// Fitting the main window to the width of the screen.
namespace app::AdjustResolution {

// The scale in per cent for a screen W pixels wide; none between 801 and 1024.
std::optional<int> ScalePercent(int screenWidth);

struct Fit {
    int percent = 100;        // the scale applied (100 when none)
    bool SmallScreen = false; // the screen is 800 pixels wide or less
};

// Scales the window, its controls and their fonts by the screen width; on
// small screens the window's minimum width becomes 720. The fonts of the
// controls in fitted are left as they are: they were made at the fitted
// size, or are set again after the fit.
Fit FitToScreenWidth(QWidget *window, int screenWidth, const QList<QWidget *> &fitted = {});

// Gives the window a client size that fits the area with the window's frame
// around it, at least contentWidth wide where the area allows (so no toolbar
// button has to hide), and centres the frame in the area.
void FitIntoArea(QWidget *window, const QRect &area, const QMargins &frame, int contentWidth);

// Scales the window's client size, every control's fixed size and every font
// set on a control by percent / 100; the window's top-left corner stays. The
// window's menus are scaled with it, as its menu bar is. The fonts of the
// controls in fitted are left as they are.
void ScaleBy(QWidget *window, int percent, const QList<QWidget *> &fitted = {});

// A font of the design at the size FitToScreenWidth gives it on a screen this
// wide, so that a control's font is made once at its fitted size.
QFont FittedFont(QFont font, int screenWidth);

// A length of the design scaled by percent / 100, rounded half to even.
int Scaled(int value, int percent);

// A control of a fixed size grows to what its text needs in the font it
// actually gets (a small font set may lack the designed faces); it never shrinks.
void GrowToText(QWidget *control);

} // namespace app::AdjustResolution
