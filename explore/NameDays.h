// The name-day table: the saints' days of every catalogue name, kept in the
// old style (Julian) and put on the civil calendar of the year asked.
#pragma once

#include "explore/DocumentFields.h"

#include <QDate>
#include <QList>
#include <QString>

namespace explore {

namespace data {
// One row per name day, generated at build time from data/calendar (UTF-8).
struct NameDayRow {
    const char *name;
    bool female;
    int order; // catalogue order
    int month; // Julian
    int day;   // Julian
    bool principal;
    const char *saint;
};
extern const NameDayRow kNameDays[];
extern const int kNameDayCount;
} // namespace data

struct NameDay {
    QString name;
    bool female = false;
    DayOfYear julian; // the saint's day, old style
    QString saint;    // "мч. Памфил Кесарийский"; the saints of one day joined by "; "
    bool principal = false;
    int order = 0; // catalogue order
};

// Alphabetical order of names, Ё beside Е as in a dictionary.
bool nameOrderLess(const QString &a, const QString &b);

// The new-style date of an old-style day in a common year, as the documents
// give it: 1 January -> 14 January, 16 February -> 1 March, 29 February ->
// 13 March (kept on 28 February in a common year).
DayOfYear newStyleDay(DayOfYear julian);

// "16 февраля 2028 г." and the like for headings.
QString civilDateText(QDate date);

class NameDayTable {
public:
    // The table built from the church calendar.
    NameDayTable();
    explicit NameDayTable(QList<NameDay> rows);

    // Names whose name day falls on this civil date: one entry per name, in
    // catalogue order. The old-style 29 February stands on the old-style
    // 28 February in a year without it.
    QList<NameDay> on(QDate date) const;
    // Whether any name of that gender has its name day on the date.
    bool hasNames(QDate date, bool female) const;
    // The saints' days of one name in old-style calendar order.
    QList<NameDay> daysOf(const QString &name) const;
    // Its distinct new-style days of a common year in calendar order.
    QList<DayOfYear> newStyleDaysOf(const QString &name) const;
    const QList<NameDay> &rows() const { return m_rows; }

private:
    QList<NameDay> onJulian(int month, int day) const;
    QList<NameDay> m_rows;
    QList<QList<int>> m_byDay; // row indices by month * 32 + day
};

// The name days a document lists: the new-style days of a common year in
// calendar order; for a name with more than kDocumentNameDaysMax, its
// principal days (at most that many), and how many more the calendar window
// shows.
constexpr int kDocumentNameDaysMax = 30;
struct DocumentNameDays {
    QList<DayOfYear> shown;
    int more = 0;
};
DocumentNameDays documentNameDays(const NameDayTable &table, const QString &name);

// A name whose name day falls within the days after a birth.
struct DayMatch {
    NameDay nameDay;
    int dayNumber = 0; // the birthday is day 1
    QDate date;
};

// Names of one gender whose name day falls on a day numbered first..last
// counting the birthday as day 1; each name once, on its earliest such day;
// in day order, then catalogue order.
QList<DayMatch> nameDaysWithin(const NameDayTable &table, QDate birth, bool female, int first, int last);

// The nearest dates before and after the range that have names of that
// gender (within a year either way); an invalid date where none is found.
std::pair<QDate, QDate> nearestDaysWithNames(const NameDayTable &table, QDate from, QDate to, bool female);

} // namespace explore
