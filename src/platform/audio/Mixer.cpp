/*
 * Mixes voices by pulling decoded frames from each voice's stream into a small sliding buffer,
 * interpolating between neighbouring frames and adding the result to the output. The path is mix,
 * then render per voice, then fill whenever the read point leaves the buffer. Voices that end are
 * dropped inside mix and their ids queued until takeFinished collects them. The voice list and
 * that queue are shared between threads under mutex_; render and fill take no lock themselves and
 * rely on mix holding it.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Playback state of one voice. pos counts frames in the stream's own rate, and buf is a window
// onto the same numbering, so frame i sits at index (i - bufStart) * 2.
struct Mixer::Voice {
    uint64_t id = 0;
    std::unique_ptr<AudioStream> stream;
    int64_t startFrame = 0;
    int64_t loopsLeft = 0;
    float volume = 1, pan = 0;
    double pos = 0;                // source frame being played, fractional
    std::vector<float> buf;        // decoded frames [bufStart, bufStart + bufFrames)
    int64_t bufStart = 0, bufFrames = 0;
    bool streamEnded = false;
    bool done = false;
};

namespace {

constexpr int64_t kChunk = 2048;

// Not-a-number, infinite and negative times all become frame 0, and huge ones are capped before
// the cast could overflow. 500 ms at 44100 gives frame 22050.
int64_t msToFrame(double ms, int rate) {
    if (!std::isfinite(ms) || ms <= 0) return 0;
    double f = ms * rate / 1000.0;
    return f >= 9.0e18 ? INT64_MAX / 2 : static_cast<int64_t>(f);
}

}  // namespace

Mixer::Mixer(int outputRate) : rate_(outputRate) {}
Mixer::~Mixer() = default;

uint64_t Mixer::start(std::unique_ptr<AudioStream> stream, double startMs, int loops, float volume, float pan) {
    if (!stream) return 0;
    auto v = std::make_unique<Voice>();
    // A start beyond the end is pulled back to the end. All of this preparation runs before the
    // lock is taken, as no other thread can see the voice yet.
    v->startFrame = std::min(msToFrame(startMs, stream->rate()), stream->frames());
    stream->seek(v->startFrame);
    v->pos = static_cast<double>(v->startFrame);
    v->bufStart = v->startFrame;
    v->loopsLeft = std::max(0, loops);
    v->volume = volume;
    v->pan = pan;
    v->stream = std::move(stream);
    std::lock_guard lock(mutex_);
    if (static_cast<int>(voices_.size()) >= kMaxVoices) return 0;
    // Ids count up from 1 and are not reused, which leaves 0 free to mean refusal.
    v->id = nextId_++;
    uint64_t id = v->id;
    voices_.push_back(std::move(v));
    return id;
}

// A voice removed here does not enter finished_, so takeFinished does not report it. An unknown id
// changes nothing.
void Mixer::stop(uint64_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const auto& v) { return v->id == id; });
}

void Mixer::setTransform(uint64_t id, float volume, float pan) {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_)
        if (v->id == id) {
            v->volume = volume;
            v->pan = pan;
        }
}

std::optional<double> Mixer::positionMs(uint64_t id) const {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_)
        if (v->id == id) return v->pos * 1000.0 / v->stream->rate();
    return std::nullopt;
}

bool Mixer::active(uint64_t id) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(), [&](const auto& v) { return v->id == id; });
}

int Mixer::activeVoices() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

std::vector<uint64_t> Mixer::takeFinished() {
    std::lock_guard lock(mutex_);
    std::vector<uint64_t> out;
    out.swap(finished_);
    return out;
}

// Makes frames up to `need` (inclusive) available, keeping the frame before
// the read point for interpolation. False when the stream has none left.
bool Mixer::fill(Voice& v, int64_t need) {
    while (need >= v.bufStart + v.bufFrames) {
        if (v.streamEnded) return false;
        // Keep the last frame: interpolation between chunks needs it.
        int64_t keep = v.bufFrames > 0 ? 1 : 0;
        // The new window is the kept frame, if there is one, followed by up to one chunk from the
        // stream.
        std::vector<float> next(static_cast<size_t>((keep + kChunk) * 2));
        if (keep) std::copy(v.buf.end() - 2, v.buf.end(), next.begin());
        int64_t n = v.stream->read(next.data() + keep * 2, kChunk);
        // A short read is taken as the end, so the stream is not asked again until a loop seeks
        // back.
        if (n < kChunk) v.streamEnded = true;
        // The window now begins at the kept frame: after frames 0 to 2047, the next one starts at
        // 2047.
        v.bufStart = v.bufStart + v.bufFrames - keep;
        v.bufFrames = keep + n;
        next.resize(static_cast<size_t>(v.bufFrames * 2));
        v.buf.swap(next);
        if (n == 0) return need < v.bufStart + v.bufFrames;
    }
    return true;
}

void Mixer::render(Voice& v, float* out, int frames) {
    // Source frames per output frame: a 22050 stream at 44100 output moves 0.5 each time, so every
    // second output frame lies halfway between two source frames.
    const double step = static_cast<double>(v.stream->rate()) / rate_;
    // Pan only lowers the opposite side: at volume 1 and pan 0.5 the left gain is 0.5 and the
    // right stays 1.
    const float gl = v.volume * (v.pan > 0 ? 1 - v.pan : 1);
    const float gr = v.volume * (v.pan < 0 ? 1 + v.pan : 1);
    for (int i = 0; i < frames; ++i) {
        auto idx = static_cast<int64_t>(v.pos);
        if (!fill(v, idx)) {
            if (v.loopsLeft > 0) {
                --v.loopsLeft;
                v.stream->seek(v.startFrame);
                v.pos = static_cast<double>(v.startFrame);
                v.buf.clear();
                v.bufStart = v.startFrame;
                v.bufFrames = 0;
                v.streamEnded = false;
                // A pass that yields nothing (start at the end) would spin.
                if (!fill(v, v.startFrame)) {
                    v.done = true;
                    return;
                }
                idx = v.startFrame;
            } else {
                v.done = true;
                return;
            }
        }
        double frac = v.pos - static_cast<double>(idx);
        // Fetching the next frame may move the buffer; take pointers after it.
        const bool hasNext = idx + 1 < v.bufStart + v.bufFrames || fill(v, idx + 1);
        // Indexed from bufStart only now, as the calls to fill may have moved it. On the very last
        // frame b equals a, so the sample is held instead of read past the buffer.
        const float* a = &v.buf[static_cast<size_t>((idx - v.bufStart) * 2)];
        const float* b = hasNext ? &v.buf[static_cast<size_t>((idx + 1 - v.bufStart) * 2)] : a;
        float l = a[0] + static_cast<float>(frac) * (b[0] - a[0]);
        float r = a[1] + static_cast<float>(frac) * (b[1] - a[1]);
        out[2 * i] += l * gl;
        out[2 * i + 1] += r * gr;
        v.pos += step;
    }
}

void Mixer::mix(float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto& v : voices_) render(*v, out, frames);
    // The ids are gathered before the erase below destroys the voices.
    for (auto& v : voices_)
        if (v->done) finished_.push_back(v->id);
    std::erase_if(voices_, [](const auto& v) { return v->done; });
    // Clamped once after all voices are summed, so a loud voice and an opposite one can still
    // cancel out.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace platform
