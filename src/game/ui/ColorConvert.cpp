/*
 * Turns hexadecimal text, floats and hue, saturation and luminance values into packed 0xRRGGBB
 * integers. HexToColor picks the format by character count, strips the prefix, reads the digits
 * through doubleHexToDec or singleHexToDec, and packs them with DecToColor. getColorHSL is
 * independent of the text path: it finds the pure hue, then applies saturation, then luminance. No
 * state is kept between calls, and bad text is traced and replaced by 0 instead of throwing.
 */
#include "game/ui/ColorConvert.h"

#include <cmath>
#include <vector>

#include "com/corvex/graphics/fonts/TextCodes.h"
#include "com/corvex/utils/Mathematics.h"
#include "com/corvex/utils/ToInt32.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"

namespace game::ui {

namespace {

// Writes two trace lines, the first naming the method and the second giving the reason.
void traceError(const char* where, const std::string& what) {
    RUNTIME_TRACE(std::string("ERROR: ColorUtils.") + where);
    RUNTIME_TRACE("ERROR: " + what);
}

// Hue brought into [0, 360). Repeated steps of 360 give the same value as
// this exact remainder for every hue they finish on; a hue that is not a
// number (or infinite) counts as 0.
double wrapHue(double hue) {
    if (!std::isfinite(hue)) return 0;
    // fmod keeps the sign of the hue, so -30 stays -30 and becomes 330 below, while 725 gives 5.
    double h = std::fmod(hue, 360.0);
    if (h < 0) h += 360.0;
    // A tiny negative remainder plus 360 can round to exactly 360, which has to wrap to 0.
    if (h >= 360.0) h -= 360.0;
    return h;
}

// A scale value clamped into [0, max]; not a number counts as 0.
double clampScale(double v, double max) {
    // NaN is caught before the clamp, whose comparisons could not order it.
    if (std::isnan(v)) return 0;
    return com::corvex::utils::Mathematics::fclamp(v, 0, max);
}

// The text's characters (UTF-8 sequences), each as its own text: lengths
// and positions count characters, not bytes.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    std::size_t length = 0;
    // codeAt reports each sequence's byte length through its last argument, and the loop advances
    // by it, so that length must be at least 1.
    for (std::size_t pos = 0; pos < text.size(); pos += length) {
        com::corvex::graphics::fonts::text::codeAt(text, pos, length);
        out.push_back(text.substr(pos, length));
    }
    return out;
}

// A position past the end gives empty text, which singleHexToDec then traces and counts as 0.
std::string characterAt(const std::vector<std::string>& chars, std::size_t i) {
    return i < chars.size() ? chars[i] : std::string();
}

}  // namespace

double ColorConvert::singleHexToDec(const std::string& digit) {
    // Empty text fails this test too, with the same message.
    if (characters(digit).size() != 1) {
        traceError("singleHexToDec", "More than 1 hex digits entered");
        return 0;
    }
    // A single character may take several bytes in UTF-8; it becomes '\0' here and falls through
    // to the invalid digit trace.
    char c = digit.size() == 1 ? digit[0] : '\0';
    if (c >= 'A' && c <= 'F') return 10 + (c - 'A');
    if (c >= 'a' && c <= 'f') return 10 + (c - 'a');
    if (c >= '0' && c <= '9') return c - '0';
    traceError("singleHexToDec", "Invalid hexadecimal digit: " + digit);
    return 0;
}

double ColorConvert::doubleHexToDec(const std::string& digits) {
    std::vector<std::string> chars = characters(digits);
    // One digit is taken at face value: "F" is 15, not 255. Two digits combine below, so "7F" is 7
    // * 16 + 15 = 127.
    if (chars.size() == 1) return singleHexToDec(digits);
    if (chars.size() > 2) {
        traceError("doubleHexToDec", "More than 2 hex digits entered");
        return 0;
    }
    // Two digits, or the empty text (whose two "digits" are both empty).
    double high = singleHexToDec(characterAt(chars, 0));
    return high * 16 + singleHexToDec(characterAt(chars, 1));
}

std::int32_t ColorConvert::DecToColor(double value) { return com::corvex::utils::toInt32(value); }

