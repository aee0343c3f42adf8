// Where each listener registration puts its listener, and the messages of a
// registration that needs an actor or a region and gets none.

#include "BehaviorFixtures.h"

#include "com/corvex/event/EventMaster.h"
#include "com/corvex/event/ListenerMap.h"
#include "com/corvex/event/NativeListener.h"
#include "com/corvex/models/Actor.h"
#include "runtime/Function.h"

namespace {

using namespace behaviortest;
using runtime::Dynamic;

// Gives every test an engine, a capture of the trace lines and a scene script attached to a
// behaviour. Members are built in the order they are declared, so the engine scope exists before
// the rest and is destroyed last.
class ScriptListeners : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: the behaviour is created in the engine, then initialised, and only
        // then asked for its script. The assertion keeps a test body from running with a null
        // script.
        behavior = sceneBehavior(scope.engine, "Probe");
        behavior->initScript(true);
        script = scriptOf(behavior);
        ASSERT_TRUE(script);
    }
    // Makes a new function object on every call, so two results are different listeners. The tests
    // that look up or remove one particular listener depend on that.
    Dynamic listener() { return runtime::makeFunction([](const runtime::List&) {}, 1); }

    EngineScope scope;
    TraceCapture traces;
    std::shared_ptr<com::corvex::behavior::Behavior> behavior;
    std::shared_ptr<scripts::Design_7_7_Probe> script;
};

TEST_F(ScriptListeners, SceneScriptListenersGoToTheEngineLists) {
    auto& e = *scope.engine;
    Dynamic f = listener();
    // For a scene script, a null actor is no error in the updated and drawing registrations: the
    // listener goes to the engine's own list. The empty trace at the end confirms it.
    script->addWhenUpdatedListener(nullptr, f);
    script->addWhenDrawingListener(nullptr, f);
    script->addMousePressedListener(f);
    script->addMousePressedListener(f);  // no duplicate check
    script->addAnyKeyPressedListener(f);
    script->addPauseListener(f);
    script->addFocusChangeListener(f);
    // Checked before the sizes are read, since the lists are reached through pointers.
    ASSERT_TRUE(e.whenUpdatedListeners && e.whenDrawingListeners && e.whenMousePressedListeners);
    EXPECT_EQ(e.whenUpdatedListeners->size(), 1u);
    EXPECT_EQ(e.whenDrawingListeners->size(), 1u);
    EXPECT_EQ(e.whenMousePressedListeners->size(), 2u);
    EXPECT_EQ(e.whenAnyKeyPressedListeners->size(), 1u);
    EXPECT_EQ(e.whenPausedListeners->size(), 1u);
    EXPECT_EQ(e.whenFocusChangedListeners->size(), 1u);
    EXPECT_TRUE(traces.lines.empty());
}

TEST_F(ScriptListeners, KeyedEngineMaps) {
    auto& e = *scope.engine;
    Dynamic f = listener();
    script->addKeyStateListener("nobody maps this", f);
    // The flag is raised and the listener is stored under the name as given, whether or not a key
    // is mapped to it.
    EXPECT_TRUE(e.hasKeyPressedListeners);
    EXPECT_EQ(e.whenKeyPressedListeners->at("nobody maps this").list()->size(), 1u);

    // Both ids get an entry in the outer map, but the listener is stored once, under 5 and then
    // 1000002. The inner map of 1000002 stays empty, so a lookup has to begin with the first id.
    script->addSceneCollisionListener(Dynamic(5), Dynamic(1000002), f);
    ASSERT_TRUE(e.collisionListeners);
    ASSERT_TRUE(e.collisionListeners->count(5) && e.collisionListeners->count(1000002));
    EXPECT_EQ(e.collisionListeners->at(5).intMap()->at(1000002).list()->size(), 1u);
    EXPECT_TRUE(e.collisionListeners->at(1000002).intMap()->empty());

    // Keys are converted to integers: channel 3.7 is cut to 3, and the text "12" in the next line
    // becomes 12.
    script->addSoundListener(Dynamic(3.7), f);
    script->addActorTypeGroupPositionListener(Dynamic("12"), f);
    EXPECT_EQ(e.channelListeners->at(3).list()->size(), 1u);
    EXPECT_EQ(e.typeGroupPositionListeners->at(12).list()->size(), 1u);

    auto type = std::make_shared<com::corvex::event::ListenerMap>();  // any object keys by identity
    // Created and killed listeners live in separate maps, so the same key holds one listener in
    // each.
    script->addWhenTypeGroupCreatedListener(Dynamic(type), f);
    script->addWhenTypeGroupKilledListener(Dynamic(type), f);
    EXPECT_EQ(e.whenTypeGroupCreatedListeners->get(Dynamic(type))->size(), 1u);
    EXPECT_EQ(e.whenTypeGroupDiesListeners->get(Dynamic(type))->size(), 1u);
}

