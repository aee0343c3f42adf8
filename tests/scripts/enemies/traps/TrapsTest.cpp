// The traps on the test stage: the spikeball's circle against the circle's
// own formula, its speed-up near the player and the post it takes with it,
// the post that binds the nearest spikeball and hands it its centre, the
// projectile wall's cycles and timing list, and the handlers that place
// spikeballs and deal the walls their rates from data arrays.

#include "RoomStage.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorInstance.h"
#include "com/corvex/behavior/SceneScript.h"
#include "com/corvex/models/Sound.h"
#include "runtime/ClassTable.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/enemies/traps/Design_39_39_RotateAroundPoint.h"
#include "scripts/enemies/traps/Design_415_415_ProjectileWall.h"
#include "scripts/enemies/traps/TrapHandlers.h"
#include "scripts/world/Design_652_652_SpikeballPostBehavior.h"
#include "scripts/world/WorldBehaviors.h"

namespace room_test {

/// The scene's "Jukebox" as the traps reach it: notes the sounds asked for.
class SoundLog : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(SoundLog, SceneScript)
    SoundLog(std::int32_t, runtime::Dynamic) {}
    std::vector<std::string> played;
    void forwardMessage(const std::string&) override {}
    void _customBlock_jb_distancesfx3(const SoundPtr& sound, double noRepeat, double, double, double) {
        played.push_back((sound ? sound->name : std::string("none")) + "/" +
                         scripts::support::numberText(noRepeat));
    }
};

RUNTIME_CLASS_TABLE(SoundLog, "room_test.SoundLog")
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_METHOD(_customBlock_jb_distancesfx3)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(SoundLog)

/// A wall's "Projectile Wall" as the shooter handler reaches it: the rate
/// and delay it was dealt, and its activations.
class WallLog : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(WallLog, ActorScript)
    WallLog(std::int32_t, ActorPtr actor, runtime::Dynamic) : ActorScript(std::move(actor)) {}
    double FireRate = -1, FireDelay = -1;
    int activations = 0;
    void forwardMessage(const std::string&) override {}
    void _customEvent_activate() { ++activations; }
};

RUNTIME_CLASS_TABLE(WallLog, "room_test.WallLog")
    RUNTIME_FIELD(FireRate)
    RUNTIME_FIELD(FireDelay)
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_METHOD(_customEvent_activate)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(WallLog)

/// The scene's "Load Meta Scene" as the handlers wait for it.
class Loader : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Loader, SceneScript)
    Loader(std::int32_t, runtime::Dynamic) {}
    bool _LoadingComplete = false;
    void forwardMessage(const std::string&) override {}
};

RUNTIME_CLASS_TABLE(Loader, "room_test.Loader")
    RUNTIME_FIELD(_LoadingComplete)
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Loader)

