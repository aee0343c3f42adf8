#include "com/corvex/utils/motion/TweenManager.h"
#include "runtime/Statics.h"

#include <algorithm>

namespace com::corvex::utils::motion {

std::vector<TweenObjectPtr> TweenManager::activeObjects;
std::vector<TweenObjectPtr> TweenManager::finishedObjects;
uint32_t TweenManager::generation_ = 1;

// The freed slot takes the last element: constant time, and during the walk
// (which runs from the end) the moved element has already been advanced.
void TweenManager::removeAt(std::size_t index) {
    TweenObject& t = *activeObjects[index];
    if (t.listedGeneration_ == generation_ && t.listedCount_ > 0) --t.listedCount_;
    if (index + 1 != activeObjects.size()) activeObjects[index] = std::move(activeObjects.back());
    activeObjects.pop_back();
}

// Callbacks may have moved the tween away from where it was seen.
void TweenManager::removeTween(const TweenObjectPtr& tween, std::size_t hint) {
    if (hint < activeObjects.size() && activeObjects[hint] == tween) {
        removeAt(hint);
        return;
    }
    auto it = std::find(activeObjects.begin(), activeObjects.end(), tween);
    if (it != activeObjects.end()) removeAt(static_cast<std::size_t>(it - activeObjects.begin()));
}

void TweenManager::update(int32_t elapsed) {
    for (std::size_t n = finishedObjects.size(); n > 0 && !finishedObjects.empty(); --n) {
        TweenObjectPtr t = std::move(finishedObjects.back());
        finishedObjects.pop_back();
        t->updated = false;
    }
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(activeObjects.size()) - 1; i >= 0; --i) {
        // Callbacks of tweens handled earlier may have shortened the list.
        if (static_cast<std::size_t>(i) >= activeObjects.size()) continue;
        TweenObjectPtr t = activeObjects[i];
        t->update(elapsed);
        if (t->finished) {
            removeTween(t, static_cast<std::size_t>(i));
            finishedObjects.push_back(std::move(t));
        }
    }
}

void TweenManager::markActive(TweenObjectPtr tween) {
    if (!tween) return;
    if (tween->listedGeneration_ != generation_) {
        tween->listedGeneration_ = generation_;
        tween->listedCount_ = 0;
    }
    ++tween->listedCount_;
    activeObjects.push_back(std::move(tween));
}

void TweenManager::finish(const TweenObjectPtr& tween) {
    auto it = std::find(activeObjects.begin(), activeObjects.end(), tween);
    if (it == activeObjects.end()) return;
    std::size_t index = static_cast<std::size_t>(it - activeObjects.begin());
    TweenObjectPtr keep = tween;
    keep->update(keep->duration - keep->time);
    // Restarted by its own callback: it runs on, listed once.
    if (!keep->finished) return;
    removeTween(keep, index);
    finishedObjects.push_back(std::move(keep));
}

void TweenManager::cancel(const TweenObjectPtr& tween) {
    auto it = std::find(activeObjects.begin(), activeObjects.end(), tween);
    if (it == activeObjects.end()) return;
    TweenObject& t = **it;
    t.active = false;
    t.updated = false;
    t.finished = false;
    t.paused = false;
    removeAt(static_cast<std::size_t>(it - activeObjects.begin()));
}

std::shared_ptr<TweenTimer> TweenManager::timer(int32_t duration) {
    auto t = std::make_shared<TweenTimer>();
    t->tween(duration);
    return t;
}

void TweenManager::set_activeObjects(const std::vector<TweenObjectPtr>& tweens) {
    auto finished = std::move(finishedObjects);
    resetStatics();
    finishedObjects = std::move(finished);
    for (const auto& t : tweens)
        if (t) markActive(t);
}

void TweenManager::set_finishedObjects(const std::vector<TweenObjectPtr>& tweens) {
    finishedObjects.clear();
    for (const auto& t : tweens)
        if (t) finishedObjects.push_back(t);
}

void TweenManager::resetStatics() {
    ++generation_;
    activeObjects = {};
    finishedObjects = {};
}

// With the models: the last game's tweens do not run on in the next one.
RUNTIME_STATICS_RESET(TweenManager, 200)

}  // namespace com::corvex::utils::motion
