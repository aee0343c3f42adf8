// "game" assets: the credits and starting numbers, maps, flags, inventory
// and messages, every report that ends an asset, and the lookup by name.

#include "resources/ResourcesTestSupport.h"

#include "game/player/Game.h"
#include "game/ui/YPrompt.h"

namespace game_reader_test {

using game::player::Game;
using game::resources::ResourceHandler;

// Reads "game" assets from a library text and checks either the report that ended the asset or the
// fields of the registered game. Each test goes through read, which clears the registries and the
// error log, loads the assets and looks up the game named "g". That makes a null result mean that
// no such game was registered, and leaves in the log just the reports of the latest read. The
// tests cover refused assets, then defaults, number conversion, flags and messages, and last the
// lookup among games of the same name.
class GameReaderTest : public resources_test::DataFolderTest {
protected:
    // Only a game named "g" is returned, so assets passed here use that name unless a missing name
    // is the point.
    std::shared_ptr<Game> read(const std::string& asset) {
        // Without this a game registered by an earlier read would still be found, and a refused
        // asset would look accepted.
        ResourceHandler::restart();
        clearErrors();
        readLibrary("<library>" + asset + "</library>", "games.xml");
        return ResourceHandler::getGame("g");
    }
    // Every entry must hold an object, since its name field is read without a check.
    static std::vector<std::string> flags(const runtime::ListPtr& list) {
        std::vector<std::string> out;
        for (const auto& f : *list) out.push_back(f.object()->getField("name").toText());
        return out;
    }
};

TEST_F(GameReaderTest, AnAssetThatIsNotCompleteIsReportedAndNotRegistered) {
    // Each asset stops at one report. Most reports call the game by its short name, even where a
    // full name is given, but RH70 uses the full name. An empty startMap and an absent one end the
    // same way, in RH63.
    const struct {
        const char* asset;
        const char* code;
        const char* message;
    } cases[] = {
        {R"(<asset type="game" startMap="m"><map name="m"/></asset>)", "RH59",
         R"(In file "games.xml", game has no name.)"},
        {R"(<asset type="game" name="g" startMap="m"><map/></asset>)", "RH61",
         R"(In file "games.xml", game "g" specifies a map with no name.)"},
        {R"(<asset type="game" name="g" startMap="m"><map name="m"/><message message="x" type="normal" position="prompt"/></asset>)",
         "RHEX", R"(In file "games.xml", game "g" specifies message with no name.)"},
        {R"(<asset type="game" name="g" startMap="m"><map name="m"/><message name="a" type="normal" position="prompt"/></asset>)",
         "RHEY", R"(In file "games.xml", game "g" specifies message with no message.)"},
        {R"(<asset type="game" name="g" fullName="G G" startMap="m"><map name="m"/><message name="a" message="x" position="prompt"/></asset>)",
         "RHEZ", R"(In file "games.xml", game "g" specifies message with no type.)"},
        {R"(<asset type="game" name="g" startMap="m"><map name="m"/><message name="a" message="x" type="normal"/></asset>)",
         "RHF0", R"(In file "games.xml", game "g" specifies message with no position.)"},
        {R"(<asset type="game" name="g" fullName="Full" startMap="m"><map name="m"/><start/><map name="n"/></asset>)",
         "RH70", R"(In file "games.xml", no such element as "start" for game definition "Full".)"},
        {R"(<asset type="game" name="g" startMap="m"/>)", "RH60", R"(In file "games.xml", game "g" has no map.)"},
        {R"(<asset type="game" name="g" startMap=""><map name="m"/></asset>)", "RH63",
         R"(In file "games.xml", game "g" has no starting map defined.)"},
        {R"(<asset type="game" name="g"><map name="m"/></asset>)", "RH63",
         R"(In file "games.xml", game "g" has no starting map defined.)"},
        {R"(<asset type="game" name="g" startMap="m"><map name="m"/><inventory/></asset>)", "RH0F",
         R"(In file "games.xml", node "inventory" of game "g" holds no text.)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        EXPECT_EQ(read(c.asset), nullptr);
        // Compares the whole list, so a second report after the first would fail the case too.
        EXPECT_EQ(codes(), std::vector<std::string>{c.code});
        EXPECT_EQ(messages(), std::vector<std::string>{c.message});
    }
}

TEST_F(GameReaderTest, DefaultsNumbersFlagsAndMessages) {
    auto plain = read(R"(<asset type="game" name="g" startMap="m"><map name="m"/></asset>)");
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(codes().empty());
    // Without a fullName attribute the short name stands in for it.
    EXPECT_EQ(plain->fullName, std::optional<std::string>("g"));
    EXPECT_EQ(plain->date, "9 October 2016");
    EXPECT_EQ(plain->startLives, -1);
    EXPECT_EQ(plain->startTime, 3604);
    for (int v : {plain->startHP, plain->startMaxHP, plain->startMV, plain->startMaxMV, plain->mvRefresh}) EXPECT_EQ(v, 20);
    EXPECT_EQ(plain->startMap, "m");

    struct Number {
        const char* text;
        std::int32_t value;
    } numbers[] = {{"2.9", 2}, {"-1.5", -1}, {"letters", -2147483647 - 1}, {" 7x", 7}};
    // Fractions are cut toward zero, so "2.9" gives 2 and "-1.5" gives -1. Leading blanks and
    // trailing letters are passed over, so " 7x" gives 7. A text with no number at all gives the
    // lowest 32-bit value, not 0 and not the default of -1.
    for (const auto& n : numbers) {
        auto g = read(std::string(R"(<asset type="game" name="g" startMap="m" startLives=")") + n.text +
                      R"(" startMVRefresh="30"><map name="m"/></asset>)");
        ASSERT_NE(g, nullptr) << n.text;
        EXPECT_EQ(g->startLives, n.value) << n.text;
        // The attribute is called startMVRefresh, the field mvRefresh; the 30 replaces the default
        // 20.
        EXPECT_EQ(g->mvRefresh, 30);
    }

    // Elements that come twice differ: a second chestflags adds to the first, while a second
    // inventory replaces it. The last two messages carry an unknown type and an unknown position.
    auto g = read(R"(<asset type="game" name="g" fullName="Full" startMap="b"><map name="a"/><map name="b"/>
        <chestflags>a,b,,c</chestflags><generalflags>a, b</generalflags><chestflags>d</chestflags>
        <inventory>lamp,oil</inventory><inventory>rope</inventory><equip>lamp</equip>
        <message name="hi" message="Hello %0" type="bonus" position="prompt"/>
        <message name="odd" message="x" type="shiny" position="prompt"/>
        <message name="side" message="y" type="normal" position="corner"/></asset>)");
    ASSERT_NE(g, nullptr);
    // Unlike the reports of the first test, these two do not end the asset: the game is registered
    // all the same.
    EXPECT_EQ(codes(), (std::vector<std::string>{"GA00", "PM00"}));
    EXPECT_EQ(messages(), (std::vector<std::string>{R"(No YLabel typename "shiny")", "Prompt Message no Position=corner"}));
    // An empty piece between two commas becomes a flag with an empty name, and "d" from the second
    // element follows the four of the first.
    EXPECT_EQ(flags(g->chestflags), (std::vector<std::string>{"a", "b", "", "c", "d"}));
    // Pieces are not trimmed: the blank after the comma stays in the name " b".
    EXPECT_EQ(flags(g->generalflags), (std::vector<std::string>{"a", " b"}));
    EXPECT_EQ(g->initialInventory, "rope");
    EXPECT_EQ(g->initialEquip, "lamp");
    EXPECT_EQ(g->maps->size(), 2u);
    // "hi" and "side" remain: an unknown position is reported but the message is kept, while an
    // unknown type drops it.
    ASSERT_EQ(g->messages->size(), 2u) << "the one of no label kind is not kept";
    auto hi = (*g->messages)["hi"].objectAs<game::ui::PromptMessage>();
    ASSERT_NE(hi, nullptr);
    // The type and position texts are stored as numbers, here "bonus" as 6 and "prompt" as 0.
    EXPECT_EQ(hi->type, 6);
    EXPECT_EQ(hi->message, "Hello %0");
    EXPECT_EQ(hi->position, 0);
}

TEST_F(GameReaderTest, TwoGamesOfOneNameAreBothKeptAndTheFirstIsFound) {
    // The start maps differ so that the lookup shows which game it found. None of them names a map
    // of its game, and the games are registered even so.
    read(R"(<asset type="game" name="g" startMap="first"><map name="m"/></asset>
            <asset type="game" name="g" startMap="second"><map name="m"/></asset>
            <asset type="game" name="h" startMap="third"><map name="m"/></asset>)");
    // The list keeps the order of the file and does not fold equal names together.
    EXPECT_EQ(ResourceHandler::listGames(), (std::vector<std::string>{"g", "g", "h"}));
    EXPECT_EQ(ResourceHandler::getGame("g")->startMap, "first");
    // An absent name finds nothing, though games are registered.
    EXPECT_EQ(ResourceHandler::getGame(std::nullopt), nullptr);
    ResourceHandler::restart();
    EXPECT_TRUE(ResourceHandler::listGames().empty());
}

}  // namespace game_reader_test
