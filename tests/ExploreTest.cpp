// Tests of the document reader, the name-day table and the choice of names.
#include "explore/DocumentFields.h"
#include "explore/NameChooser.h"
#include "explore/NameDays.h"
#include "tests/QtPrinters.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

using namespace explore;

namespace {

const QString kDocument = QStringLiteral("Анна\r\nЖенское\r\n\"благодать\" (др.-евр.)\r\n\r\n\r\n"
                                         "Анна — древнее имя.\r\n\r\n"
                                         "Ласковых форм у Анны много: Аня, Нюра, Нюша. Имя любят в Европе.\r\n\r\n"
                                         "ИМЕНИНЫ:\r\n16 февраля\r\n29 февраля\r\n\r\n"
                                         "После именин.\r\n");

QStringList names(const QList<Choice> &choices)
{
    QStringList out;
    for (const Choice &c : choices) {
        out << c.name;
    }
    return out;
}

} // namespace

TEST(DocumentFields, readsNameGenderMeaningOriginFormsAndNameDays)
{
    const DocumentFields f = parseDocument(kDocument);
    EXPECT_EQ(f.name, QStringLiteral("Анна"));
    EXPECT_TRUE(f.female);
    EXPECT_EQ(f.meaning, QStringLiteral("\"благодать\" (др.-евр.)"));
    EXPECT_EQ(f.origins, QStringList{QStringLiteral("др.-евр.")});
    EXPECT_EQ(f.forms, QStringList{QStringLiteral("Ласковых форм у Анны много: Аня, Нюра, Нюша.")});
    EXPECT_EQ(f.nameDays, (QList<DayOfYear>{{2, 16}, {2, 29}}));
    EXPECT_EQ(f.paragraphs.last(), QStringLiteral("После именин."));
    EXPECT_FALSE(f.paragraphs.join(u' ').contains(QStringLiteral("16 февраля")));
}

TEST(DocumentFields, originsOnlyFromAbbreviations)
{
    const QString doc = QStringLiteral("Ян\nМужское\nФорма имени Иоанн (по преданию).\n");
    EXPECT_TRUE(parseDocument(doc).origins.isEmpty());
    const QString two = QStringLiteral("Ян\nМужское\n\"бог\" (араб., тюрк.)\n");
    EXPECT_EQ(parseDocument(two).origins, (QStringList{QStringLiteral("араб."), QStringLiteral("тюрк.")}));
}

TEST(DocumentFields, nameDayThatDoesNotParseNamesItsLine)
{
    const QString bad[] = {QStringLiteral("30 февраля"), QStringLiteral("31 апреля"),  QStringLiteral("0 мая"),
                           QStringLiteral("16 февр"),    QStringLiteral("февраля 16"), QStringLiteral("16 Февраля"),
                           QStringLiteral("первое мая")};
    for (const QString &line : bad) {
        const QString doc =
            QStringLiteral("Анна\nЖенское\n\"благодать\"\n\nТекст.\n\nИМЕНИНЫ:\n16 февраля\n") + line + u'\n';
        try {
            parseDocument(doc);
            ADD_FAILURE() << "accepted " << line.toStdString();
        } catch (const DocumentError &e) {
            EXPECT_EQ(e.line(), 9) << line.toStdString();
            EXPECT_TRUE(e.message().contains(line)) << e.message().toStdString();
        }
    }
}

TEST(DocumentFields, dayOfYearEdges)
{
    EXPECT_EQ(parseDayOfYear(u"29 февраля"), (DayOfYear{2, 29}));
    EXPECT_EQ(parseDayOfYear(u" 1 января "), (DayOfYear{1, 1}));
    EXPECT_EQ(parseDayOfYear(u"31 декабря"), (DayOfYear{12, 31}));
    EXPECT_EQ(parseDayOfYear(u"32 декабря"), (DayOfYear{}));
    EXPECT_EQ(dayOfYearText({3, 8}), QStringLiteral("8 марта"));
}

TEST(NameDays, builtInTableHoldsTheCalendarsNames)
{
    const NameDayTable table;
    if (table.rows().isEmpty()) {
        GTEST_SKIP() << "data/calendar holds no saints' days yet";
    }
    // Every row is a catalogue name's, on a day the old style has.
    for (const NameDay &d : table.rows()) {
        ASSERT_FALSE(d.saint.isEmpty()) << d.name.toStdString();
        ASSERT_NE(newStyleDay(d.julian).month, 0) << d.name.toStdString();
        // The civil date of each row lists the name with that saint.
        const DayOfYear civil = newStyleDay(d.julian);
        const QList<NameDay> there = table.on(QDate(2027, civil.month, civil.day));
        const bool found = std::any_of(there.begin(), there.end(), [&d](const NameDay &n) {
            return n.name == d.name && n.saint.contains(d.saint);
        });
        ASSERT_TRUE(found) << d.name.toStdString() << " " << d.saint.toStdString();
    }
}

