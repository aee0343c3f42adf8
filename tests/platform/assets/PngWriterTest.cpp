/*
 * Writes small pictures through platform::writePng and checks them by reading the file back and
 * decoding it. Each test works in a temporary folder of its own and counts the entries there
 * afterwards, so a leftover temporary file shows up as well as a wrong pixel. writePng returns an
 * empty optional on success and a message on failure, which is why success is compared with
 * std::nullopt and failure is tested as true.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/TestPictures.h"
#include "platform/assets/Image.h"
#include "platform/files/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

// The process id and the running test's name keep folders apart between processes and between
// tests. The destructor clears the folder even when an ASSERT leaves the test early.
struct PngWriterFolder {
    fs::path path;
    PngWriterFolder() {
        path = fs::temp_directory_path() / ("brenic-png-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(path);
    }
    ~PngWriterFolder() { fs::remove_all(path); }
    size_t entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(path), {})); }
};

// Reports problems through EXPECT because gtest's fatal assertions compile only in functions
// returning void. After a failure the caller gets a default Image.
platform::Image readBack(const fs::path& file) {
    std::string error;
    auto bytes = platform::readWholeFile(file, &error);
    EXPECT_TRUE(bytes) << error;
    if (!bytes) return {};
    auto image = platform::decodeImage(*bytes, &error);
    EXPECT_TRUE(image) << error;
    return image ? std::move(*image) : platform::Image();
}

}  // namespace

TEST(PngWriter, RoundTripKeepsEveryChannelAndStride) {
    PngWriterFolder dir;
    const fs::path file = dir.path / "shot.png";
    platform::Image storage = testpictures::pattern(40, 25);
    // Written from rows of 40 pixels as a 37 pixel wide picture.
    platform::PixelView view{storage.pixels.data(), 37, 25, 40 * 4};
    ASSERT_EQ(platform::writePng(file, view), std::nullopt);

    platform::Image back = readBack(file);
    ASSERT_EQ(back.width, 37);
    ASSERT_EQ(back.height, 25);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 37; ++x) ASSERT_EQ(back.at(x, y), storage.at(x, y)) << x << "," << y;
    EXPECT_EQ(dir.entries(), 1u) << "a temporary file was left behind";
}

TEST(PngWriter, ReplacesAnOlderFile) {
    PngWriterFolder dir;
    const fs::path file = dir.path / "shot.png";
    ASSERT_EQ(platform::writePng(file, platform::Image(3, 3, 0xFF112233).view()), std::nullopt);
    ASSERT_EQ(platform::writePng(file, platform::Image(5, 2, 0xFF445566).view()), std::nullopt);
    platform::Image back = readBack(file);
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.at(4, 1), 0xFF445566u);
    EXPECT_EQ(dir.entries(), 1u);
}

TEST(PngWriter, FailuresNameTheFileAndLeaveNothingBehind) {
    PngWriterFolder dir;
    // A path is no request to make folders: a typing error in a screenshot
    // path must not grow a tree of folders.
    const fs::path missingDir = dir.path / "no" / "such" / "dir" / "shot.png";
    auto failed = platform::writePng(missingDir, platform::Image(2, 2, 0xFF000000).view());
    ASSERT_TRUE(failed);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the message begins with this text.
    EXPECT_EQ(failed->rfind("Cannot write " + missingDir.string() + ": ", 0), 0u) << *failed;
    EXPECT_FALSE(fs::exists(dir.path / "no"));

    const fs::path file = dir.path / "x.png";
    ASSERT_EQ(platform::writePng(file, platform::Image(1, 1, 0xFF0000FF).view()), std::nullopt);
    const platform::Image owner(4, 4);
    // The first view is empty. The second claims 4 pixels a row, which take 16 bytes, with a
    // stride of 12.
    const platform::PixelView bad[] = {
        {},
        {owner.pixels.data(), 4, 4, 12},  // rows shorter than the width
    };
    for (const platform::PixelView& view : bad) {
        failed = platform::writePng(file, view);
        ASSERT_TRUE(failed);
        EXPECT_NE(failed->find(file.string()), std::string::npos) << *failed;
    }
    EXPECT_EQ(readBack(file).at(0, 0), 0xFF0000FFu) << "a refused picture replaced the file";
    EXPECT_EQ(dir.entries(), 1u);
}
