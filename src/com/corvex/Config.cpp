/*
 * Turns the JSON configuration text into typed static settings. load hands the file's text to
 * loadFromString, which parses it, merges the conditional blocks into one object kept in data, and
 * has setStaticFields copy that object into the statics through a Reader. On a live reload the old
 * and new objects are then compared by key, and the hooks are called with the statics already
 * updated. Values that cannot be used are traced with their source and key, and a fallback takes
 * their place.
 */
#include "com/corvex/Config.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <climits>
#include <sstream>

#include "com/corvex/BuildDefines.h"
#include "com/corvex/Input.h"
#include "com/corvex/InputLog.h"
#include "runtime/ClassTable.h"

namespace com::corvex {

using Json = Config::Json;

// loadMap asks only whether a name is present here; the text stored with a define plays no part in
// choosing blocks.
const std::map<std::string, std::string>& Config::defines = buildDefines();

namespace {

constexpr const char* BLOCK_PREFIX = "config-";
// Must stay the length of BLOCK_PREFIX, since loadMap cuts this many characters off:
// "config-desktop" leaves the define name "desktop".
constexpr std::size_t BLOCK_PREFIX_LENGTH = 7;

// Searching backwards from position 0 can match only at the start, so a name with the prefix
// further in is a plain member.
bool isBlockName(const std::string& name) { return name.rfind(BLOCK_PREFIX, 0) == 0; }

// The phrases carry their article because they are put straight after "found" or "is" in the
// messages. The default case covers signed, unsigned and floating numbers.
const char* kindName(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a truth value";
        case Json::value_t::string: return "a text";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        case Json::value_t::discarded: return "nothing";
        default: return "a number";
    }
}

/// Reports one key of the configuration whose value cannot be used.
void reportKey(const std::string& source, const std::string& key, const std::string& what) {
    CORVEX_INPUT_TRACE(source + ": key \"" + key + "\": " + what);
}

// Returns the size of the text when it is all blanks, so callers must check the index before
// reading. The cast is needed because isspace is undefined for negative char values.
std::size_t skipBlanks(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

/// The decimal integer at the start of a text (leading blanks, optional sign).
std::optional<long long> leadingInteger(const std::string& s) {
    std::size_t i = skipBlanks(s);
    bool neg = false;
    // Takes one sign at most: "-12px" gives -12, while "+-3" stops at the second sign and gives
    // none.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
    long long v = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        // Digits past 2^40 are skipped instead of added, so v cannot overflow. A text of twenty
        // nines stops growing at 9999999999999, still far outside int, so clampToInt turns it into
        // INT_MAX.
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
    // At least one digit is required: "-" and "." give none, while ".5" and "5." pass.
    if (i == digitsAt || (i == digitsAt + 1 && s[digitsAt] == '.')) return std::nullopt;
    // The exponent counts only when a digit follows it: "1e3" is 1000, but "2em" is read as 2 and
    // the rest is ignored.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t e = i + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
        if (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e]))) {
            i = e;
            while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        }
    }
    std::string num = s.substr(start, i - start);
    // from_chars accepts a leading minus but not a plus, so the plus is taken off first.
    if (!num.empty() && num[0] == '+') num.erase(0, 1);
    double v = 0;
    auto r = std::from_chars(num.data(), num.data() + num.size(), v);
    // A number too large for a double, such as "1e999", ends here as none, and numberOf then
    // reports the value and takes the default.
    if (r.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The limits are tested before the cast because casting a double outside the int range is
// undefined. Fractions are cut towards zero: 2.9 gives 2 and -2.9 gives -2.
int clampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(std::trunc(v));
}

/// Reads the typed statics out of one merged configuration, reporting every
/// value it cannot use and taking the default for it.
class Reader {
public:
    Reader(const Json& data, const std::string& source) : data_(data), source_(source) {}

    // A null pointer means the key is absent. A key written as JSON null gives a pointer to a null
    // value; the typed readers treat both alike.
    const Json* value(const std::string& key) const {
        auto it = data_.find(key);
        return it == data_.end() ? nullptr : &*it;
    }

