// The scripting interface's value operations: comparisons, random numbers,
// base-64 text, the outside-service stand-ins and web addresses.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "platform/web/Browser.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace {

using com::corvex::Engine;
using com::corvex::behavior::Script;
using runtime::Dynamic;
namespace fs = std::filesystem;

// The table fixes the rules of sameAs: numbers and booleans compare by value across their types,
// the text "3" does not equal the number 3, null equals null but not 0, NaN differs even from
// another NaN, texts compare by content and lists by identity.
TEST(ScriptApi2Values, SameAsFollowsDynamicEquality) {
    // Kept in a variable so that one row can hold the same list object twice. The last row sets it
    // against a second, equally empty list, which must compare unequal although the contents
    // match.
    auto list = Dynamic::newList();
    struct Case {
        Dynamic a, b;
        bool equal;
    } cases[] = {
        {Dynamic(3), Dynamic(3.0), true},
        {Dynamic(true), Dynamic(1), true},
        {Dynamic(false), Dynamic(0.0), true},
        {Dynamic("3"), Dynamic(3), false},
        {Dynamic(), Dynamic(), true},
        {Dynamic(), Dynamic(0), false},
        {Dynamic(std::nan("")), Dynamic(std::nan("")), false},
        {Dynamic("abc"), Dynamic("abc"), true},
        {list, list, true},
        {list, Dynamic::newList(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Script::sameAs(c.a, c.b), c.equal) << c.a.toText() << " vs " << c.b.toText();
    // The first argument is tried against the two that follow, under the same rules as sameAs: 2
    // misses 1 but matches 2.0, while the text "2" in the next line does not count as a match.
    EXPECT_TRUE(Script::sameAsAny(Dynamic(2), Dynamic(1), Dynamic(2.0)));
    EXPECT_FALSE(Script::sameAsAny(Dynamic(2), Dynamic(1), Dynamic("2")));
}

TEST(ScriptApi2Values, PrimitivesAndSetValues) {
    // Primitive here means a boolean or a number. Text is not primitive, even when it spells a
    // number, and neither are null and lists.
    EXPECT_TRUE(Script::isPrimitive(Dynamic(true)));
    EXPECT_TRUE(Script::isPrimitive(Dynamic(2.5)));
    EXPECT_TRUE(Script::isPrimitive(Dynamic(0)));
    EXPECT_FALSE(Script::isPrimitive(Dynamic("1")));
    EXPECT_FALSE(Script::isPrimitive(Dynamic()));
    EXPECT_FALSE(Script::isPrimitive(Dynamic::newList()));

    // Having a value is not the same as being true: 0, false, 0.0 and an empty list count as set,
    // and so does a text of one blank. Null does not.
    EXPECT_TRUE(Script::hasValue(Dynamic(0)));
    EXPECT_TRUE(Script::hasValue(Dynamic(false)));
    EXPECT_TRUE(Script::hasValue(Dynamic(0.0)));
    EXPECT_TRUE(Script::hasValue(Dynamic::newList()));
    EXPECT_TRUE(Script::hasValue(Dynamic(" ")));
    EXPECT_FALSE(Script::hasValue(Dynamic("")));
    EXPECT_FALSE(Script::hasValue(Dynamic()));
}

TEST(ScriptApi2Values, TextOrderIsByUnsignedBytes) {
    // Upper case sorts before lower case, since 'Z' is 0x5A and 'a' is 0x61. A dictionary order
    // would give the opposite answer.
    EXPECT_TRUE(Script::strCompareBefore("Zebra", "apple"));
    // A text that is a prefix of another sorts before it.
    EXPECT_TRUE(Script::strCompareBefore("abc", "abcd"));
    // Both comparisons are strict, so for equal texts neither "before" nor "after" holds.
    EXPECT_FALSE(Script::strCompareBefore("abc", "abc"));
    EXPECT_FALSE(Script::strCompareAfter("abc", "abc"));
    EXPECT_TRUE(Script::strCompareAfter("b", "a"));
    // A byte from 0x80 on sorts after every ASCII byte.
    EXPECT_TRUE(Script::strCompareBefore("z", "\xC3\xA9"));
    // The third argument picks the direction by its sign: a negative one asks whether the first
    // text sorts before the second, zero or a positive one whether it sorts after. Zero is
    // therefore no test for equality.
    EXPECT_TRUE(Script::strCompare("b", "a", 0));
    EXPECT_TRUE(Script::strCompare("b", "a", 5));
    EXPECT_FALSE(Script::strCompare("b", "a", -1));
    EXPECT_TRUE(Script::strCompare("a", "b", -1));
    for (int way : {-1, 0, 1}) EXPECT_FALSE(Script::strCompare("same", "same", way));
}

TEST(ScriptApi2Values, RandomNumbersStayInTheirRanges) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        double r = Script::randomFloat();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        // Steps of 2^-32.
        ASSERT_EQ(std::floor(r * 4294967296.0), r * 4294967296.0);
        EXPECT_EQ(Script::randomInt(3, 3), 3);
        // The bounds may come in either order, and both ends can be drawn: (5, 2) gives 2, 3, 4 or
        // 5.
        int v = Script::randomInt(5, 2);
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 5);
        seen.insert(v);
        // Swapped bounds work here too, but the upper one is excluded, as with randomFloat. Equal
        // bounds, as in the call with (4, 4) below, return that number.
        double f = Script::randomFloatBetween(5, 1);
        ASSERT_GE(f, 1.0);
        ASSERT_LT(f, 5.0);
        EXPECT_EQ(Script::randomFloatBetween(4, 4), 4.0);
    }
    // Proves that both end values do turn up. With 2000 draws from four values, the chance of
    // missing one is too small to matter.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
    // The widest range neither overflows nor leaves the 32-bit integers.
    for (int i = 0; i < 100; ++i) {
        // The range holds 2^32 values, a count that does not fit 32 bits. Any int is a valid
        // answer, so the result is dropped and the call just has to complete.
        int w = Script::randomInt(INT32_MIN, INT32_MAX);
        (void)w;
        // From -2 to 2147483646 there are 2147483649 values, more than INT32_MAX. A count kept in
        // a signed 32-bit integer would wrap and could yield numbers below the lower bound.
        EXPECT_GE(Script::randomInt(-2, INT32_MAX - 1), -2);
    }
}

