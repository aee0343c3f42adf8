#pragma once

// What the map editor and the sound-library editor build straight with the
// toolkit alike: the buttons of their standing dialogs and the alert box by
// which they tell the map maker what they refused or did.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace com::corvex::models {
class Font;
}

namespace scripts::editor {

/// A clickable child of the dialog at (x, y) relative to it, `width` wide and
/// 14 high, its title centred in the font, running `click`.
void button(const std::string& name, const std::string& parent, double x, double y, double width,
            const std::shared_ptr<com::corvex::models::Font>& font, const std::string& title,
            const std::function<void()>& click);

/// A one-line text field: a clickable child of the dialog at (x, y) relative
/// to it, `width` by `height`, its text in the font, centred vertically,
/// starting as `text` and taking the characters of the toolkit's field
/// `kind`. While it takes the keys its fill is the editors' dark ground, on
/// which its light text and caret read.
void textField(const std::string& name, const std::string& parent, double x, double y, double width, double height,
               const std::shared_ptr<com::corvex::models::Font>& font, const std::optional<std::string>& text,
               std::int32_t kind);

/// The fill of a field that takes the keys.
constexpr std::int32_t ACTIVE_FIELD_FILL = 0x070D19;

/// Shows the message in the alert box "alertbox" on the HUD layer: 128 to 320
/// pixels wide, as many lines high as the message takes at that width, across
/// the middle and a third of the way down the screen, with an OK button
/// ("alertboxbutton"). The first mouse release anywhere, or OK, dismisses it
/// and then runs `dismissed`; a second alert replaces the first, whose
/// `dismissed` runs first. The box's place and size are written into `x`,
/// `y`, `w` and `h`.
void showAlertBox(const std::shared_ptr<com::corvex::models::Font>& font, const std::string& message,
                  std::function<void()> dismissed, double& x, double& y, double& w, double& h);

/// Whether the alert box is shown.
bool alertBoxShown();

}  // namespace scripts::editor
