// The world's behaviours: the player start flag's placing, the world
// manager's sectors and its shout to the sector-dependent groups, the
// camera that follows its actor into the next sector, and the actors
// announced ready one step after their start.

#include "RoomStage.h"

#include "com/corvex/Data.h"
#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorInstance.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/models/actor/Group.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "game/ObjectBuilders.h"
#include "game/ai/YGraph.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/DrawStack.h"
#include "runtime/ClassTable.h"
#include "scripts/world/WorldBehaviors.h"

namespace room_test {

/// An actor behaviour that notes the events it hears.
class Listener : public com::corvex::behavior::ActorScript {
    // An actor can carry this script next to the behaviour under test, so the tests read what an
    // actor was told from `heard` instead of looking inside the sender.
    RUNTIME_CLASS(Listener, ActorScript)
    Listener(std::int32_t, ActorPtr actor, runtime::Dynamic) : ActorScript(std::move(actor)) {}
    // In order of arrival, one entry per call. The tests compare its size as well as its content,
    // so an event sent twice shows up as a failure.
    std::vector<std::string> heard;
    // Keeps the message's own text, while the two handlers below write fixed words. An entry
    // "Check" therefore shows that the handler itself was called.
    void forwardMessage(const std::string& msg) override { heard.push_back(msg); }
    void _customEvent_Ready() { heard.push_back("Ready"); }
    void _customEvent_CheckPlayerSector() { heard.push_back("Check"); }
};

// The name in quotes has to match the class name the tests pass to attach, and a handler for a
// further event needs its own row here to be reachable by name.
RUNTIME_CLASS_TABLE(Listener, "room_test.Listener")
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_METHOD(_customEvent_Ready)
    RUNTIME_METHOD(_customEvent_CheckPlayerSector)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Listener)

