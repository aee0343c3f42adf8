/*
 * Runs scripts through HscriptRunner and checks their effect from the C++ side: which values stay
 * in the interpreter between runs, which failure texts come out, how names lead to classes,
 * objects and properties, and where the limits stop a script. Most tests call execute and then
 * read interp->variables, the map of globals. Expected failures go through failureOf, which turns
 * a thrown runtime::Failure into its text so that parts of it can be looked for. ToolsetInterface,
 * Utils and the trace sink hold process-wide state, so the tests set what they rely on and take
 * the sink down again.
 */
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "com/corvex/utils/HscriptRunner.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "com/corvex/utils/ToolsetInterface.h"
#include "com/corvex/utils/Utils.h"
#include "com/corvex/utils/script/ClassRef.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Failure.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"

using namespace com::corvex::utils;
using runtime::Dynamic;

namespace hscript_runner_test {

// Turns a runtime::Failure into its text. Other exception types are not caught here, so they reach
// the test framework and fail the test instead of passing for a script failure.
std::string failureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const runtime::Failure& e) {
        return e.text();
    }
    return "";
}

}  // namespace hscript_runner_test

using namespace hscript_runner_test;

TEST(UtilsHscriptRunner, GlobalsPersistLocalsDoNot) {
    HscriptRunner r;
    // The keyword makes the difference: counter is assigned without var and becomes a global,
    // while local ends with this run, which is why the later script cannot find it.
    r.execute("counter = 1; var local = 5");
    r.execute("counter = counter + 1");
    EXPECT_EQ(r.interp->variables->at("counter"), Dynamic(2));
    EXPECT_EQ(r.interp->variables->count("local"), 0u);
    EXPECT_NE(failureOf([&] { r.execute("local + 1"); }).find("Unknown variable: local"), std::string::npos);
    r.registerVar("answer", 42);
    r.execute("counter = answer");
    EXPECT_EQ(r.interp->variables->at("counter"), Dynamic(42));
}

TEST(UtilsHscriptRunner, ErrorsAreFailuresWithALine) {
    HscriptRunner r;
    for (const char* bad : {"1 +", "foo(", "var", "x = = 2", "'open", "3 = 4", "@"}) {
        std::string f = failureOf([&] { r.execute(bad); });
        // rfind with start 0 can match at the very beginning and nowhere else, so a result of 0
        // means the text begins with "line ".
        EXPECT_EQ(f.rfind("line ", 0), 0u) << bad << " -> " << f;
    }
    // Two line breaks put the name on the third line, so lines are counted from 1.
    EXPECT_NE(failureOf([&] { r.execute("\n\nnothing.here"); }).find("line 3"), std::string::npos);
    EXPECT_NE(failureOf([&] { r.execute("x = 5; x()"); }).find("cannot call x"), std::string::npos);
    // The brackets are balanced, 5000 open and 5000 closed, so the script is well formed and its
    // depth is what must be refused.
    std::string deep(5000, '(');
    EXPECT_NE(failureOf([&] { r.execute(deep + "1" + std::string(5000, ')')); }).find("nesting too deep"),
              std::string::npos);
    // Lowered so that the endless loop ends after 1000 steps; the failure text shows that the step
    // limit stopped it.
    r.interp->maxSteps = 1000;
    EXPECT_NE(failureOf([&] { r.execute("while (true) {}"); }).find("script ran too long"), std::string::npos);
}

// Classes registered under their short name reach their class-level fields
// and methods, and objects their fields and methods, by name.
TEST(UtilsHscriptRunner, ReachesClassesAndObjectsByName) {
    HscriptRunner r;
    const runtime::ClassInfo* cls = runtime::classes::find("com.corvex.utils.ToolsetInterface");
    ASSERT_TRUE(cls);
    // A class is not visible under its short name until registerVar puts a ClassRef into the
    // globals; before that the name itself is unknown. Afterwards a wrong member gives "Invalid
    // field" instead.
    EXPECT_NE(failureOf([&] { r.execute("ToolsetInterface.paused = true"); }).find("Unknown variable"),
              std::string::npos);
    r.registerVar("ToolsetInterface", Dynamic(std::make_shared<script::ClassRef>(*cls)));
    ToolsetInterface::wasPaused = false;
    // Writing through the ClassRef reaches the C++ static itself, which the next line reads
    // directly. It was set to false first, so true can come from the script alone.
    r.execute("ToolsetInterface.wasPaused = true");
    EXPECT_TRUE(ToolsetInterface::wasPaused);
    ToolsetInterface::wasPaused = false;
    EXPECT_NE(failureOf([&] { r.execute("ToolsetInterface.nothing = 1"); }).find("Invalid field"), std::string::npos);

    auto map = std::make_shared<LazyStringMap>(
        nullptr, runtime::makeFunction([](const runtime::List& a) { return Dynamic("made " + a.at(0).toText()); })
                     .function());
    r.registerVar("lazy", Dynamic(map));
    // get finds no 'k' and stores what the function makes of the key, "made k"; set stores 3
    // directly, and exists then sees that entry.
    r.execute("got = lazy.get('k'); lazy.set('x', 3); has = lazy.exists('x')");
    EXPECT_EQ(r.interp->variables->at("got"), Dynamic("made k"));
    EXPECT_EQ(r.interp->variables->at("has"), Dynamic(true));
    // new takes the full dotted name and finds the class without a variable registered for it.
    r.execute("m = new com.corvex.utils.HscriptRunner()");
    EXPECT_TRUE(r.interp->variables->at("m").objectAs<HscriptRunner>());
    std::vector<std::string> traced;
    // The sink refers to the local traced, so it has to be replaced before this test ends; a later
    // trace would otherwise write to a dead vector.
    runtime::setTraceSink([&](const runtime::TracePosition&, const std::string& t, const std::string&) {
        traced.push_back(t);
    });
    r.execute("trace('x', 1 + 1)");
    runtime::setTraceSink({});
    // The arguments are joined with a comma and a space after being evaluated: 'x' and 1 + 1 give
    // "x, 2".
    EXPECT_EQ(traced, std::vector<std::string>{"x, 2"});
}

