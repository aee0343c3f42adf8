// The room's way out: the entrance that an exit tile writes for the room
// behind its side, the manager's door and key checks with the entrance
// moved through the door, the reload 30 ms after an exit, the grid exit's
// table, and the level loading's restore of the saved game and its failure.

#include "RoomStage.h"

#include "game/ObjectBuilders.h"
#include "game/actors/YObject.h"
#include "game/player/Player.h"

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/ClassTable.h"
#include "scripts/scene/RoomBehaviors.h"

namespace room_test {

/// A scene behaviour that notes what it is told.
class Recorder : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Recorder, SceneScript)
    Recorder(std::int32_t, runtime::Dynamic) {}
    std::vector<std::string> heard;
    bool _EnterTemp = false;
    ActorPtr _Player;
    void forwardMessage(const std::string& msg) override { heard.push_back(msg); }
    void _customBlock_hud_setmessage(const std::string& text) { heard.push_back(text); }
    void _customBlock_play_sfx2(const runtime::Dynamic&, double) { heard.push_back("locked sound"); }
    void _customBlock_jb2_playsfx(const runtime::Dynamic&) { heard.push_back("sound"); }
    void _customEvent_SaveCards() { heard.push_back("SaveCards"); }
};

RUNTIME_CLASS_TABLE(Recorder, "room_test.Recorder")
    RUNTIME_FIELD(_EnterTemp)
    RUNTIME_FIELD(_Player)
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_METHOD(_customBlock_hud_setmessage)
    RUNTIME_METHOD(_customBlock_play_sfx2)
    RUNTIME_METHOD(_customBlock_jb2_playsfx)
    RUNTIME_METHOD(_customEvent_SaveCards)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Recorder)

