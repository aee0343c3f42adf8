#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "MapFuzzEntry.h"
#include "map/MapTestSupport.h"

// Every seed and found input of the map fuzzer, once, through the fuzzer's
// own entry point: what the fuzzer once found must stay a clean read or
// clean reports.
namespace map_fuzz_corpus_test {

std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MapFuzzCorpus, EverySeedAndFoundInputRunsCleanly) {
    const char* root = std::getenv("BRENIC_SOURCE_DIR");
    const std::filesystem::path source = root ? root : ".";
    const std::string tiles = map_test::fixtureText("base.xml");
    ASSERT_FALSE(tiles.empty());
    int files = 0;
    for (const auto& dir : {source / "fuzz" / "map-corpus", map_test::fixtureFolder()}) {
        ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (!entry.is_regular_file()) continue;
            SCOPED_TRACE(entry.path().filename().string());
            const auto bytes = bytesOf(entry.path());
            EXPECT_EQ(mapFuzzOne(tiles, bytes.data(), bytes.size()), 0);
            ++files;
        }
    }
    EXPECT_GT(files, 2);
    EXPECT_LE(files, 52);
}

// The seeds are whole maps: each one reads without a report (the entry's
// own steps are those of the game) and its maps build; the keep as the
// editor saves it (its cells and in-sector graph in the writer's form, no
// comment) has its runs of small elements cut before the parse.
TEST(MapFuzzCorpus, TheSeedsReadWithoutReports) {
    const std::string tiles = map_test::fixtureText("base.xml");
    for (const char* seed : {"keep-stored.xml", "keep-furnished.xml", "keep-saved.xml"}) {
        SCOPED_TRACE(seed);
        const char* root = std::getenv("BRENIC_SOURCE_DIR");
        const auto bytes = bytesOf(std::filesystem::path(root ? root : ".") / "fuzz" / "map-corpus" / seed);
        ASSERT_FALSE(bytes.empty());
        std::vector<std::string> codes;
        mapFuzzOne(tiles, bytes.data(), bytes.size(), &codes);
        EXPECT_TRUE(codes.empty()) << testing::PrintToString(codes);
    }
}

}  // namespace map_fuzz_corpus_test
