// The game compiler on the sample's sources: a mistake stops it with the
// file, the line and what is wrong; a good compile leaves only its own files.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GameCompiler.h"
#include "e2e/SampleGame.h"
#include "SourceFile.h"

namespace fs = std::filesystem;

namespace {

/// A copy of the sample's sources in which one file has `from` replaced by
/// `to` (first occurrence); `line` is the line where `from` stood.
struct BrokenCopy {
    e2e::TempFolder folder;
    fs::path sources;
    int line = 0;

    BrokenCopy(const std::string& file, const std::string& from, const std::string& to,
               const fs::path& original = e2e::sampleSources()) {
        sources = folder.path() / "sources";
        fs::copy(original, sources, fs::copy_options::recursive);
        if (file.empty()) return;
        std::string text = e2e::fileText(sources / file);
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from << " is not in " << file;
        if (at == std::string::npos) return;
        line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
        text.replace(at, from.size(), to);
        std::ofstream(sources / file, std::ios::binary) << text;
    }
};

/// One mistake: in `file`, `from` replaced by `to` stops the compile with
/// `what` at the line of the change.
struct Mistake {
    const char* file;
    const char* from;
    const char* to;
    const char* what;
};

void expectEachMistakeStopsTheCompile(const std::vector<Mistake>& mistakes, const fs::path& original) {
    for (const Mistake& c : mistakes) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.to);
        BrokenCopy copy(c.file, c.from, c.to, original);
        try {
            gamec::compileGame(copy.sources, copy.folder.path() / "game");
            ADD_FAILURE() << "compiled";
        } catch (const gamec::SourceError& e) {
            EXPECT_EQ(e.file(), c.file);
            EXPECT_EQ(e.line(), copy.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
    }
}

}  // namespace

TEST(GameCompiler, AMistakeNamesTheFileTheLineAndWhatIsWrong) {
    const std::vector<Mistake> mistakes = {
        {"scenes/00-meadow.json", "\"g\": \"Meadow/0\"", "\"g\": \"Nowhere/0\"", "no tileset is named \"Nowhere\""},
        {"scenes/00-meadow.json", "\"g\": \"Meadow/0\"", "\"g\": \"Meadow/99\"", "the tileset Meadow has no tile 99"},
        {"scenes/00-meadow.json", "\"type\": \"Slime\"", "\"type\": \"Dragon\"", "no actor type is named \"Dragon\""},
        {"scenes/00-meadow.json", "\"ggggfggggggggggggggggggggggfgg\"", "\"ggggfggggggggggggggggggggggfggg\"",
         "the tile at column 30 is outside the grid of 30 columns"},
        {"scenes/00-meadow.json", "\"ggggfggggggggggggggggggggggfgg\"", "\"ggggfgggggggggggggggggggggg?gg\"",
         "the character '?' at column 27 is not in the legend"},
        {"scenes/00-meadow.json", "{\"name\": \"Hud\"", "{\"name\": \"Hut\"", "no behaviour is named \"Hut\""},
        {"scenes/01-cave.json", "\"layer\": \"Rock\"", "\"layer\": \"Roof\"", "the scene has no layer \"Roof\""},
        {"resources.json", "\"sprite\": \"Slime\"", "\"sprite\": \"Slim\"", "no sprite is named \"Slim\""},
        {"resources.json", "\"name\": \"Chime\"", "\"name\": \"Coin\"", "the name Coin is taken by another resource"},
        {"scenes/01-cave.json", "\"id\": 1,", "\"id\": 1,,", "not valid JSON"},
        {"art/coin.txt", "palette Y ffcd75", "palette Y ffcd7", "\"ffcd7\" is not a colour"},
    };
    expectEachMistakeStopsTheCompile(mistakes, e2e::sampleSources());
}

