/*
 * Creates sounds and starts their playbacks. A sound holds either decoded samples shared by its
 * playbacks or just a path that is opened afresh for each one. play builds the stream, gives it to
 * the mixer for a voice id, and registers a SoundChannel for that id with Audio.
 */
#include "platform/audio/Sound.h"

#include <algorithm>

#include "platform/audio/Audio.h"

namespace platform {

std::shared_ptr<Sound> Sound::fromPcm(std::shared_ptr<const PcmData> pcm) {
    if (!pcm) return nullptr;
    auto s = std::make_shared<Sound>();
    s->lengthMs_ = pcm->rate > 0 ? static_cast<double>(pcm->frames()) * 1000.0 / pcm->rate : 0;
    s->pcm_ = std::move(pcm);
    return s;
}

std::shared_ptr<Sound> Sound::load(const std::string& path, std::string* error) {
    return fromPcm(decodeAudioFile(path, error));
}

std::shared_ptr<Sound> Sound::fromBytes(std::vector<uint8_t> bytes, std::string* error) {
    return fromPcm(decodeAudioBytes(std::move(bytes), error));
}

std::shared_ptr<Sound> Sound::stream(const std::string& path, std::string* error) {
    // Opened to prove that the file decodes and to learn its length; the probe closes on return.
    auto probe = openAudioFileStream(path, error);
    if (!probe) return nullptr;
    auto s = std::make_shared<Sound>();
    s->path_ = path;
    s->lengthMs_ = static_cast<double>(probe->frames()) * 1000.0 / probe->rate();
    return s;
}

SoundChannelPtr Sound::play(double startMs, int loops, SoundTransform transform) {
    if (closed_) return nullptr;
    std::unique_ptr<AudioStream> stream;
    if (pcm_) stream = std::make_unique<BufferStream>(pcm_);
    else stream = openAudioFileStream(path_);
    if (!stream) return nullptr;
    Audio& audio = Audio::get();
    // Written as a negation so that not-a-number also becomes 0.
    if (!(startMs >= 0)) startMs = 0;
    startMs = std::min(startMs, lengthMs_);
    uint64_t voice = audio.mixer().start(std::move(stream), startMs, loops, static_cast<float>(transform.volume),
                                         static_cast<float>(std::clamp(transform.pan, -1.0, 1.0)));
    // The mixer had no free voice; it took the stream, which is gone with the refusal.
    if (voice == 0) return nullptr;
    auto ch = std::make_shared<SoundChannel>(audio, voice, startMs, lengthMs_, transform);
    audio.track(voice, ch);
    return ch;
}

// Buffer playbacks share the samples and streamed ones own their handle, so neither depends on
// this sound any more. path_ stays, and closed_ is what blocks further plays.
void Sound::close() {
    closed_ = true;
    pcm_.reset();
}

}  // namespace platform
