// Value, text and web helpers.

#include <cmath>
#include <cstdio>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/GameModel.h"
#include "platform/display/Event.h"
#include "platform/storage/SharedObject.h"
#include "runtime/Failure.h"
#include "runtime/Trace.h"

namespace com::corvex::behavior {

// True only when the tag holds a value that is not null: a refused name, a store without data, a
// missing tag and a stored null all give false.
bool Script::checkData(const std::string& fileName, const std::string& tag) {
    platform::SharedObjectPtr so;
    try {
        so = platform::SharedObject::getLocal(fileName);
    } catch (const runtime::Failure&) {
        return false;  // a name the store refuses holds nothing
    }
    if (!so || !so->data()) return false;
    auto it = so->data()->find(tag);
    return it != so->data()->end() && !it->second.isNull();
}

// Past the comparison with true, a number passes only at exactly 1, so 2 and 0.5 give false. Other
// kinds are judged by their text form, which must be "true" in lower case.
bool Script::asBoolean(const runtime::Dynamic& o) {
    if (o == runtime::Dynamic(true)) return true;
    if (o.isNumber()) return o.numberValue() == 1.0;
    if (o.isNull()) return false;
    return o.toText() == "true";
}

double Script::asNumber(const runtime::Dynamic& o) {
    // Null is settled before the text path below, so its text form is never parsed.
    if (o.isNull()) return 0;
    if (o.isNumber()) return o.numberValue();
    if (o.isBool()) return o.boolValue() ? 1 : 0;
    return runtime::readLeadingNumber(o.toText());
}

// Returns one raw byte, not UTF-8. Codes below 32 and from 127 to 159 give an empty text, while
// codes above 255 give no text at all, so a caller can tell the two apart. Code 233 gives the lone
// byte E9, which convertToPseudoUnicode would refuse.
runtime::NullableText Script::charFromCharCode(std::int32_t code) {
    if (code < 32) return std::string();
    if (code <= 126) return std::string(1, static_cast<char>(code));
    if (code <= 159) return std::string();
    if (code <= 255) return std::string(1, static_cast<char>(static_cast<unsigned char>(code)));
    return std::nullopt;
}

// Keeps ASCII as it is and writes each other code point as "~x" and its hexadecimal number: the
// bytes C3 A9 become "~x00E9". Malformed input throws, so no partly converted text is returned.
std::string Script::convertToPseudoUnicode(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    auto bad = []() -> void { throw runtime::Failure("Invalid UTF-8 text"); };
    for (std::size_t i = 0; i < n;) {
        unsigned char c = p[i];
        // Continuation bytes and bytes from F8 up get length 1, which sends them to the check that
        // refuses them.
        std::size_t len = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF8 ? 4 : 1;
        std::uint32_t cp = 0;
        if (len == 1) {
            if (c >= 0x80) bad();  // a continuation byte or a byte no sequence starts with
            cp = c;
        } else {
            if (i + len > n) bad();  // cut short by the end of the text
            // The shifted mask drops the length marker of the first byte. For C3 A9 it is 1F and
            // leaves 3; the loop then makes (3 << 6) | 29 hex, which is E9.
            cp = c & (0x7F >> len);
            for (std::size_t k = 1; k < len; ++k) {
                unsigned char cc = p[i + k];
                if ((cc & 0xC0) != 0x80) bad();
                cp = (cp << 6) | (cc & 0x3F);
            }
            // Indexed by sequence length: the smallest code point that needs that many bytes. C0
            // 80 decodes to 0, below 80 hex, and is refused.
            static const std::uint32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
            if (cp < minimum[len]) bad();                  // overlong
            if (cp >= 0xD800 && cp <= 0xDFFF) bad();       // surrogate
            if (cp > 0x10FFFF) bad();                      // beyond Unicode
        }
        i += len;
        if (cp < 128) {
            out.push_back(static_cast<char>(cp));
        } else {
            char buf[16];
            std::snprintf(buf, sizeof buf, "~x%04X", static_cast<unsigned>(cp));
            out += buf;
        }
    }
    return out;
}

std::vector<std::uint8_t> Script::fromBase64(const std::string& encoded) {
    std::string_view text(encoded);
    const std::size_t n = text.size();
    // Padding is dropped only at the end; a '=' left anywhere else reaches the throw below, as do
    // blanks and line breaks.
    if (n >= 2 && text[n - 2] == '=') text.remove_suffix(2);
    else if (n >= 1 && text[n - 1] == '=') text.remove_suffix(1);

    std::vector<std::uint8_t> out;
    out.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int count = 0;
    for (char ch : text) {
        int v;
        if (ch >= 'A' && ch <= 'Z') v = ch - 'A';
        else if (ch >= 'a' && ch <= 'z') v = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9') v = ch - '0' + 52;
        else if (ch == '+') v = 62;
        else if (ch == '/') v = 63;
        else throw runtime::Failure(std::string("Invalid base64 character: ") + ch);
        // Each character adds six bits, and a byte leaves once eight are held. For "TW", 19 and 22
        // make 1238; shifted right by 4 that is 77, and 6 stays as the four bits left over.
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<std::uint8_t>((bits >> count) & 0xFF));
        }
        // Clearing the bits already written keeps the accumulator within 12 bits however long the
        // text is. Bits left at the end are dropped.
        bits &= (1u << count) - 1;
    }
    return out;
}

// Lists, objects and null have no default of their own kind and give null.
runtime::Dynamic Script::getDefaultValue(const runtime::Dynamic& o) {
    if (o.isBool()) return false;
    if (o.isNumber()) return 0.0;
    if (o.isText()) return std::string();
    return {};
}

bool Script::atlasIsLoaded(std::int32_t atlasID) {
    auto model = models::GameModel::get();
    if (!model || !model->atlases) return false;
    auto it = model->atlases->find(atlasID);
    if (it == model->atlases->end()) return false;
    // The entry must both be an Atlas and be active; being listed in the model is not enough.
    auto atlas = it->second.objectAs<models::Atlas>();
    return atlas && atlas->active;
}

void Script::defaultURLHandler(EventPtr) {
    // The completion event of a post carries its loader, not a request: a
    // loader made from it has loaded nothing.
    RUNTIME_TRACE("Visited URL: null");
}

std::string Script::gameURL() { return std::string(); }

}  // namespace com::corvex::behavior
