// libFuzzer target of the inventory reader (fuzz/ReaderFuzzEntry.h); built in a
// clang build with the sanitizers (cmake/Fuzz.cmake) and run by ctest as
// fuzz.inventory.
#include "ReaderFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return inventoryFuzzOne(data, size);
}