    // A key without a default gives JSON null, which the readers turn into false, 0 or no text.
    const Json& fallback(const std::string& key) const {
        static const Json none;
        auto it = Config::defaults().find(key);
        return it == Config::defaults().end() ? none : *it;
    }

    void wrong(const std::string& key, const Json& v, const char* wanted) const {
        reportKey(source_, key, std::string("expected ") + wanted + ", found " + kindName(v) + " " +
                                    v.dump() + "; the default is used");
    }

    bool flag(const std::string& key) const { return flagOf(key, value(key), true); }

    // A value of the wrong kind is reported once, then the default goes through the same
    // conversion with report off. The defaults are numbers or null, so this second pass ends at
    // once.
    bool flagOf(const std::string& key, const Json* v, bool report) const {
        if (!v || v->is_null()) return false;
        if (v->is_boolean()) return v->get<bool>();
        if (v->is_number_integer()) return v->get<long long>() != 0;
        // Cuts the fraction first, so 0.5 counts as false and 1.5 as true.
        if (v->is_number()) return std::trunc(v->get<double>()) != 0.0;
        if (v->is_string()) {
            // "1" is true and "0" is false. The text "true" has no leading integer, so it is
            // reported as the wrong kind.
            if (auto n = leadingInteger(v->get<std::string>())) return *n != 0;
        }
        if (report) wrong(key, *v, "a truth value");
        return flagOf(key, &fallback(key), false);
    }

    int integer(const std::string& key) const { return integerOf(key, value(key), true); }

    int integerOf(const std::string& key, const Json* v, bool report) const {
        // An absent or null key gives 0 and not its default. So leaving out stageWidth gives 0,
        // while setting it to a list is reported and gives 480.
        if (!v || v->is_null()) return 0;
        if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
        if (v->is_number()) {
            double d = v->get<double>();
            int i = clampToInt(d);
            // Differs only when the value was clamped: 3000000000 is reported and becomes
            // 2147483647, while 2.7 becomes 2 without a message.
            if (report && std::trunc(d) != static_cast<double>(i))
                reportKey(source_, key, "the number " + v->dump() + " is out of range; " + std::to_string(i) + " is used");
            return i;
        }
        if (v->is_string()) {
            if (auto n = leadingInteger(v->get<std::string>())) return clampToInt(static_cast<double>(*n));
        }
        if (report) wrong(key, *v, "a number");
        return integerOf(key, &fallback(key), false);
    }

    double number(const std::string& key) const { return numberOf(key, value(key), true); }

    // Works like integerOf but keeps the fraction: the text "1.5x" gives 1.5 through
    // leadingNumber.
    double numberOf(const std::string& key, const Json* v, bool report) const {
        if (!v || v->is_null()) return 0.0;
        if (v->is_boolean()) return v->get<bool>() ? 1.0 : 0.0;
        if (v->is_number()) return v->get<double>();
        if (v->is_string()) {
            if (auto n = leadingNumber(v->get<std::string>())) return *n;
        }
        if (report) wrong(key, *v, "a number");
        return numberOf(key, &fallback(key), false);
    }

    // Numbers and truth values are accepted in their text form, so 3 becomes "3". Only lists and
    // objects are the wrong kind, and their default counts only if it is itself a text.
    std::optional<std::string> text(const std::string& key) const {
        const Json* v = value(key);
        if (!v || v->is_null()) return std::nullopt;
        if (v->is_array() || v->is_object()) {
            wrong(key, *v, "a text");
            const Json& f = fallback(key);
            if (f.is_string()) return f.get<std::string>();
            return std::nullopt;
        }
        return Config::textForm(*v);
    }

private:
    // Both are references, so the configuration object and the source name must outlive the
    // Reader.
    const Json& data_;
    const std::string& source_;
};

