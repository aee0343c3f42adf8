#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/SoundTransform.h"
#include "runtime/Object.h"

namespace platform {

class Audio;

/// One playback of a sound. Completion listeners run on the main thread from
/// `Audio::pump`, between frames, once the playback has played to its end; a
/// stopped playback never completes. The listeners are owned by the channel;
/// the caller removes its own with the id `addCompleteListener` gave.
class SoundChannel : public runtime::Object {
public:
    SoundChannel(Audio& audio, uint64_t voice, double startMs, double lengthMs, SoundTransform transform);

    /// Milliseconds into the sound; kept at its last value once stopped or done.
    double position() const;
    void stop();
    /// True until stopped or played to its end.
    bool playing() const;

    const SoundTransform& soundTransform() const { return transform_; }
    void setSoundTransform(const SoundTransform& t);

    int addCompleteListener(std::function<void()> listener);
    void removeCompleteListener(int id);

private:
    friend class Audio;
    void completed();

    Audio& audio_;
    uint64_t voice_;
    SoundTransform transform_;
    mutable double lastPosition_;
    double lengthMs_;
    bool done_ = false;
    int nextListener_ = 1;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

}  // namespace platform
