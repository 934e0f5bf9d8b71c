// Enter on a result list chooses its current item, as a double click does.
#pragma once

#include <QEvent>
#include <QKeyEvent>

namespace explore {

inline bool isEnterPress(QEvent *event)
{
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace explore