namespace {

using scripts::Design_644_644_CameraFollow;
using Camera = Design_644_644_CameraFollow;
using scripts::Design_647_647_PlayerStartFlag;
using scripts::Design_651_651_GeneralGameManager;
using scripts::Design_693_693_EnemyManagerB;
using scripts::Design_742_742_GeneralSprite;
using scripts::Design_747_747_Projectile;
using Flag = Design_647_647_PlayerStartFlag;

// Stage for the flag tests: a map that is current for the length of one test, and a helper that
// fires the flag's placing event and hands back the player it made.
struct StartFlag : RoomStage {
    ActorTypePtr flagType, player, labPlayer;
    void SetUp() override {
        RoomStage::SetUp();
        flagType = registered(1195);
        player = registered(37);
        labPlayer = registered(1275);
        // The room's map: two levels of 20 by 20 cells of 16, a cell under
        // every place of the grid.
        auto m = game::map::MapNode::create(std::string("Flag Room"));
        m->width = m->height = 20;
        // Levels lie side by side along x, so a row has 2 * 20 = 40 columns, and level 1 takes
        // columns 20 to 39. Its last column starts at 39 * 16 = 624, the x that the "far east"
        // case expects.
        m->depth = 2;
        m->tileSize = m->tileDepth = 16;
        // Comes after the sizes and before the loop, which assigns cells by index and does not
        // grow the rows itself.
        m->initialize();
        for (int r = 0; r < 20; ++r)
            for (int k = 0; k < 40; ++k) m->mapNodes[std::size_t(r)][std::size_t(k)] = game::ai::YGraphNode::create(r, k, m);
        game::map::MapNode::currentMap = m;
    }
    void TearDown() override {
        // The current map is static and would outlive the test, so it is cleared before the stage
        // goes down.
        game::map::MapNode::currentMap = nullptr;
        RoomStage::TearDown();
    }
    /// A flag at (x, y) placing the player; the player made, or null.
    ActorPtr place(double x, double y) {
        ActorPtr a = actor(flagType, x, y);
        auto flag = attach<Flag>(a, "Player Start Flag", "scripts.Design_647_647_PlayerStartFlag", [](Flag&) {});
        // Cleared so that a player made by an earlier call can't be returned as this flag's; null
        // afterwards means that no actor was made.
        Script::lastCreatedActor = nullptr;
        flag->_customEvent_PlacePlayer();
        EXPECT_TRUE(a->recycled) << "the flag leaves the scene";
        return Script::lastCreatedActor;
    }
};

// Each case sets the entrance attributes, fires one flag at (100, 60), then checks the player's
// type and place, the attributes left behind and the trace. A far-edge value is replaced by the
// real edge (1000000 becomes 624 or 304), while a rejected one stays as it was given.
TEST_F(StartFlag, PlacesThePlayerAtTheEntranceOrTheFlag) {
    struct Case {
        const char* name;
        // A null here means the attribute is not set at all, which differs from 0: "missing"
        // expects the player at (0, 0) with the attributes still null, and no fallback trace.
        runtime::Dynamic x, y, z;
        double wantX, wantY;
        // What the attributes must read after the placing, not before it.
        runtime::Dynamic storedX, storedY;
    } cases[] = {
        {"new game", runtime::Dynamic(-1), runtime::Dynamic(500), runtime::Dynamic(0), 100, 60, runtime::Dynamic(-1),
         runtime::Dynamic(500)},
        {"entrance 0", runtime::Dynamic(0), runtime::Dynamic(40), runtime::Dynamic(0), 0, 40, runtime::Dynamic(0),
         runtime::Dynamic(40)},
        // The east edge of level 1 (z 16 with a tile depth of 16), grid 320.
        {"far east", runtime::Dynamic(1000000), runtime::Dynamic(70), runtime::Dynamic(16), 624, 70,
         runtime::Dynamic(624), runtime::Dynamic(70)},
        {"far south", runtime::Dynamic(20), runtime::Dynamic(1000000), runtime::Dynamic(0), 20, 304,
         runtime::Dynamic(20), runtime::Dynamic(304)},
        {"missing", runtime::Dynamic(), runtime::Dynamic(), runtime::Dynamic(), 0, 0, runtime::Dynamic(),
         runtime::Dynamic()},
        // No cell under the entrance: the player starts at the flag, and the
        // trace says why.
        {"y 999999, no far edge", runtime::Dynamic(20), runtime::Dynamic(999999), runtime::Dynamic(0), 100, 60,
         runtime::Dynamic(20), runtime::Dynamic(999999)},
        {"x a text", runtime::Dynamic(std::string("abc")), runtime::Dynamic(40), runtime::Dynamic(0), 100, 60,
         runtime::Dynamic(std::string("abc")), runtime::Dynamic(40)},
        {"y not a number", runtime::Dynamic(20), runtime::Dynamic(NAN), runtime::Dynamic(0), 100, 60,
         runtime::Dynamic(20), runtime::Dynamic(NAN)},
        {"z a list", runtime::Dynamic(20), runtime::Dynamic(40), runtime::Dynamic(std::make_shared<runtime::List>()),
         100, 60, runtime::Dynamic(20), runtime::Dynamic(40)},
        {"north of the map", runtime::Dynamic(20), runtime::Dynamic(-30), runtime::Dynamic(0), 100, 60,
         runtime::Dynamic(20), runtime::Dynamic(-30)},
        {"east of the last level", runtime::Dynamic(640), runtime::Dynamic(40), runtime::Dynamic(0), 100, 60,
         runtime::Dynamic(640), runtime::Dynamic(40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the "missing" case would find the entrance of the case before it; the
        // traces are emptied for the same reason.
        engine->gameAttributes->clear();
        traces.lines.clear();
        if (!c.x.isNull()) set("Entrance X", c.x);
        if (!c.y.isNull()) set("Entrance Y", c.y);
        if (!c.z.isNull()) set("Entrance Z", c.z);
        ActorPtr p = place(100, 60);
        // Stops the test on null, since the checks below dereference the player.
        ASSERT_TRUE(p);
        EXPECT_EQ(p->getType(), player);
        EXPECT_DOUBLE_EQ(p->getX(), c.wantX);
        EXPECT_DOUBLE_EQ(p->getY(), c.wantY);
        // Compared as text so that null, a word and NaN can all be checked alike; as numbers, NaN
        // would not equal itself.
        EXPECT_EQ(attribute("Entrance X").toText(), c.storedX.toText());
        EXPECT_EQ(attribute("Entrance Y").toText(), c.storedY.toText());
        // An x of 100 marks a player at the flag, as no case gives 100 as its entrance. A new game
        // (-1) also starts there but is no fallback, so the trace must be absent for it and
        // present for "x a text" or "north of the map".
        const bool fellBack = c.wantX == 100 && !c.x.isNull() && c.x.toText() != "-1";
        EXPECT_EQ(traces.contains("is no place on the map \"Flag Room\"; the player starts at the map's start."), fellBack)
            << traces.all();
    }
}

TEST_F(StartFlag, LabModeMakesTheLaboratoryPlayerAndDiscardMakesNone) {
    set("Entrance X", runtime::Dynamic(-1));
    set("Lab Mode", runtime::Dynamic(true));
    ActorPtr p = place(10, 10);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->getType(), labPlayer);

    // A second flag is needed because place() has already used up its own, and because it fires
    // the placing event where this part fires the discarding one. Lab Mode is still on.
    ActorPtr a = actor(flagType, 10, 10);
    auto flag = attach<Flag>(a, "Player Start Flag", "scripts.Design_647_647_PlayerStartFlag", [](Flag&) {});
    Script::lastCreatedActor = nullptr;
    flag->_customEvent_Discard();
    EXPECT_TRUE(a->recycled);
    EXPECT_FALSE(Script::lastCreatedActor);
}

struct WorldManager : RoomStage {
    std::shared_ptr<Design_651_651_GeneralGameManager> manager;
    ActorTypePtr body;
    void SetUp() override {
        RoomStage::SetUp();
        body = type(1, 16, 16);
        // Attached to no actor, under the name by which the sector test addresses it through
        // sayToScene.
        manager = attach<Design_651_651_GeneralGameManager>(nullptr, "General Game Manager",
                                                            "scripts.Design_651_651_GeneralGameManager",
                                                            [](Design_651_651_GeneralGameManager&) {});
    }
};

// The expected values fit cells of 32 in levels 320 wide: x 800 is level 2 with 160 left over, so
// column 5, and y 40 is row 1. Sector 0 is the answer both for a cell of sector 0 and for a place
// outside the map's one level.
TEST_F(WorldManager, SectorOfPlainAndIsometricActors) {
    const auto m = twoSectors();
    struct Case {
        double x, y;
        bool isometric;
        double row, col, level, sector;
    } cases[] = {
        {2.5 * 320, 40, false, 1, 5, 2, 0},  // level 2: outside the map's one level
        {320, 0, false, 0, 0, 1, 0},
        {170, 96, false, 3, 5, 0, 1},
        {170, 96, true, 3, 5, 0, 1},  // grid y 96 lies on row 3
        {10, 10, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + (c.isometric ? " iso" : " plain"));
        ActorPtr a = c.isometric ? isoActor(body, c.x, c.y) : actor(body, c.x, c.y);
        const auto answer = Script::sayToScene("General Game Manager", "_customBlock_GMM_Sector",
                                               std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(a)}));
        // The block answers with the sector alone; row, column and level are read from the fields
        // that the call leaves set on the manager.
        EXPECT_EQ(manager->_row, c.row);
        EXPECT_EQ(manager->_col, c.col);
        EXPECT_EQ(manager->_level, c.level);
        EXPECT_EQ(answer.toFloat(), c.sector);
    }
}

