// Choosing names for a birth date.
#include "explore/NameChooser.h"

#include "numerology/Numerology.h"
#include "platform/Cp1251.h"

#include <QHash>
#include <algorithm>

namespace vornel::explore {
namespace {

// "1 день", "3 дня", "5 дней", "21 день".
QString days(int n)
{
    const int last2 = n % 100;
    const int last = n % 10;
    QString word = QStringLiteral("дней");
    if (last2 < 11 || last2 > 14) {
        if (last == 1) {
            word = QStringLiteral("день");
        } else if (last >= 2 && last <= 4) {
            word = QStringLiteral("дня");
        }
    }
    return QString::number(n) + u' ' + word;
}

} // namespace

int lastDayOf(NameDayRule rule)
{
    switch (rule) {
    case NameDayRule::None:
        return -1;
    case NameDayRule::OnBirthday:
        return 0;
    case NameDayRule::Within8:
        return 8;
    case NameDayRule::Within40:
        return 40;
    }
    return -1;
}

QList<Choice> chooseNames(const NameDayTable &table, const QList<Candidate> &names, QDate birth, bool female,
                          ChoiceRule rule)
{
    if (!birth.isValid() || (rule.nameDay == NameDayRule::None && !rule.sameNumber)) {
        return {};
    }
    // Nearest accepted name day of each name: days after birth and the date.
    QHash<QString, std::pair<int, DayOfYear>> nearest;
    for (int k = 0; k <= lastDayOf(rule.nameDay); ++k) {
        const QDate date = birth.addDays(k);
        for (const NameDay &d : table.on(date)) {
            if (d.female == female && !nearest.contains(d.name)) {
                nearest.insert(d.name, {k, d.day});
            }
        }
    }
    const int birthdayNumber = BirthdayNumber(birth.day(), birth.month(), birth.year());
    QList<Choice> chosen;
    for (const Candidate &c : names) {
        if (c.female != female) {
            continue;
        }
        Choice choice{c.name, table.daysOf(c.name), NameNumber(cp1251::encodeLossy(c.name)), -1, {}};
        QStringList why;
        if (rule.nameDay != NameDayRule::None) {
            const auto it = nearest.constFind(c.name);
            if (it == nearest.constEnd()) {
                continue;
            }
            choice.daysAfterBirth = it->first;
            const QString date = dayOfYearText(it->second);
            why << (it->first == 0 ? QStringLiteral("именины в день рождения, %1").arg(date)
                                   : QStringLiteral("именины %1, через %2 после рождения").arg(date, days(it->first)));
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
        if (a.daysAfterBirth != b.daysAfterBirth) {
            return a.daysAfterBirth < b.daysAfterBirth;
        }
        return nameOrderLess(a.name, b.name);
    });
    return chosen;
}

} // namespace vornel::explore
