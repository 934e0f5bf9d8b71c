#pragma once

#include "platform/Dialogs.h"

#include <QString>

class QWidget;

// The two ways of opening help.chm.

// How the "cannot open" box of a topic looks; most callers keep the defaults.
struct HelpFailureBox {
    platform::MessageIcon icon = platform::MessageIcon::Warning;
    QString caption = QStringLiteral("Справка");
};

// Shows topic (a file name inside help.chm, such as "digit.htm") in the help
// viewer. help.chm is looked up in the current directory.
void ShowHelpTopic(QWidget *owner, const QString &topic, const HelpFailureBox &failure = {});

// Opens help.chm as a whole, as the desktop would.
void OpenHelpFile(QWidget *owner);
