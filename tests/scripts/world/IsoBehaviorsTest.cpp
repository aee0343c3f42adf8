// The isometric behaviours on the test stage: the set-up family's members
// and their differences, the floor piece's cells and slope, the scene's z
// physics with the jump that it carries, the renderer's readiness and its
// switch to the error scene, and the four-way movement's impulses.

#include "RoomStage.h"

#include <cmath>

#include "com/corvex/behavior/ActorScript.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricFloor.h"
#include "runtime/ClassTable.h"
#include "scripts/world/IsoBehaviors.h"

namespace room_test {

/// Counts the Ready shouts its actor hears.
class ReadyCounter : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(ReadyCounter, ActorScript)
    ReadyCounter(std::int32_t, ActorPtr actor, runtime::Dynamic) : ActorScript(std::move(actor)) {}
    // Counted, not just flagged, so that a second shout for the same set-up would be noticed.
    int readies = 0;
    // Read inside the event, since a check after the set-up could not tell whether the
    // registration came before the shout or after it.
    bool registeredAtReady = false;
    void forwardMessage(const std::string&) override {}
    void _customEvent_Ready() {
        ++readies;
        registeredAtReady = BrenicEngine::isIsometric(actor.lock());
    }
};

// The set-up behaviours shout Ready by name, so the event is listed here along with the
// constructor.
RUNTIME_CLASS_TABLE(ReadyCounter, "room_test.ReadyCounter")
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_METHOD(_customEvent_Ready)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(ReadyCounter)

