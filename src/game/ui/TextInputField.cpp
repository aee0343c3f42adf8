/*
 * Holds the editable text of an interface element and turns key presses and clicks into changes of
 * text and caret. The caret position counts characters, while the text is stored in bytes, so the
 * edits go through characterStarts to convert one to the other. Edits and caret moves end in
 * updateCursorPXPosition, which recomputes the caret's pixel position and redraws the owner. The
 * owner is held weakly and may be gone, in which case editing still works without any drawing.
 */
#include "game/ui/TextInputField.h"

#include <algorithm>
#include <cmath>

#include "com/corvex/graphics/fonts/TextCodes.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/TextUtils.h"
#include "platform/display/Event.h"
#include "runtime/ClassTable.h"

namespace game::ui {

namespace text = com::corvex::graphics::fonts::text;

namespace {

const char* const LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string charactersOfKind(std::int32_t kind) {
    const std::string letters = LETTERS;
    switch (kind) {
        case 1: return letters + " 0123456789";
        case 2: return letters + " ";
        case 3: return letters;
        case 4: return "0123456789-";
        case 5: return "0123456789.-";
        case 6: return letters + "._-0123456789";
        default: return "";
    }
}

/// The byte offsets at which the characters of `s` start, and its length.
std::vector<std::size_t> characterStarts(const std::string& s) {
    // The list has one entry more than there are characters, so character i spans at[i] to at[i +
    // 1] even for the last one. A one-byte character followed by a two-byte one gives 0, 1, 3; an
    // empty text gives just 0.
    std::vector<std::size_t> starts;
    std::size_t length = 0;
    for (std::size_t pos = 0; pos < s.size(); pos += length) {
        starts.push_back(pos);
        text::codeAt(s, pos, length);
    }
    starts.push_back(s.size());
    return starts;
}

std::vector<std::string> singleCharacters(const std::string& s) {
    std::vector<std::size_t> at = characterStarts(s);
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 1 < at.size(); ++i) out.push_back(s.substr(at[i], at[i + 1] - at[i]));
    return out;
}

/// At most the first `limit` characters.
std::string cut(const std::string& s, std::size_t limit) {
    std::vector<std::size_t> at = characterStarts(s);
    // The list size less one is the character count. Cutting at a character's start offset means a
    // multi-byte character is never split.
    return at.size() - 1 <= limit ? s : s.substr(0, at[limit]);
}

/// The character a key types: none below 32 and from 127 to 159.
std::string typedCharacter(std::int32_t code) {
    std::string out;
    if (code < 32 || (code >= 127 && code <= 159)) return out;
    text::appendCharacter(out, code);
    return out;
}

// Expects a list made by characterStarts, which is never empty; an empty one would make the
// subtraction wrap.
std::int32_t count(const std::vector<std::size_t>& starts) { return static_cast<std::int32_t>(starts.size() - 1); }

}  // namespace

TextInputField::TextInputField(const std::shared_ptr<InterfaceElement>& owner_,
                               const runtime::NullableText& initialText, std::optional<std::int32_t> kind)
    : owner(owner_) {
    // The initial text is kept at full length and only the working content is cut, so reset has to
    // cut it again.
    initcontent = initialText.value_or("");
    content = cut(initcontent, MAX_CHARACTERS);
    tiftype = kind.value_or(0);
    acceptableCharacters = singleCharacters(charactersOfKind(tiftype));
    leadNegative = tiftype == 4 || tiftype == 5;
    // The caret starts behind the last character. The owner is not redrawn here, and the pixel
    // position is not computed until the first call of updateCursorPXPosition.
    cursorPosition = count(characterStarts(content));
}

std::shared_ptr<TextInputField> TextInputField::create(const std::shared_ptr<InterfaceElement>& owner_,
                                                       const runtime::NullableText& initialText,
                                                       std::optional<std::int32_t> kind) {
    return std::make_shared<TextInputField>(owner_, initialText, kind);
}

void TextInputField::processKeyboard(const std::shared_ptr<platform::KeyboardEvent>& event) {
    if (!event) return;
    // Backspace, Delete and Enter are recognised by key code and return at once, so whatever
    // character code they carry is never inserted.
    switch (event->keyCode) {
        case 8: delCharacter(0); return;
        case 46: delCharacter(1); return;
        case 13: onEnter(); return;
        default: break;
    }
    const std::string c = typedCharacter(event->charCode);
    if (c.empty()) return;
    // An empty list places no limit on what can be typed.
    if (acceptableCharacters.empty() ||
        std::find(acceptableCharacters.begin(), acceptableCharacters.end(), c) != acceptableCharacters.end()) {
        addCharacter(c);
    } else if ((tiftype == 4 || tiftype == 5) && content.empty() && c == "-") {
        // Reached when the list has been replaced by one without "-": the two numeric kinds still
        // take a minus sign as the first character of an empty text.
        addCharacter("-");
    }
}