TEST_F(WorldManager, UpdatePlayerSectorReachesTheLiveMembersOfGroups15And9And18) {
    engine->groups = std::make_shared<runtime::IntMap>();
    std::vector<std::shared_ptr<Listener>> heard;
    // This order fixes the indexes in `heard`: 0 and 1 are group 18, 2 and 3 group 9, 4 and 5
    // group 15.
    for (int id : {18, 9, 15}) {
        auto g = std::make_shared<com::corvex::models::actor::Group>(id, "G" + std::to_string(id));
        (*engine->groups)[id] = runtime::Dynamic(g);
        for (int i = 0; i < 2; ++i) {
            ActorPtr a = actor(body, 0, 0);
            g->list->push_back(runtime::Dynamic(a));
            heard.push_back(attach<Listener>(a, "L", "room_test.Listener", [](Listener&) {}));
            if (id == 9 && i == 1) a->dead = true;
        }
    }
    (*engine->groups)[15].objectAs<com::corvex::models::actor::Group>()->list->clear();
    manager->_customEvent_UpdatePlayerSector();
    // Both members of group 18 hear the event, in group 9 the living one but not the dead one, and
    // in group 15 neither, since its list was emptied. Those last two actors still exist, so
    // membership decides who is told.
    const std::vector<std::size_t> counts{1, 1, 1, 0, 0, 0};
    for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_EQ(heard[i]->heard.size(), counts[i]) << i;
    EXPECT_EQ(heard[0]->heard, std::vector<std::string>{"Check"});
}

