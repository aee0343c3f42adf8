// Behaviours created by class name, and what happens when the name names no
// script class or the owner is of the wrong kind.

#include "BehaviorFixtures.h"

#include "com/corvex/behavior/BehaviorInstance.h"
#include "com/corvex/models/Actor.h"
#include "runtime/ClassRegistry.h"

namespace {

using namespace behaviortest;
using com::corvex::behavior::Behavior;
using com::corvex::behavior::SceneScript;
using scripts::Design_7_7_Probe;

// Builds behaviours from a class name and checks which script they end up with: the named class
// when it exists and suits its owner, otherwise a plain SceneScript and one trace line. The
// fixture puts a fresh engine in Script::engine and collects trace text for the length of a test.
// The probe's log and failInit are static and outlive a test, so they are reset around each one.
// The class is already looked up once a Behavior is constructed, while the script is examined only
// after initScript.
class BehaviorCreation : public ::testing::Test {
protected:
    void SetUp() override {
        Design_7_7_Probe::log.clear();
        Design_7_7_Probe::failInit = false;
    }
    // BehaviorManagerTest clears only the log in its own SetUp, so a failInit left true would make
    // init throw there too when both run in one process.
    void TearDown() override { Design_7_7_Probe::failInit = false; }
    EngineScope scope;
    TraceCapture traces;
};

TEST_F(BehaviorCreation, ScriptClassIsFoundByNameAttachedAndInitialised) {
    auto b = sceneBehavior(scope.engine, "Probe");
    ASSERT_TRUE(b->cls);
    b->initScript();
    // A fallback SceneScript would fail this cast and come back null, so the assertion proves the
    // named class was used and guards the reads below.
    auto s = scriptOf(b);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->wrapper.lock(), b);
    EXPECT_EQ(s->inits, 1);
    EXPECT_TRUE(s->scriptInit);
    EXPECT_TRUE(traces.lines.empty());
}

// Each name that cannot give a script of the right kind leaves a plain
// SceneScript: no wrapper, no attributes, no init, and the trace line.
struct FallbackCase {
    const char* what;
    const char* classname;
    const char* type;
    // True makes an Actor the owner; false makes the engine the owner, which counts as the scene.
    bool ownerIsActor;
    const char* trace;
};

class BehaviorFallback : public BehaviorCreation, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(BehaviorFallback, GivesAPlainSceneScript) {
    const FallbackCase& c = GetParam();
    std::shared_ptr<runtime::Object> owner;
    if (c.ownerIsActor) owner = std::make_shared<com::corvex::models::Actor>();
    else owner = scope.engine;
    auto b = std::make_shared<Behavior>(owner, scope.engine, 7, "Probe", c.classname, true, false,
                                        std::make_shared<runtime::TextMap>(), c.type, false);
    b->initScript();
    ASSERT_TRUE(b->script) << c.what;
    // Compares the class records by address, so only SceneScript itself passes. A cast would also
    // accept classes derived from it, the probe among them.
    EXPECT_EQ(&b->script->classInfo(), &SceneScript::staticClassInfo()) << c.what;
    EXPECT_TRUE(b->script->wrapper.expired());
    EXPECT_FALSE(b->script->scriptInit);
    EXPECT_TRUE(b->script->nameMap->empty());
    // The probe logs "init" whenever its init runs, so the empty log matters most in the last
    // case, where the class exists but must not be started.
    EXPECT_TRUE(Design_7_7_Probe::log.empty()) << c.what;
    ASSERT_EQ(traces.lines.size(), 1u) << c.what;
    EXPECT_EQ(traces.lines[0], c.trace);

    // The behaviour still answers to its name; its messages are dropped.
    com::corvex::behavior::BehaviorManager manager;
    manager.add(b);
    EXPECT_TRUE(manager.call2("Probe", "_customEvent_ping", nullptr).isNull());
    EXPECT_TRUE(manager.call("_customEvent_ping", nullptr).isNull());
}

// The first two names yield no script class. The last two name real ones whose `type` matches the
// class but not the owner: Walker, an actor script, is given the engine, and Probe, a scene
// script, is given an Actor.
INSTANTIATE_TEST_SUITE_P(
    Names, BehaviorFallback,
    ::testing::Values(
        FallbackCase{"unknown class", "scripts.Design_99_99_Missing", "scene", false,
                     "Could not init Behavior: Probe with scripts.Design_99_99_Missing"},
        FallbackCase{"class that is not a script", "com.corvex.behavior.BehaviorManager", "scene", false,
                     "Could not init Behavior: Probe with com.corvex.behavior.BehaviorManager"},
        FallbackCase{"actor behaviour on the scene", "scripts.Design_8_8_Walker", "actor", false,
                     "Actor behavior Probe failed to init because parent is scene.  Open and save the scene to "
                     "resolve this error."},
        FallbackCase{"scene behaviour on an actor", "scripts.Design_7_7_Probe", "scene", true,
                     "Scene behavior Probe failed to init because parent is actor.  Open and save the actor to "
                     "resolve this error."}));

