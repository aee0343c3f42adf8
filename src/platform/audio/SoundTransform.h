#pragma once

namespace platform {

/// Volume (0 silent, 1 full) and pan (-1 left, 0 centre, 1 right) of one playback.
struct SoundTransform {
    double volume = 1.0;
    double pan = 0.0;
};

}  // namespace platform
