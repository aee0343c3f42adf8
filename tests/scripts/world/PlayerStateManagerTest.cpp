// The player's state manager on the test stage: the set-up on Ready with the
// state, direction and velocity kept across rooms, the machine's table of
// events per state and control, walking the eight ways up to the speed limit
// and gliding to rest, the jump from the floor and its landing, steering in
// the air, the push back of a hurt player, the two blocks by name, the lock,
// and the sector kept under the player.

#include "RoomStage.h"

#include <algorithm>
#include <cmath>

#include "com/corvex/input/Input.h"
#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/SceneScript.h"
#include "com/corvex/models/Scene.h"
#include "game/actors/StateManager.h"
#include "game/actors/YActor.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/DrawStack.h"
#include "runtime/ClassTable.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/world/Design_321_321_StateManager.h"
#include "scripts/world/IsoBehaviors.h"

namespace room_test {

/// A scene behaviour that notes the jukebox's and the HUD's blocks and any
/// other message sent to it by name, and holds "_Player".
class SceneNotes : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(SceneNotes, SceneScript)
    SceneNotes(std::int32_t, runtime::Dynamic) {}
    std::vector<std::string> heard;
    ActorPtr _Player;
    void forwardMessage(const std::string& msg) override { heard.push_back(msg); }
    // The delay goes into the note as text, so a test can ask for "play_sfx2 0.5" and check the
    // sound request and its delay together. The sound itself is not noted.
    void _customBlock_play_sfx2(const runtime::Dynamic&, double delay) {
        heard.push_back("play_sfx2 " + scripts::support::numberText(delay));
    }
    void _customBlock_jb2_playsfx(const runtime::Dynamic&) { heard.push_back("jb2_playsfx"); }
    void _customBlock_hud_msg2(const std::string& text) { heard.push_back("msg2 " + text); }
    void _customBlock_hud_setmessage(const std::string& text) { heard.push_back("msg " + text); }
    void _customBlock_hud_reducemv(double m) { heard.push_back("reducemv " + scripts::support::numberText(m)); }
    // Matches whole entries, so the argument text has to be part of what is asked for.
    std::size_t count(const std::string& what) const { return std::size_t(std::count(heard.begin(), heard.end(), what)); }
};

RUNTIME_CLASS_TABLE(SceneNotes, "room_test.SceneNotes")
    RUNTIME_FIELD_KEEP(_Player)
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_METHOD(_customBlock_play_sfx2)
    RUNTIME_METHOD(_customBlock_jb2_playsfx)
    RUNTIME_METHOD(_customBlock_hud_msg2)
    RUNTIME_METHOD(_customBlock_hud_setmessage)
    RUNTIME_METHOD(_customBlock_hud_reducemv, 0.0)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(SceneNotes)

/// An actor behaviour that notes every message that it lacks a method for:
/// the events the machine shouts to its actor.
class ActorNotes : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(ActorNotes, ActorScript)
    ActorNotes(std::int32_t, ActorPtr actor, runtime::Dynamic) : ActorScript(std::move(actor)) {}
    // Entries keep the full event name, with the "_customEvent_" prefix.
    std::vector<std::string> heard;
    void forwardMessage(const std::string& msg) override { heard.push_back(msg); }
};

// The machine's events must stay out of this table. An event listed as a method would be called as
// one and would no longer reach forwardMessage.
RUNTIME_CLASS_TABLE(ActorNotes, "room_test.ActorNotes")
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(ActorNotes)

namespace {

using game::actors::StateManager;
using game::actors::YActor;
using scripts::Design_285_285_IsometricPhysics;
using PlayerStates = scripts::Design_321_321_StateManager;
using Input = com::corvex::Input;

// The order matters: the walking test uses indexes into this array for its grid and screen steps,
// so up is 0 and left is 3.
const char* const ARROWS[] = {"up", "right", "down", "left"};

// The player with its state manager, the physics and three listening scene behaviours. Time moves
// in steps of 10 ms, so run(100) is ten steps. The velocity in the ground plane is read from the
// game record and the vertical one from the engine's grid, which is why speed() and vz() have
// different sources.
struct PlayerStage : RoomStage {
    std::shared_ptr<Design_285_285_IsometricPhysics> physics;
    std::shared_ptr<SceneNotes> jukebox, hud, world;
    std::shared_ptr<ActorNotes> notes;
    std::shared_ptr<PlayerStates> sm;
    std::shared_ptr<YActor> record;
    ActorPtr player;