// The position in the list is the mode number, so the order must match the numbering in Config.h.
// An absent text gives 0 and an unknown one -1, which lets the caller report only the unknown one.
int scaleModeFromString(const std::optional<std::string>& t) {
    static const char* const names[] = {"NO_SCALING", "FULLSCREEN", "STRETCH_TO_FIT", "SCALE_TO_FIT_LETTERBOX",
                                        "SCALE_TO_FIT_FILL", "SCALE_TO_FIT_FULLSCREEN"};
    if (!t) return 0;
    for (int i = 0; i < 6; ++i)
        if (*t == names[i]) return i;
    return -1;
}

// Uses the same rule as scaleModeFromString: the index is the mode, 0 stands for absent and -1 for
// unknown.
int physicsModeFromString(const std::optional<std::string>& t) {
    static const char* const names[] = {"NORMAL_PHYSICS", "SIMPLE_PHYSICS", "MINIMAL_PHYSICS"};
    if (!t) return 0;
    for (int i = 0; i < 3; ++i)
        if (*t == names[i]) return i;
    return -1;
}

// Only these exact spellings count; the number 2 arrives here as "2" and gives none.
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
std::optional<Json> parseConfig(const std::string& text, const std::string& source) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        CORVEX_INPUT_TRACE(source + ": the configuration is missing or empty; the defaults are used");
        return std::nullopt;
    }
    // Extraction from a stream stops after one value, where parsing the whole string would fail on
    // text that follows it. The remainder is read below just to report it.
    std::istringstream in(text);
    Json parsed;
    try {
        in >> parsed;
    } catch (const Json::exception& e) {
        CORVEX_INPUT_TRACE(source + ": not valid JSON (" + e.what() + ")");
        return std::nullopt;
    }
    std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (rest.find_first_not_of(" \t\r\n") != std::string::npos)
        CORVEX_INPUT_TRACE(source + ": text after the configuration object is ignored");
    if (!parsed.is_object()) {
        CORVEX_INPUT_TRACE(source + ": the configuration is " + kindName(parsed) +
                           ", not an object; the defaults are used");
        return std::nullopt;
    }
    return parsed;
}

// found tells a missing file from an empty one, since both return an empty text.
std::string readFile(const std::string& path, bool& found) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    found = f != nullptr;
    if (!f) return {};
    std::string out;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
    return out;
}

// Calling an empty std::function throws, and the hooks are empty until something fills them in.
void call(const std::function<void()>& f) {
    if (f) f();
}
void call(const std::function<void(bool)>& f, bool v) {
    if (f) f(v);
}

}  // namespace

const Json& Config::defaults() {
    // Each inner pair starts with a text, which makes the library build an object instead of a
    // list of lists.
    static const Json d = {
        {"stageWidth", 480},  {"stageHeight", 432},          {"gameScale", 1},
        {"initSceneID", 0},   {"toolsetInterfacePort", -1},
    };
    return d;
}

std::string Config::textForm(const Json& v) {
    if (v.is_null()) return "null";
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_number_float()) {
        double d = v.get<double>();
        // Writes 2.0 as "2", so changing 2 to 2.0 in the file does not count as a change. The
        // bound keeps the cast within long long; other floats use the library's own form.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    }
    return v.dump();
}

void Config::load() {
    bool found = false;
    std::string text = readFile(FILE_PATH, found);
    if (!found) CORVEX_INPUT_TRACE(std::string(FILE_PATH) + ": the file does not exist; the defaults are used");
    // A missing file passes on an empty text, which is refused: the first time the defaults are
    // loaded, later the current configuration stays.
    loadFromString(text, true, FILE_PATH);
}

