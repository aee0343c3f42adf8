/*
 * Holds one platform sound per resource and starts playbacks of it. An effect gets its sound from
 * loading, done at construction if its atlas is active; music opens its file on the first playback
 * and keeps that source for later ones. Playing once and looping share one helper and differ only
 * in the repeat count. Unloading an effect first stops the engine channels that use it; music is
 * left alone.
 */
#include "com/corvex/models/Sound.h"

#include <algorithm>

#include "com/corvex/Engine.h"
#include "com/corvex/models/SoundChannel.h"
#include "com/corvex/utils/Assets.h"
#include "runtime/Trace.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models {

Sound::Sound(std::int32_t ID, const std::string& name, bool streaming, bool looping, double panning, double volume,
             const std::string&, std::int32_t atlasID)
    : Resource(ID, name, atlasID), streaming(streaming), looping(looping), panning(panning), volume(volume) {
    ext = "ogg";
    // Runs Sound's own override, because the base constructor has finished by now. With an
    // inactive atlas an effect's `src` stays null until a later load.
    if (isAtlasActive()) loadGraphics();
}

void Sound::loadGraphics() {
    if (streaming) return;
    src = utils::Assets::getSound("assets/sfx/sound-" + std::to_string(ID) + "." + ext, false);
}

void Sound::unloadGraphics() {
    if (streaming) return;
    if (src) {
        // Must come before `src` is cleared: the channels are found by comparing with it.
        stopInstances();
        src->close();
    }
    src = nullptr;
}

std::shared_ptr<platform::Sound> Sound::getStreamingSource() {
    auto path = utils::Assets::getPath("assets/music/sound-" + std::to_string(ID) + "." + ext);
    if (!path) return nullptr;
    return platform::Sound::stream(*path);
}

namespace {

std::shared_ptr<platform::SoundChannel> start(Sound& sound, double position, int loops) {
    if (sound.streaming && !sound.src) sound.src = sound.getStreamingSource();
    if (!sound.src) {
        RUNTIME_TRACE("Trying to play uninitialized sound: " + sound.name + " - " + std::to_string(sound.ID));
        return nullptr;
    }
    return sound.src->play(position, loops);
}

}  // namespace

std::shared_ptr<platform::SoundChannel> Sound::play(std::optional<std::int32_t>, double position) {
    return start(*this, position, 0);
}

std::shared_ptr<platform::SoundChannel> Sound::loop(std::optional<std::int32_t>, double position) {
    // For a clip of one second this count lasts over three years.
    return start(*this, position, 100000000);
}

void Sound::stopInstances() {
    auto engine = Engine::engine;
    if (!engine || !engine->channels || !src) return;
    // Looks at 32 entries at most: of 40 channels, 0 to 31.
    const std::size_t n = std::min<std::size_t>(engine->channels->size(), 32);
    for (std::size_t i = 0; i < n; ++i) {
        auto channel = (*engine->channels)[i].objectAs<SoundChannel>();
        // A paused channel keeps its `currentSource`, so it is stopped too.
        if (channel && channel->currentSource == src) channel->stopSound();
    }
}

RUNTIME_CLASS_TABLE(Sound, "com.corvex.models.Sound")
    RUNTIME_FIELD(streaming)
    RUNTIME_FIELD(looping)
    RUNTIME_FIELD(panning)
    RUNTIME_FIELD(volume)
    RUNTIME_FIELD(ext)
    RUNTIME_FIELD(src)
    RUNTIME_METHOD(getStreamingSource)
    RUNTIME_METHOD(play, 0.0)
    RUNTIME_METHOD(loop, 0.0)
    RUNTIME_METHOD(stopInstances)
    RUNTIME_METHOD(loadGraphics)
    RUNTIME_METHOD(unloadGraphics)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::string, bool, bool, double, double, std::string, std::int32_t)
RUNTIME_CLASS_TABLE_END(Sound)

}  // namespace com::corvex::models