namespace {

using scripts::Design_323_323_ExitTileBehavior;
using scripts::Design_325_325_GridSceneExit;
using ExitTile = Design_323_323_ExitTileBehavior;
using ExitManager = Design_325_325_GridSceneExit;

struct Exits : RoomStage {
    std::shared_ptr<Recorder> hud, jukebox;
    std::shared_ptr<ExitManager> manager;
    ActorTypePtr body;
    ActorPtr player;
    void SetUp() override {
        RoomStage::SetUp();
        hud = attach<Recorder>(nullptr, "HUD Behavior", "room_test.Recorder", [](Recorder&) {});
        jukebox = attach<Recorder>(nullptr, "Jukebox", "room_test.Recorder", [](Recorder&) {});
        manager = attach<ExitManager>(nullptr, "Grid Scene Exit", "scripts.Design_325_325_GridSceneExit", [](ExitManager& m) {
            m.NorthExit = "Hall";
            m.EastExit = "Garden";
            m.SouthExit = "Cellar";
            m.WestExit = "Vault";
            m.EastDoorNumber = 2;
            m.SouthDoorNumber = 4;
            m.WestDoorNumber = 0.5;
        });
        body = type(1, 16, 16);
        player = actor(body, 0, 0);
        player->groupID = 0;
        BrenicEngine::makeActorIsometric2(player, 0, std::string("plain"));
    }
    std::shared_ptr<ExitTile> tile(double direction, double x, double y) {
        ActorPtr a = actor(body, x, y);
        return attach<ExitTile>(a, "Exit Tile Behavior", "scripts.Design_323_323_ExitTileBehavior",
                            [direction](ExitTile& t) { t._Direction = direction; });
    }
    std::string text(const char* name) { return attribute(name).toText(); }
};

TEST_F(Exits, TilesWriteTheEntranceOfTheRoomBehindTheirSide) {
    struct Case {
        double direction, z;
        std::string x, y;
        bool armed;
    } cases[] = {
        {8, 0, "40", "308", false},     // north: the tile's x, 12 inside the south edge (320 - 12)
        {6, 32, "652", "70", true},     // east on level 2: 2 x 320 + 12; door 2
        {2, 0, "40", "12", true},       // south: door 4
        {4, 0, "308", "70", true},      // west on level 0: 320 - 12; door 0.5 counts
        {5, 16, "keep", "keep", false},  // no side: only z and the velocities
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        set("Entrance X", runtime::Dynamic(std::string("keep")));
        set("Entrance Y", runtime::Dynamic(std::string("keep")));
        BrenicEngine::setActorPosition(2, player, c.z);
        BrenicEngine::setActorVelocity(0, player, 1.5);
        auto t = tile(c.direction, 40, 70);
        t->contact(player);
        EXPECT_EQ(text("Entrance X"), c.x);
        EXPECT_EQ(text("Entrance Y"), c.y);
        EXPECT_EQ(attribute("Entrance Z").toFloat(), c.z);
        EXPECT_EQ(attribute("Entrance xVel").toFloat(), 1.5);
        EXPECT_EQ(manager->_RegisteredExit, t->actor.lock());
        EXPECT_EQ(manager->_EnterTemp, c.armed);
        EXPECT_EQ(hud->_EnterTemp, c.armed);
        EXPECT_FALSE(t->_Closing);
    }
    // Another actor than the player's group changes nothing.
    set("Entrance X", runtime::Dynamic(1));
    ActorPtr enemy = actor(body, 0, 0);
    enemy->groupID = 9;
    tile(8, 40, 70)->contact(enemy);
    EXPECT_EQ(text("Entrance X"), "1");
}

TEST_F(Exits, DoorsNeedTheirKeyAndMoveTheEntranceThrough) {
    run(990);
    auto east = tile(6, 300, 70);
    east->contact(player);
    manager->_customBlock_doExit(runtime::Dynamic(east->actor.lock()));
    EXPECT_EQ(text("Current Scene"), "null") << "not ready within the first second";
    run(10);
    ASSERT_TRUE(manager->_Ready);

    // Door 2 with key 1 only: locked, and the manager stays ready.
    set("Has Key 1", runtime::Dynamic(true));
    manager->_customBlock_doExit(runtime::Dynamic(east->actor.lock()));
    EXPECT_EQ(hud->heard, std::vector<std::string>{"The door is locked."});
    EXPECT_EQ(jukebox->heard, std::vector<std::string>{"locked sound"});
    EXPECT_TRUE(manager->_Ready);
    EXPECT_FALSE(manager->_Closing);

    // A direction of no side resets the exit and writes nothing.
    auto nowhere = tile(5, 0, 0);
    manager->_customBlock_doExit(runtime::Dynamic(nowhere->actor.lock()));
    EXPECT_FALSE(manager->_Closing);

    // With key 2 the entrance moves 16 further east, the velocities stop.
    set("Has Key 2", runtime::Dynamic(true));
    east->contact(player);
    ASSERT_EQ(text("Entrance X"), "12");
    manager->_customBlock_doExit(runtime::Dynamic(east->actor.lock()));
    EXPECT_EQ(text("Entrance X"), "28");
    EXPECT_EQ(text("Entrance xVel"), "0");
    EXPECT_EQ(text("Player State"), "idle");
    EXPECT_EQ(text("Current Scene"), "Garden");
    EXPECT_EQ(jukebox->heard.back(), "sound");
    EXPECT_FALSE(manager->_Ready);
    // A second request before the reload does nothing.
    set("Current Scene", runtime::Dynamic(std::string("x")));
    manager->_customBlock_doExit(runtime::Dynamic(east->actor.lock()));
    EXPECT_EQ(text("Current Scene"), "x");
    // 30 ms later: PrepExitReload has the HUD save its cards.
    run(20);
    EXPECT_NE(hud->heard.back(), "SaveCards");
    run(10);
    EXPECT_EQ(hud->heard.back(), "SaveCards");
}

TEST_F(Exits, EnterTakesTheDoorOnlyWhileThePlayerTouchesItsTile) {
    run(1000);
    set("Has Key 2", runtime::Dynamic(true));
    auto east = tile(6, 300, 70);
    // Touched in an earlier step, not in the last one: "enter" is disarmed.
    east->contact(player);
    run(20);
    control("enter", true);
    EXPECT_EQ(text("Current Scene"), "null");
    // Touched before this step's update: the press takes the door.
    east->contact(player);
    run(10);
    control("enter", true);
    EXPECT_EQ(text("Current Scene"), "Garden");
    EXPECT_EQ(text("Entrance X"), "28");
}

TEST_F(Exits, AnOpenSideOnlyNamesTheRoomAndAMissingEntranceCountsAsZero) {
    run(1000);
    set("Entrance X", runtime::Dynamic(5));
    set("Player State", runtime::Dynamic(std::string("walk")));
    auto north = tile(8, 0, 0);
    manager->_customBlock_doExit(runtime::Dynamic(north->actor.lock()));
    EXPECT_EQ(text("Current Scene"), "Hall");
    EXPECT_EQ(text("Entrance X"), "5");
    EXPECT_EQ(text("Player State"), "walk");

    // A north door with its key and no "Entrance Y" at all: -16.
    manager->_Ready = true;
    manager->_Closing = false;
    manager->NorthDoorNumber = 1;
    set("Has Key 1", runtime::Dynamic(true));
    manager->_customBlock_doExit(runtime::Dynamic(north->actor.lock()));
    EXPECT_EQ(text("Entrance Y"), "-16");
}

TEST_F(Exits, GridExitFindsTheFirstMatchingEntry) {
    manager->ExitDataString = "6,1,1,Annex,0,1|6,1,1,Second,0,0|2,x,0,Bad,0,0";
    run(1000);
    ASSERT_EQ(manager->_Exits->size(), 3u);
    hud->_Player = player;
    // Row 1 (grid y 40), level 1 (z 16): the first entry; east: level x
    // width + 12 + levels x width.
    player->realY = 40;
    BrenicEngine::setActorPosition(2, player, 16);
    BrenicEngine::setActorVelocity(1, player, -2);
    manager->_customBlock_do_exit3(6, 0, 0);
    EXPECT_TRUE(manager->_ExitFound);
    EXPECT_EQ(text("Current Scene"), "Annex");
    EXPECT_EQ(attribute("Entrance X").toFloat(), 652);
    EXPECT_EQ(attribute("Entrance Y").toFloat(), 40);
    EXPECT_EQ(attribute("Entrance Z").toFloat(), 32);
    EXPECT_EQ(attribute("Entrance yVel").toFloat(), -2);

    // Not ready now: only the velocities are written.
    BrenicEngine::setActorVelocity(1, player, 7);
    set("Current Scene", runtime::Dynamic(std::string("x")));
    manager->_customBlock_do_exit3(6, 0, 0);
    EXPECT_EQ(attribute("Entrance yVel").toFloat(), 7);
    EXPECT_EQ(text("Current Scene"), "x");

    // No match: the manager is ready again.
    manager->_Ready = true;
    manager->_Closing = false;
    manager->_customBlock_do_exit3(2, 0, 0);
    EXPECT_FALSE(manager->_ExitFound);
    EXPECT_FALSE(manager->_Closing);
}

// Before the room is reloaded through an exit, the list the player made
// again rebuilds its inventory from holds what the player carries.
TEST_F(Exits, AnExitsReloadKeepsWhatThePlayerCarries) {
    using game::player::Player;
    Player::resetStatics();
    Player::initialize();
    Player::addInventory(object_builders::thing(object_builders::kind("Sword", "weapon")));
    Player::addInventory(object_builders::thing(object_builders::kind("Note", "book", false, false)));
    Player::inventory.front()->equipped = true;
    manager->_customEvent_PrepExitReload();
    const auto saved = attribute("Saved Inventory List").list();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 1u) << "what a save keeps: the note is no object to save";
    EXPECT_EQ((*(*saved)[0].list())[0].toText(), "Sword");
    EXPECT_EQ((*(*saved)[0].list())[1].toText(), "true");
    Player::resetStatics();
}

}  // namespace
}  // namespace room_test

