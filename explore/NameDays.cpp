// The name-day table and the names of one date.
#include "explore/NameDays.h"

#include <algorithm>

namespace vornel::explore {

bool nameOrderLess(const QString &a, const QString &b)
{
    auto key = [](QString s) { return s.replace(u'ё', u'е').replace(u'Ё', u'Е'); };
    const int c = key(a).compare(key(b));
    return c != 0 ? c < 0 : a < b;
}

NameDayTable::NameDayTable()
{
    for (int i = 0; i < data::kNameDayCount; ++i) {
        const data::NameDayRow &r = data::kNameDays[i];
        m_rows.append({QString::fromUtf8(r.name), r.female, {r.month, r.day}});
    }
}

NameDayTable::NameDayTable(QList<NameDay> rows) : m_rows(std::move(rows)) {}

QList<NameDay> NameDayTable::on(QDate date) const
{
    if (!date.isValid()) {
        return {};
    }
    const DayOfYear wanted{date.month(), date.day()};
    const bool leapDayMissing = wanted == DayOfYear{2, 28} && !QDate::isLeapYear(date.year());
    QList<NameDay> found;
    for (const NameDay &r : m_rows) {
        if (r.day == wanted || (leapDayMissing && r.day == DayOfYear{2, 29})) {
            found << r;
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const NameDay &a, const NameDay &b) { return nameOrderLess(a.name, b.name); });
    return found;
}

QList<DayOfYear> NameDayTable::daysOf(const QString &name) const
{
    QList<DayOfYear> days;
    for (const NameDay &r : m_rows) {
        if (r.name == name && !days.contains(r.day)) {
            days << r.day;
        }
    }
    std::sort(days.begin(), days.end(), [](DayOfYear a, DayOfYear b) {
        return a.month != b.month ? a.month < b.month : a.day < b.day;
    });
    return days;
}

} // namespace vornel::explore
