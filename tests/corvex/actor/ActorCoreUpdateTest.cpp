// The update step of actors: its guards, the mouse state, the update
// listeners, change detection and the screen and scene states.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "ActorFixture.h"
#include "com/corvex/input/Input.h"
#include "com/corvex/models/Scene.h"
#include "runtime/Function.h"
#include "runtime/ListenerList.h"

namespace {

using namespace actorfixture;
using com::corvex::Input;

/// An actor whose mouse test answers what the test says.
class MouseActor : public Actor {
public:
    using Actor::Actor;
    // Replaces the real pointer test, so a test can move the mouse on or off the actor without any
    // coordinates.
    bool over = false;
    bool isMouseOver() override { return over; }
};

// Copies the static mouse flags when created and puts them back when destroyed, even if a failed
// assertion leaves the test early. It has to be created before the test changes a flag, or it
// would save the changed value.
struct InputFlags {
    bool down = Input::mouseDown, pressed = Input::mousePressed, released = Input::mouseReleased;
    ~InputFlags() {
        Input::mouseDown = down;
        Input::mousePressed = pressed;
        Input::mouseReleased = released;
    }
};

TEST(ActorCoreUpdate, GuardsLeaveTheActorUntouched) {
    Stage stage(false);
    // Each entry sets a single flag on a fresh actor, so every guard is shown to stop the step by
    // itself.
    struct Case {
        const char* what;
        void (*set)(Actor&);
    } cases[] = {
        {"paused", [](Actor& a) { a.paused = true; }},   {"dying", [](Actor& a) { a.dying = true; }},
        {"dead", [](Actor& a) { a.dead = true; }},       {"destroyed", [](Actor& a) { a.destroyed = true; }},
        {"camera", [](Actor& a) { a.isCamera = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto a = stage.plain(2);
        // Without a guard, a step of 10 ms at this speed would turn the actor by 1 degree, which
        // makes a missed guard visible.
        a->rSpeed = 100;
        c.set(*a);
        a->innerUpdate(10, false);
        EXPECT_EQ(a->realAngle, 0);
        // Still at its start value, so the step did not get as far as change detection either.
        EXPECT_EQ(a->lastX, -1000);
    }
}

TEST(ActorCoreUpdate, PublicUpdateSkipsHudAndAlwaysSimulatedActors) {
    Stage stage(false);
    for (bool hud : {true, false}) {
        auto a = stage.plain(2);
        a->rSpeed = 100;
        (hud ? a->isHUD : a->alwaysSimulate) = true;
        // The public call leaves such actors alone because another caller steps them through
        // innerUpdate; handling them here as well would move them twice.
        a->update(10);
        EXPECT_EQ(a->realAngle, 0);
        a->innerUpdate(10, false);
        // 100 degrees per second for 10 ms make 1 degree. The value also shows that the call
        // before added nothing.
        EXPECT_DOUBLE_EQ(a->realAngle, 1);
    }
}

TEST(ActorCoreUpdate, RotationSpeedAndFixedRotation) {
    Stage stage(false);
    auto a = stage.plain(2);
    a->rSpeed = 90;
    a->internalUpdate(10, true);
    EXPECT_DOUBLE_EQ(a->realAngle, 0.9);
    // Fixing the rotation does more than stop the turning: the next step puts both the angle and
    // the speed back to 0.
    a->fixedRotation = true;
    a->internalUpdate(10, true);
    EXPECT_EQ(a->realAngle, 0);
    EXPECT_EQ(a->rSpeed, 0);
}

TEST(ActorCoreUpdate, ChangeDetectionMarksTheMatrix) {
    Stage stage(false);
    auto a = stage.plain(2);
    // The flag is lowered by hand before each step, since otherwise a mark from earlier would pass
    // for a new one.
    a->updateMatrix = false;
    a->internalUpdate(10, true);
    EXPECT_TRUE(a->updateMatrix);  // lastX started at -1000
    a->updateMatrix = false;
    a->internalUpdate(10, true);
    EXPECT_FALSE(a->updateMatrix);
    // Scale belongs to the compared state as well, so a change of size alone is enough to rebuild
    // the matrix.
    a->realScaleY = 2;
    a->internalUpdate(10, true);
    EXPECT_TRUE(a->updateMatrix);
}

TEST(ActorCoreUpdate, UpdateListenersRunInNormalModeButNotInMinimalMode) {
    Stage stage(true);
    // Both modes run in a stage with physics, so the missing call in mode 2 comes from the mode
    // and not from the stage.
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        auto a = stage.plain(mode);
        std::vector<double> seen;
        // Update listeners take two arguments: the elapsed time and the listener list that is
        // being walked. The 2 after the lambda states that count.
        a->whenUpdatedListeners->push_back(runtime::makeFunction(
            [&seen](const runtime::List& args) {
                seen.push_back(args[0].toFloat());
                return runtime::Dynamic();
            },
            2));
        a->innerUpdate(10, false);
        EXPECT_EQ(seen.size(), mode == 0 ? 1u : 0u);
    }
}

TEST(ActorCoreUpdate, ListenerRemovingItselfDoesNotSkipTheNext) {
    Stage stage(true);
    auto a = stage.plain(0);
    std::vector<int> calls;
    runtime::Dynamic first;
    first = runtime::makeFunction(
        [&](const runtime::List& args) {
            // The listener takes itself out of the list during the walk, so the second one slides
            // from index 1 to index 0. A walk that simply went on to index 1 would miss it.
            calls.push_back(1);
            auto list = args[1].list();
            list->erase(list->begin());
            return runtime::Dynamic();
        },
        2);
    a->whenUpdatedListeners->push_back(first);
    a->whenUpdatedListeners->push_back(runtime::makeFunction(
        [&](const runtime::List&) {
            calls.push_back(2);
            return runtime::Dynamic();
        },
        2));
    a->innerUpdate(10, false);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST(ActorCoreUpdate, MouseStateSequence) {
    // Has to come before the first change of the mouse flags, as it saves what it finds.
    InputFlags keep;
    Stage stage(false);
    // Actor::create would give a plain Actor, so the derived class is constructed directly and
    // finishCreate then completes what create would have done.
    auto a = std::make_shared<MouseActor>(stage.engine, 1, 3, 0, 0, -1, 32, 32, nullptr, nullptr, nullptr, nullptr,
                                          false, false, false, false, runtime::Dynamic(), true, false, 2);
    a->finishCreate();
    std::vector<int> seen;
    a->mouseOverListeners->push_back(runtime::makeFunction(
        [&seen](const runtime::List& args) {
            seen.push_back(args[0].toInt());
            return runtime::Dynamic();
        },
        2));
    // Entering, pressing and releasing are all true in one step. They are reported in that order
    // as 1, 3 and 5, and the last one stays as the state. Holding, 4, is not reported in the step
    // of the press.
    a->over = true;
    Input::mousePressed = true;
    Input::mouseDown = true;
    Input::mouseReleased = true;
    a->innerUpdate(10, false);
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(a->mouseState, 5);

    // The button is still down, but the press is no longer new, so the state becomes 4 and is
    // reported again.
    Input::mousePressed = Input::mouseReleased = false;
    seen.clear();
    a->innerUpdate(10, false);
    EXPECT_EQ(seen, (std::vector<int>{4}));  // held over the actor

    // Over the actor with no button down the state is 2, which is stored without calling the
    // listeners.
    Input::mouseDown = false;
    seen.clear();
    a->innerUpdate(10, false);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(a->mouseState, 2);

    // Leaving is reported once as -1. The step after that falls back to 0, and the listeners hear
    // nothing of it.
    a->over = false;
    a->innerUpdate(10, false);
    EXPECT_EQ(seen, (std::vector<int>{-1}));
    a->innerUpdate(10, false);
    EXPECT_EQ(seen, (std::vector<int>{-1}));  // 0 without a call
    EXPECT_EQ(a->mouseState, 0);
}

TEST(ActorCoreUpdate, ScreenAndSceneStates) {
    Stage stage(false);
    auto a = stage.plain(2);
    a->cacheWidth = 10;
    a->cacheHeight = 10;
    std::vector<std::vector<bool>> seen;
    // The four flags come first among the five arguments. They describe what changed since the
    // last check, not where the actor is now.
    a->positionListeners->push_back(runtime::makeFunction(
        [&seen](const runtime::List& args) {
            seen.push_back({args[0].toBool(), args[1].toBool(), args[2].toBool(), args[3].toBool()});
            return runtime::Dynamic();
        },
        5));
    // The listener was put into the list directly, so the count kept beside the list has to be
    // raised by hand to match.
    a->positionListenerCount = 1;
    // The steps depend on their order: each one's flags compare the new position with the state
    // the step before left. At 800 the actor leaves the screen but not the scene, so 1200 reports
    // just the scene. At -4 its right edge is at 6, which is enough to enter both again.
    struct Step {
        double x, y;
        std::vector<bool> expected;  // entered screen, exited screen, entered scene, exited scene
    } steps[] = {
        {100, 100, {true, false, true, false}},   // first check: both entered
        {100, 100, {false, false, false, false}}, // called even when nothing changed
        {800, 100, {false, true, false, false}},  // off screen, still in the scene
        {1200, 100, {false, false, false, true}}, // out of the scene
        {-4, 100, {true, false, true, false}},    // partly on screen again
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.x);
        // The positions in the table are left and top edges; half of the size 10 turns them into
        // reference points.
        a->resetReal(s.x + 5, s.y + 5);
        a->innerUpdate(10, false);
        // Stops here when no call came, because back() on an empty vector is undefined.
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), s.expected);
    }
    // One call for each of the five steps, the unchanged one included.
    EXPECT_EQ(seen.size(), 5u);
}

