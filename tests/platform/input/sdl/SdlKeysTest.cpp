/*
 * Checks how SDL keyboard and mouse events become the platform's own key codes, character codes
 * and input events. A table pairs SDL keycodes and scancodes with the expected code, and the
 * mapping is run over each row. Further cases cover keypad keys, foreign layouts, modifiers and
 * UTF-8 text. The last tests send whole events through the translator, which keeps state between
 * calls: it holds a key press back until it knows the typed character, and it remembers the mouse
 * position.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/input/sdl/SdlInputTranslator.h"
#include "platform/input/sdl/SdlKeys.h"

namespace platform {
namespace {

// One expected mapping; the name serves failure messages alone and is shared by the rows made in a
// loop.
struct Row {
    const char* name;
    SDL_Keycode key;
    SDL_Scancode scan;
    int code;
};

// The system's key table, one row per named key. "NUMPAD" (21) is the
// platform's own code for a key that desktop keyboards lack, so SDL never
// produces it; the other 100 rows are here.
const std::vector<Row>& table() {
    // Built on first use and then shared, so callers may keep the reference.
    static const std::vector<Row> rows = [] {
        std::vector<Row> r;
        // SDL orders its digit scancodes 1 to 9 and then 0, so 0 needs its own case. For i = 3 the
        // row is SDLK_3, SDL_SCANCODE_1 + 2 and code 51.
        for (int i = 0; i < 10; ++i)
            r.push_back({"NUMBER_n", SDLK_0 + i, i == 0 ? SDL_SCANCODE_0 : SDL_Scancode(SDL_SCANCODE_1 + i - 1), 48 + i});
        // Letters run in step in both SDL orders: i = 25 gives Z with code 90.
        for (int i = 0; i < 26; ++i) r.push_back({"letter", SDLK_a + i, SDL_Scancode(SDL_SCANCODE_A + i), 65 + i});
        // Spelled out because SDL puts keypad 0 after keypad 9, so adding i to the first would go
        // wrong.
        const SDL_Scancode kp[10] = {SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_2, SDL_SCANCODE_KP_3,
                                     SDL_SCANCODE_KP_4, SDL_SCANCODE_KP_5, SDL_SCANCODE_KP_6, SDL_SCANCODE_KP_7,
                                     SDL_SCANCODE_KP_8, SDL_SCANCODE_KP_9};
        // The keycode is deliberately the same in all ten rows, so the mapping can pass just by
        // looking at the scancode: keypad 7 must give 103.
        for (int i = 0; i < 10; ++i) r.push_back({"NUMPAD_n", SDLK_KP_0, kp[i], 96 + i});
        // Codes 112 to 123; F13 to F15 go on from 124 in a loop of their own, as their scancodes
        // do not follow F12 directly.
        for (int i = 0; i < 12; ++i) r.push_back({"Fn", SDLK_F1 + i, SDL_Scancode(SDL_SCANCODE_F1 + i), 112 + i});
        for (int i = 0; i < 3; ++i) r.push_back({"F13+", SDLK_F13 + i, SDL_Scancode(SDL_SCANCODE_F13 + i), 124 + i});
        // Keys without a regular pattern, 39 in all, which with the 61 rows made above come to
        // 100.
        std::vector<Row> named = {
            {"NUMPAD_MULTIPLY", SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 106},
            {"NUMPAD_ADD", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 107},
            {"NUMPAD_ENTER", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 108},
            {"NUMPAD_SUBTRACT", SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 109},
            {"NUMPAD_DECIMAL", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 110},
            {"NUMPAD_DIVIDE", SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 111},
            {"BACKSPACE", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
            {"TAB", SDLK_TAB, SDL_SCANCODE_TAB, 9},
            {"ENTER", SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
            {"COMMAND", SDLK_LGUI, SDL_SCANCODE_LGUI, 15},
            {"SHIFT", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
            {"CONTROL", SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},
            {"ALTERNATE", SDLK_LALT, SDL_SCANCODE_LALT, 18},
            {"BREAK", SDLK_PAUSE, SDL_SCANCODE_PAUSE, 19},
            {"CAPS_LOCK", SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 20},
            {"ESCAPE", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
            {"SPACE", SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
            {"PAGE_UP", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33},
            {"PAGE_DOWN", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34},
            {"END", SDLK_END, SDL_SCANCODE_END, 35},
            {"HOME", SDLK_HOME, SDL_SCANCODE_HOME, 36},
            {"LEFT", SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
            {"UP", SDLK_UP, SDL_SCANCODE_UP, 38},
            {"RIGHT", SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
            {"DOWN", SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
            {"INSERT", SDLK_INSERT, SDL_SCANCODE_INSERT, 45},
            {"DELETE", SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
            {"NUMLOCK", SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, 144},
            {"SEMICOLON", SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 186},
            {"EQUAL", SDLK_EQUALS, SDL_SCANCODE_EQUALS, 187},
            {"COMMA", SDLK_COMMA, SDL_SCANCODE_COMMA, 188},
            {"MINUS", SDLK_MINUS, SDL_SCANCODE_MINUS, 189},
            {"PERIOD", SDLK_PERIOD, SDL_SCANCODE_PERIOD, 190},
            {"SLASH", SDLK_SLASH, SDL_SCANCODE_SLASH, 191},
            {"BACKQUOTE", SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 192},
            {"LEFTBRACKET", SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 219},
            {"BACKSLASH", SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 220},
            {"RIGHTBRACKET", SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 221},
            {"QUOTE", SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 222},
        };
        r.insert(r.end(), named.begin(), named.end());
        return r;
    }();
    return rows;
}

TEST(InputKeys, EveryKeyOfTheTableMapsToItsCodeOnce) {
    // A set, so two rows with the same code would leave it smaller than the table.
    std::set<int> codes;
    for (const Row& r : table()) {
        EXPECT_EQ(keyCodeFromSdl(r.key, r.scan), r.code) << r.name << " code " << r.code;
        codes.insert(r.code);
    }
    EXPECT_EQ(table().size(), 100u);
    EXPECT_EQ(codes.size(), 100u);
    EXPECT_FALSE(codes.count(21));
}

TEST(InputKeys, KeypadGoesByPositionAndOtherKeysStayAboveTheTable) {
    // Num Lock off: SDL may report a cursor keycode for a keypad key.
    EXPECT_EQ(keyCodeFromSdl(SDLK_END, SDL_SCANCODE_KP_1), 97);
    // Locations seen here are 3 for the keypad, 2 for a right-hand key and 0 for a key that exists
    // once.
    EXPECT_EQ(keyLocationFromSdl(SDLK_END, SDL_SCANCODE_KP_1), 3);
    EXPECT_EQ(keyLocationFromSdl(SDLK_RSHIFT, SDL_SCANCODE_RSHIFT), 2);
    EXPECT_EQ(keyLocationFromSdl(SDLK_a, SDL_SCANCODE_A), 0);
    // A layout whose keycode is no Latin letter still gives the key's position.
    EXPECT_EQ(keyCodeFromSdl(0x0444 /* Cyrillic ef */, SDL_SCANCODE_A), 65);
    // Keys outside the table still get a code, from a range that starts at kUnmappedKeyBase, so
    // that they cannot be mistaken for a named key.
    for (SDL_Scancode sc : {SDL_SCANCODE_PRINTSCREEN, SDL_SCANCODE_VOLUMEUP, SDL_SCANCODE_APPLICATION}) {
        int code = keyCodeFromSdl(SDL_GetKeyFromScancode(sc), sc);
        EXPECT_GE(code, kUnmappedKeyBase) << SDL_GetScancodeName(sc);
    }
}

