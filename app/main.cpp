#include "app/ProgramBody.h"
#include "app/Unit1.h"
#include "app/previnst.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // One instance per user: the lock is taken before anything else.
    previnst::SingleInstance instance(previnst::namesFor(QStringLiteral("Vnl")));

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vornel"));
    platform::setApplicationTitle(QStringLiteral("Vornel"));
    if (instance.PreviousInstance()) {
        ProgramBody::NotifyRunningInstance(instance);
        return 0;
    }
    ProgramBody::DeleteStaleFiles(QCoreApplication::applicationDirPath());
    platform::registerFontSubstitutes();

    // The windows, created once in this order; closing the first ends the program.
    TForm1 form1; // 1. main window
    SecondaryWindows windows;
    // 2. TForm3 (settings dialog)
    // 3. TForm4 (statistics window)
    // 4. TForm5 (name-number window)
    // 5. TAboutBox
    // 6. TForm2 (birthday window)
    // 7. TLetterBox (letter window)
    form1.setSecondaryWindows(windows);

    ProgramBody::ServeLaterStarts(instance, &form1);
    form1.show();
    return QApplication::exec();
}
