// What a screen reader or magnifier learns of a plain text view: its text, its
// selection, and where each character is drawn.
#pragma once

#include <QAccessibleWidget>

class QPlainTextEdit;
class QScrollBar;
class QTextCursor;
class QTextDocument;
class QTextEdit;

// Qt's own interface for a plain text edit places every paragraph at the top
// of the document and subtracts the scroll bar's line count as pixels, and
// reads a read-only rich text view as a label; this one asks the view where
// it draws and reads both as text.
class TextViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextViewAccessible(QPlainTextEdit *view);
    explicit TextViewAccessible(QTextEdit *view);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    // In screen coordinates, as the platform's bridges expect.
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QTextDocument *document() const;
    QTextCursor textCursor() const;
    void setTextCursor(const QTextCursor &c);
    QRect caretRect(const QTextCursor &c) const;
    QTextCursor cursorAt(const QPoint &p) const;
    QWidget *viewport() const;
    QScrollBar *scrollBar() const;
    bool readOnly() const;
    void ensureCursorVisible();

    // The character's cell in the view's viewport.
    QRect localRect(int offset) const;

    QPlainTextEdit *m_plain = nullptr;
    QTextEdit *m_rich = nullptr;
};
