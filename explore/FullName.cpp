// The full name: the parts put together, the patronymic formed from the
// father's name and the surname made to agree.
#include "explore/FullName.h"

#include "catalogue/Patronymics.h"
#include "numerology/Numerology.h"
#include "platform/Cp1251.h"

#include <QStringList>

namespace explore {
namespace {

QString initialOf(const QString &part)
{
    return part.isEmpty() ? QString() : part.left(1) + u'.';
}

} // namespace

bool isPatronymic(const QString &word)
{
    const QString w = word.trimmed().toLower();
    for (const char16_t *ending : {u"вич", u"вна", u"ич", u"чна", u"ична", u"инична"}) {
        if (w.endsWith(QStringView(ending)) && w.size() > 4) {
            return true;
        }
    }
    return false;
}

QString surnameFor(const QString &surname, bool female)
{
    const QString s = catalogue::normalizeName(surname);
    struct Pair {
        const char16_t *male;
        const char16_t *female;
        bool back; // whether the feminine form tells the masculine one (-ая may be -ой or -ый)
    };
    // Longest first, so -ский is tried before -ий.
    static const Pair pairs[] = {
        {u"ский", u"ская", true}, {u"цкий", u"цкая", true}, {u"ской", u"ская", false}, {u"цкой", u"цкая", false},
        {u"ов", u"ова", true},    {u"ев", u"ева", true},    {u"ёв", u"ёва", true},     {u"ин", u"ина", true},
        {u"ын", u"ына", true},    {u"ой", u"ая", false},    {u"ый", u"ая", false},
    };
    for (const Pair &p : pairs) {
        if (!female && !p.back) {
            continue;
        }
        const QStringView from = female ? QStringView(p.male) : QStringView(p.female);
        const QStringView to = female ? QStringView(p.female) : QStringView(p.male);
        if (s.size() > from.size() + 1 && s.endsWith(from)) {
            return s.chopped(from.size()) + to;
        }
        if (s.endsWith(to)) {
            return s; // already in the form asked
        }
    }
    return s;
}

FullName composeFullName(const QString &first, const QString &patronymicOrFather, const QString &surname, bool female)
{
    FullName out;
    const QString name = catalogue::normalizeName(first);
    const QString middle = patronymicOrFather.trimmed();
    if (!middle.isEmpty()) {
        if (isPatronymic(middle)) {
            out.patronymic = catalogue::normalizeName(middle);
        } else {
            const catalogue::Patronymics p = catalogue::PatronymicsOf(middle);
            if (!p.isEmpty()) {
                out.patronymic = female ? p.daughter.front() : p.son.front();
            }
        }
    }
    out.surname = surname.trimmed().isEmpty() ? QString() : surnameFor(surname, female);
    QStringList parts;
    for (const QString &part : {name, out.patronymic, out.surname}) {
        if (!part.isEmpty()) {
            parts << part;
        }
    }
    out.text = parts.join(u' ');
    QStringList initials;
    for (const QString &part : {name, out.patronymic}) {
        if (!part.isEmpty()) {
            initials << initialOf(part);
        }
    }
    if (!out.surname.isEmpty()) {
        initials << out.surname;
    }
    out.initials = initials.join(u' ');
    out.number = numerology::NameNumber(platform::cp1251::encodeLossy(out.text));
    out.planet = numerology::PlanetOf(out.number);
    return out;
}

} // namespace explore
