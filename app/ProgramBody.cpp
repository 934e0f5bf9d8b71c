// Program body: stale files, the windows in their order, the running instance.
#include "app/ProgramBody.h"

#include "app/SingleInstance.h"
#include "platform/DataFiles.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QWidget>

namespace ProgramBody {

void DeleteStaleFiles(const QString &programFolder)
{
    // An installed program's folder holds other programs' files too.
    if (platform::isInstalledProgram(programFolder)) {
        return;
    }
    const QDir folder(programFolder);
    for (const QString &name : {QStringLiteral("settings.ini"), QStringLiteral("setting.ini")}) {
        QFile::remove(folder.filePath(name));
    }
}

void NotifyRunningInstance(const previnst::SingleInstance &instance)
{
    instance.askToActivate();
    platform::showMessage(nullptr, QStringLiteral("Программа уже запущена!"), QStringLiteral("Предупреждение"),
                          platform::MessageIcon::Warning);
}

void BringToFront(QWidget *window)
{
    if (window->isMinimized()) {
        // Back to the state it had before it was minimised, maximised included.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void ServeLaterStarts(previnst::SingleInstance &instance, QWidget *mainWindow)
{
    QObject::connect(&instance, &previnst::SingleInstance::activationRequested, mainWindow,
                     [window = QPointer<QWidget>(mainWindow)] {
                         platform::guarded([&] {
                             if (window) {
                                 BringToFront(window);
                             }
                         });
                     });
    instance.listen();
}

} // namespace ProgramBody
