#pragma once

// The display object that stands in the window while the start loads the
// preload asset libraries, before the engine exists: it draws nothing,
// hands the loading's progress and completion on to the root container's
// load information, and once loading is complete (and no advertisement
// plays) leaves the display list and fires its completion event, on which
// the start creates the engine.

#include <cstdint>
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/Sprite.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

/// The progress of the loading, dispatched on the root container as
/// "progress" with each update, and as "complete" once.
class LoadProgressEvent : public platform::Event {
public:
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* COMPLETE = "complete";
    using Event::Event;
    std::int32_t bytesLoaded = 0, bytesTotal = 0;
};

/// The root container's load information: the amounts last reported and
/// whether the loading is complete.
struct LoadInformation {
    std::int32_t bytesLoaded = 0, bytesTotal = 0;
    bool complete = false;
};

class CorvexPreloader : public platform::Sprite {
    RUNTIME_CLASS(CorvexPreloader, platform::Sprite)

    /// Listeners taking nothing, called by `unload` in the order added.
    runtime::ListPtr onComplete = std::make_shared<runtime::List>();
    bool adPlaying = false;
    bool ready = false;

    /// Makes a preloader and adds it as a child of `root`, the platform's
    /// root display container, whose load information it reports to.
    static std::shared_ptr<CorvexPreloader> create(const std::shared_ptr<platform::DisplayObjectContainer>& root);

    /// The amounts, unchanged, to the root's load information ("progress").
    void onUpdate(std::int32_t loaded, std::int32_t total);
    /// Loading is complete: the root's load information is told (the full
    /// amount loaded, "complete", the first time), and, unless an
    /// advertisement plays, the preloader finishes.
    void onLoaded();
    /// The advertisement ended: the preloader finishes if loading is
    /// complete. After the preloader has finished it does nothing.
    void adFinished();
    /// Finishes: a splash box made and dropped, off the root container,
    /// no keyboard focus, then `onComplete` fired.
    void unload();

    /// The load information of the root container this preloader reports to.
    const LoadInformation& loadInformation() const { return info_; }
    bool finished() const { return finished_; }

private:
    std::weak_ptr<platform::DisplayObjectContainer> root_;
    LoadInformation info_;
    bool finished_ = false;
};

/// Made by each `unload`; nothing keeps it.
class SplashBox : public runtime::Object {
    RUNTIME_CLASS(SplashBox, runtime::Object)
    SplashBox();
    /// Splash boxes made so far in this process.
    static inline std::int32_t made = 0;
};

}  // namespace scripts
