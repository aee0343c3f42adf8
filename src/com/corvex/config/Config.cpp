/*
 * Turns the configuration file into the typed statics of Config. Text passes size and blank
 * checks, is built into dynamic values from parser events, has the conditional blocks of this
 * build merged into one map, and is then converted field by field, with unusable values reported
 * and replaced. Both load and loadFromString end in apply, which tells a first load from a later
 * one by whether data is still null. A later live load compares the old map with the new and calls
 * hooks for what changed, after the statics have been set.
 */
#include "com/corvex/config/Config.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "com/corvex/config/BuildDefines.h"
#include "com/corvex/input/Input.h"
#include "platform/files/AtomicFile.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"

namespace com::corvex {

using runtime::Dynamic;
using runtime::DynamicKind;
using runtime::TextMap;
using runtime::TextMapPtr;
using Json = nlohmann::json;

// The source is a static inside a function, so it is built on first use and this copy does not
// depend on the order in which source files are initialised.
const std::map<std::string, std::string> Config::defines = buildDefines();

namespace {

constexpr const char* BLOCK_PREFIX = "config-";
// Must match the length of BLOCK_PREFIX: mergeBlocks cuts this many characters, so "config-linux"
// becomes "linux".
constexpr std::size_t BLOCK_PREFIX_LENGTH = 7;

// Searching backwards from position 0 can match only at the start, which makes this a prefix test.
bool isBlockName(const std::string& name) { return name.rfind(BLOCK_PREFIX, 0) == 0; }

// The phrases carry their article because messages place them straight after "found" or "is".
const char* kindName(const Dynamic& v) {
    switch (v.kind()) {
        case DynamicKind::Null: return "null";
        case DynamicKind::Bool: return "a truth value";
        case DynamicKind::Int:
        case DynamicKind::Float: return "a number";
        case DynamicKind::Text: return "a text";
        case DynamicKind::List: return "a list";
        case DynamicKind::TextMap:
        case DynamicKind::IntMap: return "an object";
        default: return "a value";
    }
}

/// Reports one key of the configuration whose value cannot be used.
void reportKey(const std::string& key, const std::string& what) {
    RUNTIME_TRACE(std::string(Config::FILE_PATH) + ": key \"" + key + "\": " + what);
}

/// Builds the configuration's dynamic values straight from the parser's
/// events, without a JSON tree in between, refusing nesting deeper than
/// MAX_DEPTH as soon as it begins: the parser itself keeps no stack of its
/// own calls, and nor does this builder, so no file can exhaust the stack.
class ConfigSax final : public nlohmann::json_sax<Json> {
public:
    /// The value read; whole once `complete`.
    std::optional<Dynamic> root;
    // True once a single outermost value has been stored or the last open container has closed.
    // parseConfig tests this and not the parser's result, which is also false when stray text
    // follows a whole value.
    bool complete = false;
    std::string error;

    bool null() override { return put(Dynamic()); }
    bool boolean(bool v) override { return put(Dynamic(v)); }
    bool number_integer(number_integer_t v) override { return put(Dynamic(v)); }
    bool number_unsigned(number_unsigned_t v) override { return put(Dynamic(v)); }
    bool number_float(number_float_t v, const string_t&) override { return put(Dynamic(v)); }
    bool string(string_t& v) override { return put(Dynamic(std::move(v))); }
    // JSON text has no binary values; the override exists because the interface requires it.
    bool binary(binary_t&) override { return put(Dynamic()); }
    bool start_object(std::size_t) override { return open(Dynamic(std::make_shared<TextMap>())); }
    bool key(string_t& k) override {
        // The name waits here until the event for its value arrives and put uses it. The parser
        // reports keys only inside an object, so the stack is not empty.
        open_.back().key = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Dynamic::newList({})); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        // With a whole value read, what follows it is stray text.
        if (!complete) error = e.what();
        return false;
    }

private:
    // A container still being filled. The key is the name awaiting its value and stays empty for a
    // list.
    struct Open {
        Dynamic container;
        std::string key;
    };

