#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "DefinitionFuzzEntry.h"

// What the definition reader's fuzzer found, and the fixtures it starts
// from, once each through the fuzzer's own entry: each must stay a clean
// read that ends in reports.
TEST(DefinitionFuzzCorpus, EveryFindingAndFixtureReadsCleanly) {
    const char* root = std::getenv("BRENIC_SOURCE_DIR");
    const std::filesystem::path top(root ? root : ".");
    int files = 0;
    for (const auto& dir : {top / "fuzz" / "definitions", top / "tests" / "game" / "resources" / "fixtures"}) {
        ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (!entry.is_regular_file()) continue;
            SCOPED_TRACE(entry.path().string());
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            EXPECT_EQ(definitionFuzzOne(bytes.data(), bytes.size()), 0);
            ++files;
        }
    }
    EXPECT_GT(files, 5);
}
