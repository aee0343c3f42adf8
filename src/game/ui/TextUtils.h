#pragma once

#include <memory>
#include <string>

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

/// Integers with commas between groups of three digits.
class YStringUtils : public runtime::Object {
    RUNTIME_CLASS(YStringUtils, runtime::Object)
    YStringUtils() = delete;

    /// 1234567 gives "1,234,567"; -1000 gives "-1,000".
    static std::string numberComma(std::int32_t value);
};

}  // namespace game::ui
