// The church calendar's source: saints' days in the old style (Julian), the
// catalogue names that take the days of a church name, and the arithmetic
// that puts a Julian date on the civil (Gregorian) calendar. Qt Core only:
// the build tool, the program and vornel-query share it.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <stdexcept>

namespace explore::calendar {

// Day numbers: the Julian Day Number of the astronomers, the same count that
// QDate::toJulianDay() uses for the proleptic Gregorian calendar.
bool isJulianLeapYear(int year);
int julianMonthLength(int year, int month);
qint64 julianDayNumber(int year, int month, int day);
struct JulianDate {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const JulianDate &, const JulianDate &) = default;
};
JulianDate julianDateOf(qint64 dayNumber);
// The civil date of a Julian date; invalid for an invalid Julian date.
QDate civilDate(int julianYear, int julianMonth, int julianDay);
// The Julian date of a civil date.
JulianDate julianDateOf(QDate civil);

// One line of a month file: a saint's day of one church name.
struct Commemoration {
    QString churchName; // as the church spells it: Иоанн, Мария
    int month = 0;      // Julian
    int day = 0;        // Julian
    bool principal = false;
    QString saint; // "мч. Памфил Кесарийский, пресвитер"
    QString file;
    int line = 0;
};

// A catalogue name in catalogue order.
struct CatalogueName {
    QString name;
    bool female = false;
};

// A catalogue name that takes the days of a church name (Иван -> Иоанн).
struct ChurchForm {
    QString name;
    QString churchName;
    QString file;
    int line = 0;
};

// A fault in the source; line counts from 1, 0 for the file as a whole.
class CalendarError : public std::runtime_error {
public:
    CalendarError(QString file, int line, const QString &message);
    const QString &file() const { return m_file; }
    int line() const { return m_line; }
    const QString &message() const { return m_message; }
    // "file:line: message".
    QString text() const;

private:
    QString m_file;
    int m_line;
    QString m_message;
};

// Reads one month file ("DD<TAB>ChurchName<TAB>Description" lines, '#' and
// empty lines are comments). Throws CalendarError for a line that is not
// such a line, a day the month does not have, or a description that does not
// name the saint.
QList<Commemoration> parseMonth(const QString &text, int month, const QString &file);
QList<ChurchForm> parseForms(const QString &text, const QString &file);
// The catalogue file: names are the lines indented by two tabs, under the
// root "Женские" or "Мужские".
QList<CatalogueName> parseCatalogue(const QString &text);

// The part of a name every inflection keeps: the name without its ending
// vowels, й and ь ("Мария" -> "мар", "Николай" -> "никола"), lower case, ё as е.
QString nameStem(const QString &churchName);
// Whether a description names the saint: a word of it begins with the stem
// of the church name, or with the stem less a fleeting vowel (Павел: Павла;
// Лев: Льва). A group feast names the feast and then the saint, so the rule
// holds for it as well.
bool namesTheSaint(const QString &churchName, const QString &description);

// One name day of a catalogue name.
struct NameDayEntry {
    QString name;
    bool female = false;
    int order = 0; // catalogue order
    int month = 0; // Julian
    int day = 0;   // Julian
    bool principal = false;
    QString saint;
};

// The name days of every catalogue name: the lines whose church name is the
// name itself or one of its forms; in catalogue order, then Julian date.
// Throws CalendarError for a church name that is neither a catalogue name
// nor a form's church name, and for a form of a name the catalogue lacks.
QList<NameDayEntry> nameDaysOf(const QList<CatalogueName> &catalogue, const QList<Commemoration> &days,
                               const QList<ChurchForm> &forms);

// Reads data/calendar (01.txt ... 12.txt, forms.txt; a missing file holds no
// lines) and the catalogue file. Throws CalendarError.
QList<NameDayEntry> readCalendar(const QString &calendarFolder, const QString &catalogueFile);

} // namespace explore::calendar