TEST_F(ScriptListeners, NativeAndTouchListeners) {
    auto& e = *scope.engine;
    script->addGameCenterListener(2, listener());
    script->addMobileAdListener(1, listener());
    script->addMobileKeyboardListener(3, listener());
    ASSERT_TRUE(e.nativeListeners);
    // The three kinds share one list, in the order they were added. An entry's metaType tells the
    // kinds apart, and its type carries the number passed at registration, such as 2 for the
    // first.
    ASSERT_EQ(e.nativeListeners->size(), 3u);
    using com::corvex::event::EventMaster;
    using com::corvex::event::NativeListener;
    EXPECT_EQ(e.nativeListeners->at(0).objectAs<NativeListener>()->metaType, EventMaster::TYPE_GAMECENTER);
    EXPECT_EQ(e.nativeListeners->at(0).objectAs<NativeListener>()->type, 2);
    EXPECT_EQ(e.nativeListeners->at(1).objectAs<NativeListener>()->metaType, EventMaster::TYPE_ADS);
    EXPECT_EQ(e.nativeListeners->at(2).objectAs<NativeListener>()->metaType, EventMaster::TYPE_KEYBOARD);

    script->addMultiTouchStartListener(listener());
    script->addMultiTouchMoveListener(listener());
    script->addMultiTouchEndListener(listener());
    // Multi-touch registrations store nothing. The list may be missing or empty, and either
    // passes.
    EXPECT_TRUE(!e.whenMTStartListeners || e.whenMTStartListeners->empty());
    EXPECT_TRUE(!e.whenMTDragListeners || e.whenMTDragListeners->empty());
    EXPECT_TRUE(!e.whenMTEndListeners || e.whenMTEndListeners->empty());
}

TEST_F(ScriptListeners, PropertyListenersUnderOneOrTwoNames) {
    Dynamic f = listener(), g = listener();
    // With a single name the listener is filed under that name, twice if it is registered twice,
    // and no equality pair is made.
    script->addPropertyChangeListener("_Speed", std::nullopt, f);
    script->addPropertyChangeListener("_Speed", std::nullopt, f);
    EXPECT_TRUE(script->checkProperties);
    EXPECT_EQ(script->propertyChangeListeners->at("_Speed").list()->size(), 2u);
    EXPECT_EQ(script->equalityPairs->size(), 0u);

    // With two names the listener goes into the lists of both, and equalityPairs remembers the two
    // lists with the listener as key.
    script->addPropertyChangeListener("CenterX", std::string("_Speed"), g);
    auto pair = script->equalityPairs->get(g);
    ASSERT_TRUE(pair);
    ASSERT_EQ(pair->size(), 2u);
    // This compares the list objects themselves, not their contents: the pair refers to the very
    // lists held in propertyChangeListeners, so a change to one is seen through the other.
    EXPECT_EQ(pair->at(0).list(), script->propertyChangeListeners->at("CenterX").list());
    EXPECT_EQ(pair->at(1).list(), script->propertyChangeListeners->at("_Speed").list());

    // clearListeners empties the map by property name but leaves the equality pair and the
    // checkProperties flag. Code that runs afterwards cannot take either as a sign that a listener
    // is still registered by name.
    script->clearListeners();
    EXPECT_TRUE(script->propertyChangeListeners->empty());
    EXPECT_EQ(script->equalityPairs->size(), 1u);
    EXPECT_TRUE(script->checkProperties);
}