// Birth 7 January 2027 (25 December old style). The 8th day is 14 January
// (1 January old style), the 9th 15 January; the 40th 15 February
// (2 February old style), the 41st 16 February.
// Birthday number: 7 + 1 + 2027 = 2035 -> 10 -> 1.
// Name numbers: Алла 1+4+4+1 = 10 -> 1; Вера 3+6+9+1 = 19 -> 1; Анна 14 -> 5;
// Василий 3+1+1+1+4+1+2 = 13 -> 4.
class NameChoice : public ::testing::Test {
protected:
    const NameDayTable table{{
        {QStringLiteral("Вера"), true, {12, 22}, QStringLiteral("мц. Вера"), false, 2},                  // day -2
        {QStringLiteral("Алла"), true, {12, 31}, QStringLiteral("мц. Алла"), false, 0},                  // day 7
        {QStringLiteral("Анна"), true, {2, 3}, QStringLiteral("прор. Анна"), false, 1},                  // day 41
        {QStringLiteral("Анна"), true, {12, 25}, QStringLiteral("мц. Анна"), false, 1},                  // day 1
        {QStringLiteral("Василий"), false, {1, 1}, QStringLiteral("свт. Василий Великий"), false, 3},    // day 8
        {QStringLiteral("Сильвестр"), false, {1, 2}, QStringLiteral("свт. Сильвестр"), false, 4},        // day 9
        {QStringLiteral("Симеон"), false, {2, 2}, QStringLiteral("прав. Симеон Богоприимец"), false, 5}, // day 40
        {QStringLiteral("Симеон"), false, {2, 3}, QStringLiteral("прав. Симеон"), false, 5},             // day 41
        {QStringLiteral("Ян"), false, {2, 4}, QStringLiteral("мч. Иоанн"), false, 6},                    // day 42
    }};
    const QList<Candidate> candidates{{QStringLiteral("Вера"), true},       {QStringLiteral("Анна"), true},
                                      {QStringLiteral("Алла"), true},       {QStringLiteral("Василий"), false},
                                      {QStringLiteral("Сильвестр"), false}, {QStringLiteral("Симеон"), false},
                                      {QStringLiteral("Ян"), false}};
    const QDate birth{2027, 1, 7};
};

