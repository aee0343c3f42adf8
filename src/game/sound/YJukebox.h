#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/sound/YSoundContainer.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::sound {

class YSound;

/// The game engine's channel manager for sound effects: it plays effects on
/// the engine channels 0 to 29, each held by a YSoundContainer for a number
/// of update steps, refuses a restart of a track still inside its repeat
/// window, applies master volumes for effects and music (channels 30 and 31,
/// whose volume alone it sets) and plays multi-track sounds along their
/// volume curves. Its clock is a listener on the engine's update list.
/// Everything runs on the main thread.
class YJukebox : public runtime::Object {
    RUNTIME_CLASS(YJukebox, runtime::Object)
    YJukebox() = delete;

    using TrackPtr = YSoundContainer::TrackPtr;
    using Tracks = std::optional<std::vector<TrackPtr>>;
    using Volumes = std::optional<std::vector<double>>;

    /// The effect channels 0 .. EFFECT_CHANNELS - 1.
    static constexpr std::int32_t EFFECT_CHANNELS = 30;

    /// The containers that hold a channel, in the order they were started.
    static inline std::vector<YSoundContainerPtr> channels;
    /// Entry n is true while a container holds channel n; empty until
    /// `initialize`, and grown when a container takes a channel past its end.
    static inline std::vector<bool> channelsInUse;
    static inline double masterSFXVolume = 1.0;
    static inline double masterMusicVolume = 1.0;
    static inline bool initialized = false;
    /// Kept for their names; nothing reads or changes them.
    static inline std::int32_t currentChannel = 0;
    static inline YSoundContainerPtr musicTrackA;
    static inline YSoundContainerPtr musicTrackB;

    /// Once: traces "Jukebox Initialized", frees the 30 channels, starts the clock.
    static void initialize();
    /// Initialises again: all channels free, one more clock listener.
    static void reset();
    /// Appends a clock listener to the running engine's update list (one more
    /// per call; the engine replaces the list at each scene change).
    static void enableClock();
    /// One tick: every container counts down once; those below 0 are done.
    static void update();

    /// The lowest free effect channel, or -1.
    static std::int32_t nextChannel();
    static std::int32_t channelsAvailable();

    static YSoundContainerPtr playSFX(const TrackPtr& track, double volume = 1,
                                      double repeatExpiry = -1, double maxRepeats = 0);
    /// All the tracks or none (as far as channels go); a track inside its
    /// repeat window is skipped. JB00 for null lists or lists of two lengths.
    static void multiPlaySFX(const Tracks& tracks, const Volumes& volumes,
                             double repeatExpiry = -1, double maxRepeats = 0);
    static void playPairSFX(const TrackPtr& trackA, const TrackPtr& trackB, double mix,
                            double repeatExpiry = -1, double maxRepeats = 0);
    static void playYSound(const std::shared_ptr<YSound>& sound, const Volumes& volumes,
                           double repeatExpiry = -1, double maxRepeats = 0);
    static void playYSoundByName(const runtime::NullableText& name, const Volumes& volumes,
                                 double repeatExpiry = -1, double maxRepeats = 0);
    /// Plays the sound at its curves' volumes at the ratio distance / (range x
    /// tile size), times each track's factor; nothing beyond a ratio of 3.
    static void distancePlay(const std::shared_ptr<YSound>& sound, double distance, double range,
                             double repeatExpiry = -1, double maxRepeats = 0);
    /// Plays the sound sounding at grid (x, y, z) as the current map's player
    /// hears it.
    static void playToPlayer(const std::shared_ptr<YSound>& sound, double x, double y, double z,
                             double repeatExpiry = -1, double maxRepeats = 0);

    static void setSFXVolume(double volume);
    static void setMusicVolume(double volume);

    /// The class-level state back to the start.
    static void resetStatics();

    /// The channel volume of a start: the master volume of the channel's kind
    /// times `volume`, clamped to 0..1.
    static double startVolume(std::int32_t channel, double volume);
};

}  // namespace game::sound