TEST(ActorCoreUpdate, OnScreenButOutsideTheSceneCountsAsInScene) {
    Stage stage(false);
    // Makes the scene smaller than the screen, so that position 300 can be seen and still lies
    // outside the scene.
    Engine::sceneWidth = 100;
    Engine::sceneHeight = 100;
    auto a = stage.plain(2);
    a->cacheWidth = a->cacheHeight = 10;
    a->resetReal(300, 300);
    EXPECT_TRUE(a->isOnScreen());
    EXPECT_FALSE(a->isInScene());
    a->checkScreenState();
    // The plain query above says the actor is out of the scene, but the recorded state says it is
    // in. Code that reads lastSceneState cannot take it for the result of isInScene.
    EXPECT_TRUE(a->lastSceneState);
}

TEST(ActorCoreUpdate, WithoutPositionListenersTheScreenStateIsNotChecked) {
    Stage stage(false);
    auto a = stage.plain(2);
    a->resetReal(100, 100);
    a->innerUpdate(10, false);
    // The position is on the screen, so a check would have set this to true; false means that none
    // was made.
    EXPECT_FALSE(a->lastScreenState);
}

TEST(ActorCoreUpdate, NormalModeWithoutActiveBodyIsNeverOnScreen) {
    Stage stage(true);
    auto a = stage.plain(0, 100, 100);
    EXPECT_TRUE(a->isOnScreen());
    // The position does not change, so the switch from true to false is due to the inactive body
    // alone.
    a->body->setActive(false);
    EXPECT_FALSE(a->isOnScreen());
    EXPECT_FALSE(a->isInScene());
}

