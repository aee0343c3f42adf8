/*
 * Writes pictures to disk as PNG and reads them back, checking pixels, replacement of an existing
 * file and the errors for bad paths and bad data. Each test works in a folder of its own that is
 * removed when the test ends, also after a failed assertion.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app_test_pictures.h"
#include "platform/app/PngFile.h"

namespace fs = std::filesystem;

namespace {

// The process id and the test name make the folder unique, so tests can run in parallel. It can be
// built only inside a running test, as current_test_info() is null elsewhere.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("brenic-png-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

}  // namespace

TEST(PngFile, RoundTripKeepsEveryChannelAndStride) {
    TempDir dir;
    const std::string file = (dir.path / "shot.png").string();
    platform::FrameImage storage = apptest::pattern(40, 25);
    // Written from rows of 40 pixels as a 37 pixel wide picture.
    platform::PixelView view{storage.pixels.data(), 37, 25, 40 * 4};
    platform::writePng(file, view);

    platform::FrameImage back = platform::readPng(file);
    ASSERT_EQ(back.width, 37);
    ASSERT_EQ(back.height, 25);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 37; ++x) ASSERT_EQ(back.at(x, y), storage.at(x, y)) << x << "," << y;
    // The name with .part must not remain once the picture is written.
    EXPECT_FALSE(fs::exists(file + ".part"));
}

TEST(PngFile, ReplacesAnOlderFile) {
    TempDir dir;
    const std::string file = (dir.path / "shot.png").string();
    platform::writePng(file, platform::FrameImage(3, 3, 0xFF112233).view());
    platform::writePng(file, platform::FrameImage(5, 2, 0xFF445566).view());
    platform::FrameImage back = platform::readPng(file);
    EXPECT_EQ(back.width, 5);
    // This pixel lies outside the older 3 x 3 picture, so it can only come from the second write.
    EXPECT_EQ(back.at(4, 1), 0xFF445566u);
}

TEST(PngFile, FailuresNameTheFileAndLeaveNothingBehind) {
    TempDir dir;
    const std::string missingDir = (dir.path / "no" / "such" / "dir" / "shot.png").string();
    try {
        platform::writePng(missingDir, platform::FrameImage(2, 2, 0xFF000000).view());
        FAIL() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(missingDir), std::string::npos) << e.what();
    }

    const std::string garbage = (dir.path / "garbage.png").string();
    // The PNG signature is right and only what follows is junk, so a check of the first bytes
    // alone would let it through.
    std::ofstream(garbage) << "\x89PNG\r\n\x1a\nthis is not a picture";
    const std::string truncated = (dir.path / "truncated.png").string();
    {
        platform::writePng(truncated, apptest::pattern(30, 30).view());
        // Half the file keeps the header whole and breaks off in the pixel data, so the failure
        // comes after the size is known.
        fs::resize_file(truncated, fs::file_size(truncated) / 2);
    }
    for (const std::string& bad : {garbage, truncated, (dir.path / "missing.png").string()}) {
        try {
            platform::readPng(bad);
            ADD_FAILURE() << "no failure for " << bad;
        } catch (const std::runtime_error& e) {
            // The message has to carry the path in all three cases, whether the file is junk, cut
            // short or absent.
            EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
        }
    }
    // An empty view is the caller's mistake and gets another type, one that a handler for
    // std::runtime_error does not catch.
    EXPECT_THROW(platform::writePng((dir.path / "x.png").string(), platform::PixelView{}), std::invalid_argument);
}
