#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/SoundTransform.h"
#include "runtime/Class.h"

namespace platform {
class Event;
class Sound;
class SoundChannel;
}  // namespace platform

namespace com::corvex {
class Engine;
}
namespace com::corvex::utils::motion {
class TweenFloat;
}

namespace com::corvex::models {

class Sound;

/// One of the engine's 32 numbered playback channels: one sound at a time,
/// once or looping, with its own volume and pan under the master volume,
/// pausing, resuming and fading. A one-shot sound that ends is reported to
/// the engine (`Engine.soundFinished`).
class SoundChannel : public runtime::Object {
    RUNTIME_CLASS(SoundChannel, runtime::Object)

    /// `src` of the sound started last.
    std::shared_ptr<platform::Sound> currentSource;
    /// The playback in progress; while paused, the stopped one.
    std::shared_ptr<platform::SoundChannel> currentSound;
    /// The sound started last.
    std::shared_ptr<Sound> currentClip;
    double volume = 1.0;
    double panning = 0;
    /// 0 to 31; the channel's index in `Engine.channels`.
    std::int32_t channelNum = 0;
    /// The current sound was started with `loopSound`.
    bool looping = false;
    bool paused = false;
    /// Milliseconds recorded by the last pause; 0 after `stopSound`.
    double position = 0;
    /// The engine that owns the channel (and outlives it).
    std::weak_ptr<Engine> engine;
    /// The one transform of the channel, applied to every sound it plays.
    platform::SoundTransform transform;
    /// The channel's one volume tween; its update callback is `tweenUpdated`.
    std::shared_ptr<utils::motion::TweenFloat> tweenVolume;

    /// Multiplies every channel's volume.
    static inline double masterVolume = 1.0;
    /// Readable and writable by name; the channels do not read it.
    static inline bool muted = false;

    SoundChannel(const std::shared_ptr<Engine>& engine, std::int32_t channelNum);

    /// Plays the sound once from `position` ms; the playback, or null.
    std::shared_ptr<platform::SoundChannel> playSound(const std::shared_ptr<Sound>& clip, double position = 0);
    /// Plays the sound over and over from `position` ms; the playback, or null.
    std::shared_ptr<platform::SoundChannel> loopSound(const std::shared_ptr<Sound>& clip, double position = 0);
    void stopSound();
    void setPause(bool pause);
    void setVolume(double volume);
    void setPanning(double panning);
    void fadeInSound(double seconds);
    void fadeOutSound(double seconds);
    void fadeSound(double seconds, double target);
    /// The completion handler of a looping playback.
    void looped(const std::shared_ptr<platform::Event>& event = nullptr);
    /// The completion handler of a one-shot playback.
    void stopped(const std::shared_ptr<platform::Event>& event = nullptr);
    /// The volume tween's update callback.
    void tweenUpdated();

    static void resetStatics();

private:
    /// Stops the current playback and starts the clip once or looping.
    std::shared_ptr<platform::SoundChannel> startSound(const std::shared_ptr<Sound>& clip, double position, bool loop);
    /// Detaches the completion handler from the current playback.
    void detachHandler();
    /// The ID of the completion handler on `currentSound`; 0 for none.
    int completeListener_ = 0;
};

}  // namespace com::corvex::models
