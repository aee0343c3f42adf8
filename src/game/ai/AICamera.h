#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/ai/Brain.h"

namespace game::ai {

/// What the camera and the sensor share: watchers that do not walk, keep a
/// scan for the player queued while nothing else is, and on finding the
/// player play their alert, show "alert" for their alert time (doing
/// nothing else meanwhile) and shout the player's position to the map.
/// By name each is a brain of its own directly below `AIHandler`; this part
/// has no table.
class WatcherBrain : public Brain {
public:
    explicit WatcherBrain(const MobilePtr& owner);

    /// The one "foundPlayer" task, made by `initialize` and queued again on
    /// every find.
    AITaskPtr reportPlayerTask;
    /// Think cycles left in the alert; 0 when not alerted.
    std::int32_t soundDelay = 0;

    void do_thought(const AITaskPtr& task) override;
    std::string progIdentifier() override;
    void thoughtHandler(const AITaskPtr& task) override;
    void hear(const runtime::NullableText& sound, double distance, const runtime::ListPtr& parameters) override;
    void initialize() override;
    /// A scan in 20 cycles when nothing is queued.
    void standardInternal();
    /// The alert, and the shout of the target's position when there is one.
    void reportPlayerPosition(const YActorPtr& target);

protected:
    /// The message the watcher shouts.
    virtual runtime::NullableText reportText() const = 0;
};

/// A watcher that shouts "playerAt", which sends pawns to the position.
class AICamera : public WatcherBrain {
    RUNTIME_CLASS(AICamera, WatcherBrain)

    explicit AICamera(const MobilePtr& owner);

protected:
    runtime::NullableText reportText() const override;
};

/// A watcher configured by the map's "sensor" special: field of view,
/// alert time, alert sound and the message it shouts (which can send pawns,
/// raise spike traps or switch active actions).
class AISensor : public WatcherBrain {
    RUNTIME_CLASS(AISensor, WatcherBrain)

    explicit AISensor(const MobilePtr& owner);

    /// Null when the special gives no message.
    runtime::NullableText reportMessage = std::string();

    /// The watcher's set-up, then the "sensor" special's parameters: half
    /// angles, alert time, message and alert sound (AK00 for a sound that
    /// does not exist).
    void initialize() override;

protected:
    runtime::NullableText reportText() const override;
};

}  // namespace game::ai
