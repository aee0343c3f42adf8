#pragma once

#include <memory>
#include <string>

#include "game/ai/Brain.h"

namespace game::ai {

/// The brain of a set of spikes that rise out of the floor and sink back:
/// it forces its actor through "idle", "raising", "raised" and "lowering",
/// plays a sound on each movement and times the movements with the
/// engine's one-shot timers. Its raise and lower messages come from the
/// map's "spikes" special; the raise message "playernear" also raises it
/// when the player comes within reach while it is idle.
class AISpikeTrap : public Brain {
    RUNTIME_CLASS(AISpikeTrap, Brain)

    explicit AISpikeTrap(const MobilePtr& owner);

    /// Seconds after each raise at which the trap lowers itself; 0 or less
    /// never.
    double auto_lower_time = 0;
    AITaskPtr lowerTask;
    AITaskPtr raiseTask;
    runtime::NullableText raiseFlag = std::string();
    runtime::NullableText lowerFlag = std::string();
    bool watchForPlayer = false;

    void do_thought(const AITaskPtr& task) override;
    std::string progIdentifier() override;
    void thoughtHandler(const AITaskPtr& task) override;
    /// Nothing: the task is dropped.
    void contemplate(const AITaskPtr& parent, const AITaskPtr& task, bool permanent = false, bool sort = true,
                     bool think = true, bool allowDuplicate = false) override;
    /// The raise message (compared first), then the lower message.
    void hear(const runtime::NullableText& sound, double distance, const runtime::ListPtr& parameters) override;
    /// Makes the two tasks and reads the "spikes" special.
    void initialize() override;
    /// Raises the idle trap when it watches for the player and the player
    /// is within reach.
    void standardInternal();

private:
    /// Queues one of the trap's tasks: picked at once when it is the best
    /// ready one, the queue left unsorted.
    void queueTask(const AITaskPtr& task);
    /// Forces the trap's actor into the state after `seconds`.
    void forceLater(double seconds, const std::string& state);
};

}  // namespace game::ai
