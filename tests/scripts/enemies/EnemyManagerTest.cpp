#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "RoomStage.h"
#include "com/corvex/behavior/SceneScript.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/actor/Group.h"
#include "game/actors/StateManager.h"
#include "game/ai/AITools.h"
#include "game/map/MapNode.h"
#include "runtime/ClassTable.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/enemies/Design_423_423_EnemyManager.h"
#include "scripts/enemies/EnemyLife.h"

namespace room_test {

/// The HUD's message and damage blocks, noted.
class HudLines : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(HudLines, SceneScript)
    HudLines(std::int32_t, runtime::Dynamic) {}
    std::vector<std::string> heard;
    void forwardMessage(const std::string&) override {}
    void _customBlock_hud_setmessage(const std::string& text) { heard.push_back(text); }
    void _customBlock_hud_dmgplayer(double d) { heard.push_back("dmg " + scripts::support::numberText(d)); }
    void _customBlock_jb2_playsfx(const runtime::Dynamic&) { heard.push_back("sfx"); }
};

RUNTIME_CLASS_TABLE(HudLines, "room_test.HudLines")
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_METHOD(_customBlock_hud_setmessage)
    RUNTIME_METHOD(_customBlock_hud_dmgplayer, 0.0)
    RUNTIME_METHOD(_customBlock_jb2_playsfx)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(HudLines)

/// The world manager's graph name, as the enemies read it.
class GraphName : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(GraphName, SceneScript)
    GraphName(std::int32_t, runtime::Dynamic) {}
    std::string _GraphName;
    void forwardMessage(const std::string&) override {}
};

RUNTIME_CLASS_TABLE(GraphName, "room_test.GraphName")
    RUNTIME_FIELD(_GraphName)
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(GraphName)

using EM = scripts::Design_423_423_EnemyManager;

struct EnemyStage : RoomStage {
    static constexpr double TILE = 32;
    std::shared_ptr<HudLines> hud;
    ActorPtr enemy, player;
    std::shared_ptr<EM> em;

    void SetUp() override {
        RoomStage::SetUp();
        // The scene's tiles, which the decisions measure by, and the
        // game's groups: the player in "Players" (0), the enemy in
        // "Enemies" (9), each a member of its group as the game's actors
        // are.
        engine->scene = std::make_shared<com::corvex::models::Scene>(30, "Room");
        engine->scene->tileWidth = engine->scene->tileHeight = std::int32_t(TILE);
        engine->groups = std::make_shared<runtime::IntMap>();
        for (const auto& [id, name] : {std::pair<int, const char*>{0, "Players"}, {9, "Enemies"}})
            (*engine->groups)[id] = runtime::Dynamic(std::make_shared<com::corvex::models::actor::Group>(id, name));
        hud = attach<HudLines>(nullptr, "HUD Behavior", "room_test.HudLines", [](HudLines&) {});
        enemy = actor(grouped(9, 9), 100, 100);
        player = actor(grouped(37, 0), 300, 300);
        em = attach<EM>(enemy, "Enemy Manager", "scripts.Design_423_423_EnemyManager",
                        [](EM& e) { e._MonsterName = "guard"; });
    }
    /// An actor type of 16 x 16 pixels in the group, of simple physics as
    /// the game's types are: the engine files its actors in their group.
    ActorTypePtr grouped(std::int32_t id, std::int32_t group) {
        auto t = type(id, 16, 16);
        t->groupID = group;
        t->physicsMode = 1;
        return t;
    }
    /// Puts the player's centre at (dx, dy) from the enemy's.
    void playerAt(double dx, double dy) {
        player->setX(enemy->getX(true) + dx);
        player->setY(enemy->getY(true) + dy);
    }
    void awake() {
        em->_WalktoPlayer = true;
        em->_customEvent_awaken();
        run(10);
    }
    std::string state() const { return game::actors::StateManager::getState(enemy); }
    std::string direction() const { return game::actors::StateManager::getDirection(enemy); }
};

