#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace com::corvex::utils {

/// The engine's static helpers: arithmetic, geometry and packed colours.
class Utils {
public:
    /// Degrees per radian and radians per degree: the engine's own values,
    /// not the exact ratios of pi.
    static constexpr double DEG = 57.29577951308402;
    static constexpr double RAD = 0.01745329251994278;

    /// Degrees from (x1, y1) to (x2, y2), 0 up to 360; screen y grows down.
    static double angle(double x1, double y1, double x2, double y2);
    /// Moves value by amount towards target, never past it.
    static double approach(double value, double target, double amount);
    /// Value limited to the bounds in either order; a NaN gives the larger bound.
    static double clamp(double value, double min, double max);
    static double distance(double x1, double y1, double x2 = 0, double y2 = 0);
    static double distanceSquared(double x1, double y1, double x2 = 0, double y2 = 0);
    /// Distance from a point to a rectangle, 0 inside.
    static double distanceRectPoint(double px, double py, double rx, double ry, double rw,
                                    double rh);
    /// Distance between two rectangles, 0 when they overlap (touching is apart).
    static double distanceRects(double x1, double y1, double w1, double h1, double x2, double y2,
                                double w2, double h2);
    static double lerp(double a, double b, double t = 1) { return a + (b - a) * t; }
    /// Value mapped linearly from [min, max] to [min2, max2].
    static double scale(double value, double min, double max, double min2, double max2);
    static double scaleClamp(double value, double min, double max, double min2, double max2);
    static int32_t sign(double value);

    /// Per-channel blend of two packed colours (all four bytes).
    static int32_t colorLerp(int32_t from, int32_t to, double t = 1);
    /// The colour plus 0x1000000 when it is negative.
    static int32_t convertColor(int32_t colour);
    static int32_t getRed(int32_t c) { return (c >> 16) & 255; }
    static int32_t getGreen(int32_t c) { return (c >> 8) & 255; }
    static int32_t getBlue(int32_t c) { return c & 255; }
    /// (r << 16) | (g << 8) | b, unmasked.
    static int32_t getColorRGB(int32_t r = 0, int32_t g = 0, int32_t b = 0);

    /// Integers from `from` towards `to` in steps of skip + 1; the first always included.
    static std::vector<int32_t> frames(int32_t from, int32_t to, int32_t skip = 0);
    /// True only for the exact text "true".
    static bool toBoolean(const std::string& text) { return text == "true"; }
};

}  // namespace com::corvex::utils
