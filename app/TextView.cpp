// The text view's document: shown so that it is shaped once and painted once.
#include "app/TextView.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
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

// The text is read-only and nothing takes a drop of it, yet a press inside
// the selection arms a text drag, and a drag started from the view's
// autoscroll with no button really down crashes the platform's drag code.
// A press inside the selection therefore starts a new selection instead, and
// a press whose release went elsewhere (to a context menu opened with the
// other button, to another window) is ended here, so the view
// never goes on selecting or scrolling as if the button were still down.
class NoTextDrag : public QObject {
public:
    explicit NoTextDrag(QPlainTextEdit *view) : QObject(view), m_view(view) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (watched == m_view->viewport()) {
                pressed(static_cast<QMouseEvent *>(event));
            }
            break;
        case QEvent::MouseButtonRelease:
            if (watched == m_view->viewport() && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
                m_leftDown = false;
            }
            break;
        case QEvent::MouseMove:
            if (watched == m_view->viewport() && !(static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton)) {
                endPress();
            }
            break;
        case QEvent::Timer: // the autoscroll, which moves as if the button were down
            if (watched == m_view && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
                endPress();
            }
            break;
        case QEvent::FocusOut: // a context menu or another window took the pointer
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
        case QEvent::UngrabMouse:
            endPress();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void pressed(QMouseEvent *event)
    {
        if (event->button() != Qt::LeftButton) {
            endPress(); // the other button ends the selection, as its menu takes the pointer
            return;
        }
        m_leftDown = true;
        QTextCursor cursor = m_view->textCursor();
        if (!cursor.hasSelection()) {
            return;
        }
        const int at = m_view->cursorForPosition(event->position().toPoint()).position();
        if (at >= cursor.selectionStart() && at <= cursor.selectionEnd()) {
            cursor.clearSelection();
            m_view->setTextCursor(cursor);
        }
    }

    void endPress()
    {
        if (!m_leftDown) {
            return;
        }
        m_leftDown = false;
        QWidget *viewport = m_view->viewport();
        const QPoint global = QCursor::pos();
        const QPointF local = viewport->mapFromGlobal(global);
        QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton,
                            QGuiApplication::keyboardModifiers());
        QCoreApplication::sendEvent(viewport, &release);
    }

    QPlainTextEdit *m_view;
    bool m_leftDown = false;
};

} // namespace

void setUpTextView(QPlainTextEdit *view)
{
    view->viewport()->installEventFilter(new PaintByRectangle(view));
    auto *noDrag = new NoTextDrag(view);
    view->viewport()->installEventFilter(noDrag);
    view->installEventFilter(noDrag);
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

void setTextColours(QPlainTextEdit *view, const QColor &text, const QColor &background)
{
    QPalette p = view->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Base, background);
        p.setColor(group, QPalette::Window, background);
        p.setColor(group, QPalette::Highlight, text);
        p.setColor(group, QPalette::HighlightedText, background);
    }
    view->setPalette(p);
    view->viewport()->update();
}

QColor textColour(const QPlainTextEdit *view)
{
    return view->palette().color(QPalette::Text);
}

QColor backgroundColour(const QPlainTextEdit *view)
{
    return view->palette().color(QPalette::Base);
}
