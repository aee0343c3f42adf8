#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioStream.h"
#include "platform/audio/SoundChannel.h"
#include "platform/audio/SoundTransform.h"
#include "runtime/Object.h"

namespace platform {

/// A sound effect held decoded in memory, or a piece of music decoded from
/// its file while it plays. Main thread only.
class Sound : public runtime::Object {
public:
    /// Decodes a WAV or OGG file whole; null with `error` set when it fails.
    static std::shared_ptr<Sound> load(const std::string& path, std::string* error = nullptr);
    /// Opens a file to stream; each playback decodes it anew.
    static std::shared_ptr<Sound> stream(const std::string& path, std::string* error = nullptr);
    /// Decodes a file's bytes held in memory.
    static std::shared_ptr<Sound> fromBytes(std::vector<uint8_t> bytes, std::string* error = nullptr);
    static std::shared_ptr<Sound> fromPcm(std::shared_ptr<const PcmData> pcm);

    /// Length in milliseconds.
    double length() const { return lengthMs_; }
    bool streaming() const { return !path_.empty(); }
    bool closed() const { return closed_; }

    /// Starts a playback at `startMs`, repeated `loops` more times; null when
    /// the sound is closed, its file fails or every voice is taken.
    SoundChannelPtr play(double startMs = 0, int loops = 0, SoundTransform transform = {});
    /// Releases the decoded data or the file; playbacks already started go on.
    void close();

private:
    std::shared_ptr<const PcmData> pcm_;
    std::string path_;
    double lengthMs_ = 0;
    bool closed_ = false;
};

using SoundPtr = std::shared_ptr<Sound>;

}  // namespace platform
