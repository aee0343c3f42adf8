/*
 * Turns sound files into interleaved stereo floats through libsndfile. A file or a byte vector is
 * decoded whole into a PcmData, or a file stays open behind an AudioStream that decodes as it is
 * read. The SNDFILE handle is passed on with its ownership: decodeAll closes it on each of its
 * paths, SndfileStream in its destructor. Both routes go through validInfo and toStereo, so
 * callers get two channels whatever the file holds. BufferStream plays back what was decoded
 * whole, with a read position of its own.
 */
#include "platform/audio/AudioStream.h"

#include <algorithm>
#include <cstring>

#include <sndfile.h>

namespace platform {
namespace {

// sndfile's virtual I/O over a byte vector owned by the callback state.
struct MemFile {
    std::vector<uint8_t> data;
    sf_count_t at = 0;
};

sf_count_t memLength(void* u) { return static_cast<sf_count_t>(static_cast<MemFile*>(u)->data.size()); }
// The target is clamped to the data: seeking 10 bytes past the end of 100 lands on 100.
sf_count_t memSeek(sf_count_t off, int whence, void* u) {
    auto* m = static_cast<MemFile*>(u);
    sf_count_t base = whence == SEEK_CUR ? m->at : whence == SEEK_END ? memLength(u) : 0;
    m->at = std::clamp<sf_count_t>(base + off, 0, memLength(u));
    return m->at;
}
// Near the end fewer bytes than asked come back: with 100 bytes and a position of 96, a request
// for 16 gives 4, and the next one 0.
sf_count_t memRead(void* ptr, sf_count_t count, void* u) {
    auto* m = static_cast<MemFile*>(u);
    sf_count_t n = std::clamp<sf_count_t>(memLength(u) - m->at, 0, count);
    if (n > 0) std::memcpy(ptr, m->data.data() + m->at, static_cast<size_t>(n));
    m->at += n;
    return n;
}
// SF_VIRTUAL_IO has a slot for writing, but the handle is opened for reading; 0 means nothing was
// written.
sf_count_t memWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t memTell(void* u) { return static_cast<MemFile*>(u)->at; }

// Converts `n` frames of `ch` channels into stereo: mono is doubled, further
// channels beyond the first two are dropped.
void toStereo(const float* in, int ch, int64_t n, float* out) {
    for (int64_t i = 0; i < n; ++i) {
        float l = in[i * ch];
        float r = ch > 1 ? in[i * ch + 1] : l;
        out[2 * i] = l;
        out[2 * i + 1] = r;
    }
}

// Has to pass before a buffer is sized by the channel count or a length is divided by the rate.
bool validInfo(const SF_INFO& info, std::string* error) {
    if (info.channels < 1 || info.samplerate < 1 || info.samplerate > 384000) {
        if (error) *error = "unsupported channel count or sample rate";
        return false;
    }
    return true;
}

std::shared_ptr<PcmData> decodeAll(SNDFILE* f, const SF_INFO& info, std::string* error) {
    if (!validInfo(info, error)) {
        sf_close(f);
        return nullptr;
    }
    auto pcm = std::make_shared<PcmData>();
    pcm->rate = info.samplerate;
    // Holds 4096 frames of the file's own channels, so six channels take 24576 floats; the second
    // buffer needs two per frame.
    std::vector<float> block(static_cast<size_t>(4096 * info.channels));
    std::vector<float> stereo(4096 * 2);
    // Frame counts in headers can lie; read until the decoder stops.
    for (;;) {
        sf_count_t n = sf_readf_float(f, block.data(), 4096);
        if (n <= 0) break;
        toStereo(block.data(), info.channels, n, stereo.data());
        pcm->samples.insert(pcm->samples.end(), stereo.begin(), stereo.begin() + n * 2);
    }
    sf_close(f);
    return pcm;
}

class SndfileStream : public AudioStream {
public:
    SndfileStream(SNDFILE* f, SF_INFO info) : f_(f), info_(info), block_(static_cast<size_t>(1024 * info.channels)) {}
    ~SndfileStream() override { sf_close(f_); }
    int rate() const override { return info_.samplerate; }
    int64_t frames() const override { return info_.frames; }
    // Goes in steps of at most 1024 frames because block_ holds no more. A result below `count`
    // means the decoder stopped early.
    int64_t read(float* out, int64_t count) override {
        int64_t done = 0;
        while (done < count) {
            sf_count_t want = std::min<int64_t>(1024, count - done);
            sf_count_t n = sf_readf_float(f_, block_.data(), want);
            if (n <= 0) break;
            toStereo(block_.data(), info_.channels, n, out + done * 2);
            done += n;
        }
        return done;
    }
    void seek(int64_t frame) override { sf_seek(f_, frame, SEEK_SET); }

private:
    SNDFILE* f_;
    SF_INFO info_;
    std::vector<float> block_;
};

}  // namespace

int64_t BufferStream::read(float* out, int64_t count) {
    // The frames left are clamped to the request, which gives 0 at the end.
    int64_t n = std::clamp<int64_t>(pcm_->frames() - at_, 0, count);
    if (n > 0) std::memcpy(out, pcm_->samples.data() + at_ * 2, static_cast<size_t>(n) * 2 * sizeof(float));
    at_ += n;
    return n;
}

void BufferStream::seek(int64_t frame) { at_ = std::clamp<int64_t>(frame, 0, pcm_->frames()); }

std::shared_ptr<PcmData> decodeAudioFile(const std::string& path, std::string* error) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) {
        if (error) *error = sf_strerror(nullptr);
        return nullptr;
    }
    return decodeAll(f, info, error);
}

std::shared_ptr<PcmData> decodeAudioBytes(std::vector<uint8_t> bytes, std::string* error) {
    // The callbacks point at this local, which lives long enough because decodeAll closes the
    // handle before it returns.
    MemFile mem{std::move(bytes), 0};
    SF_VIRTUAL_IO io{memLength, memSeek, memRead, memWrite, memTell};
    SF_INFO info{};
    SNDFILE* f = sf_open_virtual(&io, SFM_READ, &info, &mem);
    if (!f) {
        if (error) *error = sf_strerror(nullptr);
        return nullptr;
    }
    return decodeAll(f, info, error);
}

std::unique_ptr<AudioStream> openAudioFileStream(const std::string& path, std::string* error) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) {
        if (error) *error = sf_strerror(nullptr);
        return nullptr;
    }
    if (!validInfo(info, error)) {
        sf_close(f);
        return nullptr;
    }
    return std::make_unique<SndfileStream>(f, info);
}

}  // namespace platform
