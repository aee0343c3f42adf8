/*
 * Drives the engine's frame handler, its listener calls and its update step without a running
 * game. The loop tests move a fake clock, call onUpdate and read back the accumulator and the
 * elapsed times; their fixture resets the static clock, engine and totals afterwards, because
 * these outlive a test. The listener tests pass hand-made callables to the invokeListeners family,
 * and a shared log shows who ran and in which order. The update test combines input flags,
 * listeners and timed tasks in single calls of update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/input/Input.h"
#include "com/corvex/behavior/TimedTask.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/utils/ToolsetInterface.h"
#include "runtime/Dynamic.h"
#include "runtime/Failure.h"
#include "runtime/Function.h"
#include "runtime/List.h"

namespace {

using com::corvex::Engine;
using com::corvex::utils::ToolsetInterface;

/// An engine without a game: the frame handler measures the time of a clock
/// the test moves, and the steps run on empty tables.
struct LoopFixture : ::testing::Test {
    double now = 1000;
    std::shared_ptr<Engine> engine = std::make_shared<Engine>();

    void SetUp() override {
        // The clock reads the fixture's own now, so it may be used only while the fixture lives;
        // TearDown takes it away again.
        Engine::timer = [this] { return now; };
        Engine::engine = engine;
        // With lastTime at the clock's present value, the first frame measures just the time
        // passed to frame().
        engine->lastTime = now;
        engine->acc = 0;
        engine->sceneInitialized = true;
        ToolsetInterface::paused = false;
        ToolsetInterface::wasPaused = false;
    }
    void TearDown() override {
        Engine::timer = nullptr;
        Engine::engine = nullptr;
        // SetUp does not zero the two totals, so a test that adds up totalElapsedTime relies on
        // this reset after the test before it.
        Engine::elapsedTime = 0;
        Engine::totalElapsedTime = 0;
        ToolsetInterface::wasPaused = false;
    }
    /// One frame `ms` after the last; the number of steps it ran.
    int frame(double ms) {
        // Read before onUpdate, which adds the frame's time to the accumulator and takes the steps
        // out of it.
        const double before = engine->acc;
        now += ms;
        engine->onUpdate(nullptr);
        const double added = std::min(ms, 200.0);
        // What went in minus what is left is the time spent on steps: 10 carried, 1 added and 1
        // left give 10.5 / 10, cut to 1. The half guards against a sum just under a whole step.
        // The result holds only if the engine counted the frame in full or capped it at 200, so
        // the test of a hold ignores it.
        return static_cast<int>((before + added - engine->acc + 0.5) / Engine::STEP_SIZE);
    }
};

TEST_F(LoopFixture, StepsRunOnlyWhileTheAccumulatorIsAboveTheStep) {
    struct Case {
        double carried, elapsed;
        int steps;
        double kept;
    };
    // A step runs while more than 10 is held, so exactly 10 waits, and 25 goes to 15 and then to 5
    // in two steps. A frame of 1000 is cut to 200, which stops at 10 after 19 steps; with 5
    // carried, 205 stops at 5 after 20.
    const Case cases[] = {
        {0, 0, 0, 0},     {0, 10, 0, 10},   {10, 1, 1, 1},     {0, 25, 2, 5},
        {0, 1000, 19, 10}, {5, 1000, 20, 5}, {0, 200, 19, 10}, {0, 10.5, 1, 0.5},
    };
    for (const Case& c : cases) {
        engine->acc = c.carried;
        EXPECT_EQ(frame(c.elapsed), c.steps) << c.carried << " + " << c.elapsed;
        EXPECT_DOUBLE_EQ(engine->acc, c.kept) << c.carried << " + " << c.elapsed;
        EXPECT_DOUBLE_EQ(engine->lastTime, now);
    }
}

TEST_F(LoopFixture, TheFrameTimeIsCappedAndCountedOnce) {
    frame(1000);
    EXPECT_DOUBLE_EQ(Engine::elapsedTime, 200);
    EXPECT_EQ(Engine::totalElapsedTime, 200);
    frame(12.75);
    EXPECT_DOUBLE_EQ(Engine::elapsedTime, 12.75);
    // The total is kept in whole milliseconds: 200 + 12.75 is held as 212.
    EXPECT_EQ(Engine::totalElapsedTime, 212);
}

TEST_F(LoopFixture, TheFirstFrameAfterAHoldCountsTenMilliseconds) {
    ToolsetInterface::wasPaused = true;
    // Without the hold this frame would count as 200, the cap. After one it counts as 10, and the
    // flag is used up.
    frame(5000);
    EXPECT_DOUBLE_EQ(Engine::elapsedTime, 10);
    EXPECT_FALSE(ToolsetInterface::wasPaused);
    // A short frame after a hold is counted as it is, and keeps the report.
    ToolsetInterface::wasPaused = true;
    frame(4);
    EXPECT_DOUBLE_EQ(Engine::elapsedTime, 4);
    EXPECT_TRUE(ToolsetInterface::wasPaused);
}

TEST_F(LoopFixture, AFrameBeforeTheSceneIsReadyIsNotCountedAgainLater) {
    engine->sceneInitialized = false;
    // The clock moves on by 30 but nothing reaches the accumulator. The returned count means
    // nothing here, since the helper assumes the time was added.
    frame(30);
    EXPECT_DOUBLE_EQ(engine->acc, 0);
    engine->sceneInitialized = true;
    // The next frame measures from the frame that ran nothing, not from before it.
    EXPECT_EQ(frame(15), 1);
    EXPECT_DOUBLE_EQ(engine->acc, 5);
}

/// A callable that records its name and may act on the list it is called with.
runtime::Dynamic probe(std::vector<std::string>& log, std::string name,
                       std::function<void(const runtime::ListPtr&)> act = {}) {
    // The log is held by reference and must outlive the callable, while name and act are copied
    // in. The engine passes the listener list as the last argument, which is how act gets at the
    // list being walked.
    return runtime::Dynamic(runtime::makeFunction([&log, name, act](const runtime::List& args) {
        log.push_back(name);
        if (act && !args.empty() && args.back().isList()) act(args.back().list());
        return runtime::Dynamic();
    }));
}

TEST(EngineListeners, SelfRemovalSkipsNobodyAndAppendedOnesRunInTheSamePass) {
    std::vector<std::string> log;
    auto list = std::make_shared<runtime::List>();
    // When a removes itself, b moves from index 1 to 0 and must still be called next. It then sees
    // one entry, fewer than 3, and appends c, which the same pass reaches; b and c remain.
    runtime::Dynamic a = probe(log, "a", [&](const runtime::ListPtr& l) { l->erase(l->begin()); });
    list->push_back(a);
    list->push_back(probe(log, "b", [&](const runtime::ListPtr& l) {
        if (l->size() < 3) l->push_back(probe(log, "c"));
    }));
    Engine::invokeListeners2(list, runtime::Dynamic(1));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(list->size(), 2u);
}

TEST(EngineListeners, ATextFailureIsTracedAndTheRestRun) {
    std::vector<std::string> log;
    auto list = std::make_shared<runtime::List>();
    // The failing listener comes first, so "after" in the log shows that the walk went on past it.
    list->push_back(runtime::Dynamic(runtime::makeFunction([](const runtime::List&) -> runtime::Dynamic {
        throw runtime::Failure("listener failed");
    })));
    list->push_back(probe(log, "after"));
    EXPECT_NO_THROW(Engine::invokeListeners(list));
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
}

// The digit in a variant's name is the number of arguments the listener gets, the list included:
// invokeListeners4 passes three values and the list.
TEST(EngineListeners, EachVariantPassesItsValuesThenTheList) {
    std::vector<std::size_t> counts;
    auto list = std::make_shared<runtime::List>();
    list->push_back(runtime::Dynamic(runtime::makeFunction([&](const runtime::List& args) {
        counts.push_back(args.size());
        EXPECT_TRUE(args.back().isList());
        return runtime::Dynamic();
    })));
    const runtime::Dynamic v(7);
    Engine::invokeListeners(list);
    Engine::invokeListeners2(list, v);
    Engine::invokeListeners3(list, v, v);
    Engine::invokeListeners4(list, v, v, v);
    Engine::invokeListeners5(list, v, v, v, v);
    Engine::invokeListeners6(list, v, v, v, v, v);
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6}));
}

TEST(EngineUpdateStep, ListenersAndTasksRunInTheStepsOrder) {
    using com::corvex::Input;
    auto engine = std::make_shared<Engine>();
    engine->scene = std::make_shared<com::corvex::models::Scene>(1, "Scene");
    Engine::NO_PHYSICS = true;
    std::vector<std::string> log;
    auto list = [&](std::string name) {
        auto l = std::make_shared<runtime::List>();
        l->push_back(probe(log, name));
        return l;
    };
    engine->whenMousePressedListeners = list("pressed");
    engine->whenMouseMovedListeners = list("moved");
    engine->whenUpdatedListeners = list("updated");
    engine->tasks = std::make_shared<runtime::List>();
    // With steps of 10, the task of 10 is due in the first update and the task of 20 in the
    // second. Neither repeats, so both leave the list once they have run.
    auto once = std::make_shared<com::corvex::behavior::TimedTask>(probe(log, "task"), 10, false, nullptr);
    auto later = std::make_shared<com::corvex::behavior::TimedTask>(probe(log, "later"), 20, false, nullptr);
    engine->addTask(once);
    engine->addTask(later);
    Input::mousePressed = true;
    // The changed position sets off the moved listener. The second update finds the pointer where
    // it was, so "moved" is missing from its log.
    Input::mouseX = 30;
    engine->update(Engine::STEP_SIZE);
    Input::mousePressed = false;
    EXPECT_EQ(log, (std::vector<std::string>{"pressed", "moved", "task", "updated"}));
    // The task that ran is gone; the next one is still there and runs next step.
    ASSERT_EQ(engine->tasks->size(), 1u);
    log.clear();
    engine->update(Engine::STEP_SIZE);
    EXPECT_EQ(log, (std::vector<std::string>{"later", "updated"}));
    EXPECT_TRUE(engine->tasks->empty());
    // The pointer position and the physics switch are static and would carry over into other
    // tests.
    Input::mouseX = 0;
    Engine::NO_PHYSICS = false;
}

}  // namespace
