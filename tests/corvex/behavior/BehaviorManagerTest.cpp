// Shout and say by message name, attributes by behaviour and attribute name,
// switching behaviours on and off.

#include "BehaviorFixtures.h"

#include "runtime/Function.h"

namespace {

using namespace behaviortest;
using com::corvex::behavior::BehaviorManager;
using scripts::Design_7_7_Probe;

class BehaviorManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Design_7_7_Probe::log.clear();
        scope.engine->behaviors = manager;
    }
    // A behaviour of the probe class that answers `answer` to its ping.
    std::shared_ptr<Design_7_7_Probe> add(const std::string& name, std::int32_t answer, bool enabled = true) {
        auto b = sceneBehavior(scope.engine, name, "scripts.Design_7_7_Probe", enabled);
        manager->add(b);
        b->initScript(!enabled);
        auto s = scriptOf(b);
        s->answer = answer;
        return s;
    }
    runtime::ListPtr noArgs() { return std::make_shared<runtime::List>(); }

    EngineScope scope;
    TraceCapture traces;
    std::shared_ptr<BehaviorManager> manager = std::make_shared<BehaviorManager>();
};

TEST_F(BehaviorManagerTest, ShoutReachesEnabledBehavioursInOrderAndKeepsTheLastResult) {
    add("A", 1);
    auto b = add("B", 2);
    add("C", 3, false);
    add("D", 4);
    Design_7_7_Probe::log.clear();
    EXPECT_EQ(manager->call("_customEvent_ping", noArgs()), runtime::Dynamic(4));
    EXPECT_EQ(Design_7_7_Probe::log, (std::vector<std::string>{"ping1", "ping2", "ping4"}));

    // A message only some behaviours define: the others forward it, and the
    // result is that of the last method that ran. Disabled ones see nothing.
    Design_7_7_Probe::log.clear();
    EXPECT_TRUE(manager->call("_customEvent_absent", noArgs()).isNull());
    EXPECT_EQ(Design_7_7_Probe::log, (std::vector<std::string>{"forward:_customEvent_absent",
                                                               "forward:_customEvent_absent",
                                                               "forward:_customEvent_absent"}));
    EXPECT_TRUE(traces.lines.empty());
}

TEST_F(BehaviorManagerTest, TextFailureInAMethodForwardsAndTheShoutGoesOn) {
    auto a = add("A", 1);
    auto b = add("B", 2);
    // _customBlock_fail fails in both; the shout's result stays as it was.
    auto args = std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(1.5)});
    EXPECT_TRUE(manager->call("_customBlock_fail", args).isNull());
    EXPECT_EQ(a->forwarded, std::vector<std::string>{"_customBlock_fail"});
    EXPECT_EQ(b->forwarded, std::vector<std::string>{"_customBlock_fail"});
    EXPECT_TRUE(traces.lines.empty());
}

TEST_F(BehaviorManagerTest, SayGoesToTheBehaviourOfThatNameAddedLast) {
    add("Twin", 1);
    add("Twin", 2);
    add("Off", 3, false);
    EXPECT_EQ(manager->call2("Twin", "_customEvent_ping", noArgs()), runtime::Dynamic(2));
    EXPECT_TRUE(manager->call2("Off", "_customEvent_ping", noArgs()).isNull());
    EXPECT_TRUE(manager->call2("Nobody", "_customEvent_ping", noArgs()).isNull());
    EXPECT_TRUE(manager->call2("Twin", "_customEvent_absent", noArgs()).isNull());
    // A shout reaches both twins.
    Design_7_7_Probe::log.clear();
    manager->call("_customEvent_ping", nullptr);
    EXPECT_EQ(Design_7_7_Probe::log, (std::vector<std::string>{"ping1", "ping2"}));
    EXPECT_TRUE(traces.lines.empty());
}

TEST_F(BehaviorManagerTest, BehaviourThatSwitchesItselfOffDuringAShout) {
    add("A", 1);
    add("Leaver", 2)->leaves = true;
    add("C", 3);
    Design_7_7_Probe::log.clear();
    // The Leaver switches itself off through the scene's manager in the
    // middle of the shout, which still reaches C.
    EXPECT_EQ(manager->call("_customEvent_leave", noArgs()), runtime::Dynamic("stayed"));
    EXPECT_EQ(Design_7_7_Probe::log, (std::vector<std::string>{"leave1", "leave2", "leave3"}));
    EXPECT_FALSE(manager->isBehaviorEnabled("Leaver"));
    EXPECT_TRUE(manager->hasBehavior("Leaver"));
    Design_7_7_Probe::log.clear();
    EXPECT_EQ(manager->call("_customEvent_ping", noArgs()), runtime::Dynamic(3));
    EXPECT_EQ(Design_7_7_Probe::log, (std::vector<std::string>{"ping1", "ping3"}));
    EXPECT_TRUE(manager->call2("Leaver", "_customEvent_ping", noArgs()).isNull());

    // The same through a say, which still gets the method's result.
    add("Leaver2", 5)->leaves = true;
    EXPECT_EQ(manager->call2("Leaver2", "_customEvent_leave", noArgs()), runtime::Dynamic("left"));
    EXPECT_FALSE(manager->isBehaviorEnabled("Leaver2"));
    EXPECT_TRUE(manager->isBehaviorEnabled("C"));
}

