/*
 * Runs the built game program as a separate process and checks its exit status, its output and the
 * files it leaves. The fixture makes a temporary folder for the test, run() starts the program
 * through the shell with its output redirected into that folder, and the tests judge the Outcome
 * it returns. Tests that need the compiled sample game skip when it is absent, and most that start
 * the engine also skip when the error output names a part that is not built yet.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/assets/Image.h"
#include "platform/files/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    // Stays -1 when the wait status shows no normal exit, a value no real exit status can have.
    int status = -1;  // the process exit status, 0 to 255
    std::string out, err;
};

class Executable : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("BRENIC_BINARY_DIR");
        if (dir == nullptr) GTEST_SKIP() << "BRENIC_BINARY_DIR is not set (run through ctest)";
        binary_ = fs::path(dir) / "brenic";
        game_ = fs::path(dir) / "game";
        ASSERT_TRUE(fs::exists(binary_)) << binary_;
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        temp_ = fs::temp_directory_path() /
                ("brenic-exe-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(temp_);
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after a SetUp that skipped, and temp_ is then still
        // empty.
        if (!temp_.empty()) fs::remove_all(temp_);
    }

    // Runs the game with the arguments (already quoted where needed) and an
    // environment without any display, its saves in the test's folder.
    Outcome run(const std::string& args) {
        // Each run overwrites these two files, so their texts are copied into the Outcome before
        // run() returns; a test can then compare several runs.
        const fs::path out = temp_ / "stdout.txt", err = temp_ / "stderr.txt";
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME='" + (temp_ / "data").string() +
                                    "' '" + binary_.string() + "' " + args + " >'" + out.string() + "' 2>'" +
                                    err.string() + "'";
        Outcome r;
        int raw = std::system(command.c_str());
        // An exit status keeps only eight bits, so a program that ends with -1 shows up here as
        // 255.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = slurp(out);
        r.err = slurp(err);
        return r;
    }

    static std::string slurp(const fs::path& p) {
        // A file that cannot be opened gives an empty text, not a failure.
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    /// The compiled sample game of the build, as the argument that runs it.
    bool haveGame() const { return fs::exists(game_ / "assets" / "data" / "game.tdx"); }
    std::string game() const { return "--game '" + game_.string() + "' "; }

    fs::path binary_, temp_, game_;
};

// A macro because GTEST_SKIP returns from the function it stands in, and that has to be the test
// body. For the same reason it stands before the run, while the next macro needs the run's Outcome
// and comes after it.
#define NEEDS_GAME() \
    if (!haveGame()) GTEST_SKIP() << "the build has no compiled sample game in " << game_

// While a part of the engine the start needs is still a declared stub, the
// game cannot start; the test waits for it instead of failing.
#define UNLESS_UNBUILT(outcome) \
    if ((outcome).err.find("not built yet: ") != std::string::npos) GTEST_SKIP() << (outcome).err

}  // namespace

TEST_F(Executable, HeadlessRunWritesTheLastFrameAtTheStageSize) {
    NEEDS_GAME();
    const fs::path shot = temp_ / "shot.png";
    Outcome r = run(game() + "--headless --frames 3 --screenshot '" + shot.string() + "'");
    UNLESS_UNBUILT(r);
    EXPECT_EQ(r.status, 0) << r.err;
    // The program has to name the picture it wrote on its standard output.
    EXPECT_NE(r.out.find(shot.string()), std::string::npos) << r.out;
    std::string error;
    auto bytes = platform::readWholeFile(shot, &error);
    ASSERT_TRUE(bytes) << error;
    auto image = platform::decodeImage(*bytes, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 480);
    EXPECT_EQ(image->height, 432);
    // A picture of 480 by 432 has its last pixel at (479, 431). The highest byte of the first and
    // of the last pixel must be 0xFF.
    EXPECT_EQ(image->at(0, 0) >> 24, 0xFFu);
    EXPECT_EQ(image->at(479, 431) >> 24, 0xFFu);
}

TEST_F(Executable, WithoutADisplayItSaysItRunsHeadless) {
    NEEDS_GAME();
    // There is no --headless here: run() removes both display variables, so the program has to
    // notice by itself that it has no display.
    Outcome r = run(game() + "--frames 2");
    UNLESS_UNBUILT(r);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("No display found: running headless."), std::string::npos) << r.out;
}

TEST_F(Executable, AScreenshotIntoAMissingFolderIsRefusedBeforeTheFirstFrame) {
    NEEDS_GAME();
    const fs::path shot = temp_ / "missing" / "shot.png";
    Outcome r = run(game() + "--headless --frames 1 --screenshot '" + shot.string() + "'");
    // The same status as for a wrong command line, unlike the 255 of a start that fails later on.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--screenshot: the folder \"" + shot.parent_path().string() + "\" does not exist"),
              std::string::npos)
        << r.err;
    // The text "initScreen" in the output serves as the sign that the game began to start.
    EXPECT_EQ(r.out.find("initScreen"), std::string::npos) << "the game started: " << r.out;
    EXPECT_FALSE(fs::exists(shot.parent_path())) << "the screenshot made a folder";
}

// The build writes the game into the folder "game/" beside the program: a
// player who runs the program without --game plays it.
TEST_F(Executable, WithoutTheGameOptionItRunsTheGameBuiltBesideIt) {
    NEEDS_GAME();
    const fs::path shot = temp_ / "shot.png";
    Outcome r = run("--headless --frames 2 --screenshot '" + shot.string() + "'");
    UNLESS_UNBUILT(r);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("Could not load game"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(shot));
}

TEST_F(Executable, AScreenshotOverAFifoOrALinkIsRefusedAndLeavesIt) {
    const fs::path fifo = temp_ / "fifo.png", target = temp_ / "target.png", link = temp_ / "link.png";
    // The fifo, the target and the link are made before the run, since the refusal depends on what
    // already stands at the path.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::ofstream(target) << "not replaced";
    fs::create_symlink(target, link);
    NEEDS_GAME();
    for (const fs::path& shot : {fifo, link}) {
        Outcome r = run(game() + "--headless --frames 1 --screenshot '" + shot.string() + "'");
        UNLESS_UNBUILT(r);
        // An uncaught failure: -1 and its text.
        EXPECT_EQ(r.status, 255) << shot;
        EXPECT_NE(r.err.find("Error: Cannot write " + shot.string()), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
    }
    // symlink_status looks at the path itself; status would follow the link and describe its
    // target.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    // Writing through the link would have replaced this text, even with the link still in place.
    EXPECT_EQ(slurp(target), "not replaced");
}

TEST_F(Executable, WithoutGameDataTheStartStopsWithItsMessage) {
    const fs::path empty = temp_ / "no-game";
    // The folder exists and has a config folder, but that is empty and there is no data file to
    // load.
    fs::create_directories(empty / "config");
    Outcome r = run("--game '" + empty.string() + "' --headless --frames 3");
    UNLESS_UNBUILT(r);
    EXPECT_EQ(r.status, 255);
    EXPECT_NE(r.err.find("Could not load game. Check your logs for a possible cause."), std::string::npos) << r.err;
}

TEST_F(Executable, AWrongCommandLineShowsTheUsage) {
    // Neither run names a game, so this test works without the compiled sample. After an error the
    // usage goes to standard error with status 2, while help that was asked for goes to standard
    // output with status 0.
    Outcome r = run("--frames none");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Usage:"), std::string::npos) << r.err;
    Outcome help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--screenshot"), std::string::npos);
}
