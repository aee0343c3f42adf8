#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace com::corvex::utils {

/// The eight kinds of colour-vision deficiency that a colour matrix can simulate.
enum class ColorDeficiencyTypes {
    Protanopia = 0,
    Protanomaly = 1,
    Deuteranopia = 2,
    Deuteranomaly = 3,
    Tritanopia = 4,
    Tritanomaly = 5,
    Achromatopsia = 6,
    Achromatomaly = 7,
};

/// Constructor name of a kind, e.g. "Protanopia".
std::string_view colorDeficiencyName(ColorDeficiencyTypes kind);
/// Text form: "ColorDeficiencyTypes." + constructor name.
std::string toString(ColorDeficiencyTypes kind);
/// The kind of that exact constructor name; none for any other text.
std::optional<ColorDeficiencyTypes> colorDeficiencyByName(std::string_view name);

}  // namespace com::corvex::utils
