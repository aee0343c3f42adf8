/*
 * Converts blend modes to and from their text names by linear search of one shared table, so both
 * directions agree.
 */
#include "platform/display/BlendMode.h"

#include <array>
#include <utility>

namespace platform {

namespace {
// Keep the array size equal to the rows: a spare row would be value-initialised, and an empty name
// would then match it.
constexpr std::array<std::pair<BlendMode, std::string_view>, 15> kNames{{
    {BlendMode::ADD, "add"}, {BlendMode::ALPHA, "alpha"}, {BlendMode::DARKEN, "darken"},
    {BlendMode::DIFFERENCE, "difference"}, {BlendMode::ERASE, "erase"}, {BlendMode::HARDLIGHT, "hardlight"},
    {BlendMode::INVERT, "invert"}, {BlendMode::LAYER, "layer"}, {BlendMode::LIGHTEN, "lighten"},
    {BlendMode::MULTIPLY, "multiply"}, {BlendMode::NORMAL, "normal"}, {BlendMode::OVERLAY, "overlay"},
    {BlendMode::SCREEN, "screen"}, {BlendMode::SHADER, "shader"}, {BlendMode::SUBTRACT, "subtract"},
}};
}  // namespace

std::string_view blendModeName(BlendMode m) {
    for (auto& [mode, name] : kNames)
        if (mode == m) return name;
    // A value not in the table reads as normal, whereas an unknown name gives nullopt below.
    return "normal";
}

// The match is exact and case-sensitive: "add" gives ADD, "Add" gives nullopt.
std::optional<BlendMode> blendModeFromName(std::string_view n) {
    for (auto& [mode, name] : kNames)
        if (name == n) return mode;
    return std::nullopt;
}

}  // namespace platform