    void SetUp() override {
        RoomStage::SetUp();
        Input::resetStatics();
        // Each control gets a key code of its own, from 37 for "up" to 43 for "action3", so
        // pressing one cannot set off another.
        int code = 37;
        for (const char* name : {"up", "right", "down", "left", "action1", "action2", "action3"})
            Input::define(name, {code++});
        BrenicEngine::setFloor(1, 1, 0, true);
        BrenicEngine::setIsometricGravity(0, 0, 500);
        physics = attach<Design_285_285_IsometricPhysics>(
            nullptr, "Isometric Physics", "scripts.Design_285_285_IsometricPhysics",
            [](Design_285_285_IsometricPhysics& p) { p._GravityReady = p._VelocityReady = true; });
        // The state manager finds its partners by behaviour name, so one class stands for all
        // three and each instance hears just what is addressed to its name.
        auto notesOn = [this](const char* name) {
            return attach<SceneNotes>(nullptr, name, "room_test.SceneNotes", [](SceneNotes&) {});
        };
        jukebox = notesOn("Jukebox");
        hud = notesOn("HUD Behavior");
        world = notesOn("General Game Manager");

        // Six states by eight directions make 48 names such as "walk-9". The directions are laid
        // out like a number pad, and 5, the middle, is no direction.
        std::vector<std::string> animations;
        for (const char* state : {"idle", "walk", "jump", "attack", "item", "dmg"})
            for (const char* dir : {"1", "2", "3", "4", "6", "7", "8", "9"})
                animations.push_back(std::string(state) + "-" + dir);
        player = actor(type(1, 16, 16, 0xFF808080u, animations), 40, 40);
        BrenicEngine::makeActorIsometric2(player, 0, std::string("plain"));
        BrenicEngine::setZGravity(player, true);
        BrenicEngine::setZFloor(player, true);
        // The game record whose velocity the walking drives.
        record = std::make_shared<YActor>();
        // The link goes both ways: the record knows its actor, and the actor carries the record.
        record->owner = player;
        player->brenicData = record;
        // Puts the player among the actors that run() updates.
        updated.push_back(player);
        notes = attach<ActorNotes>(player, "Notes", "room_test.ActorNotes", [](ActorNotes&) {});
        // The attributes below are written after the attach and are read at Ready, so a test can
        // still replace them before it shouts that event.
        sm = attach<PlayerStates>(player, "State Manager", "scripts.Design_321_321_StateManager", [](PlayerStates&) {});
        set("Player State", runtime::Dynamic(std::string("idle")));
        set("Player Direction", runtime::Dynamic(std::string("1")));
        set("Attack Time", runtime::Dynamic(10.0));
    }
    // The key states and the current maps are static and outlive the fixture, so they are cleared
    // here to keep one test's held keys or map out of the next.
    void TearDown() override {
        Input::resetStatics();
        game::map::MapNode::currentMap = nullptr;
        game::render::DrawStack::currentMap = nullptr;
        RoomStage::TearDown();
    }

