#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class KeyboardEvent;
}

namespace game::ui {

class InterfaceElement;

/// One line of typed text owned by an interface element (held weakly; the
/// element holds the field). The kind chooses the characters typing may add:
/// 1 letters, blank and digits; 2 letters and blank; 3 letters; 4 digits and
/// "-"; 5 digits, "." and "-"; 6 letters, ".", "_", "-" and digits; any other
/// kind every character. Characters are those of the system's texts (UTF-8
/// sequences). The cursor is a character index and its x in logical pixels
/// from the owner's left edge; it moves only by typing, deleting and
/// clicking.
///
/// The text is bounded: typing stops at MAX_CHARACTERS characters, and a
/// longer start text is cut there when it is put back.
class TextInputField : public runtime::Object {
    RUNTIME_CLASS(TextInputField, runtime::Object)

    static constexpr std::size_t MAX_CHARACTERS = 1024;

    std::weak_ptr<InterfaceElement> owner;
    std::string initcontent;
    std::string content;
    std::int32_t tiftype = 0;
    std::vector<std::string> acceptableCharacters;
    bool leadNegative = false;
    std::int32_t cursorPosition = 0;
    std::int32_t cursorPXPosition = 0;
    bool tifActive = false;
    /// Whether the field was on when the pointer was let go over it: every
    /// release turns each field off before the click turns its own on.
    bool onWhenClicked = false;

    TextInputField(const std::shared_ptr<InterfaceElement>& owner, const runtime::NullableText& initialText,
                   std::optional<std::int32_t> kind);
    static std::shared_ptr<TextInputField> create(const std::shared_ptr<InterfaceElement>& owner,
                                                  const runtime::NullableText& initialText,
                                                  std::optional<std::int32_t> kind);

    /// Backspace (8) and Delete (46) delete, Enter (13) ends here; any other
    /// key types the character of its character code, when the kind takes it.
    void processKeyboard(const std::shared_ptr<platform::KeyboardEvent>& event);
    void addCharacter(const std::string& character);
    /// 0 removes the character before the cursor, 1 the one after it.
    void delCharacter(std::optional<std::int32_t> direction);
    void onEnter() {}
    void reset();
    void setAcceptableCharacters(const std::string& characters);
    /// Recomputes the cursor's x and has the owner draw and show itself.
    void updateCursorPXPosition();
    /// Places the cursor at a click `x` logical pixels from the owner's left
    /// edge: after the last character that ends at or before it, measured
    /// from the owner's left margin, where the text starts.
    void updateCursorPositionOnClick(std::int32_t x);
    /// Places the cursor after the last character.
    void cursorToEnd();
};

}  // namespace game::ui
