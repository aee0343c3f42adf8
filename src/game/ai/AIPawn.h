#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/ai/Brain.h"

namespace game::ai {

/// The brain of enemies that walk, strike and shoot: it waits, scans for
/// the player at random intervals, strikes a player within reach, pursues
/// one it sees (or shoots at it when its type shoots), looks around when it
/// finds nothing, and walks to the positions that watchers report
/// ("playerAt"). Its state is its current task, its queue and its memory.
class AIPawn : public Brain {
    RUNTIME_CLASS(AIPawn, Brain)

    explicit AIPawn(const MobilePtr& owner);

    void do_thought(const AITaskPtr& task) override;
    std::string progIdentifier() override;
    void thoughtHandler(const AITaskPtr& task) override;
    /// "playerAt" with three coordinates queues an investigation.
    void hear(const runtime::NullableText& sound, double distance, const runtime::ListPtr& parameters) override;
    void initialize() override;
    /// The idle behaviour: a scan in 25 to 35 cycles when nothing is queued.
    void standardInternal();
    /// The score of the tasks a report makes: important.
    std::int32_t priority_playerAt();

private:
    /// Looks for the player; on arrival a walk that finds nothing ends.
    void scan(bool arrived);
    void go(const AITaskPtr& t);
    void pursue();
};

/// The brain of a mobile without one ("none"): it does nothing and reports
/// nothing; tasks queued on it stay queued.
class AINull : public Brain {
    RUNTIME_CLASS(AINull, Brain)

    explicit AINull(const MobilePtr& owner);

    void do_thought(const AITaskPtr& task) override;
    std::string progIdentifier() override;
    void thoughtHandler(const AITaskPtr& task) override;
    /// Nothing: the task is dropped.
    void contemplate(const AITaskPtr& parent, const AITaskPtr& task, bool permanent = false, bool sort = true,
                     bool think = true, bool allowDuplicate = false) override;
    void hear(const runtime::NullableText& sound, double distance, const runtime::ListPtr& parameters) override;
    void initialize() override;
    void standardInternal();
};

}  // namespace game::ai
