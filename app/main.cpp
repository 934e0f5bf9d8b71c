// Program entry.
#include "app/ProgramBody.h"
#include "app/MainWindow.h"
#include "app/SingleInstance.h"
#include "numerology/BirthdayWindow.h"
#include "numerology/NameNumberWindow.h"
#include "numerology/LetterWindow.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Translations.h"
#include "shell/AboutBox.h"
#include "shell/ProgramPicture.h"
#include "shell/StatisticsWindow.h"
#include "settings/SettingsDialog.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QPlainTextEdit>

int main(int argc, char *argv[])
{
    // One instance per user: the lock is taken before anything else.
    previnst::SingleInstance instance(previnst::namesFor(QStringLiteral("Vnl")));

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vornel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.vornel"));
    platform::setApplicationTitle(QStringLiteral("Vornel"));
    QApplication::setWindowIcon(vornel::ProgramIcon());
    // Qt's own texts (context menus, message boxes, standard dialogs) in Russian.
    platform::installQtTranslations();
    if (instance.PreviousInstance()) {
        ProgramBody::NotifyRunningInstance(instance);
        return 0;
    }
    ProgramBody::DeleteStaleFiles(QCoreApplication::applicationDirPath());
    platform::registerFontSubstitutes();

    // Where the settings live is decided once, so reading and writing agree.
    const QString settingsFile = settings::settingsLocation(QCoreApplication::applicationDirPath());

    // The windows, created once in this order; closing the first ends the program.
    TForm1 form1(vornel::Catalogue(), settingsFile); // 1. main window
    SecondaryWindows windows;
    windows.form3 = new TForm3(&form1, settingsFile); // 2. settings dialog
    windows.form4 = new TForm4(&form1); // 3. statistics window
    windows.form5 = new TForm5(&form1); // 4. name-number window, owned by the main window
    windows.aboutBox = new TAboutBox(&form1); // 5. About box
    windows.form2 = new TForm2(&form1); // 6. birthday window
    windows.letterBox =                 // 7. letter window
        new TLetterBox(form1.RichEdit1->font(), QCoreApplication::applicationDirPath(), &form1);
    form1.setSecondaryWindows(windows);

    ProgramBody::ServeLaterStarts(instance, &form1);
    form1.show();
    return QApplication::exec();
}
