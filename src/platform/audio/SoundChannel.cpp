/*
 * Gives the main thread a handle on one mixer voice and tells listeners when it ends. While done_
 * is false, calls go through to the mixer; stop or completed sets it once, after which the channel
 * answers from its stored values.
 */
#include "platform/audio/SoundChannel.h"

#include <algorithm>

#include "platform/audio/Audio.h"

namespace platform {

SoundChannel::SoundChannel(Audio& audio, uint64_t voice, double startMs, double lengthMs, SoundTransform transform)
    : audio_(audio), voice_(voice), transform_(transform), lastPosition_(startMs), lengthMs_(lengthMs) {}

double SoundChannel::position() const {
    // The mixer may have dropped the voice before completed runs; the last known position then
    // stands.
    if (!done_)
        if (auto p = audio_.mixer().positionMs(voice_)) lastPosition_ = *p;
    return lastPosition_;
}

bool SoundChannel::playing() const { return !done_; }

void SoundChannel::stop() {
    if (done_) return;
    // Stores the final position while the voice still exists; it could not be asked for
    // afterwards.
    position();
    done_ = true;
    audio_.mixer().stop(voice_);
    audio_.untrack(voice_);
}

void SoundChannel::setSoundTransform(const SoundTransform& t) {
    transform_ = t;
    if (!done_)
        audio_.mixer().setTransform(voice_, static_cast<float>(t.volume), static_cast<float>(std::clamp(t.pan, -1.0, 1.0)));
}

int SoundChannel::addCompleteListener(std::function<void()> listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void SoundChannel::removeCompleteListener(int id) {
    std::erase_if(listeners_, [&](const auto& l) { return l.first == id; });
}

void SoundChannel::completed() {
    // A channel stopped earlier keeps its position and calls no listener.
    if (done_) return;
    done_ = true;
    lastPosition_ = lengthMs_;
    // Keep the channel alive and walk a copy: a listener may drop the last
    // reference or change the list.
    auto self = std::static_pointer_cast<SoundChannel>(shared_from_this());
    // A listener removed by another during this walk is still called, and one added is not.
    auto snapshot = listeners_;
    for (auto& [id, f] : snapshot)
        if (f) f();
}

}  // namespace platform
