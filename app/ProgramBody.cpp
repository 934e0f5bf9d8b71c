// Program body: stale files, the windows in their order, the running instance.
#include "app/ProgramBody.h"

#include "app/MainWindow.h"
#include "app/SingleInstance.h"
#include "platform/DataFiles.h"
#include "numerology/BirthdayWindow.h"
#include "numerology/LetterWindow.h"
#include "numerology/NameNumberWindow.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "settings/SettingsDialog.h"
#include "shell/AboutBox.h"
#include "shell/StatisticsWindow.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPlainTextEdit>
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

namespace {

// What a window built later would have seen at start.
struct AtStart {
    QString keyboardLayout;
    QDate day;
    QFont textFont;
};

template <class Make>
auto buildAsAtStart(const AtStart &start, Make make)
{
    const platform::LayoutNameHandler now =
        platform::setKeyboardLayoutHandler([layout = start.keyboardLayout] { return layout; });
    const auto window = make();
    platform::setKeyboardLayoutHandler(now);
    return window;
}

} // namespace

void CreateSecondaryWindows(TForm1 &form1, const QString &settingsFile, const QString &programFolder)
{
    SecondaryWindows windows;
    windows.form3 = new TForm3(&form1, settingsFile); // 2. settings dialog

    // The rest cost start-up time and memory that most runs never use.
    const AtStart start{platform::KeyboardLayoutName(), QDate::currentDate(), form1.RichEdit1->font()};
    TForm1 *owner = &form1;
    windows.makeForm4 = [=] { // 3. statistics window
        return buildAsAtStart(start, [&] { return new TForm4(owner); });
    };
    windows.makeForm5 = [=] { // 4. name-number window
        return buildAsAtStart(start, [&] { return new TForm5(owner); });
    };
    windows.makeAboutBox = [=] { // 5. About box
        return buildAsAtStart(start, [&] { return new TAboutBox(owner); });
    };
    windows.makeForm2 = [=] { // 6. birthday window
        return buildAsAtStart(start, [&] { return new TForm2(owner, start.day); });
    };
    windows.makeLetterBox = [=] { // 7. letter window
        return buildAsAtStart(start, [&] { return new TLetterBox(start.textFont, programFolder, owner); });
    };
    form1.setSecondaryWindows(windows);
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
