// The print dialog behind a seam, so tests choose a printer at once.
#include "platform/PrintDialog.h"

#include "platform/Dialogs.h"

#include <QPrintDialog>
#include <QPrinter>
#include <utility>

namespace platform {
namespace {

PrintDialogHandler &handler()
{
    static PrintDialogHandler h;
    return h;
}

bool realPrintDialog(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    // A range of pages, but no selection and no current page: the whole text
    // is printed. The file entry stays: it is how Qt's dialog lists its PDF
    // printer, the only printer of a machine without one.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintPageRange);
    // The dialog's free-form list of pages for a print queue turns every entry
    // down as invalid in this Qt; "from ... to" stays.
    for (const char *name : {"pagesRadioButton", "pagesLineEdit"}) {
        if (auto *pages = dialog.findChild<QWidget *>(QString::fromLatin1(name))) {
            pages->hide();
        }
    }
    const AboveStayOnTop above(&dialog);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

bool choosePrinter(QWidget *parent, QPrinter &printer)
{
    return handler() ? handler()(parent, printer) : realPrintDialog(parent, printer);
}

PrintDialogHandler setPrintDialogHandler(PrintDialogHandler h)
{
    return std::exchange(handler(), std::move(h));
}

} // namespace platform
