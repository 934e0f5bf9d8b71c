// Patronymics: the endings of Russian grammar, then the exceptions of usage.
#include "catalogue/Patronymics.h"

#include "catalogue/PatronymicData.h"

#include <QHash>

namespace catalogue {
namespace {

bool isRussianLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'а' && u <= u'я') || u == u'ё' || (u >= u'А' && u <= u'Я') || u == u'Ё';
}

bool isVowel(QChar c)
{
    return QStringView(u"аеёиоуыэюя").contains(c);
}

bool isConsonant(QChar c)
{
    return isRussianLetter(c) && !isVowel(c) && c != u'ь' && c != u'ъ' && c != u'й';
}

struct Stem {
    QString son;      // the son's form
    QString daughter; // the daughter's form
};

// -ович / -овна and -евич / -евна from the stem the ending joins.
Stem withOv(const QString &stem)
{
    return {stem + u"ович", stem + u"овна"};
}

Stem withEv(const QString &stem)
{
    return {stem + u"евич", stem + u"евна"};
}

// The rules, on a lower-case name of at least two letters.
Stem byRules(const QString &n)
{
    const QChar last = n.back();
    const QString stem = n.chopped(1);
    // -ий (and the church -ия of Захария): -иевич after г, к, х, ц and after a
    // cluster of consonants (Дмитриевич, Акакиевич, Клавдиевич), but -нт- and
    // a single consonant take -ьевич (Терентьевич, Юрьевич).
    if ((n.endsWith(u"ий") || n.endsWith(u"ия")) && n.size() >= 4) {
        const QString base = n.chopped(2);
        const QChar before = base.back();
        const bool cluster = isConsonant(before) && isConsonant(base.at(base.size() - 2)) && !base.endsWith(u"нт");
        if (QStringView(u"гкхц").contains(before) || cluster) {
            return withEv(base + u'и');
        }
        if (isConsonant(before)) {
            return withEv(base + u'ь');
        }
        return withEv(base + u'и');
    }
    // -й: Андрей, Андреевич; Николай, Николаевич.
    if (last == u'й') {
        return withEv(stem);
    }
    // -ь: Игорь, Игоревич.
    if (last == u'ь') {
        return withEv(stem);
    }
    // -а, -я: Никита, Никитич, Никитична; Илья, Ильич (the daughter's
    // -инична of a stressed ending is usage, kept with the exceptions).
    if (last == u'а' || last == u'я') {
        return {stem + u"ич", stem + u"ична"};
    }
    // -е after ь: Арье, Арьевич; -о: Бруно, Брунович.
    if (last == u'е' || last == u'э') {
        return withEv(stem);
    }
    if (last == u'о') {
        return withOv(stem);
    }
    // Other vowels stay and take -евич: Али, Алиевич.
    if (isVowel(last)) {
        return withEv(n);
    }
    // A hushing consonant or ц takes -евич: Франц, Францевич.
    if (QStringView(u"жшчщц").contains(last)) {
        return withEv(n);
    }
    return withOv(n);
}

struct Exception {
    QStringList son;
    QStringList daughter;
};

const QHash<QString, Exception> &exceptions()
{
    static const QHash<QString, Exception> table = [] {
        QHash<QString, Exception> t;
        for (int i = 0; i < data::kPatronymicExceptionCount; ++i) {
            const data::PatronymicException &e = data::kPatronymicExceptions[i];
            t.insert(QString::fromUtf8(e.name).toLower(), {QString::fromUtf8(e.son).split(QStringLiteral(", ")),
                                                           QString::fromUtf8(e.daughter).split(QStringLiteral(", "))});
        }
        return t;
    }();
    return table;
}

QString capitalized(const QString &lower)
{
    QString s = lower;
    if (!s.isEmpty()) {
        s[0] = s[0].toUpper();
    }
    return s;
}

} // namespace

QString normalizeName(QStringView name)
{
    QString s = name.trimmed().toString().toLower();
    bool start = true;
    for (QChar &c : s) {
        if (start) {
            c = c.toUpper();
        }
        start = c == u'-';
    }
    return s;
}

Patronymics PatronymicsOf(QStringView fatherName)
{
    const QString name = fatherName.trimmed().toString().toLower();
    if (name.isEmpty() || name.startsWith(u'-') || name.endsWith(u'-') || name.contains(QStringLiteral("--"))) {
        return {};
    }
    for (QChar c : name) {
        if (!isRussianLetter(c) && c != u'-') {
            return {};
        }
    }
    // A double name takes the ending on its last part: Жан-Поль, Жан-Полевич.
    const qsizetype hyphen = name.lastIndexOf(u'-');
    const QString head = normalizeName(name.left(hyphen + 1));
    const QString last = name.mid(hyphen + 1);
    if (last.size() < 2) {
        return {};
    }
    Patronymics p;
    const auto found = exceptions().constFind(last);
    if (found != exceptions().constEnd()) {
        for (const QString &s : found->son) {
            p.son << head + s;
        }
        for (const QString &d : found->daughter) {
            p.daughter << head + d;
        }
        return p;
    }
    const Stem s = byRules(last);
    p.son << head + capitalized(s.son);
    p.daughter << head + capitalized(s.daughter);
    return p;
}

QString joinForms(const QStringList &forms)
{
    return forms.join(QStringLiteral(", "));
}

bool hasPatronymicException(QStringView fatherName)
{
    return exceptions().contains(fatherName.trimmed().toString().toLower());
}

} // namespace catalogue