namespace {

using namespace scripts;

struct IsoBehaviors : RoomStage {
    ActorTypePtr body, picture;
    void SetUp() override {
        RoomStage::SetUp();
        body = type(1, 16, 16);
        // The animation names carry a direction as their suffix. The jump tests need both "idle-7"
        // and "jump-7", with "jump-3" there as the wrong choice.
        picture = type(2, 32, 48, 0xFF808080u, {"idle-7", "walk-3", "jump-3", "jump-7", "attack"});
        image("stone", solid(32, 32, 0xFF404040u));
    }
    /// An actor at (x, y) carrying a Ready counter and the behaviour.
    template <class T, class Setup>
    std::shared_ptr<T> on(double x, double y, const char* classname, Setup setup,
                          std::shared_ptr<ReadyCounter>* counter = nullptr) {
        ActorPtr a = actor(body, x, y);
        // The counter goes on before the behaviour under test, because some set-ups shout Ready as
        // soon as they are attached and a later counter would miss it.
        auto c = attach<ReadyCounter>(a, "Counter", "room_test.ReadyCounter", [](ReadyCounter&) {});
        // Callers that don't care about Ready leave the pointer out; the counter is attached to
        // the actor all the same.
        if (counter) *counter = c;
        return attach<T>(a, "Set Up", classname, setup);
    }
};

TEST_F(IsoBehaviors, SetUpFamilyRegistersEachKindWithItsSteps) {
    struct Case {
        const char* classname;
        // True when the registration waits for the Initialize event. The last kind registers while
        // being attached and gets no event here.
        bool onInitialize;
        std::int32_t kind, xOffset, yOffset, dsOffset;
        double zMax;
        // ZGravity is set on every case, but only Design_196_196 acts on it; the others have to
        // leave gravity off.
        bool gravity;
    } cases[] = {
        // Defaults 32, 16 over the registration's 32, -16; z bound 0 to 32.
        {"scripts.Design_199_199", true, 0, 32, 16, 3, 32, false},
        {"scripts.Design_196_196", true, 0, 32, 16, 3, 32, true},
        // The floor piece keeps the registration's draw order and z extent.
        {"scripts.Design_195_195", true, 2, 0, 0, 0, 16, false},
        {"scripts.Design_209_209", false, 1, 64, 128, 3, 32, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classname);
        std::shared_ptr<ReadyCounter> counter;
        auto b = on<IsometricSetUp>(40, 40, c.classname, [](IsometricSetUp& s) {
            s.ImageFile = "stone";
            // The fraction is cut off, not rounded: 3.9 becomes a draw offset of 3. The floor
            // piece ignores the value and stays at 0.
            s.DrawStackOffset = 3.9;
            s.ZGravity = true;
            // Only this kind needs the switch; without it and without an actor type it would
            // refuse to register.
            if (auto w = dynamic_cast<Design_209_209*>(&s)) w->UseImageFile = true;
        }, &counter);
        ASSERT_TRUE(b);
        ActorPtr a = b->actor.lock();
        // Checked before the event, so a kind that registers too early fails here and not
        // unnoticed further down.
        EXPECT_EQ(a->isometricActor, !c.onInitialize);
        if (c.onInitialize) b->shout("_customEvent_Initialize", nullptr);
        EXPECT_TRUE(a->isometricActor);
        EXPECT_EQ(a->isometricType, c.kind);
        EXPECT_EQ(a->xOffset, c.xOffset);
        EXPECT_EQ(a->yOffset, c.yOffset);
        EXPECT_EQ(a->dsOffset, c.dsOffset);
        EXPECT_EQ(a->zBoundMax, c.zMax);
        EXPECT_EQ(a->zGravityEnabled, c.gravity);
        // Gravity and standing on floors go together: the set-up that turns on the one turns on
        // the other.
        EXPECT_EQ(a->isZFloor, c.gravity);
        EXPECT_EQ(counter->readies, 1);
        // The actor must already be registered when Ready arrives, so that listeners can use its
        // isometric side at once.
        EXPECT_TRUE(counter->registeredAtReady);
    }
}

TEST_F(IsoBehaviors, WallPieceWithoutImageTypeIsRefusedYetReady) {
    std::shared_ptr<ReadyCounter> counter;
    // Neither an image file nor an actor type is given, so there is nothing to draw the wall with.
    auto w = on<Design_209_209>(40, 40, "scripts.Design_209_209", [](Design_209_209& s) { s._LightBlocker = true; },
                                &counter);
    EXPECT_FALSE(w->actor.lock()->isometricActor);
    // The refusal is reported as an error code. If none was reported, at throws and the test fails
    // instead of reading past the end.
    EXPECT_EQ(codes().at(0), "FD01");
    // Ready is shouted even after a refusal, so scripts waiting for it on the same actor are not
    // held up.
    EXPECT_EQ(counter->readies, 1);
}

TEST_F(IsoBehaviors, FloorPieceMarksItsCellsAndTakesItsSlope) {
    auto floorAt = [](int row, int col, int level) {
        return BrenicEngine::getFloor(row, col, level);
    };
    // Edge at (40, 40), origin 30: registration marks (1, 1), the piece
    // itself (2, 2) from (70, 70).
    auto f = on<Design_24_24_IsometricFloor>(40, 40, "scripts.Design_24_24_IsometricFloor",
                                             [&](Design_24_24_IsometricFloor& s) {
                                                 s.UseImageFile = true;
                                                 s.ImageFile = "stone";
                                                 // The origin moves the piece's own mark: 40 + 30 =
                                                 // 70 falls into cell 2 of width 32, while the bare
                                                 // edge at 40 falls into cell 1.
                                                 s.XOrigin = 30;
                                                 s.YOrigin = 30;
                                                 s._LightBlocker = true;
                                             });
    EXPECT_TRUE(floorAt(1, 1, 0));
    EXPECT_TRUE(floorAt(2, 2, 0));
    EXPECT_TRUE(f->actor.lock()->lightBlocker);
    // Index of cell (2, 2) on level 0, which is 22. Row and column are equal here, so the check
    // does not depend on which of them is multiplied by 10.
    const std::size_t cell = 2 + 10 * 2;
    f->_customEvent_Initialize();
    EXPECT_FALSE(game::iso::IsometricFloor::floorSloped[cell]) << "no slope: nothing stored";
    f->SlopeX = 1;
    f->InterceptX = 0.5;
    // The slope is read when Initialize runs, so changing the fields alone stores nothing; the
    // event has to be sent again.
    f->_customEvent_Initialize();
    EXPECT_TRUE(game::iso::IsometricFloor::floorSloped[cell]);
    EXPECT_EQ(game::iso::IsometricFloor::floorSlopeX[cell], 1);
    EXPECT_EQ(game::iso::IsometricFloor::floorIntX[cell], 0.5);
    EXPECT_EQ(f->_r, 2);
    EXPECT_EQ(f->_c, 2);
    // Halfway across the ramp: half a level plus the intercept, above level 0.
    EXPECT_NEAR(BrenicEngine::firstFloorBelow(2 * 32 + 16, 2 * 32 + 16, 40), 16, 1e-9);
}

// Stage for the z physics: one floor cell, scene gravity, and an actor with a picture and the jump
// behaviour. The velocity is still switched off after SetUp, and each test enables it itself.
struct Jumping : IsoBehaviors {
    std::shared_ptr<Design_285_285_IsometricPhysics> physics;
    std::shared_ptr<Design_28_28_IsometricJump> jump;
    ActorPtr jumper;
    void SetUp() override {
        IsoBehaviors::SetUp();
        // The jumper at (40, 40) is in cell (1, 1), so this is the floor it stands on and lands
        // on.
        BrenicEngine::setFloor(1, 1, 0, true);
        BrenicEngine::setIsometricGravity(0, 0, 500);
        physics = attach<Design_285_285_IsometricPhysics>(nullptr, "Isometric Physics",
                                                          "scripts.Design_285_285_IsometricPhysics",
                                                          [](Design_285_285_IsometricPhysics& p) {
                                                              // Gravity is marked as ready beforehand, which
                                                              // leaves the velocity as the only thing the first
                                                              // jump test waits for.
                                                              p._GravityReady = true;
                                                          });
        jumper = actor(body, 40, 40);
        // The actor has to be isometric before the z settings and the animation below, as these
        // act on its isometric side and its image actor.
        BrenicEngine::makeActorIsometric(jumper, 0, picture, false);
        BrenicEngine::setZGravity(jumper, true);
        BrenicEngine::setZFloor(jumper, true);
        BrenicEngine::getImageActor(jumper)->setAnimation("idle-7");
        jump = attach<Design_28_28_IsometricJump>(jumper, "Jump", "scripts.Design_28_28_IsometricJump",
                                                  [](Design_28_28_IsometricJump&) {});
    }
    // Axis 2 is z, the height above the grid, for position and velocity alike.
    double z() const { return BrenicEngine::gridActorPosition(2, jumper); }
    // Press and release together, so that every call counts as a new press.
    void press() {
        control("action1", true);
        control("action1", false);
    }
};

TEST_F(Jumping, Action1RaisesTheActorAndItLandsBack) {
    // Time passes with gravity ready, yet the actor is not even settled on its floor, because
    // nothing moves before the velocity is enabled.
    run(30);
    EXPECT_FALSE(BrenicEngine::isOnFloor(jumper)) << "the velocity waits for EnableVelocity";
    Script::shoutToScene("_customEvent_EnableVelocity", nullptr);
    run(20);
    ASSERT_TRUE(BrenicEngine::isOnFloor(jumper));
    EXPECT_EQ(z(), 0);
    press();
    // The upward velocity is set by the press itself, before any step has run.
    EXPECT_EQ(BrenicEngine::gridActorVelocity(2, jumper), 32);
    // The direction is taken over from the picture before: "idle-7" leads to "jump-7", not
    // "jump-3".
    EXPECT_EQ(BrenicEngine::getImageActor(jumper)->getAnimation(), "jump-7");
    double top = 0;
    int steps = 0;
    // The first pass has to run although the actor is still on the floor, hence the test for step
    // 0. The cap of 200 steps, 2 seconds, ends the loop if it never lands.
    for (; steps < 200 && (steps == 0 || !BrenicEngine::isOnFloor(jumper)); ++steps) {
        run(10);
        top = std::max(top, z());
        // In the air a press does nothing.
        if (steps == 2) {
            press();
            // Gravity has already slowed the rise, so a second jump accepted in the air would show
            // as a velocity of 32 again.
            EXPECT_LT(BrenicEngine::gridActorVelocity(2, jumper), 32);
        }
    }
    EXPECT_GT(top, 0);
    // Tells a real landing from a loop that merely ran into its cap.
    EXPECT_LT(steps, 200);
    EXPECT_EQ(z(), 0);
    // A running jump picture stays; a paused engine stops the physics.
    press();
    EXPECT_EQ(BrenicEngine::getImageActor(jumper)->getAnimation(), "jump-7");
    // The press above has just given the actor its upward velocity, so an unchanged z can only
    // come from the pause.
    engine->paused = true;
    const double before = z();
    run(30);
    EXPECT_EQ(z(), before);
}

TEST_F(Jumping, AnActorInTheAirHangsUntilTheLoadingShoutsEnableGravity) {
    // Takes back what the fixture set, so that gravity is now the missing half while the velocity
    // is enabled.
    physics->_GravityReady = false;
    Script::shoutToScene("_customEvent_EnableVelocity", nullptr);
    BrenicEngine::setActorVelocity(2, jumper, 0);
    // At height 24 with no z velocity of its own, the actor can only come down through gravity.
    game::iso::IsometricActor::setGridActorZ(jumper, 24);
    run(200);
    EXPECT_EQ(z(), 24) << "without gravity nothing pulls it down";
    EXPECT_FALSE(BrenicEngine::isOnFloor(jumper));
    // The level loading shouts both once its map is loaded; the scene's
    // "Gravity" becomes the engine's z gravity then.
    physics->_Gravity = 400;
    Script::shoutToScene("_customEvent_EnableGravity", nullptr);
    EXPECT_TRUE(physics->_GravityReady);
    // The fixture had set 500; reading 400 shows that the event passed on the scene's own value.
    EXPECT_EQ(BrenicEngine::getIsometricGravity(2), 400);
    run(500);
    EXPECT_EQ(z(), 0);
    EXPECT_TRUE(BrenicEngine::isOnFloor(jumper));
}

TEST_F(IsoBehaviors, RendererWaitsForTheMapAndStaysDarkWithoutALamp) {
    auto r = attach<Design_208_208_IsometricRenderer>(nullptr, "Isometric Renderer",
                                                      "scripts.Design_208_208_IsometricRenderer",
                                                      [](Design_208_208_IsometricRenderer&) {});
    frame();
    // A frame before Initialize is not counted, since the renderer has nothing to update yet.
    EXPECT_EQ(r->_Frames, 0);
    r->_customEvent_Initialize();
    // Initialize alone is not enough for readiness; the test lets a step of time pass before it
    // checks the flag.
    run(10);
    EXPECT_TRUE(r->_Ready);
    frame();
    frame();
    EXPECT_EQ(r->_Frames, 2);
    run(1000);
    // Once a second the frame count becomes the rate and starts again from 0: two frames in that
    // second give 2.
    EXPECT_EQ(r->_FPS, 2);
    EXPECT_EQ(r->_Frames, 0);

    // A dark scene without a lamp is never updated.
    r->DarknessBit = 1;
    // The darkness is looked at during Initialize, so it has to be sent again after the field has
    // changed.
    r->_customEvent_Initialize();
    EXPECT_TRUE(r->_InDark);
    frame();
    // The counter was reset to 0 above, so an update of the dark scene would show up as 1.
    EXPECT_EQ(r->_Frames, 0);
}

TEST_F(IsoBehaviors, FourWayMovementPushesUpToItsSpeedAndDamps) {
    std::shared_ptr<ReadyCounter> counter;
    auto m = on<Design_27_27_4WayMovement>(40, 40, "scripts.Design_27_27_4WayMovement",
                                           [](Design_27_27_4WayMovement& s) {
                                               // With the controls off, the movement events sent by
                                               // the test are the only source of motion.
                                               s._UseControls = false;
                                               s._Speed = 30;
                                           });
    ActorPtr a = m->actor.lock();
    // The actor is put on the stage's list by hand, as the on helper does not do that.
    updated.push_back(a);
    m->_customEvent_MoveRight();
    run(10);
    EXPECT_EQ(a->getXVelocity(), 0) << "nothing before Ready";
    m->_customEvent_Ready();
    // One push for every step, because a push lasts for a single step and the speed is damped
    // again without a new one.
    for (int i = 0; i < 10; ++i) {
        m->_customEvent_MoveRight();
        run(10);
    }
    const double top = a->getXVelocity();
    EXPECT_GE(top, 30);
    // A push given just below 30 may carry the speed past it, so the limit is not a hard cap; the
    // bound leaves room for about one push of 9.
    EXPECT_LT(top, 30 + 9.01);
    EXPECT_FALSE(m->_PreferX);
    run(10);
    // A step without a push keeps 0.7 of the speed, so 30 would fall to 21.
    EXPECT_NEAR(a->getXVelocity(), 0.7 * top, 1e-9);
    // Twenty further steps are plenty: even from 39 the damping falls below 1 after about 11
    // steps. Multiplying alone would never reach 0, so the exact zero comes from the cut-off.
    run(200);
    EXPECT_EQ(a->getXVelocity(), 0) << "stopped below speed 1";
    // Both axes with the diagonal stop: no motion.
    m->_DiagonalStop = true;
    m->_customEvent_MoveDown();
    // Down and left arrive before the same step, which makes the move diagonal; with the stop on,
    // neither axis gets a velocity.
    m->_customEvent_MoveLeft();
    run(10);
    EXPECT_EQ(a->getXVelocity(), 0);
    EXPECT_EQ(a->getYVelocity(), 0);
}

}  // namespace
}  // namespace room_test

