#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TdxFuzzEntry.h"
#include "tdx/io/TdxReader.h"

// Every file of the fuzz corpus, once, through the fuzzer's own entry point:
// what the fuzzer once found must stay a clean failure (or a clean read).
TEST(TdxFuzzCorpus, EveryCorpusFileRunsCleanly) {
    const char* root = std::getenv("BRENIC_SOURCE_DIR");
    const std::filesystem::path dir = std::filesystem::path(root ? root : ".") / "fuzz" / "corpus";
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().filename().string());
        const auto bytes = tdx::readFileBytes(entry.path().string());
        EXPECT_EQ(tdxFuzzOne(bytes.data(), bytes.size()), 0);
        ++files;
    }
    EXPECT_GT(files, 0);
    EXPECT_LE(files, 50);
}
