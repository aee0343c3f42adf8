/*
 * Checks trace output, the value carried by a failure, and the ordered reset of class-level state.
 * The trace tests swap in a sink that collects every line, so position, text and finished output
 * can be compared, and put the global settings back afterwards. The reset tests register callbacks
 * at namespace scope or once per process, then run them all and read the order from a string that
 * each callback appends to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Dynamic.h"
#include "runtime/Failure.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"

namespace {

// One call of the sink: text is the traced value alone, written the finished line with its line
// break and, when switched on, the position in front.
struct Line {
    std::string file;
    int line;
    std::string text;
    std::string written;
};

class Tracing : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda holds this fixture's address, so TearDown must take the sink out before the
        // fixture is gone. The DefaultTraceSink test also needs no sink left behind.
        runtime::setTraceSink([this](const runtime::TracePosition& p, const std::string& text, const std::string& l) {
            lines.push_back({std::string(p.fileName()), p.line, text, l});
        });
    }
    void TearDown() override {
        runtime::setTraceSink(nullptr);
        runtime::setTraceEnabled(true);
        runtime::setTraceShowsPosition(true);
    }
    std::vector<Line> lines;
};

TEST_F(Tracing, LineCarriesFileNameAndLine) {
    // The trace has to stay on the very next line, or the expected number is wrong.
    const int here = __LINE__ + 1;
    RUNTIME_TRACE("hello");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].file, "TraceAndStaticsTest.cpp");
    EXPECT_EQ(lines[0].line, here);
    EXPECT_EQ(lines[0].text, "hello");
    EXPECT_EQ(lines[0].written, "TraceAndStaticsTest.cpp:" + std::to_string(here) + ": hello\n");
}

TEST_F(Tracing, ValuesTraceByTheirTextForm) {
    RUNTIME_TRACE(runtime::Dynamic(2.0));
    RUNTIME_TRACE(runtime::Dynamic());
    RUNTIME_TRACE(runtime::Dynamic::newList({1, "a"}));
    RUNTIME_TRACE(std::string("s"));
    RUNTIME_TRACE(0);
    RUNTIME_TRACE(2.5);
    RUNTIME_TRACE(true);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4].text, "0");
    EXPECT_EQ(lines[5].text, "2.5");
    EXPECT_EQ(lines[6].text, "true");
    EXPECT_EQ(lines[0].text, "2");
    EXPECT_EQ(lines[1].text, "null");
    EXPECT_EQ(lines[2].text, "[1,a]");
    EXPECT_EQ(lines[3].text, "s");
}

// The second trace leaves nothing in the sink, so one line remains, written without a position.
TEST_F(Tracing, TextAloneAndSilenced) {
    runtime::setTraceShowsPosition(false);
    RUNTIME_TRACE("plain");
    runtime::setTraceEnabled(false);
    RUNTIME_TRACE("unseen");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].written, "plain\n");
}

TEST(TracePosition, FileNameDropsFolders) {
    struct Case {
        const char* path;
        const char* name;
    };
    // Both kinds of slash end a folder, and a path ending in one leaves an empty name.
    const Case cases[] = {{"/a/b/C.cpp", "C.cpp"}, {"C.cpp", "C.cpp"}, {"a\\b\\D.cpp", "D.cpp"}, {"dir/", ""}};
    for (const auto& c : cases) EXPECT_EQ((runtime::TracePosition{c.path, 1, ""}.fileName()), c.name);
}

TEST(DefaultTraceSink, WritesToStandardOutput) {
    testing::internal::CaptureStdout();
    runtime::trace(runtime::TracePosition{"x/Y.cpp", 7, "f"}, "to stdout");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Y.cpp:7: to stdout\n");
}

TEST(FailureValue, CarriesItsValue) {
    struct Case {
        runtime::Failure failure;
        bool text;
        const char* what;
    };
    // isText follows the type of the value, so an empty text still counts as text, while 3 and
    // null do not and reach what() in their text form.
    const Case cases[] = {
        {runtime::Failure("Invalid field:x"), true, "Invalid field:x"},
        {runtime::Failure(std::string()), true, ""},
        {runtime::Failure(runtime::Dynamic(3)), false, "3"},
        {runtime::Failure(runtime::Dynamic()), false, "null"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.failure.isText(), c.text);
        EXPECT_STREQ(c.failure.what(), c.what);
    }
    try {
        throw runtime::Failure("up the stack");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "up the stack");
    }
}

// Class-level state of three pretend classes and the order of their resets.
std::string resetOrder;
int engineCounter = 5;
struct Engine {
    static void resetStatics() {
        resetOrder += "E";
        engineCounter = 0;
    }
};
struct Utils {
    static void resetStatics() { resetOrder += "U"; }
};
struct Input {
    static void resetStatics() { resetOrder += "I"; }
};

// Lower numbers run first: 10, 20, 1000 gives "UIE", although Engine is registered first.
RUNTIME_STATICS_RESET(Engine, 1000)
RUNTIME_STATICS_RESET(Utils, 10)
RUNTIME_STATICS_RESET(Input, 20)

TEST(Statics, ResetRunsInOrder) {
    resetOrder.clear();
    engineCounter = 5;
    runtime::resetAllStatics();
    // Other tests' classes may register too; ours keep their relative order.
    std::string ours;
    for (char c : resetOrder)
        if (c == 'E' || c == 'U' || c == 'I') ours += c;
    EXPECT_EQ(ours, "UIE");
    EXPECT_EQ(engineCounter, 0);
}

TEST(Statics, EqualOrdersRunInRegistrationOrder) {
    // Static because the registered callbacks stay for the whole process and write to it in any
    // later reset.
    static std::string seen;
    // Registered once per process: a repeated run must not add them again.
    static const bool registered = [] {
        runtime::registerStaticsReset(-5, [] { seen += "1"; }, "first");
        runtime::registerStaticsReset(-5, [] { seen += "2"; }, "second");
        runtime::registerStaticsReset(-6, [] { seen += "0"; }, "zeroth");
        return true;
    }();
    ASSERT_TRUE(registered);
    seen.clear();
    runtime::resetAllStatics();
    // Order -6 comes before both -5 entries, though it was registered last; those two keep their
    // registration order.
    EXPECT_EQ(seen.substr(0, 3), "012");
}

}  // namespace
