// Letter digits, the name number, planets and the birthday number.
#include "numerology/Numerology.h"

#include "platform/Cp1251.h"

namespace numerology {

namespace {

constexpr unsigned char kSmallYo = 184;
constexpr unsigned char kSmallA = 224;
constexpr unsigned char kSmallE = 229;

// Place of a lower-case letter in the alphabet а..я with ё after е, from 1; 0 for others.
int alphabetPlace(unsigned char letter)
{
    if (letter == kSmallYo) {
        return kSmallE - kSmallA + 2;
    }
    if (letter < kSmallA) {
        return 0;
    }
    const int place = letter - kSmallA + 1;
    return letter > kSmallE ? place + 1 : place;
}

} // namespace

const std::array<QString, 9> PlanetTable = {
    QStringLiteral("Солнце"),   QStringLiteral("Луна"),   QStringLiteral("Марс"),
    QStringLiteral("Меркурий"), QStringLiteral("Юпитер"), QStringLiteral("Венера"),
    QStringLiteral("Сатурн"),   QStringLiteral("Уран"),   QStringLiteral("Нептун"),
};

const std::array<QString, 12> MonthTable = {
    QStringLiteral("Январь"),   QStringLiteral("Февраль"), QStringLiteral("Март"),   QStringLiteral("Апрель"),
    QStringLiteral("Май"),      QStringLiteral("Июнь"),    QStringLiteral("Июль"),   QStringLiteral("Август"),
    QStringLiteral("Сентябрь"), QStringLiteral("Октябрь"), QStringLiteral("Ноябрь"), QStringLiteral("Декабрь"),
};

const std::array<unsigned char, 33> LetterAlphabet = {
    192, 193, 194, 195, 196, 197, 168, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207,
    208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223,
};

int LetterDigit(unsigned char letter)
{
    const int place = alphabetPlace(letter);
    return place == 0 ? 0 : (place - 1) % 9 + 1;
}

int ReduceToDigit(long long n)
{
    if (n < 0) {
        return 0;
    }
    while (n > 9) {
        n = n / 10 + n % 10;
    }
    return int(n);
}

int NameNumber(QByteArrayView text)
{
    long long sum = 0;
    for (const char c : text) {
        sum += LetterDigit(platform::cp1251::lower(static_cast<unsigned char>(c)));
    }
    return ReduceToDigit(sum);
}

QString PlanetOf(int number)
{
    if (number < 1 || number > 9) {
        return {};
    }
    return PlanetTable[std::size_t(number - 1)];
}

int MonthNumber(const QString &month)
{
    for (std::size_t i = 0; i < MonthTable.size(); ++i) {
        if (MonthTable[i] == month) {
            return int(i) + 1;
        }
    }
    return 0;
}

int BirthdayNumber(int day, int month, int year)
{
    return ReduceToDigit(static_cast<long long>(day) + month + year);
}

std::array<bool, 33> LettersOfName(QByteArrayView text)
{
    std::array<bool, 33> found{};
    for (const char c : text) {
        const unsigned char upper = platform::cp1251::upper(static_cast<unsigned char>(c));
        for (std::size_t i = 0; i < LetterAlphabet.size(); ++i) {
            if (LetterAlphabet[i] == upper) {
                found[i] = true;
            }
        }
    }
    return found;
}

} // namespace numerology
