// Program body: stale files, the windows in their order, the running instance.
#pragma once

#include <QString>

class QWidget;
class TForm1;

namespace app::previnst {
class SingleInstance;
}

// The steps of the program body around the creation of the windows.
namespace app::ProgramBody {

// Deletes the stale settings files "settings.ini" and "setting.ini" of the
// program's folder; a file that cannot be deleted stays. An installed
// program's folder is left alone. Beside the settings file, when given, the
// copies that a save cut short left go too.
void DeleteStaleFiles(const QString &programFolder, const QString &settingsFile = {});

// The windows after the main window, in the order they come to be: the
// settings dialog at once, for it applies the saved settings to the main
// window; the others when first needed, as they would have been at start.
void CreateSecondaryWindows(TForm1 &form1, const QString &settingsFile, const QString &programFolder);

// A later start: brings the running instance to the front and tells the user.
void NotifyRunningInstance(const app::previnst::SingleInstance &instance);

// Restores a minimised window and brings it to the front, with the
// activation token of the start that asked where the desktop needs one;
// where the desktop refuses, the window asks for attention.
void BringToFront(QWidget *window, const QString &activationToken = {});

// The first instance answers later starts by bringing its main window to the front.
void ServeLaterStarts(app::previnst::SingleInstance &instance, QWidget *mainWindow);

// The end of the session: SIGTERM and SIGHUP close the program as the user
// would (through the event loop, so the main window writes its settings);
// a second one ends it at once. When the session manager asks the program
// to save, the main window writes its settings as at a close. When the
// display goes away, the settings are written before Qt ends the program.
void EndWithTheSession(TForm1 &form1);

} // namespace app::ProgramBody