    // Two steps pass after the event so that the floor contact is known; the jump needs it. Tests
    // that check the state right at entry shout the event themselves and run no step.
    void ready() {
        player->shout("_customEvent_Ready", nullptr);
        run(20);  // on the floor
    }
    // The keys stay down over later steps until they are released.
    void hold(std::initializer_list<const char*> keys) {
        for (const char* k : keys) Input::simulateKeyPress(k);
    }
    // Lets go of the four arrows and leaves the action keys as they are.
    void releaseAll() {
        for (const char* k : ARROWS) Input::simulateKeyRelease(k);
    }
    // Down and up with no step in between, so the events noted after a press come from the control
    // and not from a passing step.
    void press(const char* name) {
        control(name, true);
        control(name, false);
    }
    std::string state() const { return StateManager::getState(player); }
    std::string direction() const { return StateManager::getDirection(player); }
    double speed() const { return record->velocity(); }
    double z() const { return BrenicEngine::gridActorPosition(2, player); }
    double vz() const { return BrenicEngine::gridActorVelocity(2, player); }
    // Wraps one value as the argument list that say() takes.
    static runtime::ListPtr list(const runtime::Dynamic& v) { return std::make_shared<runtime::List>(runtime::List{v}); }
};

TEST_F(PlayerStage, ReadyBuildsTheMachineAndRestoresTheKeptStateDirectionAndVelocity) {
    set("Player Direction", runtime::Dynamic(std::string("3")));
    set("Entrance xVel", runtime::Dynamic(1.5));
    set("Entrance yVel", runtime::Dynamic(-2));
    set("Entrance X", runtime::Dynamic(40));
    // Before Ready nothing listens to the controls.
    hold({"right"});
    // Three steps with a held arrow and a pressed action would walk or jump if the machine were
    // already listening.
    press("action1");
    run(30);
    EXPECT_EQ(state(), "");
    EXPECT_EQ(record->vx, 0);
    EXPECT_FALSE(sm->_Ready);
    releaseAll();

    // No step follows, because slowing on the floor would change the entrance velocities before
    // they are compared.
    player->shout("_customEvent_Ready", nullptr);
    EXPECT_TRUE(sm->_Ready);
    EXPECT_EQ(world->_Player, player);
    EXPECT_EQ(state(), "idle");
    EXPECT_EQ(direction(), "3");
    EXPECT_EQ(player->getAnimation(), "idle-3");
    EXPECT_EQ(BrenicEngine::gridActorVelocity(0, player), 1.5);
    EXPECT_EQ(BrenicEngine::gridActorVelocity(1, player), -2);
    EXPECT_EQ(vz(), 0);
    // Just the X position was stored, so the other two print as null. The missing vertical
    // velocity prints as null too, but is applied as 0.
    EXPECT_TRUE(traces.contains("Enter room with state positions: 40,null,null"));
    EXPECT_TRUE(traces.contains("Enter room with state velocities: 1.5,-2,null"));
}

TEST_F(PlayerStage, ASecondReadyStartsAgainWithoutDoublingTheControls) {
    ready();
    hold({"down"});
    run(10);
    sm->_customBlock_sm_setstate("walk");
    player->shout("_customEvent_Ready", nullptr);
    EXPECT_EQ(state(), "walk") << "the kept state, entered anew";
    // Cleared so that the next step shows a single gain. A walk control registered twice would add
    // more than 1.25.
    record->vx = record->vy = 0;
    notes->heard.clear();
    run(10);
    EXPECT_NEAR(speed(), 1.25, 1e-9) << "one walk step";
    releaseAll();
    notes->heard.clear();
    press("action1");
    // Comparing the whole list catches a second "jump1", which a mere search for the event would
    // miss.
    EXPECT_EQ(notes->heard, std::vector<std::string>{"_customEvent_jump1"});
}

TEST_F(PlayerStage, WithoutAKeptStateOrDirectionANewGamesAreTaken) {
    // Replaces the entire attribute map, so the state and direction from SetUp are gone as well
    // and the machine has to fall back on "idle" and "1".
    engine->gameAttributes = std::make_shared<runtime::TextMap>();
    player->shout("_customEvent_Ready", nullptr);
    EXPECT_EQ(state(), "idle");
    EXPECT_EQ(direction(), "1");
    hold({"left"});
    run(10);
    EXPECT_EQ(state(), "walk");
}

TEST_F(PlayerStage, TheEngineStepRunsTheMachineThePhysicsAndTheListenerInThatOrder) {
    auto step = [this](int n) {
        for (int i = 0; i < n; ++i) {
            // Input is updated after the engine, so a key pressed between two steps still counts
            // as newly pressed while the engine runs.
            engine->update(Engine::STEP_SIZE);
            Input::update();
        }
    };
    // From here the engine alone steps the player, since the order of its listeners is what this
    // test is about.
    updated.clear();
    engine->scene = std::make_shared<com::corvex::models::Scene>(1, "Stage");
    player->makeAlwaysSimulate(true);
    // Simple physics, as every actor type of the game: the engine calls no
    // update listener of an actor with minimal physics.
    player->physicsMode = 1;
    player->shout("_customEvent_Ready", nullptr);
    step(2);
    ASSERT_TRUE(BrenicEngine::isOnFloor(player));
    hold({"down", "right"});
    step(1);
    EXPECT_EQ(state(), "walk");
    // Down and right add up to the grid step (2, 0), so the whole gain falls on x. Slowing in the
    // same step would leave 1.25 * 0.7 = 0.875.
    EXPECT_NEAR(record->vx, 1.25, 1e-9) << "walked, not slowed, in the same step";
    Input::simulateKeyPress("action1");
    step(1);
    EXPECT_EQ(state(), "jump");
    EXPECT_FALSE(BrenicEngine::isOnFloor(player)) << "lifted in the step of the press";
    releaseAll();
    // The cap of 300 steps turns a jump that does not end into a failed check instead of an
    // endless loop.
    int steps = 0;
    while (steps < 300 && state() == "jump") step(1), ++steps;
    EXPECT_LT(steps, 300);
    EXPECT_TRUE(BrenicEngine::isOnFloor(player));
    EXPECT_EQ(state(), "idle");
}

struct Entry {
    const char* state;
    double zVel;
    int backToIdleMs;  // 0: a jump that goes on
};

struct RoomEntry : PlayerStage, ::testing::WithParamInterface<Entry> {};

// A kept jump rises with its stored 20 and not with the 32 of a fresh jump, so entering the state
// must not lift the player again.
TEST_P(RoomEntry, GoesThroughTheKeptStateFromItsStart) {
    const Entry& c = GetParam();
    set("Player State", runtime::Dynamic(std::string(c.state)));
    set("Entrance zVel", runtime::Dynamic(c.zVel));
    player->shout("_customEvent_Ready", nullptr);
    EXPECT_EQ(state(), c.state);
    EXPECT_EQ(vz(), c.zVel) << "the velocity comes before the state";
    if (c.backToIdleMs) {
        // Checks both sides of the deadline. "item" still holds at 1490 ms and is back to "idle"
        // at 1500 ms, counted from Ready.
        run(c.backToIdleMs - 10);
        EXPECT_EQ(state(), c.state);
        run(10);
        EXPECT_EQ(state(), "idle");
        EXPECT_EQ(attribute("Player State").toText(), "idle");
    } else {
        run(10);
        EXPECT_GT(z(), 0) << "still rising";
        run(1000);
        EXPECT_EQ(state(), "idle") << "landed";
    }
}

// The 10000 ms of "attack" come from the "Attack Time" of 10 seconds that SetUp stores, so the two
// must change together.
INSTANTIATE_TEST_SUITE_P(KeptStates, RoomEntry,
                         ::testing::Values(Entry{"jump", 20, 0}, Entry{"attack", 0, 10000}, Entry{"item", 0, 1500},
                                           Entry{"dmg", 0, 650}),
                         [](const auto& info) { return std::string(info.param.state); });

TEST_F(PlayerStage, ControlTableFiresTheEventOfEachStateAndControl) {
    ready();
    // Locked, the events change nothing, so every state stays to be read.
    sm->_Lock = true;
    // One row per state. An empty text means that no event may be heard, and an init event is
    // expected for the three timed states alone.
    struct Row {
        const char* state;
        const char *init, *continuous, *action1, *action2, *action3;
    } rows[] = {
        {"idle", "", "motion1", "jump1", "sword1", "bow1"},
        {"walk", "", "motion1", "jump1", "sword1", "bow1"},
        {"jump", "", "motion2", "", "", ""},
        {"item", "inititem", "", "", "", ""},
        {"attack", "initattack", "", "", "", ""},
        {"dmg", "initdmg", "motiondmg", "stunnedmsg", "stunnedmsg", "stunnedmsg"},
    };
    // Joins the events heard since the last call, without their prefix, and empties the list, so
    // each check sees just what its own action caused.
    auto heard = [this] {
        std::string out;
        for (const auto& m : notes->heard) out += (out.empty() ? "" : " ") + m.substr(std::string("_customEvent_").size());
        notes->heard.clear();
        return out;
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.state);
        sm->_customBlock_sm_setstate("idle");
        // The tested state has to be entered from a different one, since entering it again fires
        // nothing. For "idle" the way goes over "walk"; the others start from "idle".
        sm->_customBlock_sm_setstate(r.state == std::string("idle") ? "walk" : "idle");
        // Drops the events of the way here, so the row's init event stands alone.
        notes->heard.clear();
        sm->_customBlock_sm_setstate(r.state);
        EXPECT_EQ(heard(), r.init);
        const char* actions[] = {r.action1, r.action2, r.action3};
        for (int i = 0; i < 3; ++i) {
            const std::string control = "action" + std::to_string(i + 1);
            press(control.c_str());
            EXPECT_EQ(heard(), actions[i]) << control;
        }
        EXPECT_EQ(state(), r.state);
        // One step, so the continuous event must be heard exactly once.
        run(10);
        EXPECT_EQ(heard(), r.continuous);
    }
    // Entering the current state again fires nothing but stores it.
    set("Player State", runtime::Dynamic(std::string("x")));
    // Relies on "dmg" being the last row, which leaves it as the current state. The attribute was
    // changed to "x" to show that it is written again.
    sm->_customBlock_sm_setstate("dmg");
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(attribute("Player State").toText(), "dmg");
}

