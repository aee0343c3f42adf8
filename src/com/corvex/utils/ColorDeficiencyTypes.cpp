/*
 * Translates between deficiency kinds and their names through one table, searched in order for the
 * way back.
 */
#include "com/corvex/utils/ColorDeficiencyTypes.h"

#include <array>

namespace com::corvex::utils {

namespace {
// The index is the enum value, so the order must match the enum's.
constexpr std::array<std::string_view, 8> NAMES = {
    "Protanopia", "Protanomaly", "Deuteranopia", "Deuteranomaly",
    "Tritanopia", "Tritanomaly", "Achromatopsia", "Achromatomaly"};
}

std::string_view colorDeficiencyName(ColorDeficiencyTypes kind) {
    auto i = static_cast<std::size_t>(kind);
    // A value outside the enum gives an empty name, which leaves toString with the bare prefix.
    return i < NAMES.size() ? NAMES[i] : std::string_view{};
}

std::string toString(ColorDeficiencyTypes kind) {
    return "ColorDeficiencyTypes." + std::string(colorDeficiencyName(kind));
}

std::optional<ColorDeficiencyTypes> colorDeficiencyByName(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<ColorDeficiencyTypes>(i);
    return std::nullopt;
}

}  // namespace com::corvex::utils
