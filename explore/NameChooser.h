// Choosing a child's name: by a name day near the birthday, by the name
// number equal to the birthday number, or by both. The birthday is the first
// day, so the eighth day is the birthday + 7 and the fortieth the birthday + 39.
#pragma once

#include "explore/NameDays.h"

#include <QDate>
#include <QList>
#include <QString>

namespace explore {

enum class NameDayRule {
    None,       // name days do not count
    OnBirthday, // a name day on the birthday itself
    On8,        // on the eighth day
    Until8,     // from the birthday to the eighth day
    On40,       // on the fortieth day
    Until40,    // from the birthday to the fortieth day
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
    int number = 0;    // the name number
    int dayNumber = 0; // the day of the name day the rule accepted, the birthday is 1; 0 when none counted
    QDate date;        // that day
    QString saint;     // whose day it is
    QString reason;
};

// The days a rule accepts, the birthday being day 1: {1, 1}, {8, 8}, {1, 8},
// {40, 40}, {1, 40}; {0, 0} for None.
std::pair<int, int> daysOf(NameDayRule rule);

// "8-й день, 14 января".
QString dayText(int dayNumber, QDate date);

// The names of one gender that meet every part of the rule, earliest name
// day first, then in name order. A rule with neither part chooses nothing.
QList<Choice> chooseNames(const NameDayTable &table, const QList<Candidate> &names, QDate birth, bool female,
                          ChoiceRule rule);

} // namespace explore
