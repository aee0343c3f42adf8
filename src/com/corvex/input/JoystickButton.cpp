/*
 * Decodes the identifier text of a joystick input into numbers and hands out one shared object per
 * text. fromID first asks the cache; on a miss it picks the kind by searching for "axis", then
 * "hat", and otherwise takes the text for a button. Decoding does not reject bad text: a number
 * without digits reads as 0, so a malformed identifier still yields an object.
 */
#include "com/corvex/input/JoystickButton.h"
#include "runtime/ClassTable.h"

#include <cctype>
#include <climits>

namespace com::corvex {

std::unordered_map<std::string, std::shared_ptr<JoystickButton>> JoystickButton::cacheFromID;

namespace {

/// Reads an integer the way identifiers are read: leading blanks, "0x"
/// hexadecimal or a signed decimal; 0 without digits; clamped to 32 bits.
int parseIdInt(const std::string& text, std::size_t from = 0) {
    std::size_t i = from;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    long long v = 0;
    // Stops growing at 2^33, which lies beyond the int range. Long digit strings therefore cannot
    // overflow, and the final limits still see that the value is too large, also after negation.
    auto clampAdd = [](long long acc, int base, int digit) {
        acc = acc * base + digit;
        return acc > (1LL << 33) ? (1LL << 33) : acc;
    };
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        i += 2;
        while (i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i]))) {
            char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
            // Digits sort before letters, so the comparison separates them: 'b' gives 11.
            v = clampAdd(v, 16, c <= '9' ? c - '0' : c - 'a' + 10);
            ++i;
        }
    } else {
        bool neg = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            v = clampAdd(v, 10, text[i++] - '0');
        if (neg) v = -v;
    }
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

// Examples: "1, +axis 0" becomes {1, AXIS, 0, 1} and "0, up hat" becomes {0, HAT, 1, -1}.
std::shared_ptr<JoystickButton> JoystickButton::fromID(const std::string& text) {
    if (auto it = cacheFromID.find(text); it != cacheFromID.end()) return it->second;

    auto b = std::make_shared<JoystickButton>();
    b->id = text;
    // Without a comma the whole text is taken as the device part.
    std::string devicePart = text.substr(0, text.find(','));
    int device = parseIdInt(devicePart);
    std::size_t lastBlank = text.rfind(' ');
    std::size_t afterBlank = lastBlank == std::string::npos ? 0 : lastBlank + 1;

    if (std::size_t ax = text.find("axis"); ax != std::string::npos) {
        // A plus sign must stand directly before "axis"; anything else there, or nothing, reads as
        // the negative direction.
        int sign = (ax > 0 && text[ax - 1] == '+') ? 1 : -1;
        b->a = {device, AXIS, parseIdInt(text, afterBlank), sign};
    } else if (text.find("hat") != std::string::npos) {
        // The second blank-separated piece names the direction.
        std::string word;
        if (std::size_t first = text.find(' '); first != std::string::npos) {
            std::size_t end = text.find(' ', first + 1);
            word = text.substr(first + 1, end == std::string::npos ? std::string::npos : end - first - 1);
        }
        // Axis 0 is horizontal and 1 vertical. A word that names no direction leaves the sign at
        // 0.
        int axis = 0, sign = 0;
        if (word == "down") axis = 1, sign = 1;
        else if (word == "left") axis = 0, sign = -1;
        else if (word == "right") axis = 0, sign = 1;
        else if (word == "up") axis = 1, sign = -1;
        b->a = {device, HAT, axis, sign};
    } else {
        // A button has no fourth element, so the kind has to be checked before a direction is
        // read.
        b->a = {device, BUTTON, parseIdInt(text, afterBlank)};
    }
    // The key is the exact text: "0, 3" and "0,  3" decode alike but are separate objects and not
    // equal.
    cacheFromID[text] = b;
    return b;
}

RUNTIME_CLASS_TABLE(JoystickButton, "com.corvex.JoystickButton")
    RUNTIME_FIELD(id)
    RUNTIME_FIELD(a)
    RUNTIME_METHOD(equals)
    RUNTIME_STATIC_FIELD(DEVICE)
    RUNTIME_STATIC_FIELD(TYPE)
    RUNTIME_STATIC_FIELD(AXIS)
    RUNTIME_STATIC_FIELD(HAT)
    RUNTIME_STATIC_FIELD(BUTTON)
    RUNTIME_STATIC_FIELD(cacheFromID)
    RUNTIME_STATIC_METHOD(fromID)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(JoystickButton)

}  // namespace com::corvex
