// libFuzzer target for the map reader and the map build; built in a clang
// build with the sanitizers (cmake/Fuzz.cmake) and run by ctest as fuzz.map.
// The tiles are those of the fixture maps, read once.
#include <fstream>
#include <sstream>
#include <string>

#include "MapFuzzEntry.h"

namespace {

std::string tiles;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::ifstream in(std::string(BRENIC_SOURCE_DIR) + "/tests/game/map/fixtures/base.xml", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    tiles = text.str();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return mapFuzzOne(tiles, data, size);
}