// Shift and Caps Lock cancel each other for letters. Keypad digits need Num Lock, while keypad
// plus does not. Keys that type nothing give 0, but Enter and Backspace give their control codes
// 13 and 8.
TEST(InputKeys, CharacterCodes) {
    struct C { SDL_Keycode k; SDL_Scancode s; Uint16 mod; int ch; };
    const C cases[] = {
        {SDLK_a, SDL_SCANCODE_A, KMOD_NONE, 'a'},      {SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, 'A'},
        {SDLK_a, SDL_SCANCODE_A, KMOD_CAPS, 'A'},      {SDLK_a, SDL_SCANCODE_A, KMOD_CAPS | KMOD_SHIFT, 'a'},
        {SDLK_1, SDL_SCANCODE_1, KMOD_SHIFT, '!'},     {SDLK_SLASH, SDL_SCANCODE_SLASH, KMOD_NONE, '/'},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 0, 13},     {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0, 8},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, 0, 0},          {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_SHIFT, 0},
        {SDLK_KP_5, SDL_SCANCODE_KP_5, KMOD_NUM, '5'}, {SDLK_KP_5, SDL_SCANCODE_KP_5, KMOD_NONE, 0},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 0, '+'},  {SDLK_F1, SDL_SCANCODE_F1, 0, 0},
    };
    for (const C& c : cases) EXPECT_EQ(charCodeFromSdl(c.k, c.s, c.mod), c.ch) << SDL_GetKeyName(c.k);
    // Only the first character counts. The bytes C3 A9 give 3 * 64 + 0x29 = 0xE9; a sequence that
    // ends too early gives 0 and not a partial value.
    EXPECT_EQ(firstCodePoint("\xC3\xA9t\xC3\xA9"), 0xE9);
    EXPECT_EQ(firstCodePoint("\xE2\x82\xAC"), 0x20AC);
    EXPECT_EQ(firstCodePoint("\xE2\x82"), 0);  // cut short
    EXPECT_EQ(firstCodePoint(""), 0);
}

