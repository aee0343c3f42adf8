#pragma once

#include <cstdint>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::graphics {

/// How the game's screen is fitted into the window: the configuration's
/// "scaleMode". A mode is a plain integer; the names are the configuration's
/// texts. Only the two conversions answer by name.
class ScaleMode : public runtime::Object {
    RUNTIME_CLASS(ScaleMode, runtime::Object)
    ScaleMode() = delete;

    static constexpr std::int32_t NO_SCALING = 0;
    static constexpr std::int32_t FULLSCREEN = 1;
    static constexpr std::int32_t STRETCH_TO_FIT = 2;
    static constexpr std::int32_t SCALE_TO_FIT_LETTERBOX = 3;
    static constexpr std::int32_t SCALE_TO_FIT_FILL = 4;
    static constexpr std::int32_t SCALE_TO_FIT_FULLSCREEN = 5;

    /// The mode whose name is exactly the text; NO_SCALING for any other
    /// text and for none.
    static std::int32_t fromString(const runtime::NullableText& text);
    /// The mode's name; "NO_SCALING" for a number outside 0 .. 5.
    static std::string toString(std::int32_t mode);
    using runtime::Object::toString;
};

}  // namespace com::corvex::graphics
