// What ends lives: the spike floor's blow by group, distance and floor
// contact (by collision and by the player's grid point), the kill notice's
// remains and KillPlayer, the explosion stub's trace, and the lifetimes:
// leaving the map's bands, expiring, falling into a pit.

#include "RoomStage.h"

#include <cmath>

#include "com/corvex/behavior/SceneScript.h"
#include "com/corvex/models/actor/Collision.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "game/player/Player.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"
#include "scripts/enemies/traps/HazardBehaviors.h"
#include "support/ByNameTables.h"

namespace room_test {

/// A stand-in for the HUD and the jukebox: notes the blows, the kill
/// notices and the sounds asked for.
class HazardListener : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(HazardListener, SceneScript)
    HazardListener(std::int32_t, runtime::Dynamic) {}
    // Each blow is kept as its damage value, in order, so a test can check both how many landed
    // and how hard they were. Nothing empties the list by itself, so tests clear it between cases.
    std::vector<double> blows;
    int kills = 0, sounds = 0;
    void _customBlock_hud_dmgplayer(double damage) { blows.push_back(damage); }
    void _customEvent_KillPlayer() { ++kills; }
    void _customBlock_play_sfx2(const runtime::Dynamic&, double) { ++sounds; }
};

// The string must stay equal to the class name that SetUp passes to attach, and the methods listed
// are the ones that can be reached by name.
RUNTIME_CLASS_TABLE(HazardListener, "room_test.HazardListener")
    RUNTIME_METHOD(_customBlock_hud_dmgplayer)
    RUNTIME_METHOD(_customEvent_KillPlayer)
    RUNTIME_METHOD(_customBlock_play_sfx2)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(HazardListener)

