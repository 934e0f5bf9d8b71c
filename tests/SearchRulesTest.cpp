// Tests of the search-bar input rules.
#include "search/SearchRules.h"

#include "platform/Cp1251.h"

#include <QSet>
#include <gtest/gtest.h>

using search::SearchInputVerdict;

TEST(SearchRules, forbiddenAndSeparatorSetsHoldTheListedCharacters)
{
    EXPECT_EQ(search::ForbiddenSearchChars.size(), 90);
    const QSet<char> distinct(search::ForbiddenSearchChars.begin(), search::ForbiddenSearchChars.end());
    EXPECT_EQ(distinct.size(), 89); // '%' stands twice
    EXPECT_TRUE(distinct.contains(char(185)));
    EXPECT_EQ(search::WordSeparatorChars.size(), 31);
    EXPECT_TRUE(search::WordSeparatorChars.endsWith("\n\r"));
}

TEST(SearchRules, everyForbiddenCharacterIsRefusedAndEveryCyrillicLetterTaken)
{
    for (char byte : search::ForbiddenSearchChars) {
        const QChar ch(platform::cp1251::toUnicode(static_cast<unsigned char>(byte)));
        EXPECT_TRUE(search::isForbiddenSearchChar(ch)) << int(static_cast<unsigned char>(byte));
    }
    for (int byte = 0xC0; byte <= 0xFF; ++byte) {
        EXPECT_FALSE(search::isForbiddenSearchChar(QChar(platform::cp1251::toUnicode(byte)))) << byte;
    }
    EXPECT_FALSE(search::isForbiddenSearchChar(QChar(u'ё')));
    EXPECT_FALSE(search::isForbiddenSearchChar(QChar(u'Ё')));
}

TEST(SearchRules, inputRulesByClassOfCharacter)
{
    struct Case {
        QString text;
        SearchInputVerdict verdict;
    };
    const Case cases[] = {
        {QString(), SearchInputVerdict::Accept},
        {QStringLiteral("Анна"), SearchInputVerdict::Accept},
        {QStringLiteral("Анна-"), SearchInputVerdict::Forbidden}, // sign
        {QStringLiteral("Аннаq"), SearchInputVerdict::Forbidden}, // Latin lower case
        {QStringLiteral("ZАнна"), SearchInputVerdict::Forbidden}, // Latin upper case
        {QStringLiteral("Анна7"), SearchInputVerdict::Forbidden}, // digit
        {QStringLiteral("Ан на"), SearchInputVerdict::Forbidden}, // space
        {QStringLiteral("Ан'на"), SearchInputVerdict::Forbidden}, // apostrophe
        {QStringLiteral("№"), SearchInputVerdict::Forbidden},     // Windows-1251 185
        {QStringLiteral("\""), SearchInputVerdict::Forbidden},
        {QStringLiteral("%"), SearchInputVerdict::Forbidden},
        {QStringLiteral("Анна中"), SearchInputVerdict::Forbidden}, // outside the code page
        {QStringLiteral("Анна😀"), SearchInputVerdict::Forbidden},
        {QStringLiteral("«Анна»"), SearchInputVerdict::Accept}, // not in the list
        {QStringLiteral("[Анна]"), SearchInputVerdict::Accept},
        {QStringLiteral("Ёжик"), SearchInputVerdict::Accept},
        {QString(34, u'я'), SearchInputVerdict::Accept},
        {QString(35, u'я'), SearchInputVerdict::TooLong},
        {QString(34, u'я') + u'1', SearchInputVerdict::Forbidden}, // forbidden wins over length
    };
    for (const Case &c : cases) {
        EXPECT_EQ(search::checkSearchInput(c.text), c.verdict) << c.text.toStdString();
    }
}

