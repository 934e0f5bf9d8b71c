// The shortlist "Избранные имена": the names a user compares while choosing
// a child's name, in the user's order, with the father's name, the surname
// and the birthday they are seen with. Kept in vornel.ini, section
// "Shortlist", which the settings of the main window leave alone.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace platform {
class Profile;
}

namespace explore {

struct ShortlistEntry {
    QString name;
    bool female = false;
    friend bool operator==(const ShortlistEntry &, const ShortlistEntry &) = default;
};

class Shortlist {
public:
    static constexpr int kMost = 100;

    QList<ShortlistEntry> entries;
    QString father;
    QString surname;
    QDate birthday; // invalid: none entered

    int indexOf(const QString &name, bool female) const;
    bool contains(const QString &name, bool female) const { return indexOf(name, female) >= 0; }
    // False when the name is there already or the list is full.
    bool add(const ShortlistEntry &entry);
    bool remove(const QString &name, bool female);
    // Moves the entry at from to the place to; false when either is outside the list.
    bool move(int from, int to);

    // Whether a catalogue holds a name of that gender: names it does not
    // hold (any more) are left out when the list is read.
    using InCatalogue = std::function<bool(const QString &name, bool female)>;
    static Shortlist read(const platform::Profile &profile, const InCatalogue &inCatalogue);
    // Replaces the section's keys; the rest of the file stays as it is.
    void write(platform::Profile &profile) const;
};

} // namespace explore
