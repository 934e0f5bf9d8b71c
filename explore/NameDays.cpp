// The name-day table and the names of one date.
#include "explore/NameDays.h"

#include "explore/ChurchCalendar.h"

#include <QHash>
#include <algorithm>

namespace explore {
namespace {

int dayKey(int month, int day)
{
    return month * 32 + day;
}

} // namespace

bool nameOrderLess(const QString &a, const QString &b)
{
    auto key = [](QString s) { return s.replace(u'ё', u'е').replace(u'Ё', u'Е'); };
    const int c = key(a).compare(key(b));
    return c != 0 ? c < 0 : a < b;
}

DayOfYear newStyleDay(DayOfYear julian)
{
    // 2027 is a common year in both calendars, and the whole of it lies in
    // the years where the styles are 13 days apart.
    const int day = julian.month == 2 && julian.day == 29 ? 28 : julian.day;
    const QDate civil = calendar::civilDate(2027, julian.month, day);
    return civil.isValid() ? DayOfYear{civil.month(), civil.day()} : DayOfYear{};
}

QString civilDateText(QDate date)
{
    return dayOfYearText({date.month(), date.day()}) + u' ' + QString::number(date.year()) + QStringLiteral(" г.");
}

NameDayTable::NameDayTable()
{
    QList<NameDay> rows;
    rows.reserve(data::kNameDayCount);
    for (int i = 0; i < data::kNameDayCount; ++i) {
        const data::NameDayRow &r = data::kNameDays[i];
        rows.append(
            {QString::fromUtf8(r.name), r.female, {r.month, r.day}, QString::fromUtf8(r.saint), r.principal, r.order});
    }
    *this = NameDayTable(std::move(rows));
}

NameDayTable::NameDayTable(QList<NameDay> rows) : m_rows(std::move(rows)), m_byDay(13 * 32)
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const DayOfYear d = m_rows[i].julian;
        if (d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31) {
            m_byDay[dayKey(d.month, d.day)] << int(i);
        }
    }
}

QList<NameDay> NameDayTable::onJulian(int month, int day) const
{
    QList<NameDay> found;
    for (int i : m_byDay.value(dayKey(month, day))) {
        found << m_rows[i];
    }
    return found;
}

QList<NameDay> NameDayTable::on(QDate date) const
{
    if (!date.isValid()) {
        return {};
    }
    const calendar::JulianDate j = calendar::julianDateOf(date);
    QList<NameDay> all = onJulian(j.month, j.day);
    if (j.month == 2 && j.day == 28 && !calendar::isJulianLeapYear(j.year)) {
        all << onJulian(2, 29);
    }
    std::stable_sort(all.begin(), all.end(), [](const NameDay &a, const NameDay &b) {
        return a.order != b.order ? a.order < b.order : nameOrderLess(a.name, b.name);
    });
    // One entry per name, its saints together.
    QList<NameDay> merged;
    for (const NameDay &d : all) {
        if (!merged.isEmpty() && merged.last().name == d.name && merged.last().female == d.female) {
            if (!merged.last().saint.split(QStringLiteral("; ")).contains(d.saint)) {
                merged.last().saint += QStringLiteral("; ") + d.saint;
            }
            merged.last().principal = merged.last().principal || d.principal;
        } else {
            merged << d;
        }
    }
    return merged;
}

bool NameDayTable::hasNames(QDate date, bool female) const
{
    const QList<NameDay> names = on(date);
    return std::any_of(names.begin(), names.end(), [female](const NameDay &d) { return d.female == female; });
}

QList<NameDay> NameDayTable::daysOf(const QString &name) const
{
    QList<NameDay> days;
    for (const NameDay &r : m_rows) {
        if (r.name == name) {
            days << r;
        }
    }
    std::stable_sort(days.begin(), days.end(), [](const NameDay &a, const NameDay &b) {
        return a.julian.month != b.julian.month ? a.julian.month < b.julian.month : a.julian.day < b.julian.day;
    });
    return days;
}

QList<DayOfYear> NameDayTable::newStyleDaysOf(const QString &name) const
{
    QList<DayOfYear> days;
    for (const NameDay &r : daysOf(name)) {
        const DayOfYear d = newStyleDay(r.julian);
        if (d.month != 0 && !days.contains(d)) {
            days << d;
        }
    }
    std::sort(days.begin(), days.end(),
              [](DayOfYear a, DayOfYear b) { return a.month != b.month ? a.month < b.month : a.day < b.day; });
    return days;
}

DocumentNameDays documentNameDays(const NameDayTable &table, const QString &name)
{
    const QList<DayOfYear> all = table.newStyleDaysOf(name);
    if (all.size() <= kDocumentNameDaysMax) {
        return {all, 0};
    }
    QList<DayOfYear> principal;
    for (const NameDay &d : table.daysOf(name)) {
        const DayOfYear day = newStyleDay(d.julian);
        if (d.principal && !principal.contains(day)) {
            principal << day;
        }
    }
    // Without marks the first days of the year stand for the rest.
    QList<DayOfYear> shown = principal.isEmpty() ? all : principal;
    std::sort(shown.begin(), shown.end(),
              [](DayOfYear a, DayOfYear b) { return a.month != b.month ? a.month < b.month : a.day < b.day; });
    shown = shown.mid(0, kDocumentNameDaysMax);
    return {shown, int(all.size() - shown.size())};
}

QList<DayMatch> nameDaysWithin(const NameDayTable &table, QDate birth, bool female, int first, int last)
{
    QList<DayMatch> found;
    if (!birth.isValid() || first < 1 || last < first) {
        return found;
    }
    QHash<QString, bool> seen;
    for (int n = first; n <= last; ++n) {
        const QDate date = birth.addDays(n - 1);
        for (const NameDay &d : table.on(date)) {
            if (d.female == female && !seen.contains(d.name)) {
                seen.insert(d.name, true);
                found << DayMatch{d, n, date};
            }
        }
    }
    return found;
}

std::pair<QDate, QDate> nearestDaysWithNames(const NameDayTable &table, QDate from, QDate to, bool female)
{
    std::pair<QDate, QDate> nearest;
    if (!from.isValid() || !to.isValid()) {
        return nearest;
    }
    for (int k = 1; k <= 366 && !nearest.first.isValid(); ++k) {
        if (table.hasNames(from.addDays(-k), female)) {
            nearest.first = from.addDays(-k);
        }
    }
    for (int k = 1; k <= 366 && !nearest.second.isValid(); ++k) {
        if (table.hasNames(to.addDays(k), female)) {
            nearest.second = to.addDays(k);
        }
    }
    return nearest;
}

} // namespace explore
