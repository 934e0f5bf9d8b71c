// Tests of the document reader, the name-day table and the choice of names.
#include "explore/DocumentFields.h"
#include "explore/NameChooser.h"
#include "explore/NameDays.h"

#include <gtest/gtest.h>

using namespace vornel::explore;

namespace {

const QString kDocument = QStringLiteral(
    "Анна\r\nЖенское\r\n\"благодать\" (др.-евр.)\r\n\r\n\r\n"
    "Анна — древнее имя.\r\n\r\n"
    "Ласковых форм у Анны много: Аня, Нюра, Нюша. Имя любят в Европе.\r\n\r\n"
    "ИМЕНИНЫ:\r\n16 февраля\r\n29 февраля\r\n\r\n"
    "После именин.\r\n");

QStringList names(const QList<NameDay> &days)
{
    QStringList out;
    for (const NameDay &d : days) {
        out << d.name;
    }
    return out;
}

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
    const QString bad[] = {QStringLiteral("30 февраля"), QStringLiteral("31 апреля"), QStringLiteral("0 мая"),
                           QStringLiteral("16 февр"), QStringLiteral("февраля 16"), QStringLiteral("16 Февраля"),
                           QStringLiteral("первое мая")};
    for (const QString &line : bad) {
        const QString doc = QStringLiteral("Анна\nЖенское\n\"благодать\"\n\nТекст.\n\nИМЕНИНЫ:\n16 февраля\n") + line +
                            u'\n';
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

TEST(NameDays, builtInTableGivesTheDocumentsDates)
{
    const NameDayTable table;
    struct Case {
        QDate date;
        QStringList female;
        QStringList male;
    };
    const Case cases[] = {
        {QDate(2025, 2, 16), {QStringLiteral("Анна")}, {QStringLiteral("Семён")}},
        {QDate(2025, 1, 25), {QStringLiteral("Татьяна")}, {}},
        {QDate(2025, 9, 30),
         {QStringLiteral("Вера"), QStringLiteral("Любовь"), QStringLiteral("Надежда"), QStringLiteral("Софья")},
         {}},
        {QDate(2025, 9, 12), {}, {QStringLiteral("Александр")}},
    };
    for (const Case &c : cases) {
        QStringList female, male;
        for (const NameDay &d : table.on(c.date)) {
            (d.female ? female : male) << d.name;
        }
        for (const QString &n : c.female) {
            EXPECT_TRUE(female.contains(n)) << n.toStdString();
        }
        for (const QString &n : c.male) {
            EXPECT_TRUE(male.contains(n)) << n.toStdString();
        }
        EXPECT_FALSE(male.contains(QStringLiteral("Анна")));
    }
    EXPECT_TRUE(table.daysOf(QStringLiteral("Анна")).contains(DayOfYear{2, 16}));
}

TEST(NameDays, leapDayAndDatesWithoutNames)
{
    const NameDayTable table({{QStringLiteral("Касьян"), false, {2, 29}},
                              {QStringLiteral("Анна"), true, {2, 28}},
                              {QStringLiteral("Ада"), true, {2, 28}}});
    EXPECT_EQ(names(table.on(QDate(2028, 2, 29))), QStringList{QStringLiteral("Касьян")});
    // Leap year: 28 February is only its own day.
    EXPECT_EQ(names(table.on(QDate(2028, 2, 28))), (QStringList{QStringLiteral("Ада"), QStringLiteral("Анна")}));
    // Other years keep the 29th on the 28th.
    EXPECT_EQ(names(table.on(QDate(2027, 2, 28))),
              (QStringList{QStringLiteral("Ада"), QStringLiteral("Анна"), QStringLiteral("Касьян")}));
    EXPECT_TRUE(table.on(QDate(2027, 3, 1)).isEmpty());
    EXPECT_TRUE(table.on(QDate()).isEmpty());
}

// Birth 10 March 2024: 10 + 3 + 2024 = 2037 -> 12 -> 3.
// Name numbers: Анна 1+6+6+1 = 14 -> 5; Нелли 6+6+4+4+1 = 21 -> 3;
// Юлия 5+4+1+6 = 16 -> 7; Кира 3+1+9+1 = 14 -> 5; Олег 7+4+6+4 = 21 -> 3.
class NameChoice : public ::testing::Test {
protected:
    const NameDayTable table{{
        {QStringLiteral("Анна"), true, {3, 10}},  // the birthday
        {QStringLiteral("Нелли"), true, {3, 15}}, // 5 days after
        {QStringLiteral("Юлия"), true, {4, 19}},  // 40 days after
        {QStringLiteral("Кира"), true, {4, 20}},  // 41 days after
        {QStringLiteral("Олег"), false, {3, 10}},
    }};
    const QList<Candidate> candidates{{QStringLiteral("Анна"), true},  {QStringLiteral("Кира"), true},
                                      {QStringLiteral("Нелли"), true}, {QStringLiteral("Юлия"), true},
                                      {QStringLiteral("Олег"), false}, {QStringLiteral("Ян"), false}};
    const QDate birth{2024, 3, 10};
};

TEST_F(NameChoice, eachRuleWorkedByHand)
{
    struct Case {
        NameDayRule nameDay;
        bool number;
        bool female;
        QStringList expected;
    };
    const Case cases[] = {
        {NameDayRule::OnBirthday, false, true, {QStringLiteral("Анна")}},
        {NameDayRule::Within8, false, true, {QStringLiteral("Анна"), QStringLiteral("Нелли")}},
        {NameDayRule::Within40, false, true, {QStringLiteral("Анна"), QStringLiteral("Нелли"), QStringLiteral("Юлия")}},
        {NameDayRule::None, true, true, {QStringLiteral("Нелли")}},
        {NameDayRule::Within8, true, true, {QStringLiteral("Нелли")}},
        {NameDayRule::OnBirthday, true, true, {}},
        {NameDayRule::OnBirthday, false, false, {QStringLiteral("Олег")}},
        // Ян: 6 + 6 = 12 -> 3, no name day needed.
        {NameDayRule::None, true, false, {QStringLiteral("Олег"), QStringLiteral("Ян")}},
        {NameDayRule::None, false, true, {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(names(chooseNames(table, candidates, birth, c.female, {c.nameDay, c.number})), c.expected)
            << int(c.nameDay) << c.number << c.female;
    }
}

TEST_F(NameChoice, reasonsSayWhy)
{
    const QList<Choice> chosen = chooseNames(table, candidates, birth, true, {NameDayRule::Within40, true});
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0].reason,
              QStringLiteral("именины 15 марта, через 5 дней после рождения; число имени 3 равно числу дня рождения"));
    EXPECT_EQ(chosen[0].number, 3);
    EXPECT_EQ(chosen[0].daysAfterBirth, 5);
    const QList<Choice> onDay = chooseNames(table, candidates, birth, true, {NameDayRule::OnBirthday, false});
    EXPECT_EQ(onDay[0].reason, QStringLiteral("именины в день рождения, 10 марта"));
    const QList<Choice> far = chooseNames(table, candidates, birth, true, {NameDayRule::Within40, false});
    EXPECT_EQ(far.last().reason, QStringLiteral("именины 19 апреля, через 40 дней после рождения"));
}

TEST(NameChoiceLeapDay, leapDayNameDayCountsInYearsWithoutIt)
{
    const NameDayTable table({{QStringLiteral("Касьян"), false, {2, 29}}});
    const QList<Candidate> names{{QStringLiteral("Касьян"), false}};
    // 2027 has no 29 February: the name day stands on the 28th, one day after the 27th.
    const QList<Choice> c = chooseNames(table, names, QDate(2027, 2, 27), false, {NameDayRule::Within8, false});
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(c[0].daysAfterBirth, 1);
    EXPECT_EQ(c[0].reason, QStringLiteral("именины 29 февраля, через 1 день после рождения"));
    const QList<Choice> leap = chooseNames(table, names, QDate(2028, 2, 27), false, {NameDayRule::Within8, false});
    ASSERT_EQ(leap.size(), 1);
    EXPECT_EQ(leap[0].daysAfterBirth, 2);
}
