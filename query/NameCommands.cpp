// vornel-query search, patronymic and number: the same code as the windows.
#include "query/NameCommands.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Patronymics.h"
#include "explore/FullTextIndex.h"
#include "numerology/Numerology.h"
#include "platform/Cp1251.h"
#include "platform/DataFiles.h"

#include <QCoreApplication>
#include <cstdio>

namespace query {

namespace {

void out(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void err(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

int usageError(const QString &message)
{
    err(QStringLiteral("vornel-query: ") + message + QStringLiteral("\nПодробнее: vornel-query --help\n"));
    return 2;
}

// The staged or installed search.idx; the built-in documents when it is missing or damaged.
std::unique_ptr<explore::FullTextIndex> openIndex()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString path = platform::findIn(QStringLiteral("search.idx"), {folder, platform::installDataFolder(folder)});
    if (!path.isEmpty()) {
        if (auto index = explore::FullTextIndex::open(path)) {
            return index;
        }
    }
    return explore::FullTextIndex::fromCatalogue(catalogue::Catalogue());
}

} // namespace

int searchCommand(const QStringList &args)
{
    explore::SearchRequest request;
    QStringList words;
    int limit = -1;
    bool genderGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QStringLiteral("--female") || a == QStringLiteral("--male")) {
            if (genderGiven) {
                return usageError(QStringLiteral("пол указан дважды"));
            }
            genderGiven = true;
            request.gender =
                a == QStringLiteral("--female") ? explore::GenderFilter::Female : explore::GenderFilter::Male;
        } else if (a == QStringLiteral("--origin")) {
            const QString value = args.value(++i);
            if (value != explore::kUnknownOrigin && !explore::knownOrigins().contains(value)) {
                return usageError(
                    QStringLiteral("«%1» — не сокращение происхождения (например, греч., др.-евр.)").arg(value));
            }
            request.origin = value;
        } else if (a == QStringLiteral("--limit")) {
            bool ok = false;
            const QString value = args.value(++i);
            limit = value.toInt(&ok);
            if (!ok || limit < 1) {
                return usageError(QStringLiteral("после --limit ожидается целое число больше нуля"));
            }
        } else if (a.startsWith(QStringLiteral("--"))) {
            return usageError(QStringLiteral("неизвестный параметр «%1»").arg(a));
        } else {
            words << a;
        }
    }
    request.text = words.join(u' ').trimmed();
    if (request.text.isEmpty()) {
        return usageError(QStringLiteral("не указан запрос"));
    }
    const std::unique_ptr<explore::FullTextIndex> index = openIndex();
    const explore::SearchResults results = index->search(request, limit);
    if (!results.correction.isEmpty()) {
        err(QStringLiteral("Возможно, вы имели в виду: ") + results.correction + u'\n');
    }
    for (const explore::SearchHit &h : results.hits) {
        out(h.name + u'\n');
    }
    return results.hits.isEmpty() ? 1 : 0;
}

int patronymicCommand(const QStringList &args)
{
    if (args.isEmpty()) {
        return usageError(QStringLiteral("не указано имя отца"));
    }
    if (args.size() > 1) {
        return usageError(QStringLiteral("лишний параметр «%1»").arg(args[1]));
    }
    const QString name = catalogue::normalizeName(args[0]);
    const catalogue::Patronymics p = catalogue::PatronymicsOf(name);
    if (p.isEmpty()) {
        return usageError(QStringLiteral("«%1» — не имя: нужны русские буквы, одно слово").arg(args[0]));
    }
    // A woman's name of the catalogue that is no man's gives no patronymic.
    const catalogue::Catalogue catalogue;
    bool female = false;
    bool male = false;
    for (int i = 0; i < catalogue.size(); ++i) {
        const catalogue::CatalogueNode *n = catalogue.node(i);
        if (n->level() == 2 && n->displayText() == name) {
            (n->parent()->parent() == catalogue.roots().front() ? female : male) = true;
        }
    }
    if (female && !male) {
        return usageError(QStringLiteral("«%1» — женское имя; отчество образуется от имени отца").arg(name));
    }
    out(catalogue::joinForms(p.son) + u'\t' + catalogue::joinForms(p.daughter) + u'\n');
    return 0;
}

int numberCommand(const QStringList &args)
{
    const QString text = args.join(u' ');
    if (text.trimmed().isEmpty()) {
        return usageError(QStringLiteral("не указан текст"));
    }
    const int n = numerology::NameNumber(platform::cp1251::encodeLossy(text));
    if (n == 0) {
        return usageError(QStringLiteral("в тексте «%1» нет русских букв").arg(text));
    }
    out(QStringLiteral("%1 %2\n").arg(n).arg(numerology::PlanetOf(n)));
    return 0;
}

} // namespace query