// ---- the level loading, on a scene of behaviours with a game of scenes ----

#include "BehaviorTestSupport.h"

#include "com/corvex/graphics/transitions/FadeOutTransition.h"
#include "platform/storage/SharedObject.h"

namespace scripts_test {
namespace {

using scripts::Design_207_207_LoadMetaScene;
using Loader = Design_207_207_LoadMetaScene;
using game::facade::BrenicEngine;

class LevelLoading : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        savesFolder();
        scenes({6, 30});
        hud = add<room_test::Recorder>("HUD Behavior", "room_test.Recorder", [](room_test::Recorder&) {});
        jukebox = add<room_test::Recorder>("Jukebox", "room_test.Recorder", [](room_test::Recorder&) {});
    }
    std::shared_ptr<Loader> loader() {
        return add<Loader>("Load Meta Scene", "scripts.Design_207_207_LoadMetaScene", [](Loader&) {});
    }
    static void set(const char* name, const runtime::Dynamic& v) { Script::setGameAttribute(name, v); }
    static std::string text(const char* name) { return Script::getGameAttribute(name).toText(); }
    void expectFailedToScene6(const std::shared_ptr<Loader>& l) {
        EXPECT_EQ(switchedTo(), 6);
        auto out = std::dynamic_pointer_cast<com::corvex::graphics::transitions::FadeOutTransition>(engine->leave);
        ASSERT_TRUE(out);
        EXPECT_DOUBLE_EQ(out->duration, 0.05);
        EXPECT_EQ(out->color & 0xFFFFFF, 0xFF0000);
        EXPECT_FALSE(Script::isBehaviorEnabledForScene("Load Meta Scene"));
        (void)l;
    }

