/*
 * Runs small scripts through the parser and interpreter, either directly or through HscriptRunner,
 * and checks the value, the stored globals or the failure text that comes back. It then checks how
 * scripts reach registered classes, objects and the trace sink, and when a lazy map calls its
 * initializer. Several tests write static fields or the process-wide trace sink, so what they set
 * there outlasts the runner that used it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "com/corvex/utils/HscriptRunner.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "com/corvex/utils/ToolsetInterface.h"
#include "com/corvex/utils/script/ClassRef.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Failure.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"

using namespace com::corvex::utils;
using runtime::Dynamic;

namespace {

Dynamic run(script::ScriptInterp& in, const std::string& text) {
    script::ScriptParser p;
    return in.execute(*p.parse(text));
}

// Catches runtime::Failure alone; any other exception type passes through to gtest and fails the
// calling test.
std::string failureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const runtime::Failure& e) {
        return e.text();
    }
    return "";
}

}  // namespace

TEST(UtilsScript, ExpressionsAndStatements) {
    script::ScriptInterp in;
    // One interpreter serves all the rows. Some rows pin evaluation order: 'a' + 1 + 2 goes left
    // to right and gives "a12", not "a3". The while row adds 1 + 3 + 5 + 7 + 9 = 25; its i += 1
    // stands before the continue, or the first even i would loop forever.
    struct Case {
        const char* text;
        Dynamic expected;
    } cases[] = {
        {"1 + 2 * 3", 7},
        {"(1 + 2) * 3", 9},
        {"7 / 2", 3.5},
        {"7 % 3", 1},
        {"-2147483647 - 5", -2147483652.0},  // no silent wrap
        {"'a' + 1 + 2", "a12"},
        {"1 < 2 && !(3 <= 2)", true},
        {"null == null", true},
        {"2 == 2.0", true},
        {"'2' == 2", false},
        {"0x10 + 1.5e1", 31.0},
        {"true ? 'y' : 'n'", "y"},
        {"var a = [1, 2, 3]; a[1] + a.length", 5},
        {"var s = 0; var i = 0; while (i < 10) { i += 1; if (i % 2 == 0) continue; s += i; } s", 25},
        {"var i = 0; while (true) { i = i + 1; if (i > 4) break; } i", 5},
        {"if (1 > 2) 'a' else 'b'", "b"},
        {"return 3; 4", 3},
        {"/* c */ 5 // end", 5},
        {"\"q\\\"uote\\n\"", "q\"uote\n"},
    };
    for (auto& c : cases) EXPECT_EQ(run(in, c.text), c.expected) << c.text;
    // Division yields a float (7 / 2 is 3.5), so 0 / 0 is NaN, which equals nothing, itself
    // included.
    EXPECT_TRUE(run(in, "0 / 0 == 0 / 0") == Dynamic(false));
}

// A plain assignment lands in interp->variables and survives to the next execute; a var
// declaration lives only for the execute that made it.
TEST(UtilsScript, GlobalsPersistLocalsDoNot) {
    HscriptRunner r;
    r.execute("counter = 1; var local = 5");
    r.execute("counter = counter + 1");
    EXPECT_EQ(r.interp->variables.at("counter"), Dynamic(2));
    EXPECT_EQ(r.interp->variables.count("local"), 0u);
    EXPECT_NE(failureOf([&] { r.execute("local + 1"); }).find("Unknown variable: local"), std::string::npos);
    r.registerVar("answer", 42);
    r.execute("counter = answer");
    EXPECT_EQ(r.interp->variables.at("counter"), Dynamic(42));
}

TEST(UtilsScript, ErrorsAreFailuresWithALine) {
    HscriptRunner r;
    for (const char* bad : {"1 +", "foo(", "var", "x = = 2", "'open", "3 = 4", "@"}) {
        std::string f = failureOf([&] { r.execute(bad); });
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with test.
        EXPECT_EQ(f.rfind("line ", 0), 0u) << bad << " -> " << f;
    }
    // Two newlines come first, so lines are counted from 1.
    EXPECT_NE(failureOf([&] { r.execute("\n\nnothing.here"); }).find("line 3"), std::string::npos);
    EXPECT_NE(failureOf([&] { r.execute("x = 5; x()"); }).find("cannot call x"), std::string::npos);
    // The brackets balance, so it is their depth that is refused, not the syntax.
    std::string deep(5000, '(');
    EXPECT_NE(failureOf([&] { r.execute(deep + "1" + std::string(5000, ')')); }).find("nesting too deep"),
              std::string::npos);
    // Lowered so that the endless loop below is cut off quickly.
    r.interp->maxLoopSteps = 1000;
    EXPECT_NE(failureOf([&] { r.execute("while (true) {}"); }).find("loop ran too long"), std::string::npos);
}