// Expected texts from Python's base64.b64encode.
TEST(ScriptApi2Values, ToBase64MatchesPython) {
    // Forty bytes make thirteen full groups of three and one byte over, so the expected text has
    // 14 * 4 = 56 characters and ends in two padding signs.
    std::vector<std::uint8_t> forty;
    for (int i = 0; i < 40; ++i) forty.push_back(static_cast<std::uint8_t>(i));
    // The short rows cover one, two and three bytes, hence two, one and no padding signs. Later
    // rows bring in '+' and '/', the two characters of the alphabet that are neither letters nor
    // digits.
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string text;
    } cases[] = {
        {{}, ""},
        {{65}, "QQ=="},
        {{65, 66}, "QUI="},
        {{65, 66, 67}, "QUJD"},
        {{0, 255, 128, 64, 1}, "AP+AQAE="},
        {forty, "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJw=="},
        {{255, 0, 0, 255}, "/wAA/w=="},
    };
    for (const auto& c : cases) EXPECT_EQ(Script::toBase64(c.bytes), c.text);
}

TEST(ScriptApi2Values, ServicesAnswerAsAGuestWithoutThem) {
    // The second round runs after the two init calls of the first, so it shows that initialising
    // does not change the guest answers.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(Script::kongregateIsGuest());
        EXPECT_EQ(Script::kongregateGetUsername(), "Guest");
        EXPECT_EQ(Script::kongregateGetUserID(), 0);
        for (int kind : {-1, 0, 1, 7}) EXPECT_FALSE(Script::getGPGConnectionInfo(kind));
        Script::kongregateInitAPI();
        Script::initGooglePlayGames();
    }
    // No expectations from here on: these calls have no result to check, and the test passes as
    // long as they return without throwing. The vibration length may be absent.
    Script::vibrate(std::nullopt);
    Script::vibrate(2.0);
    Script::showKeyboard();
    Script::setKeyboardText("x");
    Script::hideKeyboard();
    Script::showAlert("t", "m");
    Script::setIconBadgeNumber(3);
    Script::submitGPGScore("b", 1);
    Script::newgroundsShowAd();
}

