// Every file of tests/fuzz-corpus through the fuzzers' entry points: the seeds
// and every input that once broke a reader, on each run of the suite.
#include "fuzz/Targets.h"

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
