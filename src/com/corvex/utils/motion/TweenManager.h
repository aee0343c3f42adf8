#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "com/corvex/utils/motion/TweenFloat.h"
#include "com/corvex/utils/motion/TweenObject.h"

namespace com::corvex::utils::motion {

/// The registry of running tweens and the clock that advances them, once per
/// engine update step. Static members only.
class TweenManager : public runtime::Object {
    RUNTIME_CLASS(TweenManager, runtime::Object)
    TweenManager() = delete;

    /// Running and paused tweens, advanced by every update.
    static std::vector<TweenObjectPtr> activeObjects;
    /// Tweens finished since the last update; the next one clears `updated`.
    static std::vector<TweenObjectPtr> finishedObjects;

    static void update(int32_t elapsed);
    /// Appends without checking for a duplicate; `_tween` guards with `active`.
    static void markActive(TweenObjectPtr tween);
    /// Ends a listed tween at once (end value, both callbacks); else nothing.
    static void finish(const TweenObjectPtr& tween);
    /// Stops a listed tween without callbacks, clearing its four flags; else nothing.
    static void cancel(const TweenObjectPtr& tween);
    /// A new timer started for `duration` ms; attach its onComplete.
    static std::shared_ptr<TweenTimer> timer(int32_t duration);
    /// Drops both lists as they are; no callback runs, no flag changes.
    static void resetStatics();

    /// Starts anew with every resetStatics.
    static uint32_t generation() { return generation_; }

private:
    // The lists by name: read as what they hold at that moment; a written
    // list keeps its tweens only, and a written active list lists each of
    // them as markActive does.
    static const std::vector<TweenObjectPtr>& get_activeObjects() { return activeObjects; }
    static void set_activeObjects(const std::vector<TweenObjectPtr>& tweens);
    static const std::vector<TweenObjectPtr>& get_finishedObjects() { return finishedObjects; }
    static void set_finishedObjects(const std::vector<TweenObjectPtr>& tweens);

    static void removeAt(std::size_t index);
    static void removeTween(const TweenObjectPtr& tween, std::size_t hint);
    static uint32_t generation_;
};

}  // namespace com::corvex::utils::motion