TEST(ActorCoreUpdate, TextOfAnActor) {
    Stage stage(false);
    auto a = Actor::create(stage.engine, 12, 3, 0, 0, -1, 32, 32, nullptr, nullptr, nullptr, nullptr, false, false,
                           false, false, runtime::Dynamic(), true, false, 2);
    EXPECT_EQ(a->toString(), "[Actor 12,Unknown]");
    a->setName("Hero");
    EXPECT_EQ(a->toString(), "[Actor 12,Hero]");
}

// The engine's step walks a list of its actors made when it begins: an
// update listener that takes actors out of the engine's table (their last
// holders but that list) leaves them to be updated in this step and freed
// after it; an actor of another engine in the table is updated through its
// own engine.
TEST(ActorCoreUpdate, TheEngineStepUpdatesActorsItsTableNoLongerHolds) {
    Stage stage(false);
    auto& engine = stage.engine;
    engine->scene = std::make_shared<com::corvex::models::Scene>(1, "Scene");
    auto elsewhere = std::make_shared<Engine>();
    engine->allActors = std::make_shared<runtime::IntMap>();
    std::vector<int> updated;
    auto make = [&](int id, const std::shared_ptr<Engine>& of) {
        auto a = Actor::create(of, 1, 3, 0, 0, -1, 32, 32, nullptr, nullptr, nullptr, nullptr, false, false, false,
                               false, runtime::Dynamic(), true, false, 1);
        a->alwaysSimulate = true;
        // The ID is captured by value because the parameter is gone by the time the listener runs.
        // The rest is captured by reference and outlives the step.
        a->whenUpdatedListeners->push_back(runtime::makeFunction(
            [&, id](const runtime::List&) {
                updated.push_back(id);
                if (id == 1) {
                    // Actor 1 removes itself while its own listener runs, and actor 2 before its
                    // turn has come. The table held both, so from here on the step's own list is
                    // what keeps them alive.
                    engine->allActors->erase(1);
                    engine->allActors->erase(2);
                }
                return runtime::Dynamic();
            },
            2));
        (*engine->allActors)[id] = runtime::Dynamic(a);
        // Returns a weak pointer, as a strong one held by the test would keep the actors alive and
        // defeat the expiry checks.
        return std::weak_ptr<Actor>(a);
    };
    auto first = make(1, engine), second = make(2, engine), foreign = make(3, elsewhere);
    engine->update(Engine::STEP_SIZE);
    // Actor 2 is still updated although it left the table during actor 1's turn.
    EXPECT_EQ(updated, (std::vector<int>{1, 2, 3}));
    // The step's list has to let go once the step ends, and with it the last owner of both actors
    // goes. Actor 3 is still in the table and so survives.
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(second.expired());
    EXPECT_FALSE(foreign.expired());
}