    std::shared_ptr<room_test::Recorder> hud, jukebox;
};

TEST_F(LevelLoading, RestoresTheSaveKeepingTheGameInProgressThenFailsWithoutAWorld) {
    // The save, a game's, holds other values of the kept attributes.
    set("Game Exists", runtime::Dynamic(true));
    set("Game Timer", runtime::Dynamic(5000));
    set("Lives", runtime::Dynamic(1));
    set("SFX Mute", runtime::Dynamic(false));
    set("Current Track", runtime::Dynamic(std::string("saved")));
    set("Weapon Name", runtime::Dynamic(std::string("from the save")));
    Script::saveGame("mySave", runtime::Dynamic());
    // The game in progress.
    set("Load Bit", runtime::Dynamic(true));
    set("HP", runtime::Dynamic(-1));
    set("Max HP", runtime::Dynamic(30));
    set("Game Timer", runtime::Dynamic(3599.5));
    set("Lives", runtime::Dynamic(3));
    set("SFX Mute", runtime::Dynamic(true));
    set("Current Track", runtime::Dynamic(std::string("playing")));
    set("Weapon Name", runtime::Dynamic(std::string("now")));

    auto l = loader();
    frame();
    EXPECT_EQ(l->_ChunkSize, 0) << "nothing during the first 10 ms";
    run(10);
    EXPECT_EQ(text("Load Bit"), "false");
    EXPECT_EQ(text("Weapon Name"), "from the save");
    EXPECT_EQ(text("Game Timer"), "3599.5");
    EXPECT_EQ(text("Lives"), "3");
    EXPECT_EQ(text("SFX Mute"), "true");
    EXPECT_EQ(text("Current Track"), "playing");
    EXPECT_EQ(text("HP"), "30");
    ASSERT_GE(hud->heard.size(), 1u);
    EXPECT_EQ(hud->heard[0], "You have three chances remaining.");
    EXPECT_EQ(jukebox->heard, std::vector<std::string>{"sound"});

    // No world to load: the error, and the red fades to scene 6.
    EXPECT_NE(std::find(traces.begin(), traces.end(), "did not startLoadingSequence"), traces.end());
    EXPECT_EQ(BrenicEngine::errors()->at(0).toText().substr(0, 4), "RHAM");
    EXPECT_EQ(l->_ChunkSize, 0);
    expectFailedToScene6(l);
}

TEST_F(LevelLoading, KeptValuesDecideTheMessageAndTheSound) {
    struct Case {
        double lives, timer;
        const char* message;
        bool sound;
    } cases[] = {{5, 0, "You have five chances. Get ready.", true},
                 {1, 3600, "This is your final chance.", false},
                 {6, 10, nullptr, true},
                 {0, 4000, nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lives);
        restart();
        Script::saveGame("mySave", runtime::Dynamic());
        set("Load Bit", runtime::Dynamic(true));
        set("Lives", runtime::Dynamic(c.lives));
        set("Game Timer", runtime::Dynamic(c.timer));
        set("HP", runtime::Dynamic(0));
        set("Max HP", runtime::Dynamic(9));
        loader();
        run(10);
        EXPECT_EQ(text("HP"), "0") << "HP 0 is not restored";
        const bool told = !hud->heard.empty() && hud->heard[0].find("chance") != std::string::npos;
        EXPECT_EQ(told, c.message != nullptr);
        if (c.message && told) { EXPECT_EQ(hud->heard[0], c.message); }
        EXPECT_EQ(!jukebox->heard.empty(), c.sound);
    }
}

TEST_F(LevelLoading, NoStartFlagIsReportedAndNoWeaponZeroesItsAttributes) {
    auto l = loader();
    set("Attack Time", runtime::Dynamic(7));
    set("Armor", runtime::Dynamic(4));
    l->_customEvent_InitVariables();
    EXPECT_EQ(text("Weapon Equipped"), "false");
    EXPECT_EQ(text("Wielded Name"), "");
    EXPECT_EQ(text("Armor"), "0");
    EXPECT_EQ(text("Move Points Required"), "0");
    EXPECT_EQ(text("Attack Time"), "7");

    l->_customEvent_PlacePlayer();
    EXPECT_EQ(BrenicEngine::errors()->at(0).toText(), "LD00: Player not found.");
    expectFailedToScene6(l);
}

}  // namespace
}  // namespace scripts_test