// Does not consult the acceptable characters; that check belongs to processKeyboard, so direct
// callers can insert others.
void TextInputField::addCharacter(const std::string& character) {
    // One character: a longer text given by name adds its first.
    std::vector<std::string> given = singleCharacters(character);
    if (given.empty()) return;
    std::vector<std::size_t> at = characterStarts(content);
    const std::int32_t n = count(at);
    if (static_cast<std::size_t>(n) >= MAX_CHARACTERS) return;
    // The cursor may have been written by name: it is kept inside the text.
    const std::int32_t p = std::clamp(cursorPosition, 0, n);
    // The clamped position is a valid index because the list has n + 1 entries; at p equal to n
    // the character is appended.
    content.insert(at[static_cast<std::size_t>(p)], given.front());
    cursorPosition = p + 1;
    updateCursorPXPosition();
}

// 0 or no direction removes the character before the caret, 1 the one after it.
void TextInputField::delCharacter(std::optional<std::int32_t> direction) {
    const std::int32_t d = direction.value_or(0);
    std::vector<std::size_t> at = characterStarts(content);
    const std::int32_t n = count(at);
    const std::int32_t p = std::clamp(cursorPosition, 0, n);
    std::int32_t removed;
    // With "abc" and the caret at 2, direction 0 removes "b" and moves the caret to 1, while
    // direction 1 removes "c" and leaves it at 2.
    if (d == 0 && p > 0) {
        removed = p - 1;
        cursorPosition = p - 1;
    } else if (d == 1 && p < n) {
        removed = p;
        cursorPosition = p;
    } else {
        // Nothing to remove on that side, or an unknown direction: return without a redraw.
        return;
    }
    const auto i = static_cast<std::size_t>(removed);
    // A removed index is always below n, so the entry at i + 1 exists.
    content.erase(at[i], at[i + 1] - at[i]);
    updateCursorPXPosition();
}

void TextInputField::reset() {
    content = cut(initcontent, MAX_CHARACTERS);
    cursorPosition = count(characterStarts(content));
    updateCursorPXPosition();
}

void TextInputField::cursorToEnd() {
    cursorPosition = count(characterStarts(content));
    updateCursorPXPosition();
}

// Affects later typing only. Text already entered is not filtered, and the kind stays as it was.
void TextInputField::setAcceptableCharacters(const std::string& characters) {
    acceptableCharacters = singleCharacters(characters);
}

void TextInputField::updateCursorPXPosition() {
    auto o = owner.lock();
    double px = o ? o->margin_left : 0;
    // Without a font the caret stays at the left margin, wherever it is in the text.
    if (o && o->body_font) {
        std::vector<std::size_t> at = characterStarts(content);
        // The stored position may lie outside the text: too large a value is limited here, and a
        // negative one skips the loop.
        const std::int32_t upTo = std::min(cursorPosition, count(at));
        for (std::int32_t i = 0; i < upTo; ++i) {
            const auto k = static_cast<std::size_t>(i);
            // Widths are added one character at a time, the same way as for clicks, so that both
            // methods agree on where each character ends.
            px += TextUtils::getTextWidth(content.substr(at[k], at[k + 1] - at[k]), o->body_font);
        }
    }
    cursorPXPosition = runtime::truncateToInt(px);
    if (o) {
        o->render();
        o->show();
    }
}

void TextInputField::updateCursorPositionOnClick(std::int32_t x) {
    auto o = owner.lock();
    std::vector<std::size_t> at = characterStarts(content);
    const std::int32_t n = count(at);
    std::int32_t position = 0;
    if (o && o->body_font) {
        // The click position must be measured from the same origin as the left margin.
        const double room = static_cast<double>(x) - o->margin_left;
        double sum = 0;
        for (std::int32_t i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            sum += TextUtils::getTextWidth(content.substr(at[k], at[k + 1] - at[k]), o->body_font);
            // A click inside a character puts the caret before it. With a margin of 4, characters
            // 10 wide and x at 27, the room is 23; the sums 10 and 20 fit, 30 does not, and the
            // position is 2.
            if (sum > room) break;
            position = i + 1;
        }
    } else if (o) {
        // Without a font the text has no width: a click right of the margin
        // goes to the end.
        position = x >= o->margin_left ? n : 0;
    }
    cursorPosition = position;
    updateCursorPXPosition();
}

RUNTIME_CLASS_TABLE(TextInputField, "game.ui.TextInputField")
    RUNTIME_FIELD_KEEP(owner)
    RUNTIME_FIELD(initcontent)
    RUNTIME_FIELD(content)
    RUNTIME_FIELD(tiftype)
    RUNTIME_FIELD(acceptableCharacters)
    RUNTIME_FIELD(leadNegative)
    RUNTIME_FIELD(cursorPosition)
    RUNTIME_FIELD(cursorPXPosition)
    RUNTIME_FIELD(tifActive)
    RUNTIME_METHOD(processKeyboard)
    RUNTIME_METHOD(addCharacter)
    RUNTIME_METHOD(delCharacter)
    RUNTIME_METHOD(onEnter)
    RUNTIME_METHOD(reset)
    RUNTIME_METHOD(setAcceptableCharacters)
    RUNTIME_METHOD(updateCursorPXPosition)
    RUNTIME_METHOD(updateCursorPositionOnClick)
    RUNTIME_CONSTRUCTOR_VIA(create, std::shared_ptr<InterfaceElement>, runtime::NullableText,
                            std::optional<std::int32_t>)
    RUNTIME_STATIC_METHOD(create)
RUNTIME_CLASS_TABLE_END(TextInputField)

}  // namespace game::ui