TEST(GameCompiler, EventSheetsClassesAndDataFilesOfTheIsometricGame) {
    const std::vector<Mistake> mistakes = {
        {"scenes/15-title.json", "\"eventSheet\": \"Scene Events 15\"", "\"eventSheet\": \"Scene Events 99\"",
         "no behaviour is named \"Scene Events 99\""},
        {"scenes/15-title.json", "\"eventSheet\": \"Scene Events 15\"", "\"eventSheet\": \"Jukebox\"",
         "the behaviour Jukebox is not an event sheet"},
        {"resources.json", "\"eventSheet\": \"Actor Events 1004\"", "\"eventSheet\": \"Scene Events 15\"",
         "the event sheet Scene Events 15 is not an actor behaviour"},
        {"behaviors.json", "\"class\": \"Design_202_202_LoadGameBehavior\", ", "",
         "a behaviour name has no blanks (or the behaviour names its \"class\")"},
        {"behaviors.json", "\"class\": \"Design_406_406_Jukebox2\"", "\"class\": \"Design 406\"",
         "a class name is letters, digits and '_'"},
        {"behaviors.json", "{\"id\": 406,", "{\"id\": 202,", "another behaviour has the ID 202"},
        {"data.json", "\"file\": \"sfx/door.ogg\"", "\"file\": \"../door.ogg\"", "a file beneath the data folder"},
        {"data/sounds.xml", "<track filename=\"sfx/door\"", "<track filename=\"sfx/door", "not well-formed XML"},
    };
    expectEachMistakeStopsTheCompile(mistakes, e2e::isoSources());
    // A good compile copies data/ as it is and draws data.json's files.
    BrokenCopy good("", "", "", e2e::isoSources());
    const fs::path game = good.folder.path() / "game";
    gamec::compileGame(good.sources, game);
    EXPECT_EQ(e2e::fileText(game / "assets/data/brenic.xml"), e2e::fileText(good.sources / "data/brenic.xml"));
    EXPECT_TRUE(fs::exists(game / "assets/data/manual/page-2.png"));
    EXPECT_TRUE(fs::exists(game / "assets/data/sfx/step.ogg"));
}

TEST(GameCompiler, ACompileRemovesTheFilesOfResourcesThatAreGone) {
    BrokenCopy copy("", "", "");
    const fs::path game = copy.folder.path() / "game";
    gamec::compileGame(copy.sources, game);
    const fs::path door = game / "assets/sfx/sound-43.ogg";
    ASSERT_TRUE(fs::exists(door));
    // Drop the door sound from the sources and compile again.
    std::string text = e2e::fileText(copy.sources / "resources.json");
    const auto at = text.find("    {\"id\": 43,");
    ASSERT_NE(at, std::string::npos);
    text.erase(at, text.find('\n', text.find("]]}", at)) - at + 1);
    text.replace(text.rfind("]]},", text.find("\n  ],\n  \"backgrounds\"")), 4, "]]}");
    std::ofstream(copy.sources / "resources.json", std::ios::binary) << text;
    gamec::compileGame(copy.sources, game);
    EXPECT_FALSE(fs::exists(door));
    EXPECT_TRUE(fs::exists(game / "assets/sfx/sound-41.ogg"));
}

TEST(GameCompiler, AutotileVariantsFollowTheNeighboursThatDiffer) {
    // Variant 0 is the set of mask 0 (all neighbours the same); a cell alone
    // in its grid (every neighbour differs) is the one variant of mask 255.
    EXPECT_EQ(gamec::autotileVariant(0), 0);
    std::vector<std::vector<bool>> alone = {{false, false, false}, {false, true, false}, {false, false, false}};
    EXPECT_EQ(gamec::autotileMask(alone, 1, 1), 255);
    // Cells outside the grid count as the same: a corner cell of a filled
    // grid has mask 0.
    std::vector<std::vector<bool>> filled(2, std::vector<bool>(2, true));
    EXPECT_EQ(gamec::autotileMask(filled, 0, 0), 0);
    // A diagonal neighbour that differs matters only when both sides beside
    // it are the same: with the left side differing too, the top-left
    // corner flag changes nothing.
    EXPECT_NE(gamec::autotileVariant(1), gamec::autotileVariant(0));
    EXPECT_EQ(gamec::autotileVariant(16 | 1), gamec::autotileVariant(16));
    // The variants are numbered in order of first use: no index is skipped.
    int highest = 0;
    for (int m = 0; m < 256; ++m) {
        const int v = gamec::autotileVariant(m);
        EXPECT_LE(v, highest + 1) << "mask " << m;
        highest = std::max(highest, v);
    }
    EXPECT_EQ(highest, 46) << "47 distinct looks, as a blob autotile has";
}

TEST(GameCompiler, AFailedCompileLeavesTheFolderAsItWas) {
    BrokenCopy copy("scenes/01-cave.json", "\"layer\": \"Rock\"", "\"layer\": \"Roof\"");
    const fs::path game = copy.folder.path() / "game";
    fs::create_directories(game / "assets/data");
    std::ofstream(game / "assets/data/game.tdx") << "earlier";
    EXPECT_THROW(gamec::compileGame(copy.sources, game), gamec::SourceError);
    EXPECT_EQ(e2e::fileText(game / "assets/data/game.tdx"), "earlier");
    EXPECT_FALSE(fs::exists(game / "assets/data/scene-0.tdx"));
}
