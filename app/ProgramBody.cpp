// Program body: stale files, the windows in their order, the running instance.
#include "app/ProgramBody.h"

#include "app/MainWindow.h"
#include "app/SingleInstance.h"
#include "numerology/BirthdayWindow.h"
#include "numerology/LetterWindow.h"
#include "numerology/NameNumberWindow.h"
#include "platform/DataFiles.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/Profile.h"
#include "settings/SettingsDialog.h"
#include "shell/AboutBox.h"
#include "shell/StatisticsWindow.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace app::ProgramBody {
namespace {

// How long the desktop may take to activate a window before it counts as refused.
constexpr int kActivationWaitMs = 500;

} // namespace

void DeleteStaleFiles(const QString &programFolder, const QString &settingsFile)
{
    if (!settingsFile.isEmpty()) {
        platform::Profile::removeStaleCopies(settingsFile);
    }
    // An installed program's folder holds other programs' files too.
    if (platform::isInstalledProgram(programFolder)) {
        return;
    }
    const QDir folder(programFolder);
    for (const QString &name : {QStringLiteral("settings.ini"), QStringLiteral("setting.ini")}) {
        QFile::remove(folder.filePath(name));
    }
}

namespace {

// What a window built later would have seen at start.
struct AtStart {
    QString keyboardLayout;
    QDate day;
    QFont textFont;
};

} // namespace

void CreateSecondaryWindows(TForm1 &form1, const QString &settingsFile, const QString &programFolder)
{
    SecondaryWindows windows;
    // They cost start-up time and memory that most runs never use; the main
    // window has applied what the settings dialog would have at start.
    const AtStart start{form1.keyboardLayoutAtStart(), QDate::currentDate(), form1.RichEdit1->font()};
    TForm1 *owner = &form1;
    windows.makeForm3 = [=] { // 2. settings dialog
        return new TForm3(*owner, owner, settingsFile, owner->startSettings(), start.keyboardLayout);
    };
    windows.makeForm4 = [=] { return new TForm4(owner, start.keyboardLayout); };            // 3. statistics window
    windows.makeForm5 = [=] { return new TForm5(owner, start.keyboardLayout); };            // 4. name-number window
    windows.makeAboutBox = [=] { return new TAboutBox(owner, start.keyboardLayout); };      // 5. About box
    windows.makeForm2 = [=] { return new TForm2(owner, start.day, start.keyboardLayout); }; // 6. birthday window
    windows.makeLetterBox = [=] { // 7. letter window, which the rule does not cover
        return new TLetterBox(start.textFont, programFolder, owner);
    };
    form1.setSecondaryWindows(windows);
}

void NotifyRunningInstance(const app::previnst::SingleInstance &instance)
{
    instance.askToActivate();
    platform::showMessage(nullptr, QStringLiteral("Программа уже запущена!"), QStringLiteral("Предупреждение"),
                          platform::MessageIcon::Warning);
}

void BringToFront(QWidget *window, const QString &activationToken)
{
    if (window->isMinimized()) {
        // Back to the state it had before it was minimised, maximised included.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    window->show();
    window->raise();
    // A Wayland compositor lets a window forward only with a token of the
    // start that asked for it; Qt takes it from the environment when it asks.
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (wayland && !activationToken.isEmpty()) {
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toLatin1());
    }
    window->activateWindow();
    if (wayland) {
        qunsetenv("XDG_ACTIVATION_TOKEN"); // left only where Qt could not use it
    }
    // Where the desktop refuses, the window at least asks for attention.
    QTimer::singleShot(kActivationWaitMs, window, [window = QPointer<QWidget>(window)] {
        if (window && !window->isActiveWindow()) {
            QApplication::alert(window);
        }
    });
}

void ServeLaterStarts(app::previnst::SingleInstance &instance, QWidget *mainWindow)
{
    QObject::connect(&instance, &app::previnst::SingleInstance::activationRequested, mainWindow,
                     [window = QPointer<QWidget>(mainWindow)](const QString &token) {
                         platform::guarded([&] {
                             if (window) {
                                 BringToFront(window, token);
                             }
                         });
                     });
    instance.listen();
}

namespace {

// The signals reach the event loop through a pipe: a handler may only write.
int g_signalPipe[2] = {-1, -1};
std::atomic<int> g_endRequests{0};

void onEndSignal(int signal)
{
    if (g_endRequests.fetch_add(1) > 0) {
        // Asked again while closing: end now, as without a handler.
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        return;
    }
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

QPointer<TForm1> g_mainWindow;
QtMessageHandler g_previousHandler = nullptr;

// Qt ends the program with exit(1) right after this warning when the display
// connection breaks; the windows are still there to be read.
void onQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static bool saved = false;
    if (type == QtWarningMsg && !saved && g_mainWindow &&
        (message.startsWith(QLatin1String("The X11 connection broke")) ||
         message.startsWith(QLatin1String("The Wayland connection broke")))) {
        saved = true;
        try {
            g_mainWindow->FormDestroy(); // no error box: there is no display to show it on
        } catch (...) {
        }
    }
    if (g_previousHandler) {
        g_previousHandler(type, context, message);
    } else {
        qt_message_output(type, context, message);
    }
}

} // namespace

void EndWithTheSession(TForm1 &form1)
{
    g_mainWindow = &form1;
    g_previousHandler = qInstallMessageHandler(onQtMessage);

    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &form1,
                     [window = QPointer<TForm1>(&form1)](QSessionManager &) {
                         platform::guarded([&] {
                             if (window) {
                                 window->FormDestroy();
                             }
                         });
                     });

    if (g_signalPipe[0] < 0 && ::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &form1);
    QObject::connect(notifier, &QSocketNotifier::activated, &form1, [&form1] {
        char bytes[16];
        while (::read(g_signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        // As the user's close: every loop ends, modal dialogs' too, and the
        // main window writes its settings as it goes.
        form1.close();
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP}) {
        ::sigaction(signal, &action, nullptr);
    }
}

} // namespace app::ProgramBody
