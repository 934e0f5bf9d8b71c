// The name-day table: which names have their name day on which day of the year.
#pragma once

#include "explore/DocumentFields.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vornel::explore {

namespace data {
// One row per name day, generated at build time from the documents (UTF-8 names).
struct NameDayRow {
    const char *name;
    bool female;
    int month;
    int day;
};
extern const NameDayRow kNameDays[];
extern const int kNameDayCount;
} // namespace data

struct NameDay {
    QString name;
    bool female = false;
    DayOfYear day;
};

// Alphabetical order of names, Ё beside Е as in a dictionary.
bool nameOrderLess(const QString &a, const QString &b);

class NameDayTable {
public:
    // The table built from the documents.
    NameDayTable();
    explicit NameDayTable(QList<NameDay> rows);

    // Names whose name day falls on this date, in name order. In a year
    // without 29 February its name days are kept on 28 February, so they are
    // never lost.
    QList<NameDay> on(QDate date) const;
    // Days of one name in calendar order.
    QList<DayOfYear> daysOf(const QString &name) const;
    const QList<NameDay> &rows() const { return m_rows; }

private:
    QList<NameDay> m_rows;
};

} // namespace vornel::explore