    bool put(Dynamic v) {
        if (open_.empty()) {
            // A list or object has only begun at this point, so completion is left to close; a
            // lone number or text is already whole.
            complete = !v.isList() && !v.isTextMap();
            root = std::move(v);
            return true;
        }
        // Only lists and objects are ever opened, so what is not a list is an object. A repeated
        // key overwrites the earlier value: {"a":1,"a":2} keeps 2.
        Open& at = open_.back();
        if (auto list = at.container.list()) list->push_back(std::move(v));
        else (*at.container.textMap())[at.key] = std::move(v);
        return true;
    }
    bool open(Dynamic container) {
        // The stack's size is the present depth, so with MAX_DEPTH containers open the next one is
        // refused before it is stored.
        if (open_.size() >= Config::MAX_DEPTH) {
            // Returning false ends the parse without a parse_error call, so this message reaches
            // parseConfig unchanged.
            error = "nested deeper than " + std::to_string(Config::MAX_DEPTH) + " levels";
            return false;
        }
        // The container is attached to its parent before it goes on the stack; the other way round
        // it would be put into itself. Both handles name one container, so members added later
        // show in the parent too.
        put(container);
        open_.push_back({std::move(container), {}});
        return true;
    }
    bool close() {
        open_.pop_back();
        // Closing an inner container leaves others open; only closing the outermost one makes the
        // value whole.
        complete = open_.empty();
        return true;
    }

    // Open containers, outermost first; new values go into the last.
    std::vector<Open> open_;
};

/// Values nested deeper than the configuration's bound (set by name, or a
/// list that holds itself) are written as null.
Json jsonFromDynamic(const Dynamic& v, std::size_t depth = 0) {
    // Only containers are cut off at the bound. A number or text there cannot nest further and is
    // still written.
    if (depth >= Config::MAX_DEPTH && (v.isList() || v.isTextMap() || v.isIntMap())) return Json();
    switch (v.kind()) {
        case DynamicKind::Bool: return v.boolValue();
        case DynamicKind::Int: return v.intValue();
        // JSON has no form for infinity or NaN.
        case DynamicKind::Float: return std::isfinite(v.numberValue()) ? Json(v.numberValue()) : Json();
        case DynamicKind::Text: return v.text();
        case DynamicKind::List: {
            Json out = Json::array();
            for (const Dynamic& e : *v.list()) out.push_back(jsonFromDynamic(e, depth + 1));
            return out;
        }
        case DynamicKind::TextMap: {
            Json out = Json::object();
            for (const auto& [k, e] : *v.textMap()) out[k] = jsonFromDynamic(e, depth + 1);
            return out;
        }
        case DynamicKind::IntMap: {
            Json out = Json::object();
            // JSON member names must be text, so the number 7 becomes "7".
            for (const auto& [k, e] : *v.intMap()) out[std::to_string(k)] = jsonFromDynamic(e, depth + 1);
            return out;
        }
        default: return Json();
    }
}

/// The text form used in change logs: texts unchanged, "null" for none,
/// lists and objects as their JSON text.
std::string changeText(const Dynamic& v) {
    if (v.isList() || v.isTextMap() || v.isIntMap()) return Config::jsonText(v);
    return v.toText();
}

// Returns the text's size when all of it is blank. The cast to unsigned char matters because
// isspace is undefined for negative values, which bytes above 127 can be.
std::size_t skipBlanks(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

/// The decimal integer at the start of a text (leading blanks, optional sign).
std::optional<long long> leadingInteger(const std::string& s) {
    std::size_t i = skipBlanks(s);
    bool neg = false;
    // Steps over the sign and remembers whether it was a minus.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    // No digit gives no value instead of 0, so callers can tell "0" from "abc" and report the
    // latter.
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
    long long v = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        // Growth stops once the value reaches 2^40, which rules out overflow, while the remaining
        // digits are still stepped over. The result is then inexact but far outside int, so
        // clampToInt gives the right limit.
        if (v < (1LL << 40)) v = v * 10 + (s[i] - '0');
        ++i;
    }
    return neg ? -v : v;
}

/// The decimal number at the start of a text; no infinities, no NaN.
std::optional<double> leadingNumber(const std::string& s) {
    std::size_t i = skipBlanks(s);
    std::size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digitsAt = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    }
    // At least one digit is needed on either side of the point: ".5" and "5." pass, while "." and
    // "-" do not.
    if (i == digitsAt || (i == digitsAt + 1 && s[digitsAt] == '.')) return std::nullopt;
    // The exponent counts only if a digit follows it, so "2e3x" reads as 2000 and "2em" as 2.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t e = i + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
        if (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e]))) {
            i = e;
            while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        }
    }
    std::string num = s.substr(start, i - start);
    // from_chars takes a leading minus but refuses a plus.
    if (!num.empty() && num[0] == '+') num.erase(0, 1);
    double v = 0;
    auto r = std::from_chars(num.data(), num.data() + num.size(), v);
    // A number beyond the range of double, such as "1e999", counts as unreadable, so the caller
    // reports it.
    if (r.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The limits are tested before the cast because casting an out-of-range double to int is
// undefined, and NaN is tested first because it fails both comparisons. 1e10 gives INT_MAX and
// -2.9 gives -2.
int clampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(std::trunc(v));
}

