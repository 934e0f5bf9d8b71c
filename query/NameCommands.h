// vornel-query's commands on names: the search in all documents, the
// patronymics of a man's name and the number of a text.
#pragma once

#include <QStringList>

namespace query {

// Each returns the exit code: 0 done, 1 nothing found, 2 a bad parameter.
int searchCommand(const QStringList &args);
int patronymicCommand(const QStringList &args);
int numberCommand(const QStringList &args);

} // namespace query

// The help text's lines for these commands, to be joined into vornel-query's.
#define VORNEL_NAME_COMMANDS_USAGE                                                                                     \
    "  vornel-query search ЗАПРОС [--female|--male] [--origin СОКР.] [--limit N]\n"                          \
    "  vornel-query patronymic ИМЯ\n"                                                                               \
    "  vornel-query number ТЕКСТ\n"
#define VORNEL_NAME_COMMANDS_HELP                                                                                                     \
    "search    имена, в документах которых есть слова запроса, лучшие первыми,\n" \
    "          по одному в строке. Если запрос как написан ничего не находит,\n"    \
    "          выводятся имена исправленного запроса, а в поток ошибок —\n"          \
    "          «Возможно, вы имели в виду: …».\n"                                                             \
    "          --female, --male   только женские или мужские имена;\n"                                    \
    "          --origin СОКР.     происхождение: греч., др.-евр., сканд. и т. п.,\n"                \
    "                             ? — неизвестное;\n"                                                                    \
    "          --limit N          не больше N имён.\n"                                                                    \
    "patronymic  отчество сына и отчество дочери от мужского имени, через\n"           \
    "          табуляцию; два отчества в ходу — через запятую, обычное первым.\n" \
    "number    число текста (1–9) и его планета, как в окне «Число имени»:\n"             \
    "          «5 Юпитер»; несколько слов считаются вместе.\n"

namespace query {

} // namespace query
