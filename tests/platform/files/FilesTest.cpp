#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/AtomicFile.h"
#include "platform/files/DataFiles.h"
#include "platform/files/SafePath.h"
#include "platform/files/WriteLimit.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct FilesTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("brenic-files-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        fs::create_directories(dir / "outside");
    }
    void TearDown() override { fs::remove_all(dir); }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(FilesTest, NamesThatLeaveTheFolderAreRefused) {
    fs::create_symlink(dir / "outside", dir / "data" / "escape");
    fs::create_directories(dir / "data" / "maps");
    fs::create_symlink(dir / "data" / "maps", dir / "data" / "inner");
    struct Case { const char* name; bool ok; };
    const Case cases[] = {
        {"maps/a.xml", true},      {"inner/a.xml", true},    {"a/./b.txt", true},
        {"../x", false},           {"maps/../../x", false},  {"/etc/passwd", false},
        {"", false},               {"escape/x", false},      {"escape", false},
        {"..", false},
    };
    for (const Case& c : cases) {
        std::string err;
        auto p = confinedPath(dir / "data", c.name, &err);
        EXPECT_EQ(p.has_value(), c.ok) << c.name << " " << err;
        if (!c.ok) {
            EXPECT_FALSE(err.empty()) << c.name;
        }
    }
    EXPECT_FALSE(confinedPath(dir / "data", std::string("a\0b", 3)));
}

TEST_F(FilesTest, DataFilesRoundTripAndKeepTheFolderPrefix) {
    DataFiles files(dir / "data");
    ASSERT_TRUE(files.saveText("maps/one.xml", "<map/>"));
    EXPECT_EQ(read(dir / "data" / "maps" / "one.xml"), "<map/>");
    EXPECT_EQ(files.loadText("assets/data/maps/one.xml").value_or("?"), "<map/>");
    EXPECT_EQ(files.loadText("./assets/data/maps/one.xml").value_or("?"), "<map/>");
    EXPECT_EQ(files.loadText("/assets/data/maps/one.xml").value_or("?"), "<map/>");
    std::vector<uint8_t> bytes = {0, 1, 2, 255};
    ASSERT_TRUE(files.saveBytes("b.bin", bytes));
    EXPECT_EQ(files.loadBytes("b.bin").value(), bytes);
    Image img(2, 1);
    img.pixels = {0xFF112233, 0x80FFFFFF};
    ASSERT_TRUE(files.saveImage("pic.png", img));
    auto back = files.loadImage("pic.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, img.pixels);
    std::string err;
    EXPECT_FALSE(files.saveText("../outside/x.txt", "no", &err));
    EXPECT_FALSE(fs::exists(dir / "outside" / "x.txt"));
    EXPECT_FALSE(files.loadText("missing.txt", &err));
    EXPECT_FALSE(files.loadBytes("maps", &err));  // a folder is no file
}

TEST_F(FilesTest, AWriteKilledHalfwayLeavesTheOldFile) {
    fs::path target = dir / "data" / "save.txt";
    ASSERT_FALSE(writeFileAtomic(target, "old contents"));
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dieOnWritesBeyond(64 * 1024);  // killed after the first chunk
        writeFileAtomic(target, std::string(1 << 20, 'n'));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer was not killed mid-write";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(read(target), "old contents");
    ASSERT_FALSE(writeFileAtomic(target, "new"));
    EXPECT_EQ(read(target), "new");
}

}  // namespace
}  // namespace platform
