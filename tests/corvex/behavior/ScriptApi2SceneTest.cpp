// Timed tasks, property changes, screen and input queries, groups of a
// collision and the number tweens of a behaviour.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/input/Control.h"
#include "com/corvex/Engine.h"
#include "com/corvex/input/Input.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/behavior/TimedTask.h"
#include "com/corvex/event/ListenerMap.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/models/actor/Group.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/models/scene/layers/RegularLayer.h"
#include "com/corvex/physics/B2Vec2.h"
#include "platform/display/Sprite.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "com/corvex/utils/motion/TweenManager.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/List.h"

namespace script_api2_scene {

using com::corvex::Engine;
using com::corvex::Input;
using com::corvex::behavior::Script;
using com::corvex::behavior::TimedTask;
using com::corvex::utils::motion::TweenManager;
using runtime::Dynamic;

/// A behaviour with one numeric attribute.
class Mover : public Script {
    RUNTIME_CLASS(Mover, Script)
public:
    double _Speed = 0;
};

// tweenNumber is given the attribute as text, and this table connects the text "_Speed" with the
// member.
RUNTIME_CLASS_TABLE(Mover, "probe.script2.Mover")
    RUNTIME_FIELD(_Speed)
RUNTIME_CLASS_TABLE_END(Mover)

struct ScriptApi2Scene : ::testing::Test {
    void SetUp() override {
        Script::resetStatics();
        Script::engine = std::make_shared<Engine>();
        TweenManager::resetStatics();
    }
    // Camera, screen size, padding and mouse position are statics that outlive a test. Left as
    // they are, they would shift the positions computed in the next one.
    void TearDown() override {
        Script::resetStatics();
        Engine::SCALE = 1;
        Engine::cameraX = Engine::cameraY = 0;
        Engine::screenWidth = Engine::screenHeight = 0;
        Engine::paddingTop = Engine::paddingLeft = Engine::paddingBottom = Engine::paddingRight = 0;
        Engine::NO_PHYSICS = false;
        Engine::paused = false;
        Input::mouseX = Input::mouseY = 0;
        TweenManager::resetStatics();
    }
};

TEST_F(ScriptApi2Scene, TasksTakeTheirDelayTruncatedAndJoinTheEnginesList) {
    Dynamic noop = runtime::makeFunction([](const runtime::List&) {}, 1);
    // Delays are cut toward zero: 2.9 gives 2 and -0.5 gives 0. 1e300 does not fit an int and
    // gives 0 as well.
    struct Case {
        double delay;
        int interval;
    } cases[] = {{25, 25}, {2.9, 2}, {-0.5, 0}, {0.9, 0}, {1e300, 0}};
    for (const auto& c : cases) {
        auto once = Script::runLater(c.delay, noop, nullptr);
        EXPECT_EQ(once->interval, c.interval) << c.delay;
        // The timer starts out equal to the truncated interval, not to the delay as passed.
        EXPECT_EQ(once->timer, c.interval);
        EXPECT_FALSE(once->repeats);
        EXPECT_FALSE(once->done);
    }
    // Five one-shot tasks came before, so this one sits at index 5: new tasks join at the end of
    // the list.
    auto again = Script::runPeriodically(25, noop, nullptr);
    EXPECT_TRUE(again->repeats);
    auto& tasks = *Script::engine->tasks;
    ASSERT_EQ(tasks.size(), 6u);
    EXPECT_EQ(tasks[5].objectAs<TimedTask>(), again);
}

TEST_F(ScriptApi2Scene, AListenerThatLeavesDuringAChangeSkipsNoOther) {
    auto script = std::make_shared<Script>();
    std::vector<std::string> calls;
    auto list = std::make_shared<runtime::List>();
    auto other = std::make_shared<runtime::List>();
    Dynamic a = runtime::makeFunction([&](const runtime::List&) { calls.push_back("a"); }, 2);
    Dynamic c = runtime::makeFunction([&](const runtime::List&) { calls.push_back("c"); }, 2);
    // Declared before it is assigned, because the function compares list entries with b itself.
    // The capture is by reference, so it sees the value assigned below.
    Dynamic b;
    b = runtime::makeFunction(
        [&](const runtime::List& args) {
            calls.push_back("b:" + args[0].toText());
            // The second argument is a list of listeners. The function takes itself out of it
            // while propertyChanged is still going through the listeners.
            auto own = args[1].list();
            for (std::size_t i = 0; i < own->size(); ++i)
                if ((*own)[i].identical(b)) {
                    // Erasing moves the later entries down one place, so the search stops right
                    // after it.
                    own->erase(own->begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
        },
        2);
    list->push_back(a);
    list->push_back(b);
    list->push_back(c);
    other->push_back(b);
    (*script->propertyChangeListeners)["k1"] = Dynamic(list);
    (*script->propertyChangeListeners)["k2"] = Dynamic(other);
    // The entry names the lists that hold b, here those of k1 and k2. Once b has left the first
    // list during a change, it has to be gone from the second list and from equalityPairs too.
    auto pair = std::make_shared<runtime::List>();
    pair->push_back(Dynamic(list));
    pair->push_back(Dynamic(other));
    script->equalityPairs->set(b, pair);

    script->propertyChanged("k1", Dynamic(5));
    EXPECT_TRUE(calls.empty());  // no listener added through the interface yet
    // This flag gates the notification: with it off, the same change to k1 called nobody.
    script->checkProperties = true;
    // A key without listeners is passed over.
    script->propertyChanged("none", Dynamic(5));
    script->propertyChanged("k1", Dynamic(5));
    // Each listener ran once, in list order. c stands behind the erased entry, and a plain loop by
    // index would have stepped over it.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b:5", "c"}));
    ASSERT_EQ(list->size(), 2u);
    EXPECT_TRUE((*list)[1].identical(c));
    EXPECT_TRUE(other->empty());
    EXPECT_FALSE(script->equalityPairs->exists(b));
    b = Dynamic();
}

TEST_F(ScriptApi2Scene, InternalNamesComeFromTheNameMapOnly) {
    auto script = std::make_shared<Script>();
    (*script->nameMap)["Actor"] = Dynamic("actor");
    (*script->nameMap)["Walk Speed"] = Dynamic("_WalkSpeed");
    EXPECT_EQ(script->toInternalName("Actor"), "actor");
    EXPECT_EQ(script->toInternalName("Walk Speed"), "_WalkSpeed");
    // The lookup is exact, so case and the trailing space count. A name that is not in the map
    // comes back unchanged.
    EXPECT_EQ(script->toInternalName("walk speed "), "walk speed ");
    EXPECT_EQ(script->toInternalName("_Ready"), "_Ready");
    // Without a map, names pass through as they are.
    script->nameMap = nullptr;
    EXPECT_EQ(script->toInternalName("Actor"), "Actor");
}

TEST_F(ScriptApi2Scene, ScreenAndMousePositionsInSceneAndScreenSpace) {
    Engine::SCALE = 2;
    Engine::cameraX = 200;
    Engine::cameraY = 60;
    Engine::screenWidth = 480;
    Engine::screenHeight = 320;
    // The camera is kept in pixels and the result is in script units: 200 / 2 = 100. The centre
    // adds half the screen size as it stands, 100 + 480 / 2 = 340, so screenWidth is not divided
    // by the scale.
    EXPECT_EQ(Script::getScreenX(), 100);
    EXPECT_EQ(Script::getScreenXCenter(), 340);
    EXPECT_EQ(Script::getScreenY(), 30);
    EXPECT_EQ(Script::getScreenYCenter(), 190);
    Input::mouseX = 250;
    Input::mouseY = 10;
    // Mouse pixels are divided by the scale, 250 / 2 = 125, and the world position adds the scaled
    // camera, 125 + 100 = 225. Vertically this is 10 / 2 = 5 and 5 + 30 = 35.
    EXPECT_EQ(Script::getMouseX(), 125);
    EXPECT_EQ(Script::getMouseWorldX(), 225);
    EXPECT_EQ(Script::getMouseY(), 5);
    EXPECT_EQ(Script::getMouseWorldY(), 35);
    // The positions of the last press and release are returned as stored: 100 stays 100 although
    // the scale is 2.
    Script::mpx = 100;
    Script::mrx = 7;
    EXPECT_EQ(Script::getMousePressedX(), 100);
    EXPECT_EQ(Script::getMouseReleasedX(), 7);
    Script::resetStatics();
    EXPECT_EQ(Script::getMousePressedX(), 0);
    EXPECT_EQ(Script::getLastCreatedActor(), nullptr);
    EXPECT_TRUE(Script::imageApiAutoscale);
}

TEST_F(ScriptApi2Scene, OffscreenMarginsAreTruncatedInTheirArgumentOrder) {
    // The order is top, left, bottom, right. Fractions are cut toward zero, so -3.7 becomes -3,
    // where rounding down would give -4.
    Script::setOffscreenTolerance(10.9, -3.7, 0, 5);
    EXPECT_EQ(Engine::paddingTop, 10);
    EXPECT_EQ(Engine::paddingLeft, -3);
    EXPECT_EQ(Engine::paddingBottom, 0);
    EXPECT_EQ(Engine::paddingRight, 5);
    // 1e30 does not fit an int and is stored as 0, just as the 1e300 delay of a task is.
    Script::setOffscreenTolerance(std::nan(""), 1e30, 0, 0);
    EXPECT_EQ(Engine::paddingLeft, 0);
}

TEST_F(ScriptApi2Scene, TheGroupOfACollisionSideInSimpleCollision) {
    // In this mode the event's groupA and groupB are used as keys into engine->groups.
    Engine::NO_PHYSICS = true;
    auto engine = Script::engine;
    engine->groups = std::make_shared<runtime::IntMap>();
    auto players = std::make_shared<com::corvex::models::actor::Group>(0, "Players");
    auto tiles = std::make_shared<com::corvex::models::actor::Group>(1, "Tiles");
    (*engine->groups)[0] = Dynamic(players);
    (*engine->groups)[1] = Dynamic(tiles);
    auto event = std::make_shared<com::corvex::models::actor::Collision>();
    event->groupA = 0;
    event->groupB = 1;
    auto script = std::make_shared<Script>();
    EXPECT_EQ(script->internalGetGroup(Dynamic(), Dynamic(), Dynamic(event)), players);  // actorA is null too
    // 3 is not the event's actorA, so the answer comes from the other side: groupB is 1, the
    // tiles.
    EXPECT_EQ(script->internalGetGroup(Dynamic(3), Dynamic(), Dynamic(event)), tiles);
    // An id without an entry in the map gives null.
    event->groupB = 42;
    EXPECT_EQ(script->internalGetGroup(Dynamic(3), Dynamic(), Dynamic(event)), nullptr);
}

TEST_F(ScriptApi2Scene, ControlsAreReadByName) {
    Input::define("jump", {32});
    // isShiftDown follows the control with this name, so it can be simulated like any other.
    Input::define(Engine::INTERNAL_SHIFT, {16});
    EXPECT_FALSE(Script::isKeyDown("jump"));
    // A single press makes the control count as held and as just pressed, with no update in
    // between.
    Script::simulateKeyPress("jump");
    EXPECT_TRUE(Script::isKeyDown("jump"));
    EXPECT_TRUE(Script::isKeyPressed("jump"));
    // A name that was never defined reads as not pressed.
    EXPECT_FALSE(Script::isKeyDown("no such control"));
    EXPECT_FALSE(Script::isKeyPressed("no such control"));
    EXPECT_FALSE(Script::isShiftDown());
    Script::simulateKeyPress(Engine::INTERNAL_SHIFT);
    EXPECT_TRUE(Script::isShiftDown());
    Script::simulateKeyRelease("jump");
    EXPECT_FALSE(Script::isKeyDown("jump"));
    EXPECT_TRUE(Script::isKeyReleased("jump"));
    Script::simulateKeyRelease(Engine::INTERNAL_SHIFT);
    // The controls defined here are static state, and TearDown resets only the mouse position of
    // Input.
    Input::resetStatics();
}

TEST_F(ScriptApi2Scene, NumberTweensWriteTheAttributeAndPauseTogether) {
    auto mover = std::make_shared<Mover>();
    mover->_Speed = 2;
    mover->tweenNumber("_Speed", 10, 0, nullptr);
    EXPECT_EQ(mover->_Speed, 10);  // a zero duration lands at once

    // From 10 to 20 in 0.1 s, which is 100 ms. After 50 ms the value is halfway, at 15.
    mover->tweenNumber("_Speed", 20, 0.1, nullptr);
    // The second tween of _Speed adds no second entry for the same attribute.
    ASSERT_EQ(mover->attributeTweens->size(), 1u);
    TweenManager::update(50);
    EXPECT_DOUBLE_EQ(mover->_Speed, 15);
    // The 30 ms that pass while paused leave the value at 15.
    mover->pauseTweens();
    TweenManager::update(30);
    EXPECT_DOUBLE_EQ(mover->_Speed, 15);
    mover->unpauseTweens();
    // Restarted from where it is, by the same tween.
    mover->tweenNumber("_Speed", 5, 0.1, nullptr);
    EXPECT_EQ(mover->attributeTweens->size(), 1u);
    // The restarted tween gets its full 100 ms and lands on 5; nothing is left of the earlier goal
    // of 20.
    TweenManager::update(100);
    EXPECT_DOUBLE_EQ(mover->_Speed, 5);
    // The tween does not keep its behaviour alive.
    std::weak_ptr<Mover> gone = mover;
    // This drops the test's last strong reference. The weak pointer expires only if neither the
    // tween nor the TweenManager holds another one.
    mover.reset();
    EXPECT_TRUE(gone.expired());
}

TEST_F(ScriptApi2Scene, DrawingTargetsScrollFactorsAndBlendModesOfLayers) {
    using com::corvex::models::scene::Layer;
    using com::corvex::models::scene::layers::RegularLayer;
    auto engine = Script::engine;
    // engine->g holds the current drawing target in its graphics pointer. The setDrawingLayer
    // calls exchange that pointer, and the checks compare it with the graphics of the expected
    // sprite.
    engine->g = std::make_shared<com::corvex::graphics::G>();
    engine->transitionLayer = std::make_shared<platform::Sprite>();
    auto layer = std::make_shared<Layer>(1, "Main", 0, 1.0, 1.0, 1.0, std::nullopt, nullptr);
    layer->overlay = std::make_shared<platform::Sprite>();
    // A plain RegularLayer, which the calls meant for a Layer have to leave unchanged.
    auto other = std::make_shared<RegularLayer>(2, "Back", 1, 1.0, 1.0, 1.0, std::nullopt);

    Script::setDrawingLayer(layer);
    EXPECT_EQ(engine->g->graphics, layer->overlay->graphics());
    Script::setDrawingLayer(other);  // not a layer of actors: unchanged
    Script::setDrawingLayer(nullptr);
    EXPECT_EQ(engine->g->graphics, layer->overlay->graphics());
    Script::setDrawingLayerToSceneLayer();
    EXPECT_EQ(engine->g->graphics, engine->transitionLayer->graphics());
    // A null actor keeps the target chosen by the call before.
    Script::setDrawingLayerToActorLayer(nullptr);
    EXPECT_EQ(engine->g->graphics, engine->transitionLayer->graphics());

    Script::setScrollFactorForLayer(layer, 0.5, 0.25);
    EXPECT_EQ(layer->scrollFactorX, 0.5);
    EXPECT_EQ(layer->scrollFactorY, 0.25);
    // The factors stay at the 1.0 given in the constructor, since this is not a Layer.
    Script::setScrollFactorForLayer(other, 0.5, 0.25);
    EXPECT_EQ(other->scrollFactorX, 1.0);
    Script::setScrollFactorForLayer(nullptr, 0.5, 0.25);
    Script::setScrollSpeedForBackground(layer, 1, 1);

    // A blend mode can be given by name or, as below, by the number of its enumerator.
    Script::setBlendModeForLayer(layer, Dynamic("multiply"));
    EXPECT_EQ(layer->blendMode(), platform::BlendMode::MULTIPLY);
    Script::setBlendModeForLayer(layer, Dynamic(static_cast<int>(platform::BlendMode::ADD)));
    EXPECT_EQ(layer->blendMode(), platform::BlendMode::ADD);
    // 99 matches no blend mode. The layer goes to NORMAL and does not keep the ADD set before.
    Script::setBlendModeForLayer(layer, Dynamic(99));
    EXPECT_EQ(layer->blendMode(), platform::BlendMode::NORMAL);
    Script::setBlendModeForLayer(nullptr, Dynamic("add"));
}

TEST_F(ScriptApi2Scene, PausingFlagsAndUnits) {
    Script::pauseAll();
    EXPECT_TRUE(Engine::paused);
    Script::unpauseAll();
    EXPECT_FALSE(Engine::paused);
    Script::setTimeScale(0.5);
    EXPECT_EQ(Engine::timeScale, 0.5);
    EXPECT_EQ(Script::getStepSize(), 10);
    // timeScale is static and TearDown does not reset it, so the test puts it back itself.
    Engine::timeScale = 1.0;
    // Ten pixels make one physical unit: 25 / 10 = 2.5, and 2.5 * 10 = 25 on the way back.
    EXPECT_EQ(Script::toPhysicalUnits(25), 2.5);
    EXPECT_EQ(Script::toPixelUnits(2.5), 25);
    Script::engine->gravityX = 1;
    Script::engine->gravityY = 9.8;
    auto g = Script::getGravity();
    EXPECT_EQ(g->x, 1);
    EXPECT_EQ(g->y, 9.8);
    // setGravity writes to the engine field that getGravity reads, so both ways of looking at it
    // agree.
    Script::setGravity(0, -3);
    EXPECT_EQ(Script::engine->gravityY, -3);
    EXPECT_EQ(Script::getGravity()->y, -3);
}

}  // namespace script_api2_scene
