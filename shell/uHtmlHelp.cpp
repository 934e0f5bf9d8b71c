#include "shell/uHtmlHelp.h"

void ShowHelpTopic(QWidget *, const QString &, const HelpFailureBox &) {}

void OpenHelpFile(QWidget *) {}
