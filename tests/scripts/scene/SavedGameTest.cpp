// The saved game as Continue reads it: each value the game reads checked
// against its type and range, a refused one replaced by a new game's and
// named in one trace line, the rest kept; a save of another game, one that
// holds no game and one that cannot be read change nothing.

#include "BehaviorTestSupport.h"

#include <cmath>
#include <fstream>

#include "com/corvex/models/GameModel.h"
#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/player/Game.h"
#include "game/resources/ResourceHandler.h"
#include "platform/storage/SharedObject.h"
#include "scripts/scene/SavedGame.h"

namespace scripts_test {
namespace {

using runtime::Dynamic;
using scripts::SavedGame;
using Fields = std::vector<std::pair<const char*, Dynamic>>;

// Each test writes a save, gives the running game other values, calls SavedGame::load() and then
// compares the attributes, the returned Read and the trace lines. The fixture builds a small game
// whose start values are what refused values fall back to. Saved, start and running values mostly
// differ, so a result shows which of the three it came from. The running values have to be set
// after the save is written, or values left from making it would pass for loaded ones.
Dynamic text(const char* s) { return Dynamic(std::string(s)); }
// Without an argument this is an empty list, not a null. The difference counts in save(), where a
// null edit removes the value.
Dynamic list(runtime::List items = {}) { return Dynamic(std::make_shared<runtime::List>(std::move(items))); }
/// A list of `n` rows, each the row given.
Dynamic rows(std::size_t n, const Dynamic& row) { return list(runtime::List(n, row)); }

class SavedGameTest : public SceneTest {
protected:
    // The base fixture comes first, then the folders, since the asset file is written and read
    // back before the game can be looked up by name.
    void SetUp() override {
        SceneTest::SetUp();
        savesFolder();
        // The game ZEK of two maps, its start and its flags, and its one
        // object, the key; the game data's first values of two attributes.
        dataFolder();
        // The start values return in the expectations: refused lives become 3, a refused timer
        // 3604, refused hit points 20, and a refused room becomes Atrium. Saves are made in Cellar
        // so that a kept room differs from the start map.
        write("lib.xml", "<library>" + mapAsset("Atrium") + mapAsset("Cellar") + R"(<asset type="object" name="Key"/>
            <asset type="game" name="ZEK" startMap="Atrium" startLives="3" startTime="3604" startHP="20"
                   startMaxHP="20" startMV="20" startMaxMV="20"><map name="Atrium"/><map name="Cellar"/>
              <chestflags>gallery_chest</chestflags></asset></library>)");
        game::facade::BrenicEngine::readAssets("lib.xml");
        game::facade::BrenicIsometric::game = game::resources::ResourceHandler::getGame(std::string("ZEK"));
        ASSERT_TRUE(game::facade::BrenicIsometric::game);
        scenes({30});
        // A reference, so the assignment below replaces the model's own map and no entry of an
        // earlier test stays in it.
        auto& initial = com::corvex::models::GameModel::get()->gameAttributes;
        initial = std::make_shared<runtime::TextMap>();
        (*initial)["Lab Mode"] = Dynamic(false);
        (*initial)["Game"] = text("ZEK");
    }
    /// A save made in the cellar, as the game writes one, with `edits` (a
    /// null one takes the value out); then the running game's attributes.
    void save(const Fields& edits) {
        // Every value here is acceptable, so a case without edits must refuse nothing. Lives are 2
        // here, 3 in a new game and 5 in the running one; the saved room is Cellar, against Atrium
        // and none.
        const Fields made = {
            {"Game", text("ZEK")},
            {"Game Exists", Dynamic(true)},
            {"HP", Dynamic(12)},
            {"Max HP", Dynamic(20)},
            {"MV", Dynamic(5.5)},
            {"Max MV", Dynamic(20)},
            {"Lives", Dynamic(2)},
            {"Game Timer", Dynamic(1200)},
            {"Current Scene", text("Cellar")},
            {"Entrance X", Dynamic(100.0)},
            {"Entrance Y", Dynamic(50.0)},
            {"Entrance Z", Dynamic(32)},
            {"Entrance xVel", Dynamic(0)},
            {"Player State", text("idle")},
            {"Player Direction", text("3")},
            {"Saved Inventory List", list({list({text("Key"), text("false")})})},
            {"Saved Cards", list()},
            {"Has Key 1", Dynamic(true)},
            {"gallery_chest", text("1")},
            {"Lab Mode", Dynamic(false)},
            {"SFX Mute", Dynamic(true)},
            {"Whatever", Dynamic(7)},
        };
        // A new map for each save keeps the edits of the case before out of this one.
        engine->gameAttributes = std::make_shared<runtime::TextMap>();
        for (const auto& [name, value] : made) Script::setGameAttribute(name, value);
        // The edits follow the full set, so they override its values or add to them. A null such
        // as the one for "Game Exists" erases the name, which means that a null itself cannot be
        // put into a save this way.
        for (const auto& [name, value] : edits) {
            if (value.isNull())
                engine->gameAttributes->erase(name);
            else
                Script::setGameAttribute(name, value);
        }
        // This has to come before running(), which replaces the attributes that the save is made
        // from.
        Script::saveGame(SavedGame::SLOT, Dynamic());
        running();
    }
    /// The running game on the title: its own values, which a save that is
    /// not loaded leaves as they are.
    void running() {
        // Just three values are set, so a name that only the save holds, such as "Current Scene",
        // reads as none until a load brings it in.
        engine->gameAttributes = std::make_shared<runtime::TextMap>();
        Script::setGameAttribute("Game", text("ZEK"));
        Script::setGameAttribute("Lives", Dynamic(5));
        Script::setGameAttribute("HP", Dynamic(20));
    }
    // A missing value reads as "none", which lets the tables expect absence as text: a refused
    // "Entrance xVel" is gone afterwards, while a refused "Entrance X" is -1.
    static std::string attribute(const char* name) {
        const Dynamic v = Script::getGameAttribute(name);
        return v.isNull() ? "none" : v.toText();
    }
    /// The trace lines that name refused values.
    std::vector<std::string> refusalLines() const {
        // The search covers all traces gathered so far, so a test has to clear them before the
        // load it wants to judge.
        std::vector<std::string> out;
        for (const auto& l : traces)
            if (l.find("refused") != std::string::npos) out.push_back(l);
        return out;
    }
};

TEST_F(SavedGameTest, EachValueIsCheckedAndARefusedOneTakesANewGamesValue) {
    const struct {
        const char* what;
        Fields edits;
        // Compared as a whole, order included. The order is the loader's and not that of the
        // edits: edits that begin with Lives, HP and Game Timer come back as HP, Max MV, Lives,
        // Game Timer.
        std::vector<std::string> refused;
        // Only the names listed here are compared after the load.
        std::vector<std::pair<const char*, std::string>> after;
        const char* says = nullptr;  // a part of the refusal line
        // Null leaves the wording unchecked, but whether there is a line at all is still tested
        // for the case.
        const char* line = nullptr;  // the player's line
        // Zero skips the count. With 10,001 rows both lists are refused, yet each keeps its first
        // 10,000; with exactly 10,000 nothing is refused.
        std::size_t kept = 0;   // rows of each list kept, where they are cut
    } cases[] = {
        {"every value right", {}, {},
         {{"HP", "12"}, {"MV", "5.5"}, {"Lives", "2"}, {"Current Scene", "Cellar"}, {"Entrance X", "100"},
          {"Player Direction", "3"}, {"Has Key 1", "true"}, {"gallery_chest", "1"}, {"Whatever", "7"}}},
        {"lives a text", {{"Lives", text("three")}}, {"Lives"}, {{"Lives", "3"}, {"HP", "12"}}, nullptr,
         "Not kept from the save: Lives."},
        {"lives a list", {{"Lives", list()}}, {"Lives"}, {{"Lives", "3"}}},
        {"lives not whole", {{"Lives", Dynamic(2.5)}}, {"Lives"}, {{"Lives", "3"}}},
        {"hit points and the timer texts", {{"HP", text("lots")}, {"Game Timer", text("soon")}},
         {"HP", "Game Timer"}, {{"HP", "20"}, {"Game Timer", "3604"}, {"Lives", "2"}}, nullptr,
         "Not kept from the save: HP, Game Timer."},
        {"hit points above Max HP, 1e308 lives", {{"HP", Dynamic(25)}, {"Lives", Dynamic(1e308)}}, {"HP", "Lives"},
         {{"HP", "20"}, {"Lives", "3"}}},
        {"1e308 Max HP and hit points", {{"Max HP", Dynamic(1e308)}, {"HP", Dynamic(1e308)}}, {"Max HP", "HP"},
         {{"Max HP", "20"}, {"HP", "20"}}},
        {"hit points -1, a dead player's", {{"HP", Dynamic(-1)}}, {}, {{"HP", "-1"}}},
        {"the timer not a number", {{"Game Timer", Dynamic(NAN)}}, {"Game Timer"}, {{"Game Timer", "3604"}}},
        {"the entrance's x a text", {{"Entrance X", text("abc")}}, {"Entrance X"},
         {{"Entrance X", "-1"}, {"Entrance Y", "50"}, {"Current Scene", "Cellar"}}},
        {"a room that is no map of the game", {{"Current Scene", text("Nowhere")}},
         {"Current Scene", "Entrance X", "Entrance Y", "Entrance Z", "Entrance xVel"},
         {{"Current Scene", "Atrium"}, {"Entrance X", "-1"}, {"Entrance Z", "-1"}, {"Entrance xVel", "none"}},
         nullptr, "Not kept from the save: Current Scene, the entrance."},
        {"a state and a direction the player has not",
         {{"Player State", text("flying")}, {"Player Direction", text("5")}}, {"Player State", "Player Direction"},
         {{"Player State", "idle"}, {"Player Direction", "1"}}},
        {"the inventory no list", {{"Saved Inventory List", Dynamic(7)}}, {"Saved Inventory List"},
         {{"Saved Inventory List", "[]"}}},
        {"an inventory and cards of 10,000 rows",
         {{"Saved Inventory List", rows(10000, list({text("Key"), text("false")}))},
          {"Saved Cards", rows(10000, list({text("Key Card"), Dynamic(10), Dynamic(20)}))}},
         {},
         {}},
        {"an inventory and cards of 10,001 rows, more than a game gives",
         {{"Saved Inventory List", rows(10001, list({text("Key"), text("false")}))},
          {"Saved Cards", rows(10001, list({text("Key Card"), Dynamic(10), Dynamic(20)}))}},
         {"Saved Inventory List", "Saved Cards"},
         {{"HP", "12"}},
         "(a list of at most 10000 rows, its first rows kept)",
         "Not kept from the save: the last items, the last cards.", 10000},
        {"more values than the line can name",
         {{"Lives", text("three")}, {"HP", text("lots")}, {"Game Timer", text("soon")}, {"Max MV", text("x")},
          {"Player State", text("flying")}, {"Player Direction", text("5")}},
         {"HP", "Max MV", "Lives", "Game Timer", "Player State", "Player Direction"},
         {{"Lives", "3"}},
         nullptr,
         "Not kept from the save: HP, Max MV, Lives and 3 more."},
        {"objects the game does not have, among those it has",
         {{"Saved Inventory List",
           list({list({text("Rusty Sling"), text("false")}), list({text("Key"), text("true")}),
                 list({text("Rusty Sling"), text("false")}), list({text("Old Boot"), text("false")})})}},
         {},
         {},
         nullptr,
         "Not kept from the save: Rusty Sling, Old Boot."},
        {"a truth a text, a flag a number", {{"Has Key 1", text("yes")}, {"gallery_chest", Dynamic(1)}},
         {"Has Key 1", "gallery_chest"}, {{"Has Key 1", "none"}, {"gallery_chest", "0"}}},
        {"a value of the game data's other kind", {{"Lab Mode", text("yes")}}, {"Lab Mode"}, {{"Lab Mode", "false"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        save(c.edits);
        // Cleared after the save is made, so that only traces of the load are counted below.
        traces.clear();
        const SavedGame::Read read = SavedGame::load();
        // Refused values do not make a save empty or stop it from loading, so both this flag and
        // the refusal text stay clear in every case.
        EXPECT_FALSE(read.empty);
        EXPECT_EQ(read.refusal, "");
        EXPECT_EQ(read.refused, c.refused);
        for (const auto& [name, value] : c.after) EXPECT_EQ(attribute(name), value) << name;
        if (c.line) EXPECT_EQ(read.line, c.line);
        // The player is told of refused values and of lost objects alike. With two Rusty Slings
        // and an Old Boot nothing is refused, yet the line appears and names the sling once.
        EXPECT_EQ(read.line.empty(), c.refused.empty() && read.lostItems.empty()) << read.line;
        if (c.kept)
            for (const char* name : {"Saved Inventory List", "Saved Cards"}) {
                const auto list = Script::getGameAttribute(name).list();
                ASSERT_TRUE(list) << name;
                EXPECT_EQ(list->size(), c.kept) << name;
            }
        const auto lines = refusalLines();
        // Lost objects alone write no refusal trace, so this branch follows the refused names and
        // not the player's line.
        if (c.refused.empty()) {
            // The message is built only when the expectation fails, and then there is at least one
            // line for front() to return.
            EXPECT_TRUE(lines.empty()) << lines.front();
        } else {
            // An assertion, because lines[0] is read next. The names are then only searched for
            // within that line; their exact list was compared above.
            ASSERT_EQ(lines.size(), 1u) << "one line names them all";
            for (const auto& name : c.refused) EXPECT_NE(lines[0].find(name), std::string::npos) << lines[0];
            if (c.says) EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
        }
    }
}

// Lab Mode is the console's switch of this run: a save made in it
// continues in the mode the console set, and one made out of it continues
// in Lab Mode when the console set it.
TEST_F(SavedGameTest, ContinueKeepsTheConsolesLabModeAndNotTheSaves) {
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved in Lab Mode" : "saved out of it");
        save({{"Lab Mode", Dynamic(saved)}});
        // Set after save(), which ends by replacing the running attributes. The value is the
        // opposite of the saved one, so the two sources never agree: saved true and console false
        // must give "false".
        Script::setGameAttribute("Lab Mode", Dynamic(!saved));
        const SavedGame::Read read = SavedGame::load();
        EXPECT_EQ(read.refusal, "");
        EXPECT_EQ(attribute("Lab Mode"), saved ? "false" : "true");
        EXPECT_EQ(attribute("Current Scene"), "Cellar") << "the rest of the save loaded";
    }
}

TEST_F(SavedGameTest, ASaveThatCannotBeContinuedChangesNothing) {
    const struct {
        const char* what;
        Fields edits;
        const char* refusal;
    } cases[] = {
        {"no \"Game Exists\"", {{"Game Exists", Dynamic()}}, "The saved game holds no game to continue."},
        {"\"Game Exists\" \"yes\"", {{"Game Exists", text("yes")}}, "The saved game holds no game to continue."},
        {"\"Game Exists\" false", {{"Game Exists", Dynamic(false)}}, "The saved game holds no game to continue."},
        {"another game's", {{"Game", text("Other")}}, "The saved game belongs to another game."},
        {"a game that is no name", {{"Game", Dynamic(7)}}, "The saved game belongs to another game."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        save(c.edits);
        traces.clear();
        const SavedGame::Read read = SavedGame::load();
        // A save was found here, so it is not empty; only the refusal text says that it was not
        // continued.
        EXPECT_FALSE(read.empty);
        EXPECT_EQ(read.refusal, c.refusal);
        EXPECT_EQ(attribute("Lives"), "5") << "the running game's";
        EXPECT_EQ(attribute("Current Scene"), "none");
        // Exactly one trace is allowed, and it carries the same sentence that the caller gets. The
        // assertion also guards traces[0].
        ASSERT_EQ(traces.size(), 1u);
        EXPECT_NE(traces[0].find(c.refusal), std::string::npos) << traces[0];
    }

    // No save at all, and a file that is no save.
    auto& store = platform::SharedObjectStore::get();
    store.getLocal(SavedGame::SLOT)->clear();
    running();
    SavedGame::Read read = SavedGame::load();
    EXPECT_TRUE(read.empty);
    EXPECT_EQ(read.refusal, "There is no saved game to continue.");
    store.settle();
    // The text stops inside the data object with two braces open, so it is not complete JSON. The
    // stream is a temporary, closed at the end of this statement, so the file is written out
    // before the load below.
    std::ofstream(store.fileFor(SavedGame::SLOT)) << "{\"brenic-save\": 1, \"data\": {";
    store.setDirectory(saves);
    read = SavedGame::load();
    // The flag is true for a missing save and for an unreadable one, so only the refusal text
    // tells the two apart.
    EXPECT_TRUE(read.empty);
    EXPECT_EQ(read.refusal, "The saved game cannot be read.");
    // Checked once for both loads: had either changed the running game, the 5 lives set by
    // running() could be gone.
    EXPECT_EQ(attribute("Lives"), "5");
}

}  // namespace
}  // namespace scripts_test