TEST(UtilsHscriptRunner, ImageTraceOnlyWhileConnected) {
    HscriptRunner r;
    ToolsetInterface::connected = false;
    r.execute("imageTrace(null, 1, 2)");  // not connected: nothing, no failure
    SUCCEED();
}

TEST(UtilsHscriptRunner, ReachedByName) {
    auto r = std::make_shared<HscriptRunner>();
    EXPECT_EQ(r->getField("parser").objectAs<script::ScriptParser>(), r->parser);
    EXPECT_EQ(r->getField("interp").objectAs<script::ScriptInterp>(), r->interp);
    r->getField("registerVar").call({"answer", 42});
    // The interpreter's globals answer by name, live.
    Dynamic globals = r->interp->getField("variables");
    ASSERT_TRUE(globals.isTextMap());
    EXPECT_EQ(globals.textMap()->at("answer"), Dynamic(42));
    // No test code registers imageTrace, so the runner supplies this global itself.
    EXPECT_TRUE(globals.textMap()->at("imageTrace").isFunction());
    r->getField("execute").call({"doubled = answer * 2"});
    EXPECT_EQ(globals.textMap()->at("doubled"), Dynamic(84));
    // With the parser gone, execute must report a runtime::Failure and not follow a null pointer.
    r->setField("parser", Dynamic());
    EXPECT_THROW(r->execute("1"), runtime::Failure);
}

// Scripts read and write through properties, so a class-level property's
// setter runs and a property without storage reads through its getter.
TEST(UtilsHscriptRunner, ScriptsUseProperties) {
    HscriptRunner r;
    const runtime::ClassInfo* utils = runtime::classes::find("com.corvex.utils.Utils");
    ASSERT_TRUE(utils);
    r.registerVar("Utils", Dynamic(std::make_shared<script::ClassRef>(*utils)));
    Utils::resetStatics();
    Utils::time = 0;
    // In one run this covers a setter that stores elsewhere (time), a setter that limits its value
    // (volume) and a property read through its getter (pan).
    r.execute("Utils.time = 4; Utils.volume = -1; v = Utils.volume; p = Utils.pan");
    EXPECT_EQ(Utils::_time, 4);
    // The setter put 4 into _time. The member named time still holds the 0 from above, which shows
    // that the script did not write the plain field.
    EXPECT_EQ(Utils::time, 0);
    // A plain store would have left -1 here; the setter made it 0.
    EXPECT_EQ(Utils::_volume, 0);
    EXPECT_EQ(r.interp->variables->at("v"), Dynamic(0.0));
    EXPECT_EQ(r.interp->variables->at("p"), Dynamic(0.0));
    Utils::resetStatics();
}

namespace hscript_runner_test {

// A script that runs `inner` on a new runner made by name, `levels` deep.
std::string nestedRuns(int levels, const std::string& inner) {
    // With levels 0 the result is inner itself. Each round wraps the text so far into a quoted
    // argument of execute, so the innermost script runs on the last runner made.
    std::string s = inner;
    for (int i = 0; i < levels; ++i) {
        std::string quoted;
        for (char c : s) {
            // Backslashes need escaping as well as quotes: a quote becomes \" in one round and
            // \\\" in the next, and each level of execute takes one layer off again.
            if (c == '\\' || c == '"') quoted += '\\';
            quoted += c;
        }
        s = "new com.corvex.utils.HscriptRunner().execute(\"" + quoted + "\")";
    }
    return s;
}

// Builds head followed by times copies of link; "1", " + 1" and 2 give "1 + 1 + 1". The count must
// not be negative, since the cast to size_t would turn it into a huge size.
std::string repeated(const std::string& head, const std::string& link, int times) {
    std::string s = head;
    s.reserve(head.size() + link.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) s += link;
    return s;
}

}  // namespace hscript_runner_test

