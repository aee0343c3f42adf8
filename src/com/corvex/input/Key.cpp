/*
 * Translates between key codes and two separate vocabularies. The names read from the
 * configuration live in a table that is built at start and searched by keyFromName, while
 * nameOfKey computes the display texts from ranges, a switch and a character fallback. The two are
 * spelled differently, "PAGE_UP" against "PAGE UP", so a display text cannot in general be fed
 * back into keyFromName.
 */
#include "com/corvex/input/Key.h"
#include "runtime/ClassTable.h"

namespace com::corvex {

namespace {

std::unordered_map<std::string, int> buildNameMap() {
    std::unordered_map<std::string, int> m;
    // Digit keys have the codes of their characters, so "NUMBER_7" is 55; the letters below follow
    // the same rule with their capitals.
    for (int i = 0; i <= 9; ++i) m["NUMBER_" + std::to_string(i)] = 48 + i;
    for (char c = 'A'; c <= 'Z'; ++c) m[std::string(1, c)] = c;
    for (int i = 0; i <= 9; ++i) m["NUMPAD_" + std::to_string(i)] = 96 + i;
    m["NUMPAD_MULTIPLY"] = 106;
    m["NUMPAD_ADD"] = 107;
    m["NUMPAD_ENTER"] = 108;
    m["NUMPAD_SUBTRACT"] = 109;
    m["NUMPAD_DECIMAL"] = 110;
    m["NUMPAD_DIVIDE"] = 111;
    // F1 is 112 and F15 is 126. nameOfKey reverses this with the same range and offset, so both
    // change together.
    for (int i = 1; i <= 15; ++i) m[std::string("F").append(std::to_string(i))] = 111 + i;
    const std::pair<const char*, int> rest[] = {
        {"BACKSPACE", 8},     {"TAB", 9},           {"ENTER", 13},        {"COMMAND", 15},
        {"SHIFT", 16},        {"CONTROL", 17},      {"ALTERNATE", 18},    {"BREAK", 19},
        {"CAPS_LOCK", 20},    {"NUMPAD", 21},       {"ESCAPE", 27},       {"SPACE", 32},
        {"PAGE_UP", 33},      {"PAGE_DOWN", 34},    {"END", 35},          {"HOME", 36},
        {"LEFT", 37},         {"UP", 38},           {"RIGHT", 39},        {"DOWN", 40},
        {"INSERT", 45},       {"DELETE", 46},       {"NUMLOCK", 144},     {"SEMICOLON", 186},
        {"EQUAL", 187},       {"COMMA", 188},       {"MINUS", 189},       {"PERIOD", 190},
        {"SLASH", 191},       {"BACKQUOTE", 192},   {"LEFTBRACKET", 219}, {"BACKSLASH", 220},
        {"RIGHTBRACKET", 221}, {"QUOTE", 222},
    };
    for (const auto& [name, code] : rest) m[name] = code;
    return m;
}

// Null tells nameOfKey to go on to its character fallback. Several keys that have a name in the
// table, such as 18, have no text here.
const char* displayText(int code) {
    switch (code) {
        case 8: return "BACKSPACE";
        case 9: return "TAB";
        case 13: return "ENTER";
        case 16: return "SHIFT";
        case 17: return "CONTROL";
        case 20: return "CAPS LOCK";
        case 27: return "ESCAPE";
        case 32: return "SPACE";
        case 33: return "PAGE UP";
        case 34: return "PAGE DOWN";
        case 35: return "END";
        case 36: return "HOME";
        case 37: return "LEFT";
        case 38: return "UP";
        case 39: return "RIGHT";
        case 40: return "DOWN";
        case 45: return "INSERT";
        case 46: return "DELETE";
        case 106: return "NUMPAD MULTIPLY";
        case 107: return "NUMPAD ADD";
        case 108: return "NUMPAD ENTER";
        case 109: return "NUMPAD SUBTRACT";
        case 110: return "NUMPAD DECIMAL";
        case 111: return "NUMPAD DIVIDE";
        default: return nullptr;
    }
}

}  // namespace

// Filled during static initialization, so an initializer in another source file cannot rely on it
// being ready.
std::unordered_map<std::string, int> Key::keyboardNameMap = buildNameMap();

// The match is exact, including case: "SPACE" gives 32, "space" gives 0. No entry built at start
// has the code 0, so that result is unambiguous for them.
int Key::keyFromName(const std::string& name) {
    auto it = keyboardNameMap.find(name);
    return it == keyboardNameMap.end() ? 0 : it->second;
}

// The ranges and fixed texts come before the character fallback because their codes are also
// characters: 113 must give "F2", not "q". Further, 101 gives "NUMPAD 5", 65 gives "A", and -191
// wraps to 65 and gives "A" too.
std::optional<std::string> Key::nameOfKey(int code) {
    if (code >= 112 && code <= 126) return std::string("F").append(std::to_string(code - 111));
    if (code >= 96 && code <= 105) return std::string("NUMPAD ").append(std::to_string(code - 96));
    if (const char* t = displayText(code)) return std::string(t);
    // Other codes read as the character of that byte, as the keyboard's
    // character-from-code does, negative codes wrapping once.
    if (code >= -256 && code < 0) code += 256;
    if (code >= 0 && code <= 255) return std::string(1, static_cast<char>(static_cast<unsigned char>(code)));
    return std::nullopt;
}

RUNTIME_CLASS_TABLE(Key, "com.corvex.Key")
    RUNTIME_STATIC_FIELD(keyboardNameMap)
    RUNTIME_STATIC_METHOD(keyFromName)
    RUNTIME_STATIC_METHOD(nameOfKey)
RUNTIME_CLASS_TABLE_END(Key)

}  // namespace com::corvex
