#include "com/corvex/utils/motion/TweenObject.h"

#include "com/corvex/utils/motion/Easing.h"
#include "com/corvex/utils/motion/TweenManager.h"

namespace com::corvex::utils::motion {

void TweenObject::_tween(std::shared_ptr<EasingFunction> e, int32_t d) {
    if (!e) e = Easing::linear;
    easing = std::move(e);
    duration = d;
    // Listed already (running, paused, or restarting itself from its own
    // callback while the walk still holds it): not appended a second time,
    // which would advance it twice per step. A tween dropped by a reset of
    // the lists is appended again, though its flags still say active.
    if (!listed()) {
        TweenManager::markActive(std::static_pointer_cast<TweenObject>(shared_from_this()));
    }
    time = 0;
    active = true;
    paused = false;
    updated = false;
    finished = false;
    if (duration == 0) {
        duration = 1;
        TweenManager::finish(std::static_pointer_cast<TweenObject>(shared_from_this()));
    }
}

bool TweenObject::listed() const {
    return listedCount_ > 0 && listedGeneration_ == TweenManager::generation();
}

void TweenObject::update(int32_t elapsed) {
    if (paused) return;
    // Widen before adding: a huge elapsed or a negative duration must clamp,
    // not overflow.
    int64_t t = static_cast<int64_t>(time) + elapsed;
    time = t > duration ? duration : static_cast<int32_t>(t);
    updateValue();
    updated = true;
    if (time == duration) {
        active = false;
        finished = true;
        if (onUpdate) onUpdate();
        if (onComplete) onComplete();
    } else if (onUpdate) {
        onUpdate();
    }
}

}  // namespace com::corvex::utils::motion