std::int32_t ColorConvert::HexToColor(const std::string& text) {
    std::vector<std::string> chars = characters(text);
    std::size_t skip = 0;
    bool ok = true;
    // Length alone selects the format, and a prefix is checked only at the lengths that include
    // one. The "0x" must be lower case, and a six-character text is read as six digits whatever it
    // starts with.
    switch (chars.size()) {
        case 3: case 6: break;
        case 4: case 7: skip = 1; ok = chars[0] == "#"; break;
        case 5: case 8: skip = 2; ok = chars[0] == "0" && chars[1] == "x"; break;
        default: ok = false;
    }
    if (!ok) {
        traceError("HexToColor", "Improper hex value entered");
        return 0;
    }
    // Positions count from after the prefix. The switch has already fixed the length, so the
    // indexes stay in range.
    auto digits = [&](std::size_t at, std::size_t count) {
        std::string d;
        for (std::size_t i = 0; i < count; ++i) d += chars[skip + at + i];
        return d;
    };
    double value;
    if (chars.size() - skip == 6) {
        double r = doubleHexToDec(digits(0, 2));
        double g = doubleHexToDec(digits(2, 2));
        double b = doubleHexToDec(digits(4, 2));
        value = r * 65536 + g * 256 + b;
    } else {
        double r = singleHexToDec(digits(0, 1));
        double g = singleHexToDec(digits(1, 1));
        double b = singleHexToDec(digits(2, 1));
        // Multiplying by 17 doubles each digit: "F80" gives 15 * 17 = 255 and 8 * 17 = 136, so
        // 0xFF8800. No byte exceeds 255, so nothing carries into its neighbour.
        value = (r * 65536 + g * 256 + b) * 17;
    }
    return DecToColor(value);
}

std::int32_t ColorConvert::getColorHSL(double hue, double saturation, double luminance) {
    double h = wrapHue(hue);
    double c[3];
    // In each 60-degree sector one channel is 255, one is 0 and one ramps by 255 / 60 = 4.25 per
    // degree. Hue 30 gives 255, 127.5, 0. Neighbouring sectors agree at their shared edge.
    if (h <= 60) {
        c[0] = 255; c[1] = h * 4.25; c[2] = 0;
    } else if (h <= 120) {
        c[0] = (120 - h) * 4.25; c[1] = 255; c[2] = 0;
    } else if (h <= 180) {
        c[0] = 0; c[1] = 255; c[2] = (h - 120) * 4.25;
    } else if (h <= 240) {
        c[0] = 0; c[1] = (240 - h) * 4.25; c[2] = 255;
    } else if (h <= 300) {
        c[0] = (h - 240) * 4.25; c[1] = 0; c[2] = 255;
    } else {
        c[0] = 255; c[1] = 0; c[2] = (360 - h) * 4.25;
    }

    double s = clampScale(saturation, 160);
    // k runs from 0 at full saturation to 1 at none, where all channels meet at 127.5. At 80 it is
    // 0.5, turning 255 into 191.25 and 0 into 63.75.
    double k = (160 - s) / 1.6 / 100;
    for (double& ch : c) ch = ch - (ch - 127.5) * k;

    double l = clampScale(luminance, 240);
    // Maps 0 to 240 onto -100 to 100. Luminance 180 gives 50 and moves each channel halfway to
    // 255; 60 gives -50 and halves it; the extremes give white and black.
    double L = (l - 120) / 1.2;
    if (L > 0) {
        for (double& ch : c) ch = ch + (255 - ch) * (L / 100);
    } else if (L < 0) {
        for (double& ch : c) ch = ch + ch * (L / 100);
    }

    std::int32_t out[3];
    // Rounds halves up, so 127.5 becomes 128 and pure hue 30 packs to 0xFF8000. The steps above
    // keep channels within 0 to 255, so the sum below cannot mix them.
    for (int i = 0; i < 3; ++i) out[i] = com::corvex::utils::toInt32(std::floor(c[i] + 0.5));
    return out[0] * 65536 + out[1] * 256 + out[2];
}

RUNTIME_CLASS_TABLE(ColorConvert, "game.ui.ColorConvert")
    RUNTIME_STATIC_METHOD(HexToColor)
    RUNTIME_STATIC_METHOD(DecToColor)
    RUNTIME_STATIC_METHOD(singleHexToDec)
    RUNTIME_STATIC_METHOD(doubleHexToDec)
    RUNTIME_STATIC_METHOD(getColorHSL)
RUNTIME_CLASS_TABLE_END(ColorConvert)

}  // namespace game::ui
