// libFuzzer target for the data-file reader; built by fuzz/run.sh.
#include "TdxFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tdxFuzzOne(data, size);
}