TEST_F(PlayerStage, WalkingEachWayReachesWalkSpeedAndGlidesToRest) {
    ready();
    // The grid steps of the four arrows, and their screen directions.
    const int gridX[] = {-1, 1, 1, -1}, gridY[] = {-1, -1, 1, 1};
    const int screenX[] = {0, 1, 0, -1}, screenY[] = {-1, 0, 1, 0};
    // Each way lists indexes into ARROWS: the four single arrows, then the four pairs of
    // neighbours.
    const std::vector<std::vector<int>> ways = {{0}, {1}, {2}, {3}, {0, 1}, {1, 2}, {2, 3}, {3, 0}};
    for (const auto& way : ways) {
        double gx = 0, gy = 0;
        int sx = 0, sy = 0;
        for (int k : way) gx += gridX[k], gy += gridY[k], sx += screenX[k], sy += screenY[k];
        // Brings every way to the same speed. Up is (-1, -1) with length 1.414 and up with right
        // is (0, -2) with length 2; after the division both reach 6.
        const double len = std::hypot(gx, gy);
        // The number pad code of the screen direction. Up gives 5 + 0 + 3 = 8, up with right gives
        // 5 + 1 + 3 = 9, and down with left gives 5 - 1 - 3 = 1.
        const std::string code = std::to_string(5 + sx - 3 * sy);
        SCOPED_TRACE(code);
        for (int k : way) Input::simulateKeyPress(ARROWS[k]);
        // Emptied before the first step, so the 10 ms and the 100 ms below add up to 11 requests.
        jukebox->heard.clear();
        run(10);
        EXPECT_EQ(state(), "walk");
        EXPECT_EQ(direction(), code);
        EXPECT_EQ(attribute("Player Direction").toText(), code);
        EXPECT_EQ(player->getAnimation(), "walk-" + code);
        EXPECT_NEAR(speed(), 1.25, 1e-9) << "one step's gain";
        run(100);
        EXPECT_NEAR(record->vx, 6 * gx / len, 1e-9);
        EXPECT_NEAR(record->vy, 6 * gy / len, 1e-9);
        EXPECT_EQ(jukebox->count("play_sfx2 0.5"), 11u) << "asked in every step";

        // Released at full speed: 0.7 a step on the floor until below 0.3.
        releaseAll();
        run(10);
        EXPECT_NEAR(speed(), 6 * 0.7, 1e-9);
        run(80);
        // Nine steps leave 6 * 0.7^9, about 0.242, the first value below 0.3 (eight leave about
        // 0.346). The player still walks in that step; the next one stops it and returns to
        // "idle".
        EXPECT_NEAR(speed(), 6 * std::pow(0.7, 9), 1e-9);
        EXPECT_EQ(state(), "walk");
        run(10);
        EXPECT_EQ(speed(), 0);
        EXPECT_EQ(state(), "idle");
        EXPECT_EQ(attribute("Player State").toText(), "idle");
        EXPECT_EQ(direction(), code) << "facing kept";
    }
    // Opposite arrows, or three, are no direction: no walking.
    for (auto keys : {std::vector<const char*>{"up", "down"}, std::vector<const char*>{"left", "up", "right"}}) {
        // Up and down cancel out, but left, up and right add up to the same grid step as up alone.
        // That they do not walk shows that the combination itself is refused.
        for (const char* k : keys) Input::simulateKeyPress(k);
        run(50);
        EXPECT_EQ(speed(), 0);
        EXPECT_EQ(state(), "idle");
        releaseAll();
    }
}