/// The values used when the file is missing or broken, and for a key whose
/// value has the wrong kind.
const TextMap& defaultValues() {
    static const TextMap d = {
        {"stageWidth", Dynamic(480)}, {"stageHeight", Dynamic(432)},          {"gameScale", Dynamic(1)},
        {"initSceneID", Dynamic(0)},  {"toolsetInterfacePort", Dynamic(-1)},
    };
    return d;
}

/// Reads the typed statics out of one merged configuration, reporting every
/// value it cannot use and taking the default for it.
class ConfigReader {
public:
    explicit ConfigReader(const TextMap& data) : data_(data) {}

    // Null means the key is absent; otherwise the pointer leads into the map and is valid only
    // while that entry stays.
    const Dynamic* value(const std::string& key) const {
        auto it = data_.find(key);
        return it == data_.end() ? nullptr : &it->second;
    }

    // Both results are references to statics, so callers may take their address. A key without a
    // default gives null, which the readers turn into false, 0 or no text.
    static const Dynamic& fallback(const std::string& key) {
        static const Dynamic none;
        auto it = defaultValues().find(key);
        return it == defaultValues().end() ? none : it->second;
    }

    // Only reports; each caller then takes the default itself.
    void wrong(const std::string& key, const Dynamic& v, const char* wanted) const {
        reportKey(key, std::string("expected ") + wanted + ", found " + kindName(v) + " " + Config::jsonText(v) +
                           "; the default is used");
    }

    bool flag(const std::string& key) const { return flagOf(key, value(key), true); }

    bool flagOf(const std::string& key, const Dynamic* v, bool report) const {
        // An absent or null flag is simply off, with no report and no look at the defaults.
        if (!v || v->isNull()) return false;
        if (v->isBool()) return v->boolValue();
        if (v->isInt()) return v->intValue() != 0;
        if (v->isFloat()) return std::trunc(v->numberValue()) != 0.0;
        // Text counts by its leading integer: "1" is true and "0" is false, while "true" has none
        // and is reported.
        if (v->isText()) {
            if (auto n = leadingInteger(v->text())) return *n != 0;
        }
        if (report) wrong(key, *v, "a truth value");
        // Goes one level deep at most, since each default is a number or null and both are settled
        // above. Passing false avoids a second report.
        return flagOf(key, &fallback(key), false);
    }

    int integer(const std::string& key) const { return integerOf(key, value(key), true); }

    int integerOf(const std::string& key, const Dynamic* v, bool report) const {
        // An absent key gives 0, not its default: a valid file without stageWidth yields 0, while
        // one holding a list there yields 480.
        if (!v || v->isNull()) return 0;
        if (v->isBool()) return v->boolValue() ? 1 : 0;
        if (v->isInt()) return v->intValue();
        if (v->isFloat()) {
            double d = v->numberValue();
            int i = clampToInt(d);
            // Compares whole parts, so dropping a fraction is silent: 3.7 gives 3 without a
            // report, while 3e9 gives 2147483647 with one.
            if (report && std::trunc(d) != static_cast<double>(i))
                reportKey(key, "the number " + v->toText() + " is out of range; " + std::to_string(i) + " is used");
            return i;
        }
        if (v->isText()) {
            if (auto n = leadingInteger(v->text())) return clampToInt(static_cast<double>(*n));
        }
        if (report) wrong(key, *v, "a number");
        return integerOf(key, &fallback(key), false);
    }

    double number(const std::string& key) const { return numberOf(key, value(key), true); }

