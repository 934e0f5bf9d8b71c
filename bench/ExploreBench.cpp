// Speed of the search in all documents and of opening its window.
#include "catalogue/Catalogue.h"
#include "explore/FullTextIndex.h"
#include "explore/NameSearchWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using vornel::explore::FullTextIndex;

const FullTextIndex &index()
{
    static const vornel::Catalogue catalogue;
    static const std::unique_ptr<FullTextIndex> built = FullTextIndex::fromCatalogue(catalogue);
    return *built;
}

// A query as the window runs it: ranking, the first 200 results and their snippets.
void BM_FullTextQuery(benchmark::State &state)
{
    const QString queries[] = {QStringLiteral("победа"), QStringLiteral("Нюра"), QStringLiteral("\"защитник людей\""),
                               QStringLiteral("скандинавское имя"), QStringLiteral("победоносный")};
    const FullTextIndex &built = index();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(built.search({queries[i++ % std::size(queries)]}));
    }
}
BENCHMARK(BM_FullTextQuery)->Unit(benchmark::kMicrosecond);

// What the first opening of the search window adds: reading the 900 documents into the index.
void BM_BuildFullTextIndex(benchmark::State &state)
{
    const vornel::Catalogue catalogue;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FullTextIndex::fromCatalogue(catalogue));
    }
}
BENCHMARK(BM_BuildFullTextIndex)->Unit(benchmark::kMillisecond);

void BM_OpenSearchWindow(benchmark::State &state)
{
    const FullTextIndex &built = index();
    for (auto _ : state) {
        vornel::explore::NameSearchWindow window(built, {});
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenSearchWindow)->Unit(benchmark::kMillisecond);

} // namespace
