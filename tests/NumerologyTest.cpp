// Tests of letter digits, name and birthday numbers.
#include "numerology/Numerology.h"

#include "catalogue/Catalogue.h"
#include "platform/Cp1251.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

using testing_support::cp;

TEST(Numerology, letterDigitsFollowTheAlphabetFoldedIntoNine)
{
    const struct {
        int digit;
        QString letters;
    } rows[] = {
        {1, QStringLiteral("аисъ")}, {2, QStringLiteral("бйты")}, {3, QStringLiteral("вкуь")},
        {4, QStringLiteral("глфэ")}, {5, QStringLiteral("дмхю")}, {6, QStringLiteral("енця")},
        {7, QStringLiteral("ёоч")},  {8, QStringLiteral("жпш")},  {9, QStringLiteral("зрщ")},
    };
    int covered = 0;
    for (const auto &row : rows) {
        for (const char c : cp(row.letters)) {
            EXPECT_EQ(numerology::LetterDigit(static_cast<unsigned char>(c)), row.digit) << row.letters.toStdString();
            ++covered;
        }
    }
    EXPECT_EQ(covered, 33);
}

TEST(Numerology, charactersOutsideTheTableAddNothing)
{
    for (const char c : cp(QStringLiteral(" -.1aZАЯЁ\xA0"))) {
        EXPECT_EQ(numerology::LetterDigit(static_cast<unsigned char>(c)), 0) << int(static_cast<unsigned char>(c));
    }
    EXPECT_EQ(numerology::NameNumber(cp(QStringLiteral("Анна-Мария"))),
              numerology::ReduceToDigit(14 + 5 + 1 + 9 + 1 + 6)); // Анна 14, Мария 22
    EXPECT_EQ(numerology::NameNumber(cp(QStringLiteral("Anna 12"))), 0);
    EXPECT_EQ(numerology::NameNumber(""), 0);
    EXPECT_TRUE(numerology::PlanetOf(0).isEmpty());
    EXPECT_TRUE(numerology::PlanetOf(10).isEmpty());
}

TEST(Numerology, reduceToDigit)
{
    const struct {
        long long n;
        int digit;
    } cases[] = {{0, 0}, {1, 1}, {9, 9}, {10, 1}, {14, 5}, {18, 9}, {27, 9}, {41, 5}, {2008, 1}, {2052, 9}, {-3, 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(numerology::ReduceToDigit(c.n), c.digit) << c.n;
    }
    for (long long n = 1; n < 3000; ++n) {
        ASSERT_EQ(numerology::ReduceToDigit(n), 1 + (n - 1) % 9) << n;
    }
}

TEST(Numerology, nameNumberAndPlanetOfTheWorkedExamples)
{
    const struct {
        QString name;
        int number;
        QString planet;
    } cases[] = {
        {QStringLiteral("Анна"), 5, QStringLiteral("Юпитер")},
        {QStringLiteral("АННА"), 5, QStringLiteral("Юпитер")},
        {QStringLiteral("анна"), 5, QStringLiteral("Юпитер")},
        {QStringLiteral("Пётр"), 8, QStringLiteral("Уран")},
        {QStringLiteral("ПЁТР"), 8, QStringLiteral("Уран")},
        {QStringLiteral("Ада"), 7, QStringLiteral("Сатурн")},
        {QStringLiteral("Агния"), 9, QStringLiteral("Нептун")},
        {QStringLiteral("Алла"), 1, QStringLiteral("Солнце")},
        {QStringLiteral("Вильгельмина"), 5, QStringLiteral("Юпитер")},
        {QStringLiteral("Семён"), 7, QStringLiteral("Сатурн")},
        {QStringLiteral("Семен"), 6, QStringLiteral("Венера")},
        {QStringLiteral("Б"), 2, QStringLiteral("Луна")},
    };
    for (const auto &c : cases) {
        const int n = numerology::NameNumber(cp(c.name));
        EXPECT_EQ(n, c.number) << c.name.toStdString();
        EXPECT_EQ(numerology::PlanetOf(n), c.planet) << c.name.toStdString();
    }
}

TEST(Numerology, namesOfTheCatalogueFallOverTheNineNumbers)
{
    const catalogue::Catalogue catalogue;
    std::array<int, 10> counts{};
    for (int i = 0; i < catalogue.size(); ++i) {
        const catalogue::CatalogueNode *n = catalogue.node(i);
        if (!catalogue::Catalogue::HasChildren(n)) {
            ++counts[std::size_t(numerology::NameNumber(n->text()))];
        }
    }
    EXPECT_EQ(counts, (std::array<int, 10>{0, 92, 93, 99, 92, 114, 110, 97, 110, 93}));
}

TEST(Numerology, birthdayNumberAddsTheDateAsWholeNumbers)
{
    const struct {
        int day;
        QString month;
        int year;
        int number;
    } cases[] = {
        {15, QStringLiteral("Март"), 1990, 1},
        {31, QStringLiteral("Декабрь"), 2009, 9},
        {2, QStringLiteral("Январь"), 2000, 5},
        {31, QStringLiteral("Февраль"), 2001, 9}, // the day is not checked against the month
    };
    for (const auto &c : cases) {
        EXPECT_EQ(numerology::BirthdayNumber(c.day, numerology::MonthNumber(c.month), c.year), c.number)
            << c.day << ' ' << c.month.toStdString() << ' ' << c.year;
    }
    EXPECT_EQ(numerology::MonthNumber(QStringLiteral("Январь")), 1);
    EXPECT_EQ(numerology::MonthNumber(QStringLiteral("Декабрь")), 12);
    EXPECT_EQ(numerology::MonthNumber(QStringLiteral("январь")), 0);
}

TEST(Numerology, lettersOfANameAfterUpperCasing)
{
    const struct {
        QString name;
        QString letters;
    } cases[] = {
        {QStringLiteral("Анна"), QStringLiteral("АН")},
        {QStringLiteral("Вильгельмина"), QStringLiteral("АВГЕИЛМНЬ")},
        {QStringLiteral("Пётр"), QStringLiteral("ЁПРТ")},
        {QStringLiteral("Анна-Мария 2"), QStringLiteral("АИМНРЯ")},
    };
    for (const auto &c : cases) {
        const std::array<bool, 33> found = numerology::LettersOfName(cp(c.name));
        QString letters;
        for (std::size_t i = 0; i < found.size(); ++i) {
            if (found[i]) {
                letters += platform::cp1251::decode(QByteArray(1, char(numerology::LetterAlphabet[i])));
            }
        }
        EXPECT_EQ(letters, c.letters) << c.name.toStdString();
    }
}
