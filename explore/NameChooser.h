// Choosing a child's name: by a name day near the birthday, by the name
// number equal to the birthday number, or by both.
#pragma once

#include "explore/NameDays.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vornel::explore {

enum class NameDayRule {
    None,       // name days do not count
    OnBirthday, // a name day on the birthday itself
    Within8,    // from the birthday to the eighth day after it
    Within40,   // from the birthday to the fortieth day after it
};

struct ChoiceRule {
    NameDayRule nameDay = NameDayRule::OnBirthday;
    bool sameNumber = false; // the name number equals the birthday number
};

struct Candidate {
    QString name;
    bool female = false;
};

struct Choice {
    QString name;
    QList<DayOfYear> nameDays; // all name days of the name
    int number = 0;            // the name number
    int daysAfterBirth = -1;   // of the nearest name day the rule accepted; -1 when none counted
    QString reason;
};

// Last day after the birthday that a rule accepts: 0, 8 or 40; -1 for None.
int lastDayOf(NameDayRule rule);

// The names of one gender that meet every part of the rule, nearest name day
// first, then in name order. A rule with neither part chooses nothing.
QList<Choice> chooseNames(const NameDayTable &table, const QList<Candidate> &names, QDate birth, bool female,
                          ChoiceRule rule);

} // namespace vornel::explore
