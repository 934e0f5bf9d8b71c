// Patronymics of a father's name by the rules of Russian grammar, with the
// exceptions of usage kept as data (data/patronymics.txt).
#pragma once

#include <QString>
#include <QStringList>

namespace catalogue {

struct Patronymics {
    QStringList son;      // the usual form first
    QStringList daughter; // in the order of the son's forms
    bool isEmpty() const { return son.isEmpty(); }
    friend bool operator==(const Patronymics &, const Patronymics &) = default;
};

// The patronymics formed from a man's name, in any letter case ("илья" gives
// Ильич, Ильинична). Empty for a text that is not one word of Russian letters
// (a hyphen may join two parts; the last part takes the ending).
Patronymics PatronymicsOf(QStringView fatherName);

// The forms as the documents and the shortlist list them: "Ильич" or
// "Гаврилович, Гавриилович".
QString joinForms(const QStringList &forms);

// A father's name as a reader writes it: first letter capital, the rest small.
QString normalizeName(QStringView name);

// Whether the rules alone would give this name's patronymics, or usage
// overrides them (for the reference windows and the tests).
bool hasPatronymicException(QStringView fatherName);

} // namespace catalogue