    double numberOf(const std::string& key, const Dynamic* v, bool report) const {
        if (!v || v->isNull()) return 0.0;
        if (v->isBool()) return v->boolValue() ? 1.0 : 0.0;
        // A number too large for a double reads as infinite: sizes made of it
        // would be too.
        if (v->isNumber() && std::isfinite(v->numberValue())) return v->numberValue();
        if (v->isText()) {
            if (auto n = leadingNumber(v->text())) return *n;
        }
        if (report) wrong(key, *v, "a number");
        return numberOf(key, &fallback(key), false);
    }

    /// A live-link port: -1 (no link) to 65535, or none. Anything else is
    /// reported and means no link, so that the link never meets it.
    Dynamic port(const std::string& key) const {
        const Dynamic* v = value(key);
        // An absent port stays null, distinct from the -1 given for an unusable one.
        if (!v || v->isNull()) return {};
        if (v->isNumber()) {
            double d = v->numberValue();
            // The limits are open because the cast cuts towards zero: -1.5 becomes -1 and 65535.9
            // becomes 65535, both in range. The test comes before the cast, which is undefined for
            // values that do not fit.
            if (std::isfinite(d) && d > -2.0 && d < 65536.0) return Dynamic(static_cast<int32_t>(d));
        }
        // jsonText would write an infinite number as null, so numbers are shown by their own text.
        std::string found = v->isNumber() ? v->toText() : Config::jsonText(*v);
        reportKey(key, "expected a port from 0 to 65535 (or -1 for none), found " + std::string(kindName(*v)) + " " +
                           found + "; no live link is opened");
        return Dynamic(-1);
    }

    runtime::NullableText text(const std::string& key) const {
        const Dynamic* v = value(key);
        if (!v || v->isNull()) return std::nullopt;
        // Containers have no use as a text and are reported; numbers and truth values are accepted
        // in their text form.
        if (v->isList() || v->isTextMap() || v->isIntMap()) {
            wrong(key, *v, "a text");
            const Dynamic& f = fallback(key);
            if (f.isText()) return f.text();
            return std::nullopt;
        }
        return v->toText();
    }

private:
    // Held by reference, so the map must outlive the reader; setStaticFields keeps both within one
    // call.
    const TextMap& data_;
};

// The position of a name is the number stored in Config::scaleMode, so reordering the list changes
// what stored modes mean.
constexpr const char* SCALE_MODES[] = {"NO_SCALING", "FULLSCREEN", "STRETCH_TO_FIT",
                                       "SCALE_TO_FIT_LETTERBOX", "SCALE_TO_FIT_FILL", "SCALE_TO_FIT_FULLSCREEN"};
constexpr const char* PHYSICS_MODES[] = {"NORMAL_PHYSICS", "SIMPLE_PHYSICS", "MINIMAL_PHYSICS"};

/// The number of the mode T names among NAMES: 0 (the first) for no text,
/// -1 for a text that names none of them.
template <std::size_t N>
int modeFromString(const runtime::NullableText& t, const char* const (&names)[N]) {
    if (!t) return 0;
    for (std::size_t i = 0; i < N; ++i)
        if (*t == names[i]) return static_cast<int>(i);
    return -1;
}

// Matches these spellings exactly; "2" or "2.0x" gives none, and the caller reports it.
std::optional<double> scaleFromString(const std::string& t) {
    if (t == "1x") return 1.0;
    if (t == "1.5x") return 1.5;
    if (t == "2x") return 2.0;
    if (t == "3x") return 3.0;
    if (t == "4x") return 4.0;
    return std::nullopt;
}

/// Parses one JSON value from the start of the text; what follows it is
/// ignored, as the game-creation tool's files have always been read.
std::optional<Dynamic> parseConfig(const std::string& text) {
    const std::string source = Config::FILE_PATH;
    // Checked here as well as in load because loadFromString takes text that never came through
    // the file.
    if (text.size() > Config::MAX_FILE_BYTES) {
        RUNTIME_TRACE(source + ": the configuration is " + std::to_string(text.size()) + " bytes, more than " +
                      std::to_string(Config::MAX_FILE_BYTES) + "; the defaults are used");
        return std::nullopt;
    }
    // load passes an empty text for a missing file, so that case is reported here.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        RUNTIME_TRACE(source + ": the configuration is missing or empty; the defaults are used");
        return std::nullopt;
    }
    ConfigSax sax;
    bool whole = Json::sax_parse(text, &sax);
    // Completeness is tested before the parser's own result: {"a":1} followed by stray text fails
    // the parse, yet its object is whole and is used.
    if (!sax.complete) {
        RUNTIME_TRACE(source + ": not valid JSON (" + sax.error + ")");
        return std::nullopt;
    }
    if (!whole) RUNTIME_TRACE(source + ": text after the configuration object is ignored");
    // A complete parse has stored a root, so the optional holds a value here.
    Dynamic value = std::move(*sax.root);
    if (!value.isTextMap()) {
        RUNTIME_TRACE(source + ": the configuration is " + kindName(value) + ", not an object; the defaults are used");
        return std::nullopt;
    }
    return value;
}

