/*
 * Runs the timers and two-value glides of a gesture host on tweens, each kept in running_ under a
 * fresh id until it completes or is cancelled.
 */
#include "com/corvex/TweenedGestureHost.h"

#include <algorithm>

#include "com/corvex/utils/motion/Easing.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "com/corvex/utils/motion/TweenManager.h"

namespace com::corvex {

using utils::motion::Easing;
using utils::motion::TweenFloat2;
using utils::motion::TweenManager;

TweenedGestureHost::~TweenedGestureHost() {
    // The loop walks a local map, so nothing that touches running_ during a cancel can disturb it.
    auto running = std::move(running_);
    for (auto& [id, tween] : running) TweenManager::cancel(tween);
}

GestureHost::TimerId TweenedGestureHost::startTimer(int ms, std::function<void()> onComplete) {
    // A timer of 0 ms would finish inside timer(), before its callback is set.
    auto timer = TweenManager::timer(std::max(1, ms));
    TimerId id = nextId_++;
    running_[id] = timer;
    timer->doOnComplete([this, id, onComplete = std::move(onComplete)] {
        // The entry goes first, so onComplete may start a new timer, and cancelling this id from
        // there does nothing.
        running_.erase(id);
        if (onComplete) onComplete();
    });
    return id;
}

GestureHost::TimerId TweenedGestureHost::startTween2(double from1, double to1, double from2, double to2, int ms,
                                                     std::function<void(double, double)> onUpdate) {
    auto tween = std::make_shared<TweenFloat2>();
    TimerId id = nextId_++;
    running_[id] = tween;
    // The tween stores this callback; a strong pointer in it would keep the tween alive forever.
    std::weak_ptr<TweenFloat2> weak = tween;
    tween->doOnUpdate([weak, onUpdate] {
        if (auto t = weak.lock(); t && onUpdate) onUpdate(t->value1, t->value2);
    });
    tween->doOnComplete([this, id] { running_.erase(id); });
    tween->tween(from1, to1, from2, to2, Easing::linear, std::max(1, ms));
    return id;
}

void TweenedGestureHost::cancel(TimerId id) {
    auto it = running_.find(id);
    if (it == running_.end()) return;
    // This copy keeps the tween alive once its map entry is gone.
    auto tween = it->second;
    running_.erase(it);
    TweenManager::cancel(tween);
}

}  // namespace com::corvex
