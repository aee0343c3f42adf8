// libFuzzer target of the saved game as the title's Continue reads it
// (fuzz/SaveFuzzEntry.h); built in a clang build with the sanitizers
// (cmake/Fuzz.cmake) and run by ctest as fuzz.save.
#include "SaveFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return continueFuzzOne(data, size);
}
