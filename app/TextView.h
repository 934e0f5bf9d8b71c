// The text view's document: shown so that it is shaped once and painted once.
#pragma once

class QColor;
class QPlainTextEdit;
class QString;

// Makes the view paint only the lines a change touched: the view itself
// draws every line between the first and the last changed rectangle. The
// text cannot be dragged out of the view, and a press whose release never
// reached the view is ended.
void setUpTextView(QPlainTextEdit *view);

// Shows a document from its start. Each line is shaped once, when it is laid
// out, and kept for painting; the lines on screen are laid out before the
// first paint, so the scroll bar gets its final range at once and is painted
// once.
void showDocument(QPlainTextEdit *view, const QString &text);

// The text's colour and the background; the selection shows them swapped.
void setTextColours(QPlainTextEdit *view, const QColor &text, const QColor &background);
QColor textColour(const QPlainTextEdit *view);
QColor backgroundColour(const QPlainTextEdit *view);