TEST_F(PlayerStage, JumpOnlyFromTheFloorKeepsGroundSpeedSteersOneWayAndLands) {
    ready();
    ASSERT_TRUE(BrenicEngine::isOnFloor(player));
    // Up with right is the grid step (0, -2), so the jump moves along y alone and a later change
    // of x would stand out.
    hold({"up", "right"});
    run(30);
    ASSERT_EQ(direction(), "9");
    const double vy = record->vy;
    press("action1");
    EXPECT_EQ(vz(), 32);
    EXPECT_EQ(state(), "jump");
    EXPECT_EQ(attribute("Player State").toText(), "jump");
    EXPECT_EQ(player->getAnimation(), "jump-9");
    EXPECT_EQ(record->vy, vy) << "the ground-plane velocity stays";
    run(10);
    EXPECT_FALSE(BrenicEngine::isOnFloor(player));
    // In the air "action1" binds nothing, and the event itself asks for a floor.
    const double rising = vz();
    press("action1");
    // Calls the event past the control table, to reach its own check for the floor.
    sm->_customEvent_jump1();
    EXPECT_EQ(vz(), rising);
    // Holding the jump's way keeps accelerating up to the limit.
    run(50);
    EXPECT_NEAR(record->vy, -6, 1e-9);
    // Another way does not turn the player: it slows by the root of 0.7.
    releaseAll();
    hold({"left"});
    run(10);
    // One step in the air leaves about 5.02 of 6, where the floor would leave 4.2. The x velocity
    // stays 0 although left points to (-1, 1), so the new key adds nothing.
    EXPECT_NEAR(record->vy, -6 * std::sqrt(0.7), 1e-9);
    EXPECT_EQ(record->vx, 0);
    EXPECT_EQ(direction(), "9");
    releaseAll();

    jukebox->heard.clear();
    int steps = 0;
    while (steps < 300 && !BrenicEngine::isOnFloor(player)) run(10), ++steps;
    EXPECT_LT(steps, 300);
    EXPECT_EQ(z(), 0);
    // Already "idle" in the step that touches the floor, with one sound asked for.
    EXPECT_EQ(state(), "idle");
    EXPECT_EQ(jukebox->count("jb2_playsfx"), 1u) << "the landing sound";
    // Asked once more in the next step (the jukebox does not repeat a sound
    // within its delay), then no more.
    run(50);
    EXPECT_EQ(jukebox->count("jb2_playsfx"), 2u);
}

