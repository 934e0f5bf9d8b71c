// The full name of a child: first name, patronymic and surname in the
// nominative, its initials, and its number and planet by the letter table.
#pragma once

#include <QString>

namespace explore {

struct FullName {
    QString text;       // "Анна Ильинична Петрова"
    QString initials;   // "А. И. Петрова"
    QString patronymic; // the one used, formed or as typed
    QString surname;    // agreeing with the gender: Петров -> Петрова for a girl
    int number = 0;     // of the whole text, as the name-number window computes it; 0 without letters
    QString planet;
};

// Whether a word is already a patronymic ("Ильинична", "Петрович") rather
// than a father's name.
bool isPatronymic(const QString &word);

// The surname in the form of the gender: -ов, -ев, -ин, -ын and -ский, -цкий,
// -ой, -ый take their feminine forms for a girl and give them back for a boy;
// other surnames do not change.
QString surnameFor(const QString &surname, bool female);

// first: the first name; patronymicOrFather: a patronymic, or the father's
// name it is formed from (the usual form); any part may be empty.
FullName composeFullName(const QString &first, const QString &patronymicOrFather, const QString &surname, bool female);

} // namespace explore