TEST(SearchRules, selectionIsSearchableWhenShortAndFreeOfSeparators)
{
    struct Case {
        QString text;
        bool searchable;
    };
    const Case cases[] = {
        {QStringLiteral("Анна"), true},
        {QStringLiteral("Анна-Мария"), true}, // the hyphen is no separator
        {QString(24, u'а'), true},
        {QString(25, u'а'), false},
        {QStringLiteral("два слова"), false},
        {QStringLiteral("слово1"), false},
        {QStringLiteral("конец."), false},
        {QStringLiteral("«Анна»"), true},
        {QStringLiteral("Анна\""), false},
        {QStringLiteral("строка") + QChar(QChar::ParagraphSeparator) + QStringLiteral("вторая"), false},
        {QStringLiteral("строка\nвторая"), false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(search::isSearchableSelection(c.text), c.searchable) << c.text.toStdString();
    }
}

TEST(SearchRules, nameIsNormalisedByTheCodePageRules)
{
    struct Case {
        QString in, out;
    };
    const Case cases[] = {
        {QStringLiteral("анна"), QStringLiteral("Анна")},
        {QStringLiteral("АННА"), QStringLiteral("Анна")},
        {QStringLiteral("аННа"), QStringLiteral("Анна")},
        {QStringLiteral("фЁДОР"), QStringLiteral("Фёдор")},
        {QStringLiteral("ёлка"), QStringLiteral("Ёлка")},
        {QStringLiteral("мужские"), QStringLiteral("Мужские")},
        {QStringLiteral("ўлад"), QStringLiteral("Ўлад")},
        {QStringLiteral("«анна»"), QStringLiteral("«анна»")},
        {QString(), QString()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(search::normaliseName(c.in), c.out) << c.in.toStdString();
    }
}

TEST(SearchRules, findIsCaseSensitiveSubstringFromStart)
{
    struct Case {
        QString text, pattern;
        qsizetype start, found;
    };
    const Case cases[] = {
        {QStringLiteral("анна АННА Анна"), QStringLiteral("Анна"), 0, 10},
        {QStringLiteral("анна АННА"), QStringLiteral("Анна"), 0, -1},
        {QStringLiteral("Анна"), QStringLiteral("нна"), 0, 1},
        {QStringLiteral("многого"), QStringLiteral("ого"), 0, 2},
        {QStringLiteral("многого"), QStringLiteral("ого"), 4, 4},
        {QStringLiteral("многого"), QStringLiteral("ого"), 5, -1},
        {QStringLiteral("Анна"), QString(), 0, -1},
        {QString(), QString(), 0, -1},
        {QStringLiteral("Анна"), QStringLiteral("А"), 100, -1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(search::findText(c.text, c.pattern, c.start), c.found)
            << c.text.toStdString() << " / " << c.pattern.toStdString() << " from " << c.start;
    }
}

TEST(SearchRules, nextSearchStartsAtTheLastCharacterButMovesPastOneCharacter)
{
    EXPECT_EQ(search::nextFindStart(2, 3), 4);
    EXPECT_EQ(search::nextFindStart(5, 1), 6);
}

TEST(SearchRules, rowsAboveTheFoundNodeRoundHalfToEven)
{
    struct Case {
        int height, rows;
    };
    const Case cases[] = {{538, 17}, {555, 17}, {585, 19}, {44, 0}, {45, 1}, {15, 0}, {16, 0}, {0, 0}, {-30, 0}};
    for (const Case &c : cases) {
        EXPECT_EQ(search::rowsAboveFoundNode(c.height), c.rows) << c.height;
    }
}

TEST(SearchRules, anInsertionIsCutAtItsFirstLineBreak)
{
    struct Case {
        QString before, after, result;
        qsizetype caret;
    };
    const QChar paragraph(QChar::ParagraphSeparator);
    const Case cases[] = {
        {{}, QStringLiteral("Анна\nЖенское"), QStringLiteral("Анна"), 4},
        {{}, QStringLiteral("Анна\r\nЖ"), QStringLiteral("Анна"), 4},
        {{}, QStringLiteral("Анна") + paragraph + QStringLiteral("Ж"), QStringLiteral("Анна"), 4},
        {{}, QStringLiteral("\nАнна"), {}, 0},
        {QStringLiteral("Оксана"), QStringLiteral("ОкАнна\nЖсана"), QStringLiteral("ОкАннасана"), 6},
        // The common ends may not overlap: "аа" into "аа" at its end.
        {QStringLiteral("аа"), QStringLiteral("аааа\nб"), QStringLiteral("аааа"), 4},
        {QStringLiteral("Анна"), QStringLiteral("Ан"), QStringLiteral("Ан"), 2}, // a deletion stays as it is
        {QStringLiteral("Ан"), QStringLiteral("Анна"), QStringLiteral("Анна"), 4},
    };
    for (const Case &c : cases) {
        qsizetype caret = -1;
        EXPECT_EQ(search::cutInsertionAtLineBreak(c.before, c.after, &caret), c.result) << c.after.toStdString();
        EXPECT_EQ(caret, c.caret) << c.after.toStdString();
    }
}
