#pragma once

#include <cstdint>
#include <string>

#include "runtime/Class.h"

namespace game::ui {

/// Colour integers 0xRRGGBB (no alpha) from hexadecimal text, from a float,
/// and from hue, saturation and luminance on a classic colour picker's
/// scales: hue in degrees, saturation 0 to 160, luminance 0 to 240 with 120
/// the pure colour. Bad input is traced ("ERROR: ColorUtils...") and gives 0
/// in place of the failed value.
class ColorConvert : public runtime::Object {
    RUNTIME_CLASS(ColorConvert, runtime::Object)
    ColorConvert() = delete;

    /// "RGB", "#RGB", "0xRGB" (each digit n the byte 17 n), "RRGGBB",
    /// "#RRGGBB" or "0xRRGGBB", told apart by their length; anything else is
    /// traced and gives 0. A bad digit is traced and counts as 0.
    static std::int32_t HexToColor(const std::string& text);
    /// Truncation toward zero to 32 bits (the low bits of a larger value).
    static std::int32_t DecToColor(double value);
    /// One hexadecimal digit (either case) as 0 to 15; 0 and a trace otherwise.
    static double singleHexToDec(const std::string& digit);
    /// One or two hexadecimal digits as 0 to 255; 0 and a trace otherwise.
    static double doubleHexToDec(const std::string& digits);
    /// The colour of the hue (any number of turns), moved toward mid-grey as
    /// saturation falls below 160 and toward white or black as luminance
    /// leaves 120; saturation and luminance are clamped to their scales.
    static std::int32_t getColorHSL(double hue, double saturation, double luminance);
};

}  // namespace game::ui
