// Tests of vornel-query, run as the built program: its output format, its
// agreement with the program's calendar, and its answers to bad input.
#include "explore/NameDays.h"
#include "tests/QtPrinters.h"
#include "tests/QueryRunner.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

using namespace explore;

namespace {

// A civil date of 2028 with names of both genders, from the program's table.
QDate busyDay(const NameDayTable &table)
{
    for (QDate d(2028, 1, 1); d.year() == 2028; d = d.addDays(1)) {
        if (table.hasNames(d, true) && table.hasNames(d, false)) {
            return d;
        }
    }
    return {};
}

} // namespace

TEST(Query, namedaysListsTheNamesOfTheDateWithTheirSaints)
{
    const NameDayTable table;
    const QDate day = busyDay(table);
    if (!day.isValid()) {
        GTEST_SKIP() << "data/calendar holds no day with names of both genders yet";
    }
    const QueryRun r = runQuery({QStringLiteral("namedays"), day.toString(Qt::ISODate)});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    QStringList expected;
    for (const NameDay &n : table.on(day)) {
        expected << n.name + u'\t' + n.saint;
    }
    EXPECT_EQ(outputLines(r.out), expected);
    int lastOrder = -1;
    for (const NameDay &n : table.on(day)) {
        EXPECT_GT(n.order, lastOrder); // catalogue order, each name once
        lastOrder = n.order;
    }
    // Without a date: today.
    const QueryRun today = runQuery({QStringLiteral("namedays")});
    ASSERT_EQ(today.status, 0);
    EXPECT_EQ(today.out, runQuery({QStringLiteral("namedays"), QDate::currentDate().toString(Qt::ISODate)}).out);
}

TEST(Query, leapDayOfTheOldStyleFallsOnTheCivilDayOfThatYear)
{
    // The old 16 February: 29 February 2028, 1 March 2027.
    const NameDayTable table;
    const QList<NameDay> leap = table.on(QDate(2028, 2, 29));
    const QueryRun r = runQuery({QStringLiteral("namedays"), QStringLiteral("2028-02-29")});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(outputLines(r.out).size(), leap.size());
    EXPECT_EQ(r.out, runQuery({QStringLiteral("namedays"), QStringLiteral("2027-03-01")}).out);
}

TEST(Query, chooseGivesNameDayNumberAndDate)
{
    const NameDayTable table;
    const QDate birth(2027, 1, 7);
    struct Case {
        QStringList options;
        bool female;
        int first;
        int last;
    };
    const Case cases[] = {
        {{QStringLiteral("--male")}, false, 1, 1},
        {{QStringLiteral("--female"), QStringLiteral("--on"), QStringLiteral("8")}, true, 8, 8},
        {{QStringLiteral("--until"), QStringLiteral("8"), QStringLiteral("--male")}, false, 1, 8},
        {{QStringLiteral("--female"), QStringLiteral("--until"), QStringLiteral("40")}, true, 1, 40},
        {{QStringLiteral("--male"), QStringLiteral("--on"), QStringLiteral("40")}, false, 40, 40},
    };
    for (const Case &c : cases) {
        const QueryRun r = runQuery(QStringList{QStringLiteral("choose"), birth.toString(Qt::ISODate)} + c.options);
        ASSERT_EQ(r.status, 0) << c.options.join(u' ').toStdString() << r.err.toStdString();
        QStringList expected;
        for (const DayMatch &m : nameDaysWithin(table, birth, c.female, c.first, c.last)) {
            expected << QStringLiteral("%1\t%2\t%3")
                            .arg(m.nameDay.name)
                            .arg(m.dayNumber)
                            .arg(m.date.toString(QStringLiteral("dd.MM.yyyy")));
        }
        const QStringList got = outputLines(r.out);
        EXPECT_EQ(got, expected) << c.options.join(u' ').toStdString();
        QSet<QString> seen;
        for (const QString &line : got) {
            const QStringList f = line.split(u'\t');
            ASSERT_EQ(f.size(), 3) << line.toStdString();
            const int n = f[1].toInt();
            EXPECT_GE(n, c.first);
            EXPECT_LE(n, c.last);
            // The date is the birthday + (day - 1), and the name has its day there.
            const QDate date = QDate::fromString(f[2], QStringLiteral("dd.MM.yyyy"));
            EXPECT_EQ(date, birth.addDays(n - 1)) << line.toStdString();
            const QList<NameDay> there = table.on(date);
            EXPECT_TRUE(std::any_of(there.begin(), there.end(), [&](const NameDay &d) {
                return d.name == f[0] && d.female == c.female;
            })) << line.toStdString();
            EXPECT_FALSE(seen.contains(f[0])) << "once each: " << line.toStdString();
            seen.insert(f[0]);
        }
    }
}

TEST(Query, badInputIsRefusedWithStatusTwo)
{
    const QStringList cases[] = {
        {},
        {QStringLiteral("frobnicate")},
        {QStringLiteral("namedays"), QStringLiteral("2027-02-30")},
        {QStringLiteral("namedays"), QStringLiteral("2027-13-01")},
        {QStringLiteral("namedays"), QStringLiteral("07.01.2027")},
        {QStringLiteral("namedays"), QStringLiteral("2027-1-7")},
        {QStringLiteral("namedays"), QStringLiteral("2027-01-07"), QStringLiteral("2027-01-08")},
        {QStringLiteral("choose")},
        {QStringLiteral("choose"), QStringLiteral("2027-01-07")},
        {QStringLiteral("choose"), QStringLiteral("--female")},
        {QStringLiteral("choose"), QStringLiteral("2027-01-07"), QStringLiteral("--female"), QStringLiteral("--male")},
        {QStringLiteral("choose"), QStringLiteral("2027-01-07"), QStringLiteral("--male"), QStringLiteral("--until"),
         QStringLiteral("9")},
        {QStringLiteral("choose"), QStringLiteral("2027-01-07"), QStringLiteral("--male"), QStringLiteral("--until"),
         QStringLiteral("1")},
        {QStringLiteral("choose"), QStringLiteral("2027-01-07"), QStringLiteral("--male"), QStringLiteral("--on")},
        {QStringLiteral("choose"), QStringLiteral("2027-01-07"), QStringLiteral("--male"), QStringLiteral("--on"),
         QStringLiteral("8"), QStringLiteral("--until"), QStringLiteral("40")},
        {QStringLiteral("choose"), QStringLiteral("2027-01-07"), QStringLiteral("--boy")},
    };
    for (const QStringList &args : cases) {
        const QueryRun r = runQuery(args);
        EXPECT_EQ(r.status, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("vornel-query: "))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("--help"))) << r.err.toStdString();
    }
    const QueryRun bad = runQuery({QStringLiteral("namedays"), QStringLiteral("2027-02-30")});
    EXPECT_TRUE(bad.err.contains(QStringLiteral("«2027-02-30» — не дата вида ГГГГ-ММ-ДД"))) << bad.err.toStdString();
}

TEST(Query, helpDescribesBothCommands)
{
    const QueryRun r = runQuery({QStringLiteral("--help")});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("vornel-query namedays [ГГГГ-ММ-ДД]")));
    EXPECT_TRUE(
        r.out.contains(QStringLiteral("vornel-query choose ГГГГ-ММ-ДД --female|--male [--until 8|40 | --on 1|8|40]")));
    EXPECT_TRUE(r.err.isEmpty());
}
