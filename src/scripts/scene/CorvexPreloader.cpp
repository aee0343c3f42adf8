/*
 * Passes loading progress to the root container as events and decides when the preloader is done.
 * Two conditions must meet, loading complete and no advertisement playing, and whichever comes
 * last triggers the unloading.
 */
#include "scripts/scene/CorvexPreloader.h"

#include "platform/display/Stage.h"
#include "runtime/ClassTable.h"

namespace scripts {

// The root owns the preloader as its child, and the preloader holds the root only weakly, so the
// two do not keep each other alive. With a null root it is returned unattached and dispatches no
// events.
std::shared_ptr<CorvexPreloader> CorvexPreloader::create(
    const std::shared_ptr<platform::DisplayObjectContainer>& root) {
    auto preloader = std::make_shared<CorvexPreloader>();
    preloader->root_ = root;
    if (root) root->addChild(preloader);
    return preloader;
}

void CorvexPreloader::onUpdate(std::int32_t loaded, std::int32_t total) {
    info_.bytesLoaded = loaded;
    info_.bytesTotal = total;
    if (auto root = root_.lock()) {
        LoadProgressEvent event(LoadProgressEvent::PROGRESS);
        event.bytesLoaded = loaded;
        event.bytesTotal = total;
        root->dispatchEvent(event);
    }
}

void CorvexPreloader::onLoaded() {
    if (!info_.complete) {
        info_.complete = true;
        // The total counts as loaded, so a last report of 80 of 100 completes as 100 of 100.
        info_.bytesLoaded = info_.bytesTotal;
        if (auto root = root_.lock()) {
            LoadProgressEvent event(LoadProgressEvent::COMPLETE);
            event.bytesLoaded = info_.bytesLoaded;
            event.bytesTotal = info_.bytesTotal;
            root->dispatchEvent(event);
        }
    }
    // Set before the advertisement check, so that `adFinished` can finish the job later.
    ready = true;
    if (!adPlaying) unload();
}

void CorvexPreloader::adFinished() {
    // Once finished, the preloader is done with: a late call changes nothing.
    if (finished_) return;
    adPlaying = false;
    if (ready) unload();
}

void CorvexPreloader::unload() {
    { SplashBox dropped; }
    auto root = root_.lock();
    // The stage is fetched before the preloader leaves the display list, as a removed object no
    // longer has one.
    platform::Stage* stage = root ? root->stage() : this->stage();
    if (root && parent() == root.get()) root->removeChild(this);
    if (stage) stage->setFocus(nullptr);
    finished_ = true;
    // The loop runs over a copy, so a listener may change `onComplete` while it is being fired.
    const runtime::List listeners = onComplete ? *onComplete : runtime::List{};
    for (const auto& listener : listeners) listener.call();
}

SplashBox::SplashBox() { ++made; }

RUNTIME_CLASS_TABLE(CorvexPreloader, "scripts.CorvexPreloader")
    RUNTIME_FIELD(onComplete)
    RUNTIME_FIELD(adPlaying)
    RUNTIME_FIELD(ready)
    RUNTIME_METHOD(onUpdate)
    RUNTIME_METHOD(onLoaded)
    RUNTIME_METHOD(adFinished)
    RUNTIME_METHOD(unload)
RUNTIME_CLASS_TABLE_END(CorvexPreloader)

RUNTIME_CLASS_TABLE(SplashBox, "scripts.SplashBox")
RUNTIME_CLASS_TABLE_END(SplashBox)

}  // namespace scripts