// An always-simulated actor of the engine whose update listener logs `tag`.
std::shared_ptr<Actor> updateLoggingActor(const std::shared_ptr<Engine>& engine, int id, int tag,
                                          std::vector<int>& updated) {
    auto a = Actor::create(engine, id, 3, 0, 0, -1, 32, 32, nullptr, nullptr, nullptr, nullptr, false, false, false,
                           false, runtime::Dynamic(), true, false, 1);
    a->alwaysSimulate = true;
    // The tag is separate from the ID, so two actors entered under the same ID at different times
    // can be told apart in the log. The log is held by reference and has to outlive the updates.
    a->whenUpdatedListeners->push_back(runtime::makeFunction(
        [&updated, tag](const runtime::List&) {
            updated.push_back(tag);
            return runtime::Dynamic();
        },
        2));
    return a;
}

// The engine keeps its walk of the table from step to step; each change of
// the table is seen by the next step: those made directly, and an actor the
// engine took out with another entered under its ID.
TEST(ActorCoreUpdate, EachStepWalksTheTableAsItStandsThen) {
    struct Case {
        const char* what;
        /// The change after the first step, given the table's first
        /// actors and a maker of more (by ID and the tag its update gives).
        std::function<void(Engine&, const std::vector<std::shared_ptr<Actor>>&,
                           const std::function<std::shared_ptr<Actor>(int, int)>&)>
            change;
        // The tags expected in the second step, in the order of the IDs in the table.
        std::vector<int> secondStep;
    };
    const Case cases[] = {
        {"none", [](auto&, auto&, auto&) {}, {1, 2, 3}},
        {"an actor entered directly", [](Engine& e, auto&, auto& make) { (*e.allActors)[5] = runtime::Dynamic(make(5, 5)); },
         {1, 2, 3, 5}},
        {"an actor taken out directly", [](Engine& e, auto&, auto&) { e.allActors->erase(2); }, {1, 3}},
        {"the table replaced",
         [](Engine& e, auto&, auto& make) {
             e.allActors = std::make_shared<runtime::IntMap>();
             // The IDs stay the same while the tags become 11, 12 and 13, so a walk still built on
             // the old table would log 1, 2 and 3.
             for (int id : {1, 2, 3}) (*e.allActors)[id] = runtime::Dynamic(make(id, 10 + id));
         },
         {11, 12, 13}},
        {"taken out by the engine and another entered under its ID",
         [](Engine& e, auto& first, auto& make) {
             // Index 1 is the actor with ID 2. Its successor has the same ID and leaves the table
             // at the same size, so comparing IDs or counts would miss the change; tag 20 shows
             // that the new actor was stepped.
             e.removeActor(first[1]);
             (*e.allActors)[2] = runtime::Dynamic(make(2, 20));
         },
         {1, 20, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage(false);
        auto& engine = stage.engine;
        engine->scene = std::make_shared<com::corvex::models::Scene>(1, "Scene");
        engine->allActors = std::make_shared<runtime::IntMap>();
        std::vector<int> updated;
        const std::function<std::shared_ptr<Actor>(int, int)> make = [&](int id, int tag) {
            return updateLoggingActor(engine, id, tag, updated);
        };
        // Strong pointers keep the first actors available to the change, which may need to hand
        // one to the engine.
        std::vector<std::shared_ptr<Actor>> first;
        for (int id : {1, 2, 3}) {
            first.push_back(make(id, id));
            (*engine->allActors)[id] = runtime::Dynamic(first.back());
        }
        // This step makes the engine build the walk it keeps. Without it the second step would
        // have nothing outdated to get wrong.
        engine->update(Engine::STEP_SIZE);
        ASSERT_EQ(updated, (std::vector<int>{1, 2, 3}));
        updated.clear();
        c.change(*engine, first, make);
        // The weak pointer has to be taken before the vector is cleared. After the clearing, just
        // the engine and its table can still own the second actor.
        std::weak_ptr<Actor> second = first[1];
        first.clear();
        engine->update(Engine::STEP_SIZE);
        EXPECT_EQ(updated, c.secondStep);
        // Tag 2 belongs to the original second actor alone, so it is expected to live exactly when
        // its tag is in the second step. Where it was erased or replaced, it must have been freed,
        // which an old walk still holding it would prevent.
        const bool secondKept = std::find(c.secondStep.begin(), c.secondStep.end(), 2) != c.secondStep.end();
        EXPECT_EQ(!second.expired(), secondKept) << "the engine holds no actor its table let go";
    }
}

// The engine's step updates its actors in the order of their IDs in its
// table, however the IDs are spread (the walk reads the table from several
// places at once and joins what it read), and passes over an entry that
// holds no actor.
TEST(ActorCoreUpdate, TheEngineStepUpdatesActorsInTheOrderOfTheirIds) {
    // The ends of the int range show up key arithmetic that overflows, such as the difference
    // between the highest and the lowest key.
    constexpr int LOWEST = std::numeric_limits<int>::min(), HIGHEST = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        std::vector<int> ids;
        // The key that gets a plain number in place of an actor. The cases put it before, between
        // or after the real IDs, for instance 0 before 1 and 2, or 9 between 8 and 1,000,000.
        int notAnActor;
    };
    std::vector<int> hundred;
    for (int i = 0; i < 100; ++i) hundred.push_back(i);
    // The lists are in ascending order because each also serves as the expected result. Two are
    // lopsided: with 0 and HIGHEST at the ends, ten of eleven IDs lie in the lower half of the key
    // range, and with LOWEST and 10 seven of eight lie in the upper half. Splitting the range by
    // key then gives very uneven parts.
    const std::vector<Case> cases = {
        {"one", {7}, 8},
        {"two", {1, 2}, 0},
        {"a hundred in a row", hundred, 50'000},
        {"most below the middle of the keys", {0, 1, 2, 3, 4, 5, 6, 7, 8, 1'000'000, HIGHEST}, 9},
        {"most above it", {LOWEST, -1000, 5, 6, 7, 8, 9, 10}, LOWEST + 1},
        {"negative and positive", {-3, -2, -1, 0, 1, 2, 3}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage(false);
        auto& engine = stage.engine;
        engine->scene = std::make_shared<com::corvex::models::Scene>(1, "Scene");
        engine->allActors = std::make_shared<runtime::IntMap>();
        std::vector<int> updated;
        // Made and entered last to first; the table keeps its own order.
        for (auto id = c.ids.rbegin(); id != c.ids.rend(); ++id) {
            (*engine->allActors)[*id] = runtime::Dynamic(updateLoggingActor(engine, *id, *id, updated));
        }
        (*engine->allActors)[c.notAnActor] = runtime::Dynamic(12);
        engine->update(Engine::STEP_SIZE);
        // Comparing the whole list covers order, gaps and repeats at once, and also shows that the
        // entry holding a number caused no update.
        EXPECT_EQ(updated, c.ids);
    }
}

}  // namespace
