#pragma once

#include <unordered_map>

#include "com/corvex/GestureHost.h"
#include "com/corvex/utils/motion/TweenObject.h"

namespace com::corvex {

/// A gesture host whose long-press timers and glides run on the engine's
/// tween manager, advancing with its update steps. Display-object hosts
/// derive from it and add the display list's side.
class TweenedGestureHost : public GestureHost {
public:
    /// Cancels what still runs: the callbacks refer to this host.
    ~TweenedGestureHost() override;

    TimerId startTimer(int ms, std::function<void()> onComplete) override;
    TimerId startTween2(double from1, double to1, double from2, double to2, int ms,
                        std::function<void(double, double)> onUpdate) override;
    void cancel(TimerId id) override;

private:
    TimerId nextId_ = 1;
    std::unordered_map<TimerId, utils::motion::TweenObjectPtr> running_;
};

}  // namespace com::corvex
