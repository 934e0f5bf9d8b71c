// Printing the text view line by line.
#pragma once

#include <QStringList>
#include <stdexcept>

class QPlainTextEdit;
class QPrinter;
class QWidget;

namespace shell {

// The printer could not be opened: no printer, an invalid one, or one that refuses the job.
class PrinterAccessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The lines of the view as it shows them now: a wrapped paragraph gives one
// line per displayed line, without the paragraph's line break.
QStringList DisplayedLines(const QPlainTextEdit *view);

// Prints the lines as one job, each under the previous one, a new page when
// the page is full; the job is closed in every case. A failure while writing
// or closing shows "Error Printing text." here; a printer that cannot be
// opened throws PrinterAccessError for the caller to report.
void PrintLines(QWidget *parent, QPrinter &printer, const QStringList &lines);

} // namespace shell
