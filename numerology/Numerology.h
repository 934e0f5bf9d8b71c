// Letter digits, the name number, planets and the birthday number.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// Letter values, the number of a name and of a birthday, and the letters of a
// name. Texts are Windows-1251 bytes.
//
// Only the 33 Russian letters carry a value. Any other character (a space, a
// hyphen, a Latin letter, a digit) adds 0 to a name's sum, so it neither
// breaks nor shifts the number. A text without a single Russian letter has
// the sum 0 and the number 0: it has no planet, and the windows show "0"
// without a planet rather than pretend a digit from 1 to 9.
namespace numerology {

// Digit 1..9 of a lower-case Russian letter (codes 224..255 and ё, 184); 0 for every other byte.
int LetterDigit(unsigned char letter);

// While n > 9, n becomes the sum of n div 10 and n mod 10: 1..9 for n >= 1, 0 for 0.
// A negative n counts as 0.
int ReduceToDigit(long long n);

// Sum of the letter digits of the lower-cased text, reduced to one digit; 0 for a text without letters.
int NameNumber(QByteArrayView text);

// The planet of a name number 1..9; empty for 0 or anything outside 1..9.
QString PlanetOf(int number);

// The nine planets in the order of the numbers 1..9.
extern const std::array<QString, 9> PlanetTable;

// The twelve months, January first.
extern const std::array<QString, 12> MonthTable;

// Place 1..12 of a month text in MonthTable by exact comparison; 0 when it is none of them.
int MonthNumber(const QString &month);

// Day, month number and year added as whole numbers, reduced to one digit.
int BirthdayNumber(int day, int month, int year);

// The 33 upper-case Russian letters in alphabet order, Ё after Е (Windows-1251).
extern const std::array<unsigned char, 33> LetterAlphabet;

// Which letters of LetterAlphabet occur in a text, after upper-casing it.
std::array<bool, 33> LettersOfName(QByteArrayView text);

} // namespace numerology
