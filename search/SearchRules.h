// Search-bar input rules, normalisation and the find operation.
#pragma once

#include <QByteArray>
#include <QString>

// The search bar's rules without widgets: which characters may be typed,
// how a name is written before it is looked up, and finding a word in a text.
namespace search {

// Windows-1251 characters the search field refuses (90, '%' twice).
extern const QByteArray ForbiddenSearchChars;
// Windows-1251 characters that keep a selection from being searched for (31).
extern const QByteArray WordSeparatorChars;

// The field never holds more than this many characters; the last one clears it.
constexpr int kSearchFieldMaxLength = 35;
// A selection this long or longer is not offered for searching.
constexpr int kSearchableSelectionLimit = 25;

// A character of ForbiddenSearchChars, or one Windows-1251 lacks (a code-page
// field would have turned it into '?', itself forbidden).
bool isForbiddenSearchChar(QChar ch);
// Index of the first forbidden character, or -1.
qsizetype firstForbiddenSearchChar(QStringView text);

enum class SearchInputVerdict { Accept, Forbidden, TooLong };
// The input rules of the field, in their order: forbidden characters first, then the length.
SearchInputVerdict checkSearchInput(QStringView text);

// A character of WordSeparatorChars; line and paragraph breaks of a text view count as line ends.
bool isWordSeparator(QChar ch);
// Shorter than the limit and free of separators.
bool isSearchableSelection(QStringView text);

// The field is one line: of a text that came in with line breaks (a paste, a
// drop) only what stands before its first break is kept. before is the field's
// text before the change, after the text with the insertion; the result is
// after with the inserted part cut at its first line or paragraph break, and
// *insertionEnd is set to where the kept insertion ends.
QString cutInsertionAtLineBreak(QStringView before, QStringView after, qsizetype *insertionEnd = nullptr);

// First character upper case, the rest lower case, by the Windows-1251 rules;
// characters without case or outside the code page stay.
QString normaliseName(QStringView text);

// Position of the first occurrence of pattern that begins at or after start,
// case-sensitive, any substring; -1 when there is none or the pattern is empty.
qsizetype findText(QStringView text, QStringView pattern, qsizetype start);

// Where the next search begins after an occurrence at position found: at its
// last character, so overlapping occurrences are met; a one-character pattern
// moves on by one, or it would meet the same occurrence again.
qsizetype nextFindStart(qsizetype found, qsizetype patternLength);

// Rows the catalogue view keeps above a found node: its height in 30-pixel
// rows, rounded half to even, minus one; never negative.
int rowsAboveFoundNode(int viewHeight);

} // namespace search
