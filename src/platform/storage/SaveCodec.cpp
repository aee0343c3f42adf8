/*
 * Converts a save's data to JSON text and back. encodeSave writes the header and lets an Encoder
 * walk the values, appending to the same string; decodeSave parses the text, checks the header and
 * rebuilds the values through decodeFields and decodeValue, which call each other. Null, booleans,
 * numbers, valid text and lists use plain JSON, while everything else is an object whose member
 * names tell its kind, so a new kind needs a matching change on both sides. Both sides count depth
 * from 0 at the data and apply the same size and depth limits. Encoding fails with
 * runtime::Failure, while decodeSave turns standard exceptions into an empty result.
 */
#include "platform/storage/SaveCodec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "runtime/ClassRegistry.h"
#include "runtime/Failure.h"

namespace platform {

using nlohmann::json;
using runtime::Dynamic;

namespace {

// Written into each save and compared for equality on loading, so raising it makes decodeSave
// refuse existing saves unless that check changes too.
constexpr int kVersion = 1;

// Decides whether text can stand in the JSON as it is, since the parser refuses malformed UTF-8.
// Text that fails is stored as hex instead, and a key that fails stops the save.
bool validUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) return false;
        uint32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k) {
            auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        static const uint32_t minFor[5] = {0, 0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms, surrogates and values past the end of Unicode. The bytes C0 80
        // have length 2 and decode to 0, below the 0x80 that a two-byte form must reach.
        if (cp < minFor[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<size_t>(len);
    }
    return true;
}

std::string toHex(std::string_view s) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // Taking the characters as unsigned keeps c >> 4 within 0 to 15; a negative char would index
    // outside the digits.
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string fromHex(const std::string& h) {
    if (h.size() % 2) throw std::runtime_error("odd length of \"bytes\"");
    auto v = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw std::runtime_error("bad digit in \"bytes\"");
    };
    std::string out;
    // Two digits make one byte: "4a" is 4 * 16 + 10 = 74, the letter J. The even length checked
    // above keeps i + 1 inside the text.
    for (size_t i = 0; i < h.size(); i += 2) out += static_cast<char>(v(h[i]) * 16 + v(h[i + 1]));
    return out;
}

std::string tooLarge() { return "the save would be larger than " + std::to_string(kMaxSaveBytes >> 20) + " MiB"; }

std::string tooDeep() { return "values nested more than " + std::to_string(kMaxSaveDepth) + " levels deep"; }

// Writes the JSON text itself, so that it can stop at the first value the
// reader would refuse, before the text grows past what the reader takes.
class Encoder {
public:
    Encoder(std::string& out, int indent) : out_(out), indent_(indent) {}

    void value(const Dynamic& d, int depth) {
        // Stops the recursion before the stack or the text grows without bound.
        if (depth > kMaxSaveDepth) refuseHere(tooDeep());
        switch (d.kind()) {
            case Dynamic::Kind::Null:
            // A function has no stored form, so it is saved as null and its slot stays in place.
            case Dynamic::Kind::Function: return put("null");
            case Dynamic::Kind::Bool: return put(d.boolValue() ? "true" : "false");
            case Dynamic::Kind::Int: return put(std::to_string(d.intValue()));
            case Dynamic::Kind::Float: return number(d.numberValue());
            case Dynamic::Kind::Text:
                // Checked before the text is looked at: it may be most of the save.
                if (out_.size() + d.text().size() > kMaxSaveBytes) refuse(tooLarge());
                // Text that is not UTF-8 keeps its exact bytes as hex, at two characters a byte,
                // and comes back as text through fromHex.
                if (validUtf8(d.text())) return string(d.text());
                return tagged("bytes", [&] { string(toHex(d.text())); });
            case Dynamic::Kind::List: {
                auto l = d.list();
                Guard g(*this, l.get());
                if (!g.entered) return put("null");
                // By index: a getter run below may change the list.
                open('[');
                for (size_t i = 0; i < l->size(); ++i) {
                    item(i == 0);
                    Step at(*this, '[', static_cast<int64_t>(i));
                    value((*l)[i], depth + 1);
                }
                return close(']', l->empty());
            }
            case Dynamic::Kind::TextMap: {
                auto m = d.textMap();
                Guard g(*this, m.get());
                if (!g.entered) return put("null");
                // The wrapper keeps a map's own keys apart from the tags: a map with the single
                // key "bytes" becomes {"map": {"bytes": ...}}, and the reader takes the inner
                // names as plain keys.
                return tagged("map", [&] { fields(*m, depth); });
            }
            case Dynamic::Kind::IntMap: {
                auto m = d.intMap();
                Guard g(*this, m.get());
                if (!g.entered) return put("null");
                return tagged("intmap", [&] {
                    open('[');
                    bool first = true;
                    // JSON member names are strings, so integer keys are stored as [key, value]
                    // pairs. The loop walks a copy because a getter run while a value is written
                    // may change the map.
                    for (const auto& [k, v] : runtime::IntMap(*m)) {
                        item(first);
                        first = false;
                        open('[');
                        item(true);
                        put(std::to_string(k));
                        item(false);
                        Step at(*this, '#', k);
                        value(v, depth + 1);
                        close(']', false);
                    }
                    close(']', first);
                });
            }
            case Dynamic::Kind::Object: return object(d.object(), depth);
        }
        put("null");
    }

    // The members of a map or of the save's data, whose values are one level
    // deeper than the map itself.
    void fields(const runtime::TextMap& m, int depth) {
        open('{');
        bool first = true;
        // Walks a copy for the same reason as the integer map; the copy also keeps each key alive
        // while Step points at it.
        for (const auto& [k, v] : runtime::TextMap(m)) {
            member(k, first);
            first = false;
            Step at(*this, &k);
            value(v, depth + 1);
        }
        close('}', first);
    }

private:
    [[noreturn]] static void refuse(const std::string& why) { throw runtime::Failure(why); }
    // With where the value sits: "doors.north[2]#5".
    [[noreturn]] void refuseHere(const std::string& why) const {
        std::string at;
        // Paths of up to 8 steps are shown in full. A longer one shows its first 6 and its last:
        // with 12 steps, indexes 0 to 5, then the dots, then index 11.
        for (size_t i = 0; i < where_.size(); ++i) {
            if (i == 6 && where_.size() > 8) {
                at += " ...";
                i = where_.size() - 1;
            }
            const Place& p = where_[i];
            if (p.key) at += (i == 0 ? "" : ".") + *p.key;
            else if (p.mark == '[') at += "[" + std::to_string(p.index) + "]";
            else at += "#" + std::to_string(p.index);
        }
        refuse(at.empty() ? why : why + " (at " + at + ")");
    }

    void put(std::string_view text) {
        out_ += text;
        // Tested after each piece, so the text stops growing at the first piece that crosses the
        // limit.
        if (out_.size() > kMaxSaveBytes) refuse(tooLarge());
    }
    void newline() {
        out_ += '\n';
        out_.append(static_cast<size_t>(indent_), '\t');
        // Adds nothing, but runs the size check on the line break and tabs just appended.
        put("");
    }
    void open(char bracket) {
        put(std::string_view(&bracket, 1));
        ++indent_;
    }
    void close(char bracket, bool empty) {
        // The indent drops before the line break, so the closing bracket lines up with the line
        // that opened it. An empty container gets no break and stays [] or {}.
        --indent_;
        if (!empty) newline();
        put(std::string_view(&bracket, 1));
    }
    void item(bool first) {
        if (!first) put(",");
        newline();
    }
    void member(const std::string& key, bool first) {
        if (!validUtf8(key)) refuseHere("a map key or field name is not UTF-8 text: " + toHex(key));
        item(first);
        string(key);
        put(": ");
    }
    template <class Body>
    void tagged(const char* tag, Body body) {
        open('{');
        member(tag, true);
        body();
        close('}', false);
    }

    void string(std::string_view s) {
        // Counts the text and its two quotes before the copy is built. Escapes can make it longer,
        // which put() checks at the end.
        if (out_.size() + s.size() + 2 > kMaxSaveBytes) refuse(tooLarge());
        static const char* digits = "0123456789abcdef";
        std::string q;
        q.reserve(s.size() + 2);
        q += '"';
        // Start of the stretch not yet copied. Plain characters are appended in whole runs: for
        // a"b the quote at index 1 copies "a", adds its escape and sets this to 2, and the last
        // append copies "b".
        size_t plain = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            auto c = static_cast<unsigned char>(s[i]);
            if (c >= 0x20 && c != '"' && c != '\\') continue;
            q.append(s.substr(plain, i - plain));
            plain = i + 1;
            switch (c) {
                case '"': q += "\\\""; break;
                case '\\': q += "\\\\"; break;
                case '\n': q += "\\n"; break;
                case '\r': q += "\\r"; break;
                case '\t': q += "\\t"; break;
                default:
                    q += "\\u00";
                    q += digits[c >> 4];
                    q += digits[c & 15];
            }
        }
        q.append(s.substr(plain));
        q += '"';
        put(q);
    }

    void number(double f) {
        // JSON has no spelling for NaN or the infinities, so they travel as tagged strings.
        if (std::isnan(f)) return tagged("float", [&] { string("NaN"); });
        if (std::isinf(f)) return tagged("float", [&] { string(f > 0 ? "Infinity" : "-Infinity"); });
        char buf[32];
        // to_chars writes the shortest text that reads back as the same double and ignores the
        // locale, so the decimal sign is always a point. For 1.0 it writes "1", which the next
        // step turns into "1.0".
        std::string text(buf, std::to_chars(buf, buf + sizeof buf, f).ptr);
        // A float always shows a fraction or an exponent, so that it reads
        // back as a float and not as an integer.
        if (text.find_first_of(".e") == std::string::npos) text += ".0";
        put(text);
    }

    void object(const runtime::ObjectPtr& o, int depth) {
        if (!o) return put("null");
        Guard g(*this, o.get());
        if (!g.entered) return put("null");
        const std::string name = o->className();
        const runtime::ClassInfo* cls = runtime::classes::find(name);
        // Loading makes the object with createEmpty from its name alone, so a class that cannot be
        // made that way is refused now, while the data still exists, and not at load time.
        if (!cls || !cls->canCreateEmpty())
            refuseHere("an object of class " + name + " cannot be saved: no class of that name can be made by name");
        // Were another class registered under this name, loading would make an object of that
        // class.
        if (cls != &o->classInfo())
            refuseHere("an object of class " + name + " cannot be saved: another class is registered under its name");
        runtime::List names;
        o->listFields(names);
        std::set<std::string> seen;
        open('{');
        member("object", true);
        string(name);
        member("fields", false);
        open('{');
        bool first = true;
        for (const Dynamic& n : names) {
            std::string field = n.toText();
            // A name listed twice is written once, at its first place.
            if (!seen.insert(field).second) continue;
            // Fields the class registers without a setter are left out, as they could not be set
            // on loading. A name the class does not know at all is still written.
            if (const runtime::FieldEntry* f = cls->lookupField(field); f && !f->set) continue;
            member(field, first);
            first = false;
            Step at(*this, &field);
            value(o->getField(field), depth + 1);
        }
        close('}', first);
        close('}', false);
    }

    // Containers on the path from the root: a reference back to one of them
    // is a cycle, stored as null.
    struct Guard {
        // Only the current path counts. A list that contains itself is written as [null], but one
        // referenced from two sibling fields is written in full twice and loads as two separate
        // lists.
        Guard(Encoder& e, const void* p)
            : enc(e), entered(std::find(enc.path_.begin(), enc.path_.end(), p) == enc.path_.end()) {
            if (entered) enc.path_.push_back(p);
        }
        ~Guard() {
            // Only the guard that added the container removes it; a guard that met a cycle must
            // leave the outer entry in place.
            if (entered) enc.path_.pop_back();
        }
        Encoder& enc;
        bool entered;
    };
    // One step from the save's data down to the value being written: a
    // field name or map key (alive while its value is written), a list
    // position or an integer key.
    struct Place {
        const std::string* key;
        char mark;
        int64_t index;
    };
    struct Step {
        // Stores the pointer and not a copy, so the key must outlive this Step.
        Step(Encoder& e, const std::string* key) : enc(e) { enc.where_.push_back({key, 0, 0}); }
        Step(Encoder& e, char mark, int64_t index) : enc(e) { enc.where_.push_back({nullptr, mark, index}); }
        ~Step() { enc.where_.pop_back(); }
        Encoder& enc;
    };
    std::string& out_;
    int indent_;
    std::vector<Place> where_;
    std::vector<const void*> path_;  // at most kMaxSaveDepth long
};