// ---- the renderer's ways out, on a scene of behaviours with a game of scenes ----

#include "BehaviorTestSupport.h"

#include "com/corvex/input/Input.h"
#include "com/corvex/graphics/transitions/FadeOutTransition.h"

namespace scripts_test {
namespace {

using Renderer = scripts::Design_208_208_IsometricRenderer;
using com::corvex::graphics::transitions::FadeOutTransition;

// Covers the two ways the renderer leaves its scene, on a game that knows both target scenes, 6
// and 33.
class RendererExits : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        scenes({6, 33});
        renderer = add<Renderer>("Isometric Renderer", "scripts.Design_208_208_IsometricRenderer", [](Renderer&) {});
    }
    // Checks everything the two exits share: the target scene, a short fade out in the given
    // colour, and the renderer switching itself off.
    void expectFadeTo(std::int32_t scene, std::int32_t colour) {
        EXPECT_EQ(switchedTo(), scene);
        // The cast gives null for any other kind of transition, and the assertion then stops
        // before its fields are read.
        auto out = std::dynamic_pointer_cast<FadeOutTransition>(engine->leave);
        ASSERT_TRUE(out);
        EXPECT_DOUBLE_EQ(out->duration, 0.05);
        // The mask drops the bits above the 24 colour bits, so an alpha value makes no difference.
        EXPECT_EQ(out->color & 0xFFFFFF, colour);
        // Once disabled, the renderer can't start the switch a second time while the scene fades.
        EXPECT_FALSE(Script::isBehaviorEnabledForScene("Isometric Renderer"));
    }
    std::shared_ptr<Renderer> renderer;
};

TEST_F(RendererExits, TheFirstErrorLeadsToTheErrorSceneOnce) {
    renderer->_customEvent_Initialize();
    // Brings the renderer to the point where it counts frames; otherwise the unchanged count after
    // the error would prove nothing.
    run(10);
    frame();
    EXPECT_EQ(renderer->_Frames, 1);
    game::facade::BrenicEngine::userError("Test", "broken");
    // One frame does both: it skips the update and starts the switch to the error scene.
    frame();
    EXPECT_EQ(renderer->_Frames, 1) << "no update after the error";
    expectFadeTo(33, 0x000000);
}

TEST_F(RendererExits, EscapeWithCommandHeldLeavesForScene6) {
    // Initialize was never sent here, so the way out by key does not depend on the renderer being
    // ready.
    control("escape", true);
    EXPECT_EQ(switchedTo(), 0) << "without Command nothing";
    // The control has to be defined before the key press can be simulated under its name.
    com::corvex::Input::define("Command", {15});
    Script::simulateKeyPress("Command");
    control("escape", true);
    expectFadeTo(6, 0xFF0000);
    // The key is let go again, so that it is not left held down when the test ends.
    Script::simulateKeyRelease("Command");
}

}  // namespace
}  // namespace scripts_test
