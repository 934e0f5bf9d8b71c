// One libFuzzer program per reader; VORNEL_FUZZ_ENTRY names its entry point.
#include "fuzz/Targets.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    VORNEL_FUZZ_ENTRY(QByteArrayView(data, qsizetype(size)));
    return 0;
}
