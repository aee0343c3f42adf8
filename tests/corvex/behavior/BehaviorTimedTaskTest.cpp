// Timed tasks on the 10 ms step: when they run, and the overshoot of a step
// carried into the next period.

#include "BehaviorFixtures.h"

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/behavior/TimedTask.h"
#include "com/corvex/models/Actor.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Function.h"

namespace {

using com::corvex::behavior::TimedTask;

// Walks the tasks as the engine's step does: by index, the length read anew,
// finished tasks taken out and their index visited again.
void step(std::vector<std::shared_ptr<TimedTask>>& tasks) {
    for (std::size_t i = 0; i < tasks.size();) {
        if (!tasks[i]->done) tasks[i]->update(10);
        if (tasks[i]->done) tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(i));
        else ++i;
    }
}

struct TaskCase {
    std::int32_t interval;
    bool repeats;
    std::vector<int> runsAtMs;  // within the first 150 ms
};

TEST(BehaviorTimedTask, RunsOnTheStepsItsTimeReaches) {
    const TaskCase cases[] = {
        {25, false, {30}},
        {25, true, {30, 50, 80, 100, 130, 150}},
        {10, false, {10}},
        {9, false, {10}},
        {0, false, {10}},
        {-5, false, {10}},
        {0, true, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}},
        {-20, true, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}},
        {40, true, {40, 80, 120}},
        {33, true, {40, 70, 100, 140}},
    };
    for (const TaskCase& c : cases) {
        SCOPED_TRACE("interval " + std::to_string(c.interval) + (c.repeats ? " repeating" : " once"));
        int now = 0;
        std::vector<int> runs;
        auto fn = runtime::makeFunction([&](const runtime::List&) { runs.push_back(now); }, 1);
        std::vector<std::shared_ptr<TimedTask>> tasks{std::make_shared<TimedTask>(fn, c.interval, c.repeats, nullptr)};
        for (now = 10; now <= 150; now += 10) step(tasks);
        EXPECT_EQ(runs, c.runsAtMs);
        EXPECT_EQ(tasks.empty(), !c.repeats);
    }
}

TEST(BehaviorTimedTask, StoppingFromInsideItsCallable) {
    std::vector<std::shared_ptr<TimedTask>> tasks;
    int keeps = 0, stops = 0;
    // Setting done from inside has no effect; clearing repeats ends it.
    tasks.push_back(std::make_shared<TimedTask>(runtime::makeFunction([&](const runtime::List& a) {
                                                    ++keeps;
                                                    a[0].objectAs<TimedTask>()->done = true;
                                                }, 1),
                                                10, true, nullptr));
    tasks.push_back(std::make_shared<TimedTask>(runtime::makeFunction([&](const runtime::List& a) {
                                                    ++stops;
                                                    a[0].objectAs<TimedTask>()->repeats = false;
                                                }, 1),
                                                10, true, nullptr));
    for (int i = 0; i < 5; ++i) step(tasks);
    EXPECT_EQ(keeps, 5);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(tasks.size(), 1u);
}

TEST(BehaviorTimedTask, TaskAddedByAnotherTaskRunsInTheSameStep) {
    std::vector<std::shared_ptr<TimedTask>> tasks;
    int inner = 0;
    auto innerFn = runtime::makeFunction([&](const runtime::List&) { ++inner; }, 1);
    tasks.push_back(std::make_shared<TimedTask>(runtime::makeFunction([&](const runtime::List&) {
                                                    tasks.push_back(std::make_shared<TimedTask>(innerFn, 0, false,
                                                                                                nullptr));
                                                }, 1),
                                                0, false, nullptr));
    step(tasks);
    EXPECT_EQ(inner, 1);
    EXPECT_TRUE(tasks.empty());
}

TEST(BehaviorTimedTask, FailingCallableLeavesTheTaskAsItWas) {
    auto t = std::make_shared<TimedTask>(
        runtime::makeFunction([](const runtime::List&) { throw runtime::Failure("task failed"); }, 1), 15, true,
        nullptr);
    t->update(10);
    EXPECT_THROW(t->update(10), runtime::Failure);
    EXPECT_EQ(t->timer, -5);
    EXPECT_FALSE(t->done);
}

TEST(BehaviorTimedTask, CreatedByName) {
    auto fn = runtime::makeFunction([](const runtime::List&) {}, 1);
    auto t = std::dynamic_pointer_cast<TimedTask>(runtime::classes::create(
        "com.corvex.behavior.TimedTask", runtime::List{fn, runtime::Dynamic(40), runtime::Dynamic(2.0),
                                                       runtime::Dynamic("not an actor")}));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->interval, 40);
    EXPECT_EQ(t->timer, 40);
    EXPECT_TRUE(t->repeats);
    EXPECT_EQ(t->actor, nullptr);

    // Made by name without a callable: it ends when its time comes, running nothing.
    auto empty = std::dynamic_pointer_cast<TimedTask>(runtime::classes::create(
        "com.corvex.behavior.TimedTask", runtime::List{runtime::Dynamic(), runtime::Dynamic(5)}));
    ASSERT_TRUE(empty);
    empty->update(10);
    EXPECT_TRUE(empty->done);
}

