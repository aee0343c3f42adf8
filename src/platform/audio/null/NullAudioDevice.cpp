/*
 * Stands in for a sound card by running the mixer for a given stretch of time and keeping only the
 * peak levels.
 */
#include "platform/audio/null/NullAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/Mixer.h"

namespace platform {

int NullAudioDevice::rate() const { return mixer_.rate(); }

void NullAudioDevice::advance(double ms) {
    // Reset before the early return, so an advance of no time reports silence.
    peak_ = peakL_ = peakR_ = 0;
    if (!std::isfinite(ms) || ms <= 0) return;
    // The fraction waits for the next call: at 44100, 16 ms is 705.6 frames, so 705 are mixed, and
    // the next 16 ms make 706.2 and mix 706.
    double exact = ms * mixer_.rate() / 1000.0 + carry_;
    auto frames = static_cast<int64_t>(std::floor(exact));
    carry_ = exact - static_cast<double>(frames);
    std::vector<float> block(1024 * 2);
    while (frames > 0) {
        int n = static_cast<int>(std::min<int64_t>(frames, 1024));
        mixer_.mix(block.data(), n);
        for (int i = 0; i < n; ++i) {
            peakL_ = std::max(peakL_, std::abs(block[2 * i]));
            peakR_ = std::max(peakR_, std::abs(block[2 * i + 1]));
        }
        frames -= n;
    }
    peak_ = std::max(peakL_, peakR_);
}

}  // namespace platform
