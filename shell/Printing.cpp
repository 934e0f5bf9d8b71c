// Printing the text view line by line.
#include "shell/Printing.h"

#include "platform/Dialogs.h"
#include "platform/PrintQueue.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace shell {
namespace {

constexpr qreal kPointSize = 10;
// The font shrinks so that the view's lines stay whole, down to this size;
// a line that would need smaller type is wrapped instead.
constexpr qreal kSmallestPointSize = 8;

// The view's designed face in plain style; smaller when the widest line
// would not fit the page.
QFont printFont(QPrinter &printer, const QStringList &lines, qreal pageWidth)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(kPointSize);
    const QFontMetricsF metrics(font, &printer);
    qreal widest = 0;
    for (const QString &line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    if (widest > pageWidth && widest > 0) {
        font.setPointSizeF(std::max(kSmallestPointSize, kPointSize * pageWidth / widest));
    }
    return font;
}

// The printed rows of one line: the line itself where it fits, else its
// pieces broken between words (within a word only when one word is wider
// than the page).
QStringList rowsOf(const QString &line, const QFont &font, QPrinter &printer, qreal width)
{
    if (QFontMetricsF(font, &printer).horizontalAdvance(line) <= width) {
        return {line};
    }
    QTextLayout layout(line, font, &printer);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList rows;
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(width);
        rows.append(line.mid(row.textStart(), row.textLength()));
    }
    layout.endLayout();
    return rows;
}

// The pages the dialog asked for, in the order it asked for them (1-based).
QList<int> chosenPages(const QPrinter &printer, int count)
{
    QList<int> pages;
    for (int page = 1; page <= count; ++page) {
        if (printer.printRange() != QPrinter::PageRange || printer.pageRanges().contains(page)) {
            pages.append(page);
        }
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst) {
        std::reverse(pages.begin(), pages.end());
    }
    return pages;
}

// Qt's PDF printer does not report failed writes (a full disk, a file size
// limit); a completely written file ends with its trailer.
bool pdfComplete(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    file.seek(std::max<qint64>(0, file.size() - 32));
    return file.readAll().contains("%%EOF");
}

// Writes the whole file to the opened target; false when any write fails.
bool copyTo(const QString &path, QFile &target)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        return false;
    }
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 16);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            return false;
        }
    }
    return true;
}

void reportWriteError(QWidget *parent)
{
    platform::showMessage(parent, QStringLiteral("Error Printing text."), QStringLiteral("Error"),
                          platform::MessageIcon::Error);
}

} // namespace

QStringList DisplayedLines(const QPlainTextEdit *view)
{
    QStringList lines;
    auto *layout = qobject_cast<QPlainTextDocumentLayout *>(view->document()->documentLayout());
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        if (layout) {
            layout->ensureBlockLayout(block);
        }
        const QTextLayout *text = block.layout();
        const QString blockText = block.text();
        if (!text || text->lineCount() == 0) {
            lines.append(blockText);
            continue;
        }
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            lines.append(blockText.mid(line.textStart(), line.textLength()));
        }
    }
    return lines;
}

void PrintLines(QWidget *parent, QPrinter &printer, const QStringList &lines)
{
    // The painter's origin is the top left corner of the printable area.
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const QFont font = printFont(printer, lines, page.width());
    const QFontMetricsF metrics(font, &printer);
    const qreal step = metrics.lineSpacing();
    const int rowsPerPage = std::max(1, int(page.height() / step));
    QList<QStringList> pages;
    for (const QString &line : lines) {
        for (const QString &row : rowsOf(line, font, printer, page.width())) {
            if (pages.isEmpty() || pages.back().size() == rowsPerPage) {
                pages.append(QStringList());
            }
            pages.back().append(row);
        }
    }
    if (pages.isEmpty()) {
        pages.append(QStringList()); // an empty text still gives its blank page
    }
    const QList<int> chosen = chosenPages(printer, int(pages.size()));
    if (chosen.isEmpty()) {
        return; // a range past the last page: nothing to print
    }

    // A queue that is gone, or refuses jobs, is found out before the job starts.
    const bool queue = printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty();
    if (queue && !platform::printQueueTakesJobs(printer.printerName())) {
        throw PrinterAccessError("the print queue takes no jobs");
    }
    // A PDF goes to a file of the program's first and then to its place, so
    // that every failed write there is seen.
    const QString target = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    QFile targetFile(target);
    QTemporaryDir spool;
    if (!target.isEmpty()) {
        if (!spool.isValid() || !targetFile.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            throw PrinterAccessError("the output file cannot be written");
        }
        printer.setOutputFileName(spool.filePath(QStringLiteral("job.pdf")));
    }

    QPainter painter;
    if (!painter.begin(&printer)) {
        printer.setOutputFileName(target);
        throw PrinterAccessError("printer not available");
    }
    painter.setFont(font);
    bool failed = false;
    for (qsizetype i = 0; i < chosen.size() && !failed; ++i) {
        if (i > 0 && !printer.newPage()) {
            failed = true;
            break;
        }
        qreal y = 0;
        for (const QString &row : pages[chosen[i] - 1]) {
            painter.drawText(QPointF(0, y + metrics.ascent()), row);
            y += step;
        }
    }
    // Closing ends the job and sends it, also after a failure.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        failed = true;
    }
    if (queue && !failed && platform::lastPrintJobRefused()) {
        throw PrinterAccessError("the print queue refused the job");
    }
    if (!target.isEmpty()) {
        const QString spooled = printer.outputFileName();
        printer.setOutputFileName(target);
        failed = failed || !pdfComplete(spooled) || !copyTo(spooled, targetFile);
        targetFile.close();
        failed = failed || targetFile.error() != QFileDevice::NoError;
    }
    if (failed) {
        reportWriteError(parent);
    }
}

} // namespace shell