// Hooks may be unset, and calling an empty std::function throws.
void callHook(const std::function<void()>& f) {
    if (f) f();
}
void callHook(const std::function<void(bool)>& f, bool v) {
    if (f) f(v);
}

}  // namespace

// dump throws on text that is not valid UTF-8. Values from the parser meet this, since it refuses
// such input; values from elsewhere must meet it too.
std::string Config::jsonText(const Dynamic& value) { return jsonFromDynamic(value).dump(); }

void Config::load() {
    // The size is checked before anything is read: the file is the tool's,
    // but a wrong one must not take the game's memory.
    std::error_code ec;
    auto size = std::filesystem::file_size(FILE_PATH, ec);
    // A failed size query, as for a missing file, is passed over here and settled by the read
    // below.
    if (!ec && size > MAX_FILE_BYTES) {
        RUNTIME_TRACE(std::string(FILE_PATH) + ": the configuration is " + std::to_string(size) +
                      " bytes, more than " + std::to_string(MAX_FILE_BYTES) + "; the defaults are used");
        apply(std::nullopt, true);
        return;
    }
    // A FIFO or device in its place is refused, never waited on.
    std::string error;
    // The limit is passed again because the file can grow between the size check and the read.
    auto bytes = platform::readRegularFile(FILE_PATH, &error, MAX_FILE_BYTES);
    // Separates a file that exists but cannot be read, whose error is reported, from a missing
    // one, which goes on as empty text.
    if (!bytes && std::filesystem::exists(FILE_PATH, ec)) {
        RUNTIME_TRACE(std::string(FILE_PATH) + ": " + error + "; the defaults are used");
        apply(std::nullopt, true);
        return;
    }
    loadFromString(bytes ? std::string(bytes->begin(), bytes->end()) : std::string(), true);
}

namespace {
void mergeBlocks(const Dynamic& source, TextMap& target, std::size_t depth) {
    TextMapPtr members = source.textMap();
    if (!members) return;
    // The source may be the target itself (by name): then a snapshot.
    TextMap snapshot;
    if (members.get() == &target) snapshot = *members;
    const TextMap& from = members.get() == &target ? snapshot : *members;
    // Plain members go in first so that blocks can override them: gameScale 1 beside a
    // "config-linux" block with gameScale 2 gives 2. A value is replaced whole, so a block's
    // "keys" object takes the place of the outer one and is not merged with it.
    for (const auto& [name, value] : from)
        if (!isBlockName(name)) target[name] = value;
    for (const auto& [name, block] : from) {
        if (!isBlockName(name)) continue;
        // Only the presence of the define counts, not its value text. Blocks for other names are
        // dropped without a report.
        if (Config::defines.count(name.substr(BLOCK_PREFIX_LENGTH)) == 0) continue;
        if (block.isNull()) continue;
        if (!block.isTextMap()) {
            reportKey(name, std::string("a conditional block must be an object, found ") + kindName(block) +
                                "; it is ignored");
            continue;
        }
        // Blocks given by name may hold themselves.
        if (depth + 1 >= Config::MAX_DEPTH) {
            reportKey(name, "conditional blocks nested deeper than " + std::to_string(Config::MAX_DEPTH) +
                                " levels; it is ignored");
            continue;
        }
        // Writes into the same target, so later blocks override earlier ones, and a block inside
        // another applies only if both names are defined.
        mergeBlocks(block, target, depth + 1);
    }
}
}  // namespace

