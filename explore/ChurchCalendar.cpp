// Reading the church calendar and converting its dates.
#include "explore/ChurchCalendar.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace explore::calendar {
namespace {

// Integer division rounding down, so the formulas hold before year 0 as well.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

QString fold(QString s)
{
    s = s.toLower();
    s.replace(u'ё', u'е');
    return s;
}

bool isEnding(QChar c)
{
    return QStringView(u"аеиоуыэюяйь").contains(c);
}

bool isVowel(QChar c)
{
    return QStringView(u"аеиоуыэюя").contains(c);
}

// Whether a word of the text begins with the stem.
bool hasWordStartingWith(const QString &text, const QString &stem)
{
    for (qsizetype at = text.indexOf(stem); at >= 0; at = text.indexOf(stem, at + 1)) {
        if (at == 0 || !text[at - 1].isLetter()) {
            return true;
        }
    }
    return false;
}

QStringList linesOf(const QString &text)
{
    QString normal = text;
    normal.remove(u'\r');
    return normal.split(u'\n');
}

bool isComment(const QString &line)
{
    return line.trimmed().isEmpty() || line.startsWith(u'#');
}

const QRegularExpression &churchNamePattern()
{
    static const QRegularExpression word(QStringLiteral("^[А-ЯЁ][а-яё]+(-[А-ЯЁа-яё][а-яё]+)?$"));
    return word;
}

} // namespace

bool isJulianLeapYear(int year)
{
    return floorDiv(year, 4) * 4 == year;
}

int julianMonthLength(int year, int month)
{
    static constexpr int kLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && isJulianLeapYear(year) ? 29 : kLength[month - 1];
}

qint64 julianDayNumber(int year, int month, int day)
{
    // Counted from March, so the leap day ends the counted year.
    const qint64 a = month <= 2 ? 1 : 0;
    const qint64 y = qint64(year) + 4800 - a;
    const qint64 m = month + 12 * a - 3;
    return day + floorDiv(153 * m + 2, 5) + 365 * y + floorDiv(y, 4) - 32083;
}

JulianDate julianDateOf(qint64 dayNumber)
{
    const qint64 c = dayNumber + 32082;
    const qint64 d = floorDiv(4 * c + 3, 1461);
    const qint64 e = c - floorDiv(1461 * d, 4);
    const qint64 m = floorDiv(5 * e + 2, 153);
    return {int(d - 4800 + m / 10), int(m + 3 - 12 * (m / 10)), int(e - floorDiv(153 * m + 2, 5) + 1)};
}

QDate civilDate(int julianYear, int julianMonth, int julianDay)
{
    if (julianDay < 1 || julianDay > julianMonthLength(julianYear, julianMonth)) {
        return {};
    }
    return QDate::fromJulianDay(julianDayNumber(julianYear, julianMonth, julianDay));
}

JulianDate julianDateOf(QDate civil)
{
    return civil.isValid() ? julianDateOf(civil.toJulianDay()) : JulianDate{};
}

CalendarError::CalendarError(QString file, int line, const QString &message)
    : std::runtime_error(message.toStdString()), m_file(std::move(file)), m_line(line), m_message(message)
{
}

QString CalendarError::text() const
{
    return m_line > 0 ? QStringLiteral("%1:%2: %3").arg(m_file).arg(m_line).arg(m_message)
                      : QStringLiteral("%1: %2").arg(m_file, m_message);
}

QString nameStem(const QString &churchName)
{
    const QString name = fold(churchName);
    QString stem = name;
    while (!stem.isEmpty() && isEnding(stem.back())) {
        stem.chop(1);
    }
    return stem.size() < 2 ? name : stem;
}

bool namesTheSaint(const QString &churchName, const QString &description)
{
    const QString text = fold(description);
    const QString stem = nameStem(churchName);
    if (hasWordStartingWith(text, stem)) {
        return true;
    }
    // A fleeting vowel before the last consonant: Павел -> Павла, Лев -> Льва.
    const qsizetype n = stem.size();
    if (n >= 3 && (stem[n - 2] == u'е' || stem[n - 2] == u'о') && !isVowel(stem[n - 1]) && !isVowel(stem[n - 3])) {
        const QString dropped = stem.left(n - 2) + stem.back();
        const QString soft = stem.left(n - 2) + u'ь' + stem.back();
        return hasWordStartingWith(text, dropped) || hasWordStartingWith(text, soft);
    }
    return false;
}

QList<Commemoration> parseMonth(const QString &text, int month, const QString &file)
{
    static const QRegularExpression dayField(QStringLiteral("^(\\*?)(\\d\\d)$"));
    QList<Commemoration> days;
    const QStringList lines = linesOf(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const int number = int(i + 1);
        if (isComment(line)) {
            continue;
        }
        const QStringList fields = line.split(u'\t');
        if (fields.size() != 3) {
            throw CalendarError(
                file, number,
                QStringLiteral("expected day, name and description separated by tabs, found %1 field(s)")
                    .arg(fields.size()));
        }
        const QRegularExpressionMatch m = dayField.match(fields[0]);
        if (!m.hasMatch()) {
            throw CalendarError(file, number,
                                QStringLiteral("day \"%1\" is not two digits such as 07 or *07").arg(fields[0]));
        }
        Commemoration c;
        c.month = month;
        c.day = m.captured(2).toInt();
        c.principal = !m.captured(1).isEmpty();
        c.churchName = fields[1];
        c.saint = fields[2].trimmed();
        c.file = file;
        c.line = number;
        // The old style has a 29 February every fourth year.
        if (c.day < 1 || c.day > julianMonthLength(4, month)) {
            throw CalendarError(
                file, number,
                QStringLiteral("%1.%2 is not a date").arg(fields[0].right(2)).arg(month, 2, 10, QChar(u'0')));
        }
        if (!churchNamePattern().match(c.churchName).hasMatch()) {
            throw CalendarError(file, number, QStringLiteral("\"%1\" is not a name such as Иоанн").arg(c.churchName));
        }
        if (c.saint.isEmpty()) {
            throw CalendarError(file, number, QStringLiteral("the description of %1 is empty").arg(c.churchName));
        }
        if (!namesTheSaint(c.churchName, c.saint)) {
            throw CalendarError(file, number,
                                QStringLiteral("the description \"%1\" does not name %2").arg(c.saint, c.churchName));
        }
        days << c;
    }
    return days;
}