TEST_F(WorldManager, ActorsAnnouncedReadyOneStepAfterTheirStart) {
    struct Case {
        const char* name;
        const char* classname;
        // How many Ready events are expected; the same number also decides whether the actor must
        // end up with alwaysSimulate set.
        int readies;
    } cases[] = {{"projectile", "scripts.Design_747_747_Projectile", 1},
                 {"sprite", "scripts.Design_742_742_GeneralSprite", 1},
                 {"NPC", "scripts.Design_722_722_NPC", 1},
                 {"enemy manager", "scripts.Design_693_693_EnemyManagerB", 0},
                 {"isometric actor", "scripts.Design_11_11_IsometricActor", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActorPtr a = actor(body, 0, 0);
        auto listener = attach<Listener>(a, "L", "room_test.Listener", [](Listener&) {});
        // Attached through the base type, because the class name in the case picks the behaviour;
        // one loop can so cover all five.
        attach<com::corvex::behavior::ActorScript>(a, "Ready", c.classname, [](auto&) {});
        EXPECT_TRUE(listener->heard.empty());
        run(10);
        EXPECT_EQ(listener->heard.size(), std::size_t(c.readies));
        EXPECT_EQ(a->alwaysSimulate, c.readies > 0);
        run(30);
        EXPECT_EQ(listener->heard.size(), std::size_t(c.readies)) << "once";
    }
    // An actor recycled before its step hears nothing.
    ActorPtr a = actor(body, 0, 0);
    auto listener = attach<Listener>(a, "L", "room_test.Listener", [](Listener&) {});
    attach<com::corvex::behavior::ActorScript>(a, "Ready", "scripts.Design_742_742_GeneralSprite", [](auto&) {});
    // Recycled after the behaviour has started but before any time has run, so the announcement is
    // still pending at this point.
    Script::recycleActor(a);
    run(20);
    EXPECT_TRUE(listener->heard.empty());
}

TEST_F(WorldManager, CameraFollowsItsActorIntoTheNextSector) {
    const auto m = twoSectors();
    ActorPtr walker = isoActor(body, 40, 40);
    updated.push_back(walker);
    auto camera = attach<Camera>(walker, "Camera Follow", "scripts.Design_644_644_CameraFollow", [](Camera&) {});
    camera->_customEvent_CameraInitialize();
    EXPECT_EQ(BrenicEngine::getCameraSector(), 0);
    EXPECT_TRUE(traces.contains("UpdatePlayerSector"));
    // Two polls' worth of time with the walker still in its first sector.
    run(100);
    EXPECT_FALSE(traces.contains("Starting Camera Motion")) << "the same sector: nothing";

    // Into column 6: within the 50 ms poll a motion of 0.25 s starts, both
    // sectors shown while it runs.
    walker->realX = 200;
    run(50);
    // The camera's sector changes when the motion starts, not when it arrives.
    EXPECT_EQ(BrenicEngine::getCameraSector(), 1);
    EXPECT_TRUE(BrenicEngine::isMovingCamera());
    EXPECT_TRUE(camera->_CameraMotionStarted);
    EXPECT_TRUE(game::render::DrawStack::visibleSectors.at(0));
    EXPECT_TRUE(game::render::DrawStack::visibleSectors.at(1));
    // The start already traced "UpdatePlayerSector", so the lines are dropped to make the later
    // check prove a second one.
    traces.lines.clear();
    int frames = 0;
    // Steps the camera by hand; 15 steps for 0.25 s means 60 steps a second. The limit of 60 turns
    // a motion that does not end into a failed count instead of a hang.
    for (; frames < 60 && BrenicEngine::isMovingCamera(); ++frames) game::render::DrawStack::cameraStep();
    EXPECT_EQ(frames, 15);
    // Gives the behaviour time to notice that the camera has stopped; the flag, the traces and the
    // hiding of the old sector are checked after that.
    run(10);
    EXPECT_TRUE(traces.contains("Camera Motion Stopped"));
    EXPECT_TRUE(traces.contains("UpdatePlayerSector"));
    EXPECT_FALSE(camera->_CameraMotionStarted);
    EXPECT_FALSE(game::render::DrawStack::visibleSectors.at(0)) << "the old sector hides";
    EXPECT_TRUE(game::render::DrawStack::visibleSectors.at(1));
    // The walker's own list holds both sectors, although sector 0 is no longer shown.
    EXPECT_EQ(walker->sectorData, (std::vector<std::int32_t>{0, 1}));
    // This fixture has no TearDown of its own, so the test clears both static map pointers itself.
    game::map::MapNode::currentMap = nullptr;
    game::render::DrawStack::currentMap = nullptr;
    (void)m;
}

}  // namespace
}  // namespace room_test
