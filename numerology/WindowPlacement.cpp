// Where the numerology windows open beside the main window.
#include "numerology/WindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace numerology {

void centreOverParent(QWidget *window)
{
    QRect area;
    if (QWidget *parent = window->parentWidget()) {
        area = parent->window()->frameGeometry();
    } else if (QScreen *screen = window->screen()) {
        area = screen->availableGeometry();
    }
    if (area.isEmpty()) {
        return;
    }
    const QSize size = window->frameGeometry().size();
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void startWindowDrag(QWidget *window)
{
    if (QWindow *handle = window->windowHandle()) {
        handle->startSystemMove();
    }
}

} // namespace numerology