TEST_F(BehaviorManagerTest, BehaviourAddedDuringAShoutDoesNotReceiveIt) {
    add("A", 1);
    auto late = sceneBehavior(scope.engine, "Late");
    late->initScript();
    scriptOf(late)->answer = 9;
    Design_7_7_Probe::onPing = [&] {
        Design_7_7_Probe::onPing = nullptr;
        manager->add(late);
    };
    Design_7_7_Probe::log.clear();
    EXPECT_EQ(manager->call("_customEvent_ping", noArgs()), runtime::Dynamic(1));
    EXPECT_EQ(Design_7_7_Probe::log, std::vector<std::string>{"ping1"});
    EXPECT_EQ(manager->call("_customEvent_ping", noArgs()), runtime::Dynamic(9));
    Design_7_7_Probe::onPing = nullptr;
}

// A message is any member name of the script's class chain: a field holding
// a callable is called, a field of another kind is forwarded, and a method of
// the scripting interface above the class answers as the class's own do.
TEST_F(BehaviorManagerTest, MessagesNamingFieldsAndInheritedMethods) {
    auto s = add("A", 1);
    s->_Other = runtime::makeFunction([](const runtime::List& args) {
        return runtime::Dynamic("called with " + (args.empty() ? std::string("nothing") : args[0].toText()));
    });
    auto args = std::make_shared<runtime::List>(runtime::List{runtime::Dynamic("Speed")});
    struct Case {
        const char* message;
        runtime::Dynamic result;
        bool forwarded;
    };
    const Case cases[] = {
        {"_Other", runtime::Dynamic("called with Speed"), false},
        {"_Speed", runtime::Dynamic(), true},
        {"toInternalName", runtime::Dynamic("_Speed"), false},
        {"_customEvent_ping", runtime::Dynamic(1), false},
    };
    for (const auto& c : cases) {
        s->forwarded.clear();
        EXPECT_EQ(manager->call(c.message, args), c.result) << c.message;
        EXPECT_EQ(manager->call2("A", c.message, args), c.result) << c.message;
        EXPECT_EQ(s->forwarded.size(), c.forwarded ? 2u : 0u) << c.message;
    }
}

TEST_F(BehaviorManagerTest, AttributesByDisplayNameAndByFieldName) {
    auto s = add("Mover", 0);
    s->CenterX = 12.5;
    EXPECT_EQ(manager->getAttribute("Mover", "Center X"), runtime::Dynamic(12.5));
    EXPECT_EQ(manager->getAttribute("Mover", "CenterX"), runtime::Dynamic(12.5));
    EXPECT_TRUE(manager->getAttribute("Mover", "Nothing").isNull());

    manager->setAttribute("Mover", "CenterX", runtime::Dynamic(3));
    EXPECT_EQ(s->CenterX, 3.0);
    try {
        manager->setAttribute("Mover", "Center X", runtime::Dynamic(4));
        ADD_FAILURE() << "a display name was written as a field";
    } catch (const runtime::Failure& f) {
        EXPECT_EQ(f.text(), "Invalid field:Center X");
    }
    EXPECT_EQ(s->CenterX, 3.0);

    // A disabled behaviour's attributes can be read and written.
    auto off = add("Off", 0, false);
    manager->setAttribute("Off", "_Speed", runtime::Dynamic(8));
    EXPECT_EQ(manager->getAttribute("Off", "Speed"), runtime::Dynamic(8.0));

    // A missing behaviour is reported the first time it is asked for only,
    // each name once.
    EXPECT_TRUE(manager->getAttribute("Ghost", "Speed").isNull());
    manager->setAttribute("Ghost", "Speed", runtime::Dynamic(1));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(manager->getAttribute("Ghost", "Speed").isNull());
    manager->setAttribute("Spectre", "Speed", runtime::Dynamic(1));
    EXPECT_EQ(traces.lines, (std::vector<std::string>{"Warning: Behavior does not exist - Ghost",
                                                      "Warning: Behavior does not exist - Spectre"}));
}

TEST_F(BehaviorManagerTest, SettingAnAttributeNotifiesItsPropertyListeners) {
    auto s = add("Mover", 0);
    std::vector<double> seen;
    auto listener = runtime::makeFunction(
        [&](const runtime::List& args) { seen.push_back(args.empty() ? -1 : args[0].toFloat()); }, 2);
    s->addPropertyChangeListener("_Speed", std::nullopt, listener);
    manager->setAttribute("Mover", "_Speed", runtime::Dynamic(7));
    EXPECT_EQ(seen, std::vector<double>{7});
}

TEST_F(BehaviorManagerTest, DestroyedManagerAnswersNothing) {
    add("A", 1);
    manager->destroy();
    EXPECT_TRUE(manager->call("_customEvent_ping", noArgs()).isNull());
    EXPECT_TRUE(manager->call2("A", "_customEvent_ping", noArgs()).isNull());
    EXPECT_FALSE(manager->hasBehavior("A"));
    EXPECT_FALSE(manager->isBehaviorEnabled("A"));
    manager->enableBehavior("A");
    manager->disableBehavior("A");
    EXPECT_EQ(manager->behaviors, nullptr);
    EXPECT_EQ(manager->cache, nullptr);
}

TEST_F(BehaviorManagerTest, SceneBehavioursSwitchedByName) {
    add("A", 1);
    com::corvex::behavior::Script::disableBehaviorForScene("A");
    EXPECT_FALSE(manager->isBehaviorEnabled("A"));
    com::corvex::behavior::Script::enableBehaviorForScene("A");
    EXPECT_TRUE(manager->isBehaviorEnabled("A"));
    com::corvex::behavior::Script::disableBehaviorForScene("Nobody");  // nothing happens
}

}  // namespace
