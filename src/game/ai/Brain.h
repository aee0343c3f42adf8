#pragma once

#include <string>

#include "game/ai/AIHandler.h"

namespace game::ai {

/// What the game's brains share below `AIHandler` (whose bodies report a
/// brain that did not override them): they take in and send out no
/// messages, rest while their mobile is outside the current map, and
/// contemplate a sub-task through its parent task. By name each brain is
/// one of its own directly below `AIHandler`; this part has no table, and
/// the brains' tables list `standardExternal`.
class Brain : public AIHandler {
public:
    explicit Brain(const MobilePtr& owner);

    void messageIn(const MobilePtr& from, const std::string& message) override;
    void messageOut(const MobilePtr& to) override;
    /// With a parent, the parent's contemplation (never a duplicate
    /// event); without one the task is dropped.
    void contemplate(const AITaskPtr& parent, const AITaskPtr& task, bool permanent = false, bool sort = true,
                     bool think = true, bool allowDuplicate = false) override;
    void standardExternal();
};

}  // namespace game::ai
