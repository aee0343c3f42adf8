#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// Decoded audio: interleaved stereo float samples at the file's own rate.
struct PcmData {
    int rate = 44100;
    std::vector<float> samples;  // left, right, left, right, ...
    int64_t frames() const { return static_cast<int64_t>(samples.size() / 2); }
};

/// A source of stereo float frames at its own rate; the mixer pulls from it on
/// the audio thread, one stream per playing voice.
class AudioStream {
public:
    virtual ~AudioStream() = default;
    virtual int rate() const = 0;
    /// Total frames; the stream's end.
    virtual int64_t frames() const = 0;
    /// Reads up to `count` frames into `out` (2 floats each); 0 at the end.
    virtual int64_t read(float* out, int64_t count) = 0;
    virtual void seek(int64_t frame) = 0;
};

/// Reads frames out of a decoded buffer shared with the sound that made it.
class BufferStream : public AudioStream {
public:
    explicit BufferStream(std::shared_ptr<const PcmData> pcm) : pcm_(std::move(pcm)) {}
    int rate() const override { return pcm_->rate; }
    int64_t frames() const override { return pcm_->frames(); }
    int64_t read(float* out, int64_t count) override;
    void seek(int64_t frame) override;

private:
    std::shared_ptr<const PcmData> pcm_;
    int64_t at_ = 0;
};

/// Decodes a sound file (WAV, OGG Vorbis and the other formats libsndfile
/// reads) whole; null with `error` set when the file cannot be decoded.
std::shared_ptr<PcmData> decodeAudioFile(const std::string& path, std::string* error = nullptr);
/// The same for a file's bytes held in memory.
std::shared_ptr<PcmData> decodeAudioBytes(std::vector<uint8_t> bytes, std::string* error = nullptr);

/// Opens a file for decoding while it plays; null with `error` set on failure.
std::unique_ptr<AudioStream> openAudioFileStream(const std::string& path, std::string* error = nullptr);

}  // namespace platform
