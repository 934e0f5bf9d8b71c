// Program entry.
#include "app/Accessibility.h"
#include "app/DeferredStyleIcons.h"
#include "app/MainWindow.h"
#include "app/ProgramBody.h"
#include "app/SingleInstance.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Translations.h"
#include "settings/SettingsFile.h"
#include "shell/ProgramPicture.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {

// Qt 6.4 can hang for good while it closes its Wayland connection (its event
// thread waits on the display it is told to leave). Once the windows are
// gone and the settings written nothing is left to tidy, so the process ends
// there.
[[noreturn]] void endWithoutClosingTheDisplay(int code)
{
    std::fflush(nullptr);
    ::_exit(code);
}

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The program's icon is drawn and handed to the window system once the main
// window has painted for the first time: the first paint does not wait for it.
class IconAfterFirstPaint : public QObject {
public:
    explicit IconAfterFirstPaint(QWidget *window) : QObject(window), m_window(window)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_window) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(shell::ProgramIcon());
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

int main(int argc, char *argv[])
{
    // One instance per user: the lock is taken before anything else.
    app::previnst::SingleInstance instance(app::previnst::namesFor(QStringLiteral("Vnl")));

    QApplication app(argc, argv);
    app::deferredicons::install();
    app::accessibility::install();
    QApplication::setApplicationName(QStringLiteral("Vornel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.vornel"));
    platform::setApplicationTitle(QStringLiteral("Vornel"));
    // Qt's own texts (context menus, message boxes, standard dialogs) in Russian.
    platform::installQtTranslations();
    if (instance.PreviousInstance()) {
        QApplication::setWindowIcon(shell::ProgramIcon());
        app::ProgramBody::NotifyRunningInstance(instance);
        if (onWayland()) {
            endWithoutClosingTheDisplay(0);
        }
        return 0;
    }
    // Where the settings live is decided once, so reading and writing agree.
    const QString settingsFile = settings::settingsLocation(QCoreApplication::applicationDirPath());
    app::ProgramBody::DeleteStaleFiles(QCoreApplication::applicationDirPath(), settingsFile);
    platform::registerFontSubstitutes();

    int code = 0;
    {
        // The windows, created once in this order (the later ones when first
        // needed); closing the first ends the program.
        TForm1 form1(catalogue::Catalogue(), settingsFile); // 1. main window
        app::ProgramBody::CreateSecondaryWindows(form1, settingsFile, QCoreApplication::applicationDirPath());

        app::ProgramBody::ServeLaterStarts(instance, &form1);
        app::ProgramBody::EndWithTheSession(form1);
        new IconAfterFirstPaint(&form1);
        form1.show();
        code = QApplication::exec();
    } // the main window writes the settings file as it goes
    if (onWayland()) {
        instance.~SingleInstance(); // its socket goes before the lock, as at every end
        endWithoutClosingTheDisplay(code);
    }
    return code;
}
