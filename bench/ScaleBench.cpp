// How the search index and the catalogue grow: the built-in documents and
// catalogue replicated to ten and a hundred times their size.
// Before any Qt header: Xapian names a member "slots", Qt's keyword.
// clang-format off
#include <xapian.h>
// clang-format on

#include "app/CatalogueView.h"
#include "catalogue/Catalogue.h"
#include "catalogue/DocumentData.h"
#include "catalogue/DocumentStore.h"
#include "explore/DocumentFields.h"
#include "explore/FullTextIndex.h"
#include "platform/Cp1251.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

using explore::DocumentFields;
using explore::FullTextIndex;

// The documents of every name, as the program indexes them.
const QList<DocumentFields> &builtInDocuments()
{
    static const QList<DocumentFields> documents = [] {
        QList<DocumentFields> out;
        const catalogue::Catalogue catalogue;
        for (int i = 0; i < catalogue.size(); ++i) {
            const catalogue::CatalogueNode *node = catalogue.node(i);
            if (catalogue::Catalogue::HasChildren(node) || node->level() < 2 ||
                !catalogue::HasDocument(catalogue::DocumentKey(node->text()))) {
                continue;
            }
            DocumentFields f = explore::parseDocument(platform::cp1251::decode(catalogue::LoadDocument(node->text())));
            f.name = node->displayText();
            out << f;
        }
        return out;
    }();
    return documents;
}

QList<DocumentFields> replicated(int count)
{
    const QList<DocumentFields> &one = builtInDocuments();
    QList<DocumentFields> out;
    out.reserve(count);
    while (out.size() < count) {
        out << one.mid(0, count - out.size());
    }
    return out;
}

// The index files built so far, by document count: the queries reuse them.
QTemporaryDir &workFolder()
{
    static QTemporaryDir folder;
    return folder;
}
std::map<int, QString> g_indexFiles;

// As the build makes search.idx: written, committed and compacted into one file.
QString buildIndexFile(const QList<DocumentFields> &documents, const QString &name)
{
    const std::string dir = QFile::encodeName(workFolder().filePath(name + QStringLiteral(".db"))).toStdString();
    const QString file = workFolder().filePath(name + QStringLiteral(".idx"));
    {
        Xapian::WritableDatabase db(dir, Xapian::DB_CREATE_OR_OVERWRITE | Xapian::DB_BACKEND_GLASS);
        explore::writeIndex(db, documents);
        db.commit();
    }
    QFile::remove(file);
    Xapian::Database(dir).compact(QFile::encodeName(file).toStdString(), Xapian::DBCOMPACT_SINGLE_FILE);
    QDir(QFile::decodeName(dir.c_str())).removeRecursively();
    return file;
}

const QString &indexFile(int count)
{
    auto it = g_indexFiles.find(count);
    if (it == g_indexFiles.end()) {
        it = g_indexFiles.emplace(count, buildIndexFile(replicated(count), QString::number(count))).first;
    }
    return it->second;
}

// Building the index file of N documents: time and size per document.
void BM_IndexBuildScaled(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QList<DocumentFields> documents = replicated(count);
    qint64 bytes = 0;
    QElapsedTimer timer;
    qint64 nsecs = 0;
    for (auto _ : state) {
        timer.start();
        const QString file = buildIndexFile(documents, QStringLiteral("build"));
        nsecs += timer.nsecsElapsed();
        state.PauseTiming();
        bytes = QFileInfo(file).size();
        if (!g_indexFiles.contains(count)) {
            const QString kept = workFolder().filePath(QString::number(count) + QStringLiteral(".idx"));
            QFile::rename(file, kept);
            g_indexFiles.emplace(count, kept);
        }
        state.ResumeTiming();
    }
    state.counters["documents"] = count;
    state.counters["ms_per_document"] = double(nsecs) / 1e6 / double(state.iterations()) / count;
    state.counters["kB_per_document"] = double(bytes) / 1024.0 / count;
}
BENCHMARK(BM_IndexBuildScaled)->Arg(900)->Arg(9000)->Arg(90000)->Iterations(1)->Unit(benchmark::kSecond);

const QString kQueries[] = {QStringLiteral("победа"), QStringLiteral("Нюра"), QStringLiteral("\"защитник людей\""),
                            QStringLiteral("скандинавское имя"), QStringLiteral("победоносный")};

// One query as the window runs it, every hit, on an index of N documents.
void BM_QueryScaled(benchmark::State &state)
{
    const int count = int(state.range(0));
    const std::unique_ptr<FullTextIndex> index = FullTextIndex::open(indexFile(count));
    if (!index) {
        state.SkipWithError("the index file did not open");
        return;
    }
    size_t i = 0;
    qint64 hits = 0;
    for (auto _ : state) {
        explore::SearchRequest r;
        r.text = kQueries[i++ % std::size(kQueries)];
        const explore::SearchResults results = index->search(r);
        hits += results.hits.size();
    }
    state.counters["documents"] = count;
    state.counters["hits"] = benchmark::Counter(double(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_QueryScaled)->Arg(900)->Arg(9000)->Arg(90000)->Unit(benchmark::kMillisecond);

// The built-in catalogue written `copies` times, every copy's texts numbered
// after the first, so each node is found by its own text.
QByteArray catalogueText(int copies)
{
    const QByteArray one(catalogue::data::kCatalogue, catalogue::data::kCatalogueSize);
    QByteArray out = one;
    for (int c = 1; c < copies; ++c) {
        const QByteArray suffix = ' ' + QByteArray::number(c);
        for (const QByteArray &line : one.split('\n')) {
            if (line.isEmpty()) {
                continue;
            }
            qsizetype level = 0;
            while (level < line.size() && line[level] == '\t') {
                ++level;
            }
            const qsizetype picture = line.indexOf('\t', level);
            const QByteArray text = line.mid(level, picture < 0 ? -1 : picture - level);
            out += line.first(level) + text + suffix + (picture < 0 ? QByteArray() : line.sliced(picture)) + '\n';
        }
    }
    return out;
}

const catalogue::Catalogue &scaledCatalogue(int copies)
{
    static std::map<int, std::unique_ptr<catalogue::Catalogue>> made;
    auto &c = made[copies];
    if (!c) {
        c = std::make_unique<catalogue::Catalogue>(catalogueText(copies));
    }
    return *c;
}

// Filling the catalogue view: its items for every node of the catalogue.
void BM_CatalogueFillScaled(benchmark::State &state)
{
    const catalogue::Catalogue &catalogue = scaledCatalogue(int(state.range(0)));
    QElapsedTimer timer;
    qint64 nsecs = 0;
    for (auto _ : state) {
        timer.start();
        TCatalogueView view(catalogue);
        benchmark::DoNotOptimize(view.topLevelItemCount());
        nsecs += timer.nsecsElapsed();
    }
    state.counters["nodes"] = catalogue.size();
    state.counters["us_per_node"] = double(nsecs) / 1e3 / double(state.iterations()) / catalogue.size();
}
BENCHMARK(BM_CatalogueFillScaled)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// Finding the catalogue's last node by its text.
void BM_FindNodeByTextScaled(benchmark::State &state)
{
    const catalogue::Catalogue &catalogue = scaledCatalogue(int(state.range(0)));
    const QByteArray last = catalogue.node(catalogue.size() - 1)->text();
    for (auto _ : state) {
        benchmark::DoNotOptimize(catalogue.FindNodeByText(last));
    }
    state.counters["nodes"] = catalogue.size();
}
BENCHMARK(BM_FindNodeByTextScaled)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
