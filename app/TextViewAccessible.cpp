// What a screen reader or magnifier learns of a plain text view: its text, its
// selection, and where each character is drawn.
#include "app/TextViewAccessible.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

TextViewAccessible::TextViewAccessible(QPlainTextEdit *view)
    : QAccessibleWidget(view, QAccessible::EditableText), m_plain(view)
{
}

TextViewAccessible::TextViewAccessible(QTextEdit *view)
    : QAccessibleWidget(view, QAccessible::EditableText), m_rich(view)
{
}

QTextDocument *TextViewAccessible::document() const
{
    return m_plain ? m_plain->document() : m_rich->document();
}

QTextCursor TextViewAccessible::textCursor() const
{
    return m_plain ? m_plain->textCursor() : m_rich->textCursor();
}

void TextViewAccessible::setTextCursor(const QTextCursor &c)
{
    m_plain ? m_plain->setTextCursor(c) : m_rich->setTextCursor(c);
}

QRect TextViewAccessible::caretRect(const QTextCursor &c) const
{
    return m_plain ? m_plain->cursorRect(c) : m_rich->cursorRect(c);
}

QTextCursor TextViewAccessible::cursorAt(const QPoint &p) const
{
    return m_plain ? m_plain->cursorForPosition(p) : m_rich->cursorForPosition(p);
}

QWidget *TextViewAccessible::viewport() const
{
    return m_plain ? m_plain->viewport() : m_rich->viewport();
}

QScrollBar *TextViewAccessible::scrollBar() const
{
    return m_plain ? m_plain->verticalScrollBar() : m_rich->verticalScrollBar();
}

bool TextViewAccessible::readOnly() const
{
    return m_plain ? m_plain->isReadOnly() : m_rich->isReadOnly();
}

void TextViewAccessible::ensureCursorVisible()
{
    m_plain ? m_plain->ensureCursorVisible() : m_rich->ensureCursorVisible();
}

void *TextViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TextViewAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.multiLine = true;
    s.selectableText = true;
    s.readOnly = readOnly();
    s.editable = !readOnly();
    return s;
}

QString TextViewAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        return document()->toPlainText();
    }
    return QAccessibleWidget::text(t);
}

void TextViewAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor c = textCursor();
    if (selectionIndex == 0 && c.hasSelection()) {
        *startOffset = c.selectionStart();
        *endOffset = c.selectionEnd();
    }
}

int TextViewAccessible::selectionCount() const
{
    return textCursor().hasSelection() ? 1 : 0;
}

void TextViewAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextViewAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0) {
        return;
    }
    QTextCursor c = textCursor();
    c.clearSelection();
    setTextCursor(c);
}

void TextViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0) {
        return;
    }
    const int count = characterCount();
    QTextCursor c = textCursor();
    c.setPosition(std::clamp(startOffset, 0, count));
    c.setPosition(std::clamp(endOffset, 0, count), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

int TextViewAccessible::cursorPosition() const
{
    return textCursor().position();
}

void TextViewAccessible::setCursorPosition(int position)
{
    QTextCursor c = textCursor();
    c.setPosition(std::clamp(position, 0, characterCount()));
    setTextCursor(c);
}

QString TextViewAccessible::text(int startOffset, int endOffset) const
{
    const QString all = document()->toPlainText();
    startOffset = std::clamp(startOffset, 0, int(all.size()));
    endOffset = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, startOffset, int(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

int TextViewAccessible::characterCount() const
{
    return document()->characterCount() - 1; // without the closing paragraph mark
}

// The view tells where it draws the first line in sight, which is the one
// its caret rectangle is exact for; every other line is counted from there
// by the paragraphs' heights, so lines out of sight are placed right too.
QRect TextViewAccessible::localRect(int offset) const
{
    QTextDocument *doc = document();
    if (offset < 0 || offset >= characterCount()) {
        return {};
    }
    const QTextBlock block = doc->findBlock(offset);
    const QTextLayout *layout = block.isValid() ? block.layout() : nullptr;
    if (!layout || layout->lineCount() == 0) {
        doc->documentLayout()->blockBoundingRect(block); // lays the paragraph out
    }
    if (!layout || layout->lineCount() == 0) {
        return {};
    }
    const int inBlock = offset - block.position();
    const QTextLine line = layout->lineForTextPosition(inBlock);
    if (!line.isValid()) {
        return {};
    }
    if (!m_plain) {
        // A rich text view lays out the whole document: its caret is exact everywhere.
        QTextCursor c(doc);
        c.setPosition(offset);
        const QRect caret = caretRect(c);
        const qreal left = line.cursorToX(inBlock);
        qreal right = inBlock + 1 <= line.textStart() + line.textLength() ? line.cursorToX(inBlock + 1) : left;
        if (right <= left) {
            right = left + QFontMetrics(widget()->font()).horizontalAdvance(QLatin1Char(' '));
        }
        return QRect(caret.left(), caret.top(), std::max(1, qRound(right - left)), qRound(line.height()));
    }
    const QTextBlock top = cursorAt(QPoint(0, 0)).block();
    const QRect topCaret = caretRect(QTextCursor(top));
    const QTextLine topLine = top.layout()->lineAt(0);
    qreal y = topCaret.top() - topLine.y();
    QAbstractTextDocumentLayout *docLayout = doc->documentLayout();
    if (block.blockNumber() >= top.blockNumber()) {
        for (QTextBlock b = top; b.isValid() && b != block; b = b.next()) {
            y += docLayout->blockBoundingRect(b).height();
        }
    } else {
        for (QTextBlock b = block; b.isValid() && b != top; b = b.next()) {
            y -= docLayout->blockBoundingRect(b).height();
        }
    }
    y += line.y();
    const qreal originX = topCaret.left() - topLine.cursorToX(0);
    const qreal left = line.cursorToX(inBlock);
    qreal right = left;
    if (inBlock + 1 <= line.textStart() + line.textLength()) {
        right = line.cursorToX(inBlock + 1);
    }
    if (right <= left) { // the paragraph's end, or a wrap at a space
        right = left + QFontMetrics(widget()->font()).horizontalAdvance(QLatin1Char(' '));
    }
    const int x = qRound(originX + left);
    return QRect(x, qRound(y), std::max(1, qRound(right - left)), qRound(line.height()));
}

QRect TextViewAccessible::characterRect(int offset) const
{
    const QRect local = localRect(offset);
    if (local.isNull()) {
        return {};
    }
    return QRect(viewport()->mapToGlobal(local.topLeft()), local.size());
}

int TextViewAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = viewport()->mapFromGlobal(point);
    if (!viewport()->rect().contains(local)) {
        return -1;
    }
    // The nearest caret position lies before or after the character hit.
    const int near = cursorAt(local).position();
    for (int candidate : {near, near - 1}) {
        if (localRect(candidate).contains(local)) {
            return candidate;
        }
    }
    return -1;
}

void TextViewAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    const int count = characterCount();
    // The view scrolls to its caret; the caret and selection stay the user's.
    const QTextCursor kept = textCursor();
    QTextCursor c(document());
    c.setPosition(std::clamp(endIndex, 0, count));
    setTextCursor(c);
    ensureCursorVisible();
    c.setPosition(std::clamp(startIndex, 0, count));
    setTextCursor(c);
    ensureCursorVisible();
    const int scrolled = scrollBar()->value();
    setTextCursor(kept);
    scrollBar()->setValue(scrolled);
}

QString TextViewAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One font and one colour for the whole text: a single run.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
