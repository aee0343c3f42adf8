#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"

namespace platform {

class NullAudioDevice;
class SoundChannel;

/// The process's audio output: one mixer and the device that drains it. It
/// starts on the null device; `openSdl` moves it to SDL's output. The frame
/// loop calls `frame` between frames to deliver completions.
class Audio {
public:
    static Audio& get();

    Mixer& mixer() { return mixer_; }
    const char* deviceName() const { return device_->name(); }

    /// Switches to SDL's audio output; false (staying on the current device)
    /// when SDL opens none.
    bool openSdl(std::string* error = nullptr);
    /// The null device while it is the output, else null.
    NullAudioDevice* nullDevice();

    /// Delivers the completions of playbacks that ended. Main thread only.
    void pump();
    /// Once per frame, with the frame loop's clock: on the null device, mixes
    /// the time since the last call (the first call only starts counting);
    /// then `pump`. Headless runs thus hear time pass exactly as their clock says.
    void frame(double nowMs);

    /// The class-level state back to its start (runtime::resetAllStatics):
    /// every playback stops without completing, the frame count starts anew
    /// and a null device starts from silence. An opened SDL output stays open.
    static void resetStatics();

private:
    friend class Sound;
    friend class SoundChannel;
    Audio();
    void advance(double ms);
    void track(uint64_t voice, std::weak_ptr<SoundChannel> channel);
    void untrack(uint64_t voice);

    Mixer mixer_;
    std::unique_ptr<AudioDevice> device_;
    std::map<uint64_t, std::weak_ptr<SoundChannel>> channels_;
    double lastFrameMs_ = -1;
};

}  // namespace platform
