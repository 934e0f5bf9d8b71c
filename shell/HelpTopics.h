// ShowHelpTopic and OpenHelpFile with their failure messages.
#pragma once

#include "platform/Dialogs.h"

#include <QString>
#include <functional>

class QWidget;

namespace shell {
class HelpViewer;
}

// The two ways of opening help.chm.

// How the "cannot open" box of a topic looks; most callers keep the defaults.
struct HelpFailureBox {
    platform::MessageIcon icon = platform::MessageIcon::Warning;
    QString caption = QStringLiteral("Справка");
};

// Shows topic (a file name inside help.chm, such as "digit.htm") in the help
// viewer. help.chm is looked up in the current directory, then beside the
// executable and in the installed data folder.
void ShowHelpTopic(QWidget *owner, const QString &topic, const HelpFailureBox &failure = {});

// Opens help.chm as a whole, as the desktop would.
void OpenHelpFile(QWidget *owner);

namespace shell::help {

// Asks the help viewer for a target: "help.chm::/digit.htm" for a topic,
// "help.chm" for the file's default topic. False when the file does not open
// as a help file or lacks the topic; the viewer is then left as it was.
using ViewerHandler = std::function<bool(QWidget *owner, const QString &target)>;
bool showInViewer(QWidget *owner, const QString &target);
// Replaces the viewer (tests); an empty function restores the real one. Returns the previous handler.
ViewerHandler setViewerHandler(ViewerHandler handler);

// The program's help window once a help call has opened it, else null.
shell::HelpViewer *viewer();
// Closes and destroys the help window (the end of the run, tests).
void destroyViewer();

} // namespace shell::help