QList<ChurchForm> parseForms(const QString &text, const QString &file)
{
    QList<ChurchForm> forms;
    const QStringList lines = linesOf(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (isComment(line)) {
            continue;
        }
        const QStringList fields = line.split(u'\t');
        const int number = int(i + 1);
        if (fields.size() != 2 || !churchNamePattern().match(fields[1]).hasMatch() || fields[0].trimmed().isEmpty()) {
            throw CalendarError(file, number, QStringLiteral("expected a catalogue name, a tab and a church name"));
        }
        if (fields[0] == fields[1]) {
            throw CalendarError(file, number,
                                QStringLiteral("%1 is its own church name and needs no line").arg(fields[0]));
        }
        forms << ChurchForm{fields[0], fields[1], file, number};
    }
    return forms;
}

QList<CatalogueName> parseCatalogue(const QString &text)
{
    QList<CatalogueName> names;
    bool female = false;
    for (const QString &line : linesOf(text)) {
        if (line == QStringLiteral("Женские") || line == QStringLiteral("Мужские")) {
            female = line == QStringLiteral("Женские");
        } else if (line.startsWith(QStringLiteral("\t\t")) && line.size() > 2 && line[2] != u'\t') {
            names << CatalogueName{line.mid(2).trimmed(), female};
        }
    }
    return names;
}

QList<NameDayEntry> nameDaysOf(const QList<CatalogueName> &catalogue, const QList<Commemoration> &days,
                               const QList<ChurchForm> &forms)
{
    QSet<QString> catalogueNames;
    for (const CatalogueName &n : catalogue) {
        catalogueNames.insert(n.name);
    }
    QHash<QString, QStringList> churchNames; // of each catalogue name
    QSet<QString> formTargets;
    for (const ChurchForm &f : forms) {
        if (!catalogueNames.contains(f.name)) {
            throw CalendarError(f.file, f.line, QStringLiteral("%1 is not a name of the catalogue").arg(f.name));
        }
        if (!churchNames[f.name].contains(f.churchName)) {
            churchNames[f.name] << f.churchName;
        }
        formTargets.insert(f.churchName);
    }
    QHash<QString, QList<const Commemoration *>> byChurchName;
    for (const Commemoration &c : days) {
        if (!catalogueNames.contains(c.churchName) && !formTargets.contains(c.churchName)) {
            throw CalendarError(
                c.file, c.line,
                QStringLiteral("%1 is neither a catalogue name nor a church name in forms.txt").arg(c.churchName));
        }
        byChurchName[c.churchName] << &c;
    }
    QList<NameDayEntry> entries;
    for (qsizetype i = 0; i < catalogue.size(); ++i) {
        const CatalogueName &n = catalogue[i];
        QList<NameDayEntry> own;
        for (const QString &church : QStringList{n.name} + churchNames.value(n.name)) {
            for (const Commemoration *c : byChurchName.value(church)) {
                own << NameDayEntry{n.name, n.female, int(i), c->month, c->day, c->principal, c->saint};
            }
        }
        std::stable_sort(own.begin(), own.end(), [](const NameDayEntry &a, const NameDayEntry &b) {
            return a.month != b.month ? a.month < b.month : a.day < b.day;
        });
        entries << own;
    }
    return entries;
}

QList<NameDayEntry> readCalendar(const QString &calendarFolder, const QString &catalogueFile)
{
    auto read = [](const QString &path, bool required) {
        QFile in(path);
        if (!in.exists() && !required) {
            return QString();
        }
        if (!in.open(QIODevice::ReadOnly)) {
            throw CalendarError(path, 0, QStringLiteral("cannot read"));
        }
        const QByteArray bytes = in.readAll();
        const QString text = QString::fromUtf8(bytes);
        if (text.contains(QChar::ReplacementCharacter)) {
            throw CalendarError(path, 0, QStringLiteral("not UTF-8 text"));
        }
        return text;
    };
    const QDir folder(calendarFolder);
    QList<Commemoration> days;
    for (int month = 1; month <= 12; ++month) {
        const QString path = folder.filePath(QStringLiteral("%1.txt").arg(month, 2, 10, QChar(u'0')));
        days << parseMonth(read(path, false), month, path);
    }
    const QString formsPath = folder.filePath(QStringLiteral("forms.txt"));
    const QList<ChurchForm> forms = parseForms(read(formsPath, false), formsPath);
    return nameDaysOf(parseCatalogue(read(catalogueFile, true)), days, forms);
}

} // namespace explore::calendar
