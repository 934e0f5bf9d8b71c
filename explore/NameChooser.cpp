// Choosing names for a birth date.
#include "explore/NameChooser.h"

#include "numerology/Numerology.h"
#include "platform/Cp1251.h"

#include <QHash>
#include <algorithm>

namespace explore {

std::pair<int, int> daysOf(NameDayRule rule)
{
    switch (rule) {
    case NameDayRule::None:
        return {0, 0};
    case NameDayRule::OnBirthday:
        return {1, 1};
    case NameDayRule::On8:
        return {8, 8};
    case NameDayRule::Until8:
        return {1, 8};
    case NameDayRule::On40:
        return {40, 40};
    case NameDayRule::Until40:
        return {1, 40};
    }
    return {0, 0};
}

QString dayText(int dayNumber, QDate date)
{
    return QStringLiteral("%1-й день, %2").arg(dayNumber).arg(dayOfYearText({date.month(), date.day()}));
}

QList<Choice> chooseNames(const NameDayTable &table, const QList<Candidate> &names, QDate birth, bool female,
                          ChoiceRule rule)
{
    if (!birth.isValid() || (rule.nameDay == NameDayRule::None && !rule.sameNumber)) {
        return {};
    }
    QHash<QString, DayMatch> matches;
    if (rule.nameDay != NameDayRule::None) {
        const auto [first, last] = daysOf(rule.nameDay);
        for (const DayMatch &m : nameDaysWithin(table, birth, female, first, last)) {
            matches.insert(m.nameDay.name, m);
        }
    }
    const int birthdayNumber = numerology::BirthdayNumber(birth.day(), birth.month(), birth.year());
    QList<Choice> chosen;
    for (const Candidate &c : names) {
        if (c.female != female) {
            continue;
        }
        Choice choice{c.name, numerology::NameNumber(platform::cp1251::encodeLossy(c.name)), 0, {}, {}, {}};
        QStringList why;
        if (rule.nameDay != NameDayRule::None) {
            const auto it = matches.constFind(c.name);
            if (it == matches.constEnd()) {
                continue;
            }
            choice.dayNumber = it->dayNumber;
            choice.date = it->date;
            choice.saint = it->nameDay.saint;
            why << QStringLiteral("именины: ") + dayText(choice.dayNumber, choice.date);
        }
        if (rule.sameNumber) {
            if (choice.number != birthdayNumber) {
                continue;
            }
            why << QStringLiteral("число имени %1 равно числу дня рождения").arg(choice.number);
        }
        choice.reason = why.join(QStringLiteral("; "));
        chosen << choice;
    }
    std::stable_sort(chosen.begin(), chosen.end(), [](const Choice &a, const Choice &b) {
        if (a.dayNumber != b.dayNumber) {
            return a.dayNumber < b.dayNumber;
        }
        return nameOrderLess(a.name, b.name);
    });
    return chosen;
}

} // namespace explore
