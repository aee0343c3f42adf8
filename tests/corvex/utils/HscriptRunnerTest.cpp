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
        EXPECT_EQ(f.rfind("line ", 0), 0u) << bad << " -> " << f;
    }
    EXPECT_NE(failureOf([&] { r.execute("\n\nnothing.here"); }).find("line 3"), std::string::npos);
    EXPECT_NE(failureOf([&] { r.execute("x = 5; x()"); }).find("cannot call x"), std::string::npos);
    std::string deep(5000, '(');
    EXPECT_NE(failureOf([&] { r.execute(deep + "1" + std::string(5000, ')')); }).find("nesting too deep"),
              std::string::npos);
    r.interp->maxLoopSteps = 1000;
    EXPECT_NE(failureOf([&] { r.execute("while (true) {}"); }).find("loop ran too long"), std::string::npos);
}

// Classes registered under their short name reach their class-level fields
// and methods, and objects their fields and methods, by name.
TEST(UtilsHscriptRunner, ReachesClassesAndObjectsByName) {
    HscriptRunner r;
    const runtime::ClassInfo* cls = runtime::classes::find("com.corvex.utils.ToolsetInterface");
    ASSERT_TRUE(cls);
    EXPECT_NE(failureOf([&] { r.execute("ToolsetInterface.paused = true"); }).find("Unknown variable"),
              std::string::npos);
    r.registerVar("ToolsetInterface", Dynamic(std::make_shared<script::ClassRef>(*cls)));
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
    EXPECT_EQ(r.interp->variables->at("got"), Dynamic("made k"));
    EXPECT_EQ(r.interp->variables->at("has"), Dynamic(true));
    r.execute("m = new com.corvex.utils.HscriptRunner()");
    EXPECT_TRUE(r.interp->variables->at("m").objectAs<HscriptRunner>());
    std::vector<std::string> traced;
    runtime::setTraceSink([&](const runtime::TracePosition&, const std::string& t, const std::string&) {
        traced.push_back(t);
    });
    r.execute("trace('x', 1 + 1)");
    runtime::setTraceSink({});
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
    EXPECT_TRUE(globals.textMap()->at("imageTrace").isFunction());
    r->getField("execute").call({"doubled = answer * 2"});
    EXPECT_EQ(globals.textMap()->at("doubled"), Dynamic(84));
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
    r.execute("Utils.time = 4; Utils.volume = -1; v = Utils.volume; p = Utils.pan");
    EXPECT_EQ(Utils::_time, 4);
    EXPECT_EQ(Utils::time, 0);
    EXPECT_EQ(Utils::_volume, 0);
    EXPECT_EQ(r.interp->variables->at("v"), Dynamic(0.0));
    EXPECT_EQ(r.interp->variables->at("p"), Dynamic(0.0));
    Utils::resetStatics();
}