// Throws a standard exception, which decodeSave catches and turns into its error text.
[[noreturn]] void bad(const std::string& why) { throw std::runtime_error(why); }

Dynamic decodeValue(const json& j, int depth);

runtime::TextMap decodeFields(const json& j, int depth) {
    if (!j.is_object()) bad("fields are not a JSON object");
    runtime::TextMap out;
    // Raises the depth by one for each value, as Encoder::fields does, so that what was accepted
    // for writing is not too deep to read.
    for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = decodeValue(it.value(), depth + 1);
    return out;
}

Dynamic decodeValue(const json& j, int depth) {
    if (depth > kMaxSaveDepth) bad(tooDeep());
    switch (j.type()) {
        case json::value_t::null: return Dynamic();
        case json::value_t::boolean: return Dynamic(j.get<bool>());
        case json::value_t::number_integer: return Dynamic(j.get<int64_t>());
        // The parser types integers without a minus sign as unsigned, so both cases are needed: 5
        // arrives here and -5 in the case above.
        case json::value_t::number_unsigned: return Dynamic(j.get<uint64_t>());
        case json::value_t::number_float: return Dynamic(j.get<double>());
        case json::value_t::string: return Dynamic(j.get<std::string>());
        case json::value_t::array: {
            auto list = std::make_shared<runtime::List>();
            for (const json& e : j) list->push_back(decodeValue(e, depth + 1));
            return Dynamic(list);
        }
        case json::value_t::object: break;
        default: bad("unexpected JSON value");
    }
    // The exact member count is part of each test, so an object with a known tag and an extra
    // member is refused as unknown at the end.
    if (j.size() == 1 && j.contains("map")) return Dynamic(std::make_shared<runtime::TextMap>(decodeFields(j["map"], depth)));
    if (j.size() == 1 && j.contains("intmap")) {
        const json& arr = j["intmap"];
        if (!arr.is_array()) bad("\"intmap\" is not a list");
        auto m = std::make_shared<runtime::IntMap>();
        for (const json& pair : arr) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer())
                bad("\"intmap\" entry is not a [key, value] pair");
            auto k = pair[0].get<int64_t>();
            // Checked before the cast: 2147483648 is one past the largest key and would otherwise
            // turn into a negative one. If a key appears twice, the later pair wins.
            if (!std::in_range<int32_t>(k)) bad("\"intmap\" key out of range");
            (*m)[static_cast<int32_t>(k)] = decodeValue(pair[1], depth + 1);
        }
        return Dynamic(m);
    }
    if (j.size() == 1 && j.contains("float") && j["float"].is_string()) {
        const std::string& s = j["float"].get_ref<const std::string&>();
        if (s == "NaN") return Dynamic(std::nan(""));
        if (s == "Infinity") return Dynamic(HUGE_VAL);
        if (s == "-Infinity") return Dynamic(-HUGE_VAL);
        bad("unknown \"float\" value " + s);
    }
    if (j.size() == 1 && j.contains("bytes") && j["bytes"].is_string()) return Dynamic(fromHex(j["bytes"].get<std::string>()));
    if (j.size() == 2 && j.contains("object") && j.contains("fields") && j["object"].is_string()) {
        std::string cls = j["object"].get<std::string>();
        // The fields are decoded first, so a broken nested value fails before this object is made.
        // Objects are therefore built from the innermost outwards.
        runtime::TextMap fields = decodeFields(j["fields"], depth);
        runtime::ObjectPtr o = runtime::classes::createEmpty(cls);
        if (!o) bad("unknown class " + cls);
        for (const auto& [k, v] : fields) {
            // Older saves hold read-only fields too: the object gives them itself.
            if (const runtime::FieldEntry* f = o->classInfo().lookupField(k); f && !f->set) continue;
            // A name the object lists but does not take by name (a property
            // listed among its fields, say) is left as the object makes it.
            try {
                o->setField(k, v);
            } catch (const runtime::Failure& f) {
                // Only failures that carry text are passed over; any other kind goes on to the
                // caller.
                if (!f.isText()) throw;
            }
        }
        return Dynamic(o);
    }
    // Quotes only the first 60 characters, so a large value does not flood the error text.
    bad("unknown tagged value " + j.dump().substr(0, 60));
}

}  // namespace

