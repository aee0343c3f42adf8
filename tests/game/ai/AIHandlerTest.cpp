// The brain base: the thought-loop guard as a table of records with the
// call that stops the brain and its dump; one think cycle's steps (a stopped
// brain, duplicate events, unsorted queues); the memory and clearing; the
// base bodies' reports.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BrainTestSupport.h"
#include "game/actors/World.h"

namespace {

using namespace brain_test;
using game::ai::AIHandler;

/// A record made of `prefix` once, then `repeat` (a cycle of events) over
/// and over, fed to the guard one task at a time.
struct GuardCase {
    const char* name;
    std::vector<std::string> prefix;
    std::vector<std::string> repeat;
    int entries;       ///< the record's length fed (when it does not stop)
    int stopsAt;       ///< the entry whose check stops the brain (0: none)
    const char* dump;  ///< the dump of the report
};

struct Guard : BrainTest {};

TEST_F(Guard, ARecordStopsTheBrainAtItsCountWithTheDumpOfOneCycle) {
    const GuardCase cases[] = {
        {"two different events", {}, {"a", "b"}, 2, 0, ""},
        {"one event 2002 times", {}, {"scan"}, 2002, 0, ""},
        {"one event 2003 times", {}, {"scan"}, 2003, 2003, "scan,scan"},
        {"another event first, then 2001 times one", {"b"}, {"a"}, 2002, 0, ""},
        {"another event first, then 2002 times one", {"b"}, {"a"}, 2003, 2003, "a,a"},
        // The guard's searches meet only a run of one event: a longer cycle
        // is left to run.
        {"two events in turn", {}, {"scan", "look-around"}, 5000, 0, ""},
        {"three events in turn", {}, {"a", "b", "c"}, 5000, 0, ""},
    };
    // The record's first `length` entries, the last one handed to the guard
    // (the earlier ones written into the record as the guard writes them:
    // checking each would cost the square of the length).
    auto checkedAt = [](const GuardCase& c, int length) {
        runtime::resetAllStatics();
        auto brain = std::make_shared<RecordingBrain>();
        auto entry = [&](int i) -> const std::string& {
            return i < int(c.prefix.size()) ? c.prefix[std::size_t(i)]
                                            : c.repeat[std::size_t(i - int(c.prefix.size())) % c.repeat.size()];
        };
        EXPECT_FALSE(brain->checkRecord(task(brain, entry(0), 0)));
        for (int i = 1; i + 1 < length; ++i) brain->thoughtRecord.push_back(entry(i));
        const bool stopped = length > 1 && brain->checkRecord(task(brain, entry(length - 1), 0));
        EXPECT_EQ(brain->stop, stopped);
        return stopped;
    };
    for (const auto& c : cases) {
        if (c.stopsAt) {
            EXPECT_FALSE(checkedAt(c, c.stopsAt - 1)) << c.name;
            EXPECT_TRUE(reportedCodes().empty()) << c.name;
            EXPECT_TRUE(checkedAt(c, c.stopsAt)) << c.name;
            EXPECT_EQ(reportedCodes(), std::vector<std::string>{"AI00"}) << c.name;
            EXPECT_EQ(reportedMessages(),
                      std::vector<std::string>{"AI00: Thought loop max cycles exceeded (null) brain dump: " +
                                               std::string(c.dump)})
                << c.name;
        } else {
            EXPECT_FALSE(checkedAt(c, c.entries)) << c.name;
            EXPECT_TRUE(reportedCodes().empty()) << c.name;
        }
    }
}

TEST_F(Guard, TheRecordStartsOverAfterTenSeconds) {
    auto brain = std::make_shared<RecordingBrain>();
    // The first check of a brain's life clears (the last clearing was at 0).
    brain->thoughtRecord = {"old"};
    EXPECT_FALSE(brain->checkRecord(task(brain, "scan", 0)));
    EXPECT_EQ(brain->thoughtRecord, std::vector<std::string>{"scan"});
    EXPECT_GT(brain->timeLastClear, 0);
    for (int i = 0; i < 2001; ++i) brain->checkRecord(task(brain, "scan", 0));
    // 2002 entries; ten seconds on, the next check begins a new record.
    brain->timeLastClear -= 10.5;
    EXPECT_FALSE(brain->checkRecord(task(brain, "scan", 0)));
    EXPECT_EQ(brain->thoughtRecord.size(), 1u);
    EXPECT_FALSE(brain->stop);
}

// With a World the record starts over on the World's own clock, its steps:
// a brain that hands over the same event twice at every step (a pawn's
// walk scans) runs on, however fast the steps come by the wall clock; the
// event repeated 2003 times within one step stops it.
TEST_F(Guard, TheRecordCountsTheWorldsStepsNotTheWallClock) {
    game::actors::World::initialize();
    auto& world = *game::actors::World::currentWorld;
    auto brain = std::make_shared<RecordingBrain>();
    for (int step = 0; step < 3000; ++step) {
        world.stepSeconds += 0.01;
        for (int i = 0; i < 2; ++i) ASSERT_FALSE(brain->checkRecord(task(brain, "walkscan", 0))) << "step " << step;
    }
    EXPECT_FALSE(brain->stop);
    world.stepSeconds += 10.01;
    int checks = 0;
    while (!brain->stop && checks < 5000) {
        brain->checkRecord(task(brain, "walkscan", 0));
        ++checks;
    }
    EXPECT_EQ(checks, 2003);
    EXPECT_EQ(reportedCodes(), std::vector<std::string>{"AI00"});
}

/// A brain whose thought handler runs the follow-up of an event at once:
/// thinks it, as a pawn's scan runs the strike it chose, or hands over
/// another event without end (`spin`).
class ChainingBrain : public RecordingBrain {
public:
    std::map<std::string, std::string> then;
    std::string spin;
    void thoughtHandler(const AITaskPtr& t) override {
        RecordingBrain::thoughtHandler(t);
        auto self = std::static_pointer_cast<AIHandler>(shared_from_this());
        if (auto next = then.find(t->event); next != then.end()) think(brain_test::task(self, next->second, 0));
        if (t->event != spin) return;
        for (int i = 0; i < 5000 && !stop; ++i) handOver(brain_test::task(self, "look", 0));
    }
};

// A villager beside the player hands over the same few thoughts at every
// step, each step's thinks beginning where the last ended: a pattern the
// guard's count met within ten seconds of steps, ending the game. Only a
// chain that never ends within one think stops the brain.
TEST_F(Guard, TheSameThoughtsAtEveryStepRunOnAChainWithoutEndStops) {
    game::actors::World::initialize();
    auto& world = *game::actors::World::currentWorld;
    auto brain = std::make_shared<ChainingBrain>();
    brain->then = {{"arrived", "strikePlayer"}};
    // The record as the hall's villagers left it: three goto first, then
    // arrived, strikePlayer, goto at every step.
    for (int i = 0; i < 3; ++i) brain->think(task(brain, "goto", 0));
    for (int step = 0; step < 1100; ++step) {
        world.stepSeconds += 0.01;
        brain->think(task(brain, "arrived", 0));
        brain->think(task(brain, "goto", 0));
        ASSERT_FALSE(brain->stop) << "step " << step << ": " << ::testing::PrintToString(reportedMessages());
    }
    EXPECT_EQ(brain->handled.size(), 3 + 1100 * 3u);
    EXPECT_TRUE(reportedCodes().empty());

    auto loop = std::make_shared<ChainingBrain>();
    loop->spin = "spin";
    loop->think(task(loop, "spin", 0));
    EXPECT_TRUE(loop->stop);
    EXPECT_EQ(loop->handled.size(), 2002u) << "the chain ends at the check that stops it";
    EXPECT_EQ(reportedMessages(),
              std::vector<std::string>{"AI00: Thought loop max cycles exceeded (null) brain dump: look,look"});
}

struct ThinkCycle : BrainTest {};

TEST_F(ThinkCycle, AStoppedBrainDoesNothingAtAll) {
    auto brain = std::make_shared<RecordingBrain>();
    auto current = task(brain, "goto", 0, Dynamic(200), Dynamic(false));
    brain->currentTask = current;
    brain->queue = {task(brain, "scan", 5)};
    brain->waitState = 3;
    brain->stop = true;
    brain->think(task(brain, "walkscan", 0));
    EXPECT_EQ(brain->waitState, 3);
    EXPECT_EQ(events(brain->queue), std::vector<std::string>{"scan"});
    EXPECT_EQ(brain->queue[0]->delay, 5);
    EXPECT_EQ(brain->currentTask, current);
    EXPECT_TRUE(brain->handled.empty());
}

TEST_F(ThinkCycle, DuplicateEventsSortingAndTheThoughtStep) {
    auto brain = std::make_shared<RecordingBrain>();
    brain->waitState = 2;
    auto waiting = task(brain, "scan", 30);
    brain->queue = {waiting};
    // Same event: not queued, unless duplicates are allowed.
    brain->think(task(brain, "scan", 30), true, false);
    EXPECT_EQ(brain->queue.size(), 1u);
    EXPECT_EQ(brain->waitState, 1);
    brain->think(task(brain, "scan", 30), true, false, true);
    EXPECT_EQ(brain->queue.size(), 2u);
    EXPECT_EQ(brain->waitState, 0);
    brain->think(nullptr, true, false);
    EXPECT_EQ(brain->waitState, 0);  // not below 0

    // Without sorting and without a thought step the task is only queued,
    // behind the others, whatever its score.
    brain->think(task(brain, "strikePlayer", 0, Dynamic(10000)), false, false);
    EXPECT_EQ(events(brain->queue), (std::vector<std::string>{"scan", "scan", "strikePlayer"}));
    EXPECT_TRUE(brain->handled.empty());
    // Sorted, it leads; the thought step hands it over at once.
    brain->think(nullptr);
    EXPECT_EQ(brain->handled, std::vector<std::string>{"strikePlayer"});
    EXPECT_EQ(events(brain->queue), (std::vector<std::string>{"scan", "scan"}));
    EXPECT_EQ(brain->currentTask, nullptr);  // no done test: ran once and gone
}

TEST_F(ThinkCycle, ATaskWithADoneTestStaysCurrentAndContemplatesItsSubTasks) {
    auto brain = std::make_shared<RecordingBrain>();
    auto done = std::make_shared<bool>(false);
    int acts = 0;
    auto go = AITask::create(brain, "goto", 0, constant(Dynamic(200)),
                             runtime::makeFunction([done](const runtime::List&) { return Dynamic(*done); }, 0),
                             runtime::makeFunction([&acts](const runtime::List&) { ++acts; }, 0), nullptr);
    go->contemplate(task(brain, "hunt-scan", 1), true);  // permanent, ready every other pass
    brain->think(go);
    EXPECT_EQ(brain->currentTask, go);
    EXPECT_EQ(brain->handled, std::vector<std::string>{"goto"});
    for (int i = 0; i < 4; ++i) brain->think(nullptr);
    EXPECT_EQ(acts, 4);
    EXPECT_EQ(brain->handled, (std::vector<std::string>{"goto", "hunt-scan", "hunt-scan"}));
    EXPECT_EQ(events(go->queue), std::vector<std::string>{"hunt-scan"});
    *done = true;
    brain->think(nullptr);
    EXPECT_EQ(brain->currentTask, nullptr);
    EXPECT_EQ(acts, 4);  // dropped before its act
}

struct Memory : BrainTest {};

TEST_F(Memory, RememberRecallForgetAndClear) {
    auto brain = std::make_shared<RecordingBrain>();
    EXPECT_TRUE(brain->recall("targetYA").isNull());
    EXPECT_FALSE(brain->knows("targetYA"));
    EXPECT_TRUE(brain->memory->empty());
    brain->remember("alertscan", Dynamic(3));
    brain->remember("alertscan", Dynamic(2));
    EXPECT_EQ(brain->recall("alertscan").toInt(), 2);
    brain->remember("nothing", Dynamic());
    EXPECT_TRUE(brain->knows("nothing"));  // a null value is known
    brain->forget("alertscan");
    brain->forget("never");
    EXPECT_FALSE(brain->knows("alertscan"));

    EXPECT_TRUE(brain->clear(std::nullopt));  // nothing current: still true
    auto go = task(brain, "goto", 0);
    brain->currentTask = go;
    EXPECT_FALSE(brain->clear(std::string("scan")));
    EXPECT_EQ(brain->currentTask, go);
    EXPECT_TRUE(brain->clear(std::string("goto")));
    EXPECT_EQ(brain->currentTask, nullptr);
    EXPECT_TRUE(brain->queue.empty());  // not put back
    brain->wake();
    EXPECT_TRUE(brain->isAwake());
    brain->sleep();
    EXPECT_FALSE(brain->isAwake());
}

TEST_F(Memory, TheBaseBodiesReportTheyWereNotOverridden) {
    auto brain = std::make_shared<AIHandler>(nullptr);
    brain->do_thought(nullptr);
    EXPECT_EQ(brain->progIdentifier(), "???");
    brain->messageIn(nullptr, "hi");
    brain->messageOut(nullptr);
    brain->thoughtHandler(nullptr);
    brain->contemplate(nullptr, nullptr);
    brain->hear(std::string("playerAt"), 0, nullptr);
    brain->initialize();
    EXPECT_EQ(reportedCodes(), (std::vector<std::string>{"AI-1", "AI-2", "AI-3", "AI-4", "AI-5", "AI-6", "AI-7",
                                                         "AI-9"}));
    EXPECT_EQ(reportedMessages().front(), "AI-1: Derp. This method should have been override null");
    EXPECT_TRUE(AIHandler::bootup());
    EXPECT_EQ(traces.take().back(), "It's Alive!");
}

}  // namespace
