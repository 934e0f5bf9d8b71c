// Printing the text view line by line.
#include "shell/Printing.h"

#include "platform/Dialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

namespace vornel {
namespace {

constexpr qreal kPointSize = 10;
constexpr qreal kSmallestPointSize = 6;

// The view's designed face in plain style; smaller when the widest line
// would not fit the page, so that no text is cut off.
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

// Qt's PDF printer does not report failed writes (a full disk, a file size
// limit); a completely written file ends with its trailer.
bool outputFileComplete(const QPrinter &printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
        return true;
    }
    QFile file(printer.outputFileName());
    const QFileInfo info(file);
    if (!info.isFile()) {
        // A device or a pipe cannot be read back.
        return info.exists();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    file.seek(std::max<qint64>(0, file.size() - 32));
    return file.readAll().contains("%%EOF");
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
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw PrinterAccessError("printer not available");
    }
    // The painter's origin is the top left corner of the printable area.
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const QFont font = printFont(printer, lines, page.width());
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const qreal step = metrics.lineSpacing();

    bool failed = false;
    qreal y = 0;
    for (const QString &line : lines) {
        if (y > 0 && y + step > page.height()) {
            if (!printer.newPage()) {
                failed = true;
                break;
            }
            y = 0;
        }
        painter.drawText(QPointF(0, y + metrics.ascent()), line);
        y += step;
    }
    // Closing ends the job and sends it, also after a failure.
    if (!painter.end() || printer.printerState() == QPrinter::Error || !outputFileComplete(printer)) {
        failed = true;
    }
    if (failed) {
        reportWriteError(parent);
    }
}

} // namespace vornel
