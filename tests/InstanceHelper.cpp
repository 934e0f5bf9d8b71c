// Stands in for a start of the program in the single-instance tests:
//   vornel_instance_helper LOCKFILE SOCKET LIFETIME_MS [exhaust-files]
// A first instance prints "first", waits minimised and prints "activated"
// with its window state when a later start asks it to the front; a later
// start prints the message it would show and ends. With "exhaust-files" a
// first instance uses up its open files once it listens, and says "exhausted".
#include "app/ProgramBody.h"
#include "app/SingleInstance.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace {

void say(const QString &line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        return 2;
    }
    app::previnst::SingleInstance instance({QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])});
    const int lifetime = QByteArray(argv[3]).toInt();

    QApplication app(argc, argv);
    if (instance.PreviousInstance()) {
        platform::setMessageHandler([](const platform::MessageRequest &r) {
            say(QStringLiteral("message %1|%2|%3")
                    .arg(r.caption, r.text)
                    .arg(r.icon == platform::MessageIcon::Warning ? QStringLiteral("warning")
                                                                  : QStringLiteral("other")));
        });
        app::ProgramBody::NotifyRunningInstance(instance);
        return 0;
    }

    say(QStringLiteral("first"));
    QWidget window;
    window.showMinimized();
    app::ProgramBody::ServeLaterStarts(instance, &window);
    if (argc > 4 && QByteArray(argv[4]) == "exhaust-files") {
        // The sanitizer checks an object's type through a pipe of its own the
        // first time it meets the type at a call, which it could not open
        // once the files are used up: the calls of the wait are met once now.
        {
            auto *notifier = new QSocketNotifier(0, QSocketNotifier::Read);
            notifier->setEnabled(false);
            delete notifier;
        }
        QList<int> files;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
            files.append(fd);
        }
        say(errno == EMFILE ? QStringLiteral("exhausted") : QStringLiteral("not exhausted"));
        // The sanitizers' runtime needs a file or two to report anything at the end.
        QObject::connect(&app, &QCoreApplication::aboutToQuit, [files] {
            for (const int fd : files) {
                ::close(fd);
            }
        });
    }
    QObject::connect(&instance, &app::previnst::SingleInstance::activationRequested, &window, [&window] {
        say(QStringLiteral("activated minimized=%1 visible=%2").arg(window.isMinimized()).arg(window.isVisible()));
    });
    QTimer::singleShot(lifetime, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
