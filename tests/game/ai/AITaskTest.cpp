// Tasks and the task queue: selection passes as tables (delays lowered by
// each pass that asks, ties keeping the earlier task, the current task
// against the queue, the refused permanent head), permanent sub-tasks, the
// done tests, and the sort by score with equal scores, scores that are no
// number and scoring functions that change the queue they are sorted in.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BrainTestSupport.h"

namespace {

using namespace brain_test;
using game::ai::AIHandler;
using Events = std::vector<std::string>;

struct Selection : BrainTest {};

TEST_F(Selection, EachPassLowersTheDelaysOfTheTasksItAsks) {
    auto brain = std::make_shared<RecordingBrain>();
    // A task of delay d is ready at pass d + 1; until then it scores the
    // waiting score whatever its function says.
    for (int d : {0, 1, 2, 5}) {
        auto t = task(brain, "t", d, Dynamic(1e9));
        int pass = 0;
        for (bool ready = false; !ready; ++pass) {
            if (pass == 0 && d >= 1) {
                EXPECT_EQ(t->scorePriority(), AITask::WAITING_SCORE);
            }
            ready = t->isReady();
        }
        EXPECT_EQ(pass, d + 1) << d;
        EXPECT_EQ(t->scorePriority(), 1e9);
    }
}

TEST_F(Selection, TheBestReadyTaskWinsAndTiesKeepTheEarlierOne) {
    struct Queued {
        const char* event;
        int delay;
        double score;
    };
    const struct Case {
        const char* name;
        std::vector<Queued> queue;
        const char* current;  ///< event of a current task scored 200, or null
        const char* picked;
        Events left;
        std::vector<int> delaysAfter;
    } cases[] = {
        {"the higher score first", {{"low", 0, 100}, {"high", 0, 1000}}, nullptr, "high", {"low"}, {-1}},
        {"the higher score second", {{"high", 0, 1000}, {"low", 0, 100}}, nullptr, "high", {"low"}, {-1}},
        {"equal scores: the earlier", {{"first", 0, 100}, {"second", 0, 100}}, nullptr, "first", {"second"}, {-1}},
        {"waiting tasks are not picked", {{"later", 3, 1000}, {"now", 0, 10}}, nullptr, "now", {"later"}, {2}},
        {"none ready: the current task", {{"later", 1, 1000}}, "goto", "goto", {"later"}, {0}},
        {"a tie with the current task keeps it", {{"other", 0, 200}}, "goto", "goto", {"other"}, {-1}},
        {"a better task beats the current one", {{"urgent", 0, 10000}}, "goto", "urgent", {}, {}},
        {"an empty queue: the current task", {}, "goto", "goto", {}, {}},
        {"nothing at all", {}, nullptr, nullptr, {}, {}},
    };
    for (const auto& c : cases) {
        auto brain = std::make_shared<RecordingBrain>();
        for (const auto& q : c.queue) brain->queue.push_back(task(brain, q.event, q.delay, Dynamic(q.score)));
        if (c.current) brain->currentTask = task(brain, c.current, -1, Dynamic(200), Dynamic(false));
        AITaskPtr picked = brain->nextTaskFromQueue();
        EXPECT_EQ(picked ? picked->event : std::string("null"), std::string(c.picked ? c.picked : "null")) << c.name;
        EXPECT_EQ(events(brain->queue), c.left) << c.name;
        std::vector<int> delays;
        for (const auto& t : brain->queue) delays.push_back(t->delay);
        EXPECT_EQ(delays, c.delaysAfter) << c.name;
    }
}

TEST_F(Selection, TheQueuedTaskIsScoredBeforeTheBestSoFar) {
    // Scoring functions are outside code: they run in a fixed order, each
    // queued task's before the one it is compared with.
    auto brain = std::make_shared<RecordingBrain>();
    Events asked;
    auto scored = [&](const std::string& event, double score) {
        return AITask::create(brain, event, 0, runtime::makeFunction([&asked, event, score](const runtime::List&) {
                                  asked.push_back(event);
                                  return Dynamic(score);
                              }, 0),
                              Dynamic(), Dynamic(), nullptr);
    };
    brain->currentTask = scored("current", 50);
    brain->queue = {scored("a", 10), scored("b", 100), scored("c", 20)};
    EXPECT_EQ(brain->nextTaskFromQueue()->event, "b");
    EXPECT_EQ(asked, (Events{"a", "current", "b", "current", "c", "b"}));
    EXPECT_EQ(events(brain->queue), (Events{"a", "c"}));
}

TEST_F(Selection, SubTasksAPermanentOneAndTheRefusedHead) {
    auto brain = std::make_shared<RecordingBrain>();
    auto parent = task(brain, "goto", 0);
    parent->contemplate(task(brain, "hunt-scan", 10), true);
    std::vector<int> handedAt;
    for (int pass = 1; pass <= 33; ++pass)
        if (auto t = parent->nextTaskFromQueue()) handedAt.push_back(pass);
    EXPECT_EQ(handedAt, (std::vector<int>{11, 22, 33}));
    EXPECT_EQ(events(parent->queue), Events{"hunt-scan"});

    // A one-time sub-task leaves the queue when picked.
    parent->contemplate(task(brain, "hunt-evaluate", 0, Dynamic(201)));
    EXPECT_EQ(events(parent->queue), (Events{"hunt-evaluate", "hunt-scan"}));
    EXPECT_EQ(parent->nextTaskFromQueue()->event, "hunt-evaluate");
    EXPECT_EQ(events(parent->queue), Events{"hunt-scan"});

    // A permanent sub-task without delay is refused each time it leads,
    // and nothing behind it is picked.
    auto head = task(brain, "spin", 0, Dynamic(5000));
    parent->contemplate(head, true);
    parent->contemplate(task(brain, "behind", 0, Dynamic(1)));
    ASSERT_EQ(parent->queue.front(), head);
    EXPECT_EQ(parent->nextTaskFromQueue(), nullptr);
    EXPECT_EQ(parent->nextTaskFromQueue(), nullptr);
    EXPECT_EQ(reportedCodes(), (Events{"AJ00", "AJ00"}));
    EXPECT_EQ(reportedMessages().front(),
              "AJ00: Contemplation \"spin\" permanent but with no delay. Preventing infinite cycling.");
    EXPECT_EQ(parent->queue.size(), 3u);
}

TEST_F(Selection, DoneTestsFinishCurrentAndReadyTasksOnly) {
    auto brain = std::make_shared<RecordingBrain>();
    auto waitingDone = task(brain, "waiting", 0, Dynamic(100), Dynamic(true));
    auto readyDone = task(brain, "ready", -1, Dynamic(100), Dynamic(true));
    auto readyNotDone = task(brain, "busy", -1, Dynamic(100), Dynamic(false));
    auto noTest = task(brain, "plain", -1);
    brain->queue = {waitingDone, readyDone, readyNotDone, noTest};
    brain->checkDone();
    // A delay of 0 or more keeps a finished task queued.
    EXPECT_EQ(events(brain->queue), (Events{"waiting", "busy", "plain"}));
    EXPECT_TRUE(brain->isDone());  // no current task
    brain->currentTask = readyNotDone;
    EXPECT_FALSE(brain->isDone());
    brain->forceDone(readyNotDone);
    brain->forceDone(nullptr);
    EXPECT_TRUE(brain->isDone());
    brain->checkDone();
    EXPECT_EQ(brain->currentTask, nullptr);
    EXPECT_EQ(events(brain->queue), (Events{"waiting", "plain"}));
}

TEST_F(Selection, DelayedActionWaitsInThinkCycles) {
    auto brain = std::make_shared<RecordingBrain>();
    brain->delayedAction(7.9, Dynamic());
    EXPECT_EQ(brain->waitState, 7);
    brain->delayedAction(3, Dynamic());
    EXPECT_EQ(brain->waitState, 7);  // only raised
    brain->delayedAction(std::nan(""), Dynamic());
    EXPECT_EQ(brain->waitState, 7);
    brain->delayedAction(1e300, Dynamic());
    EXPECT_GE(brain->waitState, 7);  // converted without undefined behaviour
}

struct QueueSort : BrainTest {};

TEST_F(QueueSort, EqualScoresKeepTheirOrderAndScoresThatAreNoNumberCountZero) {
    auto brain = std::make_shared<RecordingBrain>();
    // Many equal scores in runs, a few apart, some that are no number and
    // some waiting: the sort is stable on strictly greater scores.
    std::vector<AITaskPtr> expectHigh, expectMid, expectZero, expectWaiting;
    for (int i = 0; i < 300; ++i) {
        const int kind = i % 7;
        const std::string name = std::to_string(i);
        if (kind == 0) {
            expectHigh.push_back(task(brain, name, 0, Dynamic(1000)));
            brain->queue.push_back(expectHigh.back());
        } else if (kind == 1) {
            expectZero.push_back(task(brain, name, 0, Dynamic(std::nan(""))));
            brain->queue.push_back(expectZero.back());
        } else if (kind == 2) {
            expectZero.push_back(task(brain, name, 0, Dynamic()));  // no scoring function
            brain->queue.push_back(expectZero.back());
        } else if (kind == 3) {
            expectWaiting.push_back(task(brain, name, 9, Dynamic(1e9)));
            brain->queue.push_back(expectWaiting.back());
        } else {
            expectMid.push_back(task(brain, name, 0, Dynamic(100)));
            brain->queue.push_back(expectMid.back());
        }
    }
    brain->think(nullptr, true, false);
    // The zeros (no number, no function) keep their order among themselves,
    // behind the scored tasks and ahead of the waiting ones.
    std::vector<AITaskPtr> expected = expectHigh;
    for (const auto* part : {&expectMid, &expectZero, &expectWaiting})
        expected.insert(expected.end(), part->begin(), part->end());
    EXPECT_EQ(brain->queue, expected);
    // Sorting again changes nothing.
    const auto once = brain->queue;
    brain->think(nullptr, true, false);
    EXPECT_EQ(brain->queue, once);
}

TEST_F(QueueSort, AScoringFunctionThatChangesTheQueueKeepsItsChange) {
    auto brain = std::make_shared<RecordingBrain>();
    auto b = task(brain, "b", 0, Dynamic(50));
    auto c = task(brain, "c", 0, Dynamic(300));
    auto added = task(brain, "added", 0, Dynamic(5000));
    std::weak_ptr<RecordingBrain> weak = brain;
    // Scoring "a" queues a task and takes "b" out of the queue.
    auto a = AITask::create(brain, "a", 0, runtime::makeFunction([weak, added, b](const runtime::List&) {
                                auto self = weak.lock();
                                game::ai::detail::removeTask(self->queue, b.get());
                                self->queue.push_back(added);
                                return Dynamic(100);
                            }, 0),
                            Dynamic(), Dynamic(), nullptr);
    brain->queue = {b, a, c};
    brain->think(nullptr, true, false);
    // The sorted tasks still queued, then the one added while sorting.
    EXPECT_EQ(events(brain->queue), (Events{"c", "a", "added"}));
}

}  // namespace