TEST(BehaviorTimedTask, ActorTasksEndWithTheirActorAndWaitWhileItIsPaused) {
    auto actor = std::make_shared<com::corvex::models::Actor>();
    int runs = 0;
    auto fn = runtime::makeFunction([&](const runtime::List&) { ++runs; }, 1);
    std::vector<std::shared_ptr<TimedTask>> tasks{std::make_shared<TimedTask>(fn, 20, true, actor)};
    actor->paused = true;
    for (int i = 0; i < 5; ++i) step(tasks);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(tasks.at(0)->timer, 20);
    actor->paused = false;
    step(tasks);
    step(tasks);
    EXPECT_EQ(runs, 1);
    actor->dead = true;
    step(tasks);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(tasks.empty());
}

TEST(BehaviorTimedTask, TasksWithoutAnActorWaitWhileTheEngineIsPaused) {
    behaviortest::EngineScope scope;
    auto actor = std::make_shared<com::corvex::models::Actor>();
    int plain = 0, owned = 0;
    std::vector<std::shared_ptr<TimedTask>> tasks{
        std::make_shared<TimedTask>(runtime::makeFunction([&](const runtime::List&) { ++plain; }, 1), 10, true,
                                    nullptr),
        std::make_shared<TimedTask>(runtime::makeFunction([&](const runtime::List&) { ++owned; }, 1), 10, true,
                                    actor)};
    scope.engine->paused = true;
    for (int i = 0; i < 3; ++i) step(tasks);
    EXPECT_EQ(plain, 0);
    EXPECT_EQ(owned, 3);  // an actor the pause does not reach keeps running
    actor->dead = true;
    step(tasks);  // removed without running, even while paused
    EXPECT_EQ(tasks.size(), 1u);
    scope.engine->paused = false;
    step(tasks);
    EXPECT_EQ(plain, 1);
}

// Recycling an actor takes its own tasks, each entry of them, out of the
// engine's list at once and leaves every other; the actor keeps a list of
// its tasks for that, which stays about as long as its live tasks however
// many it has scheduled and finished.
TEST(BehaviorTimedTask, RecyclingAnActorTakesOutItsOwnTasksAndNoOther) {
    using com::corvex::behavior::Script;
    behaviortest::EngineScope scope;
    auto& engine = scope.engine;
    engine->tasks = std::make_shared<runtime::List>();
    auto a = std::make_shared<com::corvex::models::Actor>(), b = std::make_shared<com::corvex::models::Actor>();
    std::vector<std::string> ran;
    auto runs = [&](std::string name) {
        return runtime::makeFunction([&ran, name](const runtime::List&) { ran.push_back(name); }, 1);
    };
    auto ofA = Script::runPeriodically(10, runs("a1"), a);
    Script::runLater(10, runs("a2"), a);
    auto ofB = Script::runPeriodically(10, runs("b"), b);
    auto ofNone = Script::runPeriodically(10, runs("none"), nullptr);
    engine->addTask(ofA);  // in the list twice
    // One put on the list by hand, which recycling does not know of: it ends
    // unrun at its first update, the actor being dead.
    auto byHand = std::make_shared<TimedTask>(runs("hand"), 10, true, a);
    engine->tasks->push_back(runtime::Dynamic(byHand));
    ASSERT_EQ(engine->tasks->size(), 6u);

    engine->recycleActor(a);
    const auto left = [&] {
        std::vector<const runtime::Object*> objects;
        for (const auto& v : *engine->tasks) objects.push_back(v.objectIn());
        return objects;
    };
    EXPECT_EQ(left(), (std::vector<const runtime::Object*>{ofB.get(), ofNone.get(), byHand.get()}));
    EXPECT_TRUE(a->scheduledTasks.empty());
    byHand->update(10);
    EXPECT_TRUE(byHand->done);
    EXPECT_TRUE(ran.empty());
    ofB->update(10);
    EXPECT_EQ(ran, std::vector<std::string>{"b"});

    // A thousand one-shot tasks of b, each finished before the next.
    for (int i = 0; i < 1000; ++i) {
        auto once = Script::runLater(0, runs("once"), b);
        once->update(10);
        engine->removeTask(once);
    }
    EXPECT_LE(b->scheduledTasks.size(), 16u);
    engine->recycleActor(b);
    EXPECT_EQ(left(), (std::vector<const runtime::Object*>{ofNone.get(), byHand.get()}));
}

}  // namespace
