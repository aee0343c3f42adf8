#pragma once

#include <memory>
#include <string>

namespace platform {

class Mixer;

/// Where the mixer's output goes. A device pulls frames from the mixer at its
/// own pace: the SDL device from its audio thread, the null device when the
/// test clock advances.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* name() const = 0;
    virtual int rate() const = 0;
};

/// Mixes into a scratch buffer that nobody hears, as much as the clock says:
/// positions move and sounds finish exactly as on a real device.
class NullAudioDevice : public AudioDevice {
public:
    NullAudioDevice(Mixer& mixer) : mixer_(mixer) {}
    const char* name() const override { return "null"; }
    int rate() const override;

    /// Mixes the frames of `ms` milliseconds (fractions carried over).
    void advance(double ms);
    /// Largest absolute sample value of the last `advance`.
    float lastPeak() const { return peak_; }
    float lastPeakLeft() const { return peakL_; }
    float lastPeakRight() const { return peakR_; }

private:
    Mixer& mixer_;
    double carry_ = 0;
    float peak_ = 0, peakL_ = 0, peakR_ = 0;
};

/// Opens SDL's default audio output (the driver SDL_AUDIODRIVER names) and
/// feeds it from the mixer; null with `error` set when no device opens.
std::unique_ptr<AudioDevice> openSdlAudioDevice(Mixer& mixer, std::string* error = nullptr);

}  // namespace platform
