// The print dialog behind a seam, so tests choose a printer at once.
#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace platform {

using PrintDialogHandler = std::function<bool(QWidget *parent, QPrinter &printer)>;

// The platform's print dialog with a page range but no selection: the user
// chooses the printer, its settings, the pages and their order into printer.
// False when cancelled.
bool choosePrinter(QWidget *parent, QPrinter &printer);

// Replace the handler; an empty function restores the real one. Returns the previous handler.
PrintDialogHandler setPrintDialogHandler(PrintDialogHandler handler);

} // namespace platform
