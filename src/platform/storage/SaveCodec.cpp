#include "platform/storage/SaveCodec.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "runtime/ClassRegistry.h"

namespace platform {

using nlohmann::json;
using runtime::Dynamic;

namespace {

constexpr int kVersion = 1;
constexpr int kMaxDepth = 200;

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
        if (cp < minFor[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<size_t>(len);
    }
    return true;
}

std::string toHex(std::string_view s) {
    static const char* digits = "0123456789abcdef";
    std::string out;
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
    for (size_t i = 0; i < h.size(); i += 2) out += static_cast<char>(v(h[i]) * 16 + v(h[i + 1]));
    return out;
}

class Encoder {
public:
    json value(const Dynamic& d) {
        switch (d.kind()) {
            case Dynamic::Kind::Null: return nullptr;
            case Dynamic::Kind::Bool: return d.boolValue();
            case Dynamic::Kind::Int: return d.intValue();
            case Dynamic::Kind::Float: {
                double f = d.numberValue();
                if (std::isnan(f)) return json{{"float", "NaN"}};
                if (std::isinf(f)) return json{{"float", f > 0 ? "Infinity" : "-Infinity"}};
                return f;
            }
            case Dynamic::Kind::Text:
                if (validUtf8(d.text())) return d.text();
                return json{{"bytes", toHex(d.text())}};
            case Dynamic::Kind::Function: return nullptr;
            case Dynamic::Kind::List: {
                auto l = d.list();
                Guard g(*this, l.get());
                if (!g.entered) return nullptr;
                json arr = json::array();
                for (size_t i = 0; i < l->size(); ++i) arr.push_back(value((*l)[i]));
                return arr;
            }
            case Dynamic::Kind::TextMap: {
                auto m = d.textMap();
                Guard g(*this, m.get());
                if (!g.entered) return nullptr;
                return json{{"map", fields(*m)}};
            }
            case Dynamic::Kind::IntMap: {
                auto m = d.intMap();
                Guard g(*this, m.get());
                if (!g.entered) return nullptr;
                json arr = json::array();
                for (const auto& [k, v] : *m) arr.push_back(json::array({k, value(v)}));
                return json{{"intmap", arr}};
            }
            case Dynamic::Kind::Object: {
                auto o = d.object();
                Guard g(*this, o.get());
                if (!g.entered) return nullptr;
                runtime::List names;
                o->listFields(names);
                json f = json::object();
                for (const Dynamic& n : names) f[n.toText()] = value(o->getField(n.toText()));
                return json{{"object", o->className()}, {"fields", f}};
            }
        }
        return nullptr;
    }

    json fields(const runtime::TextMap& m) {
        json obj = json::object();
        for (const auto& [k, v] : m) obj[k] = value(v);
        return obj;
    }

private:
    // Containers on the path from the root: a reference back to one of them
    // is a cycle, stored as null.
    struct Guard {
        Guard(Encoder& e, const void* p) : enc(e), ptr(p), entered(enc.path_.insert(p).second) {}
        ~Guard() {
            if (entered) enc.path_.erase(ptr);
        }
        Encoder& enc;
        const void* ptr;
        bool entered;
    };
    std::set<const void*> path_;
};

[[noreturn]] void bad(const std::string& why) { throw std::runtime_error(why); }

Dynamic decodeValue(const json& j, int depth);

runtime::TextMap decodeFields(const json& j, int depth) {
    if (!j.is_object()) bad("fields are not a JSON object");
    runtime::TextMap out;
    for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = decodeValue(it.value(), depth + 1);
    return out;
}

Dynamic decodeValue(const json& j, int depth) {
    if (depth > kMaxDepth) bad("values nested too deeply");
    switch (j.type()) {
        case json::value_t::null: return Dynamic();
        case json::value_t::boolean: return Dynamic(j.get<bool>());
        case json::value_t::number_integer: return Dynamic(j.get<int64_t>());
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
    if (j.size() == 1 && j.contains("map")) return Dynamic(std::make_shared<runtime::TextMap>(decodeFields(j["map"], depth)));
    if (j.size() == 1 && j.contains("intmap")) {
        const json& arr = j["intmap"];
        if (!arr.is_array()) bad("\"intmap\" is not a list");
        auto m = std::make_shared<runtime::IntMap>();
        for (const json& pair : arr) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer())
                bad("\"intmap\" entry is not a [key, value] pair");
            auto k = pair[0].get<int64_t>();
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
        runtime::TextMap fields = decodeFields(j["fields"], depth);
        runtime::ObjectPtr o = runtime::classes::createEmpty(cls);
        if (!o) bad("unknown class " + cls);
        for (const auto& [k, v] : fields) o->setField(k, v);
        return Dynamic(o);
    }
    bad("unknown tagged value " + j.dump().substr(0, 60));
}

}  // namespace

std::string encodeSave(const runtime::TextMap& data) {
    Encoder enc;
    json doc = {{"brenic-save", kVersion}, {"data", enc.fields(data)}};
    return doc.dump(1, '\t') + "\n";
}

std::optional<runtime::TextMap> decodeSave(std::string_view text, std::string* error) {
    try {
        // The parser itself keeps no recursion, but refusing deep input early
        // bounds the work of everything after it.
        json::parser_callback_t limit = [](int depth, json::parse_event_t, json&) {
            if (depth > kMaxDepth + 4) throw std::runtime_error("values nested too deeply");
            return true;
        };
        json doc = json::parse(text.begin(), text.end(), limit);
        if (!doc.is_object() || !doc.contains("brenic-save") || !doc.contains("data"))
            bad("not a save file");
        if (doc["brenic-save"] != kVersion) bad("save file version " + doc["brenic-save"].dump() + " unknown");
        return decodeFields(doc["data"], 0);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace platform
