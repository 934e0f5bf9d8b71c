// TForm1's shell commands: printing, help, links, About and statistics.
#include "app/MainWindow.h"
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
    explicit StatusBarClicks(TForm1 *form) : QObject(form), m_form(form) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            platform::guarded([this] { m_form->StatusBar1DblClick(); });
            return true;
        }
        return false;
    }

private:
    TForm1 *m_form;
};

// The job's title, which the print dialog also offers as the PDF file's name:
// the node, not the caption "Vornel 1.5", whose ".5" would pass for an extension.
QString printTitle(const vornel::CatalogueNode *node)
{
    if (!node) {
        return QStringLiteral("Vornel");
    }
    QStringList path;
    for (const vornel::CatalogueNode *n = node; n; n = n->parent()) {
        path.prepend(n->displayText());
    }
    if (!vornel::Catalogue::HasChildren(node)) {
        path = QStringList{path.back()};
    }
    return QStringLiteral("Vornel - ") + path.join(QStringLiteral(", "));
}

} // namespace

void TForm1::installShell()
{
    StatusBar1->installEventFilter(new StatusBarClicks(this));
}

void TForm1::N29Click()
{
    try {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(printTitle(selectedNode()));
        if (!platform::choosePrinter(this, printer)) {
            return;
        }
        vornel::PrintLines(this, printer, vornel::DisplayedLines(RichEdit1));
    } catch (const std::exception &) {
        platform::showMessage(this, QStringLiteral("Нет доступа к принтеру."), QStringLiteral("Ошибка печати"),
                              platform::MessageIcon::Warning);
    }
}

void TForm1::N4Click()
{
    close();
}

void TForm1::N26Click()
{
    OpenHelpFile(this);
}

// Links go to the shell; whether it managed is not the program's concern.
void TForm1::N13Click()
{
    platform::shellOpen(vornel::HomePageAddress);
}

void TForm1::N23Click()
{
    ShowHelpTopic(this, QStringLiteral("article.htm"));
}

void TForm1::N54Click()
{
    platform::shellOpen(vornel::ArticlesPageAddress());
}

void TForm1::N12Click()
{
    if (TAboutBox *box = aboutBox()) {
        platform::execModal(box);
    }
}

void TForm1::StatusBar1DblClick()
{
    if (TForm4 *statistics = form4()) {
        platform::execModal(statistics);
    }
}
