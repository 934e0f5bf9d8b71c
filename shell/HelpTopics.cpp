// ShowHelpTopic and OpenHelpFile with their failure messages.
#include "shell/HelpTopics.h"

#include "platform/DataFiles.h"
#include "shell/ChmFile.h"
#include "shell/HelpViewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>

namespace {

const QString HelpFileName = QStringLiteral("help.chm");

// The one help window of the run, the counterpart of the system's HTML Help window.
QPointer<shell::HelpViewer> g_viewer;
shell::help::ViewerHandler g_handler;

// The help window must answer while a modal window is open, so it belongs to
// the window that asked for help, as an owned window of its own.
shell::HelpViewer *viewerFor(QWidget *owner)
{
    QWidget *host = owner ? owner->window() : nullptr;
    if (!g_viewer) {
        g_viewer = new shell::HelpViewer(host);
        if (host) {
            const QRect area = host->screen() ? host->screen()->availableGeometry() : QRect();
            QRect frame(QPoint(), g_viewer->size());
            frame.moveCenter(host->geometry().center());
            if (area.isValid()) {
                frame.moveLeft(qBound(area.left(), frame.left(), qMax(area.left(), area.right() - frame.width())));
                frame.moveTop(qBound(area.top(), frame.top(), qMax(area.top(), area.bottom() - frame.height())));
            }
            g_viewer->move(frame.topLeft());
        }
        static const bool cleanUpAtQuit =
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { shell::help::destroyViewer(); });
        Q_UNUSED(cleanUpAtQuit);
    } else if (g_viewer->parentWidget() != host) {
        const QRect geometry = g_viewer->geometry();
        g_viewer->setParent(host, g_viewer->windowFlags() | Qt::Window);
        g_viewer->setGeometry(geometry);
    }
    return g_viewer;
}

bool openInViewer(QWidget *owner, const QString &target)
{
    const qsizetype separator = target.indexOf(QLatin1String("::"));
    const QString fileName = separator < 0 ? target : target.left(separator);
    const QString topic = separator < 0 ? QString() : target.mid(separator + 2);
    // Resolved now: the viewer keeps reading the file whatever the current directory becomes.
    auto file = std::make_shared<shell::ChmFile>(QFileInfo(fileName).absoluteFilePath());
    if (!file->isOpen()) {
        return false;
    }
    const QString page = topic.isEmpty() ? file->defaultTopic() : shell::ChmFile::topicPath(topic);
    if (page.isEmpty() || !file->read(page)) {
        return false;
    }
    shell::HelpViewer *viewer = viewerFor(owner);
    viewer->showTopic(std::move(file), topic);
    platform::showInFront(viewer);
    return true;
}

} // namespace

void ShowHelpTopic(QWidget *owner, const QString &topic, const HelpFailureBox &failure)
{
    const QString helpFile = platform::findDataFile(HelpFileName);
    if (!QFileInfo(helpFile).isFile()) {
        platform::showMessage(owner, QStringLiteral("Справочный файл не найден!"), QStringLiteral("Справка"),
                              platform::MessageIcon::Information);
        return;
    }
    if (!shell::help::showInViewer(owner, helpFile + QStringLiteral("::/") + topic)) {
        platform::showMessage(owner, QStringLiteral("Невозможно открыть справочный файл!"), failure.caption,
                              failure.icon);
    }
}

void OpenHelpFile(QWidget *owner)
{
    // As the desktop would: a missing or unreadable file simply opens nothing.
    shell::help::showInViewer(owner, platform::findDataFile(HelpFileName));
}

namespace shell::help {

bool showInViewer(QWidget *owner, const QString &target)
{
    return g_handler ? g_handler(owner, target) : openInViewer(owner, target);
}

ViewerHandler setViewerHandler(ViewerHandler handler)
{
    return std::exchange(g_handler, std::move(handler));
}

shell::HelpViewer *viewer()
{
    return g_viewer;
}

void destroyViewer()
{
    delete g_viewer.data();
}

} // namespace shell::help
