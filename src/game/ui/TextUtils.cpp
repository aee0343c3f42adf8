#include "game/ui/TextUtils.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "com/corvex/models/Font.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::ui {

namespace {

// Digits with the separator between groups of three, counted from the right
// (the first group takes what is left over).
std::string grouped(const std::string& digits, const std::string& separator) {
    std::size_t d = digits.size();
    std::size_t r = d % 3;
    std::string out;
    out.reserve(d + (d / 3) * separator.size());
    if (r > 0) out.append(digits, 0, r);
    for (std::size_t i = r; i < d; i += 3) {
        if (!out.empty()) out += separator;
        out.append(digits, i, 3);
    }
    return out;
}

}  // namespace

std::string TextUtils::outputString;

void TextUtils::resetStatics() { outputString.clear(); }

double TextUtils::getTextWidth(const std::string& text, const std::shared_ptr<com::corvex::models::Font>& font) {
    if (!font || !font->font) return 0;
    std::int32_t pixels = font->font->getTextWidth(text, 0, 1.0);
    // A game's fonts are loaded at its asset scale: at scale 2 every glyph
    // is twice as many pixels wide. The interface lays its elements out, and
    // places the text field's cursor, in logical pixels, so the width is
    // brought back to them.
    return static_cast<double>(pixels) / com::corvex::Engine::SCALE;
}

std::string TextUtils::processNumber(double x, const std::string& separator) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    std::string s = buf;
    std::string result;
    // Below 100 the text stands as it is; so do the texts that are not a run
    // of digits (exponent forms, infinity, not-a-number), which grouping
    // would tear apart.
    if (!(x < 100) && std::isfinite(x) && s.find_first_of("eE") == std::string::npos) {
        std::size_t point = s.find('.');
        std::string whole = s.substr(0, point);
        result = grouped(whole, separator);
        if (point != std::string::npos) result += s.substr(point);
    } else {
        result = s;
    }
    outputString = result;
    return result;
}

std::string YStringUtils::numberComma(std::int32_t value) {
    std::int64_t v = value;
    std::int64_t magnitude = v < 0 ? -v : v;
    std::string digits = std::to_string(magnitude);
    if (magnitude < 1000) return std::to_string(v);
    return (v < 0 ? "-" : "") + grouped(digits, ",");
}

RUNTIME_CLASS_TABLE(TextUtils, "game.ui.TextUtils")
    RUNTIME_STATIC_FIELD(outputString)
    RUNTIME_STATIC_METHOD(getTextWidth)
    RUNTIME_STATIC_METHOD(processNumber)
RUNTIME_CLASS_TABLE_END(TextUtils)

RUNTIME_STATICS_RESET(TextUtils, 300)

RUNTIME_CLASS_TABLE(YStringUtils, "game.ui.YStringUtils")
    RUNTIME_STATIC_METHOD(numberComma)
RUNTIME_CLASS_TABLE_END(YStringUtils)

}  // namespace game::ui
