// The star tiles and their manager: the seven events as one table of game
// attributes before and after, the messages and sounds they give and their
// delayed messages; the doors the manager opens at a cell, and the doors
// that come up open from their game attribute; the tile's prompt once per
// approach and its hand-over of its parameters; and bad data (a door
// without an open type, an event the manager lacks, DoStarTile passing on
// itself, a save without a tile or with a store that cannot be written).

#include "RoomStage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/SceneScript.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/actor/Group.h"
#include "game/ObjectBuilders.h"
#include "game/actors/YObject.h"
#include "game/player/Player.h"
#include "game/resources/ResourceHandler.h"
#include "platform/storage/SharedObject.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"
#include "scripts/scene/StarTileBehaviors.h"
#include "scripts/world/Design_557_557_DoorBehavior.h"

namespace room_test {

/// "HUD Behavior" and "Jukebox" in one: notes the messages, the healing
/// and the sounds (by their IDs) in the order they come.
class StarRecorder : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(StarRecorder, SceneScript)
    StarRecorder(std::int32_t, runtime::Dynamic) {}
    std::vector<std::string> heard;
    void forwardMessage(const std::string&) override {}
    void _customBlock_hud_setmessage(const std::string& text) { heard.push_back(text); }
    void _customEvent_HPHeal() { heard.push_back("[heal]"); }
    // A value that holds no Sound reads "none", so a missing resource shows up as a wrong text in
    // the comparison instead of a null access.
    static std::string id(const runtime::Dynamic& s) {
        auto sound = s.objectAs<com::corvex::models::Sound>();
        return sound ? std::to_string(sound->ID) : "none";
    }
    void _customBlock_jb2_playsfx(const runtime::Dynamic& s) { heard.push_back("[sfx " + id(s) + "]"); }
    // The time is cut to a whole number to keep the expected texts short: 4.0 is noted as 4, and
    // so would 4.9 be.
    void _customBlock_play_sfx2(const runtime::Dynamic& s, double t) {
        heard.push_back("[sfx " + id(s) + " " + std::to_string(int(t)) + "]");
    }
    void _customEvent_PrepExitReload() { heard.push_back("[PrepExitReload]"); }
};

// The tests and the scripts name events as text, such as "_customEvent_" plus the event, so a new
// handler needs its row in this table as well as its method.
RUNTIME_CLASS_TABLE(StarRecorder, "room_test.StarRecorder")
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_METHOD(_customBlock_hud_setmessage)
    RUNTIME_METHOD(_customEvent_HPHeal)
    RUNTIME_METHOD(_customBlock_jb2_playsfx)
    RUNTIME_METHOD(_customBlock_play_sfx2)
    RUNTIME_METHOD(_customEvent_PrepExitReload)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(StarRecorder)

/// The player's "State Manager": notes the states it is sent and the lock.
class StarPlayer : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(StarPlayer, ActorScript)
    StarPlayer(std::int32_t, ActorPtr actor, runtime::Dynamic) : ActorScript(std::move(actor)) {}
    std::vector<std::string> heard;
    void forwardMessage(const std::string&) override {}
    // The prefix keeps a state apart from the lock in the one list: the state "item" is noted as
    // "state item", the lock as plain "lock".
    void _customBlock_sm_setstate(const std::string& state) { heard.push_back("state " + state); }
    void _customEvent_Lock() { heard.push_back("lock"); }
};

RUNTIME_CLASS_TABLE(StarPlayer, "room_test.StarPlayer")
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_METHOD(_customBlock_sm_setstate)
    RUNTIME_METHOD(_customEvent_Lock)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(StarPlayer)

/// The open door's "Floor Lighting": notes its Initialize.
class StarFloor : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(StarFloor, ActorScript)
    StarFloor(std::int32_t, ActorPtr actor, runtime::Dynamic) : ActorScript(std::move(actor)) {}
    // A count and not a flag, so that a second Initialize for one opening would show.
    int initialized = 0;
    void forwardMessage(const std::string&) override {}
    void _customEvent_Initialize() { ++initialized; }
};

RUNTIME_CLASS_TABLE(StarFloor, "room_test.StarFloor")
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(StarFloor)

namespace {

using runtime::Dynamic;
using Manager = scripts::Design_332_332_StarTileManager;
using Tile = scripts::Design_332_332_StarTileBehavior;
using Door = scripts::Design_557_557_DoorBehavior;

struct Stars : RoomStage {
    // The scripts find these behaviours by the names given to attach() in SetUp. The tests call
    // the manager directly or by event name, then read what the recorders noted.
    std::shared_ptr<StarRecorder> hud;
    std::shared_ptr<Manager> manager;
    std::shared_ptr<StarPlayer> states;
    ActorTypePtr body, engineType;
    ActorPtr player;
    std::vector<std::string> traces;
    std::filesystem::path saves, savedStore;

