// Reading a name document into its parts.
#include "explore/DocumentFields.h"

#include "explore/Origins.h"

#include <QRegularExpression>
#include <array>

namespace explore {
namespace {

const std::array<QString, 12> kMonthsGenitive = {
    QStringLiteral("января"),   QStringLiteral("февраля"), QStringLiteral("марта"),  QStringLiteral("апреля"),
    QStringLiteral("мая"),      QStringLiteral("июня"),    QStringLiteral("июля"),   QStringLiteral("августа"),
    QStringLiteral("сентября"), QStringLiteral("октября"), QStringLiteral("ноября"), QStringLiteral("декабря"),
};
// February has its 29th: a name day is a day of the calendar, not of one year.
constexpr std::array<int, 12> kMonthLength = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

const QString kNameDaysHeading = QStringLiteral("ИМЕНИНЫ:");
const QString kPatronymicsHeading = QStringLiteral("ОТЧЕСТВА:");

// Sentences that speak of the name's forms ("Ласковых форм у Анны...: Аня, Нюра").
QStringList formSentences(const QString &paragraph)
{
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?…])\\s+"));
    static const QRegularExpression formsWord(QStringLiteral("\\b(форм|уменьшительн|ласков)"),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::UseUnicodePropertiesOption);
    QStringList found;
    for (const QString &s : paragraph.split(sentenceEnd, Qt::SkipEmptyParts)) {
        if (formsWord.match(s).hasMatch()) {
            found << s;
        }
    }
    return found;
}

// "Ещё 12 дат — в окне «Календарь именин»." -> 12; 0 for any other line.
int moreNameDays(const QString &line)
{
    static const QRegularExpression more(QStringLiteral("^Ещё (\\d+) (дата|даты|дат) — в окне «Календарь именин»\\.$"));
    const QRegularExpressionMatch m = more.match(line);
    if (!m.hasMatch()) {
        return 0;
    }
    const int n = m.captured(1).toInt();
    return moreNameDaysLine(n) == line ? n : 0;
}

} // namespace

QString moreNameDaysLine(int more)
{
    const int last2 = more % 100;
    const int last = more % 10;
    QString word = QStringLiteral("дат");
    if (last2 < 11 || last2 > 14) {
        if (last == 1) {
            word = QStringLiteral("дата");
        } else if (last >= 2 && last <= 4) {
            word = QStringLiteral("даты");
        }
    }
    return QStringLiteral("Ещё %1 %2 — в окне «Календарь именин».").arg(more).arg(word);
}

DayOfYear parseDayOfYear(QStringView text)
{
    static const QRegularExpression date(QStringLiteral("^(\\d{1,2})\\s+(\\S+)$"));
    const QRegularExpressionMatch m = date.match(text.trimmed().toString());
    if (!m.hasMatch()) {
        return {};
    }
    const int day = m.captured(1).toInt();
    for (int i = 0; i < 12; ++i) {
        if (m.captured(2) == kMonthsGenitive[size_t(i)]) {
            if (day < 1 || day > kMonthLength[size_t(i)]) {
                return {};
            }
            return {i + 1, day};
        }
    }
    return {};
}

QString dayOfYearText(DayOfYear day)
{
    if (day.month < 1 || day.month > 12) {
        return {};
    }
    return QString::number(day.day) + u' ' + kMonthsGenitive[size_t(day.month - 1)];
}

DocumentFields parseDocument(const QString &text)
{
    QString normal = text;
    normal.remove(u'\r');
    const QStringList lines = normal.split(u'\n');
    DocumentFields f;
    f.name = lines.value(0).trimmed();
    if (f.name.isEmpty()) {
        throw DocumentError(1, QStringLiteral("the first line holds no name"));
    }
    f.female = lines.value(1).trimmed() == QStringLiteral("Женское");
    f.meaning = lines.value(2).trimmed();

    QString paragraph;
    auto endParagraph = [&] {
        if (!paragraph.isEmpty()) {
            f.paragraphs << paragraph;
            f.forms << formSentences(paragraph);
            paragraph.clear();
        }
    };
    bool inNameDays = false;
    bool afterNameDays = false;
    for (qsizetype i = 3; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (inNameDays) {
            if (line.isEmpty()) {
                inNameDays = false;
                afterNameDays = true;
                continue;
            }
            if (f.nameDaysMore > 0) {
                throw DocumentError(int(i + 1),
                                    QStringLiteral("\"%1\" stands after the closing line of the name days").arg(line));
            }
            if (const int more = moreNameDays(line); more > 0) {
                f.nameDaysMore = more;
                continue;
            }
            const DayOfYear d = parseDayOfYear(line);
            if (d.month == 0) {
                throw DocumentError(int(i + 1),
                                    QStringLiteral("name day \"%1\" is not a date such as \"16 февраля\"").arg(line));
            }
            f.nameDays << d;
            continue;
        }
        if (line == kPatronymicsHeading) {
            endParagraph();
            const QString son = lines.value(i + 1).trimmed();
            const QString daughter = lines.value(i + 2).trimmed();
            if (son.isEmpty() || daughter.isEmpty()) {
                throw DocumentError(int(i + 1),
                                    QStringLiteral("the patronymics need the son's line and the daughter's"));
            }
            f.sonPatronymics = son;
            f.daughterPatronymics = daughter;
            f.hasPatronymics = true;
            i += 2;
            continue;
        }
        if (line == kNameDaysHeading) {
            endParagraph();
            inNameDays = true;
            continue;
        }
        if (line.isEmpty()) {
            endParagraph();
            continue;
        }
        f.textAfterNameDays = f.textAfterNameDays || afterNameDays;
        paragraph += paragraph.isEmpty() ? line : u' ' + line;
    }
    endParagraph();
    f.origins = originsOfDocument(f.meaning, f.paragraphs);
    return f;
}

} // namespace explore
