#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace com::corvex::graphics::fonts::text {

// Texts are UTF-8: a character is one well-formed sequence, read as its code
// point. A byte that starts no well-formed sequence is a character of its own
// whose code is the byte, so no text is ever refused or split inside a
// sequence.

/// The code of the character that starts at `pos` (< text.size()); its
/// length in bytes goes to `length`.
inline std::int32_t codeAt(std::string_view text, std::size_t pos, std::size_t& length) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(pos);
    length = 1;
    if (b0 < 0x80) return b0;
    std::size_t n;
    std::int32_t code, min;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2, code = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3, code = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4, code = b0 & 0x07, min = 0x10000;
    } else {
        return b0;
    }
    if (pos + n > text.size()) return b0;
    for (std::size_t i = 1; i < n; ++i) {
        unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) return b0;
        code = (code << 6) | (b & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return b0;
    length = n;
    return code;
}

/// The number of characters.
inline std::size_t characterCount(std::string_view text) {
    std::size_t count = 0, length = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += length, ++count) codeAt(text, pos, length);
    return count;
}

/// The text without its last character.
inline std::string withoutLastCharacter(std::string_view text) {
    std::size_t last = 0, length = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += length) {
        last = pos;
        codeAt(text, pos, length);
    }
    return std::string(text.substr(0, last));
}

/// Appends the character of a code; codes that name no character (below 1,
/// surrogates, above 0x10FFFF) append nothing.
inline void appendCharacter(std::string& out, std::int32_t code) {
    if (code <= 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return;
    auto u = static_cast<std::uint32_t>(code);
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

}  // namespace com::corvex::graphics::fonts::text
