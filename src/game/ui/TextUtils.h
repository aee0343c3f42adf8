#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"

namespace com::corvex::models {
class Font;
}

namespace game::ui {

/// Text layout helpers: the width of a text in a bitmap font, and numbers
/// with a separator between groups of three digits.
class TextUtils : public runtime::Object {
    RUNTIME_CLASS(TextUtils, runtime::Object)
    TextUtils() = delete;

    /// The result of the last processNumber call; empty before the first.
    static std::string outputString;

    /// The text's width in screen pixels: the bitmap font's pixel width
    /// divided by the engine's asset scale. 0 without a font.
    static double getTextWidth(const std::string& text, const std::shared_ptr<com::corvex::models::Font>& font);
    /// The number as "%.15g" writes it; from 100 up, its whole part with the
    /// separator between groups of three digits counted from the right (a
    /// fraction is kept as it is after them). Also stored in outputString.
    static std::string processNumber(double x, const std::string& separator);

    static void resetStatics();
};

/// The pieces of the text between the separators, empty ones included ("a..b"
/// gives "a", "", "b"; "" gives one empty piece).
inline std::vector<std::string> piecesBetween(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

/// Integers with commas between groups of three digits.
class YStringUtils : public runtime::Object {
    RUNTIME_CLASS(YStringUtils, runtime::Object)
    YStringUtils() = delete;

    /// 1234567 gives "1,234,567"; -1000 gives "-1,000".
    static std::string numberComma(std::int32_t value);
};

}  // namespace game::ui
