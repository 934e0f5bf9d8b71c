// Every file of tests/fuzz-corpus through the fuzzers' entry points: the seeds
// and every input that once broke a reader, on each run of the suite.
#include "fuzz/Targets.h"
#include "shell/ChmFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

struct Corpus {
    const char *name;
    bool (*entry)(QByteArrayView);
};

class FuzzCorpus : public ::testing::TestWithParam<Corpus> {};

} // namespace

// Files named "valid-..." are sound files and must read as such; the others
// are damaged and need only be survived (the entry points check the rest).
TEST_P(FuzzCorpus, everyFileIsReadWithoutHarm)
{
    const QDir dir(QStringLiteral(VORNEL_FUZZ_CORPUS "/") + QLatin1String(GetParam().name));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << dir.path().toStdString();
    bool anyValid = false;
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const bool sound = GetParam().entry(bytes);
        if (name.startsWith(QLatin1String("valid-"))) {
            anyValid = true;
            EXPECT_TRUE(sound);
        }
    }
    EXPECT_TRUE(anyValid) << "each corpus starts from sound files";
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzCorpus,
                         ::testing::Values(Corpus{"settings_file", fuzzing::settingsFile},
                                           Corpus{"letter_bundle", fuzzing::letterBundle},
                                           Corpus{"help_file", fuzzing::helpFile}),
                         [](const ::testing::TestParamInfo<Corpus> &info) { return std::string(info.param.name); });

// Damaged compressed data may make the LZX decoder copy from parts of its
// window that nothing has written: what it gives must still come from the
// file, never from memory left uninitialised. The sanitizer's allocator fills
// the start of each fresh block with 0xBE, so such bytes show as long runs.
TEST(FuzzCorpusHelp, damagedCompressedDataGivesNoUninitialisedBytes)
{
    const QByteArray uninitialised(16, '\xBE');
    for (const char *name : {"lzx-stream-zeros.chm", "lzx-stream-ones.chm", "lzx-stream-corrupted.chm"}) {
        SCOPED_TRACE(name);
        const shell::ChmFile chm(QStringLiteral(VORNEL_FUZZ_CORPUS "/help_file/") + QLatin1String(name));
        ASSERT_TRUE(chm.isOpen());
        int read = 0;
        for (const QString &path :
             {chm.defaultTopic(), chm.contentsFile(), chm.indexFile(), QStringLiteral("/index.htm"),
              QStringLiteral("/digit.htm"), QStringLiteral("/opt.htm")}) {
            if (path.isEmpty()) {
                continue;
            }
            if (const std::optional<QByteArray> bytes = chm.read(path)) {
                ++read;
                EXPECT_FALSE(bytes->contains(uninitialised)) << path.toStdString();
            }
        }
        EXPECT_GT(read, 0) << "the damage leaves something to decode";
    }
}