// Hostile script text fails with a line and a reason, and the runner works
// on afterwards. The bounds are lowered where the defaults would take long.
TEST(UtilsHscriptRunner, HostileScriptsFailAndTheRunnerGoesOn) {
    struct Case {
        std::string script;
        const char* failure;  ///< part of the failure text; null: runs
        // Also appears in the expected texts as "200000 steps", so both have to change together.
        // The 60 s beside it are generous, to let the step limit trip first.
        long long maxSteps = 200'000;
        long long maxTimeMs = 60'000;
    };
    // A row with two values takes the default limits. The row with 10^12 steps and 50 ms turns
    // them round so that the clock runs out first. Rows with a null failure are the counterparts
    // that must pass: a chain of 150 links, runs three deep, and a list reachable by two ways
    // without containing itself.
    const Case cases[] = {
        // depth: the chains a loop reads, and nesting
        {repeated("1", " + 1", 100'000), "nesting too deep"},
        {repeated("x", ".y", 100'000), "nesting too deep"},
        {repeated("x", "[0]", 100'000), "nesting too deep"},
        {repeated("f", "()", 100'000), "nesting too deep"},
        {repeated("1", " + 1", 150), nullptr},
        {std::string(3000, '-') + "1", "nesting too deep"},
        {repeated("", "{", 3000), "nesting too deep"},
        {std::string(2'000'000, ' '), "script of 2000000 bytes"},
        // re-entry, and runs started from runs
        {"again('1')", "this interpreter is running the script"},
        {nestedRuns(3, "inner = 1"), nullptr},
        {nestedRuns(4, "inner = 1"), "scripts started from scripts nested too deep"},
        {nestedRuns(2, "while (true) {}"), "script ran too long (200000 steps)"},
        // loops: work is counted, so `continue` stops like a plain loop
        {"while (true) {}", "script ran too long (200000 steps)"},
        {"while (true) continue;", "script ran too long (200000 steps)"},
        {"var i = 0; while (true) { i += 1; if (i > 0) continue; i = 0; }", "script ran too long (200000 steps)"},
        {"while (true) { while (true) break; }", "script ran too long (200000 steps)"},
        {"while (true) continue;", "script ran too long (50 ms)", 1'000'000'000'000, 50},
        // what a script builds
        {"var s = 'x'; while (true) s = s + s;", "bytes of texts and lists"},
        {"var s = 'x'; while (true) s += s;", "bytes of texts and lists"},
        {"var l = []; l[100000000] = 1;", "bytes of texts and lists"},
        {"var l = []; var i = 0; while (true) { l[i] = [i]; i += 1; }", "more than 1000 lists"},
        {"var x = []; while (true) x = [x];", "nested deeper than 64 levels"},
        {"var x = [0]; while (true) x = [x, x, x];", "nested deeper than 64 levels"},
        {"var l = [0]; l[0] = l;", "a list or map cannot hold itself"},
        {"var a = [0]; var b = [[a]]; a[0] = b;", "a list or map cannot hold itself"},
        {"var l = [[1], [2]]; l[0][0] = l[1]; l[1][0] = 3; l", nullptr},
    };
    // One runner serves all rows, so anything a failed script left behind would show in the rows
    // after it.
    HscriptRunner r;
    // Calls execute on the very runner that is running the script, which is the re-entry the
    // interpreter has to refuse.
    r.registerVar("again", runtime::makeFunction([&r](const runtime::List& a) { r.execute(a.at(0).toText()); }));
    // 1 << 20 is 1048576 bytes; a text of one byte that doubles in each round gets there after
    // about twenty rounds.
    r.interp->maxBuiltBytes = 1 << 20;
    r.interp->maxLists = 1000;
    for (const Case& c : cases) {
        // Names the script in any failure message. It is cut to 80 characters because some of
        // these scripts are hundreds of thousands of characters long or more.
        SCOPED_TRACE(c.script.substr(0, 80));
        // Set again for every row, as the interpreter keeps the limits: the 50 ms of one row must
        // not apply to the next.
        r.interp->maxSteps = c.maxSteps;
        r.interp->maxTime = std::chrono::milliseconds(c.maxTimeMs);
        std::string f = failureOf([&] { r.execute(c.script); });
        if (c.failure) {
            EXPECT_EQ(f.rfind("line ", 0), 0u) << f;
            EXPECT_NE(f.find(c.failure), std::string::npos) << f;
        } else {
            EXPECT_EQ(f, "");
        }
        // Runs under the same limits as the row before, so a step count carried over from an
        // exhausted run would make it fail. It is not wrapped in failureOf; a failure here ends
        // the test.
        r.execute("after = 1");
        EXPECT_EQ(r.interp->variables->at("after"), Dynamic(1));
    }
}
