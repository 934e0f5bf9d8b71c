// The text view's document: shown so that it is shaped once and painted once.
#include "app/TextView.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// A paint of several rectangles, say the old and the new selection of a word
// search, reaches the view as one, and the view draws every line within their
// bounding rectangle: the whole page. Each rectangle is painted on its own.
class PaintByRectangle : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint) {
            return false;
        }
        const QRegion &region = static_cast<QPaintEvent *>(event)->region();
        if (region.rectCount() < 2) {
            return false;
        }
        for (const QRect &part : region) {
            QPaintEvent partEvent(part);
            QCoreApplication::sendEvent(watched, &partEvent);
        }
        return true;
    }
};

} // namespace

void setUpTextView(QPlainTextEdit *view)
{
    view->viewport()->installEventFilter(new PaintByRectangle(view));
}

void showDocument(QPlainTextEdit *view, const QString &text)
{
    QTextDocument *doc = view->document();
    // The view's own setPlainText also lays out the last paragraph to select
    // the whole text and give it the view's character format, which a plain
    // document has already; that layout is thrown away at once.
    doc->setPlainText(text);
    // Without the cache a line's glyphs are dropped once it is laid out and
    // shaped again for every paint.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        b.layout()->setCacheEnabled(true);
    }
    // The caret at the start, where the view's own setPlainText leaves it.
    view->setTextCursor(QTextCursor(doc));
    view->verticalScrollBar()->setValue(0);
    if (!view->isVisible()) {
        return;
    }
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    const qreal visible = view->viewport()->height();
    qreal y = 0;
    for (QTextBlock b = doc->begin(); b.isValid() && y <= visible; b = b.next()) {
        y += layout->blockBoundingRect(b).height();
    }
}