Json& Config::loadMap(const Json& source, Json& target) {
    if (!source.is_object()) return target;
    // Plain members go in before the blocks wherever they stand in the file. With
    // {"config-desktop": {"gameScale": 2}, "gameScale": 1} and desktop defined, the result is 2.
    // Objects that are ordinary values are copied whole, without merging blocks inside them.
    for (auto it = source.begin(); it != source.end(); ++it)
        if (!isBlockName(it.key())) target[it.key()] = it.value();
    for (auto it = source.begin(); it != source.end(); ++it) {
        if (!isBlockName(it.key())) continue;
        if (defines.count(it.key().substr(BLOCK_PREFIX_LENGTH)) == 0) continue;
        const Json& block = it.value();
        if (block.is_null()) continue;
        if (!block.is_object()) {
            reportKey(source_, it.key(), std::string("a conditional block must be an object, found ") +
                                             kindName(block) + "; it is ignored");
            continue;
        }
        // Recursion applies the same rule inside the block, so a nested block takes effect only
        // when the outer define is set as well.
        loadMap(block, target);
    }
    return target;
}

// Gives an empty object for a value that is not one, and otherwise copies the members in their
// order.
Json Config::asMap(const Json& object) {
    Json out = Json::object();
    if (object.is_object())
        for (auto it = object.begin(); it != object.end(); ++it) out[it.key()] = it.value();
    return out;
}

bool Config::loadFromString(const std::string& text, bool applyLive, const std::string& source) {
    // Set before merging, because loadMap and setStaticFields name this source in their reports.
    source_ = source;
    std::optional<Json> parsed = parseConfig(text, source);
    // Must be taken before data is assigned below, since afterwards a first load could not be told
    // from a reload.
    bool first = !data.has_value();
    if (!parsed) {
        if (!first) {
            CORVEX_INPUT_TRACE(source + ": the new configuration is refused; the current one stays");
            return false;
        }
        // The statics are filled from the defaults even though false is returned; false means the
        // text was refused, not that there is no configuration.
        Json merged = Json::object();
        loadMap(defaults(), merged);
        data = std::move(merged);
        setStaticFields();
        return false;
    }

    Json merged = Json::object();
    loadMap(*parsed, merged);
    // With applyLive off the configuration is replaced without comparing, logging or calling
    // hooks.
    if (first || !applyLive) {
        data = std::move(merged);
        setStaticFields();
        return true;
    }

    // The old object is moved out for the comparison. The statics must be refreshed before the
    // loop, because the hooks are passed their new values.
    Json old = std::move(*data);
    data = std::move(merged);
    setStaticFields();

    bool reloadGame = false, reloadScreen = false;
    for (auto it = old.begin(); it != old.end(); ++it) {
        const std::string& name = it.key();
        auto now = data->find(name);
        std::string oldText = textForm(it.value());
        // A key that has gone counts as "null", so removing a key already set to null is not a
        // change.
        std::string newText = now == data->end() ? "null" : textForm(*now);
        if (oldText == newText) continue;
        CORVEX_INPUT_TRACE("value of " + name + " changed: " + oldText + " -> " + newText);
        if (name == "debugDraw") {
            call(hooks.setDebugDraw, debugDraw);
        } else if (name == "disposeImages" || name == "physicsMode") {
            // Reloads are only noted here, so several changed keys lead to a single reload after
            // the loop.
            reloadGame = true;
        } else if (name == "antialias" || name == "forceHiResAssets" || name == "gameScale" || name == "scaleMode" ||
                   name == "scales" || name == "stageHeight" || name == "stageWidth") {
            reloadScreen = true;
        } else if (name == "keys") {
            Input::loadInputConfig();
        } else if (name == "releaseMode" || name == "useGciLogging") {
            call(hooks.setupTracing, !releaseMode);
        } else if (name == "showConsole") {
            call(hooks.setStatsVisible, showConsole);
        }
    }
    // A game reload takes the place of a screen reload when both were noted.
    if (reloadGame) call(hooks.reloadGame);
    else if (reloadScreen) call(hooks.reloadScreen);
    return true;
}

