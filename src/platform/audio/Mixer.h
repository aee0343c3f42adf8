#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/audio/AudioStream.h"

namespace platform {

/// Sums the playing voices into stereo float output at one output rate,
/// resampling each voice linearly from its stream's rate. A device thread
/// calls `mix`; the main thread starts, stops and adjusts voices. Every member
/// takes the one lock.
class Mixer {
public:
    /// At most this many voices sound at once; a start beyond it is refused.
    static constexpr int kMaxVoices = 64;

    explicit Mixer(int outputRate = 44100);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int rate() const { return rate_; }

    /// Starts a voice at `startMs` into the stream, playing it `loops` more
    /// times from `startMs` after the first pass. 0 when every voice is taken.
    uint64_t start(std::unique_ptr<AudioStream> stream, double startMs, int loops, float volume, float pan);
    void stop(uint64_t voice);
    void setTransform(uint64_t voice, float volume, float pan);
    /// Milliseconds into the sound; none once the voice is stopped or done.
    std::optional<double> positionMs(uint64_t voice) const;
    bool active(uint64_t voice) const;
    int activeVoices() const;

    /// Mixes `frames` stereo frames into `out` (overwritten, clamped to -1..1).
    void mix(float* out, int frames);

    /// Voices that reached their end since the last call, in order.
    std::vector<uint64_t> takeFinished();

private:
    struct Voice;
    void render(Voice& v, float* out, int frames);
    bool fill(Voice& v, int64_t need);

    mutable std::mutex mutex_;
    int rate_;
    uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<Voice>> voices_;
    std::vector<uint64_t> finished_;
};

}  // namespace platform
