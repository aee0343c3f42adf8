#pragma once

namespace platform {

/// Touch screens and accelerometers of the desktop: there are none, and the
/// input layer keeps its touch and tilt state at rest.
struct Accelerometer {
    static constexpr bool supported() { return false; }
    double x = 0, y = 0, z = 0;
};

struct Touch {
    static constexpr bool supported() { return false; }
    static constexpr bool multitouchSupported() { return false; }
};

}  // namespace platform
