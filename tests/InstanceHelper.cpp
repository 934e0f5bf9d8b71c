// Stands in for a start of the program in the single-instance tests:
//   vornel_instance_helper LOCKFILE SOCKET LIFETIME_MS
// A first instance prints "first", waits minimised and prints "activated"
// with its window state when a later start asks it to the front; a later
// start prints the message it would show and ends.
#include "app/ProgramBody.h"
#include "app/SingleInstance.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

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
    previnst::SingleInstance instance({QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])});
    const int lifetime = QByteArray(argv[3]).toInt();

    QApplication app(argc, argv);
    if (instance.PreviousInstance()) {
        platform::setMessageHandler([](const platform::MessageRequest &r) {
            say(QStringLiteral("message %1|%2|%3")
                    .arg(r.caption, r.text)
                    .arg(r.icon == platform::MessageIcon::Warning ? QStringLiteral("warning")
                                                                  : QStringLiteral("other")));
        });
        ProgramBody::NotifyRunningInstance(instance);
        return 0;
    }

    say(QStringLiteral("first"));
    QWidget window;
    window.showMinimized();
    ProgramBody::ServeLaterStarts(instance, &window);
    QObject::connect(&instance, &previnst::SingleInstance::activationRequested, &window, [&window] {
        say(QStringLiteral("activated minimized=%1 visible=%2").arg(window.isMinimized()).arg(window.isVisible()));
    });
    QTimer::singleShot(lifetime, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
