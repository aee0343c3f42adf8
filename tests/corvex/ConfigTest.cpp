/*
 * Loads JSON texts into the static fields of Config and checks those fields, the traced messages
 * and the hooks that a live reload calls. The first tests give the text to Config::loadFromString;
 * the later fixture writes a real file and lets Config::load find it through the current
 * directory. Because the configuration is static, it outlives each load: loops call clearConfig
 * before a case that must start fresh, while the reload tests rely on what the load before left
 * behind. A TraceCapture has to exist before the load whose messages are to be checked.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "corvex/InputFakes.h"
#include "runtime/ClassRegistry.h"

namespace config_test {
namespace {

using namespace input_fakes;
using runtime::Dynamic;

class ConfigTest : public ::testing::Test, public InputFixture {
protected:
    // Passing false as the second argument applies the text without change messages or hook calls.
    // The result is dropped, so a test that cares about refusal calls loadFromString itself.
    void load(const std::string& text) { Config::loadFromString(text, false); }
};

// Fractions are cut toward zero, so 480.9 gives 480 and -3.7 gives -3. Text is read by its leading
// number after optional blanks and sign, so " +12abc" gives 12. A number too large for an int
// stops at the largest one, as 1e30 shows.
TEST_F(ConfigTest, ConversionsFollowTheValueKinds) {
    struct Case {
        const char* json;
        int stageWidth;
        bool pixelsnap;
        double gameScale;
    };
    // A pixelsnap of 0.5 is false although it is not zero, while the text " -2" is true. A null
    // gameScale counts as 0.0, unlike a value of a wrong kind, which takes the default 1.0.
    const Case cases[] = {
        {R"({"stageWidth":480.9,"pixelsnap":1,"gameScale":true})", 480, true, 1.0},
        {R"({"stageWidth":"480.9","pixelsnap":0.5,"gameScale":"2.5x"})", 480, false, 2.5},
        {R"({"stageWidth":-3.7,"pixelsnap":"1","gameScale":false})", -3, true, 0.0},
        {R"({"stageWidth":" +12abc","pixelsnap":" -2","gameScale":" 1e1"})", 12, true, 10.0},
        {R"({"stageWidth":true,"pixelsnap":"0","gameScale":null})", 1, false, 0.0},
        {R"({"stageWidth":1e30,"pixelsnap":true,"gameScale":3})", 2147483647, true, 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        clearConfig();
        load(c.json);
        EXPECT_EQ(Config::stageWidth, c.stageWidth);
        EXPECT_EQ(Config::pixelsnap, c.pixelsnap);
        EXPECT_DOUBLE_EQ(Config::gameScale, c.gameScale);
    }
}

// Text is accepted for a number only if it begins with one, so "true" and "wide" are wrong kinds
// here, although "2.5x" is not.
TEST_F(ConfigTest, WrongKindsAreReportedWithFileAndKeyAndTakeTheDefault) {
    TraceCapture trace;
    load(R"({"stageWidth":[1,2],"stageHeight":{"a":1},"pixelsnap":"true","gameScale":"wide",
             "toolsetInterfaceHost":[1],"keys":["LEFT"],"scales":"2x","initSceneID":"x"})");
    EXPECT_EQ(Config::stageWidth, 480);
    EXPECT_EQ(Config::stageHeight, 432);
    EXPECT_FALSE(Config::pixelsnap);
    EXPECT_DOUBLE_EQ(Config::gameScale, 1.0);
    EXPECT_FALSE(Config::toolsetInterfaceHost.has_value());
    // The wrong kind leaves an empty map, not a null pointer. The ASSERT stops the test before the
    // next line would dereference null.
    ASSERT_TRUE(Config::keys);
    EXPECT_TRUE(Config::keys->empty());
    EXPECT_FALSE(Config::scales.has_value());
    EXPECT_EQ(Config::initSceneID, 0);
    // One load holds all eight bad values, so this also shows that reporting one key does not end
    // the checking of the others.
    for (const char* key : {"stageWidth", "stageHeight", "pixelsnap", "gameScale", "toolsetInterfaceHost", "keys",
                            "scales", "initSceneID"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(trace.contains(std::string("config/game-config.json: key \"") + key + "\""));
    }
}

// A mode is the place of its name among its kind's names, the last one too;
// a name of none of them is reported with the name and the first mode used.
TEST_F(ConfigTest, ModesAreTheirNamesPlacesAndUnknownNamesTakeTheFirst) {
    {
        TraceCapture trace;
        load(R"({"scaleMode": "SCALE_TO_FIT_FULLSCREEN", "physicsMode": "MINIMAL_PHYSICS"})");
        // Places count from zero: NO_SCALING is 0 and this name is 5, while NORMAL_PHYSICS,
        // SIMPLE_PHYSICS and MINIMAL_PHYSICS are 0, 1 and 2. Reordering the names would change the
        // stored numbers.
        EXPECT_EQ(Config::scaleMode, 5);
        EXPECT_EQ(Config::physicsMode, 2);
        EXPECT_FALSE(trace.contains("names no"));
    }
    TraceCapture trace;
    load(R"({"scaleMode": "ZOOM", "physicsMode": "HEAVY_PHYSICS"})");
    EXPECT_EQ(Config::scaleMode, 0);
    EXPECT_EQ(Config::physicsMode, 0);
    EXPECT_TRUE(trace.contains("key \"scaleMode\": \"ZOOM\" names no scale mode; NO_SCALING is used"));
    EXPECT_TRUE(
        trace.contains("key \"physicsMode\": \"HEAVY_PHYSICS\" names no physics mode; NORMAL_PHYSICS is used"));
}

TEST_F(ConfigTest, BrokenOrMissingFileFallsBackToDefaultsWithoutStopping) {
    // "[1,2,3]" and "42" are valid JSON but not objects, and they are refused like cut-off or
    // empty text.
    for (const char* text : {"", "   \n", "{\"stageWidth\": 100,", "[1,2,3]", "42", "nonsense"}) {
        SCOPED_TRACE(text);
        clearConfig();
        TraceCapture trace;
        // A live reload is asked for, but after clearConfig there is no earlier configuration to
        // keep, so the defaults are filled in even though the result is false. With a
        // configuration in place the same kind of refusal leaves it untouched, as
        // RefusedOrSilentLiveReloads checks.
        EXPECT_FALSE(Config::loadFromString(text, true));
        ASSERT_TRUE(Config::data);
        EXPECT_EQ(Config::stageWidth, 480);
        EXPECT_EQ(Config::stageHeight, 432);
        EXPECT_DOUBLE_EQ(Config::gameScale, 1.0);
        EXPECT_EQ(Config::toolsetInterfacePort.intValue(), -1);
        ASSERT_FALSE(trace.lines.empty());
        EXPECT_TRUE(trace.contains("config/game-config.json"));
    }
}

TEST_F(ConfigTest, StrayTextAfterTheObjectIsIgnored) {
    TraceCapture trace;
    // Reading ends at the brace that closes the object, so the unbalanced brace in the rest causes
    // no error.
    EXPECT_TRUE(Config::loadFromString(R"({"stageWidth": 320} trailing {junk)", false));
    EXPECT_EQ(Config::stageWidth, 320);
}

// An absent key is not the same as an unusable value: a missing stageWidth gives 0, not 480, and a
// missing port stays null, not -1. An empty scales list counts as no list.
TEST_F(ConfigTest, AbsentKeysTakeTheirAbsentValues) {
    load(R"({"scales": []})");
    EXPECT_EQ(Config::physicsMode, 0);
    EXPECT_EQ(Config::scaleMode, 0);
    EXPECT_FALSE(Config::scales.has_value());
    EXPECT_EQ(Config::stageWidth, 0);
    EXPECT_TRUE(Config::toolsetInterfacePort.isNull());

    load(R"({"scales": ["2x", "huge", "1.5x"], "scaleMode": "SCALE_TO_FIT_FILL", "physicsMode": "SIMPLE_PHYSICS",
             "toolsetInterfacePort": 8080, "buildConfig": {"a": [1]}})");
    ASSERT_TRUE(Config::scales.has_value());
    // The unreadable "huge" becomes 1.0 in its own place, so the list keeps its length and the
    // later entries keep their positions.
    EXPECT_EQ(*Config::scales, (std::vector<double>{2.0, 1.0, 1.5}));
    EXPECT_EQ(Config::scaleMode, 4);
    EXPECT_EQ(Config::physicsMode, 1);
    EXPECT_EQ(Config::toolsetInterfacePort.intValue(), 8080);
    EXPECT_EQ(Config::jsonText(Config::buildConfig), R"({"a":[1]})");
}

TEST_F(ConfigTest, ConditionalBlocksMergeOnlyForSetDefines) {
    struct Case {
        const char* json;
        bool showConsole;
        int stageWidth;
    };
    // A stageWidth of 0 is expected where no applied block or plain member sets it, since that is
    // the value of an absent key.
    const Case cases[] = {
        // A block of a set define applies; one of an unset define is dropped.
        {R"({"stageWidth":1,"config-desktop":{"showConsole":true}})", true, 1},
        {R"({"stageWidth":1,"config-ios":{"showConsole":true}})", false, 1},
        // Nested blocks apply only when both defines are set.
        {R"({"config-desktop":{"config-linux":{"showConsole":true}}})", true, 0},
        {R"({"config-desktop":{"config-android":{"showConsole":true}}})", false, 0},
        {R"({"config-html5":{"config-desktop":{"showConsole":true}}})", false, 0},
        // The block overrides the plain value wherever it stands in the file.
        {R"({"config-windows":{"stageWidth":2},"stageWidth":1})", false, 2},
        {R"({"stageWidth":1,"config-windows":{"stageWidth":2}})", false, 2},
        // Two applicable blocks: the later by name wins.
        {R"({"config-desktop":{"stageWidth":2},"config-linux":{"stageWidth":3}})", false, 3},
        // Inside a block, its own blocks override its plain members.
        {R"({"config-desktop":{"config-native":{"stageWidth":5},"stageWidth":4}})", false, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        clearConfig();
        load(c.json);
        EXPECT_EQ(Config::showConsole, c.showConsole);
        EXPECT_EQ(Config::stageWidth, c.stageWidth);
        // Block keys must be gone from the merged data whether their block applied or not. rfind
        // with position 0 can match only at the start of the name, so it returns 0 just for names
        // that begin with the prefix.
        for (const auto& [name, value] : *Config::data) EXPECT_NE(name.rfind("config-", 0), 0u) << name;
    }
}

// Merging is shallow: the block's "keys" object replaces the plain one, so "left" and "right" are
// lost and only "jump" remains. A block that is no object is reported, and the other block still
// applies.
TEST_F(ConfigTest, ObjectsAreReplacedWholeAndBadBlocksReported) {
    TraceCapture trace;
    load(R"({"keys":{"left":["LEFT"],"right":["RIGHT"]},"config-desktop":{"keys":{"jump":["SPACE"]}},
             "config-linux":5})");
    EXPECT_EQ(Config::jsonText(Dynamic(Config::keys)), R"({"jump":["SPACE"]})");
    EXPECT_TRUE(trace.contains("key \"config-linux\""));
}

TEST_F(ConfigTest, TheBuildHoldsTheLinuxDesktopDefines) {
    // "windows" is set along with "linux", and the config-windows cases of the merging test depend
    // on that.
    for (const char* name : {"linux", "desktop", "native", "windows", "cpp"}) EXPECT_EQ(Config::defines.count(name), 1u) << name;
    for (const char* name : {"ios", "android", "html5", "flash", "mobile", "web"}) EXPECT_EQ(Config::defines.count(name), 0u) << name;
}

// Counts the hook calls and keeps the last argument of each hook that takes one. lastStats and
// lastDebug start at the opposite of what the live reload test expects, so a hook that stored
// nothing would show.
struct Reactions {
    int reloadGame = 0, reloadScreen = 0, tracing = 0, stats = 0, debug = 0;
    bool lastStats = false, lastTracing = false, lastDebug = true;
    // The hooks hold a plain pointer to this object, so it must stay alive and in place while a
    // load may still call them.
    void install() {
        Config::hooks.reloadGame = [this] { ++reloadGame; };
        Config::hooks.reloadScreen = [this] { ++reloadScreen; };
        Config::hooks.setupTracing = [this](bool on) { ++tracing, lastTracing = on; };
        Config::hooks.setStatsVisible = [this](bool on) { ++stats, lastStats = on; };
        Config::hooks.setDebugDraw = [this](bool on) { ++debug, lastDebug = on; };
    }
};

TEST_F(ConfigTest, LiveReloadLogsAndReactsToChangedKeys) {
    Reactions r;
    r.install();
    const char* base = R"({"stageWidth":480,"physicsMode":"NORMAL_PHYSICS","keys":{"left":["LEFT"]},
                           "showConsole":false,"releaseMode":false,"debugDraw":true})";
    // The first load has nothing to compare with and calls no hook, even with live reload on. The
    // counts of exactly 1 further down depend on this.
    ASSERT_TRUE(Config::loadFromString(base, true));
    // Input takes its bindings from the first configuration here, so the later check on "left" can
    // show that the live reload itself renews them.
    Input::loadInputConfig();
    ASSERT_TRUE(Config::loadFromString(base, true));  // same text: nothing changes

    {
        TraceCapture trace;
        Config::loadFromString(R"({"stageWidth":480,"physicsMode":"NORMAL_PHYSICS","keys":{"left":["A"]},
                                   "showConsole":false,"releaseMode":false,"debugDraw":true})", true);
        // Comparing the whole list also proves that the unchanged keys were not logged.
        EXPECT_EQ(trace.lines, (std::vector<std::string>{R"(value of keys changed: {"left":["LEFT"]} -> {"left":["A"]})"}));
        // 65 is the character code of "A".
        EXPECT_EQ(Input::getKeys("left")->front().toInt(), 65);
        EXPECT_EQ(r.reloadGame + r.reloadScreen, 0);
    }
    {
        TraceCapture trace;
        Config::loadFromString(R"({"stageWidth":320,"physicsMode":"SIMPLE_PHYSICS","keys":{"left":["A"]},
                                   "showConsole":true,"releaseMode":true,"debugDraw":false,"newKey":1})", true);
        // The five lines are for stageWidth, physicsMode, showConsole, releaseMode and debugDraw.
        // The added newKey gets none, because a key without an earlier value is not logged.
        EXPECT_EQ(trace.lines.size(), 5u);
        EXPECT_TRUE(trace.contains("value of stageWidth changed: 480 -> 320"));
        EXPECT_TRUE(trace.contains("value of physicsMode changed: NORMAL_PHYSICS -> SIMPLE_PHYSICS"));
        EXPECT_FALSE(trace.contains("newKey"));
        // These changes together bring one game reload and no screen reload, though stageWidth is
        // among them. When stageWidth changes alone, at the end of this test, the screen reload
        // runs instead.
        EXPECT_EQ(r.reloadGame, 1);
        EXPECT_EQ(r.reloadScreen, 0);
        EXPECT_EQ(r.stats, 1);
        EXPECT_TRUE(r.lastStats);
        EXPECT_EQ(r.tracing, 1);
        // releaseMode going to true comes with a tracing call of false, so the two flags are
        // opposites.
        EXPECT_FALSE(r.lastTracing);
        EXPECT_EQ(r.debug, 1);
        EXPECT_FALSE(r.lastDebug);
        EXPECT_EQ(Config::stageWidth, 320);
    }
    {
        TraceCapture trace;  // a dropped key compares as changed to null
        Config::loadFromString(R"({"stageWidth":320,"physicsMode":"SIMPLE_PHYSICS","keys":{"left":["A"]},
                                   "showConsole":true,"releaseMode":true,"debugDraw":false})", true);
        // newKey was kept in the data although its arrival was not logged, which is why its old
        // value 1 can be shown now.
        EXPECT_EQ(trace.lines, (std::vector<std::string>{"value of newKey changed: 1 -> null"}));
        Config::loadFromString(R"({"stageWidth":100,"physicsMode":"SIMPLE_PHYSICS","keys":{"left":["A"]},
                                   "showConsole":true,"releaseMode":true,"debugDraw":false})", true);
        EXPECT_EQ(r.reloadScreen, 1);
    }
}

// A refused text changes neither the fields nor the data once a configuration is held. A load with
// live reload off does change the fields, but logs nothing and calls no hook.
TEST_F(ConfigTest, RefusedOrSilentLiveReloads) {
    Reactions r;
    r.install();
    ASSERT_TRUE(Config::loadFromString(R"({"stageWidth":480,"showConsole":false})", true));
    {
        TraceCapture trace;
        EXPECT_FALSE(Config::loadFromString(R"({"stageWidth": 100, )", true));
        EXPECT_EQ(Config::stageWidth, 480);
        // The field and the map are stored separately, so both are checked for being left alone.
        EXPECT_EQ(Config::data->at("stageWidth").toInt(), 480);
        EXPECT_TRUE(trace.contains("config/game-config.json"));
    }
    {
        TraceCapture trace;
        EXPECT_TRUE(Config::loadFromString(R"({"stageWidth":200,"showConsole":true})", false));
        EXPECT_EQ(Config::stageWidth, 200);
        EXPECT_TRUE(trace.lines.empty());
        EXPECT_EQ(r.stats + r.reloadScreen, 0);
    }
}

TEST_F(ConfigTest, OperationsAndStaticsAnswerByName) {
    const runtime::ClassInfo* cls = runtime::classes::find("com.corvex.Config");
    ASSERT_NE(cls, nullptr);
    Reactions r;
    r.install();
    Dynamic load = cls->getStaticByName("loadFromString").second;
    EXPECT_TRUE(load.call({Dynamic(R"({"stageWidth":10})")}).toBool());
    EXPECT_EQ(Config::stageWidth, 10);
    load.call({Dynamic(R"({"stageWidth":20})")});  // applyLive left out: a live reload
    // Only the step from 10 to 20 counts, since the first call had no earlier configuration to
    // compare with.
    EXPECT_EQ(r.reloadScreen, 1);
    EXPECT_EQ(cls->getStaticByName("stageWidth").second.toInt(), 20);

    // The key definitions are the map itself; the defines cannot be written.
    load.call({Dynamic(R"({"keys":{"left":["LEFT"]}})"), Dynamic(false)});
    EXPECT_EQ(cls->getStaticByName("keys").second.textMap(), Config::keys);
    // The refusal is told by the false result alone, so the next line checks that the old set is
    // still in place.
    EXPECT_FALSE(cls->setStaticByName("defines", Dynamic::newTextMap()));
    EXPECT_EQ(cls->getStaticByName("defines").second.textMap()->count("linux"), 1u);

    auto block = std::make_shared<runtime::TextMap>();
    (*block)["a"] = Dynamic(2);
    auto ios = std::make_shared<runtime::TextMap>();
    (*ios)["b"] = Dynamic(3);
    auto source = std::make_shared<runtime::TextMap>();
    (*source)["a"] = Dynamic(1);
    (*source)["config-linux"] = Dynamic(block);
    (*source)["config-ios"] = Dynamic(ios);
    // The linux block raises "a" from 1 to 2, and the ios block with "b" is dropped, so loadMap
    // follows the same rules for a map built in code as for parsed text.
    Dynamic merged = cls->getStaticByName("loadMap").second.call({Dynamic(source), Dynamic()});
    ASSERT_TRUE(merged.isTextMap());
    EXPECT_EQ(Config::jsonText(merged), R"({"a":2})");
    Dynamic copy = cls->getStaticByName("asMap").second.call({Dynamic(source)});
    copy.textMap()->erase("a");
    EXPECT_EQ(source->count("a"), 1u) << "asMap makes a new map";
}

// A text nested `levels` deep, objects and lists taking turns.
std::string nested(int levels) {
    std::string open, close;
    // Even steps open an object and odd steps a list, so nested(2) gives {"a":[1]}.
    for (int i = 0; i < levels; ++i) {
        open += i % 2 ? "[" : "{\"a\":";
        close += i % 2 ? "]" : "}";
    }
    // The closers were gathered in opening order. Each is a single character, so reversing the
    // text puts the innermost first.
    std::reverse(close.begin(), close.end());
    return open + "1" + close;
}

// The configuration file in a folder of its own, read by load() from there.
class ConfigFileTest : public ConfigTest {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dir_ = std::filesystem::temp_directory_path() / ("config-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "config");
        previous_ = std::filesystem::current_path();
        // Config::FILE_PATH is relative, so moving the current directory is what makes
        // Config::load read the test's file. The directory belongs to the whole process, hence the
        // saved path that TearDown restores.
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        // The process leaves the folder before it is deleted, so that it is not left with a
        // current directory that no longer exists.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }
    void write(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a following load. Opening also empties the file, so a second write replaces the first.
        std::ofstream(dir_ / Config::FILE_PATH, std::ios::binary) << text;
    }

private:
    std::filesystem::path dir_, previous_;
};

// Nesting is bounded while the file is parsed: a file of a few hundred
// kilobytes nested 100,000 deep is refused with a message, and the game
// starts on the defaults; the deepest accepted file loads.
TEST_F(ConfigFileTest, DeepNestingIsRefusedWhileParsing) {
    // The wrapping object adds one level of its own. With the limit of 100, 99 nested levels make
    // 100 in all and load, while 100 make 101 and are refused.
    const std::string wrap = "{\"stageWidth\":320,\"buildConfig\":";
    struct Case {
        int levels;
        bool refused;
    } cases[] = {{100'000, true}, {10'000, true}, {int(Config::MAX_DEPTH), true}, {int(Config::MAX_DEPTH) - 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        clearConfig();
        write(wrap + nested(c.levels) + "}");
        TraceCapture trace;
        Config::load();
        if (c.refused) {
            EXPECT_TRUE(trace.contains("config/game-config.json: not valid JSON (nested deeper than 100 levels)"));
            EXPECT_EQ(Config::stageWidth, 480);  // the defaults
        } else {
            EXPECT_TRUE(trace.lines.empty());
            EXPECT_EQ(Config::stageWidth, 320);
            // Getting the same text back shows that the deepest accepted value was kept whole, not
            // cut short.
            EXPECT_EQ(Config::jsonText(Config::buildConfig), nested(c.levels));
        }
    }
    // A live reload nested too deep leaves the configuration as it was.
    EXPECT_FALSE(Config::loadFromString(nested(100'000), true));
    // The 320 comes from the last case, the only accepted one, so that case has to stay at the end
    // of the table.
    EXPECT_EQ(Config::stageWidth, 320);
}

TEST_F(ConfigFileTest, TheSizeIsCappedBeforeReading) {
    // The padding alone fills the limit, and the 27 characters around it push the text over, to
    // 1048603 bytes. The text is otherwise valid JSON, so only its size can be the reason for
    // refusal.
    std::string big = "{\"stageWidth\":320,\"pad\":\"" + std::string(Config::MAX_FILE_BYTES, 'x') + "\"}";
    write(big);
    TraceCapture trace;
    Config::load();
    EXPECT_TRUE(trace.contains("config/game-config.json: the configuration is " + std::to_string(big.size()) +
                               " bytes, more than 1048576; the defaults are used"));
    EXPECT_EQ(Config::stageWidth, 480);
    EXPECT_FALSE(Config::loadFromString(big, true));  // the same text from the live link
    // A refused file does no lasting harm: once a small one takes its place, the next load reads
    // it.
    write("{\"stageWidth\":320}");
    Config::load();
    EXPECT_EQ(Config::stageWidth, 320);
}

// A FIFO (or any file that is no regular file) in place of the configuration
// is refused at once, never waited on. Should a read wait, a writer opens
// and closes the FIFO after two seconds so that the test ends and fails.
TEST_F(ConfigFileTest, AFifoInPlaceOfTheFileIsRefusedNotWaitedOn) {
    // Opening a FIFO for reading normally blocks until some writer opens it, and nothing here does
    // so except the helper thread below.
    ASSERT_EQ(::mkfifo(Config::FILE_PATH, 0600), 0);
    std::mutex m;
    std::condition_variable cv;
    bool loaded = false, waited = false;
    std::thread unblock([&] {
        std::unique_lock<std::mutex> lock(m);
        // The predicate covers a load that finished before this wait began, as well as wakeups
        // without a cause.
        if (cv.wait_for(lock, std::chrono::seconds(2), [&] { return loaded; })) return;
        // With O_NONBLOCK, opening a FIFO for writing fails at once when nobody has it open for
        // reading. A valid descriptor therefore means that a reader is there, and the helper
        // cannot get stuck itself.
        const int fd = ::open(Config::FILE_PATH, O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            waited = true;
            ::close(fd);
        }
    });
    TraceCapture trace;
    Config::load();
    {
        // Setting the flag under the mutex keeps the helper from missing the notice between
        // testing the flag and going to sleep.
        std::lock_guard<std::mutex> lock(m);
        loaded = true;
    }
    cv.notify_one();
    // The join must come before waited is read: it makes the helper's write visible without the
    // lock, and it ends the thread before the mutex and condition variable it uses are destroyed.
    unblock.join();
    EXPECT_FALSE(waited);
    EXPECT_TRUE(trace.contains("config/game-config.json: not a regular file: config/game-config.json; the defaults are used"))
        << ::testing::PrintToString(trace.lines);
    EXPECT_EQ(Config::stageWidth, 480);
}

// The port is checked where the configuration is read: anything but a number
// from -1 to 65535 is reported with the key and means no link.
TEST_F(ConfigTest, TheLinkPortIsCheckedWhereItIsRead) {
    // Unlike the size fields, the port takes no text or boolean: "8080" in quotes and true are
    // both reported. A fraction is cut, so 8080.7 gives 8080, and null stays null without a
    // message.
    struct Case {
        const char* value;
        Dynamic port;
        bool reported;
    } cases[] = {
        {"8080", 8080, false},       {"8080.7", 8080, false},   {"0", 0, false},
        {"65535", 65535, false},     {"-1", -1, false},         {"\"8080\"", -1, true},
        {"65536", -1, true},         {"70000", -1, true},       {"-5", -1, true},
        {"1e300", -1, true},         {"-1e300", -1, true},
        {"99999999999999999999", -1, true}, {"true", -1, true}, {"[8080]", -1, true},
        {"null", Dynamic(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TraceCapture trace;
        // The value is pasted in as raw JSON, so a case that means text must carry its own quotes.
        load(std::string("{\"toolsetInterfacePort\":") + c.value + "}");
        EXPECT_EQ(Config::toolsetInterfacePort, c.port);
        // The stored port is an int or null, never a floating number, even when the file held
        // 8080.7.
        EXPECT_EQ(Config::toolsetInterfacePort.isInt() || Config::toolsetInterfacePort.isNull(), true);
        EXPECT_EQ(trace.contains("key \"toolsetInterfacePort\": expected a port from 0 to 65535"), c.reported);
    }
}

// A number beyond a double's range makes the file invalid; one written into
// the configuration by name is reported and the default taken, never carried
// into sizes or integers.
TEST_F(ConfigTest, InfiniteNumbersTakeTheDefault) {
    {
        TraceCapture trace;
        EXPECT_FALSE(Config::loadFromString(R"({"gameScale":1e400})", false));
        EXPECT_TRUE(trace.contains("not valid JSON"));
    }
    TraceCapture trace;
    // Filling the map directly goes around the parser, which would have refused such numbers.
    // setStaticFields then converts them as it finds them.
    Config::data = std::make_shared<runtime::TextMap>();
    (*Config::data)["gameScale"] = std::numeric_limits<double>::infinity();
    (*Config::data)["stageWidth"] = -std::numeric_limits<double>::infinity();
    (*Config::data)["stageHeight"] = std::nan("");
    (*Config::data)["toolsetInterfacePort"] = std::nan("");
    Config::setStaticFields();
    EXPECT_DOUBLE_EQ(Config::gameScale, 1.0);
    EXPECT_TRUE(trace.contains("key \"gameScale\""));
    // Integer fields turn these values into ints instead of taking 480 and 432: minus infinity
    // stops at the smallest int, and NaN becomes 0.
    EXPECT_EQ(Config::stageWidth, INT_MIN);
    EXPECT_EQ(Config::stageHeight, 0);
    EXPECT_EQ(Config::toolsetInterfacePort, Dynamic(-1));
}

}  // namespace
}  // namespace config_test