TEST_F(PlayerStage, AFallWithoutJumpingAlsoLands) {
    ready();
    BrenicEngine::setActorVelocity(2, player, 5);  // lifted off by something else
    run(10);
    ASSERT_FALSE(BrenicEngine::isOnFloor(player));
    EXPECT_EQ(state(), "idle");
    // Set by hand, so that "idle" at the end is a change and not the state left from before.
    sm->_customBlock_sm_setstate("walk");
    jukebox->heard.clear();
    for (int i = 0; i < 100 && !BrenicEngine::isOnFloor(player); ++i) run(10);
    // One step more than the contact. The fall asks for its sound once in all, while the jump
    // above asks a second time in the step after landing.
    run(10);
    EXPECT_EQ(jukebox->count("jb2_playsfx"), 1u);
    EXPECT_EQ(state(), "idle");
}

TEST_F(PlayerStage, HurtPlayerIsPushedBackThenIdleAndStunned) {
    ready();
    // The wanted values are the direction of the push, before the speed. Facing "8" is the grid
    // step (-1, -1), so the push goes to (0.707, 0.707). A hit of (3, -4) has length 5 and becomes
    // (0.6, -0.8), and the facing "3" plays no part. The rounded 0.707 is needed: with the exact
    // root the result would miss the tolerance of 1e-9.
    struct Case {
        const char* facing;
        double dmgX, dmgY, wantX, wantY;
    } cases[] = {
        {"8", 0, 0, 0.707, 0.707},  // away from where it faces
        {"6", 0, 0, -0.707, 0.707},
        {"3", 3, -4, 0.6, -0.8},  // along the hit, made of length 1
        {"", 0, 0, 0, 0},         // no facing: no push
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing);
        sm->_customBlock_sm_setdir(runtime::Dynamic(std::string(c.facing)));
        // With both parts at 0 there is no hit direction, and the push is taken from the facing.
        sm->_dmgX = c.dmgX;
        sm->_dmgY = c.dmgY;
        player->say("State Manager", "_customBlock_sm_setstate", list(runtime::Dynamic(std::string("dmg"))));
        EXPECT_EQ(attribute("Player State").toText(), "dmg");
        EXPECT_EQ(sm->_DamageTimer, 0.65);
        run(10);
        // The push is the game record's, as the walk is; the engine actor
        // is not moved.
        EXPECT_NEAR(record->vx, 6 * 0.3 * c.wantX, 1e-9);
        EXPECT_NEAR(record->vy, 6 * 0.3 * c.wantY, 1e-9);
        EXPECT_EQ(player->getXVelocity(), 0);
        EXPECT_EQ(player->getYVelocity(), 0);
        hud->heard.clear();
        press("action2");
        press("action3");
        EXPECT_EQ(hud->count("msg2 You are in too much pain!"), 2u);
        // With the 10 ms above this makes 640 ms, one step short of the 650 ms of the damage
        // timer; the presses take no time.
        run(630);
        EXPECT_EQ(state(), "dmg");
        run(10);
        EXPECT_EQ(state(), "idle");
        // The hit direction is cleared with the state, so it cannot steer the push of a later hit
        // that brings none.
        EXPECT_EQ(sm->_dmgX, 0);
        EXPECT_EQ(sm->_dmgY, 0);
    }
}