// Merges into the given map in place and returns it, or makes a new one. A source that is not an
// object adds nothing.
TextMapPtr Config::loadMap(const Dynamic& source, TextMapPtr target) {
    if (!target) target = std::make_shared<TextMap>();
    mergeBlocks(source, *target, 0);
    return target;
}

// The result is a new map and never null, and is empty for anything but an object. Only the top
// level is copied.
TextMapPtr Config::asMap(const Dynamic& object) {
    auto out = std::make_shared<TextMap>();
    if (auto members = object.textMap()) *out = *members;
    return out;
}

bool Config::loadFromString(const std::string& text, bool applyLive) { return apply(parseConfig(text), applyLive); }

// Returns true only when the parsed configuration was taken; installing the defaults on a failed
// first load also returns false.
bool Config::apply(std::optional<Dynamic> parsed, bool applyLive) {
    // Must be read before data is assigned below.
    bool first = data == nullptr;
    if (!parsed) {
        if (!first) {
            RUNTIME_TRACE(std::string(FILE_PATH) + ": the new configuration is refused; the current one stays");
            return false;
        }
        // The defaults are copied into a map of their own, so later changes to data leave the
        // table as it is.
        data = loadMap(Dynamic(std::make_shared<TextMap>(defaultValues())), nullptr);
        setStaticFields();
        return false;
    }

    TextMapPtr merged = loadMap(*parsed, nullptr);
    // Without an earlier configuration, or when live changes are not wanted, the values are set
    // and no hook runs.
    if (first || !applyLive) {
        data = std::move(merged);
        setStaticFields();
        return true;
    }

    TextMapPtr old = std::move(data);
    data = std::move(merged);
    // Comes before the comparison because the hooks below are passed the new debugDraw,
    // releaseMode and showConsole.
    setStaticFields();

    bool reloadGame = false, reloadScreen = false;
    for (const auto& [name, oldValue] : *old) {
        auto now = data->find(name);
        std::string oldText = changeText(oldValue);
        // A removed key reads as "null", the same as a key set to null, so going from one to the
        // other is no change.
        std::string newText = now == data->end() ? "null" : changeText(now->second);
        if (oldText == newText) continue;
        RUNTIME_TRACE("value of " + name + " changed: " + oldText + " -> " + newText);
        if (name == "debugDraw") {
            callHook(hooks.setDebugDraw, debugDraw);
        } else if (name == "disposeImages" || name == "physicsMode") {
            // Reloads are only noted inside the loop, so several changed keys lead to a single
            // reload after all of them have been handled.
            reloadGame = true;
        } else if (name == "antialias" || name == "forceHiResAssets" || name == "gameScale" || name == "scaleMode" ||
                   name == "scales" || name == "stageHeight" || name == "stageWidth") {
            reloadScreen = true;
        } else if (name == "keys") {
            Input::loadInputConfig();
        } else if (name == "releaseMode" || name == "useGciLogging") {
            callHook(hooks.setupTracing, !releaseMode);
        } else if (name == "showConsole") {
            callHook(hooks.setStatsVisible, showConsole);
        }
    }
    // A game reload takes precedence: when both are noted, the screen hook is not called.
    if (reloadGame) callHook(hooks.reloadGame);
    else if (reloadScreen) callHook(hooks.reloadScreen);
    return true;
}