TEST_F(ScriptListeners, NullActorOrRegionIsTracedAndAddsNothing) {
    Dynamic f = listener();
    // The updated and drawing registrations are absent here because they accept a null actor.
    // These seven need a real target, and report its absence with a trace line instead of
    // throwing.
    script->addWhenCreatedListener(nullptr, f);
    script->addWhenKilledListener(nullptr, f);
    script->addMouseOverActorListener(nullptr, f);
    script->addActorPositionListener(nullptr, f);
    script->addCollisionListener(nullptr, f);
    script->addActorEntersRegionListener(nullptr, f);
    script->addActorExitsRegionListener(nullptr, f);
    const std::string actorLine = "Error in scripts.Design_7_7_Probe: Cannot add listener function to null actor.";
    const std::string regionLine = "Error in scripts.Design_7_7_Probe: Cannot add listener function to null region.";
    // Five registrations take an actor and two a region, so the lines come in that order, one per
    // call. The text names the script's class, which tells a reader of the trace where the call
    // was made.
    EXPECT_EQ(traces.lines, (std::vector<std::string>{actorLine, actorLine, actorLine, actorLine, actorLine,
                                                      regionLine, regionLine}));
}

TEST_F(ScriptListeners, ActorListsAndCountersOfASceneScript) {
    auto actor = std::make_shared<com::corvex::models::Actor>();
    Dynamic f = listener();
    script->addCollisionListener(actor, f);
    script->addActorPositionListener(actor, f);
    script->addWhenUpdatedListener(actor, f);
    // Collision and position registrations raise a counter on the actor in addition to filling a
    // list. The updated registration is checked by its list alone.
    EXPECT_EQ(actor->collisionListenerCount, 1);
    EXPECT_EQ(actor->positionListenerCount, 1);
    EXPECT_EQ(actor->collisionListeners->size(), 1u);
    EXPECT_EQ(actor->whenUpdatedListeners->size(), 1u);
    // A scene script records nothing with the actor.
    EXPECT_TRUE(!actor->allListenerReferences || actor->allListenerReferences->empty());
}

// An actor script's listeners leave every list they went into when its actor
// ends, wherever the list belongs; the counters they raised stay.
TEST_F(ScriptListeners, ActorScriptListenersLeaveWithTheirActor) {
    using com::corvex::models::Actor;
    auto own = std::make_shared<Actor>();
    // The actor is built bare, so the test supplies the two containers itself.
    // allListenerReferences is where the actor script records its registrations, and
    // removeAllListeners works from it.
    own->allListeners = std::make_shared<runtime::IntMap>();
    own->allListenerReferences = std::make_shared<runtime::List>();
    auto other = std::make_shared<Actor>();
    // The walker belongs to own, so its registrations are recorded there even when the listener
    // goes to other, the engine or the script itself.
    auto walker = std::make_shared<scripts::Design_8_8_Walker>(0, own, nullptr);

    Dynamic f = listener(), g = listener(), keep = listener();
    walker->addCollisionListener(other, f);
    walker->addCollisionListener(other, f);  // twice: called twice, removed twice
    walker->addWhenUpdatedListener(nullptr, g);  // the own actor's list
    walker->addMousePressedListener(g);          // an engine list
    script->addMousePressedListener(keep);       // a scene script's stays
    // One listener under two names, and therefore in two lists. The lookups at the end check that
    // it leaves both.
    walker->addPropertyChangeListener("_Target", std::string("actor"), g);
    EXPECT_EQ(other->collisionListeners->size(), 2u);
    EXPECT_EQ(other->collisionListenerCount, 2);
    EXPECT_EQ(own->whenUpdatedListeners->size(), 1u);
    EXPECT_EQ(scope.engine->whenMousePressedListeners->size(), 2u);
    // Two collision registrations, one updated, one mouse and one property make five. The property
    // listener counts once although it sits in two lists.
    EXPECT_EQ(own->allListenerReferences->size(), 5u);

    own->removeAllListeners();
    EXPECT_TRUE(other->collisionListeners->empty());
    // Removal takes the listener out of the list but does not lower the counter, so after this
    // call the counter can be higher than the number of listeners.
    EXPECT_EQ(other->collisionListenerCount, 2);
    EXPECT_TRUE(own->whenUpdatedListeners->empty());
    ASSERT_EQ(scope.engine->whenMousePressedListeners->size(), 1u);
    // What remains is the scene script's own listener, recognised by identity. The walker's g,
    // added to the same engine list before it, is gone.
    EXPECT_EQ(scope.engine->whenMousePressedListeners->at(0), keep);
    EXPECT_TRUE(walker->propertyChangeListeners->at("_Target").list()->empty());
    EXPECT_TRUE(walker->propertyChangeListeners->at("actor").list()->empty());
    EXPECT_TRUE(own->allListenerReferences->empty());
}

}  // namespace