// Replaces the browser with a small shell script that writes its arguments to a log, one per line,
// so a test can see what would have been opened. Trace messages are collected alongside, because
// refused addresses are reported there.
struct ScriptApi2Web : ::testing::Test {
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("brenic-script2-web-" + std::to_string(::getpid()));
    fs::path log = dir / "args.txt";
    std::vector<std::string> traces;
    void SetUp() override {
        fs::create_directories(dir);
        fs::path script = dir / "opener.sh";
        // The stream is a temporary, closed at the end of this statement. The script must be
        // closed before it is run, since Linux refuses to execute a file still open for writing.
        // The quoted "$@" keeps an argument with blanks or special characters in one piece.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << log.string()
                              << "\n";
        fs::permissions(script, fs::perms::owner_all);
        platform::web::setBrowserCommand({script.string()});
        // The sink captures this fixture, so TearDown has to remove it before the object goes
        // away.
        runtime::setTraceSink([this](const runtime::TracePosition&, const std::string& text, const std::string&) {
            traces.push_back(text);
        });
    }
    void TearDown() override {
        runtime::setTraceSink(nullptr);
        platform::web::setBrowserCommand({"xdg-open"});
        fs::remove_all(dir);
    }
    // The opener runs as a separate process, so this polls for its log for up to 500 * 5 ms = 2.5
    // s. The shell creates the file before the loop writes to it, hence the further pause. If no
    // log appears the result is empty and the callers' size checks fail.
    std::vector<std::string> openedArguments() {
        for (int i = 0; i < 500 && !fs::exists(log); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(log);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(ScriptApi2Web, SimpleTweetOpensTheSharePageWithTheEncodedMessage) {
    Script::simpleTweet("Hello world", "a.b/c");
    auto args = openedArguments();
    ASSERT_EQ(args.size(), 1u);
    // Message and address are joined by one blank and encoded together: a blank becomes %20 and
    // '/' becomes %2F, while '.' stays.
    const std::string tail = "/home?status=Hello%20world%20a.b%2Fc";
    // Must hold before the next line, where the unsigned subtraction would otherwise wrap around.
    ASSERT_GE(args[0].size(), tail.size());
    EXPECT_EQ(args[0].substr(args[0].size() - tail.size()), tail);
    EXPECT_EQ(args[0].rfind("https://", 0), 0u);
}

TEST_F(ScriptApi2Web, AnAddressReachesTheOpenerAsOneArgumentAndOtherSchemesAreRefused) {
    // Every special character here means something to a shell. Getting the address back unchanged,
    // as a single argument, shows that no shell parsed it on the way.
    std::string url = "http://example.com/?q=$(id)&x=`id`;y=1|cat";
    Script::openURLInBrowser(url);
    auto args = openedArguments();
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0], url);

    // The first call left a log behind. Without removing it, the check for its absence below could
    // not pass.
    fs::remove(log);
    Script::openURLInBrowser("file:///etc/passwd");
    Script::openURLInBrowser("--version");
    // A refused address produces no event to wait for, so the test allows an opener some time to
    // write its log before checking that none exists.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(log));
    // One message for each of the two refused addresses, and none for the accepted one.
    EXPECT_EQ(traces.size(), 2u);
}

TEST_F(ScriptApi2Web, RequestsToOtherSchemesAreNotSent) {
    Script::visitURL("file:///etc/passwd", Dynamic());
    Script::postToURL("ftp://example.com/", std::string("a=1"), Dynamic());
    // Both requests are refused with a message apiece. The assertion stops the test before
    // traces[0] is read from an empty list.
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_NE(traces[0].find("file:///etc/passwd"), std::string::npos);
}

}  // namespace
