// Runs one reader over saved inputs, one file after another, without libFuzzer:
//   vornel_fuzz_replay settings_file|letter_bundle|help_file FILE...
// Built without sanitizers, so that valgrind can watch the libraries the
// sanitizers do not instrument (chmlib above all).
#include "fuzz/Targets.h"

#include <QByteArray>
#include <QFile>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s settings_file|letter_bundle|help_file FILE...\n", argv[0]);
        return 2;
    }
    bool (*entry)(QByteArrayView) = nullptr;
    if (std::strcmp(argv[1], "settings_file") == 0) {
        entry = fuzzing::settingsFile;
    } else if (std::strcmp(argv[1], "letter_bundle") == 0) {
        entry = fuzzing::letterBundle;
    } else if (std::strcmp(argv[1], "help_file") == 0) {
        entry = fuzzing::helpFile;
    } else {
        std::fprintf(stderr, "unknown reader: %s\n", argv[1]);
        return 2;
    }
    int sound = 0;
    for (int i = 2; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 2;
        }
        sound += entry(file.readAll()) ? 1 : 0;
    }
    std::printf("%d inputs, %d read as sound files\n", argc - 2, sound);
    return 0;
}
