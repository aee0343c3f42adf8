#pragma once

namespace platform {

/// Where the mixer's output goes. A device pulls frames from the mixer at its
/// own pace: the SDL device (sdl/) from its audio thread, the null device
/// (null/) when the frame clock advances.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* name() const = 0;
    virtual int rate() const = 0;
};

}  // namespace platform
