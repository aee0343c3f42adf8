#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ReaderFuzzEntry.h"

// Every seed and found input of the interface, sound and inventory fuzzers,
// once, through the fuzzers' own entry points: what a fuzzer once found must
// stay a clean read or clean reports.
namespace reader_fuzz_corpus_test {

std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ReaderFuzzCorpus, EverySeedAndFoundInputRunsCleanly) {
    const char* root = std::getenv("BRENIC_SOURCE_DIR");
    const std::filesystem::path fuzz = std::filesystem::path(root ? root : ".") / "fuzz";
    const struct {
        const char* folder;
        int (*entry)(const std::uint8_t*, std::size_t);
    } readers[] = {{"interface-corpus", interfaceFuzzOne},
                   {"sound-corpus", soundFuzzOne},
                   {"inventory-corpus", inventoryFuzzOne}};
    for (const auto& r : readers) {
        SCOPED_TRACE(r.folder);
        ASSERT_TRUE(std::filesystem::is_directory(fuzz / r.folder));
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(fuzz / r.folder)) {
            if (!entry.is_regular_file()) continue;
            SCOPED_TRACE(entry.path().filename().string());
            const auto bytes = bytesOf(entry.path());
            EXPECT_EQ(r.entry(bytes.data(), bytes.size()), 0);
            ++files;
        }
        EXPECT_GE(files, 1);
        EXPECT_LE(files, 50);
        // The empty input too.
        const std::uint8_t none = 0;
        EXPECT_EQ(r.entry(&none, 0), 0);
    }
}

}  // namespace reader_fuzz_corpus_test