TEST_F(NameChoice, theBirthdayIsTheFirstDay)
{
    struct Case {
        NameDayRule nameDay;
        bool number;
        bool female;
        QStringList expected;
    };
    const Case cases[] = {
        {NameDayRule::OnBirthday, false, true, {QStringLiteral("Анна")}},
        {NameDayRule::OnBirthday, false, false, {}},
        {NameDayRule::On8, false, false, {QStringLiteral("Василий")}},
        {NameDayRule::On8, false, true, {}},
        {NameDayRule::Until8, false, false, {QStringLiteral("Василий")}},
        {NameDayRule::Until8, false, true, {QStringLiteral("Анна"), QStringLiteral("Алла")}},
        {NameDayRule::On40, false, false, {QStringLiteral("Симеон")}},
        {NameDayRule::Until40,
         false,
         false,
         {QStringLiteral("Василий"), QStringLiteral("Сильвестр"), QStringLiteral("Симеон")}},
        {NameDayRule::Until40, false, true, {QStringLiteral("Анна"), QStringLiteral("Алла")}},
        {NameDayRule::On40, false, true, {}},
        // With the number: 1 for this birthday.
        {NameDayRule::Until8, true, true, {QStringLiteral("Алла")}},
        {NameDayRule::None, true, true, {QStringLiteral("Алла"), QStringLiteral("Вера")}},
        {NameDayRule::None, false, true, {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(names(chooseNames(table, candidates, birth, c.female, {c.nameDay, c.number})), c.expected)
            << int(c.nameDay) << c.number << c.female;
    }
}

TEST_F(NameChoice, eachNameSaysItsDayAndSaint)
{
    const QList<Choice> boys = chooseNames(table, candidates, birth, false, {NameDayRule::Until40, false});
    ASSERT_EQ(boys.size(), 3);
    EXPECT_EQ(boys[0].dayNumber, 8);
    EXPECT_EQ(boys[0].date, QDate(2027, 1, 14));
    EXPECT_EQ(dayText(boys[0].dayNumber, boys[0].date), QStringLiteral("8-й день, 14 января"));
    EXPECT_EQ(boys[0].saint, QStringLiteral("свт. Василий Великий"));
    EXPECT_EQ(boys[0].reason, QStringLiteral("именины: 8-й день, 14 января"));
    EXPECT_EQ(boys[2].dayNumber, 40); // Симеон also on the 41st: the earliest counts
    EXPECT_EQ(boys[2].saint, QStringLiteral("прав. Симеон Богоприимец"));
    EXPECT_EQ(boys[0].number, 4);
    const QList<Choice> girls = chooseNames(table, candidates, birth, true, {NameDayRule::Until8, true});
    ASSERT_EQ(girls.size(), 1);
    EXPECT_EQ(girls[0].reason, QStringLiteral("именины: 7-й день, 13 января; число имени 1 равно числу дня рождения"));
    const QList<Choice> byNumber = chooseNames(table, candidates, birth, true, {NameDayRule::None, true});
    EXPECT_EQ(byNumber[0].dayNumber, 0);
    EXPECT_TRUE(byNumber[0].saint.isEmpty());
}

TEST_F(NameChoice, nearestDaysWithNamesOfTheGender)
{
    // Girls: nothing on the 8th day; before it the 7th, after it the 41st.
    const QDate eighth = birth.addDays(7);
    const auto [before, after] = nearestDaysWithNames(table, eighth, eighth, true);
    EXPECT_EQ(before, QDate(2027, 1, 13));
    EXPECT_EQ(after, QDate(2027, 2, 16));
    const auto [none, alsoNone] = nearestDaysWithNames(NameDayTable(QList<NameDay>{}), eighth, eighth, true);
    EXPECT_FALSE(none.isValid());
    EXPECT_FALSE(alsoNone.isValid());
    EXPECT_EQ(daysOf(NameDayRule::Until40), (std::pair<int, int>{1, 40}));
    EXPECT_EQ(daysOf(NameDayRule::On8), (std::pair<int, int>{8, 8}));
}

TEST(NameChoiceLeapDay, theOldTwentyNinthOfFebruaryEveryYear)
{
    const NameDayTable table({{QStringLiteral("Касьян"), false, {2, 29}, QStringLiteral("прп. Кассиан"), false, 0}});
    const QList<Candidate> names{{QStringLiteral("Касьян"), false}};
    // 13 March in both years: 2027 keeps it on the old 28 February.
    for (int year : {2027, 2028}) {
        const QList<Choice> c = chooseNames(table, names, QDate(year, 3, 6), false, {NameDayRule::On8, false});
        ASSERT_EQ(c.size(), 1) << year;
        EXPECT_EQ(c[0].date, QDate(year, 3, 13));
    }
}

// Every birthday of 2027 and 2028 should have names of both genders among its
// first eight days. The birthdays the calendar does not yet cover are listed:
// a new gap fails, and a gap that closes is to be struck from the list.
TEST(NameChoiceCalendar, bothGendersWithinEightDaysOfEveryBirthday)
{
    const NameDayTable table;
    if (table.rows().isEmpty()) {
        GTEST_SKIP() << "data/calendar holds no saints' days yet";
    }
    const QStringList knownGaps = {
        QStringLiteral("03-02 девочки"), QStringLiteral("03-03 девочки"), QStringLiteral("03-04 девочки"),
        QStringLiteral("03-05 девочки"), QStringLiteral("12-08 девочки"), QStringLiteral("12-09 девочки"),
    };
    int days = 0;
    int covered = 0;
    QStringList gaps;
    for (QDate d(2027, 1, 1); d.year() <= 2028; d = d.addDays(1)) {
        ++days;
        const bool girls = !nameDaysWithin(table, d, true, 1, 8).isEmpty();
        const bool boys = !nameDaysWithin(table, d, false, 1, 8).isEmpty();
        covered += girls && boys ? 1 : 0;
        for (const auto &[found, who] :
             {std::pair{girls, QStringLiteral("девочки")}, std::pair{boys, QStringLiteral("мальчики")}}) {
            if (!found) {
                const QString gap = d.toString(QStringLiteral("MM-dd ")) + who;
                EXPECT_TRUE(knownGaps.contains(gap)) << d.toString(Qt::ISODate).toStdString() << ": no names for "
                                                     << who.toStdString() << " within eight days";
                if (!gaps.contains(gap)) {
                    gaps << gap;
                }
            }
        }
    }
    std::printf("birthdays of 2027-2028 with names of both genders within eight days: %d of %d\n", covered, days);
    for (const QString &gap : knownGaps) {
        EXPECT_TRUE(gaps.contains(gap)) << gap.toStdString() << " is covered now: strike it from the list";
    }
}
