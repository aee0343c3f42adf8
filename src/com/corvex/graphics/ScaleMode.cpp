#include "com/corvex/graphics/ScaleMode.h"

#include <array>
#include <string_view>

#include "runtime/ClassTable.h"

namespace com::corvex::graphics {

namespace {

// By number: the configuration's texts are the constants' names.
constexpr std::array<std::string_view, 6> scaleModeNames = {
    "NO_SCALING", "FULLSCREEN", "STRETCH_TO_FIT", "SCALE_TO_FIT_LETTERBOX", "SCALE_TO_FIT_FILL",
    "SCALE_TO_FIT_FULLSCREEN",
};

}  // namespace

std::int32_t ScaleMode::fromString(const runtime::NullableText& text) {
    if (!text) return NO_SCALING;
    for (std::size_t i = 0; i < scaleModeNames.size(); ++i)
        if (*text == scaleModeNames[i]) return static_cast<std::int32_t>(i);
    return NO_SCALING;
}

std::string ScaleMode::toString(std::int32_t mode) {
    if (mode < 0 || mode >= static_cast<std::int32_t>(scaleModeNames.size())) return std::string(scaleModeNames[0]);
    return std::string(scaleModeNames[static_cast<std::size_t>(mode)]);
}

RUNTIME_CLASS_TABLE(ScaleMode, "com.corvex.graphics.ScaleMode")
    RUNTIME_STATIC_METHOD(fromString)
    RUNTIME_STATIC_METHOD_AS("toString", static_cast<std::string (*)(std::int32_t)>(&ScaleMode::toString))
RUNTIME_CLASS_TABLE_END(ScaleMode)

}  // namespace com::corvex::graphics
