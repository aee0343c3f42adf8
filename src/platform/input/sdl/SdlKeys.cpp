/*
 * Turns SDL keyboard, text, mouse and wheel data into the codes and characters the input layer
 * works with. A key event enters through keyInputFromSdl, which hands its keycode, scancode and
 * modifiers to three lookups and gathers their answers in one KeyInput. The key code tables share
 * one convention, 0 for no match, so a key falls through from one table to the next until
 * something claims it. The functions keep no state between calls, so their order does not matter.
 */
#include "platform/input/sdl/SdlKeys.h"

namespace platform {
namespace {

// The keypad is identified by position so that Num Lock does not turn its
// digits into cursor keys. The order follows SDL_SCANCODE_KP_1 .. KP_0.
int keypadCode(SDL_Scancode sc) {
    // No keypad key maps to 0, which isKeypad relies on. A scancode left out here, such as
    // SDL_SCANCODE_KP_EQUALS, is handled like a key of the main block.
    switch (sc) {
        case SDL_SCANCODE_KP_0: return 96;
        case SDL_SCANCODE_KP_1: return 97;
        case SDL_SCANCODE_KP_2: return 98;
        case SDL_SCANCODE_KP_3: return 99;
        case SDL_SCANCODE_KP_4: return 100;
        case SDL_SCANCODE_KP_5: return 101;
        case SDL_SCANCODE_KP_6: return 102;
        case SDL_SCANCODE_KP_7: return 103;
        case SDL_SCANCODE_KP_8: return 104;
        case SDL_SCANCODE_KP_9: return 105;
        case SDL_SCANCODE_KP_MULTIPLY: return 106;
        case SDL_SCANCODE_KP_PLUS: return 107;
        case SDL_SCANCODE_KP_ENTER: return 108;
        case SDL_SCANCODE_KP_MINUS: return 109;
        case SDL_SCANCODE_KP_PERIOD: return 110;
        case SDL_SCANCODE_KP_DIVIDE: return 111;
        default: return 0;
    }
}

bool isKeypad(SDL_Scancode sc) { return keypadCode(sc) != 0; }

int namedKeyCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_RETURN: case SDLK_RETURN2: return 13;
        case SDLK_LGUI: case SDLK_RGUI: return 15;
        case SDLK_LSHIFT: case SDLK_RSHIFT: return 16;
        case SDLK_LCTRL: case SDLK_RCTRL: return 17;
        case SDLK_LALT: case SDLK_RALT: return 18;
        case SDLK_PAUSE: return 19;
        case SDLK_CAPSLOCK: return 20;
        case SDLK_ESCAPE: return 27;
        case SDLK_SPACE: return 32;
        case SDLK_PAGEUP: return 33;
        case SDLK_PAGEDOWN: return 34;
        case SDLK_END: return 35;
        case SDLK_HOME: return 36;
        case SDLK_LEFT: return 37;
        case SDLK_UP: return 38;
        case SDLK_RIGHT: return 39;
        case SDLK_DOWN: return 40;
        case SDLK_INSERT: return 45;
        case SDLK_DELETE: return 46;
        case SDLK_NUMLOCKCLEAR: return 144;
        case SDLK_SEMICOLON: return 186;
        case SDLK_EQUALS: return 187;
        case SDLK_COMMA: return 188;
        case SDLK_MINUS: return 189;
        case SDLK_PERIOD: return 190;
        case SDLK_SLASH: return 191;
        case SDLK_BACKQUOTE: return 192;
        case SDLK_LEFTBRACKET: return 219;
        case SDLK_BACKSLASH: return 220;
        case SDLK_RIGHTBRACKET: return 221;
        case SDLK_QUOTE: return 222;
        default: break;
    }
    // SDL numbers F1 to F12 consecutively, so the offset carries over: F5 is 4 past F1 and gives
    // 116.
    if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + static_cast<int>(key - SDLK_F1);
    // SDL's keycodes for F13 and up do not continue from F12, so this run needs its own base. F13
    // gives 124, right after the 123 of F12.
    if (key >= SDLK_F13 && key <= SDLK_F15) return 124 + static_cast<int>(key - SDLK_F13);
    // SDL names a letter key by its lowercase character, while the codes are the uppercase ones:
    // 'c' is 2 past 'a' and gives 67.
    if (key >= SDLK_a && key <= SDLK_z) return 65 + static_cast<int>(key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return 48 + static_cast<int>(key - SDLK_0);
    return 0;
}

// The US layout's punctuation by physical position, for layouts whose keycode
// is a character outside the table.
int positionalCode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 65 + (sc - SDL_SCANCODE_A);
    // SDL's digit scancodes run from 1 to 9 with 0 last, so 0 cannot join this range and has its
    // own case below.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return 49 + (sc - SDL_SCANCODE_1);
    switch (sc) {
        case SDL_SCANCODE_0: return 48;
        case SDL_SCANCODE_SEMICOLON: return 186;
        case SDL_SCANCODE_EQUALS: return 187;
        case SDL_SCANCODE_COMMA: return 188;
        case SDL_SCANCODE_MINUS: return 189;
        case SDL_SCANCODE_PERIOD: return 190;
        case SDL_SCANCODE_SLASH: return 191;
        case SDL_SCANCODE_GRAVE: return 192;
        case SDL_SCANCODE_LEFTBRACKET: return 219;
        case SDL_SCANCODE_BACKSLASH: return 220;
        case SDL_SCANCODE_RIGHTBRACKET: return 221;
        case SDL_SCANCODE_APOSTROPHE: return 222;
        default: return 0;
    }
}

}  // namespace