namespace {

using namespace scripts;
using game::player::Player;

// Two listeners of one class are attached under different names, so blows and kill notices are
// counted on hud and sounds on jukebox, without mixing.
struct Hazards : RoomStage {
    std::shared_ptr<HazardListener> hud, jukebox;
    ActorTypePtr body, tile;
    // Read while the fixture is being built, before SetUp turns tracing on, so TearDown can put
    // the earlier setting back.
    bool traced = runtime::traceEnabled();
    void SetUp() override {
        RoomStage::SetUp();
        // The explosion test compares trace lines, so tracing has to be on whatever the setting
        // was before.
        runtime::setTraceEnabled(true);
        hud = attach<HazardListener>(nullptr, "HUD Behavior", "room_test.HazardListener", [](HazardListener&) {});
        jukebox = attach<HazardListener>(nullptr, "Jukebox", "room_test.HazardListener", [](HazardListener&) {});
        body = type(1, 16, 16);
        tile = type(2, 32, 32);
    }
    void TearDown() override {
        // These two are static and outlive the fixture; a player or map left here would still be
        // seen by the next test.
        Player::yactor = nullptr;
        game::map::MapNode::currentMap = nullptr;
        runtime::setTraceEnabled(traced);
        RoomStage::TearDown();
    }
    // Appends the actor to the stage's list on every call, even if it is already there, then
    // attaches the behaviour under the name "B".
    template <class T>
    std::shared_ptr<T> on(const ActorPtr& a, const char* classname, bool enabled = true) {
        updated.push_back(a);
        return attach<T>(a, "B", classname, [](T&) {}, enabled);
    }
    // Like on, but the caller's setup is handed to attach, so attributes such as _ExpireTime are
    // given there and not set on the returned behaviour.
    template <class T, class Setup>
    std::shared_ptr<T> onWith(const ActorPtr& a, const char* classname, Setup setup) {
        updated.push_back(a);
        return attach<T>(a, "B", classname, setup);
    }
    // Raises a contact from one side only: the listeners of self are called with self as
    // thisActor, and those of the other actor are not.
    static void collide(const ActorPtr& self, const ActorPtr& other) {
        auto c = std::make_shared<com::corvex::models::actor::Collision>();
        c->thisActor = self;
        c->otherActor = other;
        call(self->collisionListeners, {runtime::Dynamic(c)});
    }
    static bool alive(const ActorPtr& a) { return !a->recycled && !a->dead; }
};

TEST_F(Hazards, SpikeFloorBlowsAPlayerStandingNearItsCentre) {
    // Each row without a blow breaks a single condition: distance, floor contact, group or the
    // enabled flag. The limit is strict, so 7 pixels hits and 8 does not.
    struct Case {
        const char* name;
        std::int32_t group;
        double dx;
        bool onFloor, enabled, blow;
    } cases[] = {
        {"7 pixels apart", 0, 7, true, true, true},
        {"exactly 8 apart", 0, 8, true, true, false},
        {"in the air", 0, 0, false, true, false},
        {"an enemy", 9, 0, true, true, false},
        {"a disabled spike floor", 0, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hud->blows.clear();
        // Both actors have the same type and the same y, so their centres lie exactly dx apart:
        // 100 and 107 give 7. Each case makes a fresh pair, and collide calls the listeners of
        // that pair's spikes alone.
        ActorPtr spikes = actor(body, 100, 100), player = actor(body, 100 + c.dx, 100);
        player->groupID = c.group;
        IsometricActor::setFloorBit(player, c.onFloor);
        on<Design_417_417_SpikefloorBehavior>(spikes, "scripts.Design_417_417_SpikefloorBehavior", c.enabled);
        collide(spikes, player);
        collide(spikes, player);
        // No cool-down: every contact blows again.
        const std::vector<double> blows = c.blow ? std::vector<double>(2, 999999) : std::vector<double>();
        EXPECT_EQ(hud->blows, blows);
    }
    // The distance is between the centres: 7.9 passes, 7.9 on both axes (11.2) does not.
    hud->blows.clear();
    // The behaviour is kept so that contact can be called directly with a distance. Both actors
    // stand at 0, 0, so the outcome depends on the argument and not on their places.
    auto s = on<Design_417_417_SpikefloorBehavior>(actor(body, 0, 0), "scripts.Design_417_417_SpikefloorBehavior");
    ActorPtr p = actor(body, 0, 0);
    p->groupID = 0;
    IsometricActor::setFloorBit(p, true);
    s->contact(p, 7.9);
    s->contact(p, std::hypot(7.9, 7.9));
    EXPECT_EQ(hud->blows.size(), 1u);
}

// No collision is raised in this test. The blows have to come from the spike floor's own updates,
// which find the player through Player::yactor.
TEST_F(Hazards, SpikeFloorFindsThePlayersGridPointOnItsLevel) {
    auto map = twoSectors();
    ActorPtr player = actor(body, 0, 0);
    player->groupID = 0;
    auto record = std::make_shared<game::actors::YActor>();
    // The links run both ways: the record leads to the actor through owner, and the actor to the
    // record through brenicData. The map is set too, because a player whose record is on another
    // map is not hit.
    record->owner = player;
    record->map = map;
    player->brenicData = record;
    Player::yactor = record;
    // The spike floor covers the cell (1, 2) of level 0: placed at the
    // cell's corner, its origin puts its grid point on the centre (80, 48).
    ActorPtr spikes = actor(tile, 64, 32);
    game::facade::BrenicEngine::setOriginX(spikes, 16);
    game::facade::BrenicEngine::setOriginY(spikes, 16);
    on<Design_417_417_SpikefloorBehavior>(spikes, "scripts.Design_417_417_SpikefloorBehavior");

    struct Case {
        const char* name;
        // 5 and 5 off is about 7.07 from the centre and hits, while 8 off does not. The last row
        // is on the ground, so only its height can refuse it.
        double gx, gy, gz;
        bool onGround, blow;
    } cases[] = {
        {"on its centre", 80, 48, 0, true, true},
        {"5 and 5 off", 85, 43, 0, true, true},
        {"8 off", 88, 48, 0, true, false},
        {"in the air above it", 80, 48, 8, false, false},
        {"a level higher", 80, 48, 16, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hud->blows.clear();
        record->gx = c.gx;
        record->gy = c.gy;
        record->gz = c.gz;
        record->onGround = c.onGround;
        // The stage steps every 10 ms, so 20 ms gives two checks and a player who stays in reach
        // takes two blows.
        run(20);
        EXPECT_EQ(hud->blows.size(), c.blow ? 2u : 0u);
    }
    // A player on another map, or recycled, is not there.
    hud->blows.clear();
    // Puts back the values of the first case, which hits, so the silence that follows can come
    // only from the record or the recycled actor.
    record->gx = 80, record->gy = 48, record->gz = 0, record->onGround = true;
    // This fresh record has been given no map and no owner, unlike the one it replaces.
    Player::yactor = std::make_shared<game::actors::YActor>();
    run(10);
    Player::yactor = record;
    player->recycled = true;
    run(10);
    EXPECT_TRUE(hud->blows.empty());
}

TEST_F(Hazards, KillNoticeLeavesRemainsAndEndsTheLifeOnce) {
    // The type has to be registered under the id the behaviour uses before the player is recycled,
    // or there would be nothing to create the remains from.
    const ActorTypePtr remains = registered(Design_379_379_WhenKilled::REMAINS_TYPE, 8, 8);
    ActorPtr player = actor(body, 120, 64);
    on<Design_379_379_WhenKilled>(player, "scripts.Design_379_379_WhenKilled");
    // Cleared after the player is made, so a value found after the recycle is an actor created by
    // the recycle itself.
    Script::lastCreatedActor = nullptr;
    Script::recycleActor(player);
    EXPECT_EQ(hud->kills, 1);
    ASSERT_TRUE(Script::lastCreatedActor);
    EXPECT_EQ(Script::lastCreatedActor->getType(), remains);
    EXPECT_EQ(Script::lastCreatedActor->getX(), 120);
    EXPECT_EQ(Script::lastCreatedActor->getY(), 64);

    // Disabled: neither.
    ActorPtr other = actor(body, 10, 10);
    on<Design_379_379_WhenKilled>(other, "scripts.Design_379_379_WhenKilled", false);
    Script::lastCreatedActor = nullptr;
    Script::recycleActor(other);
    // The counter is not reset within this test, so staying at 1 means that no second notice came.
    EXPECT_EQ(hud->kills, 1);
    EXPECT_FALSE(Script::lastCreatedActor);

    // Taken away by a map change: no death either.
    ActorPtr leaving = actor(body, 10, 10);
    on<Design_379_379_WhenKilled>(leaving, "scripts.Design_379_379_WhenKilled");
    Script::lastCreatedActor = nullptr;
    // The flag is static, so it is raised just around the recycle and lowered at once; left up, it
    // would silence later deaths too.
    Player::save_state_transition = true;
    Script::recycleActor(leaving);
    Player::save_state_transition = false;
    EXPECT_EQ(hud->kills, 1);
    EXPECT_FALSE(Script::lastCreatedActor);
}

TEST_F(Hazards, ExplodeOnlyTracesAndTheStubsHoldTheirAttributes) {
    ActorPtr a = actor(body, 0, 0);
    on<Design_408_408_ExplodeDebris>(a, "scripts.Design_408_408_ExplodeDebris");
    on<Design_35_35_CollisionHandler>(a, "scripts.Design_35_35_CollisionHandler");
    on<Design_412_412_FireballLauncher>(a, "scripts.Design_412_412_FireballLauncher");
    // Emptied after the three behaviours are attached, so that only lines caused by the shout are
    // compared. Exactly one line also shows that the other two stubs stay silent.
    traces.lines.clear();
    a->shout("_customEvent_explode", nullptr);
    EXPECT_EQ(traces.lines, std::vector<std::string>{"Explode Debris disabled"});
    ActorPtr plain = actor(body, 0, 0);
    traces.lines.clear();
    plain->shout("_customEvent_explode", nullptr);
    EXPECT_TRUE(traces.lines.empty());
    EXPECT_TRUE(alive(a));

    // Every display name leads to a field the class answers by name.
    const char* classes[][2] = {{"scripts.Design_408_408_ExplodeDebris", "_customEvent_explode"},
                                {"scripts.Design_412_412_FireballLauncher", ""},
                                {"scripts.Design_35_35_CollisionHandler", ""},
                                {"scripts.Design_417_417_SpikefloorBehavior", ""},
                                {"scripts.Design_379_379_WhenKilled", ""},
                                {"scripts.Design_415_415_DieonLeaveScene", ""},
                                {"scripts.Design_409_409_Expires", ""},
                                {"scripts.Design_378_378_DieinPit", ""},
                                {"scripts.Design_322_322_StayinScene", ""},
                                {"scripts.Design_663_663_BarBehavior",
                                 "_customEvent_UpdatePct _customEvent_UpdateHP _customEvent_UpdateMV "
                                 "_customEvent_UpdateHPAnim _customEvent_UpdateMVAnim _customEvent_UpdateLightAnim "
                                 "_customEvent_UpdateHPRaw _customEvent_UpdateMVRaw _customEvent_Activate "
                                 "_customEvent_Deactivate"},
                                {"scripts.Design_783_783_A2IconBehavior", "_customEvent_UpdateLabel"}};
    for (const auto& [className, events] : classes) {
        SCOPED_TRACE(className);
        auto b = attach<Script>(actor(body, 0, 0), "B", className, [](auto&) {});
        // A failed assertion here leaves the whole test, so the classes after this one go
        // unchecked, but the null map is not dereferenced below.
        ASSERT_TRUE(b && b->nameMap);
        const runtime::ClassInfo* cls = runtime::classes::find(className);
        ASSERT_TRUE(cls);
        for (const auto& [display, field] : *b->nameMap)
            EXPECT_TRUE(cls->lookupField(field.toText()) || cls->lookupProperty(field.toText()))
                << display << " -> " << field.toText();
        // Every class must answer init and forwardMessage besides its own events. The string is
        // held in a local so that the pointer given to the row stays valid during the check.
        const std::string members = std::string("init forwardMessage ") + events;
        expectByNameRow(ByNameRow{className, members.c_str(), ""});
    }
}

TEST_F(Hazards, LeavingTheMapsBandsRecyclesAfterTheFirst50ms) {
    // The grid of the stage: 320 pixels a level, 320 high.
    ASSERT_EQ(BrenicEngine::getDimension(0), 320);
    ASSERT_EQ(BrenicEngine::getDimension(1), 320);
    struct Case {
        double x, y;
        bool survives;
        // The place within the level and the level itself: 321 gives 1 on level 1, and 960 gives 0
        // on level 3. Left of the map, -5 keeps its sign and gives level -1. A place of 0 is fatal
        // on any level. NAN marks rows where neither is checked.
        double inX, level;
    } cases[] = {
        // Recycled by the y test, the actor has left its place before the x is read.
        {40, 1, true, 40, 0},     {40, 319, true, 40, 0},  {40, 0, false, NAN, 0}, {40, 320, false, NAN, 0},
        {1, 40, true, 1, 0},      {319, 40, true, 319, 0}, {0, 40, false, 0, 0},   {320, 40, false, 0, 1},
        {321, 40, true, 1, 1},    {-5, 40, false, -5, -1}, {960, 40, false, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        ActorPtr a = actor(body, c.x, c.y);
        auto b = on<Design_415_415_DieonLeaveScene>(a, "scripts.Design_415_415_DieonLeaveScene");
        run(40);
        EXPECT_TRUE(alive(a)) << "not ready for 50 ms";
        EXPECT_FALSE(b->_Ready);
        // This step completes the 50 ms. Becoming ready and the first test happen within it, so an
        // actor outside the bands is already gone afterwards.
        run(10);
        EXPECT_TRUE(b->_Ready);
        EXPECT_EQ(alive(a), c.survives);
        if (!std::isnan(c.inX)) {
            EXPECT_EQ(b->_x, c.inX);
            EXPECT_EQ(b->_lv, c.level);
        }
        updated.clear();
    }
    // Disabled when its task runs: never ready, never tested.
    ActorPtr a = actor(body, 0, 0);
    auto b = on<Design_415_415_DieonLeaveScene>(a, "scripts.Design_415_415_DieonLeaveScene", false);
    run(100);
    EXPECT_FALSE(b->_Ready);
    EXPECT_TRUE(alive(a));
}

TEST_F(Hazards, ExpiringAfterItsTime) {
    struct Case {
        double seconds;
        // Milliseconds: alive after before, gone after at more. 0.05 s lives through 40 and ends
        // at 50; a time of 0 still lasts until the first step.
        int before, at;
    } cases[] = {{0.05, 40, 10}, {0, 0, 10}, {1, 990, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        ActorPtr a = actor(body, 0, 0);
        onWith<Design_409_409_Expires>(a, "scripts.Design_409_409_Expires",
                                       [&](Design_409_409_Expires& e) { e._ExpireTime = c.seconds; });
        run(c.before);
        EXPECT_TRUE(alive(a));
        run(c.at);
        EXPECT_FALSE(alive(a));
    }
    // Disabled when its time comes: the one chance passes.
    ActorPtr a = actor(body, 0, 0);
    auto e = onWith<Design_409_409_Expires>(a, "scripts.Design_409_409_Expires",
                                            [](Design_409_409_Expires& x) { x._ExpireTime = 0.02; });
    // The 20 ms run out inside the 30 ms spent disabled. Enabling it again brings no second try in
    // the next 100 ms.
    e->wrapper.lock()->enabled = false;
    run(30);
    e->wrapper.lock()->enabled = true;
    run(100);
    EXPECT_TRUE(alive(a));
}

TEST_F(Hazards, FallingBelowThePitsDepthRecyclesWithASoundForAPlayer) {
    struct Case {
        double z;
        std::int32_t group;
        bool dies;
        int sounds;
    } cases[] = {{-32, 0, false, 0}, {-32.5, 0, true, 1}, {-40, 9, true, 0}, {0, 0, false, 0}};
    // The depth limit is strict: -32 survives and -32.5 does not. The enemy of group 9 dies as
    // well, but without a sound.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        // One jukebox serves all the cases, so its count starts again from 0 for each.
        jukebox->sounds = 0;
        ActorPtr a = actor(body, 0, 0);
        a->groupID = c.group;
        a->gridZ = c.z;
        on<Design_378_378_DieinPit>(a, "scripts.Design_378_378_DieinPit");
        run(10);
        EXPECT_EQ(alive(a), !c.dies);
        EXPECT_EQ(jukebox->sounds, c.sounds);
        updated.clear();
    }
}

}  // namespace
}  // namespace room_test
