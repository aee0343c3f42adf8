#pragma once

#include "platform/audio/AudioDevice.h"

namespace platform {

class Mixer;

/// Mixes into a scratch buffer that nobody hears, as much as the clock says:
/// positions move and sounds finish exactly as on a real device.
class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(Mixer& mixer) : mixer_(mixer) {}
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

}  // namespace platform