namespace {

using scripts::Design_39_39_RotateAroundPoint;
using scripts::Design_415_415_ProjectileWall;
using scripts::Design_416_416_ShooterHandler;
using scripts::Design_419_419_SpikeballHandler;
using scripts::Design_651_651_GeneralGameManager;
using scripts::Design_652_652_SpikeballPostBehavior;
using Rotate = Design_39_39_RotateAroundPoint;
using Post = Design_652_652_SpikeballPostBehavior;
using Wall = Design_415_415_ProjectileWall;

constexpr double DEG = 3.141592653589793 / 180;

struct Traps : RoomStage {
    ActorTypePtr ball, post, body;
    std::shared_ptr<Design_651_651_GeneralGameManager> manager;
    std::shared_ptr<SoundLog> jukebox;
    void SetUp() override {
        RoomStage::SetUp();
        ball = registered(734, 8, 8);
        post = type(2, 16, 16);
        body = type(3, 12, 20);
        manager = attach<Design_651_651_GeneralGameManager>(nullptr, "General Game Manager",
                                                            "scripts.Design_651_651_GeneralGameManager",
                                                            [](Design_651_651_GeneralGameManager&) {});
        jukebox = attach<SoundLog>(nullptr, "Jukebox", "room_test.SoundLog", [](SoundLog&) {});
    }
    /// A spikeball whose centre stands at (x, y), its rotation set by `setup`.
    template <class Setup>
    std::shared_ptr<Rotate> spikeball(double x, double y, Setup setup, bool enabled = true) {
        ActorPtr a = actor(ball, x - 4, y - 4);
        updated.push_back(a);
        return attach<Rotate>(a, "Rotate Around Point", "scripts.Design_39_39_RotateAroundPoint", setup, enabled);
    }
    static ActorPtr of(const std::shared_ptr<Rotate>& r) { return r->actor.lock(); }
    static std::shared_ptr<com::corvex::models::Sound> sound(const std::string& name) {
        return std::make_shared<com::corvex::models::Sound>(0, name, false, false, 0, 1, "ogg", 0);
    }
};

TEST_F(Traps, TheSpikeballCirclesItsCentreAtItsSpeed) {
    // Each step of 10 ms turns the angle by Speed x 0.01 degrees; the centre
    // lies on the circle of the radius taken at activation.
    const struct {
        double speed, startX, startY;
        int steps;
    } cases[] = {{90, 140, 100, 100}, {90, 140, 100, 1}, {-45, 100, 60, 250}, {360, 100, 130, 137}, {0, 70, 100, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + ", " + std::to_string(c.steps) + " steps");
        auto r = spikeball(c.startX, c.startY, [&](Rotate& r) {
            r.CenterX = 100;
            r.CenterY = 100;
            r.Speed = c.speed;
        });
        r->_customEvent_activate();
        EXPECT_EQ(r->_StepSeconds, 0.01);
        const double radius = std::hypot(c.startX - 100, c.startY - 100);
        const double start = std::atan2(c.startY - 100, c.startX - 100);
        EXPECT_NEAR(r->_Distance, radius, 1e-12);
        run(10 * c.steps);
        const double angle = start + c.steps * 0.01 * c.speed * DEG;
        EXPECT_NEAR(of(r)->getXCenter(), 100 + radius * std::cos(angle), 1e-6);
        EXPECT_NEAR(of(r)->getYCenter(), 100 + radius * std::sin(angle), 1e-6);
        EXPECT_GE(r->_Direction, 0);
        EXPECT_LT(r->_Direction, 2 * 3.141592653589793);
        // Pointing away: the angle is the direction, in radians.
        EXPECT_NEAR(std::remainder(of(r)->getAngle() - angle, 2 * 3.141592653589793), 0, 1e-9);
        Script::recycleActor(of(r));
        updated.clear();
    }
}

TEST_F(Traps, TheCircleKeepsOrRetakesItsRadius) {
    // Fixed radius: a push off the circle is undone at the next step.
    auto fixed = spikeball(140, 100, [](Rotate& r) {
        r.CenterX = 100, r.CenterY = 100, r.Speed = 0;
    });
    fixed->_customEvent_activate();
    of(fixed)->setX(of(fixed)->getX() + 25);
    run(10);
    EXPECT_NEAR(of(fixed)->getXCenter(), 140, 1e-9);
    // Free radius: a change of exactly the threshold keeps the old circle,
    // a greater one takes the new.
    for (const double push : {10.0, 10.5}) {
        auto loose = spikeball(150, 100, [](Rotate& r) {
            r.CenterX = 100, r.CenterY = 100, r.Speed = 0, r._FixedRadius = false;
        });
        loose->_customEvent_activate();
        of(loose)->setX(of(loose)->getX() + push);
        run(10);
        EXPECT_EQ(loose->_Distance, push > 10 ? 50 + push : 50) << push;
    }
    // On the centre itself: radius 0, angle 0, and there it stays.
    auto still = spikeball(100, 100, [](Rotate& r) {
        r.CenterX = 100, r.CenterY = 100, r.Speed = 90;
    });
    still->_customEvent_activate();
    run(100);
    EXPECT_EQ(still->_Distance, 0);
    EXPECT_NEAR(of(still)->getXCenter(), 100, 1e-9);
    // Active by attribute, never activated: no step length, so no turning.
    auto held = spikeball(100, 60, [](Rotate& r) {
        r.CenterX = 100, r.CenterY = 100, r.Speed = 90, r._Active = true, r._Distance = 40;
    });
    run(100);
    EXPECT_NEAR(of(held)->getXCenter(), 140, 1e-9) << "held at angle 0";
    // Deactivated, it stays where it is; a disabled one does not move either.
    held->_customEvent_deactivate();
    of(held)->setX(10);
    run(50);
    EXPECT_EQ(of(held)->getX(), 10);
    auto off = spikeball(140, 100, [](Rotate& r) { r.CenterX = 100, r.CenterY = 100, r.Speed = 90; }, false);
    off->_customEvent_activate();
    run(50);
    EXPECT_NEAR(of(off)->getXCenter(), 140, 1e-9);
}

TEST_F(Traps, TheTrapSpeedsUpNearThePlayerForOneCheck) {
    // The checks every 500 ms, in order; the speed after each.
    const struct {
        const char* name;
        double trapDistance, speed2, probability, playerAt;
        bool player;
        std::vector<double> speeds;
    } cases[] = {
        {"in reach, always", 50, 20, 1, 40, true, {20, 10, 20, 10}},
        {"exactly at the distance", 40, 20, 1, 40, true, {20, 10}},
        {"out of reach", 30, 20, 1, 40, true, {10, 10}},
        {"never", 50, 20, 0, 40, true, {10, 10}},
        {"no faster speed", 50, 10, 1, 40, true, {10, 10}},
        {"no player", 50, 20, 1, 40, false, {10, 10}},
        {"no trap: the speed stays as written", 0, 20, 1, 40, true, {15, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        jukebox->played.clear();
        ActorPtr player = actor(body, 100 - 6, 100 + c.playerAt - 10);
        manager->_Player = c.player ? player : nullptr;
        auto r = spikeball(100, 100, [&](Rotate& r) {
            r.CenterX = 100, r.CenterY = 100, r.Speed = 15, r.Speed1 = 10, r.Speed2 = c.speed2;
            r.TrapDistance = c.trapDistance, r.TrapProbability = c.probability;
            r._ActivateSFX = sound("whirr");
        });
        r->_customEvent_activate();
        std::vector<double> speeds;
        for (std::size_t i = 0; i < c.speeds.size(); ++i) {
            run(500);
            speeds.push_back(r->Speed);
        }
        EXPECT_EQ(speeds, c.speeds);
        const auto boosts = std::count(c.speeds.begin(), c.speeds.end(), c.speed2 > 10 ? c.speed2 : -1);
        EXPECT_EQ(jukebox->played.size(), std::size_t(c.trapDistance > 0 ? boosts : 0));
        for (const auto& p : jukebox->played) EXPECT_EQ(p, "whirr/0.5");
        Script::recycleActor(of(r));
        Script::recycleActor(player);
        updated.clear();
    }
}

TEST_F(Traps, TheRotationSoundRepeatsWhileActiveAndTheKillTakesThePost) {
    auto r = spikeball(140, 100, [&](Rotate& r) {
        r.CenterX = 100, r.CenterY = 100, r._RotateSound = sound("hum"), r._RotateSoundRepeat = 0.3;
    });
    run(600);
    EXPECT_TRUE(jukebox->played.empty()) << "not while inactive";
    r->_customEvent_activate();
    run(600);
    EXPECT_EQ(jukebox->played, (std::vector<std::string>{"hum/0.25", "hum/0.25"}));

    // Killed, it recycles its post when it should, and only then.
    const struct {
        bool killPost, enabled, hasPost;
        bool postRecycled;
    } cases[] = {
        {true, true, true, true}, {false, true, true, false}, {true, false, true, false}, {true, true, false, false}};
    for (const auto& c : cases) {
        ActorPtr p = actor(post, 92, 92);
        auto s = spikeball(140, 100, [&](Rotate& r) {
            r._KillPost = c.killPost;
            if (c.hasPost) r.Post = p;
        }, c.enabled);
        Script::recycleActor(of(s));
        EXPECT_EQ(p->recycled, c.postRecycled) << c.killPost << c.enabled << c.hasPost;
    }
}

struct Posts : Traps {
    std::shared_ptr<game::map::MapNode> map;
    void SetUp() override {
        Traps::SetUp();
        map = twoSectors();
    }
    std::shared_ptr<Post> postAt(double x, double y) {
        ActorPtr a = actor(post, x - 8, y - 8);
        return attach<Post>(a, "Spikeball Post", "scripts.Design_652_652_SpikeballPostBehavior", [](Post& p) {
            p.Speed = 30, p.Speed1 = 30, p.Speed2 = 90, p.TrapDistance = 64;
        });
    }
};

TEST_F(Posts, ThePostBindsTheNearestSpikeballAndSwingsItInItsSector) {
    auto far = spikeball(60 + 40, 60, [](Rotate&) {});
    auto near = spikeball(60, 60 + 25, [](Rotate&) {});
    auto p = postAt(60, 60);
    // The camera elsewhere: nothing is searched.
    DrawStack::cameraSector = 1;
    p->_customEvent_CheckPlayerSector();
    EXPECT_FALSE(p->_PlayerinSector);
    EXPECT_EQ(p->_Spikeball, nullptr);
    EXPECT_FALSE(traces.contains("Spikeball is"));

    DrawStack::cameraSector = 0;
    p->_customEvent_CheckPlayerSector();
    ASSERT_EQ(p->_Spikeball, of(near));
    EXPECT_EQ(p->_Distance, 25);
    EXPECT_TRUE(p->_PlayerinSector);
    EXPECT_TRUE(near->_Active);
    EXPECT_FALSE(far->_Active);
    EXPECT_EQ(std::make_tuple(near->CenterX, near->CenterY, near->Speed, near->Speed1, near->Speed2),
              std::make_tuple(60.0, 60.0, 30.0, 30.0, 90.0));
    EXPECT_EQ(near->TrapDistance, 64);
    EXPECT_EQ(near->TrapProbability, 0.5);
    EXPECT_EQ(near->Post, p->actor.lock());
    EXPECT_TRUE(traces.contains("distance of 25"));

    // Elsewhere the swing stops; back, it takes the post's values again.
    DrawStack::cameraSector = 1;
    p->_customEvent_CheckPlayerSector();
    EXPECT_FALSE(near->_Active);
    EXPECT_FALSE(p->_PlayerinSector);
    p->Speed = 45;
    DrawStack::cameraSector = 0;
    p->_customEvent_CheckPlayerSector();
    EXPECT_TRUE(near->_Active);
    EXPECT_EQ(near->Speed, 45);
    EXPECT_EQ(p->_Spikeball, of(near)) << "bound for good";
}

TEST_F(Posts, APostWithoutASpikeballSaysSo) {
    auto gone = spikeball(70, 60, [](Rotate&) {});
    Script::recycleActor(of(gone));
    auto p = postAt(60, 60);
    DrawStack::cameraSector = 0;
    p->_customEvent_CheckPlayerSector();
    EXPECT_EQ(p->_Spikeball, nullptr);
    EXPECT_EQ(p->_Distance, -1);
    EXPECT_FALSE(p->_PlayerinSector);
    EXPECT_TRUE(traces.contains("No spikeball found :("));
}

struct Walls : Traps {
    ActorTypePtr dart, face;
    std::shared_ptr<game::map::MapNode> map;
    void SetUp() override {
        Traps::SetUp();
        dart = registered(732, 4, 4);
        face = type(4, 16, 16);
        map = twoSectors(true);
        // Each floor in its cell's sector, as a built map's are: a shot is
        // made only over a cell of a sector.
        for (std::int32_t r = 0; r < map->height; ++r)
            for (std::int32_t k = 0; k < map->width; ++k)
                map->mapNodes[std::size_t(r)][std::size_t(k)]->sector = map->sectors[k < 5 ? 0 : 1];
        DrawStack::cameraSector = 0;
    }
    /// A wall at (x, y) of the map's first sector, set by `setup` before
    /// its start.
    template <class Setup>
    std::shared_ptr<Wall> wallAt(double x, double y, Setup setup, bool enabled = true) {
        ActorPtr a = actor(face, x, y);
        return attach<Wall>(a, "Projectile Wall", "scripts.Design_415_415_ProjectileWall", setup, enabled);
    }
    /// The live darts.
    int darts() const {
        int n = 0;
        if (const auto all = Script::getActorsOfType(dart))
            for (const auto& d : *all)
                if (const auto a = d.objectAs<com::corvex::models::Actor>(); a && !a->dead && !a->recycled) ++n;
        return n;
    }
};

TEST_F(Walls, TheWallWakesInItsSectorAndFiresOnItsRate) {
    auto w = wallAt(40, 40, [](Wall& w) {
        w.FireRate = 0.5, w._xVel = -8, w._yVel = 0, w._xOffset = 4, w._yOffset = 6;
    });
    run(30);  // Initialize, then activate: no timing list, plain firing
    EXPECT_FALSE(w->ProgrammedTiming);
    EXPECT_EQ(w->actor.lock()->alwaysSimulate, true);
    // The sector test with no delay fires within itself.
    w->_customEvent_CheckPlayerSector();
    EXPECT_TRUE(w->_PlayerinSector);
    EXPECT_TRUE(traces.contains(w->actor.lock()->toString() + " is awake!"));
    ASSERT_EQ(darts(), 1);
    const auto shot = Script::lastCreatedActor;
    EXPECT_EQ(std::make_pair(shot->getX(), shot->getY()), std::make_pair(44.0, 46.0));
    EXPECT_EQ(std::make_pair(shot->getXVelocity(), shot->getYVelocity()), std::make_pair(-8.0, 0.0));
    run(1000);
    EXPECT_EQ(darts(), 3) << "every half second";
    // Elsewhere: the cycle already due runs once, then the wall is silent.
    DrawStack::cameraSector = 1;
    w->_customEvent_CheckPlayerSector();
    EXPECT_FALSE(w->_PlayerinSector);
    run(2000);
    EXPECT_EQ(darts(), 4);
    EXPECT_EQ(w->_TimingIndex, 4);
    // Back in, with a delay of 1.5 s: the first shot comes 1500 ms later.
    DrawStack::cameraSector = 0;
    w->FireDelay = 1.5;
    w->_customEvent_CheckPlayerSector();
    run(1490);
    EXPECT_EQ(darts(), 4);
    run(10);
    EXPECT_EQ(darts(), 5);
    // Out and straight back in, within a cycle: the new visit's chain
    // replaces the one still due, and the rate stays one shot a half second.
    w->FireDelay = 0;
    DrawStack::cameraSector = 1;
    w->_customEvent_CheckPlayerSector();
    DrawStack::cameraSector = 0;
    w->_customEvent_CheckPlayerSector();
    EXPECT_EQ(darts(), 6);
    run(1000);
    EXPECT_EQ(darts(), 8);
}

TEST_F(Walls, TheTimingListGivesEachCycleItsChance) {
    // The index is raised before it is read: item 0 comes in the n-th cycle.
    const struct {
        const char* timing;
        std::vector<int> fired;  // per cycle
    } cases[] = {
        {"1,0,0,0", {0, 0, 0, 1, 0, 0, 0, 1}},
        {"1", {1, 1, 1}},
        {"0,-1", {0, 0, 0, 0}},
        {"1,,x,-1,2 ,0.0", {0, 0, 0, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timing);
        auto w = wallAt(40, 40, [&](Wall& w) { w.TimingData = c.timing; });
        run(30);
        ASSERT_TRUE(w->ProgrammedTiming);
        std::vector<int> fired;
        for (std::size_t k = 0; k < c.fired.size(); ++k) {
            const int before = darts();
            w->_customEvent_InitFire();
            fired.push_back(darts() - before);
        }
        EXPECT_EQ(fired, c.fired);
        Script::recycleActor(w->actor.lock());
    }
    // "Generator Destroyed" keeps the list from being made.
    set("Generator Destroyed", runtime::Dynamic(true));
    auto plain = wallAt(40, 40, [](Wall& w) { w.TimingData = "0"; });
    run(30);
    EXPECT_FALSE(plain->ProgrammedTiming);
    EXPECT_EQ(plain->_TimingArray, nullptr);
    // Programmed timing turned on with no list: no shot, said once.
    plain->ProgrammedTiming = true;
    const int before = darts();
    plain->_customEvent_InitFire();
    plain->_customEvent_InitFire();
    EXPECT_EQ(darts(), before);
    EXPECT_TRUE(traces.contains("no timing list"));
}

TEST_F(Walls, RatesTooShortToRepeatAndWallsGoneEndTheChain) {
    // 11 ms: the next cycle falls due in the next step.
    auto quick = wallAt(40, 40, [](Wall& w) { w.FireRate = 0.011; });
    run(30);
    quick->_customEvent_CheckPlayerSector();
    run(50);
    EXPECT_EQ(darts(), 1 + 4) << "the first cycle counted down from outside the step, then one a step";
    Script::recycleActor(quick->actor.lock());
    // One step or less, zero and negative and no number alike: the wall
    // fires once each time the player comes in, and a step always ends.
    for (const double rate : {0.01, 0.0, -4.0, std::nan("")}) {
        SCOPED_TRACE(rate);
        auto w = wallAt(40, 40, [rate](Wall& w) { w.FireRate = rate; });
        run(30);
        const int before = darts();
        w->_customEvent_CheckPlayerSector();
        run(500);
        EXPECT_EQ(darts(), before + 1);
        Script::recycleActor(w->actor.lock());
    }
    // A wall recycled while its cycle is due never runs it.
    auto gone = wallAt(40, 40, [](Wall& w) { w.FireDelay = 0.2; });
    run(30);
    gone->_customEvent_CheckPlayerSector();
    const int before = darts();
    Script::recycleActor(gone->actor.lock());
    run(500);
    EXPECT_EQ(darts(), before);
    // A wall whose projectile type the game lacks shoots nothing and says so.
    auto empty = wallAt(40, 40, [](Wall& w) { w._ProjectileType = nullptr; });
    run(30);
    empty->_customEvent_CheckPlayerSector();
    EXPECT_EQ(darts(), before);
    EXPECT_TRUE(traces.contains("has no projectile type to shoot"));
}

struct Handlers : Walls {
    ActorTypePtr walls[2];
    void SetUp() override {
        Walls::SetUp();
        walls[0] = registered(667);
        walls[1] = registered(669);
        // The spikeballs the handler makes carry their rotation, as the game's
        // data gives it.
        Data::instance->behaviors = std::make_shared<com::corvex::utils::LazyIntMap>(
            std::make_shared<runtime::IntMap>(), nullptr);
        Data::instance->behaviors->set(
            39, runtime::Dynamic(std::make_shared<com::corvex::behavior::Behavior>(
                    nullptr, nullptr, 39, "Rotate Around Point", "scripts.Design_39_39_RotateAroundPoint", true, false,
                    std::make_shared<runtime::TextMap>(), "actor", false)));
        // Simple physics: the engine starts no behaviour of an actor of
        // minimal physics.
        ball->physicsMode = 1;
        ball->behaviorValues = std::make_shared<runtime::TextMap>();
        (*ball->behaviorValues)["39"] =
            runtime::Dynamic(std::make_shared<com::corvex::behavior::BehaviorInstance>(39, nullptr));
    }
    std::shared_ptr<WallLog> wall(int kind) {
        return attach<WallLog>(actor(walls[kind], 0, 0), "Projectile Wall", "room_test.WallLog", [](WallLog&) {});
    }
    std::vector<ActorPtr> spikeballs() const {
        std::vector<ActorPtr> out;
        if (const auto all = Script::getActorsOfType(ball))
            for (const auto& d : *all)
                if (const auto a = d.objectAs<com::corvex::models::Actor>(); a && !a->dead && !a->recycled)
                    out.push_back(a);
        return out;
    }
};

TEST_F(Handlers, TheShooterHandlerDealsItsPairsToTheWallsInTurn) {
    const struct {
        const char* data;
        std::vector<int> kinds;
        std::vector<std::pair<double, double>> dealt;
    } cases[] = {
        {"30,5", {0, 0, 0}, {{30, 5}, {30, 5}, {30, 5}}},
        {"30,5,60,10", {1, 0, 1}, {{30, 5}, {60, 10}, {30, 5}}},  // the type 667 first
        {"30,5,60", {0, 0, 0}, {{30, 5}, {60, 0}, {5, 60}}},      // the index wraps over the items
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        std::vector<std::shared_ptr<WallLog>> logs;
        for (int k : c.kinds) logs.push_back(wall(k));
        auto h = attach<Design_416_416_ShooterHandler>(nullptr, "Shooter Handler", "scripts.Design_416_416_ShooterHandler",
                                                       [&](Design_416_416_ShooterHandler& h) { h.DataArray = c.data; });
        run(40);
        for (const auto& l : logs) EXPECT_EQ(l->activations, 0) << "not before 50 ms";
        run(10);
        // Dealt in the order of the types, then of the engine's lists.
        std::vector<std::shared_ptr<WallLog>> order;
        for (int kind : {0, 1})
            for (std::size_t k = 0; k < logs.size(); ++k)
                if (c.kinds[k] == kind) order.push_back(logs[k]);
        for (std::size_t k = 0; k < order.size(); ++k) {
            EXPECT_EQ(std::make_pair(order[k]->FireRate, order[k]->FireDelay), c.dealt[k]) << k;
            EXPECT_EQ(order[k]->activations, 1);
        }
        for (const auto& l : logs) Script::recycleActor(l->actor.lock());
    }
    // In a room whose map is still loading, the walls are dealt their pairs
    // once it has loaded.
    auto loader = attach<Loader>(nullptr, "Load Meta Scene", "room_test.Loader", [](Loader&) {});
    auto waiting = wall(0);
    attach<Design_416_416_ShooterHandler>(nullptr, "Shooter Handler", "scripts.Design_416_416_ShooterHandler",
                                          [](Design_416_416_ShooterHandler& h) { h.DataArray = "2,1"; });
    run(300);
    EXPECT_EQ(waiting->activations, 0);
    loader->_LoadingComplete = true;
    run(50);
    EXPECT_EQ(waiting->activations, 1);
    EXPECT_EQ(waiting->FireRate, 2);
    Script::recycleActor(waiting->actor.lock());
    // A dead wall takes no pair; an empty list deals nothing.
    auto dead = wall(0), live = wall(0);
    dead->actor.lock()->dead = true;
    attach<Design_416_416_ShooterHandler>(nullptr, "Shooter Handler", "scripts.Design_416_416_ShooterHandler",
                                          [](Design_416_416_ShooterHandler& h) { h.DataArray = "30,5,60,10"; });
    auto none = wall(1);
    attach<Design_416_416_ShooterHandler>(nullptr, "Shooter Handler", "scripts.Design_416_416_ShooterHandler",
                                          [](Design_416_416_ShooterHandler&) {});
    run(50);
    EXPECT_EQ(dead->activations, 0);
    EXPECT_EQ(std::make_pair(live->FireRate, live->FireDelay), std::make_pair(30.0, 5.0));
    EXPECT_EQ(none->activations, 1) << "from the first handler only";
}

TEST_F(Handlers, TheSpikeballHandlerMakesASpikeballPerRow) {
    // The map's placements still loading do not hold the spikeballs back:
    // they are the handler's own, there for the posts to find.
    attach<Loader>(nullptr, "Load Meta Scene", "room_test.Loader", [](Loader&) {});
    auto h = attach<Design_419_419_SpikeballHandler>(
        nullptr, "Spikeball Handler", "scripts.Design_419_419_SpikeballHandler",
        [](Design_419_419_SpikeballHandler& h) { h.DataArray = "100,50,1,24,90,10,20,0"; });
    run(40);
    EXPECT_TRUE(spikeballs().empty());
    run(10);
    const auto made = spikeballs();
    ASSERT_EQ(made.size(), 2u);

    // The first row: x 24 + 100 + 192, y 50, at grid height 32; its centre
    // 292, 50 and its speed 90 in its rotation. The second row: eight items,
    // so 0 for its offset and speed.
    const struct {
        double x, y, z, centreX, centreY, speed;
    } want[] = {{316, 50, 32, 292, 50, 90}, {10, 20, 0, 10, 20, 0}};
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const ActorPtr& a = made[k];
        EXPECT_EQ(std::make_pair(a->getX(), a->getY()), std::make_pair(want[k].x, want[k].y));
        EXPECT_EQ(a->gridZ, want[k].z);
        EXPECT_EQ(a->getValue("Rotate Around Point", "CenterX").toFloat(), want[k].centreX);
        EXPECT_EQ(a->getValue("Rotate Around Point", "CenterY").toFloat(), want[k].centreY);
        EXPECT_EQ(a->getValue("Rotate Around Point", "Speed").toFloat(), want[k].speed);
        EXPECT_FALSE(a->getValue("Rotate Around Point", "_Active").toBool()) << "a post activates it";
    }
    EXPECT_TRUE(traces.contains("Spikeball Handler [100,50,1,24,90,10,20,0]")) << traces.all();
    EXPECT_EQ(h->_i, 10);
}

TEST_F(Handlers, BadSpikeballRowsAreLeftOut) {
    // A row that gives no place is traced and left out; the others stand.
    attach<Design_419_419_SpikeballHandler>(
        nullptr, "Spikeball Handler", "scripts.Design_419_419_SpikeballHandler",
        [](Design_419_419_SpikeballHandler& h) { h.DataArray = "north,50,0,10,90,40,60,0,10,90,,"; });
    run(50);
    EXPECT_EQ(spikeballs().size(), 1u);
    EXPECT_TRUE(traces.contains("gives no place"));
    // A game without the spikeball's actor type makes none, and says so.
    resources->set(734, runtime::Dynamic());
    attach<Design_419_419_SpikeballHandler>(nullptr, "Spikeball Handler", "scripts.Design_419_419_SpikeballHandler",
                                            [](Design_419_419_SpikeballHandler& h) { h.DataArray = "40,60,0,10,90"; });
    run(50);
    EXPECT_EQ(spikeballs().size(), 1u);
    EXPECT_TRUE(traces.contains("the game has no spikeball"));
}

}  // namespace
}  // namespace room_test