void Config::setStaticFields() {
    // With no data the reader works on an empty map, which gives false, 0 and none, not the table
    // of defaults.
    static const TextMap empty;
    ConfigReader r(data ? *data : empty);

    landscape = r.flag("landscape");
    autorotate = r.flag("autorotate");
    // A mode names one of its kind; a name of none of them is reported and
    // the first is used.
    auto mode = [&r](const char* key, const auto& names, const std::string& kind) {
        auto t = r.text(key);
        int m = modeFromString(t, names);
        // Reading the text is valid here because modeFromString gives -1 only when there is one.
        if (m < 0) reportKey(key, "\"" + *t + "\" names no " + kind + "; " + names[0] + " is used");
        return m < 0 ? 0 : m;
    };
    scaleMode = mode("scaleMode", SCALE_MODES, "scale mode");
    stageWidth = r.integer("stageWidth");
    stageHeight = r.integer("stageHeight");
    initSceneID = r.integer("initSceneID");
    physicsMode = mode("physicsMode", PHYSICS_MODES, "physics mode");
    gameScale = r.number("gameScale");
    forceHiResAssets = r.flag("forceHiResAssets");
    antialias = r.flag("antialias");
    pixelsnap = r.flag("pixelsnap");
    startInFullScreen = r.flag("startInFullScreen");
    disposeImages = r.flag("disposeImages");
    adPositionBottom = r.flag("adPositionBottom");
    testAds = r.flag("testAds");
    releaseMode = r.flag("releaseMode");
    showConsole = r.flag("showConsole");
    debugDraw = r.flag("debugDraw");
    disableBackButton = r.flag("disableBackButton");
    useGciLogging = r.flag("useGciLogging");

    const Dynamic* k = r.value("keys");
    if (k && !k->isNull() && !k->isTextMap()) {
        r.wrong("keys", *k, "an object");
        // After the report the value is treated as absent, so keys becomes an empty map.
        k = nullptr;
    }
    keys = asMap(k ? *k : Dynamic());

    // Cleared first so that scales from an earlier configuration do not outlive their key. An
    // empty or unusable list also leaves none.
    scales.reset();
    if (const Dynamic* s = r.value("scales"); s && !s->isNull()) {
        if (!s->isList()) {
            r.wrong("scales", *s, "a list");
        } else if (!s->list()->empty()) {
            std::vector<double> list;
            for (const Dynamic& e : *s->list()) {
                std::string t = e.toText();
                auto v = scaleFromString(t);
                // An unknown entry becomes 1.0 instead of being dropped, which keeps the list's
                // length and positions: "2x" and "big" give 2.0 and 1.0.
                if (!v) reportKey("scales", "\"" + t + "\" names no scale; 1x is used");
                list.push_back(v.value_or(1.0));
            }
            scales = std::move(list);
        }
    }
    toolsetInterfaceHost = r.text("toolsetInterfaceHost");
    toolsetInterfacePort = r.port("toolsetInterfacePort");
    const Dynamic* build = r.value("buildConfig");
    // Kept as the raw dynamic value, with no check of its kind.
    buildConfig = build ? *build : Dynamic();
}

// Changing data by name leaves the typed statics as they were until setStaticFields runs, which is
// why both need to be listed.
RUNTIME_CLASS_TABLE(Config, "com.corvex.Config")
    RUNTIME_STATIC_FIELD(landscape)
    RUNTIME_STATIC_FIELD(autorotate)
    RUNTIME_STATIC_FIELD(scaleMode)
    RUNTIME_STATIC_FIELD(stageWidth)
    RUNTIME_STATIC_FIELD(stageHeight)
    RUNTIME_STATIC_FIELD(initSceneID)
    RUNTIME_STATIC_FIELD(physicsMode)
    RUNTIME_STATIC_FIELD(gameScale)
    RUNTIME_STATIC_FIELD(forceHiResAssets)
    RUNTIME_STATIC_FIELD(antialias)
    RUNTIME_STATIC_FIELD(pixelsnap)
    RUNTIME_STATIC_FIELD(startInFullScreen)
    RUNTIME_STATIC_FIELD(disposeImages)
    RUNTIME_STATIC_FIELD(keys)
    RUNTIME_STATIC_FIELD(scales)
    RUNTIME_STATIC_FIELD(toolsetInterfaceHost)
    RUNTIME_STATIC_FIELD(toolsetInterfacePort)
    RUNTIME_STATIC_FIELD(buildConfig)
    RUNTIME_STATIC_FIELD(adPositionBottom)
    RUNTIME_STATIC_FIELD(testAds)
    RUNTIME_STATIC_FIELD(releaseMode)
    RUNTIME_STATIC_FIELD(useGciLogging)
    RUNTIME_STATIC_FIELD(showConsole)
    RUNTIME_STATIC_FIELD(debugDraw)
    RUNTIME_STATIC_FIELD(disableBackButton)
    RUNTIME_STATIC_FIELD(data)
    RUNTIME_STATIC_FIELD(defines)
    RUNTIME_STATIC_METHOD(load)
    RUNTIME_STATIC_METHOD(loadFromString, true)
    RUNTIME_STATIC_METHOD(loadMap)
    RUNTIME_STATIC_METHOD(setStaticFields)
    RUNTIME_STATIC_METHOD(asMap)
RUNTIME_CLASS_TABLE_END(Config)

}  // namespace com::corvex
