#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/TextInputField.h"
#include "platform/display/Event.h"
#include "UiTestSupport.h"

namespace {

using game::ui::InterfaceElement;
using game::ui::InterfaceManager;
using game::ui::TextInputField;
using ui_test::TraceLines;
using ui_test::UiStage;
using IM = InterfaceManager;
using Names = std::vector<std::string>;

std::shared_ptr<platform::KeyboardEvent> keyEvent(int keyCode, int charCode) {
    auto e = std::make_shared<platform::KeyboardEvent>(platform::KeyboardEvent::KEY_DOWN);
    e->keyCode = keyCode;
    e->charCode = charCode;
    return e;
}

/// Each character code typed as a key whose key code is not an editing key.
void type(TextInputField& field, const std::vector<int>& codes) {
    for (int c : codes) field.processKeyboard(keyEvent(65, c));
}

std::vector<int> codesOf(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

/// A 200 by 20 field on the HUD at (10, 10), with a font of 5 pixel
/// characters and margins of 4.
std::shared_ptr<InterfaceElement> fieldElement(const std::string& start, int kind) {
    auto e = IM::createInterfaceElementWithName(10, 10, "Field", -1, 0);
    e->width = 200;
    e->height = 20;
    e->body_font = ui_test::boxFont();
    IM::setClick("Field", true);
    IM::makeTextInputField("Field", start, kind);
    IM::renderElement("Field");
    IM::showElement("Field", false);
    return e;
}

TEST(TextInputField, EachKindTakesItsCharacters) {
    UiStage stage;
    // a Z blank 5 - . _ ! and e with an acute accent (233), a control code.
    const std::vector<int> typed = {'a', 'Z', ' ', '5', '-', '.', '_', '!', 233, 7};
    const struct {
        int kind;
        const char* want;
    } cases[] = {
        {0, "aZ 5-._!\xC3\xA9"}, {1, "aZ 5"}, {2, "aZ "}, {3, "aZ"},
        {4, "5-"},               {5, "5-."},  {6, "aZ5-._"}, {9, "aZ 5-._!\xC3\xA9"},
    };
    for (const auto& c : cases) {
        UiStage::resetToolkit();
        auto e = fieldElement("", c.kind);
        type(*e->tif, typed);
        EXPECT_EQ(e->tif->content, c.want) << "kind " << c.kind;
        EXPECT_EQ(e->tif->leadNegative, c.kind == 4 || c.kind == 5) << "kind " << c.kind;
    }
}

TEST(TextInputField, AMinusOutsideTheCharactersIsTakenOnlyFirst) {
    UiStage stage;
    auto e = fieldElement("", 4);
    type(*e->tif, codesOf("1-2"));
    EXPECT_EQ(e->tif->content, "1-2");
    e->tif->content.clear();
    e->tif->cursorPosition = 0;
    e->tif->setAcceptableCharacters("0123456789");
    type(*e->tif, codesOf("-1-"));
    EXPECT_EQ(e->tif->content, "-1");
}

TEST(TextInputField, EditingKeysDeleteAroundTheCursorAndOthersChangeNothing) {
    UiStage stage;
    const struct {
        const char* start;
        int cursor;
        int keyCode;
        const char* want;
        int cursorAfter;
    } cases[] = {
        {"abc", 0, 8, "abc", 0},    // Backspace at the start
        {"abc", 3, 46, "abc", 3},   // Delete at the end
        {"abc", 0, 46, "bc", 0},    // Delete at the start
        {"abc", 2, 8, "ac", 1},     // Backspace inside
        {"abc", 1, 13, "abc", 1},   // Enter
        {"abc", 1, 16, "abc", 1},   // Shift: no character
        {"abc", 1, 37, "abc", 1},   // an arrow: no character
        {"h\xC3\xA9llo", 2, 8, "hllo", 1},         // a character of two bytes
        {"h\xC3\xA9llo", 1, 46, "hllo", 1},
        {"abc", 99, 8, "ab", 2},    // a cursor written out of range
    };
    for (const auto& c : cases) {
        UiStage::resetToolkit();
        auto e = fieldElement(c.start, 0);
        e->tif->cursorPosition = c.cursor;
        e->tif->processKeyboard(keyEvent(c.keyCode, 0));
        EXPECT_EQ(e->tif->content, c.want) << c.start << " " << c.keyCode << " at " << c.cursor;
        EXPECT_EQ(e->tif->cursorPosition, c.cursorAfter) << c.start << " " << c.keyCode << " at " << c.cursor;
    }
}

TEST(TextInputField, TypingMovesTheCursorAndResetPutsTheStartTextBack) {
    UiStage stage;
    auto e = fieldElement("ab", 0);
    EXPECT_EQ(e->tif->cursorPosition, 2);
    e->tif->cursorPosition = 1;
    type(*e->tif, codesOf("xy"));
    EXPECT_EQ(e->tif->content, "axyb");
    EXPECT_EQ(e->tif->cursorPosition, 3);
    EXPECT_EQ(e->tif->cursorPXPosition, 4 + 15);
    EXPECT_EQ(IM::getValue("Field"), runtime::Dynamic(std::string("axyb")));
    e->tif->reset();
    EXPECT_EQ(e->tif->content, "ab");
    EXPECT_EQ(e->tif->cursorPosition, 2);
    IM::updateTIFStart("Field", std::string("start"));
    EXPECT_EQ(e->tif->content, "start");
    EXPECT_EQ(e->tif->initcontent, "start");
    // A name given a longer text adds its first character only.
    e->tif->addCharacter("pq");
    EXPECT_EQ(e->tif->content, "startp");
}

TEST(TextInputField, AClickPutsTheCursorAfterTheLastCharacterLeftOfIt) {
    UiStage stage;
    auto e = fieldElement("abcd", 0);
    const struct {
        int x;  // from the element's left edge
        int position;
    } cases[] = {{-50, 0}, {4, 0}, {8, 0}, {9, 1}, {13, 1}, {14, 2}, {24, 4}, {150, 4}};
    for (const auto& c : cases) {
        e->tif->updateCursorPositionOnClick(c.x);
        EXPECT_EQ(e->tif->cursorPosition, c.position) << c.x;
        EXPECT_EQ(e->tif->cursorPXPosition, 4 + 5 * c.position) << c.x;
    }
}

// At asset scale 2 the font's glyphs are twice as wide in pixels: typed and
// clicked, the cursor stands where it stands at scale 1, in logical pixels.
TEST(TextInputField, AtAssetScaleTwoTheCursorMovesInLogicalPixels) {
    UiStage stage;
    com::corvex::Engine::SCALE = 2;
    auto e = IM::createInterfaceElementWithName(10, 10, "Field", -1, 0);
    e->width = 200;
    e->height = 20;
    e->body_font = ui_test::boxFont("abcdefghijklmnopqrstuvwxyz", 8, 10, 12);
    IM::setClick("Field", true);
    IM::makeTextInputField("Field", "abcd", 0);
    e->tif->reset();
    EXPECT_EQ(e->tif->cursorPosition, 4);
    EXPECT_EQ(e->tif->cursorPXPosition, 4 + 4 * 5);
    const struct {
        int x;  // logical, from the element's left edge
        int position;
    } cases[] = {{8, 0}, {9, 1}, {13, 1}, {14, 2}, {24, 4}};
    for (const auto& c : cases) {
        e->tif->updateCursorPositionOnClick(c.x);
        EXPECT_EQ(e->tif->cursorPosition, c.position) << c.x;
        EXPECT_EQ(e->tif->cursorPXPosition, 4 + 5 * c.position) << c.x;
    }
    type(*e->tif, codesOf("z"));
    EXPECT_EQ(e->tif->content, "abcdz");
    EXPECT_EQ(e->tif->cursorPXPosition, 4 + 5 * 5);
}

TEST(TextInputField, ItsClickTurnsItOnAndEveryOtherClickOff) {
    UiStage stage;
    IM::initialize(true);
    auto e = fieldElement("abcd", 0);
    // The click that turns it on puts the cursor after the text, wherever
    // it falls; the next one, on the field already on, under the click.
    UiStage::click(10 + 5, 15);  // on the "a"
    EXPECT_TRUE(e->tif->tifActive);
    EXPECT_EQ(e->tif->cursorPosition, 4);
    UiStage::click(10 + 15, 15);  // 15 pixels into the field: after "ab"
    EXPECT_TRUE(e->tif->tifActive);
    EXPECT_EQ(e->tif->cursorPosition, 2);
    // Typed keys reach an active field through the key handler.
    IM::processKeyboard(keyEvent(65, 'z'));
    EXPECT_EQ(e->tif->content, "abzcd");
    UiStage::click(300, 200);
    EXPECT_FALSE(e->tif->tifActive);
    IM::processKeyboard(keyEvent(65, 'q'));
    EXPECT_EQ(e->tif->content, "abzcd");

    // A text element that is not clickable never turns on by the mouse.
    auto plain = IM::createInterfaceElementWithName(0, 100, "Plain", -1, 0);
    IM::makeTextInputField("Plain", std::string(""), 0);
    IM::renderElement("Plain");
    IM::showElement("Plain", false);
    UiStage::click(5, 105);
    EXPECT_FALSE(plain->tif->tifActive);
}

TEST(TextInputField, ASecondFieldIsRefusedAndAFieldIsNeededToUpdate) {
    UiStage stage;
    auto e = fieldElement("first", 0);
    auto kept = e->tif;
    IM::createInterfaceElementWithName(0, 0, "Bare", -1, 0);
    TraceLines trace;
    IM::makeTextInputField("Field", std::string("second"), 3);
    IM::updateTIFStart("Bare", std::string("x"));
    EXPECT_EQ(trace.take(), (Names{"WARNING: InterfaceElement \"Field\" already had text input field.",
                                   "WARNING: InterfaceElement \"Bare\" no text input field."}));
    EXPECT_EQ(e->tif, kept);
    EXPECT_EQ(e->tif->content, "first");
    // Made on a button, the field takes the button's click.
    auto button = IM::createInterfaceElementWithName(0, 0, "Button", -1, 0);
    IM::setClick("Button", true);
    bool clicked = false;
    IM::setMouseFunction("Button", [&] { clicked = true; });
    IM::makeTextInputField("Button", std::nullopt, std::nullopt);
    EXPECT_EQ(button->tif->content, "");
    button->on_click();
    EXPECT_FALSE(clicked);
    EXPECT_TRUE(button->tif->tifActive);
}

TEST(TextInputField, TheTextIsBounded) {
    UiStage stage;
    const std::string longStart(2000, 'a');
    auto e = fieldElement(longStart, 0);
    EXPECT_EQ(e->tif->content.size(), TextInputField::MAX_CHARACTERS);
    EXPECT_EQ(e->tif->initcontent, longStart);
    // Typing stops at the bound (a small element without font: each key
    // draws it again).
    auto small = IM::createInterfaceElementWithName(0, 0, "Small", -1, 0);
    small->width = small->height = 4;
    IM::makeTextInputField("Small", std::string(""), 0);
    type(*small->tif, std::vector<int>(1100, 233));
    EXPECT_EQ(small->tif->content.size(), 2 * TextInputField::MAX_CHARACTERS);  // two bytes each
    EXPECT_EQ(small->tif->cursorPosition, 1024);
    // A field whose owner is gone still edits its text.
    auto orphan = TextInputField::create(nullptr, std::string("ab"), 0);
    orphan->processKeyboard(keyEvent(8, 0));
    EXPECT_EQ(orphan->content, "a");
    orphan->processKeyboard(nullptr);
}

}  // namespace
