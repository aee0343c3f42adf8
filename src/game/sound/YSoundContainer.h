#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Class.h"

namespace com::corvex::models {
class Sound;
}

namespace game::sound {

/// One sound effect the jukebox started: it holds its engine channel for a
/// number of update steps and counts, for as long as its repeat window, against
/// restarts of the same track.
class YSoundContainer : public runtime::Object {
    RUNTIME_CLASS(YSoundContainer, runtime::Object)

    using TrackPtr = std::shared_ptr<com::corvex::models::Sound>;

    TrackPtr track;
    std::int32_t channel = 0;
    /// Update steps left before the channel is released.
    std::int32_t expiry = 0;
    /// Update steps left in which this start blocks restarts of the track.
    std::int32_t repeatExpiry = 0;
    /// The container's own volume, before the master volume.
    double volume = 1;
    /// The repeat limit it was started with; not read afterwards.
    std::int32_t maxRepeats = 0;

    YSoundContainer() = default;

    /// Plays `track` once on `channel` at the master volume times `volume`
    /// (clamped to 0..1), marks the channel held and appends the container to
    /// the jukebox's list. The channel is held for the sound's length in
    /// steps plus one, or for `repeatExpiry` steps when that is longer; the
    /// repeat window is `repeatExpiry` when it is 1 or more, else the same
    /// length.
    static std::shared_ptr<YSoundContainer> start(const TrackPtr& track, std::int32_t channel,
                                                  double volume = 1, double repeatExpiry = -1,
                                                  double maxRepeats = 0);

    /// Releases the channel (the sound is not stopped) and leaves the list.
    void done();
    /// Channel 30 or 31.
    bool isMusic() const;
};

using YSoundContainerPtr = std::shared_ptr<YSoundContainer>;

}  // namespace game::sound
