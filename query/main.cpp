// vornel-query: the name days of a date and the names for a birthday, from
// the program's own church calendar, for scripts and desktop panels.
#include "explore/NameDays.h"
#include "query/NameCommands.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <cstdio>

using namespace explore;

namespace {

const char kHelp[] =
    "Использование:\n"
    "  vornel-query namedays [ГГГГ-ММ-ДД]\n"
    "  vornel-query choose ГГГГ-ММ-ДД --female|--male [--until 8|40 | --on 1|8|40]\n" VORNEL_NAME_COMMANDS_USAGE
    "  vornel-query --help\n"
    "\n"
    "namedays  имена, у которых именины в этот день (по умолчанию сегодня):\n"
    "          по одному в строке, в порядке каталога, через табуляцию святой.\n"
    "choose    имена для ребёнка, родившегося в этот день: имя, номер дня\n"
    "          (день рождения — первый), дата ДД.ММ.ГГГГ, через табуляцию.\n"
    "          --female, --male   девочка или мальчик;\n"
    "          --on 1|8|40        именины ровно в этот день (по умолчанию --on 1);\n"
    "          --until 8|40       именины с первого по этот день включительно.\n" VORNEL_NAME_COMMANDS_HELP "\n"
    "Дни памяти святых берутся по старому стилю и переводятся в гражданский\n"
    "календарь года даты. Переходящие праздники не учитываются.\n"
    "Код выхода: 0 — готово, 1 — search ничего не нашёл, 2 — неверная дата или\n"
    "параметр.\n";

void out(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

int usageError(const QString &message)
{
    const QByteArray bytes =
        (QStringLiteral("vornel-query: ") + message + QStringLiteral("\nПодробнее: vornel-query --help\n")).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    return 2;
}

// "2027-01-07" only: "2027-1-7" or "07.01.2027" is refused.
QDate parseDate(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

QString badDate(const QString &text)
{
    return QStringLiteral("«%1» — не дата вида ГГГГ-ММ-ДД (например, 2027-01-07)").arg(text);
}

int nameDays(const QStringList &args)
{
    if (args.size() > 1) {
        return usageError(QStringLiteral("лишний параметр «%1»").arg(args[1]));
    }
    const QDate date = args.isEmpty() ? QDate::currentDate() : parseDate(args[0]);
    if (!date.isValid()) {
        return usageError(badDate(args.value(0)));
    }
    const NameDayTable table;
    for (const NameDay &d : table.on(date)) {
        out(d.name + u'\t' + d.saint + u'\n');
    }
    return 0;
}

int choose(const QStringList &args)
{
    if (args.isEmpty()) {
        return usageError(QStringLiteral("не указана дата рождения"));
    }
    const QDate birth = parseDate(args[0]);
    if (!birth.isValid()) {
        return usageError(badDate(args[0]));
    }
    int gender = -1; // 1 female, 0 male
    QString span;    // "--on" or "--until"
    int first = 1;
    int last = 1;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QStringLiteral("--female") || a == QStringLiteral("--male")) {
            if (gender != -1) {
                return usageError(QStringLiteral("пол указан дважды"));
            }
            gender = a == QStringLiteral("--female") ? 1 : 0;
        } else if (a == QStringLiteral("--on") || a == QStringLiteral("--until")) {
            if (!span.isEmpty()) {
                return usageError(QStringLiteral("можно указать только одно из --on и --until"));
            }
            span = a;
            const QString value = args.value(i + 1);
            ++i;
            const QStringList allowed =
                a == QStringLiteral("--on")
                    ? QStringList{QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("40")}
                    : QStringList{QStringLiteral("8"), QStringLiteral("40")};
            if (!allowed.contains(value)) {
                return usageError(QStringLiteral("после %1 ожидается %2").arg(a, allowed.join(QStringLiteral(", "))));
            }
            last = value.toInt();
            first = a == QStringLiteral("--on") ? last : 1;
        } else {
            return usageError(QStringLiteral("неизвестный параметр «%1»").arg(a));
        }
    }
    if (gender == -1) {
        return usageError(QStringLiteral("укажите --female или --male"));
    }
    const NameDayTable table;
    for (const DayMatch &m : nameDaysWithin(table, birth, gender == 1, first, last)) {
        out(QStringLiteral("%1\t%2\t%3\n")
                .arg(m.nameDay.name)
                .arg(m.dayNumber)
                .arg(m.date.toString(QStringLiteral("dd.MM.yyyy"))));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        out(QString::fromUtf8(kHelp));
        return 0;
    }
    if (args.isEmpty()) {
        return usageError(QStringLiteral("не указана команда: namedays, choose, search, patronymic или number"));
    }
    const QString command = args.takeFirst();
    if (command == QStringLiteral("namedays")) {
        return nameDays(args);
    }
    if (command == QStringLiteral("choose")) {
        return choose(args);
    }
    if (command == QStringLiteral("search")) {
        return query::searchCommand(args);
    }
    if (command == QStringLiteral("patronymic")) {
        return query::patronymicCommand(args);
    }
    if (command == QStringLiteral("number")) {
        return query::numberCommand(args);
    }
    return usageError(QStringLiteral("неизвестная команда «%1»").arg(command));
}
