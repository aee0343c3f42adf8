#include "com/corvex/utils/motion/TweenManager.h"

#include <algorithm>

namespace com::corvex::utils::motion {

std::vector<TweenObjectPtr> TweenManager::activeObjects;
std::vector<TweenObjectPtr> TweenManager::finishedObjects;

// The freed slot takes the last element: constant time, and during the walk
// (which runs from the end) the moved element has already been advanced.
void TweenManager::removeAt(std::size_t index) {
    if (index + 1 != activeObjects.size()) activeObjects[index] = std::move(activeObjects.back());
    activeObjects.pop_back();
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
        if (t->finished && static_cast<std::size_t>(i) < activeObjects.size()) {
            removeAt(static_cast<std::size_t>(i));
            finishedObjects.push_back(std::move(t));
        }
    }
}

void TweenManager::markActive(TweenObjectPtr tween) { activeObjects.push_back(std::move(tween)); }

void TweenManager::finish(const TweenObjectPtr& tween) {
    auto it = std::find(activeObjects.begin(), activeObjects.end(), tween);
    if (it == activeObjects.end()) return;
    std::size_t index = static_cast<std::size_t>(it - activeObjects.begin());
    TweenObjectPtr keep = tween;
    keep->update(keep->duration - keep->time);
    if (index < activeObjects.size()) removeAt(index);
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

void TweenManager::resetStatics() {
    activeObjects = {};
    finishedObjects = {};
}

}  // namespace com::corvex::utils::motion
