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
#include <QTextLayout>

TextViewAccessible::TextViewAccessible(QPlainTextEdit *view) : QAccessibleWidget(view, QAccessible::EditableText) {}

QPlainTextEdit *TextViewAccessible::view() const
{
    return static_cast<QPlainTextEdit *>(widget());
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
    s.readOnly = view()->isReadOnly();
    s.editable = !view()->isReadOnly();
    return s;
}

QString TextViewAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        return view()->toPlainText();
    }
    return QAccessibleWidget::text(t);
}

void TextViewAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor c = view()->textCursor();
    if (selectionIndex == 0 && c.hasSelection()) {
        *startOffset = c.selectionStart();
        *endOffset = c.selectionEnd();
    }
}

int TextViewAccessible::selectionCount() const
{
    return view()->textCursor().hasSelection() ? 1 : 0;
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
    QTextCursor c = view()->textCursor();
    c.clearSelection();
    view()->setTextCursor(c);
}

void TextViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0) {
        return;
    }
    const int count = characterCount();
    QTextCursor c = view()->textCursor();
    c.setPosition(std::clamp(startOffset, 0, count));
    c.setPosition(std::clamp(endOffset, 0, count), QTextCursor::KeepAnchor);
    view()->setTextCursor(c);
}

int TextViewAccessible::cursorPosition() const
{
    return view()->textCursor().position();
}

void TextViewAccessible::setCursorPosition(int position)
{
    QTextCursor c = view()->textCursor();
    c.setPosition(std::clamp(position, 0, characterCount()));
    view()->setTextCursor(c);
}

QString TextViewAccessible::text(int startOffset, int endOffset) const
{
    const QString all = view()->toPlainText();
    startOffset = std::clamp(startOffset, 0, int(all.size()));
    endOffset = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, startOffset, int(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

int TextViewAccessible::characterCount() const
{
    return view()->document()->characterCount() - 1; // without the closing paragraph mark
}

// The view tells where it draws the first line in sight, which is the one
// its caret rectangle is exact for; every other line is counted from there
// by the paragraphs' heights, so lines out of sight are placed right too.
QRect TextViewAccessible::localRect(int offset) const
{
    QPlainTextEdit *v = view();
    QTextDocument *doc = v->document();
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
    const QTextBlock top = v->cursorForPosition(QPoint(0, 0)).block();
    const QRect topCaret = v->cursorRect(QTextCursor(top));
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
        right = left + QFontMetrics(v->font()).horizontalAdvance(QLatin1Char(' '));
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
    return QRect(view()->viewport()->mapToGlobal(local.topLeft()), local.size());
}

int TextViewAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = view()->viewport()->mapFromGlobal(point);
    if (!view()->viewport()->rect().contains(local)) {
        return -1;
    }
    // The nearest caret position lies before or after the character hit.
    const int near = view()->cursorForPosition(local).position();
    for (int candidate : {near, near - 1}) {
        if (localRect(candidate).contains(local)) {
            return candidate;
        }
    }
    return -1;
}

void TextViewAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    QPlainTextEdit *v = view();
    const int count = characterCount();
    // The view scrolls to its caret; the caret and selection stay the user's.
    const QTextCursor kept = v->textCursor();
    QTextCursor c(v->document());
    c.setPosition(std::clamp(endIndex, 0, count));
    v->setTextCursor(c);
    v->ensureCursorVisible();
    c.setPosition(std::clamp(startIndex, 0, count));
    v->setTextCursor(c);
    v->ensureCursorVisible();
    const int scrolled = v->verticalScrollBar()->value();
    v->setTextCursor(kept);
    v->verticalScrollBar()->setValue(scrolled);
}

QString TextViewAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One font and one colour for the whole text: a single run.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
