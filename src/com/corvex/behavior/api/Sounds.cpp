// Sounds on the 32 channels and their fades. Positions and lengths in
// milliseconds.

#include <cmath>
#include <memory>

#include "com/corvex/Data.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/SoundChannel.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace com::corvex::behavior {

namespace {

using ChannelPtr = std::shared_ptr<models::SoundChannel>;

/// The engine's channel of that number; null for a number outside 0 to 31 or
/// before the engine made its channels.
ChannelPtr channel(std::int32_t channelNum) {
    auto& engine = Script::engine;
    // A null result is the common "do nothing" signal: the functions below test it, so a bad
    // channel number or a call before start-up has no effect and raises no error.
    if (!engine || !engine->channels || channelNum < 0 || channelNum >= Script::CHANNELS) return nullptr;
    // The list is also checked against its real size, as it may hold fewer than CHANNELS entries.
    if (static_cast<std::size_t>(channelNum) >= engine->channels->size()) return nullptr;
    return (*engine->channels)[static_cast<std::size_t>(channelNum)].objectAs<models::SoundChannel>();
}

/// The first channel that holds no sound.
ChannelPtr freeChannel() {
    // The lowest free number wins. A paused channel that still holds its sound counts as taken.
    for (std::int32_t i = 0; i < Script::CHANNELS; ++i) {
        auto sc = channel(i);
        if (sc && !sc->currentSound) return sc;
    }
    return nullptr;
}

template <class F>
void forAllChannels(F f) {
    // Numbers without a channel are skipped. The callable runs before this returns, so lambdas may
    // capture the caller's locals by reference.
    for (std::int32_t i = 0; i < Script::CHANNELS; ++i)
        if (auto c = channel(i)) f(*c);
}

}  // namespace

double Script::getPositionForChannel(std::int32_t channelNum) {
    auto sc = channel(channelNum);
    if (!sc || !sc->currentSound) return 0;
    // While paused, the answer is the position stored in the channel; otherwise it is read from
    // the playing sound. setPositionForChannel writes that same stored value.
    return sc->paused ? sc->position : sc->currentSound->position();
}

Script::SoundPtr Script::getSound(std::int32_t soundID) {
    auto data = Data::get();
    if (!data || !data->resources) return nullptr;
    return data->resources->get(soundID).objectAs<models::Sound>();
}

Script::SoundPtr Script::getSoundByName(const std::string& soundName) {
    auto data = Data::get();
    if (!data || !data->resourceMap) return nullptr;
    return data->resourceMap->get(soundName).objectAs<models::Sound>();
}

double Script::getSoundLength(SoundPtr clip) {
    if (!clip || !clip->src) return 0;
    // Part milliseconds are dropped: 1234.7 gives 1234.
    return std::floor(clip->src->length());
}

double Script::getSoundLengthForChannel(std::int32_t channelNum) {
    auto sc = channel(channelNum);
    // This tests currentSource, not currentSound as the position query does, since the length
    // belongs to the source.
    if (!sc || !sc->currentSource) return 0;
    return std::floor(sc->currentSource->length());
}

void Script::loopSound(SoundPtr clip) {
    if (!clip) return;
    // Nothing already playing is cut off to make room: with every channel taken, the request is
    // dropped with a trace.
    if (auto sc = freeChannel()) {
        sc->loopSound(clip);
        return;
    }
    RUNTIME_TRACE("No channels available to loop sound");
}

void Script::loopSoundOnChannel(SoundPtr clip, std::int32_t channelNum) {
    // Unlike loopSound, this does not look whether the channel is busy, and a null clip is passed
    // on to it.
    if (auto sc = channel(channelNum)) sc->loopSound(clip);
}

void Script::mute() {}

void Script::pauseSoundOnChannel(std::int32_t channelNum) {
    if (auto sc = channel(channelNum)) sc->setPause(true);
}

void Script::playSound(SoundPtr clip) {
    if (!clip) return;
    if (auto sc = freeChannel()) {
        sc->playSound(clip);
        return;
    }
    RUNTIME_TRACE("No channels available to play sound");
}

void Script::playSoundOnChannel(SoundPtr clip, std::int32_t channelNum) {
    if (auto sc = channel(channelNum)) sc->playSound(clip);
}

void Script::resumeSoundOnChannel(std::int32_t channelNum) {
    if (auto sc = channel(channelNum)) sc->setPause(false);
}

void Script::setPanningForChannel(double pan, std::int32_t channelNum) {
    if (auto sc = channel(channelNum)) sc->setPanning(pan);
}

// The channel number comes first here, while the panning and volume setters take it last. Both
// kinds of argument convert to each other silently, so a swapped call still compiles.
void Script::setPositionForChannel(std::int32_t channelNum, std::int32_t position) {
    auto sc = channel(channelNum);
    if (!sc || !sc->currentSound) return;
    if (sc->paused) {
        // A paused channel only has its stored position changed; nothing starts to sound.
        sc->position = position;
    } else if (sc->looping) {
        // A running sound is moved by starting its clip again at the new position, through the
        // looping or the plain call so that it keeps its mode.
        sc->loopSound(sc->currentClip, position);
    } else {
        sc->playSound(sc->currentClip, position);
    }
}

void Script::setVolumeForAllSounds(double volume) {
    // The master volume is set first, so that each channel is given its own unchanged volume again
    // with the new master already in place.
    models::SoundChannel::masterVolume = volume;
    forAllChannels([](models::SoundChannel& c) { c.setVolume(c.volume); });
}

void Script::setVolumeForChannel(double volume, std::int32_t channelNum) {
    if (auto sc = channel(channelNum)) sc->setVolume(volume);
}

void Script::stopAllSounds() {
    forAllChannels([](models::SoundChannel& c) { c.stopSound(); });
}

void Script::stopSoundOnChannel(std::int32_t channelNum) {
    if (auto sc = channel(channelNum)) sc->stopSound();
}

void Script::unmute() {}

void Script::fadeForAllSounds(double time, double percent) {
    // Scripts give percent and channels take a fraction: 50 becomes 0.5. The time is passed on
    // unchanged.
    const double volume = percent / 100.0;
    forAllChannels([&](models::SoundChannel& c) { c.fadeSound(time, volume); });
}

void Script::fadeInForAllSounds(double time) {
    forAllChannels([&](models::SoundChannel& c) { c.fadeInSound(time); });
}

void Script::fadeInSoundOnChannel(std::int32_t channelNum, double time) {
    if (auto c = channel(channelNum)) c->fadeInSound(time);
}

void Script::fadeOutForAllSounds(double time) {
    forAllChannels([&](models::SoundChannel& c) { c.fadeOutSound(time); });
}

void Script::fadeOutSoundOnChannel(std::int32_t channelNum, double time) {
    if (auto c = channel(channelNum)) c->fadeOutSound(time);
}

void Script::fadeSoundOnChannel(std::int32_t channelNum, double time, double percent) {
    // The percentage is scaled as in fadeForAllSounds, so 25 fades towards 0.25.
    if (auto c = channel(channelNum)) c->fadeSound(time, percent / 100.0);
}

}  // namespace com::corvex::behavior