void Config::setStaticFields() {
    // Stands in for the configuration when nothing is loaded, so the typed settings become false,
    // 0 or none.
    static const Json empty = Json::object();
    const Json& d = data ? *data : empty;
    Reader r(d, source_);

    landscape = r.flag("landscape");
    autorotate = r.flag("autorotate");
    {
        auto t = r.text("scaleMode");
        int m = scaleModeFromString(t);
        // t holds a value here, because the lookup gives -1 only for a present text.
        if (m < 0) reportKey(source_, "scaleMode", "\"" + *t + "\" names no scale mode; NO_SCALING is used");
        scaleMode = m < 0 ? 0 : m;
    }
    stageWidth = r.integer("stageWidth");
    stageHeight = r.integer("stageHeight");
    initSceneID = r.integer("initSceneID");
    {
        auto t = r.text("physicsMode");
        int m = physicsModeFromString(t);
        if (m < 0) reportKey(source_, "physicsMode", "\"" + *t + "\" names no physics mode; NORMAL_PHYSICS is used");
        physicsMode = m < 0 ? 0 : m;
    }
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

    // An absent, null or wrongly typed value leaves keys as an empty object, so its readers can
    // count on an object after a load.
    const Json* k = r.value("keys");
    if (k && !k->is_null() && !k->is_object()) {
        r.wrong("keys", *k, "an object");
        k = nullptr;
    }
    keys = asMap(k ? *k : empty);

    // Cleared first so that the list of an earlier load does not survive when the new one is
    // absent, empty or wrong.
    scales.reset();
    if (const Json* s = r.value("scales"); s && !s->is_null()) {
        if (!s->is_array()) {
            r.wrong("scales", *s, "a list");
        } else if (!s->empty()) {
            std::vector<double> list;
            for (const Json& e : *s) {
                std::string t = textForm(e);
                auto v = scaleFromString(t);
                if (!v) reportKey(source_, "scales", "\"" + t + "\" names no scale; 1x is used");
                // An unknown entry keeps its place as 1.0: ["2x", "5x"] gives 2.0 and 1.0.
                list.push_back(v.value_or(1.0));
            }
            scales = std::move(list);
        }
    }
    toolsetInterfaceHost = r.text("toolsetInterfaceHost");
    const Json* port = r.value("toolsetInterfacePort");
    // Taken without a type check; an absent key leaves JSON null, not the -1 of the defaults.
    toolsetInterfacePort = port ? *port : Json();
    const Json* build = r.value("buildConfig");
    buildConfig = build ? *build : Json();
}

void Config::resetForTests() {
    // Clearing data matters as much as the typed values: it makes the next loadFromString count as
    // a first load, which calls no hooks. The hooks are emptied too.
    landscape = autorotate = forceHiResAssets = antialias = pixelsnap = startInFullScreen = disposeImages = false;
    adPositionBottom = testAds = releaseMode = useGciLogging = showConsole = debugDraw = disableBackButton = false;
    scaleMode = stageWidth = stageHeight = initSceneID = physicsMode = 0;
    gameScale = 0;
    keys = Json();
    scales.reset();
    toolsetInterfaceHost.reset();
    toolsetInterfacePort = Json();
    buildConfig = Json();
    data.reset();
    hooks = ConfigHooks();
    source_ = FILE_PATH;
}

// The rows use the member names of Config.h, so renaming or removing a listed member means
// changing its row too.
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
    RUNTIME_STATIC_FIELD(toolsetInterfaceHost)
    RUNTIME_STATIC_FIELD(adPositionBottom)
    RUNTIME_STATIC_FIELD(testAds)
    RUNTIME_STATIC_FIELD(releaseMode)
    RUNTIME_STATIC_FIELD(useGciLogging)
    RUNTIME_STATIC_FIELD(showConsole)
    RUNTIME_STATIC_FIELD(debugDraw)
    RUNTIME_STATIC_FIELD(disableBackButton)
    RUNTIME_STATIC_METHOD(load)
    RUNTIME_STATIC_METHOD(loadFromString)
    RUNTIME_STATIC_METHOD(setStaticFields)
RUNTIME_CLASS_TABLE_END(Config)

}  // namespace com::corvex
