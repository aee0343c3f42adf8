// The real executable on game folders: the sample game, a folder that is no
// game, and a damaged copy of the sample game.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include "SampleGame.h"
#include "app/CommandLine.h"
#include "com/corvex/io/tdx/Typedefs.h"
#include "platform/assets/Image.h"
#include "tdx/core/TdxError.h"
#include "tdx/io/TdxReader.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

/// Runs build/<preset>/brenic with the arguments, headless, without a
/// display, its saves under `temp`.
Outcome runGame(const std::string& args, const fs::path& temp) {
    const fs::path out = temp / "stdout.txt", err = temp / "stderr.txt";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME='" + (temp / "data").string() +
                                "' '" + (e2e::binaryTree() / "brenic").string() + "' " + args + " >'" +
                                out.string() + "' 2>'" + err.string() + "'";
    Outcome r;
    const int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = e2e::fileText(out);
    r.err = e2e::fileText(err);
    return r;
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

/// A copy of the compiled sample game in `into`.
fs::path copyOfTheGame(const fs::path& into) {
    const fs::path game = into / "game";
    fs::copy(e2e::sampleGame(), game, fs::copy_options::recursive);
    return game;
}

}  // namespace

TEST(GameFolder, TheGameFolderOptionIsTheFolderTheGameRunsIn) {
    e2e::TempFolder temp;
    fs::create_directories(temp.path() / "game/config");
    app::GameOptions options = app::parseCommandLine({"--game", (temp.path() / "game").string()});
    EXPECT_EQ(app::gameFolder(options, "/somewhere/brenic"), fs::absolute(temp.path() / "game").generic_string() + "/");
    // Without the option, the program's own folder.
    app::GameOptions plain;
    const std::string own = app::gameFolder(plain, "/somewhere/brenic");
    EXPECT_EQ(own.back(), '/');
    EXPECT_TRUE(fs::is_directory(own));

    // Refused with a message: no folder, a folder without a game, no value.
    struct Case {
        std::vector<std::string> args;
        const char* what;
    };
    fs::create_directories(temp.path() / "empty");
    const Case cases[] = {
        {{"--game", (temp.path() / "nowhere").string()}, "is not a folder"},
        {{"--game", (temp.path() / "empty").string()}, "holds no game"},
    };
    for (const Case& c : cases) {
        try {
            app::gameFolder(app::parseCommandLine(c.args), "brenic");
            ADD_FAILURE() << c.args[1] << " accepted";
        } catch (const app::UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(app::parseCommandLine({"--game"}), app::UsageError);
}

TEST(GameFolder, TheExecutableRunsTheSampleGameHeadless) {
    if (!fs::exists(e2e::binaryTree() / "brenic")) GTEST_SKIP() << "brenic is not built";
    e2e::TempFolder temp;
    // A relative screenshot path names a file of the folder the game was
    // started from, not of the game folder.
    const fs::path shot = temp.path() / "shot.png";
    Outcome r = runGame("--game " + quoted(e2e::sampleGame()) + " --headless --frames 20 --screenshot " + quoted(shot),
                        temp.path());
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    auto image = platform::decodeImage(e2e::fileBytes(shot));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 480);
    EXPECT_EQ(image->height, 432);

    Outcome bad = runGame("--game " + quoted(temp.path() / "nowhere") + " --headless --frames 1", temp.path());
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("is not a folder"), std::string::npos) << bad.err;
}

TEST(GameFolder, ADamagedDataFileIsRefusedWithTheReadersMessage) {
    // Each damage the reader meets at the start of a file: another version,
    // another schema.
    struct Case {
        std::size_t at;
        std::uint8_t value;
        const char* what;
    };
    const Case cases[] = {
        {3, 7, "Can't read tdx. Wrong version."},
        {4, 0x5A, "Can't read tdx. Wrong typedef info."},
    };
    const auto original = e2e::fileBytes(e2e::sampleGame() / "assets/data/game.tdx");
    ASSERT_GT(original.size(), 24u);
    for (const Case& c : cases) {
        auto bytes = original;
        bytes[c.at] = c.value;
        auto reader = tdx::TdxReader::create(com::corvex::io::tdx::Typedefs::get(), false, true);
        try {
            reader->readData(bytes);
            ADD_FAILURE() << "byte " << c.at << ": accepted";
        } catch (const tdx::TdxError& e) {
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
    }
    // A file cut short reads as zeros past its end, not as a crash.
    auto cut = std::vector<std::uint8_t>(original.begin(), original.begin() + 24);
    auto reader = tdx::TdxReader::create(com::corvex::io::tdx::Typedefs::get(), false, true);
    try {
        reader->readData(cut);
    } catch (const tdx::TdxError&) {
    }
}

// Waits for the engine's start to load the game data (Engine.begin through
// Data.get): the game stops with the message box text on stderr and exit
// code -1, never a crash.
TEST(GameFolder, TheGameStartedOnADamagedCopyStopsWithAClearMessage) {
    e2e::TempFolder temp;
    const fs::path game = copyOfTheGame(temp.path());
    auto bytes = e2e::fileBytes(game / "assets/data/game.tdx");
    bytes[3] = 7;
    std::ofstream(game / "assets/data/game.tdx", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                                        static_cast<std::streamsize>(bytes.size()));
    Outcome r = runGame("--game " + quoted(game) + " --headless --frames 20", temp.path());
    EXPECT_EQ(r.status, 255) << r.out << r.err;
    EXPECT_NE(r.err.find("Can't read tdx. Wrong version."), std::string::npos) << r.err;

    fs::remove(game / "assets/data/game.tdx");
    r = runGame("--game " + quoted(game) + " --headless --frames 20", temp.path());
    EXPECT_EQ(r.status, 255);
    EXPECT_NE(r.err.find("Could not load game. Check your logs for a possible cause."), std::string::npos) << r.err;
}
