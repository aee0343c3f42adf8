/*
 * Owns the mixer and its output device, and passes the end of each voice on to its channel. frame
 * advances the null device by the elapsed time, then pump matches finished voices to tracked
 * channels.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/SoundChannel.h"
#include "platform/audio/null/NullAudioDevice.h"
#include "platform/audio/sdl/SdlAudioDevice.h"
#include "runtime/Statics.h"

namespace platform {

Audio& Audio::get() {
    static Audio audio;
    return audio;
}

Audio::Audio() : device_(std::make_unique<NullAudioDevice>(mixer_)) {}

bool Audio::openSdl(std::string* error) {
    // Opened before the old device is replaced, so a failure leaves the current output in place.
    auto dev = openSdlAudioDevice(mixer_, error);
    if (!dev) return false;
    device_ = std::move(dev);
    return true;
}

void Audio::resetStatics() {
    Audio& audio = get();
    if (audio.nullDevice()) audio.device_ = std::make_unique<NullAudioDevice>(audio.mixer_);
    for (auto& [voice, ch] : audio.channels_) audio.mixer_.stop(voice);
    audio.channels_.clear();
    // Discards endings already queued, so none reaches a later pump.
    audio.mixer_.takeFinished();
    audio.lastFrameMs_ = -1;
}

NullAudioDevice* Audio::nullDevice() { return dynamic_cast<NullAudioDevice*>(device_.get()); }

void Audio::advance(double ms) {
    if (auto* n = nullDevice()) n->advance(ms);
}

void Audio::frame(double nowMs) {
    // A clock that stands still or goes back mixes nothing.
    if (lastFrameMs_ >= 0 && nowMs > lastFrameMs_) advance(nowMs - lastFrameMs_);
    lastFrameMs_ = nowMs;
    pump();
}

void Audio::track(uint64_t voice, std::weak_ptr<SoundChannel> channel) { channels_[voice] = std::move(channel); }

void Audio::untrack(uint64_t voice) { channels_.erase(voice); }

void Audio::pump() {
    for (uint64_t voice : mixer_.takeFinished()) {
        auto it = channels_.find(voice);
        if (it == channels_.end()) continue;
        auto ch = it->second.lock();
        // Erased before completed runs, because that call may change channels_. A channel already
        // destroyed is just dropped.
        channels_.erase(it);
        if (ch) ch->completed();
    }
}

// Before every layer above: their resets may still stop what they played,
// which is harmless on a mixer that has stopped everything already.
RUNTIME_STATICS_RESET(Audio, 0)

}  // namespace platform
