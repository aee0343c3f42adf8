#pragma once

#include <cstdint>
#include <memory>

#include "com/corvex/utils/Mathematics.h"
#include "runtime/Class.h"
#include "runtime/Object.h"

namespace com::corvex::utils {

namespace colour_detail {
// 1/255 as a double; a multiplication, not a division, on purpose.
constexpr double INV255 = 0.00392156862745098;
inline double toFraction(int32_t v) { return static_cast<double>(v & 255) * INV255; }
inline int32_t toByte(double f) { return Mathematics::round(f * 255); }
inline int32_t toClampedByte(double f) { return toByte(Mathematics::fclamp(f, 0, 1)); }
inline int32_t shl(int32_t v, int s) {
    return static_cast<int32_t>(static_cast<uint32_t>(v) << s);
}
}  // namespace colour_detail

/// A colour as three channel fractions (0 none, 1 full); nothing keeps them in range.
class RGB : public runtime::Object {
    RUNTIME_CLASS(RGB, runtime::Object)
    double r = 0, g = 0, b = 0;

    // Not reached by name.
    static constexpr int32_t BLACK = 0x000000;
    static constexpr int32_t WHITE = 0xFFFFFF;
    static constexpr int32_t RED = 0xFF0000;
    static constexpr int32_t GREEN = 0x00FF00;
    static constexpr int32_t BLUE = 0x0000FF;
    static constexpr int32_t CYAN = 0x00FFFF;
    static constexpr int32_t MAGENTA = 0xFF00FF;
    static constexpr int32_t YELLOW = 0xFFFF00;

    RGB(double r_ = 0, double g_ = 0, double b_ = 0) : r(r_), g(g_), b(b_) {}
    void set(double r_, double g_, double b_) { r = r_; g = g_; b = b_; }
    int32_t getR8() const { return colour_detail::toByte(r); }
    int32_t getG8() const { return colour_detail::toByte(g); }
    int32_t getB8() const { return colour_detail::toByte(b); }
    /// Unmasked: a channel outside 0..1 spills into its neighbour's bits.
    int32_t get24() const {
        using colour_detail::shl;
        return shl(getR8(), 16) | shl(getG8(), 8) | getB8();
    }
    void set24(int32_t r_, int32_t g_, int32_t b_) {
        r = colour_detail::toFraction(r_);
        g = colour_detail::toFraction(g_);
        b = colour_detail::toFraction(b_);
    }
    /// Copies the channels into target and returns it (nothing for no target).
    std::shared_ptr<RGB> copy(const std::shared_ptr<RGB>& target) const {
        if (target) {
            target->r = r;
            target->g = g;
            target->b = b;
        }
        return target;
    }
    /// target = (other - this) * t + this, channel by channel; target may be
    /// this or other. Nothing without both.
    void lerp(const std::shared_ptr<RGB>& other, const std::shared_ptr<RGB>& target, double t) const {
        if (!other || !target) return;
        target->r = (other->r - r) * t + r;
        target->g = (other->g - g) * t + g;
        target->b = (other->b - b) * t + b;
    }

    static int32_t getR(int32_t c) { return (c >> 16) & 255; }
    static int32_t getG(int32_t c) { return (c >> 8) & 255; }
    static int32_t getB(int32_t c) { return c & 255; }
    static double getRf(int32_t c) { return colour_detail::toFraction(c >> 16); }
    static double getGf(int32_t c) { return colour_detail::toFraction(c >> 8); }
    static double getBf(int32_t c) { return colour_detail::toFraction(c); }
    static int32_t setR(int32_t c, int32_t v) {
        return static_cast<int32_t>((static_cast<uint32_t>(c) & 0xFF00FFFFu) |
                                    (static_cast<uint32_t>(v & 255) << 16));
    }
    static int32_t setG(int32_t c, int32_t v) {
        return static_cast<int32_t>((static_cast<uint32_t>(c) & 0xFFFF00FFu) |
                                    (static_cast<uint32_t>(v & 255) << 8));
    }
    static int32_t setB(int32_t c, int32_t v) {
        return static_cast<int32_t>((static_cast<uint32_t>(c) & 0xFFFFFF00u) |
                                    static_cast<uint32_t>(v & 255));
    }
    static int32_t setRf(int32_t c, double f) { return setR(c, colour_detail::toClampedByte(f)); }
    static int32_t setGf(int32_t c, double f) { return setG(c, colour_detail::toClampedByte(f)); }
    static int32_t setBf(int32_t c, double f) { return setB(c, colour_detail::toClampedByte(f)); }
    static int32_t setRGBi(int32_t r_, int32_t g_, int32_t b_) {
        return ((r_ & 0xFF) << 16) | ((g_ & 0xFF) << 8) | (b_ & 0xFF);
    }
    static int32_t setRGBf(double r_, double g_, double b_) {
        using colour_detail::toClampedByte;
        return setRGBi(toClampedByte(r_), toClampedByte(g_), toClampedByte(b_));
    }
};

}  // namespace com::corvex::utils
