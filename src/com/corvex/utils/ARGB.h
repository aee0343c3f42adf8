/*
 * Converts between two forms of a colour: an object with four double channels, and a packed
 * int32_t with alpha in the top byte, then red, green and blue. The instance methods work on the
 * fractions and pack them on demand, so nothing packed is stored. The static ones take a packed
 * value and return a new one; the caller has to keep the result. toARGB leads from the packed form
 * to an object and get32 leads back.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "com/corvex/utils/RGB.h"

namespace com::corvex::utils {

/// A colour with opacity as four channel fractions; new ones are transparent black.
class ARGB : public runtime::Object {
    RUNTIME_CLASS(ARGB, runtime::Object)
    double a = 0, r = 0, g = 0, b = 0;

    // Not reached by name.
    static constexpr int32_t BLACK = static_cast<int32_t>(0xFF000000u);
    // The top bit of an opaque colour is set, so these are negative as int32_t; WHITE is -1.
    static constexpr int32_t WHITE = static_cast<int32_t>(0xFFFFFFFFu);
    static constexpr int32_t RED = static_cast<int32_t>(0xFFFF0000u);
    static constexpr int32_t GREEN = static_cast<int32_t>(0xFF00FF00u);
    static constexpr int32_t BLUE = static_cast<int32_t>(0xFF0000FFu);
    static constexpr int32_t CYAN = static_cast<int32_t>(0xFF00FFFFu);
    static constexpr int32_t MAGENTA = static_cast<int32_t>(0xFFFF00FFu);
    static constexpr int32_t YELLOW = static_cast<int32_t>(0xFFFFFF00u);

    // Alpha comes first, so ARGB(1) is opaque black, not a shade of red.
    ARGB(double a_ = 0, double r_ = 0, double g_ = 0, double b_ = 0) : a(a_), r(r_), g(g_), b(b_) {}
    void set(double a_, double r_, double g_, double b_) { a = a_; r = r_; g = g_; b = b_; }
    int32_t getA8() const { return colour_detail::toByte(a); }
    int32_t getR8() const { return colour_detail::toByte(r); }
    int32_t getG8() const { return colour_detail::toByte(g); }
    int32_t getB8() const { return colour_detail::toByte(b); }
    int32_t get24() const {
        using colour_detail::shl;
        return shl(getR8(), 16) | shl(getG8(), 8) | getB8();
    }
    // Uses the byte order that getA to getB read. An alpha byte of 128 or more makes the result
    // negative.
    int32_t get32() const {
        using colour_detail::shl;
        return shl(getA8(), 24) | shl(getR8(), 16) | shl(getG8(), 8) | getB8();
    }
    // Takes channel bytes, unlike set(), which takes fractions. Alpha keeps its value.
    void set24(int32_t r_, int32_t g_, int32_t b_) {
        r = colour_detail::toFraction(r_);
        g = colour_detail::toFraction(g_);
        b = colour_detail::toFraction(b_);
    }
    void set32(int32_t a_, int32_t r_, int32_t g_, int32_t b_) {
        a = colour_detail::toFraction(a_);
        set24(r_, g_, b_);
    }
    // Writes into the given object and returns that same one; no new colour is made, and a null
    // target comes back as null.
    std::shared_ptr<ARGB> copy(const std::shared_ptr<ARGB>& target) const {
        if (target) {
            target->a = a;
            target->r = r;
            target->g = g;
            target->b = b;
        }
        return target;
    }
    /// Note the argument order differs from RGB::lerp.
    void lerp(const std::shared_ptr<ARGB>& other, double t, const std::shared_ptr<ARGB>& target) const {
        if (!other || !target) return;
        // t is not limited: 0 gives this colour, 1 gives the other, and values outside run past
        // them. From 0.2 to 0.6 with t = 0.5 gives 0.4. Each line reads its own channel only, so
        // the target may be this object or the other one.
        target->a = (other->a - a) * t + a;
        target->r = (other->r - r) * t + r;
        target->g = (other->g - g) * t + g;
        target->b = (other->b - b) * t + b;
    }

    // The unsigned cast keeps the shift from copying the sign bit down: 0xFF000000 gives 255, not
    // -1.
    static int32_t getA(int32_t c) { return static_cast<int32_t>(static_cast<uint32_t>(c) >> 24); }
    static int32_t getR(int32_t c) { return (c >> 16) & 255; }
    static int32_t getG(int32_t c) { return (c >> 8) & 255; }
    static int32_t getB(int32_t c) { return c & 255; }
    static double getAf(int32_t c) { return colour_detail::toFraction(c >> 24); }
    static double getRf(int32_t c) { return colour_detail::toFraction(c >> 16); }
    static double getGf(int32_t c) { return colour_detail::toFraction(c >> 8); }
    static double getBf(int32_t c) { return colour_detail::toFraction(c); }
    static int32_t getRGB(int32_t c) { return c & 0xFFFFFF; }
    static int32_t setA(int32_t c, int32_t v) { return (c & 0x00FFFFFF) | colour_detail::shl(v, 24); }
    static int32_t setR(int32_t c, int32_t v) { return RGB::setR(c, v); }
    // Green and blue OR in the whole value: bits above the low byte reach
    // the neighbouring channels, as packed colours always have here.
    static int32_t setG(int32_t c, int32_t v) {
        return static_cast<int32_t>(static_cast<uint32_t>(c) & 0xFFFF00FFu) | colour_detail::shl(v, 8);
    }
    static int32_t setB(int32_t c, int32_t v) {
        // Only values from 0 to 255 stay within blue; a v of -1 would set all 32 bits.
        return static_cast<int32_t>(static_cast<uint32_t>(c) & 0xFFFFFF00u) | v;
    }
    static int32_t setAf(int32_t c, double f) { return setA(c, colour_detail::toClampedByte(f)); }
    static int32_t setRf(int32_t c, double f) { return setR(c, colour_detail::toClampedByte(f)); }
    static int32_t setGf(int32_t c, double f) { return setG(c, colour_detail::toClampedByte(f)); }
    static int32_t setBf(int32_t c, double f) { return setB(c, colour_detail::toClampedByte(f)); }
    static int32_t setARGBi(int32_t a_, int32_t r_, int32_t g_, int32_t b_) {
        // Red, green and blue are masked to a byte; excess alpha bits need no mask, as the shift
        // by 24 pushes them out of the 32 bits.
        return colour_detail::shl(a_, 24) | ((r_ & 0xFF) << 16) | ((g_ & 0xFF) << 8) | (b_ & 0xFF);
    }
    static int32_t setARGBf(double a_, double r_, double g_, double b_) {
        using colour_detail::toClampedByte;
        return setARGBi(toClampedByte(a_), toClampedByte(r_), toClampedByte(g_), toClampedByte(b_));
    }
    // Keeps the alpha of c. Unlike setARGBi it does not mask, so each channel has to be within 0
    // to 255 already.
    static int32_t setRGB(int32_t c, int32_t r_, int32_t g_, int32_t b_) {
        using colour_detail::shl;
        return static_cast<int32_t>(static_cast<uint32_t>(c) & 0xFF000000u) | shl(r_, 16) |
               shl(g_, 8) | b_;
    }
    static std::shared_ptr<ARGB> toARGB(int32_t c) {
        return std::make_shared<ARGB>(getAf(c), getRf(c), getGf(c), getBf(c));
    }
};

}  // namespace com::corvex::utils