std::string encodeSave(const runtime::TextMap& data) {
    // The header goes into the same string the Encoder appends to, so its bytes count towards the
    // size limit. The indent of 1 below matches the tab in front of "data".
    std::string out = "{\n\t\"brenic-save\": " + std::to_string(kVersion) + ",\n\t\"data\": ";
    Encoder enc(out, 1);
    enc.fields(data, 0);
    out += "\n}\n";
    // The closing lines were appended without put(), so the final size is checked once more.
    if (out.size() > kMaxSaveBytes) throw runtime::Failure(tooLarge());
    return out;
}

std::optional<runtime::TextMap> decodeSave(std::string_view text, std::string* error) {
    try {
        // Refuses oversized input before the parser spends time and memory on it.
        if (text.size() > kMaxSaveBytes) bad("larger than " + std::to_string(kMaxSaveBytes >> 20) + " MiB");
        // The parser itself keeps no recursion, but refusing deep input early
        // bounds the work of everything after it. A value costs up to three
        // JSON levels (an "intmap" entry), the document two.
        json::parser_callback_t limit = [](int depth, json::parse_event_t, json&) {
            if (depth > 3 * kMaxSaveDepth + 4) bad(tooDeep());
            return true;
        };
        json doc = json::parse(text.begin(), text.end(), limit);
        if (!doc.is_object() || !doc.contains("brenic-save") || !doc.contains("data"))
            bad("not a save file");
        // The version is compared before the data is touched, so a save in an unknown format is
        // never partly decoded.
        if (doc["brenic-save"] != kVersion) bad("save file version " + doc["brenic-save"].dump() + " unknown");
        return decodeFields(doc["data"], 0);
    } catch (const std::exception& e) {
        // Syntax errors from the parser and refusals from bad() both end here. `error` may be null
        // when the caller does not want the reason, and it is left untouched on success.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace platform
