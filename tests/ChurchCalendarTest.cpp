// Tests of the church calendar's source reader, its date arithmetic and the
// build tool that turns data/calendar into the program's table.
#include "explore/ChurchCalendar.h"

#include "explore/NameDays.h"
#include "tests/QtPrinters.h"

#include <QCalendar>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace explore::calendar;
using explore::DayOfYear;
using explore::NameDay;
using explore::NameDayTable;

namespace {

QStringList names(const QList<NameDay> &days)
{
    QStringList out;
    for (const NameDay &d : days) {
        out << d.name;
    }
    return out;
}

void write(const QString &path, const QString &text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

const QString kCatalogue = QStringLiteral("Женские\n\tА\n\t\tАнна\n\tЯ\n\t\tЯна\nМужские\n\tИ\n\t\tИван\n\t\tИоанн\n"
                                          "\tП\n\t\tПамфил\n");

} // namespace

TEST(ChurchCalendar, julianDatesOnTheCivilCalendar)
{
    struct Case {
        int y, m, d; // old style
        QDate civil; // new style
    };
    const Case cases[] = {
        // A common year: 13 days, the old 16-28 February in March.
        {2027, 1, 1, QDate(2027, 1, 14)},
        {2027, 2, 15, QDate(2027, 2, 28)},
        {2027, 2, 16, QDate(2027, 3, 1)},
        {2027, 2, 27, QDate(2027, 3, 12)},
        {2027, 2, 28, QDate(2027, 3, 13)},
        {2027, 12, 25, QDate(2028, 1, 7)},
        // A leap year: the old 16 February is the new 29th.
        {2028, 2, 15, QDate(2028, 2, 28)},
        {2028, 2, 16, QDate(2028, 2, 29)},
        {2028, 2, 17, QDate(2028, 3, 1)},
        {2028, 2, 28, QDate(2028, 3, 12)},
        {2028, 2, 29, QDate(2028, 3, 13)},
        {2028, 3, 1, QDate(2028, 3, 14)},
        {2000, 2, 16, QDate(2000, 2, 29)},
        {2000, 2, 29, QDate(2000, 3, 13)},
        // 1900 is a leap year of the old style only: 12 days until its 29 February.
        {1900, 2, 16, QDate(1900, 2, 28)},
        {1900, 2, 17, QDate(1900, 3, 1)},
        {1900, 2, 29, QDate(1900, 3, 13)},
        {1900, 3, 1, QDate(1900, 3, 14)},
        {2099, 12, 18, QDate(2099, 12, 31)},
        {2099, 12, 19, QDate(2100, 1, 1)},
        // So is 2100: 14 days from its 29 February on.
        {2100, 2, 15, QDate(2100, 2, 28)},
        {2100, 2, 16, QDate(2100, 3, 1)},
        {2100, 2, 28, QDate(2100, 3, 13)},
        {2100, 2, 29, QDate(2100, 3, 14)},
        {2100, 3, 1, QDate(2100, 3, 15)},
        // The reform itself.
        {1582, 10, 5, QDate(1582, 10, 15)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(civilDate(c.y, c.m, c.d), c.civil) << c.y << '-' << c.m << '-' << c.d;
        EXPECT_EQ(julianDateOf(c.civil), (JulianDate{c.y, c.m, c.d})) << c.civil.toString(Qt::ISODate).toStdString();
    }
    EXPECT_FALSE(civilDate(2027, 2, 29).isValid());
    EXPECT_FALSE(civilDate(2028, 2, 30).isValid());
    EXPECT_FALSE(civilDate(2028, 4, 31).isValid());
    EXPECT_TRUE(civilDate(2100, 2, 29).isValid());
    EXPECT_EQ(julianDateOf(QDate()), JulianDate{});
}

TEST(ChurchCalendar, dayNumbersAgreeWithQtsJulianCalendarEveryDay)
{
    const QCalendar julian(QCalendar::System::Julian);
    for (QDate d(1, 1, 3); d < QDate(2400, 1, 1); d = d.addDays(1)) {
        const JulianDate j = julianDateOf(d);
        const QCalendar::YearMonthDay ymd = julian.partsFromDate(d);
        ASSERT_EQ(j, (JulianDate{ymd.year, ymd.month, ymd.day})) << d.toString(Qt::ISODate).toStdString();
        ASSERT_EQ(civilDate(j.year, j.month, j.day), d);
    }
}

TEST(ChurchCalendar, namesOfACivilDate)
{
    const NameDayTable table({
        {QStringLiteral("Анна"), true, {2, 15}, QStringLiteral("прав. Анна"), false, 0},
        {QStringLiteral("Памфил"), false, {2, 16}, QStringLiteral("мч. Памфил"), false, 3},
        {QStringLiteral("Кира"), true, {2, 28}, QStringLiteral("прп. Кира"), false, 1},
        {QStringLiteral("Касьян"), false, {2, 29}, QStringLiteral("прп. Кассиан Римлянин"), false, 2},
        {QStringLiteral("Спиридон"), false, {12, 12}, QStringLiteral("свт. Спиридон"), false, 4},
        {QStringLiteral("Ной"), false, {12, 26}, QStringLiteral("прав. Ной"), false, 5},
    });
    struct Case {
        QDate date;
        QStringList names;
    };
    const Case cases[] = {
        {QDate(2027, 2, 28), {QStringLiteral("Анна")}},
        {QDate(2027, 3, 1), {QStringLiteral("Памфил")}},
        {QDate(2027, 3, 12), {}},
        // A year without the old 29 February keeps its saints on the 28th.
        {QDate(2027, 3, 13), {QStringLiteral("Кира"), QStringLiteral("Касьян")}},
        {QDate(2028, 2, 28), {QStringLiteral("Анна")}},
        {QDate(2028, 2, 29), {QStringLiteral("Памфил")}},
        {QDate(2028, 3, 1), {}},
        {QDate(2028, 3, 12), {QStringLiteral("Кира")}},
        {QDate(2028, 3, 13), {QStringLiteral("Касьян")}},
        {QDate(2000, 2, 29), {QStringLiteral("Памфил")}},
        {QDate(1900, 2, 28), {QStringLiteral("Памфил")}},
        {QDate(1900, 3, 13), {QStringLiteral("Касьян")}},
        {QDate(2099, 3, 13), {QStringLiteral("Кира"), QStringLiteral("Касьян")}},
        {QDate(2100, 3, 13), {QStringLiteral("Кира")}},
        {QDate(2100, 3, 14), {QStringLiteral("Касьян")}},
        {QDate(2026, 12, 25), {QStringLiteral("Спиридон")}},
        // The old late December is the next civil January.
        {QDate(2027, 1, 8), {QStringLiteral("Ной")}},
        {QDate(2100, 1, 8), {QStringLiteral("Ной")}},
        {QDate(), {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(names(table.on(c.date)), c.names) << c.date.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(explore::newStyleDay({2, 16}), (DayOfYear{3, 1}));
    EXPECT_EQ(explore::newStyleDay({2, 29}), (DayOfYear{3, 13}));
    EXPECT_EQ(explore::newStyleDay({12, 26}), (DayOfYear{1, 8}));
    EXPECT_EQ(table.newStyleDaysOf(QStringLiteral("Касьян")), (QList<DayOfYear>{{3, 13}}));
}

TEST(ChurchCalendar, oneEntryPerNameWithItsSaintsInCatalogueOrder)
{
    const NameDayTable table({
        {QStringLiteral("Иван"), false, {1, 7}, QStringLiteral("Собор Иоанна Предтечи"), true, 5},
        {QStringLiteral("Анна"), true, {1, 7}, QStringLiteral("мц. Анна"), false, 1},
        {QStringLiteral("Иван"), false, {1, 7}, QStringLiteral("мч. Иоанн"), false, 5},
        {QStringLiteral("Агния"), true, {1, 7}, QStringLiteral("мц. Агния"), false, 0},
    });
    const QList<NameDay> day = table.on(QDate(2027, 1, 20));
    ASSERT_EQ(names(day), (QStringList{QStringLiteral("Агния"), QStringLiteral("Анна"), QStringLiteral("Иван")}));
    EXPECT_EQ(day[2].saint, QStringLiteral("Собор Иоанна Предтечи; мч. Иоанн"));
    EXPECT_TRUE(day[2].principal);
}

TEST(ChurchCalendarSource, readsLinesPrincipalMarksAndComments)
{
    const QList<Commemoration> days = parseMonth(
        QStringLiteral(
            "# Февраль\n\n16\tПамфил\tмч. Памфил Кесарийский, пресвитер\n*29\tКассиан\tпрп. Кассиан Римлянин\r\n"),
        2, QStringLiteral("02.txt"));
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[0].churchName, QStringLiteral("Памфил"));
    EXPECT_EQ(days[0].day, 16);
    EXPECT_EQ(days[0].month, 2);
    EXPECT_FALSE(days[0].principal);
    EXPECT_EQ(days[0].line, 3);
    EXPECT_EQ(days[0].saint, QStringLiteral("мч. Памфил Кесарийский, пресвитер"));
    EXPECT_TRUE(days[1].principal);
    EXPECT_EQ(days[1].day, 29);
}

TEST(ChurchCalendarSource, faultyLinesNameTheirLine)
{
    struct Case {
        int month;
        QString line;
        QString message;
    };
    const Case cases[] = {
        {2, QStringLiteral("30\tАнна\tмц. Анна"), QStringLiteral("30.02 is not a date")},
        {4, QStringLiteral("31\tАнна\tмц. Анна"), QStringLiteral("31.04 is not a date")},
        {1, QStringLiteral("32\tАнна\tмц. Анна"), QStringLiteral("32.01 is not a date")},
        {1, QStringLiteral("00\tАнна\tмц. Анна"), QStringLiteral("00.01 is not a date")},
        {1, QStringLiteral("7\tАнна\tмц. Анна"), QStringLiteral("not two digits")},
        {1, QStringLiteral("07 Анна мц. Анна"), QStringLiteral("found 1 field")},
        {1, QStringLiteral("07\tАнна\tмц. Анна\tлишнее"), QStringLiteral("found 4 field")},
        {1, QStringLiteral("07\tанна\tмц. Анна"), QStringLiteral("is not a name")},
        {1, QStringLiteral("07\tАнна\t "), QStringLiteral("description of Анна is empty")},
        {1, QStringLiteral("07\tАнна\tправ. Иоаким"), QStringLiteral("does not name Анна")},
    };
    for (const Case &c : cases) {
        try {
            parseMonth(QStringLiteral("# заголовок\n") + c.line + u'\n', c.month, QStringLiteral("m.txt"));
            ADD_FAILURE() << "accepted " << c.line.toStdString();
        } catch (const CalendarError &e) {
            EXPECT_EQ(e.line(), 2) << c.line.toStdString();
            EXPECT_TRUE(e.message().contains(c.message)) << e.message().toStdString();
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("m.txt:2: "))) << e.text().toStdString();
        }
    }
}

TEST(ChurchCalendarSource, descriptionNamesTheSaint)
{
    struct Case {
        const char16_t *name;
        const char16_t *description;
        bool names;
    };
    const Case cases[] = {
        {u"Памфил", u"мч. Памфил Кесарийский", true},
        {u"Мария", u"Перенесение мощей прп. Марии Египетской", true},
        {u"Николай", u"Перенесение мощей свт. Николая Чудотворца", true},
        {u"Пётр", u"ап. Петра", true},
        {u"Павел", u"Память ап. Павла", true},
        {u"Лев", u"свт. Льва, папы Римского", true},
        {u"Илья", u"прор. Илии", true},
        {u"Ия", u"мц. Ия Персидская", true},
        // A group feast names the feast, then the saint.
        {u"Кирилл", u"Сорок мучеников Севастийских: мч. Кирилл", true},
        {u"Иоанн", u"Собор Предтечи и Крестителя Господня Иоанна", true},
        {u"Анна", u"прав. Иоаким", false},
        // Inside another name is no mention: Анна is not in Иоанна.
        {u"Анна", u"мц. Иоанна", false},
        {u"Ия", u"мц. Ирина", false},
        {u"Иоанн", u"мч. Иоаким", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(namesTheSaint(QString::fromUtf16(c.name), QString::fromUtf16(c.description)), c.names)
            << QString::fromUtf16(c.name).toStdString() << " / " << QString::fromUtf16(c.description).toStdString();
    }
    EXPECT_EQ(nameStem(QStringLiteral("Мария")), QStringLiteral("мар"));
    EXPECT_EQ(nameStem(QStringLiteral("Ия")), QStringLiteral("ия"));
}

TEST(ChurchCalendarSource, catalogueNamesTakeTheDaysOfTheirChurchForms)
{
    const QList<CatalogueName> catalogue = parseCatalogue(kCatalogue);
    ASSERT_EQ(catalogue.size(), 5);
    EXPECT_TRUE(catalogue[0].female);
    EXPECT_FALSE(catalogue[2].female);
    const QList<Commemoration> days =
        parseMonth(QStringLiteral("24\tИоанн\tОбретение главы Иоанна Предтечи\n16\tПамфил\tмч. Памфил\n"
                                  "*06\tИоанна\tмц. Иоанна\n"),
                   2, QStringLiteral("02.txt")) +
        parseMonth(QStringLiteral("09\tАнна\tправ. Анна пророчица\n"), 12, QStringLiteral("12.txt"));
    const QList<ChurchForm> forms =
        parseForms(QStringLiteral("# формы\nИван\tИоанн\nЯна\tИоанна\n"), QStringLiteral("forms.txt"));
    const QList<NameDayEntry> entries = nameDaysOf(catalogue, days, forms);
    QStringList got;
    for (const NameDayEntry &e : entries) {
        got << QStringLiteral("%1 %2 %3.%4%5")
                   .arg(e.name)
                   .arg(e.female ? QStringLiteral("ж") : QStringLiteral("м"))
                   .arg(e.day)
                   .arg(e.month)
                   .arg(e.principal ? QStringLiteral("*") : QString());
    }
    EXPECT_EQ(got,
              (QStringList{QStringLiteral("Анна ж 9.12"), QStringLiteral("Яна ж 6.2*"), QStringLiteral("Иван м 24.2"),
                           QStringLiteral("Иоанн м 24.2"), QStringLiteral("Памфил м 16.2")}));
    EXPECT_EQ(entries[2].saint, QStringLiteral("Обретение главы Иоанна Предтечи"));

    // A church name nobody takes, and a form of a name the catalogue lacks.
    const QList<Commemoration> stray =
        parseMonth(QStringLiteral("\n\n05\tАгафья\tмц. Агафья\n"), 2, QStringLiteral("02.txt"));
    try {
        nameDaysOf(catalogue, stray, forms);
        ADD_FAILURE() << "accepted a church name no catalogue name takes";
    } catch (const CalendarError &e) {
        EXPECT_EQ(e.text(),
                  QStringLiteral("02.txt:3: Агафья is neither a catalogue name nor a church name in forms.txt"));
    }
    const QList<ChurchForm> strayForm =
        parseForms(QStringLiteral("Иван\tИоанн\nЯнина\tИоанна\n"), QStringLiteral("forms.txt"));
    try {
        nameDaysOf(catalogue, days, strayForm);
        ADD_FAILURE() << "accepted a form of a name not in the catalogue";
    } catch (const CalendarError &e) {
        EXPECT_EQ(e.text(), QStringLiteral("forms.txt:2: Янина is not a name of the catalogue"));
    }
    for (const QString &bad : {QStringLiteral("Иван Иоанн"), QStringLiteral("Иван\tиоанн"),
                               QStringLiteral("Анна\tАнна"), QStringLiteral("\tИоанн")}) {
        EXPECT_THROW(parseForms(bad, QStringLiteral("forms.txt")), CalendarError) << bad.toStdString();
    }
}

// The build tool stops the build at the first fault, naming file and line.
TEST(ChurchCalendarBuild, toolNamesTheFaultyFileAndLine)
{
    struct Case {
        QString file;
        QString text;
        QString message; // empty: the calendar is sound
    };
    const Case cases[] = {
        {QStringLiteral("02.txt"), QStringLiteral("16\tПамфил\tмч. Памфил\n"), {}},
        {QStringLiteral("02.txt"), QStringLiteral("# февраль\n30\tПамфил\tмч. Памфил\n"),
         QStringLiteral("02.txt:2: 30.02 is not a date")},
        {QStringLiteral("04.txt"), QStringLiteral("31\tАнна\tмц. Анна\n"),
         QStringLiteral("04.txt:1: 31.04 is not a date")},
        {QStringLiteral("05.txt"), QStringLiteral("01\tАнна\tмц. Анна\n03\tАгафья\tмц. Агафья\n"),
         QStringLiteral("05.txt:2: Агафья is neither a catalogue name")},
        {QStringLiteral("06.txt"), QStringLiteral("01\tПамфил\tмч. Евсевий\n"),
         QStringLiteral("06.txt:1: the description \"мч. Евсевий\" does not name Памфил")},
        {QStringLiteral("forms.txt"), QStringLiteral("Иван\tИоанн\nЯнина\tИоанна\n"),
         QStringLiteral("forms.txt:2: Янина is not a name of the catalogue")},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir(QStringLiteral("calendar"));
        write(dir.filePath(QStringLiteral("catalogue.txt")), kCatalogue);
        write(dir.filePath(QStringLiteral("calendar/") + c.file), c.text);
        QProcess tool;
        tool.setProgram(QStringLiteral(VORNEL_NAMEDAY_TOOL));
        tool.setArguments({dir.filePath(QStringLiteral("calendar")), dir.filePath(QStringLiteral("catalogue.txt")),
                           dir.filePath(QStringLiteral("out.cpp"))});
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        tool.setProcessEnvironment(env);
        tool.start();
        ASSERT_TRUE(tool.waitForFinished(60000));
        const QString err = QString::fromUtf8(tool.readAllStandardError());
        if (c.message.isEmpty()) {
            EXPECT_EQ(tool.exitCode(), 0) << err.toStdString();
            QFile out(dir.filePath(QStringLiteral("out.cpp")));
            ASSERT_TRUE(out.open(QIODevice::ReadOnly));
            EXPECT_TRUE(QString::fromUtf8(out.readAll())
                            .contains(QStringLiteral("{\"Памфил\", false, 4, 2, 16, false, \"мч. Памфил\"}")));
        } else {
            EXPECT_EQ(tool.exitCode(), 1) << c.message.toStdString();
            EXPECT_TRUE(err.contains(dir.filePath(QStringLiteral("calendar/")) + c.message)) << err.toStdString();
            EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.cpp"))));
        }
    }
}
