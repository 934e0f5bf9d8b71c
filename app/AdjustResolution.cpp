// Fitting the main window to the screen width.
#include "app/AdjustResolution.h"

#include <QFont>
#include <QMargins>
#include <QMenu>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace app::AdjustResolution {
namespace {

constexpr int kSmallScreen = 800;
constexpr int kDesignScreen = 1024;
constexpr int kSmallMinimumWidth = 720;

// Rounds to the nearest integer, a half to the even neighbour.
int roundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

int scaled(int value, int percent)
{
    return roundHalfEven(static_cast<double>(value) * percent / 100.0);
}

QFont scaledFont(QFont font, int percent)
{
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, scaled(font.pixelSize(), percent)));
    } else if (font.pointSizeF() > 0) {
        font.setPointSize(std::max(1, roundHalfEven(font.pointSizeF() * percent / 100.0)));
    }
    return font;
}

// Layouts place the controls; what a control keeps of its own is a fixed
// width or height, and those scale with the window.
void scaleFixedSize(QWidget *widget, int percent)
{
    if (widget->minimumWidth() == widget->maximumWidth() && widget->maximumWidth() > 0) {
        widget->setFixedWidth(scaled(widget->maximumWidth(), percent));
    }
    if (widget->minimumHeight() == widget->maximumHeight() && widget->maximumHeight() > 0) {
        widget->setFixedHeight(scaled(widget->maximumHeight(), percent));
    }
}

} // namespace

std::optional<int> ScalePercent(int screenWidth)
{
    if (screenWidth <= kSmallScreen) {
        return 100 + roundHalfEven((screenWidth - kSmallScreen) * 100.0 / kSmallScreen);
    }
    if (screenWidth <= kDesignScreen) {
        return std::nullopt;
    }
    return 100 + roundHalfEven((screenWidth - kDesignScreen) * 100.0 / kDesignScreen);
}

void ScaleBy(QWidget *window, int percent, const QList<QWidget *> &fitted)
{
    if (percent == 100) {
        return;
    }
    const QPoint topLeft = window->pos();
    const QSize client = window->size();
    // Every new font is taken from the sizes before scaling, so a control whose
    // font follows its parent's is not scaled twice.
    QList<QPair<QWidget *, QFont>> fonts{{window, scaledFont(window->font(), percent)}};
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (!control->isWindow() && control->testAttribute(Qt::WA_SetFont) && !fitted.contains(control)) {
            fonts.append({control, scaledFont(control->font(), percent)});
        }
    }
    // Menus are windows of their own and take no font from the window.
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        fonts.append({menu, scaledFont(menu->font(), percent)});
    }
    for (const auto &[widget, font] : fonts) {
        widget->setFont(font);
    }
    for (QWidget *control : controls) {
        if (!control->isWindow()) {
            scaleFixedSize(control, percent);
        }
    }
    window->resize(scaled(client.width(), percent), scaled(client.height(), percent));
    window->move(topLeft);
}

int Scaled(int value, int percent)
{
    return scaled(value, percent);
}

void GrowToText(QWidget *control)
{
    const QSize needed = control->sizeHint();
    if (control->minimumWidth() == control->maximumWidth() && control->maximumWidth() < needed.width()) {
        control->setFixedWidth(needed.width());
    }
    if (control->minimumHeight() == control->maximumHeight() && control->maximumHeight() < needed.height()) {
        control->setFixedHeight(needed.height());
    }
}

void FitIntoArea(QWidget *window, const QRect &area, const QMargins &frame, int contentWidth)
{
    const int maxWidth = std::max(1, area.width() - frame.left() - frame.right());
    const int maxHeight = std::max(1, area.height() - frame.top() - frame.bottom());
    window->setMinimumSize(std::min(window->minimumWidth(), maxWidth), std::min(window->minimumHeight(), maxHeight));
    const int width = std::min(std::max(window->width(), contentWidth), maxWidth);
    const int height = std::min(window->height(), maxHeight);
    window->resize(width, height);
    const int outerWidth = window->width() + frame.left() + frame.right();
    const int outerHeight = window->height() + frame.top() + frame.bottom();
    const QPoint frameTopLeft(area.left() + std::max(0, (area.width() - outerWidth) / 2),
                              area.top() + std::max(0, (area.height() - outerHeight) / 2));
    // Before the window manager has framed the window, a position is taken as
    // the client area's; the frame is then placed around it.
    const bool framed = window->frameGeometry() != window->geometry();
    window->move(framed ? frameTopLeft : frameTopLeft + QPoint(frame.left(), frame.top()));
}

QFont FittedFont(QFont font, int screenWidth)
{
    const std::optional<int> percent = ScalePercent(screenWidth);
    return percent ? scaledFont(std::move(font), *percent) : font;
}

Fit FitToScreenWidth(QWidget *window, int screenWidth, const QList<QWidget *> &fitted)
{
    Fit fit;
    const std::optional<int> percent = ScalePercent(screenWidth);
    if (!percent) {
        return fit;
    }
    fit.percent = *percent;
    ScaleBy(window, fit.percent, fitted);
    if (screenWidth <= kSmallScreen) {
        window->setMinimumWidth(kSmallMinimumWidth);
        fit.SmallScreen = true;
    }
    return fit;
}

} // namespace app::AdjustResolution
