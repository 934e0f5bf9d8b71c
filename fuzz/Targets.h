// The entry points the fuzzers and the corpus replay in the test suite share.
#pragma once

#include <QByteArrayView>

namespace fuzzing {

// Each reads one input the way the program reads the file and checks what it
// got; a broken rule aborts with a message, so the fuzzer and the suite see it.
// True when the input was read as a sound file.
bool settingsFile(QByteArrayView data); // vornel.ini
bool letterBundle(QByteArrayView data); // letters.dll
bool helpFile(QByteArrayView data);     // help.chm: opened, with a default topic that reads

} // namespace fuzzing
