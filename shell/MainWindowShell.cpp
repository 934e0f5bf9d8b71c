// TForm1's shell commands: printing, help, links, About and statistics.
#include "app/MainWindow.h"
#include "shell/HelpTopics.h"

void TForm1::N29Click() {}

void TForm1::N4Click()
{
    close();
}

void TForm1::N26Click()
{
    OpenHelpFile(this);
}

void TForm1::N13Click() {}

void TForm1::N23Click()
{
    ShowHelpTopic(this, QStringLiteral("article.htm"));
}

void TForm1::N54Click() {}
void TForm1::N12Click() {}
void TForm1::StatusBar1DblClick() {}