// Starts from a zeroed event, so unset fields such as the window id do not vary between runs.
SDL_Event keyEvent(Uint32 type, SDL_Keycode k, SDL_Scancode s, Uint16 mod = 0, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.sym = k;
    e.key.keysym.scancode = s;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event textEvent(const char* t) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies with a bound and a terminator, so a text longer than the event's fixed buffer is cut.
    SDL_strlcpy(e.text.text, t, sizeof e.text.text);
    return e;
}

// SDL reports a key press and its text as separate events. The press is therefore held until text,
// another key or flush() settles its character, and then goes out ahead of the text.
TEST(InputKeys, TranslatorJoinsTheTypedCharacterAndMarksRepeats) {
    SdlInputTranslator tr;
    std::vector<InputEvent> out;
    // A German layout: the key at the US ';' position types 'ö'.
    tr.translate(keyEvent(SDL_KEYDOWN, 0xF6, SDL_SCANCODE_SEMICOLON), out);
    // Nothing may come out yet, as the character is still unknown.
    EXPECT_TRUE(out.empty());
    tr.translate(textEvent("\xC3\xB6"), out);
    tr.translate(keyEvent(SDL_KEYDOWN, 0xF6, SDL_SCANCODE_SEMICOLON, 0, true), out);
    tr.translate(keyEvent(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT), out);  // releases the held-back repeat
    tr.translate(keyEvent(SDL_KEYUP, SDLK_LEFT, SDL_SCANCODE_LEFT), out);
    // Lets out anything still held, so the count below is complete.
    tr.flush(out);
    ASSERT_EQ(out.size(), 5u);
    auto k0 = std::get<KeyInput>(out[0]);
    // 0xF6 is no key of the table, so the code comes from the scancode of the semicolon position,
    // while the character is the one typed.
    EXPECT_EQ(k0.keyCode, 186);
    EXPECT_EQ(k0.charCode, 0xF6);
    EXPECT_FALSE(k0.repeat);
    EXPECT_EQ(std::get<TextInput>(out[1]).utf8, "\xC3\xB6");
    auto k2 = std::get<KeyInput>(out[2]);
    EXPECT_TRUE(k2.repeat);
    EXPECT_TRUE(k2.down);
    EXPECT_EQ(std::get<KeyInput>(out[3]).keyCode, 37);
    EXPECT_FALSE(std::get<KeyInput>(out[4]).down);
}

// The function given to the translator turns window into stage coordinates; halving makes (100,
// 40) arrive as (50, 20).
TEST(InputKeys, MouseButtonsWheelAndStageCoordinates) {
    SdlInputTranslator tr([](double x, double y) { return std::pair{x / 2, y / 2}; });
    std::vector<InputEvent> out;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 100;
    e.button.y = 40;
    e.button.clicks = 1;
    tr.translate(e, out);
    e.button.button = 4;  // extra buttons are not the system's
    // Adds nothing to out, which is why two events are expected and not three.
    tr.translate(e, out);
    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.y = 2;
    // With a flipped direction SDL's sign is reversed, so 2 must arrive as -2.
    w.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    tr.translate(w, out);
    ASSERT_EQ(out.size(), 2u);
    auto b = std::get<MouseButtonInput>(out[0]);
    EXPECT_EQ(b.button, MouseButton::Right);
    EXPECT_DOUBLE_EQ(b.x, 50);
    EXPECT_DOUBLE_EQ(b.y, 20);
    auto wh = std::get<MouseWheelInput>(out[1]);
    EXPECT_EQ(wh.delta, -2);
    // The wheel event was given no position; 50 comes from the button press before it.
    EXPECT_DOUBLE_EQ(wh.x, 50);
}

}  // namespace
}  // namespace platform
