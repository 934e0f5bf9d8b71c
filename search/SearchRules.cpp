// Search-bar input rules, normalisation and the find operation.
#include "search/SearchRules.h"

#include "platform/Cp1251.h"

#include <algorithm>

namespace search {

const QByteArray ForbiddenSearchChars = QByteArrayLiteral("qwertyuiopasdfghjklzxcvbnm"
                                                          "QWERTYUIOPASDFGHJKLZXCVBNM"
                                                          "<>*/+!@\"\xB9%:?#$%^&()=~;_-,."
                                                          "1234567890 '");

const QByteArray WordSeparatorChars = QByteArrayLiteral("\"<>*/+!:?#()=~;,."
                                                        "1234567890 '\n\r");

namespace {

bool inSet(const QByteArray &set, QChar ch)
{
    const int byte = platform::cp1251::fromUnicode(ch.unicode());
    return byte >= 0 && set.contains(char(byte));
}

} // namespace

bool isForbiddenSearchChar(QChar ch)
{
    return platform::cp1251::fromUnicode(ch.unicode()) < 0 || inSet(ForbiddenSearchChars, ch);
}

qsizetype firstForbiddenSearchChar(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isForbiddenSearchChar(text[i])) {
            return i;
        }
    }
    return -1;
}

SearchInputVerdict checkSearchInput(QStringView text)
{
    if (firstForbiddenSearchChar(text) >= 0) {
        return SearchInputVerdict::Forbidden;
    }
    if (text.size() >= kSearchFieldMaxLength) {
        return SearchInputVerdict::TooLong;
    }
    return SearchInputVerdict::Accept;
}

bool isWordSeparator(QChar ch)
{
    if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator) {
        return true;
    }
    return inSet(WordSeparatorChars, ch);
}

namespace {

bool isLineBreak(QChar ch)
{
    return ch == u'\n' || ch == u'\r' || ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator || ch == u'\v' ||
           ch == u'\f' || ch == QChar(0x85);
}

} // namespace

QString cutInsertionAtLineBreak(QStringView before, QStringView after, qsizetype *insertionEnd)
{
    // The insertion is what lies between the text the two have in common at
    // either end; the common end may not overlap the common start.
    qsizetype head = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (head < shorter && before[head] == after[head]) {
        ++head;
    }
    qsizetype tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    const QStringView inserted = after.sliced(head, after.size() - head - tail);
    qsizetype keep = 0;
    while (keep < inserted.size() && !isLineBreak(inserted[keep])) {
        ++keep;
    }
    if (insertionEnd) {
        *insertionEnd = head + keep;
    }
    QString result = after.first(head).toString();
    result += inserted.first(keep);
    result += after.last(tail);
    return result;
}

bool isSearchableSelection(QStringView text)
{
    if (text.size() >= kSearchableSelectionLimit) {
        return false;
    }
    for (QChar ch : text) {
        if (isWordSeparator(ch)) {
            return false;
        }
    }
    return true;
}

QString normaliseName(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        const int byte = platform::cp1251::fromUnicode(ch.unicode());
        if (byte < 0) {
            result.append(ch);
            continue;
        }
        const unsigned char b = static_cast<unsigned char>(byte);
        result.append(
            QChar(platform::cp1251::toUnicode(i == 0 ? platform::cp1251::upper(b) : platform::cp1251::lower(b))));
    }
    return result;
}

qsizetype findText(QStringView text, QStringView pattern, qsizetype start)
{
    if (pattern.isEmpty() || start > text.size()) {
        return -1;
    }
    return text.indexOf(pattern, std::max<qsizetype>(start, 0), Qt::CaseSensitive);
}

qsizetype nextFindStart(qsizetype found, qsizetype patternLength)
{
    return found + std::max<qsizetype>(patternLength - 1, 1);
}

int rowsAboveFoundNode(int viewHeight)
{
    if (viewHeight <= 0) {
        return 0;
    }
    int rows = viewHeight / 30;
    const int rest = viewHeight % 30;
    if (rest > 15 || (rest == 15 && rows % 2 == 1)) {
        ++rows;
    }
    return std::max(rows - 1, 0);
}

} // namespace search
