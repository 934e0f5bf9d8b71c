// Tests of vornel-query search, patronymic and number, run as the built
// program: their output, the correction on standard error, and bad input.
#include "tests/QueryRunner.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(QueryNames, searchListsNamesInRankOrder)
{
    QueryRun r = runQuery({QStringLiteral("search"), QStringLiteral("Нюра")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(outputLines(r.out).value(0), QStringLiteral("Анна"));
    EXPECT_TRUE(r.err.isEmpty());

    r = runQuery({QStringLiteral("search"), QStringLiteral("Шура"), QStringLiteral("--female")});
    EXPECT_EQ(outputLines(r.out).value(0), QStringLiteral("Александра"));
    EXPECT_FALSE(outputLines(r.out).contains(QStringLiteral("Александр")));

    r = runQuery({QStringLiteral("search"), QStringLiteral("мир"), QStringLiteral("--limit"), QStringLiteral("3")});
    EXPECT_EQ(outputLines(r.out).size(), 3);
    r = runQuery({QStringLiteral("search"), QStringLiteral("мир")});
    EXPECT_GT(outputLines(r.out).size(), 200); // every match

    r = runQuery({QStringLiteral("search"), QStringLiteral("скандинавское"), QStringLiteral("--origin"),
                  QStringLiteral("сканд.")});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(outputLines(r.out).contains(QStringLiteral("Инга"))) << r.out.toStdString();
}

TEST(QueryNames, searchGivesTheCorrectionsResultsAndSaysSo)
{
    QueryRun r = runQuery({QStringLiteral("search"), QStringLiteral("Алесандр"), QStringLiteral("--male")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(outputLines(r.out).value(0), QStringLiteral("Александр"));
    EXPECT_EQ(r.err, QStringLiteral("Возможно, вы имели в виду: Александр\n"));

    r = runQuery({QStringLiteral("search"), QStringLiteral("щщщщщщ")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.isEmpty());
}

TEST(QueryNames, patronymicAndNumber)
{
    struct Case {
        QStringList args;
        QString out;
    };
    const Case cases[] = {
        {{QStringLiteral("patronymic"), QStringLiteral("Илья")}, QStringLiteral("Ильич\tИльинична\n")},
        {{QStringLiteral("patronymic"), QStringLiteral("михаил")}, QStringLiteral("Михайлович\tМихайловна\n")},
        {{QStringLiteral("patronymic"), QStringLiteral("Гавриил")},
         QStringLiteral("Гаврилович, Гавриилович\tГавриловна, Гаврииловна\n")},
        {{QStringLiteral("patronymic"), QStringLiteral("Ильдар")}, QStringLiteral("Ильдарович\tИльдаровна\n")},
        {{QStringLiteral("number"), QStringLiteral("Анна")}, QStringLiteral("5 Юпитер\n")},
        {{QStringLiteral("number"), QStringLiteral("Семён")}, QStringLiteral("7 Сатурн\n")},
        {{QStringLiteral("number"), QStringLiteral("Анна Ильинична"), QStringLiteral("Петрова")},
         QStringLiteral("8 Уран\n")},
    };
    for (const Case &c : cases) {
        const QueryRun r = runQuery(c.args);
        EXPECT_EQ(r.status, 0) << c.args.join(u' ').toStdString();
        EXPECT_EQ(r.out, c.out) << c.args.join(u' ').toStdString();
    }
}

TEST(QueryNames, badInputIsRefusedWithAReason)
{
    struct Case {
        QStringList args;
        QString says;
    };
    const Case cases[] = {
        {{QStringLiteral("search")}, QStringLiteral("не указан запрос")},
        {{QStringLiteral("search"), QStringLiteral("мир"), QStringLiteral("--limit"), QStringLiteral("0")},
         QStringLiteral("--limit")},
        {{QStringLiteral("search"), QStringLiteral("мир"), QStringLiteral("--limit")}, QStringLiteral("--limit")},
        {{QStringLiteral("search"), QStringLiteral("мир"), QStringLiteral("--origin"), QStringLiteral("марс.")},
         QStringLiteral("«марс.»")},
        {{QStringLiteral("search"), QStringLiteral("мир"), QStringLiteral("--female"), QStringLiteral("--male")},
         QStringLiteral("пол указан дважды")},
        {{QStringLiteral("search"), QStringLiteral("мир"), QStringLiteral("--fast")}, QStringLiteral("«--fast»")},
        {{QStringLiteral("patronymic")}, QStringLiteral("не указано имя отца")},
        {{QStringLiteral("patronymic"), QStringLiteral("Анна")}, QStringLiteral("женское имя")},
        {{QStringLiteral("patronymic"), QStringLiteral("Ivan")}, QStringLiteral("«Ivan» — не имя")},
        {{QStringLiteral("patronymic"), QStringLiteral("Илья"), QStringLiteral("Пётр")}, QStringLiteral("«Пётр»")},
        {{QStringLiteral("number")}, QStringLiteral("не указан текст")},
        {{QStringLiteral("number"), QStringLiteral("123")}, QStringLiteral("нет русских букв")},
    };
    for (const Case &c : cases) {
        const QueryRun r = runQuery(c.args);
        EXPECT_EQ(r.status, 2) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << c.args.join(u' ').toStdString() << ": " << r.err.toStdString();
    }
    const QueryRun help = runQuery({QStringLiteral("--help")});
    for (const char *command : {"search", "patronymic", "number"}) {
        EXPECT_TRUE(help.out.contains(QStringLiteral("vornel-query ") + QLatin1String(command))) << command;
    }
}
