// libFuzzer target of the sound reader (fuzz/ReaderFuzzEntry.h); built in a
// clang build with the sanitizers (cmake/Fuzz.cmake) and run by ctest as
// fuzz.sound.
#include "ReaderFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return soundFuzzOne(data, size);
}
