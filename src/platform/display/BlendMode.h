#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// The display list's blend modes with the kit's numeric codes. What each
/// mode computes is documented with the compositing code (detail/Composite.cpp).
enum class BlendMode : int {
    ADD = 0, ALPHA = 1, DARKEN = 2, DIFFERENCE = 3, ERASE = 4, HARDLIGHT = 5, INVERT = 6,
    LAYER = 7, LIGHTEN = 8, MULTIPLY = 9, NORMAL = 10, OVERLAY = 11, SCREEN = 12, SHADER = 13, SUBTRACT = 14,
};

/// The kit's lower-case name ("add", "normal", ...).
std::string_view blendModeName(BlendMode m);
/// The mode of a kit name, or none.
std::optional<BlendMode> blendModeFromName(std::string_view name);

}  // namespace platform
