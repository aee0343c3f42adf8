// libFuzzer target for the definition reader; built in a clang build with
// the sanitizers (cmake/Fuzz.cmake) and run by ctest as fuzz.definitions.
#include "DefinitionFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return definitionFuzzOne(data, size);
}
