#pragma once

// Helpers of the brain tests: a brain whose thought step and handler are
// recorded, tasks made in one line, the error reports of a test, and the
// reset of the game layer's class-level state around each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AiTestSupport.h"
#include "game/ai/AIHandler.h"
#include "game/ai/AITask.h"
#include "game/render/DrawStack.h"
#include "runtime/Function.h"
#include "runtime/Statics.h"

namespace brain_test {

using game::ai::AIHandler;
using game::ai::AITask;
using game::ai::AITaskPtr;
using runtime::Dynamic;

/// A brain that does what the concrete brains do in their thought step
/// (the given or the next task, handed over) and records every task its
/// thought handler gets.
class RecordingBrain : public AIHandler {
public:
    RecordingBrain() : AIHandler(nullptr) {}
    std::vector<std::string> handled;
    void do_thought(const AITaskPtr& task) override {
        if (stop) return;
        AITaskPtr t = task ? task : nextTaskFromQueue();
        if (t) handOver(t);
    }
    void thoughtHandler(const AITaskPtr& task) override { handled.push_back(task ? task->event : "null"); }
};

/// A function value answering the value.
inline Dynamic constant(Dynamic v) {
    return runtime::makeFunction([v](const runtime::List&) { return v; }, 0);
}

/// A task of the brain with a constant score (none for a null value), and
/// a done test answering `done` when given.
inline AITaskPtr task(const std::shared_ptr<AIHandler>& brain, const std::string& event, int delay,
                      Dynamic score = Dynamic(100), Dynamic done = Dynamic()) {
    return AITask::create(brain, event, delay, score.isNull() ? Dynamic() : constant(score),
                          done.isNull() ? Dynamic() : constant(done), Dynamic(), nullptr);
}

/// The events of a queue, in order.
inline std::vector<std::string> events(const std::vector<AITaskPtr>& queue) {
    std::vector<std::string> out;
    for (const auto& t : queue) out.push_back(t ? t->event : "null");
    return out;
}

/// The error codes and messages reported since the test began.
inline std::vector<std::string> reportedCodes() {
    std::vector<std::string> out;
    for (const auto& c : *game::render::DrawStack::errorCodes) out.push_back(c.toText());
    return out;
}
inline std::vector<std::string> reportedMessages() {
    std::vector<std::string> out;
    for (const auto& c : *game::render::DrawStack::errorStrings) out.push_back(c.toText());
    return out;
}

/// Every class-level state back to its start before and after each test,
/// and the traces of the test.
struct BrainTest : ::testing::Test {
    ai_test::Traces traces;
    void SetUp() override { runtime::resetAllStatics(); }
    void TearDown() override {
        AIHandler::uniformSource = nullptr;
        runtime::resetAllStatics();
    }
};

}  // namespace brain_test
