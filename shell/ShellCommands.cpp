// The main window's shell commands: printing, help, links, About and statistics.
#include "shell/ShellCommands.h"

#include "app/SecondaryWindows.h"
#include "app/Selection.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/PrintDialog.h"
#include "shell/AboutBox.h"
#include "shell/HelpTopics.h"
#include "shell/Links.h"
#include "shell/Printing.h"
#include "shell/StatisticsWindow.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStatusBar>
#include <QStringList>
#include <exception>

namespace {

// A double click anywhere on the status bar, its panels included.
class StatusBarClicks : public QObject {
public:
    explicit StatusBarClicks(shell::ShellCommands *commands) : QObject(commands), m_commands(commands) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            platform::guarded([this] { m_commands->showStatistics(); });
            return true;
        }
        return false;
    }

private:
    shell::ShellCommands *m_commands;
};

// The job's title, which the print dialog also offers as the PDF file's name:
// the node, not the caption "Vornel 1.5", whose ".5" would pass for an extension.
QString printTitle(const catalogue::CatalogueNode *node)
{
    if (!node) {
        return QStringLiteral("Vornel");
    }
    QStringList path;
    for (const catalogue::CatalogueNode *n = node; n; n = n->parent()) {
        path.prepend(n->displayText());
    }
    if (!catalogue::Catalogue::HasChildren(node)) {
        path = QStringList{path.back()};
    }
    return QStringLiteral("Vornel - ") + path.join(QStringLiteral(", "));
}

} // namespace

namespace shell {

ShellCommands::ShellCommands(const Parts &parts) : QObject(parts.window), m_parts(parts)
{
    m_parts.statusBar->installEventFilter(new StatusBarClicks(this));
}

void ShellCommands::print()
{
    try {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(printTitle(m_parts.selection->selectedNode()));
        if (!platform::choosePrinter(m_parts.window, printer)) {
            return;
        }
        shell::PrintLines(m_parts.window, printer, shell::DisplayedLines(m_parts.text));
    } catch (const std::exception &) {
        platform::showMessage(m_parts.window, QStringLiteral("Нет доступа к принтеру."),
                              QStringLiteral("Ошибка печати"), platform::MessageIcon::Warning);
    }
}

void ShellCommands::quit()
{
    m_parts.window->close();
}

void ShellCommands::openHelp()
{
    OpenHelpFile(m_parts.window);
}

// Links go to the shell; whether it managed is not the program's concern.
void ShellCommands::openHomePage()
{
    platform::shellOpen(shell::HomePageAddress);
}

void ShellCommands::openHelpArticles()
{
    ShowHelpTopic(m_parts.window, QStringLiteral("article.htm"));
}

void ShellCommands::openSiteArticles()
{
    platform::shellOpen(shell::ArticlesPageAddress());
}

void ShellCommands::showAbout()
{
    if (TAboutBox *box = SecondaryWindows::built(m_parts.windows->aboutBox, m_parts.windows->makeAboutBox)) {
        platform::execModal(box);
    }
}

void ShellCommands::showStatistics()
{
    if (TForm4 *statistics = SecondaryWindows::built(m_parts.windows->form4, m_parts.windows->makeForm4)) {
        platform::execModal(statistics);
    }
}

} // namespace shell