// The order of the steps decides the result. On a French layout the key in the US Q position has
// the keycode 'a' and gives 65, ahead of the 81 of its position. That layout's first digit key has
// the keycode '&', which is in no table, so its scancode gives 49. F16, scancode 107, is known to
// neither and becomes 7001 + 107 = 7108.
int keyCodeFromSdl(SDL_Keycode key, SDL_Scancode scancode) {
    if (int kp = keypadCode(scancode)) return kp;
    if (int named = namedKeyCode(key)) return named;
    if (int pos = positionalCode(scancode)) return pos;
    return kUnmappedKeyBase + static_cast<int>(scancode);
}

int keyLocationFromSdl(SDL_Keycode key, SDL_Scancode scancode) {
    if (isKeypad(scancode)) return 3;
    switch (key) {
        case SDLK_LSHIFT: case SDLK_LCTRL: case SDLK_LALT: case SDLK_LGUI: return 1;
        case SDLK_RSHIFT: case SDLK_RCTRL: case SDLK_RALT: case SDLK_RGUI: return 2;
        default: return 0;
    }
}

int charCodeFromSdl(SDL_Keycode key, SDL_Scancode scancode, Uint16 mod) {
    const bool shift = (mod & KMOD_SHIFT) != 0;
    if (isKeypad(scancode)) {
        // These keys type the same character with Num Lock on or off, so they are settled before
        // it is tested.
        switch (scancode) {
            case SDL_SCANCODE_KP_MULTIPLY: return '*';
            case SDL_SCANCODE_KP_PLUS: return '+';
            case SDL_SCANCODE_KP_MINUS: return '-';
            case SDL_SCANCODE_KP_DIVIDE: return '/';
            case SDL_SCANCODE_KP_ENTER: return 13;
            default: break;
        }
        // With Num Lock off the digits and the point act as cursor and editing keys, which type
        // nothing.
        if (!(mod & KMOD_NUM)) return 0;
        if (scancode == SDL_SCANCODE_KP_PERIOD) return '.';
        if (scancode == SDL_SCANCODE_KP_0) return '0';
        // KP_1 to KP_9 are consecutive, so KP_7 gives '1' + 6 = '7'. KP_0 comes after KP_9 and
        // would give ':' here, hence the test above.
        return '1' + (scancode - SDL_SCANCODE_KP_1);
    }
    switch (key) {
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_RETURN: case SDLK_RETURN2: return 13;
        case SDLK_ESCAPE: return 27;
        case SDLK_DELETE: return 127;
        default: break;
    }
    if (key >= SDLK_a && key <= SDLK_z) {
        // Shift and Caps Lock cancel each other out: 'a' stays 97 with both or neither and becomes
        // 97 - 32 = 65 with just one.
        const bool upper = shift != ((mod & KMOD_CAPS) != 0);
        return static_cast<int>(upper ? key - 32 : key);
    }
    if (key >= 32 && key < 127 && !shift) return static_cast<int>(key);
    if (key >= 32 && key < 127) {
        // The US layout's shifted characters; other layouts send a text event
        // that replaces this guess.
        static constexpr std::string_view plain = "1234567890-=[]\\;',./`";
        // Pairs with `plain` by index, so both must keep the same length and order: '2' is at
        // index 1 and gives '@'. A key missing from `plain`, such as the space bar, stands for
        // itself.
        static constexpr std::string_view shifted = "!@#$%^&*()_+{}|:\"<>?~";
        auto at = plain.find(static_cast<char>(key));
        return at == std::string_view::npos ? static_cast<int>(key) : shifted[at];
    }
    // Keycodes without the scancode mask are the character of the layout.
    if (key >= 128 && !(key & SDLK_SCANCODE_MASK)) return static_cast<int>(key);
    return 0;
}

KeyInput keyInputFromSdl(const SDL_KeyboardEvent& event) {
    KeyInput in;
    // Any type but SDL_KEYDOWN counts as a release, so pass only keyboard events.
    in.down = event.type == SDL_KEYDOWN;
    in.keyCode = keyCodeFromSdl(event.keysym.sym, event.keysym.scancode);
    in.location = keyLocationFromSdl(event.keysym.sym, event.keysym.scancode);
    in.charCode = charCodeFromSdl(event.keysym.sym, event.keysym.scancode, event.keysym.mod);
    in.repeat = event.repeat != 0;
    in.shift = (event.keysym.mod & KMOD_SHIFT) != 0;
    in.ctrl = (event.keysym.mod & KMOD_CTRL) != 0;
    in.alt = (event.keysym.mod & KMOD_ALT) != 0;
    return in;
}

int firstCodePoint(std::string_view s) {
    if (s.empty()) return 0;
    auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned c = b(0);
    // The leading bits of the first byte give the length of the character; a continuation byte in
    // first place matches none and gets 0.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || s.size() < static_cast<size_t>(len)) return 0;
    if (len == 1) return static_cast<int>(c);
    // The mask strips the length bits, and each further byte adds six bits. For the bytes C3 A9
    // the length is 2, C3 & 1F leaves 3, and 3 << 6 | 29 (hex) is 233, the code point of é.
    unsigned cp = c & (0x7F >> len);
    for (int i = 1; i < len; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    return static_cast<int>(cp);
}

std::optional<MouseButton> mouseButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        default: return std::nullopt;
    }
}

int wheelDeltaFromSdl(const SDL_MouseWheelEvent& event) {
    int y = event.y;
    if (event.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
    return y;
}

}  // namespace platform
