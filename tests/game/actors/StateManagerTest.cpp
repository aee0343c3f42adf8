// The attribute state machine: set-up, state changes and their bindings,
// the clock with its expiry and frame messages, the continuous and input
// senders, and an enemy's machine driven by its attributes.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/models/Actor.h"
#include "game/actors/ActorStage.h"
#include "game/actors/StateManager.h"
#include "game/actors/YSMMacros.h"

namespace {

using namespace actor_test;
using game::actors::StateManager;
using game::actors::YSMMacros;
using runtime::Dynamic;
using Strings = std::vector<std::string>;

struct StateManagerTest : ActorStage {};

TEST_F(StateManagerTest, SetUpResetsTheRecordAndEnteringIdleSendsItsInit) {
    ActorPtr a = recorded("a");
    YSMMacros::setState(a, std::string("walk"));
    YSMMacros::setExpiry(a, 9);
    YSMMacros::setInitEvent(a, std::string("kept"));
    StateManager::initStateManager2(a);
    EXPECT_EQ(YSMMacros::getID(a), std::optional<std::string>("YSM"));
    EXPECT_EQ(YSMMacros::getState(a), std::optional<std::string>(""));
    EXPECT_EQ(YSMMacros::getLastState(a), std::optional<std::string>(""));
    EXPECT_EQ(YSMMacros::getDirection(a), std::optional<std::string>(""));
    EXPECT_EQ(YSMMacros::getStateClock(a), 0);
    EXPECT_EQ(YSMMacros::getExpiry(a), 9);  // never touched by the set-up
    EXPECT_EQ(YSMMacros::getInitEvent(a), std::optional<std::string>("kept"));
    EXPECT_TRUE(YSMMacros::getQueue(a)->empty());
    EXPECT_TRUE(YSMMacros::getControlBehaviors(a)->empty());
    EXPECT_EQ(a->getAnimation(), "-");

    StateManager::addControlEvent(a, std::string("idle"), std::string("InitEvent"), std::string("hello"));
    StateManager::setDirection(a, std::string("6"));
    StateManager::forceState(a, std::string("idle"));
    EXPECT_EQ(takeLog(), Strings{"a:_customEvent_hello"});
    EXPECT_EQ(YSMMacros::getLastState(a), std::optional<std::string>(""));
    EXPECT_EQ(YSMMacros::getExpiry(a), 0);
    EXPECT_EQ(a->getAnimation(), "idle-6");
    // Entering it again sends nothing and changes nothing.
    YSMMacros::setExpiry(a, 4);
    StateManager::forceState(a, std::string("idle"));
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(YSMMacros::getExpiry(a), 4);

    // Without a reset, an actor that never had a state enters any state,
    // the empty one included.
    ActorPtr b = recorded("b");
    StateManager::initStateManager(b, std::string("B"), false);
    StateManager::addControlEvent(b, std::string(""), std::string("InitEvent"), std::string("none"));
    StateManager::forceState(b, std::string(""));
    EXPECT_EQ(takeLog(), Strings{"b:_customEvent_none"});
    StateManager::forceState(b, std::string(""));
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(StateManagerTest, EveryStateChangeRewritesTheElevenControlKeys) {
    ActorPtr a = recorded("a");
    StateManager::initStateManager2(a);
    StateManager::addControlEvent(a, std::string("walk"), std::string("FrameEvent"), std::string("step"));
    StateManager::addControlEvent(a, std::string("walk"), std::string("Action1Event"), std::string("jump"));
    // An invalid control binds nothing and is traced.
    traces.lines.clear();
    StateManager::addControlEvent(a, std::string("walk"), std::string("Jump"), std::string("x"));
    EXPECT_EQ(traces.lines, Strings{"Error: \"Jump\" is not a valid control."});
    EXPECT_TRUE(a->getActorValue("ysmwalkJump").isNull());
    YSMMacros::setUpEvent(a, std::string("stray"));  // lasts until the next change
    StateManager::forceState(a, std::string("walk"));
    const struct {
        const char* key;
        const char* value;
    } after[] = {{"UpEvent", ""}, {"DownEvent", ""}, {"LeftEvent", ""}, {"RightEvent", ""},
                 {"InitEvent", ""}, {"FrameEvent", "_customEvent_step"}, {"ExpiryEvent", ""},
                 {"ContinuousEvent", ""}, {"Action1Event", "_customEvent_jump"}, {"Action2Event", ""},
                 {"Action3Event", ""}};
    for (const auto& k : after) EXPECT_EQ(a->getActorValue(k.key).toText(), k.value) << k.key;
    // A binding of the current state counts from the next entry.
    StateManager::addControlEvent(a, std::string("walk"), std::string("FrameEvent"), std::string("run"));
    EXPECT_EQ(YSMMacros::getFrameEvent(a), std::optional<std::string>("_customEvent_step"));
    StateManager::forceIdle(a);
    StateManager::forceState(a, std::string("walk"));
    EXPECT_EQ(YSMMacros::getFrameEvent(a), std::optional<std::string>("_customEvent_run"));
    EXPECT_EQ(YSMMacros::getLastState(a), std::optional<std::string>("idle"));
}

TEST_F(StateManagerTest, TheClockTicksEveryTenthStepAndPassesItsExpiryOnce) {
    ActorPtr a = recorded("a");
    StateManager::initStateManager2(a);
    StateManager::addControlEvent(a, std::string("idle"), std::string("FrameEvent"), std::string("frame"));
    StateManager::addControlEvent(a, std::string("idle"), std::string("ExpiryEvent"), std::string("expired"));
    StateManager::forceIdle(a);
    step(9);
    EXPECT_TRUE(takeLog().empty());
    step();
    EXPECT_EQ(takeLog(), Strings{"a:_customEvent_frame"});
    EXPECT_EQ(YSMMacros::getStateClock(a), 1);
    // Clock at 5, expiry 7: the tick that makes the clock 8 sends the
    // expiry first, and clears it.
    YSMMacros::setStateClock(a, 5);
    YSMMacros::setExpiry(a, 7);
    const Strings ticks[] = {{"a:_customEvent_frame"},
                             {"a:_customEvent_frame"},
                             {"a:_customEvent_expired", "a:_customEvent_frame"},
                             {"a:_customEvent_frame"}};
    for (const auto& expected : ticks) {
        step(10);
        EXPECT_EQ(takeLog(), expected) << YSMMacros::getStateClock(a);
    }
    EXPECT_EQ(YSMMacros::getExpiry(a), 0);
    // An expiry handler that changes the state: the same tick sends the new
    // state's frame message.
    StateManager::addControlEvent(a, std::string("dmg"), std::string("FrameEvent"), std::string("hurt"));
    scripts::Design_9_9_Recorder::onMessage = [](const ActorPtr& owner, const std::string& m) {
        if (m == "_customEvent_expired") StateManager::forceState(owner, std::string("dmg"));
    };
    YSMMacros::setExpiry(a, YSMMacros::getStateClock(a) + 1);
    step(20);
    EXPECT_EQ(takeLog(), (Strings{"a:_customEvent_frame", "a:_customEvent_expired", "a:_customEvent_hurt"}));
    // Paused, the actor's clock stands; dead, it never ticks again.
    a->paused = true;
    step(30);
    EXPECT_TRUE(takeLog().empty());
    a->paused = false;
    const double clock = YSMMacros::getStateClock(a);
    Script::recycleActor(a);
    step(30);
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(YSMMacros::getStateClock(a), clock);
}

TEST_F(StateManagerTest, ContinuousAndInputMessagesFollowTheCurrentState) {
    ActorPtr a = recorded("a");
    StateManager::initStateManager2(a);
    StateManager::initControlContinuous(a);
    StateManager::initControlAction1(a, "action1");
    StateManager::initControlUp(a, "action1");  // two installers on one input control
    StateManager::initControlAction2(a, "action2");
    StateManager::addControlEvent(a, std::string("idle"), std::string("ContinuousEvent"), std::string("motion"));
    StateManager::addControlEvent(a, std::string("idle"), std::string("Action1Event"), std::string("jump"));
    StateManager::addControlEvent(a, std::string("idle"), std::string("UpEvent"), std::string("up"));
    StateManager::forceIdle(a);
    step(3);
    EXPECT_EQ(takeLog(), Strings(3, "a:_customEvent_motion"));
    // Pressed and held for five steps: one message each, in the first step.
    com::corvex::Input::simulateKeyPress("action1");
    step(5);
    EXPECT_EQ(takeLog(), (Strings{"a:_customEvent_motion", "a:_customEvent_jump", "a:_customEvent_up",
                                  "a:_customEvent_motion", "a:_customEvent_motion", "a:_customEvent_motion",
                                  "a:_customEvent_motion"}));
    com::corvex::Input::simulateKeyRelease("action1");
    step();
    EXPECT_EQ(takeLog(), Strings{"a:_customEvent_motion"});
    // A control without a binding in this state sends nothing.
    com::corvex::Input::simulateKeyPress("action2");
    step();
    EXPECT_EQ(takeLog(), Strings{"a:_customEvent_motion"});
    // Another actor's machine hears only its own controls.
    ActorPtr b = recorded("b");
    StateManager::initStateManager2(b);
    StateManager::addControlEvent(b, std::string("idle"), std::string("Action1Event"), std::string("jump"));
    StateManager::forceIdle(b);
    com::corvex::Input::simulateKeyPress("action1");
    step();
    EXPECT_EQ(takeLog(), (Strings{"a:_customEvent_motion", "a:_customEvent_jump", "a:_customEvent_up"}));
    Script::recycleActor(a);
    com::corvex::Input::simulateKeyPress("action1");
    step(2);
    EXPECT_TRUE(takeLog().empty());
}

// The machine keeps where its values lie; a value written by name in
// between, or a new table of values, is what it reads next.
TEST_F(StateManagerTest, ValuesWrittenByNameAndANewTableAreReadAtOnce) {
    ActorPtr a = recorded("a");
    StateManager::initStateManager2(a);
    StateManager::initControlContinuous(a);
    StateManager::addControlEvent(a, std::string("idle"), std::string("ContinuousEvent"), std::string("motion"));
    StateManager::forceIdle(a);
    step();
    EXPECT_EQ(takeLog(), Strings{"a:_customEvent_motion"});
    a->setActorValue("ContinuousEvent", Dynamic(std::string("set by name")));
    a->setActorValue("Expiry", Dynamic(0.5));
    step(10);
    EXPECT_EQ(takeLog(), Strings(10, "a:set by name"));
    EXPECT_EQ(YSMMacros::getExpiry(a), 0);  // passed at the first tick
    // A new table without the machine's values: nothing to send, and the
    // clock starts again from no value.
    a->registry = std::make_shared<runtime::TextMap>();
    step(10);
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(YSMMacros::getStateClock(a), 1);
    StateManager::addControlEvent(a, std::string("walk"), std::string("ContinuousEvent"), std::string("walking"));
    StateManager::forceState(a, std::string("walk"));
    step(2);
    EXPECT_EQ(takeLog(), Strings(2, "a:_customEvent_walking"));
}

// An enemy as its behaviour sets it up: it decides ten times a second from
// its distance to the player, walks while the player is in view, strikes
// when close and is stunned for a count of ticks when hit.
TEST_F(StateManagerTest, AnEnemyFollowsItsAttributesThroughItsStates) {
    ActorPtr e = recorded("enemy");
    StateManager::initStateManager2(e);
    StateManager::initControlContinuous(e);
    const struct {
        const char *state, *control, *event;
    } bindings[] = {{"idle", "FrameEvent", "checkattack"}, {"idle", "ContinuousEvent", "doStop"},
                    {"attack", "InitEvent", "initattack"}, {"attack", "ContinuousEvent", "doStop"},
                    {"dmg", "InitEvent", "initdmg"},       {"dmg", "FrameEvent", "dodmg"},
                    {"walk", "InitEvent", "initwalk"},     {"walk", "FrameEvent", "checkattack"},
                    {"walk", "ContinuousEvent", "doWalk"}};
    for (const auto& b : bindings)
        StateManager::addControlEvent(e, std::string(b.state), std::string(b.control), std::string(b.event));
    std::map<std::string, int> sent;
    scripts::Design_9_9_Recorder::onMessage = [&sent](const ActorPtr& a, const std::string& m) {
        ++sent[m];
        if (m == "_customEvent_checkattack") {
            const double d = a->getActorValue("distance").toFloat();
            StateManager::forceState(a, std::string(d < 2 ? "attack" : d < 6 ? "walk" : "idle"));
        } else if (m == "_customEvent_initattack") {
            StateManager::setDirection(a, std::string("6"));
        } else if (m == "_customEvent_dodmg") {
            const int stun = a->getActorValue("stun").toInt() - 1;
            a->setActorValue("stun", stun);
            if (stun < 1) StateManager::forceIdle(a);
        }
    };
    StateManager::forceIdle(e);
    StateManager::setDirection(e, std::string("2"));
    const struct {
        const char* what;
        const char* key;
        Dynamic value;
        bool hit;  // forces "dmg" after the change
        int steps;
        const char* state;
        const char* animation;
    } script[] = {
        {"far away", "distance", Dynamic(10), false, 25, "idle", "idle-2"},
        {"in view", "distance", Dynamic(4), false, 10, "walk", "walk-2"},
        {"close", "distance", Dynamic(1.5), false, 10, "attack", "attack-6"},
        {"attacking stays", "distance", Dynamic(8), false, 30, "attack", "attack-6"},
        {"hit for 3", "stun", Dynamic(3), true, 20, "dmg", "dmg-6"},
        {"stun over", "stun", Dynamic(1), false, 10, "idle", "idle-6"},
        {"far idle", "distance", Dynamic(8), false, 10, "idle", "idle-6"},
    };
    for (const auto& s : script) {
        e->setActorValue(s.key, s.value);
        if (s.hit) StateManager::forceState(e, std::string("dmg"));
        step(s.steps);
        EXPECT_EQ(StateManager::getState(e), s.state) << s.what;
        EXPECT_EQ(e->getAnimation(), s.animation) << s.what;
    }
    EXPECT_EQ(sent["_customEvent_initwalk"], 1);
    EXPECT_EQ(sent["_customEvent_initattack"], 1);
    EXPECT_EQ(sent["_customEvent_initdmg"], 1);
    EXPECT_EQ(sent["_customEvent_dodmg"], 3);
    EXPECT_GT(sent["_customEvent_doWalk"], 0);
    // The attack state has no frame message: once in it, nothing but the
    // hit took the enemy out.
    EXPECT_EQ(YSMMacros::getLastState(e), std::optional<std::string>("dmg"));
}

}  // namespace