// Classes registered under their short name reach their class-level fields
// and methods, and objects their fields and methods, by name.
TEST(UtilsScript, ReachesClassesAndObjectsByName) {
    HscriptRunner r;
    const runtime::ClassInfo* cls = runtime::classes::find("com.corvex.utils.ToolsetInterface");
    ASSERT_TRUE(cls);
    // Must run before registerVar below: it shows that the short name means nothing until it is
    // registered.
    EXPECT_NE(failureOf([&] { r.execute("ToolsetInterface.paused = true"); }).find("Unknown variable"),
              std::string::npos);
    r.registerVar("ToolsetInterface", Dynamic(std::make_shared<script::ClassRef>(*cls)));
    // Cleared first, so that a true afterwards can only come from the script.
    ToolsetInterface::wasPaused = false;
    r.execute("ToolsetInterface.wasPaused = true");
    EXPECT_TRUE(ToolsetInterface::wasPaused);
    ToolsetInterface::wasPaused = false;
    EXPECT_NE(failureOf([&] { r.execute("ToolsetInterface.nothing = 1"); }).find("Invalid field"), std::string::npos);

    auto map = std::make_shared<LazyStringMap>(
        nullptr, runtime::makeFunction([](const runtime::List& a) { return Dynamic("made " + a.at(0).toText()); })
                     .function());
    r.registerVar("lazy", Dynamic(map));
    r.execute("got = lazy.get('k'); lazy.set('x', 3); has = lazy.exists('x')");
    EXPECT_EQ(r.interp->variables.at("got"), Dynamic("made k"));
    EXPECT_EQ(r.interp->variables.at("has"), Dynamic(true));
    // The full dotted name needs no registerVar, unlike the short name above.
    r.execute("m = new com.corvex.utils.HscriptRunner()");
    EXPECT_TRUE(r.interp->variables.at("m").objectAs<HscriptRunner>());
    std::vector<std::string> traced;
    runtime::setTraceSink([&](const runtime::TracePosition&, const std::string& t, const std::string&) {
        traced.push_back(t);
    });
    r.execute("trace('x', 1 + 1)");
    // The sink holds a reference to the local traced, so it must be removed before this test
    // returns.
    runtime::setTraceSink({});
    EXPECT_EQ(traced, std::vector<std::string>{"x, 2"});
}

TEST(UtilsScript, ImageTraceOnlyWhileConnected) {
    HscriptRunner r;
    ToolsetInterface::connected = false;
    r.execute("imageTrace(null, 1, 2)");  // not connected: nothing, no failure
    // A failure thrown by execute would end the test before this point.
    SUCCEED();
}

TEST(UtilsLazyMap, InitializerRules) {
    int calls = 0;
    // Counts its calls and gives null for key 0 and ten times the key otherwise, so 3 becomes 30.
    auto init = runtime::makeFunction([&](const runtime::List& a) -> Dynamic {
                    ++calls;
                    return a.at(0).toInt() == 0 ? Dynamic() : Dynamic(a.at(0).toInt() * 10);
                }).function();
    LazyIntMap m(nullptr, init);
    // Asking exists neither runs the initializer nor adds an entry: calls is still only 1 after
    // the gets below.
    EXPECT_FALSE(m.exists(3));
    EXPECT_EQ(m.get(3), Dynamic(30));
    EXPECT_EQ(m.get(3), Dynamic(30));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m.get(0), Dynamic());
    EXPECT_TRUE(m.exists(0));  // a stored null is an entry
    m.get(0);
    EXPECT_EQ(calls, 3);  // and counts as missing
    // Overwrites the 30 with null, so the next get runs the initializer again and stores a fresh
    // value.
    m.set(3, Dynamic());
    m.get(3);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(m.remove(3));
    EXPECT_FALSE(m.remove(3));
    m.get(3);
    EXPECT_EQ(calls, 5);
    // Keys 0 and 3: the entry holding null is counted too.
    EXPECT_EQ(m.keys()->size(), 2u);
    EXPECT_EQ(m.getField("initializer").function(), init);
    std::vector<Dynamic> fields;
    m.listFields(fields);
    // The initializer can be read by name, as above, but is not listed among the fields.
    EXPECT_EQ(fields, std::vector<Dynamic>{Dynamic("map")});
}
