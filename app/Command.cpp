// A command of the main window.
#include "app/Command.h"

#include "platform/Guard.h"

#include <QAction>
#include <QWidget>
#include <utility>

QAction *makeCommand(QWidget *window, const char *name, const QString &caption, const QKeySequence &key,
                     std::function<void()> run)
{
    auto *a = new QAction(caption, window);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    if (run) {
        QObject::connect(a, &QAction::triggered, window, [a, run = std::move(run)] {
            if (a->isCheckable()) {
                a->setChecked(!a->isChecked());
            }
            platform::guarded(run);
        });
    }
    return a;
}

void runIfEnabled(QAction *item)
{
    if (item && item->isEnabled()) {
        item->trigger();
    }
}
