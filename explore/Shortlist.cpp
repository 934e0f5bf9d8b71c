// The shortlist and its section of vornel.ini.
#include "explore/Shortlist.h"

#include "platform/Cp1251.h"
#include "platform/Profile.h"

namespace explore {
namespace {

const QByteArray kSection = QByteArrayLiteral("Shortlist");

QByteArray key(const char *stem, int i)
{
    return QByteArray(stem) + QByteArray::number(i);
}

QString text(const platform::Profile &p, QByteArrayView k)
{
    QString t = platform::cp1251::decode(p.readText(kSection, k, {})).trimmed();
    t.remove(u'\r');
    t.remove(u'\n');
    return t.left(80); // a name or a surname, never a page of text
}

} // namespace

int Shortlist::indexOf(const QString &name, bool female) const
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].name == name && entries[i].female == female) {
            return i;
        }
    }
    return -1;
}

bool Shortlist::add(const ShortlistEntry &entry)
{
    if (entry.name.isEmpty() || contains(entry.name, entry.female) || entries.size() >= kMost) {
        return false;
    }
    entries.append(entry);
    return true;
}

bool Shortlist::remove(const QString &name, bool female)
{
    const int i = indexOf(name, female);
    if (i < 0) {
        return false;
    }
    entries.removeAt(i);
    return true;
}

bool Shortlist::move(int from, int to)
{
    if (from < 0 || to < 0 || from >= entries.size() || to >= entries.size()) {
        return false;
    }
    entries.move(from, to);
    return true;
}

Shortlist Shortlist::read(const platform::Profile &profile, const InCatalogue &inCatalogue)
{
    Shortlist list;
    // Names stand as Name1, Name2 ... with "ж" or "м" in Gender1 ...; a gap,
    // a repeat or a name the catalogue lacks is passed over, not fatal.
    for (int i = 1; i <= kMost; ++i) {
        const QString name = text(profile, key("Name", i));
        if (name.isEmpty()) {
            continue;
        }
        const QString gender = text(profile, key("Gender", i));
        bool female = gender == QStringLiteral("ж");
        if (gender != QStringLiteral("ж") && gender != QStringLiteral("м")) {
            female = inCatalogue(name, true); // an unreadable gender: the catalogue's, women first
        }
        if (inCatalogue(name, female)) {
            list.add({name, female});
        }
    }
    list.father = text(profile, "Father");
    list.surname = text(profile, "Surname");
    list.birthday = QDate::fromString(text(profile, "Birthday"), QStringLiteral("dd.MM.yyyy"));
    return list;
}

void Shortlist::write(platform::Profile &profile) const
{
    for (int i = 1; i <= kMost; ++i) {
        const ShortlistEntry e = entries.value(i - 1);
        const bool stored = !profile.readText(kSection, key("Name", i), {}).isEmpty();
        if (e.name.isEmpty() && !stored) {
            continue; // keys the file never had are not written empty
        }
        profile.writeText(kSection, key("Name", i), platform::cp1251::encodeLossy(e.name));
        profile.writeText(kSection, key("Gender", i),
                          e.name.isEmpty() ? QByteArray() : platform::cp1251::encode(e.female ? u"ж" : u"м"));
    }
    profile.writeText(kSection, "Father", platform::cp1251::encodeLossy(father));
    profile.writeText(kSection, "Surname", platform::cp1251::encodeLossy(surname));
    profile.writeText(kSection, "Birthday",
                      birthday.isValid() ? birthday.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() : QByteArray());
}

} // namespace explore
