// Speed of the search in all documents and of opening its window.
#include "catalogue/Catalogue.h"
#include "explore/FullTextIndex.h"
#include "explore/NameSearchWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

using explore::FullTextIndex;

// The index file the build stages beside the program.
const FullTextIndex &index()
{
    static const std::unique_ptr<FullTextIndex> staged = FullTextIndex::open(QStringLiteral(VORNEL_SEARCH_INDEX));
    if (!staged) {
        std::fprintf(stderr, "no index at %s\n", VORNEL_SEARCH_INDEX);
        std::abort();
    }
    return *staged;
}

const QString kQueries[] = {QStringLiteral("победа"), QStringLiteral("Нюра"), QStringLiteral("\"защитник людей\""),
                            QStringLiteral("скандинавское имя"), QStringLiteral("победоносный")};

explore::SearchRequest request(size_t i)
{
    explore::SearchRequest r;
    r.text = kQueries[i % std::size(kQueries)];
    return r;
}

// A query as the window runs it: parsing, ranking, and name, gender and
// meaning of up to 200 results.
void BM_FullTextQuery(benchmark::State &state)
{
    const FullTextIndex &built = index();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(built.search(request(i++)));
    }
}
BENCHMARK(BM_FullTextQuery)->Unit(benchmark::kMicrosecond);

// The snippets a window draws after a query: its ten visible rows.
void BM_SnippetsOfTenRows(benchmark::State &state)
{
    const FullTextIndex &built = index();
    size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const explore::SearchResults results = built.search(request(i++));
        state.ResumeTiming();
        for (int row = 0; row < 10; ++row) {
            benchmark::DoNotOptimize(results.snippet(row));
        }
    }
}
BENCHMARK(BM_SnippetsOfTenRows)->Unit(benchmark::kMicrosecond);

// What the first opening of the search window adds: opening the staged index file.
void BM_OpenIndexFile(benchmark::State &state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(FullTextIndex::open(QStringLiteral(VORNEL_SEARCH_INDEX)));
    }
}
BENCHMARK(BM_OpenIndexFile)->Unit(benchmark::kMillisecond);

// The same without the file: reading the 900 built-in documents into an index in memory.
void BM_BuildFullTextIndex(benchmark::State &state)
{
    const catalogue::Catalogue catalogue;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FullTextIndex::fromCatalogue(catalogue));
    }
}
BENCHMARK(BM_BuildFullTextIndex)->Unit(benchmark::kMillisecond);

void BM_OpenSearchWindow(benchmark::State &state)
{
    const FullTextIndex &built = index();
    for (auto _ : state) {
        explore::NameSearchWindow window(built, {});
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenSearchWindow)->Unit(benchmark::kMillisecond);

} // namespace