    // The stage of the base class comes first, because the attached behaviours, actors and
    // resources below are put on it.
    void SetUp() override {
        RoomStage::SetUp();
        // The sink captures this fixture by pointer, so TearDown has to take it out before the
        // fixture goes.
        runtime::setTraceSink([this](const runtime::TracePosition&, const std::string& text, const std::string&) {
            traces.push_back(text);
        });
        // mkdtemp overwrites the six X characters in place with a unique ending, so the pattern
        // must be a writable array and not a pointer to a literal.
        char pattern[] = "/tmp/brenic-stars-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        saves = pattern;
        // The store is shared by the whole process. Its directory is noted before it is changed,
        // so that TearDown can put it back.
        savedStore = platform::SharedObjectStore::get().directory();
        platform::SharedObjectStore::get().setDirectory(saves);
        // Each sound gets its own ID as its resource number, so a recorder's "[sfx 787]" tells
        // which resource the manager asked for.
        for (int id : {782, 783, 785, 787, 793, 798, 799})
            resources->set(id, Dynamic(std::make_shared<com::corvex::models::Sound>(id, "s", false, false, 0, 1,
                                                                                    "ogg", 0)));
        // One recorder is both the HUD and the jukebox: one list keeps the order.
        hud = attach<StarRecorder>(nullptr, "HUD Behavior", "room_test.StarRecorder", [](StarRecorder&) {});
        // This second recorder has a list of its own: messages are read from hud->heard and sounds
        // from *jukeboxHeard. An event sent to the whole scene, such as PrepExitReload, lands in
        // both.
        auto jukebox = attach<StarRecorder>(nullptr, "Jukebox", "room_test.StarRecorder", [](StarRecorder&) {});
        // This points into the recorder itself, so jukeboxKeep below holds a share of it for as
        // long as the pointer is in use.
        jukeboxHeard = &jukebox->heard;
        jukeboxKeep = jukebox;
        manager = attach<Manager>(nullptr, "Star Tile Manager", "scripts.Design_332_332_StarTileManager",
                                  [](Manager&) {});
        body = registered(1);
        engineType = registered(625);
        player = actor(body, 0, 0);
        // The tiles answer to the player's group. ThePromptComesOncePerApproach moves the player
        // to group 4 to show that another group is ignored.
        player->groupID = 0;
        states = attach<StarPlayer>(player, "State Manager", "room_test.StarPlayer", [](StarPlayer&) {});
    }
    void TearDown() override {
        runtime::setTraceSink({});
        // The store is turned back to its old directory before the temporary one is removed, so it
        // is not left pointing at a folder that is gone.
        platform::SharedObjectStore::get().setDirectory(savedStore);
        // With an error code remove_all reports a failure without throwing, so the base class's
        // TearDown is still reached.
        std::error_code ec;
        std::filesystem::remove_all(saves, ec);
        RoomStage::TearDown();
    }
    bool traced(const std::string& text) const {
        return std::find(traces.begin(), traces.end(), text) != traces.end();
    }
    /// What the jukebox heard.
    std::vector<std::string>* jukeboxHeard = nullptr;
    std::shared_ptr<StarRecorder> jukeboxKeep;
    // Clears the three recorders' lists but not traces; a test that counts or excludes log lines
    // clears those itself.
    void forget() {
        hud->heard.clear();
        jukeboxHeard->clear();
        states->heard.clear();
    }
    // An attribute that was never set reads as the text "null", which is what the tests compare
    // with to show that nothing was written.
    std::string attr(const std::string& name) { return attribute(name).toText(); }
};

std::string joined(const std::vector<std::string>& v) {
    std::string out;
    // The separator goes in once out has text, so an empty list and a list of one empty text both
    // give "". An empty text after another still shows: {"a", ""} gives "a | ".
    for (const auto& s : v) out += (out.empty() ? "" : " | ") + s;
    return out;
}

// The seven events and the items: the game attributes before, the
// parameters, then the HUD's messages at once and 4 s later, the sounds,
// what the player's state manager was sent and the attributes after.
TEST_F(Stars, TheEventsOfTheStarTiles) {
    // The fields are filled by position, so their order must match the rows below. The attributes
    // in after are the ones checked; a change to another attribute goes unnoticed.
    struct Case {
        const char* name;
        std::map<std::string, Dynamic> before;
        std::string event, value1;
        std::string hudNow, hudLater, sounds, player;
        std::map<std::string, std::string> after;
    } cases[] = {
        {"the ivory key", {}, "GetItem", "A", "You found an ivory key.", "", "[sfx 787]", "state item",
         {{"Has Key 1", "true"}}},
        {"an empty chest", {{"Has Key 1", Dynamic(true)}}, "GetItem", "A", "The chest is empty...", "", "", "", {}},
        {"the cobalt key's empty chest goes on", {{"Has Key 3", Dynamic(true)}}, "GetItem", "C",
         "The chest is empty...", "", "[sfx 787]", "state item", {}},
        {"the sword", {}, "GetItem", "D", "You found a sword!", "Oooh, swoosh!", "[sfx 787]", "state item",
         {{"Has Sword", "true"}}},
        {"a bow without arrows", {}, "GetItem", "F", "You found a bow...", "But you don't have arrows for it.",
         "[sfx 787]", "state item", {{"Has Bow", "true"}}},
        {"a bow for the arrows", {{"Has Arrows", Dynamic(true)}}, "GetItem", "F",
         "Now you have a bow for your arrows.", "", "[sfx 787]", "state item", {{"Has Bow", "true"}}},
        {"arrows without a bow", {}, "GetItem", "G", "You found some arrows...", "But you don't have a bow.",
         "[sfx 787]", "state item", {{"Has Arrows", "true"}}},
        {"arrows for the bow", {{"Has Bow", Dynamic(true)}}, "GetItem", "G", "You now have arrows for your bow.", "",
         "[sfx 787]", "state item", {{"Has Arrows", "true"}}},
        {"the wand", {}, "GetItem", "I", "You found a magic wand!", "What does it do?", "[sfx 787]", "state item",
         {{"Has Wand", "true"}}},
        {"the crown", {}, "GetItem", "O", "You found a platinum crown!", "", "[sfx 787]", "state item",
         {{"Has Crown", "true"}}},
        {"the bomb", {}, "GetItem", "P", "This will make a big boom!", "Go find the monster engine!", "[sfx 787]",
         "state item", {{"Has Bomb", "true"}}},
        {"no such letter", {}, "GetItem", "a", "", "", "[sfx 787]", "state item", {{"Has Key 1", "null"}}},
        {"a flag that is not true", {{"Has Sword", Dynamic(1)}}, "GetItem", "D", "You found a sword!",
         "Oooh, swoosh!", "[sfx 787]", "state item", {{"Has Sword", "true"}}},
        {"heal", {}, "HPHeal", "", "[heal]", "", "[sfx 793 4]", "", {}},
        {"teleport without the wand", {}, "Teleport", "", "It may be magical.", "If you only had a wand...", "", "",
         {{"Current Scene", "null"}, {"Entrance X", "null"}}},
        {"exit before the engine is destroyed", {}, "ExitGame", "", "The door won't budge!",
         "Find and destroy the monster engine.", "[sfx 782]", "", {}},
        {"the engine without the bomb", {}, "DestroyGenerator", "", "It's the monster engine!",
         "You'll need a big boom to destroy it.", "", "", {{"Generator Destroyed", "null"}}},
        {"the engine with the bomb", {{"Has Bomb", Dynamic(true)}}, "DestroyGenerator", "", "You light the fuse...",
         "", "[sfx 785]", "", {{"Generator Destroyed", "true"}, {"Has Bomb", "true"}}},
        {"the engine destroyed", {{"Generator Destroyed", Dynamic(true)}, {"Has Bomb", Dynamic(true)}},
         "DestroyGenerator", "", "It's been destroyed. Make your escape!", "", "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh map for each row keeps a flag won in one row, such as Has Bow, from changing the
        // branch taken in the next.
        engine->gameAttributes = std::make_shared<runtime::TextMap>();
        for (const auto& [k, v] : c.before) set(k, v);
        forget();
        // One manager serves all the rows, so its parameters are set again each time. Without a
        // star tile the events listed here still have to work.
        manager->Value1 = c.value1;
        manager->_Player = player;
        manager->_Star = nullptr;
        // The event is called by its name as text, so the row also checks that the manager can be
        // reached under that name.
        Script::sayToScene("Star Tile Manager", "_customEvent_" + c.event, nullptr);
        EXPECT_EQ(joined(hud->heard), c.hudNow);
        EXPECT_EQ(joined(states->heard), c.player);
        for (const auto& [k, v] : c.after) EXPECT_EQ(attr(k), v) << k;
        // 3990 ms and then 10 more bracket the delay: the late message must be missing at 3.99 s
        // and present at 4 s.
        run(3990);
        EXPECT_EQ(joined(hud->heard), c.hudNow) << "nothing more before 4 s";
        run(10);
        // The case without a late message is kept apart because joining an empty second text would
        // add a trailing " | ".
        const std::string later = c.hudLater.empty() ? c.hudNow : joined({c.hudNow, c.hudLater});
        EXPECT_EQ(joined(hud->heard), later);
        // The sounds are compared after the 4 s, so a sound that came late or twice would fail the
        // row too.
        EXPECT_EQ(joined(*jukeboxHeard), c.sounds);
        // One more second lets remaining delayed work run out under this row's attributes, before
        // the next row swaps the map and clears the lists.
        run(1000);
    }
}

TEST_F(Stars, TeleportWithTheWandLocksThePlayerAndReloadsIntoRoom27HalfASecondLater) {
    set("Has Wand", Dynamic(true));
    manager->_Player = player;
    // The lock and the message come within the call itself; the sound, the reload and the new
    // attributes wait for the delay, so they are checked after the clock has run.
    manager->_customEvent_Teleport();
    EXPECT_EQ(joined(hud->heard), "You wave the magic wand...");
    EXPECT_EQ(joined(states->heard), "lock");
    EXPECT_EQ(attr("Player State"), "null") << "the state is forced, not written";
    // 490 and 10 ms bracket the half second: the scene attribute is still unset before it and
    // written at 500 ms.
    run(490);
    EXPECT_EQ(attr("Current Scene"), "null");
    run(10);
    // The jukebox also notes PrepExitReload, which fixes the order: the sound first, then the
    // reload.
    EXPECT_EQ(joined(*jukeboxHeard), "[sfx 798] | [PrepExitReload]");
    EXPECT_EQ(attr("Current Scene"), "Room 27");
    EXPECT_EQ(attribute("Entrance X").toFloat(), 272);
    EXPECT_EQ(attribute("Entrance Y").toFloat(), 48);
    EXPECT_EQ(attribute("Entrance Z").toFloat(), 32);
    EXPECT_EQ(attr("Entrance zVel"), "0");
    EXPECT_NE(hud->heard.back(), "You wave the magic wand...") << "PrepExitReload reaches every scene behaviour";
    EXPECT_EQ(hud->heard.back(), "[PrepExitReload]");
}

TEST_F(Stars, DestroyingTheEngineShowsItsLastLookOneSecondLater) {
    set("Has Bomb", Dynamic(true));
    // This type has the animation "D" that the explosion switches to. It takes the place of the
    // type SetUp registered under 625, and the actor is made from it so that the manager finds it.
    auto t = type(625, 16, 16, 0xFF808080u, {"default", "D"});
    resources->set(625, Dynamic(t));
    ActorPtr a = actor(t, 64, 64);
    manager->_customEvent_DestroyGenerator();
    EXPECT_EQ(attr("Generator Destroyed"), "true");
    // A second call before the explosion already finds it destroyed.
    manager->_customEvent_DestroyGenerator();
    EXPECT_EQ(hud->heard.back(), "It's been destroyed. Make your escape!");
    // 990 and 10 ms bracket the one second: the engine keeps its look until the explosion,
    // although the attribute was already set in the call.
    run(990);
    EXPECT_NE(a->getAnimation(), "D");
    run(10);
    EXPECT_EQ(a->getAnimation(), "D");
    // One fuse sound for two calls: the second took the branch for a destroyed engine and lit
    // nothing.
    EXPECT_EQ(joined(*jukeboxHeard), "[sfx 785]");
}

TEST_F(Stars, SaveGameWritesTheEntranceAtTheTileAndTheSlot) {
    // The x of 700 lies beyond two widths of 320, so the level can be told: 700 / 320 is 2 whole
    // levels, and at 32 a level Entrance Z is 64. Entrance X keeps the full 700.
    ActorPtr star = actor(body, 700, 96);
    set("Game Timer", Dynamic(1234.5));
    set("Load Bit", Dynamic(true));
    set("Has Key 1", Dynamic(true));
    manager->_Star = star;
    manager->_customEvent_SaveGame();
    EXPECT_EQ(joined(hud->heard), "You feel safe here.");
    EXPECT_EQ(joined(*jukeboxHeard), "[sfx 799 4]");
    EXPECT_EQ(attribute("Saved Time").toFloat(), 1234.5);
    EXPECT_EQ(BrenicEngine::getDimension(0), 320);
    EXPECT_EQ(attribute("Entrance X").toFloat(), 700);
    EXPECT_EQ(attribute("Entrance Y").toFloat(), 96);
    EXPECT_EQ(attribute("Entrance Z").toFloat(), 64) << "level 2 of 320 each";
    EXPECT_EQ(attr("Player Direction"), "1");
    EXPECT_EQ(attr("Player State"), "idle");
    // The slot holds all of it: a fresh map of attributes gets it back.
    engine->gameAttributes = std::make_shared<runtime::TextMap>();
    // The map was just replaced, so what is read from here on can come from the slot alone.
    Script::loadGame("mySave", Dynamic());
    // Load Bit was true before the save. The slot has it false, while Has Key 1 comes back as it
    // was.
    EXPECT_EQ(attr("Load Bit"), "false");
    EXPECT_EQ(attr("Has Key 1"), "true");
    EXPECT_EQ(attribute("Entrance X").toFloat(), 700);
}

TEST_F(Stars, ASaveThatCannotBeWrittenOrHasNoTileSaysSo) {
    // A tile-less call writes nothing and saves nothing.
    set("Entrance X", Dynamic(5));
    manager->_customEvent_SaveGame();
    EXPECT_EQ(joined(hud->heard), "Huh? You don't feel a thing.");
    EXPECT_EQ(attr("Entrance X"), "5");
    // The same HUD text stands for both failures, so the log line is what tells the missing tile
    // from a failed write.
    EXPECT_TRUE(traced("Star Tile Manager: SaveGame without a star tile; nothing saved."));

    // A store in a folder that cannot be made: the write fails.
    forget();
    // A plain file stands where the store needs a directory, so the path below it cannot be made
    // whatever the rights of the user running the test.
    const auto blocker = saves / "file";
    { std::ofstream(blocker) << "x"; }
    platform::SharedObjectStore::get().setDirectory(blocker / "saves");
    // With a tile the save gets past the first check, so Entrance X goes from 5 to 40 before the
    // write fails.
    manager->_Star = actor(body, 40, 40);
    manager->_customEvent_SaveGame();
    EXPECT_EQ(joined(hud->heard), "Huh? You don't feel a thing.");
    EXPECT_EQ(attribute("Entrance X").toFloat(), 40) << "the attributes stay changed";
    EXPECT_TRUE(jukeboxHeard->empty());
}

TEST_F(Stars, DoStarTileWaitsItsFirstTenthOfASecondAndNeverCallsItself) {
    manager->Event = "ExitGame";
    manager->_customEvent_DoStarTile();
    // The first call falls before the tenth of a second is over, so it leaves no trace line and
    // does not pass on ExitGame. It is not made up for later either: the same call has to be made
    // again.
    EXPECT_FALSE(traced("DoStarTile"));
    EXPECT_TRUE(hud->heard.empty());
    run(100);
    manager->_customEvent_DoStarTile();
    EXPECT_TRUE(traced("DoStarTile"));
    EXPECT_EQ(joined(hud->heard), "The door won't budge!");

    forget();
    manager->Event = "DoStarTile";
    manager->_customEvent_DoStarTile();
    // Passing on its own name would call the method again without end, so it is refused with a
    // line in the log.
    EXPECT_TRUE(traced("Star Tile Manager: DoStarTile cannot pass on DoStarTile itself."));
    manager->Event = "";
    traces.clear();
    manager->_customEvent_DoStarTile();
    // The whole log is compared: an empty event still notes the call itself but adds no complaint
    // about a missing event.
    EXPECT_EQ(joined(traces), "DoStarTile");
}

// ---- the doors ---------------------------------------------------------------------------

struct Doors : Stars {
    // A closed door is an actor of type 40; opening it recycles that actor and puts one of type 41
    // in its place.
    ActorTypePtr closed, opened;
    std::shared_ptr<com::corvex::models::actor::Group> group;
    void SetUp() override {
        Stars::SetUp();
        twoSectors();
        closed = registered(40);
        opened = registered(41);
        engine->groups = std::make_shared<runtime::IntMap>();
        group = std::make_shared<com::corvex::models::actor::Group>(6, "Doors");
        (*engine->groups)[6] = Dynamic(group);
    }
    /// A closed door at the cell (row, column) of level 0 of tiles of 32.
    std::shared_ptr<Door> door(const std::string& name, int row, int col, bool withOpenType = true,
                               bool initialize = true) {
        // The column gives x and the row gives y, each with 8 added to lie inside the cell: row 2,
        // column 3 is (104, 72).
        ActorPtr a = isoActor(closed, col * 32.0 + 8, row * 32.0 + 8);
        group->addChild(a);
        auto d = attach<Door>(a, "Door Behavior", "scripts.Design_557_557_DoorBehavior", [&](Door& b) {
            b.DoorName = name;
            if (withOpenType) b._OpenType = opened;
        });
        // Initialize looks at the door's attribute and may replace the actor at once, so
        // attributes that matter must be set before door() is called, or initialize passed as
        // false.
        if (initialize) d->_customEvent_Initialize();
        return d;
    }
    int openDoors() const {
        int n = 0;
        auto list = Script::getActorsOfType(opened);
        // No list for the type counts as no doors. Dead and recycled actors are skipped, since
        // they can still be listed though they are out of play.
        for (const auto& v : list ? *list : runtime::List{})
            if (auto a = v.objectAs<com::corvex::models::Actor>(); a && !a->dead && !a->recycled) ++n;
        return n;
    }
};

TEST_F(Doors, TheKeyOpensTheDoorsOfTheCellOnly) {
    auto here = door("Door 1", 2, 3);
    auto twin = door("Door 1", 2, 3);
    auto elsewhere = door("Door 1", 2, 4);
    // The stranger stands at the same place as the doors of row 2, column 3, so its missing Door
    // Behavior is the one thing that spares it.
    ActorPtr stranger = isoActor(closed, 3 * 32.0 + 8, 2 * 32.0 + 8);
    group->addChild(stranger);
    // For OpenDoor, Value1 is the door's name and attribute, Value2 the row, Value3 the column,
    // Value4 the level and Value5 the attribute of the key. The door in column 4 shares the name
    // and differs by its cell.
    manager->Value1 = "Door 1";
    manager->Value2 = 2;
    manager->Value3 = 3;
    manager->Value4 = 0;
    manager->Value5 = "Has Key 2";

    // Without the key nothing opens.
    manager->_customEvent_OpenDoor();
    EXPECT_EQ(joined(hud->heard), "You don't have the key.");
    EXPECT_EQ(attr("Door 1"), "null");

    set("Has Key 2", Dynamic(true));
    forget();
    // Taken before the call, because opening recycles the closed actor and its position can no
    // longer be relied on.
    const double x = here->actor.lock()->getX(), y = here->actor.lock()->getY();
    manager->_customEvent_OpenDoor();
    EXPECT_EQ(joined(hud->heard), "You open the door.");
    // 0 stands for open; it is the same value that makes a door come up open when its room loads.
    EXPECT_EQ(attr("Door 1"), "0");
    EXPECT_EQ(attr("Has Key 2"), "true") << "the key is kept";
    EXPECT_EQ(openDoors(), 2) << "both doors of the cell, none elsewhere";
    for (const auto& d : {here, twin}) {
        ActorPtr a = d->actor.lock();
        EXPECT_TRUE(a->recycled);
        ASSERT_TRUE(d->_NA);
        EXPECT_EQ(d->_NA->getX(), x) << "in the closed door's place";
        EXPECT_EQ(d->_NA->getY(), y);
    }
    EXPECT_FALSE(elsewhere->actor.lock()->recycled);
    EXPECT_FALSE(stranger->recycled) << "an actor without Door Behavior is left alone";

    // Open already: said, and no door is asked again.
    forget();
    set("Has Key 2", Dynamic(false));
    traces.clear();
    // The key was taken away first, so the answer shows that the open attribute is looked at
    // before the key.
    manager->_customEvent_OpenDoor();
    EXPECT_EQ(joined(hud->heard), "The door is open.");
    EXPECT_FALSE(traced("CheckOpen"));
}

TEST_F(Doors, ADoorOpenedEarlierComesUpOpenWhenItsRoomLoads) {
    struct Case {
        const char* name;
        Dynamic state;
        bool open;
    } cases[] = {{"no attribute", Dynamic(), false},
                 {"1", Dynamic(1), false},
                 {"0", Dynamic(0), true},
                 {"0 as a text", Dynamic(std::string("0")), true},
                 {"a word", Dynamic(std::string("shut")), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->gameAttributes = std::make_shared<runtime::TextMap>();
        if (!c.state.isNull()) set("Vault", c.state);
        // Open doors of earlier rows stay in play, so each row compares the difference and not the
        // total.
        const int before = openDoors();
        traces.clear();
        auto d = door("Vault", 1, 1);
        // The number 0 and the text "0" both open the door. A missing attribute and the word
        // "shut" do not, so neither may be read as 0.
        EXPECT_EQ(d->actor.lock()->recycled, c.open);
        EXPECT_EQ(openDoors() - before, c.open ? 1 : 0);
        EXPECT_FALSE(d->_NA) << "the placement does not keep the open door";
        EXPECT_FALSE(traced("CheckOpen"));
    }
}

TEST_F(Doors, CheckOpenLightsTheOpenDoorsFloorAndADoorWithoutItsTypeStaysClosed) {
    // The open door's floor lighting hears of it through CheckOpen only.
    auto d = door("Gate", 0, 0);
    set("Gate", Dynamic(0));
    ActorPtr a = d->actor.lock();
    // The door was made while its attribute was unset, so it came up closed; CheckOpen then reads
    // the 0 written since and opens it.
    d->_customEvent_CheckOpen();
    ASSERT_TRUE(d->_NA);
    EXPECT_TRUE(traced("CheckOpen"));
    EXPECT_TRUE(a->recycled);

    // Lit floors: the next open door carries one.
    auto lit = door("Lit", 1, 1);
    auto floorOf = [&](const ActorPtr& open) {
        return attach<StarFloor>(open, "Floor Lighting", "room_test.StarFloor", [](StarFloor&) {});
    };
    // The pool gives back the open door made above, recycled first.
    Script::recycleActor(d->_NA);
    // The floor lighting is attached to the pooled actor ahead of time and the actor put back, so
    // that the door opened next draws it from the pool with the behaviour on it.
    auto floor = floorOf(Script::createRecycledActor(opened, 0, 0, 0));
    Script::recycleActor(floor->actor.lock());
    set("Lit", Dynamic(0));
    lit->_customEvent_CheckOpen();
    ASSERT_TRUE(lit->_NA);
    // Unless the pool gave back the same actor, the count on the next line would say nothing about
    // this opening.
    EXPECT_EQ(lit->_NA, floor->actor.lock());
    EXPECT_EQ(floor->initialized, 1);

    // No open type: a clear line in the log, and the door stays.
    set("Plain", Dynamic(0));
    // Built without an open type and without Initialize, so the log can be cleared before the two
    // calls that are to be counted.
    auto bare = door("Plain", 2, 2, false, false);
    traces.clear();
    bare->_customEvent_CheckOpen();
    bare->_customEvent_Initialize();
    EXPECT_FALSE(bare->actor.lock()->recycled);
    EXPECT_FALSE(bare->_NA);
    // Two lines are expected, one from CheckOpen and one from Initialize: each way of opening
    // reports the missing type for itself.
    EXPECT_EQ(std::count(traces.begin(), traces.end(),
                         "Door Behavior: the door \"Plain\" has no \"Open Type\"; it stays closed."),
              2);
}

// ---- the tiles -------------------------------------------------------------------------------

struct Tiles : Stars {
    std::shared_ptr<Tile> tile;
    ActorPtr tileActor;
    void SetUp() override {
        Stars::SetUp();
        engine->scene = std::make_shared<com::corvex::models::Scene>(30, "Room");
        // The tile's reach is one tile width, so this 16 sets the limit that the distances in the
        // tests below are measured against.
        engine->scene->tileWidth = 16;
        tileActor = actor(body, 100, 100);
        // The numbers 4, 5 and 1 differ from each other, so a parameter handed over to the wrong
        // field would show.
        tile = attach<Tile>(tileActor, "Star Tile Behavior", "scripts.Design_332_332_StarTileBehavior", [](Tile& t) {
            t.Event = "GetItem";
            t.Value1 = "B";
            t.Value2 = 4;
            t.Value3 = 5;
            t.Value4 = 1;
            t.Value5 = "Has Key 3";
            t.Message = "A chest.";
        });
        updated.push_back(tileActor);
        run(100);  // the manager is ready
    }
    /// The player's centre `dx` pixels right of the tile's (both 16 wide).
    void playerAt(double dx) {
        player->setX(tileActor->getX(false) + dx);
        player->setY(tileActor->getY(false));
    }
};

TEST_F(Tiles, ThePromptComesOncePerApproach) {
    playerAt(5);
    // Five steps in a row with contact in each one: the prompt comes with the first and is not
    // repeated while the player stays.
    for (int i = 0; i < 5; ++i) {
        tile->collided(player);
        run(10);
    }
    EXPECT_EQ(joined(hud->heard), "A chest.");
    EXPECT_TRUE(tile->_CanPressEnter);
    // Out of reach for a whole step, then back: once more.
    run(20);
    // Without a new contact the step drops _CanPressEnter, and this is what lets the next contact
    // show the prompt again.
    EXPECT_FALSE(tile->_CanPressEnter);
    tile->collided(player);
    EXPECT_EQ(joined(hud->heard), "A chest. | A chest.");

    // One tile width (16) away is out of reach; another group never counts.
    forget();
    run(20);
    // A distance of exactly 16 already fails, so the limit itself is outside. At 15.5 the distance
    // would do, so the refusal that follows comes from group 4 alone.
    playerAt(16);
    tile->collided(player);
    EXPECT_FALSE(tile->_CanPressEnterTemp);
    playerAt(15.5);
    player->groupID = 4;
    tile->collided(player);
    EXPECT_FALSE(tile->_CanPressEnterTemp);
    EXPECT_TRUE(hud->heard.empty());
}

TEST_F(Tiles, DoActionHandsItsParametersOverAndCallsTheEvent) {
    // Not within reach in the last step: nothing at all.
    tile->_customEvent_DoAction();
    EXPECT_FALSE(traced("Trigger: GetItem"));
    EXPECT_TRUE(manager->Value1.empty());

    playerAt(0);
    tile->collided(player);
    // Contact sets _CanPressEnterTemp, and the step that follows makes it count for DoAction;
    // without this step the call would still do nothing.
    run(10);
    // Drops the prompt "A chest." so that the list below holds the event's answer alone.
    forget();
    tile->_customEvent_DoAction();
    EXPECT_TRUE(traced("Trigger: GetItem"));
    EXPECT_EQ(manager->_Star, tileActor);
    EXPECT_EQ(manager->_Player, player);
    EXPECT_EQ(manager->Value1, "B");
    EXPECT_EQ(manager->Value2, 4);
    EXPECT_EQ(manager->Value3, 5);
    EXPECT_EQ(manager->Value4, 1);
    EXPECT_EQ(manager->Value5, "Has Key 3");
    EXPECT_EQ(joined(hud->heard), "You found a gold key.");
    // The letter B of Value1 picks Has Key 2. Has Key 3 in Value5 is handed over too but plays no
    // part in GetItem.
    EXPECT_EQ(attr("Has Key 2"), "true");
    EXPECT_EQ(joined(states->heard), "state item");
    EXPECT_TRUE(manager->Event.empty()) << "the manager's Event is not the tile's";
}

TEST_F(Tiles, AnEventTheManagerLacksIsReportedAndChangesNothingElse) {
    tile->Event = "GetItems";
    playerAt(0);
    tile->collided(player);
    run(10);
    forget();
    tile->_customEvent_DoAction();
    // The name is one letter longer than a real event, so it must match exactly; the tile reports
    // the miss in the log and the HUD stays silent.
    EXPECT_TRUE(traced("Star Tile Behavior: \"Star Tile Manager\" has no event \"GetItems\"."));
    EXPECT_EQ(manager->Value1, "B") << "the parameters are written all the same";
    EXPECT_TRUE(hud->heard.empty());
    EXPECT_EQ(attr("Has Key 2"), "null");
}

// What a star tile's chest gives is carried as an object too, where the
// game defines one for it; found again, the empty chest gives nothing.
TEST_F(Stars, AnItemFoundIsCarriedAsItsObjectWhereTheGameHasOne) {
    using game::player::Player;
    // The inventory belongs to the Player class and outlives a test, so it is reset both here and
    // at the end.
    Player::resetStatics();
    Player::initialize();
    game::resources::ResourceHandler::objects = {object_builders::kind("Ivory Key", "key")};
    manager->_Player = player;
    // The second A finds Has Key 1 already set and must not add another key. D sets its attribute,
    // but no object kind is defined for it here.
    for (const char* letter : {"A", "A", "D"}) {
        manager->Value1 = letter;
        manager->_customEvent_GetItem();
    }
    // An ASSERT, because the next line reads the first entry and must not run on an empty
    // inventory.
    ASSERT_EQ(Player::inventory.size(), 1u) << "the key once; the game has no sword";
    EXPECT_EQ(Player::inventory[0]->templateName(), runtime::NullableText("Ivory Key"));
    EXPECT_TRUE(attr("Has Sword") == "true") << "the sword is found all the same";
    // An item without an object of its own is a normal case and must not raise an engine error.
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    Player::resetStatics();
}

}  // namespace
}  // namespace room_test

// ---- the way out, on a scene of behaviours with a game of scenes ----

#include "BehaviorTestSupport.h"

#include "com/corvex/graphics/transitions/FadeInTransition.h"
#include "com/corvex/graphics/transitions/FadeOutTransition.h"

namespace scripts_test {
namespace {

class WayOut : public SceneTest {};

TEST_F(WayOut, ExitGameLeavesForTheWinScreenOnlyOnceTheEngineIsDestroyed) {
    scenes({11, 30});
    auto hud = add<room_test::StarRecorder>("HUD Behavior", "room_test.StarRecorder", [](room_test::StarRecorder&) {});
    auto m = add<scripts::Design_332_332_StarTileManager>("Star Tile Manager", "scripts.Design_332_332_StarTileManager",
                                                          [](scripts::Design_332_332_StarTileManager&) {});
    m->_customEvent_ExitGame();
    EXPECT_EQ(switchedTo(), 0);
    // The list is compared whole: the clock has not run, so the hint that follows after 4 s is not
    // in it yet.
    EXPECT_EQ(hud->heard, std::vector<std::string>{"The door won't budge!"});

    // The same manager is asked again with this one attribute changed, so the different answer can
    // be put down to it.
    Script::setGameAttribute("Generator Destroyed", runtime::Dynamic(true));
    m->_customEvent_ExitGame();
    EXPECT_EQ(hud->heard.back(), "Let's get out of here!");
    EXPECT_EQ(switchedTo(), 11);
    auto out = std::dynamic_pointer_cast<com::corvex::graphics::transitions::FadeOutTransition>(engine->leave);
    ASSERT_TRUE(out);
    EXPECT_DOUBLE_EQ(out->duration, 3.5);
    // The mask keeps the lower 24 bits, red, green and blue, so the fade must be to black whatever
    // the bits above them hold.
    EXPECT_EQ(out->color & 0xFFFFFF, 0);
    auto in = std::dynamic_pointer_cast<com::corvex::graphics::transitions::FadeInTransition>(entering());
    ASSERT_TRUE(in);
    EXPECT_DOUBLE_EQ(in->duration, 0.5);
}

}  // namespace
}  // namespace scripts_test
