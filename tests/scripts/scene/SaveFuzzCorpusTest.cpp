#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "SaveFuzzEntry.h"

// Every seed and found input of the saved game's fuzzer, once, through its
// own entry point: what it once found must stay a clean read.
namespace save_fuzz_corpus_test {

TEST(SaveFuzzCorpus, EverySeedAndFoundInputRunsCleanly) {
    const char* root = std::getenv("BRENIC_SOURCE_DIR");
    const std::filesystem::path folder = std::filesystem::path(root ? root : ".") / "fuzz/save-corpus";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(continueFuzzOne(bytes.data(), bytes.size()), 0);
        ++files;
    }
    EXPECT_GE(files, 1);
    EXPECT_LE(files, 50);
    const std::uint8_t none = 0;
    EXPECT_EQ(continueFuzzOne(&none, 0), 0);
}

}  // namespace save_fuzz_corpus_test