TEST_F(BehaviorCreation, DefinitionsWithoutEngineFindNoClass) {
    // The same class name gives a class in the first test; here only the null owner and engine
    // differ in kind, and cls stays empty.
    Behavior definition(nullptr, nullptr, 7, "Probe", "scripts.Design_7_7_Probe", true, false, nullptr, "scene",
                        false);
    EXPECT_FALSE(definition.cls);
}

TEST_F(BehaviorCreation, FailingInitIsTracedAndRetriedWhenEnabled) {
    Design_7_7_Probe::failInit = true;
    auto b = sceneBehavior(scope.engine, "Probe");
    b->initScript();
    auto s = scriptOf(b);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->scriptInit);
    // initScript does not let the failure escape. It traces the heading and the failure's text as
    // one entry joined by a line break, where enableBehavior makes two entries.
    ASSERT_EQ(traces.lines.size(), 1u);
    EXPECT_EQ(traces.lines[0], "Error in when created for behavior: Probe\nbroken init");

    com::corvex::behavior::BehaviorManager manager;
    manager.add(b);
    manager.enableBehavior("Probe");  // fails again: enabled anyway, traced as two lines
    EXPECT_TRUE(b->enabled);
    EXPECT_FALSE(s->scriptInit);
    ASSERT_EQ(traces.lines.size(), 3u);
    EXPECT_EQ(traces.lines[1], "Error in when created for behavior: Probe");
    EXPECT_EQ(traces.lines[2], "broken init");

    Design_7_7_Probe::failInit = false;
    manager.enableBehavior("Probe");
    EXPECT_TRUE(s->scriptInit);
    manager.enableBehavior("Probe");  // init has run: only enabled again
    // The probe counts an init before it throws, so failures are included: initScript makes 1, the
    // failed enable 2, the good enable 3, and the last enable adds none.
    EXPECT_EQ(s->inits, 3);
}

TEST_F(BehaviorCreation, DisabledBehaviourRunsInitWhenFirstEnabled) {
    com::corvex::behavior::BehaviorManager manager;
    auto on = sceneBehavior(scope.engine, "On");
    auto off = sceneBehavior(scope.engine, "Off", "scripts.Design_7_7_Probe", false);
    manager.add(on);
    manager.add(off);
    manager.initScripts();
    // The disabled behaviour has its script object already; only the call to init is held back
    // until enableBehavior.
    ASSERT_TRUE(scriptOf(off));
    EXPECT_EQ(scriptOf(on)->inits, 1);
    EXPECT_EQ(scriptOf(off)->inits, 0);
    EXPECT_FALSE(scriptOf(off)->scriptInit);
    EXPECT_FALSE(manager.isBehaviorEnabled("Off"));
    manager.enableBehavior("Off");
    EXPECT_EQ(scriptOf(off)->inits, 1);
    EXPECT_TRUE(manager.isBehaviorEnabled("Off"));
}

TEST_F(BehaviorCreation, RecordsAreCreatedByName) {
    // Arguments go by position, in the order of the Behavior constructor: the engine stands first
    // as owner and then as engine.
    runtime::List args{runtime::Dynamic(scope.engine), runtime::Dynamic(scope.engine), runtime::Dynamic(7),
                       runtime::Dynamic("Probe"), runtime::Dynamic("scripts.Design_7_7_Probe"), runtime::Dynamic(true),
                       runtime::Dynamic(false), runtime::Dynamic::newTextMap(), runtime::Dynamic("scene"),
                       runtime::Dynamic(false)};
    auto b = std::dynamic_pointer_cast<Behavior>(runtime::classes::create("com.corvex.behavior.Behavior", args));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->name, "Probe");
    EXPECT_TRUE(b->cls);

    auto inst = std::dynamic_pointer_cast<com::corvex::behavior::BehaviorInstance>(runtime::classes::create(
        "com.corvex.behavior.BehaviorInstance", runtime::List{runtime::Dynamic(4), runtime::Dynamic::newTextMap()}));
    ASSERT_TRUE(inst);
    EXPECT_EQ(inst->behaviorID, 4);
    // Neither argument mentions enabled, so this is the value an instance starts with.
    EXPECT_TRUE(inst->enabled);
}

}  // namespace