// The fixture as the game has it: the player is the member of "Players"
// that the enemy takes at its wake-up.
TEST_F(EnemyStage, TheEnemyFindsThePlayerOfItsGroup) {
    auto group = Script::getActorGroup(0);
    ASSERT_TRUE(group && group->list);
    ASSERT_EQ(group->list->size(), 1u);
    EXPECT_EQ((*group->list)[0].objectAs<com::corvex::models::Actor>(), player);
    EXPECT_EQ(enemy->getGroupID(), 9);
    awake();
    EXPECT_EQ(em->_PVar, player);
}

// The default decision, one case a row: the player's centre at (dx, dy)
// tiles of 32 pixels from the enemy's; the enemy starts idle facing "4"
// (down and left), where no player stands. Within a tile it strikes;
// beyond two it may shoot; between, and whenever it holds back, it walks
// at the player and faces it; asleep, hit, stunned, touching or told not
// to walk it stays as it stands.
TEST_F(EnemyStage, TheDecisionByDistanceAndFacing) {
    awake();
    struct Row {
        const char* name;
        double dx, dy;  // in tiles
        bool strikes = true, shoots = false;
        double shootProbability = 1;
        bool noAttack = false, walks = true, touching = false, justHit = false, asleep = false;
        double stun = 0;
        bool playerGone = false;
        const char* before = "idle";
        // What follows.
        const char* state = "idle";
        double attackNumber = 0;
        const char* direction = "4";
    } rows[] = {
        {.name = "within a tile: the strike", .dx = 0.5, .dy = 0, .state = "attack", .attackNumber = 1,
         .direction = "3"},
        {.name = "exactly a tile: no strike, a walk", .dx = 1, .dy = 0, .shoots = true, .state = "walk",
         .direction = "3"},
        {.name = "a tile and a half: neither strike nor shot", .dx = 0, .dy = 1.5, .shoots = true, .state = "walk",
         .direction = "1"},
        {.name = "exactly two tiles: no shot", .dx = -2, .dy = 0, .shoots = true, .state = "walk",
         .direction = "7"},
        {.name = "beyond two tiles: the shot", .dx = 0, .dy = -3, .shoots = true, .state = "attack",
         .attackNumber = 2, .direction = "9"},
        {.name = "beyond two tiles, never shooting", .dx = 3, .dy = 3, .shoots = true, .shootProbability = 0,
         .state = "walk", .direction = "2"},
        {.name = "up and right, walking on", .dx = 3, .dy = -3, .before = "walk", .state = "walk",
         .direction = "6"},
        {.name = "up and left", .dx = -3, .dy = -3, .state = "walk", .direction = "8"},
        // A walk aims at the player's left and top edges, a strike at its
        // centre: so near, the edges stand up and to the right.
        {.name = "near without a strike", .dx = 0.5, .dy = 0, .strikes = false, .state = "walk", .direction = "6"},
        {.name = "near, holding back", .dx = 0.5, .dy = 0, .noAttack = true, .state = "walk", .direction = "6"},
        {.name = "holding back its shot", .dx = 3, .dy = 0, .shoots = true, .noAttack = true, .state = "walk",
         .direction = "3"},
        {.name = "not walking to the player", .dx = 3, .dy = 0, .walks = false},
        {.name = "touching the player", .dx = 3, .dy = 0, .touching = true},
        {.name = "just hit", .dx = 0.5, .dy = 0, .justHit = true},
        {.name = "asleep", .dx = 0.5, .dy = 0, .asleep = true},
        {.name = "stunned", .dx = 0.5, .dy = 0, .stun = 0.5},
        {.name = "no live player", .dx = 0.5, .dy = 0, .playerGone = true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        game::actors::StateManager::forceState(enemy, std::string("idle"));
        if (std::string(r.before) != "idle") game::actors::StateManager::forceState(enemy, std::string(r.before));
        game::actors::StateManager::setDirection(enemy, std::string("4"));
        playerAt(r.dx * TILE, r.dy * TILE);
        em->_Strikes = r.strikes;
        em->_Shoots = r.shoots;
        em->_ShootProbability = r.shootProbability;
        em->_NoAttack = r.noAttack;
        em->_WalktoPlayer = r.walks;
        em->_TouchingPlayer = r.touching;
        em->_JustHit = r.justHit;
        em->_awake = !r.asleep;
        em->_StunTimer = r.stun;
        em->_AttackNumber = 0;
        player->dead = r.playerGone;
        em->_customEvent_checkattack();
        player->dead = false;
        EXPECT_EQ(state(), r.state);
        EXPECT_EQ(em->_AttackNumber, r.attackNumber);
        EXPECT_EQ(direction(), r.direction);
    }
}

// The wisp's decision, one case a row: near (within six tiles) it faces
// the player and, in sight and not held back, shoots or charges; out of
// sight or held back it stands; far off it wanders towards the player. A
// wall between (a blocker on the cell beside the player) hides it.
TEST_F(EnemyStage, TheWispsDecisionBySight) {
    const auto map = twoSectors();
    map->populationMap.assign(std::size_t(map->width * map->height * map->depth), {});
    const ActorPtr wall = actor(type(842, 32, 32), 160, 96);
    wall->wallBit = true;
    awake();
    struct Row {
        const char* name;
        double dx;  // in tiles, straight right
        bool walled = false, shoots = false;
        double charge = 0;
        bool noAttack = false;
        double wanderTimer = 0;
        const char* before = "walk";
        // What follows.
        const char* state = "walk";
        bool running = false;
        double wanderAfter = 0;
        const char* direction = "4";
    } rows[] = {
        {.name = "near and in sight: the shot", .dx = 3, .shoots = true, .state = "attack", .direction = "3"},
        {.name = "near and in sight: the charge", .dx = 3, .charge = 1, .before = "idle", .state = "walk",
         .running = true, .wanderAfter = 4, .direction = "3"},
        {.name = "near and in sight, neither", .dx = 3, .before = "idle", .state = "idle", .direction = "3"},
        {.name = "near, behind the wall", .dx = 3, .walled = true, .shoots = true, .charge = 1, .state = "idle",
         .direction = "3"},
        {.name = "near, held back", .dx = 3, .shoots = true, .charge = 1, .noAttack = true, .state = "idle",
         .direction = "3"},
        {.name = "far off: a wander", .dx = 8, .walled = true, .shoots = true, .before = "idle", .state = "walk",
         .wanderAfter = 24, .direction = "3"},
        {.name = "still wandering", .dx = 3, .shoots = true, .wanderTimer = 2, .wanderAfter = 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        game::actors::StateManager::forceState(enemy, std::string(r.before));
        game::actors::StateManager::setDirection(enemy, std::string("4"));
        playerAt(r.dx * TILE, 0);
        auto& cell = map->populationMap[std::size_t(map->cellIndex(3, 5, 0))];
        cell.clear();
        if (r.walled) cell.push_back(wall);
        em->_Shoots = r.shoots;
        em->_ShootProbability = 1;
        em->_Strikes = true;
        em->_ChargeProbability = r.charge;
        em->_NoAttack = r.noAttack;
        em->_WanderTimer = r.wanderTimer;
        em->_IsRunning = false;
        em->_customEvent_checkwispattack();
        EXPECT_EQ(state(), r.state);
        EXPECT_EQ(em->_IsRunning, r.running);
        EXPECT_EQ(em->_WanderTimer, r.wanderAfter);
        EXPECT_EQ(direction(), r.direction);
    }
}

// Bad data is reported and left out, never a crash or a search without
// end: a shot without a projectile type makes nothing; a path on a graph
// of no such name, or to a cell the graph cannot reach, leaves the
// waypoint where it was; a placement row of a kind whose actor type the
// game lacks is left out and the pass goes on to the next row.
TEST_F(EnemyStage, BadDataIsReportedAndLeftOut) {
    awake();
    playerAt(3 * TILE, 0);
    const auto live = [] {
        std::size_t n = 0;
        for (const auto& [id, v] : *Script::engine->allActors)
            if (auto a = v.objectAs<com::corvex::models::Actor>(); a && !a->dead && !a->recycled) ++n;
        return n;
    };
    {
        SCOPED_TRACE("a shot without a projectile type");
        em->_ProjectileType = nullptr;
        game::actors::StateManager::setDirection(enemy, std::string("3"));
        const std::size_t before = live();
        em->_customEvent_doShoot();
        EXPECT_EQ(live(), before);
        EXPECT_TRUE(traces.contains("has no projectile type to shoot")) << traces.all();
    }
    const auto plan = [&] {
        em->_PathfindingSteps = 1;
        em->_UpdatePath = true;
        em->_PathtoPlayer = nullptr;
        // The waypoint where the enemy stands: a path is planned from there.
        em->_WaypointX = enemy->getX(true);
        em->_WaypointY = enemy->getY(true);
        em->_customEvent_updateWaypoint();
        EXPECT_EQ(em->_WaypointX, enemy->getX(true)) << "the waypoint stays";
        EXPECT_EQ(em->_WaypointY, enemy->getY(true));
        EXPECT_TRUE(!em->_PathtoPlayer || em->_PathtoPlayer->empty());
    };
    {
        SCOPED_TRACE("a graph of no such name");
        auto names = attach<GraphName>(nullptr, "General Game Manager", "room_test.GraphName",
                                       [](GraphName& g) { g._GraphName = "Paths.Nowhere"; });
        plan();
        EXPECT_TRUE(traces.contains("No Graph \"Paths.Nowhere\" defined")) << traces.all();
        // The player's cell out of reach: the enemy's cell and its
        // neighbours, the player's alone.
        names->_GraphName = "Paths.Island";
        game::ai::AITools::createGraph("Paths.Island", true);
        for (int r = 2; r <= 4; ++r)
            for (int c = 2; c <= 4; ++c) game::ai::AITools::addNode("Paths.Island", r, c, std::string());
        for (int r = 2; r <= 4; ++r)
            for (int c = 2; c < 4; ++c) game::ai::AITools::connectNode("Paths.Island", r, c, r, c + 1, 1, std::string());
        game::ai::AITools::addNode("Paths.Island", 3, 6, std::string());
        SCOPED_TRACE("a cell the graph cannot reach");
        plan();
    }
    {
        SCOPED_TRACE("a kind whose actor type the game lacks");
        registered(741);
        attach<scripts::Design_423_423_EnemyPlacement>(
            nullptr, "Enemy Placement", "scripts.Design_423_423_EnemyPlacement",
            [](scripts::Design_423_423_EnemyPlacement& p) { p.DataArray = "1,10,20,0,2,2,50,50,0,1"; });
        run(60);
        EXPECT_TRUE(traces.contains("row 1 \"1,10,20,0,2\": the game has no actor type for the kind 1; the row is left out."))
            << traces.all();
        // The next row is reached: its type exists, but this stage has no
        // floor to stand it on.
        EXPECT_TRUE(traces.contains("no floor for T741 at 50,50")) << traces.all();
    }
}

// The placement's data array, one case a row: split at every ",", read in
// rows of five numbers (a leading number of each item, blanks before it
// skipped, text after it ignored), the level moving x by 192; a row cut short
// by the end of the list reads 0 for what it lacks, and a trailing comma
// begins no row. The map of this stage, "Drill Yard", has two levels of 6 by
// 10 cells of 32 and no floor, so each row that comes as far as its place is
// left out there, which the trace tells with the actor type, the place and
// the level. A bad row (an item that spells no number, a kind none of 1 to 6,
// a level or place off the map) is left out with the map and the row named,
// and the rows after it are placed.
TEST_F(EnemyStage, ThePlacementReadsItsDataArrayInRowsOfFive) {
    for (std::int32_t id : scripts::Design_423_423_EnemyPlacement::KIND_TYPES) registered(id);
    set("Game Timer", runtime::Dynamic(100));  // no reinforcements here
    auto& current = game::map::MapNode::currentMap;
    current = game::map::MapNode::create(std::string("Drill Yard"));
    current->width = 6;
    current->height = 10;
    current->depth = 2;
    current->tileSize = current->tileDepth = 32;
    struct Unset {
        ~Unset() { game::map::MapNode::currentMap = nullptr; }
    } unset;
    const std::string at = "Enemy Placement: map \"Drill Yard\", row ";
    const struct {
        const char* data;
        std::vector<std::string> lines;  // the placement's own lines, in order
        double a1, a5;                   // the last row read
    } cases[] = {
        {"", {}, 0, 0},
        {"1,10,20,0,2",
         {"Enemy Placement [1,10,20,0,2]",
          at + "1 \"1,10,20,0,2\": no floor for T738 at 10,20 on level 0; the row is left out."},
         1, 2},
        {"3,40,60,1,2", {"Enemy Placement [3,40,60,1,2]", at + "1 \"3,40,60,1,2\": no floor for T749 at 232,60 on level 1"},
         3, 2},
        {"4, 30 ,12abc,0,9,6,0,0,0,1",
         {"Enemy Placement", at + "1 \"4, 30 ,12abc,0,9\": no floor for T751 at 30,12 on level 0",
          at + "2 \"6,0,0,0,1\": no floor for T755 at 0,0 on level 0"},
         6, 1},
        {"1,10,20,0,2,9,0,0,0,0,2,50,50,0,1",
         {"Enemy Placement", at + "1 ", at + "2 \"9,0,0,0,0\": the kind 9 is none of 1 to 6; the row is left out.",
          at + "3 \"2,50,50,0,1\": no floor for T741 at 50,50"},
         2, 1},
        {"-1,10,20,0,2,1,x,0,0,2,2.5,1,2,0,4",
         {"Enemy Placement", at + "1 \"-1,10,20,0,2\": the kind -1 is none of 1 to 6",
          at + "2 \"1,x,0,0,2\": \"x\" is no number; the row is left out.", at + "3 \"2.5,1,2,0,4\": the kind 2.5"},
         2.5, 4},
        {"north,10,20,0,2", {"Enemy Placement", at + "1 \"north,10,20,0,2\": \"north\" is no number"}, NAN, 2},
        {"1,10,20,0,2,", {"Enemy Placement", at + "1 \"1,10,20,0,2\": no floor for T738 at 10,20"}, 1, 2},
        {"1,10,20,0,2,2,50", {"Enemy Placement", at + "1 ", at + "2 \"2,50\": no floor for T741 at 50,0 on level 0"}, 2, 0},
        {"5,10", {"Enemy Placement [5,10]", at + "1 \"5,10\": no floor for T753 at 10,0 on level 0"}, 5, 0},
        {"1,10,20,2,2,1,10,20,0.5,2",
         {"Enemy Placement", at + "1 \"1,10,20,2,2\": the level 2 is none of the map's 2",
          at + "2 \"1,10,20,0.5,2\": the level 0.5 is none of the map's 2"},
         1, 2},
        {"1,200,20,0,2,1,-10,20,1,2,1,10,320,0,2",
         {"Enemy Placement", at + "1 \"1,200,20,0,2\": the place 200,20 lies off level 0 of the map",
          at + "2 \"1,-10,20,1,2\": the place 182,20 lies off level 1 of the map",
          at + "3 \"1,10,320,0,2\": the place 10,320 lies off level 0 of the map"},
         1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        traces.lines.clear();
        auto p = attach<scripts::Design_423_423_EnemyPlacement>(
            nullptr, "Enemy Placement", "scripts.Design_423_423_EnemyPlacement",
            [&](scripts::Design_423_423_EnemyPlacement& p) { p.DataArray = c.data; });
        run(40);
        EXPECT_TRUE(traces.lines.empty()) << "nothing before 50 ms";
        run(10);
        std::vector<std::string> lines;
        for (const auto& l : traces.lines)
            if (l.find("Enemy Placement") != std::string::npos) lines.push_back(l);
        ASSERT_EQ(lines.size(), c.lines.size()) << traces.all();
        for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_NE(lines[k].find(c.lines[k]), std::string::npos) << lines[k];
        if (std::isnan(c.a1))
            EXPECT_TRUE(std::isnan(p->_a1));
        else
            EXPECT_EQ(p->_a1, c.a1);
        EXPECT_EQ(p->_a5, c.a5);
        // Placed nothing more later.
        traces.lines.clear();
        run(500);
        EXPECT_TRUE(traces.lines.empty()) << traces.all();
    }

    // More rows than a room holds (5,000 once held the room's first frame
    // for minutes): those beyond its bound are refused, once.
    using Placement = scripts::Design_423_423_EnemyPlacement;
    constexpr std::size_t ROWS = 5000;
    std::string many;
    for (std::size_t k = 0; k < ROWS; ++k) many += (k ? "," : "") + std::string("1,10,20,0,2");
    traces.lines.clear();
    attach<Placement>(nullptr, "Enemy Placement", "scripts.Design_423_423_EnemyPlacement",
                      [&](Placement& p) { p.DataArray = many; });
    run(50);
    const auto said = [&](const std::string& part) {
        return std::count_if(traces.lines.begin(), traces.lines.end(),
                             [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    const std::string most = std::to_string(Placement::MOST_ENEMIES);
    EXPECT_EQ(said("Enemy Placement: map \"Drill Yard\" gives " + std::to_string(ROWS) +
                   " rows, more than the " + most + " enemies a room holds; the rows after row " + most +
                   " are left out."),
              1)
        << traces.all();
    EXPECT_EQ(said("no floor for T738"), std::ptrdiff_t(Placement::MOST_ENEMIES)) << "the rows within it are placed";
}

// In a room the placement waits for the room's loading to say that the map
// has loaded, however long that takes, and places once.
TEST_F(EnemyStage, InARoomThePlacementComesWhenTheMapHasLoaded) {
    registered(738);
    set("Game Timer", runtime::Dynamic(100));
    attach<HudLines>(nullptr, "Load Meta Scene", "room_test.HudLines", [](HudLines&) {});
    auto p = attach<scripts::Design_423_423_EnemyPlacement>(
        nullptr, "Enemy Placement", "scripts.Design_423_423_EnemyPlacement",
        [](scripts::Design_423_423_EnemyPlacement& p) { p.DataArray = "1,10,20,0,2"; });
    run(2000);
    EXPECT_FALSE(traces.contains("Enemy Placement")) << traces.all();
    p->shoutToScene("_customEvent_Initialize", nullptr);
    EXPECT_TRUE(traces.contains("no floor for T738 at 10,20 on level 0")) << traces.all();
    traces.lines.clear();
    p->shoutToScene("_customEvent_Initialize", nullptr);
    run(100);
    EXPECT_TRUE(traces.lines.empty()) << "once a scene: " << traces.all();
}

// When the time is out, a reinforcement each second with its sound, though
// the generator's end holds the placement back; none while the game is
// paused, the time is left or the behaviour is disabled. A room with no
// floor at the reinforcements' place says so once, not every second.
TEST_F(EnemyStage, ReinforcementsComeEachSecondWhileTheTimeIsOut) {
    using Placement = scripts::Design_423_423_EnemyPlacement;
    registered(738);
    registered(755);
    auto jukebox = attach<HudLines>(nullptr, "Jukebox", "room_test.HudLines", [](HudLines&) {});
    set("Generator Destroyed", runtime::Dynamic(true));
    set("Game Timer", runtime::Dynamic(1));
    auto p = attach<Placement>(nullptr, "Enemy Placement", "scripts.Design_423_423_EnemyPlacement",
                               [](Placement& p) { p.DataArray = "1,10,20,0,2"; });
    attach<Placement>(nullptr, "Disabled Placement", "scripts.Design_423_423_EnemyPlacement",
                      [](Placement& p) { p.DataArray = "1,30,40,0,2"; }, false);
    const auto calls = [&] { return std::count(jukebox->heard.begin(), jukebox->heard.end(), std::string("sfx")); };
    const auto refused = [&] {
        return std::count_if(traces.lines.begin(), traces.lines.end(), [](const std::string& l) {
            return l.find("no floor for T755 at 280,88 on level 1") != std::string::npos;
        });
    };
    run(2000);
    EXPECT_FALSE(traces.contains("Enemy Placement")) << "nothing placed: " << traces.all();
    EXPECT_EQ(calls(), 0) << "time left";
    set("Game Timer", runtime::Dynamic(0));
    run(3000);
    EXPECT_EQ(calls(), 3) << "one a second, from the enabled placement alone";
    EXPECT_EQ(refused(), 1) << traces.all();
    EXPECT_EQ(p->_a1, 6);
    EXPECT_EQ(p->_x, 280);
    EXPECT_EQ(p->_y, 88);
    EXPECT_EQ(p->_a5, 3);
    com::corvex::Engine::paused = true;
    run(2000);
    EXPECT_EQ(calls(), 3) << "none while paused";
    com::corvex::Engine::paused = false;
    run(1000);
    EXPECT_EQ(calls(), 4);
    p->disableThisBehavior();
    run(2000);
    EXPECT_EQ(calls(), 4) << "none once disabled";
}

// Blows to the enemy: below 1 fails, a blow that leaves HP below 1 kills
// (recycled without a death handler), any other hits with the amount
// written as "%.15g"; a NaN blow fails too.
TEST_F(EnemyStage, BlowsFailHitOrKill) {
    awake();
    const struct {
        double hp, blow;
        const char* line;
        bool dead;
    } cases[] = {
        {6, 0.99, "You fail to damage the guard.", false}, {6, NAN, "You fail to damage the guard.", false},
        {6, 2.5, "You hit the guard for 2.5.", false},     {6, 3, "You hit the guard for 3.", false},
        {1.5, 1, "You killed the guard.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        em->_HP = c.hp;
        em->_StunResistance = 1e9;  // no stun here
        hud->heard.clear();
        em->_customBlock_em_damage(c.blow);
        EXPECT_EQ(std::count(hud->heard.begin(), hud->heard.end(), std::string(c.line)), 1);
        EXPECT_EQ(enemy->recycled, c.dead);
    }
}

// With no resistance every blow stuns: the stun lasts the smaller of
// ceil(sqrt(D) x 2.846) + 1 and floor(D / 8) + 1 ticks in "dmg".
TEST_F(EnemyStage, ABlowStunsForItsTicks) {
    awake();
    const struct {
        double blow, ticks;
    } cases[] = {{1, 1}, {7, 1}, {8, 2}, {16, 3}, {100, 13}};
    for (const auto& c : cases) {
        em->_HP = 1e6;
        em->_StunResistance = 0;
        em->_customBlock_em_damage(c.blow);
        EXPECT_EQ(em->_StunTimer, c.ticks) << c.blow;
        EXPECT_EQ(state(), "dmg");
        game::actors::StateManager::forceState(enemy, std::string("idle"));
    }
}

}  // namespace room_test
