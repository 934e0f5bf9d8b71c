// Speed of the catalogue operations.
#include "catalogue/Catalogue.h"
#include "catalogue/DocumentStore.h"
#include "platform/Cp1251.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_LoadDocument(benchmark::State &state)
{
    const QByteArray name = platform::cp1251::encode(u"Ярослава");
    for (auto _ : state) {
        benchmark::DoNotOptimize(catalogue::LoadDocument(name));
    }
}
BENCHMARK(BM_LoadDocument);

void BM_FindNodeByTextLast(benchmark::State &state)
{
    const catalogue::Catalogue catalogue;
    const QByteArray last = platform::cp1251::encode(u"Ясон");
    for (auto _ : state) {
        benchmark::DoNotOptimize(catalogue.FindNodeByText(last));
    }
}
BENCHMARK(BM_FindNodeByTextLast);

void BM_BuildCatalogue(benchmark::State &state)
{
    for (auto _ : state) {
        catalogue::Catalogue catalogue;
        benchmark::DoNotOptimize(catalogue.size());
    }
}
BENCHMARK(BM_BuildCatalogue);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