TEST_F(PlayerStage, BlocksAndAttributesByName) {
    ready();
    // The game data's display names, and the hit direction that the
    // projectile writes by field name.
    EXPECT_EQ(sm->toInternalName("Walk Speed"), "_WalkSpeed");
    // A field name cannot be worked out from its display name: "P" belongs to "_PVar", so the
    // lookup has to know the pair.
    EXPECT_EQ(sm->toInternalName("P"), "_PVar");
    EXPECT_EQ(sm->toInternalName("In Air Temp"), "_InAirTemp");
    player->setValue("State Manager", "_dmgX", runtime::Dynamic(2));
    player->setValue("State Manager", "_dmgY", runtime::Dynamic(-1.5));
    EXPECT_EQ(sm->_dmgX, 2);
    EXPECT_EQ(sm->_dmgY, -1.5);
    // Passed as a number and kept as text, since the direction also becomes part of the animation
    // name.
    player->say("State Manager", "_customBlock_sm_setdir", list(runtime::Dynamic(7)));
    EXPECT_EQ(attribute("Player Direction").toText(), "7");
    EXPECT_EQ(direction(), "7");
    EXPECT_EQ(player->getAnimation(), "idle-7");
    player->say("State Manager", "_customBlock_sm_setstate", list(runtime::Dynamic(std::string("item"))));
    EXPECT_EQ(attribute("Player State").toText(), "item");
    EXPECT_EQ(player->getAnimation(), "item-7");
    // In "item" no control does anything for 1.5 s.
    hold({"down"});
    press("action1");
    run(1490);
    EXPECT_EQ(state(), "item");
    EXPECT_EQ(speed(), 0);
    // Two steps: the first reaches 1500 ms and ends "item", the second lets the key that is still
    // held start the walk.
    run(20);
    EXPECT_EQ(state(), "walk");
    EXPECT_EQ(direction(), "2");
}

TEST_F(PlayerStage, LockStopsTheControlsButNotSlowingLandingOrThePainMessage) {
    ready();
    hold({"right"});
    run(100);
    ASSERT_NEAR(speed(), 6, 1e-9);
    player->say("State Manager", "_customEvent_Lock", nullptr);
    EXPECT_TRUE(sm->_Lock);
    run(10);
    EXPECT_NEAR(speed(), 6 * 0.7, 1e-9) << "the held key no longer walks";
    // With the step above this makes 41. About 31 steps bring 6 below 0.0001, so the player has
    // stopped, but the rest at 0.3 that would lead to "idle" is left out under the lock.
    run(400);
    EXPECT_EQ(speed(), 0) << "a speed below 0.0001 is none";
    EXPECT_EQ(state(), "walk") << "no rest step either";
    releaseAll();
    press("action1");
    EXPECT_EQ(vz(), 0);
    // Lifted while locked, the player still lands.
    BrenicEngine::setActorVelocity(2, player, 20);
    run(10);
    ASSERT_FALSE(BrenicEngine::isOnFloor(player));
    // Landing is what takes the player out of "walk" here, as the lock holds back the ordinary
    // rest.
    for (int i = 0; i < 100 && !BrenicEngine::isOnFloor(player); ++i) run(10);
    run(10);
    EXPECT_EQ(state(), "idle");
    // Hurt and locked: no push, but the pain message.
    sm->_customBlock_sm_setstate("dmg");
    run(10);
    EXPECT_EQ(player->getXVelocity(), 0);
    press("action1");
    EXPECT_EQ(hud->count("msg2 You are in too much pain!"), 1u);
}

// Without their items the sword and the bow only say so; with them each
// enters "attack", spends its movement points 200 ms in and ends after
// "Attack Time".
TEST_F(PlayerStage, TheSwordAndTheBowNeedTheirItems) {
    ready();
    // Each row lacks the one item its message names. The first has a bow and arrows, which do not
    // help the sword.
    struct Case {
        const char* control;
        bool weapon, bow, arrows;
        const char* message;
    } cases[] = {
        {"action2", false, true, true, "msg You don't have a weapon equipped!"},
        {"action3", true, false, true, "msg You don't have a bow!"},
        {"action3", true, true, false, "msg You don't have any arrows!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        set("Weapon Equipped", runtime::Dynamic(c.weapon));
        set("Has Bow", runtime::Dynamic(c.bow));
        set("Has Arrows", runtime::Dynamic(c.arrows));
        hud->heard.clear();
        press(c.control);
        run(10);
        EXPECT_EQ(state(), "idle");
        EXPECT_EQ(hud->count(c.message), 1u);
    }
    set("Has Arrows", runtime::Dynamic(true));
    set("Attack Time", runtime::Dynamic(0.5));
    set("Move Points Required", runtime::Dynamic(2));
    // The last row left the weapon and the bow in place, so giving back the arrows is enough for
    // both controls.
    for (const char* control : {"action2", "action3"}) {
        SCOPED_TRACE(control);
        hud->heard.clear();
        press(control);
        run(10);
        EXPECT_EQ(state(), "attack");
        // 210 ms after the press the points are spent, once, by the 2 of "Move Points Required".
        // The 300 ms that follow pass the 0.5 s of "Attack Time".
        run(200);
        EXPECT_EQ(hud->count("reducemv 2"), 1u);
        run(300);
        EXPECT_EQ(state(), "idle");
    }
}

// The sword's damage: one roll of "Wielded Mean" and "Wielded STD", rounded
// with halves up and never below 0, cut by exhaustion to at least 1.
TEST_F(PlayerStage, TheSwordsDamageRoll) {
    ready();
    // A spread of 0 makes the roll equal its mean, so the results are exact: 2.5 becomes 3 and -4
    // becomes 0. Exhausted with 1 point of the 2 required, 6 is cut to 3; with none or fewer it
    // ends at 1, even when 0 are required. The floor of 1 belongs to exhaustion, as the -4 row
    // stays at 0.
    const struct {
        double mean, mv, required, want;
        bool exhausted;
    } cases[] = {
        {3, 10, 2, 3, false}, {2.5, 10, 2, 3, false}, {-4, 10, 2, 0, false},
        {6, 1, 2, 3, true},   {6, 0, 2, 1, true},     {6, -5, 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mean);
        set("Wielded Mean", runtime::Dynamic(c.mean));
        set("Wielded STD", runtime::Dynamic(0.0));
        set("MV", runtime::Dynamic(c.mv));
        set("Move Points Required", runtime::Dynamic(c.required));
        hud->heard.clear();
        // Called by name, so the result also has to come back through say().
        EXPECT_EQ(player->say("State Manager", "_customBlock_compute_dmg", list(runtime::Dynamic())).toFloat(), c.want);
        EXPECT_EQ(hud->count("msg You are feeling exhausted!"), c.exhausted ? 1u : 0u);
    }
}

TEST_F(PlayerStage, EachStepKeepsTheMapSectorUnderThePlayerOnceReady) {
    const auto m = twoSectors();
    m->tileSize = 32;
    m->tileDepth = 16;

    // The sector follows the record's grid position, so moving the record is enough and the engine
    // actor stays where it is.
    record->gx = 200;
    run(20);
    EXPECT_EQ(player->currentSector, 0) << "not before Ready";
    player->shout("_customEvent_Ready", nullptr);
    // Ready sets the sector itself; no step has run since the event.
    EXPECT_EQ(player->currentSector, 1);
    record->gx = 40;
    run(10);
    EXPECT_EQ(player->currentSector, 0);
    // Disabled, the listener does nothing at all.
    sm->disableThisBehavior();
    record->gx = 200;
    // A running listener would slow this to 2.1 in the first step and move the sector to 1, so
    // both values staying put shows that neither part ran.
    record->vx = 3;
    run(30);
    EXPECT_EQ(player->currentSector, 0);
    EXPECT_EQ(record->vx, 3);
}

}  // namespace
}  // namespace room_test
