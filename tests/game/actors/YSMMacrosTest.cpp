// The attribute state machine's storage: what an actor without a machine
// reads, the kinds of each key, the animation name, and the key-state
// listeners it installs for its actor.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "com/corvex/models/Actor.h"
#include "game/actors/ActorStage.h"
#include "game/actors/YSMMacros.h"
#include "runtime/Function.h"

namespace {

using namespace actor_test;
using game::actors::YSMMacros;
using runtime::Dynamic;

struct YSMMacrosTest : ActorStage {};

TEST_F(YSMMacrosTest, AnActorWithoutAMachineReadsEmptyZeroAndFalse) {
    for (const ActorPtr& a : {actor(body, 0, 0), ActorPtr()}) {
        for (auto get : {&YSMMacros::getState, &YSMMacros::getLastState, &YSMMacros::getDirection, &YSMMacros::getID,
                         &YSMMacros::getInitEvent, &YSMMacros::getFrameEvent, &YSMMacros::getExpiryEvent,
                         &YSMMacros::getContinuousEvent, &YSMMacros::getUpEvent, &YSMMacros::getDownEvent,
                         &YSMMacros::getLeftEvent, &YSMMacros::getRightEvent, &YSMMacros::getAction1Event,
                         &YSMMacros::getAction2Event, &YSMMacros::getAction3Event})
            EXPECT_FALSE(get(a).has_value());
        EXPECT_EQ(YSMMacros::getExpiry(a), 0);
        EXPECT_EQ(YSMMacros::getStateClock(a), 0);
        EXPECT_FALSE(YSMMacros::getInitBit(a));
        EXPECT_EQ(YSMMacros::getQueue(a), nullptr);
        EXPECT_EQ(YSMMacros::getControlBehaviors(a), nullptr);
        EXPECT_EQ(YSMMacros::animationName(a), "-");
        // Writes to no actor change nothing and fail nothing.
        YSMMacros::incrementStateClock(a);
        YSMMacros::addControlBehavior(a, std::string("x"));
    }
}

TEST_F(YSMMacrosTest, EachKeyReadsByItsKind) {
    ActorPtr a = actor(body, 0, 0);
    // Texts read as the text form of what is stored; numbers as doubles.
    a->setActorValue("CurrentState", Dynamic(5));
    EXPECT_EQ(YSMMacros::getState(a), std::optional<std::string>("5"));
    a->setActorValue("Expiry", Dynamic("7.5"));
    EXPECT_EQ(YSMMacros::getExpiry(a), 7.5);
    YSMMacros::incrementStateClock(a);
    EXPECT_EQ(YSMMacros::getStateClock(a), 1);
    YSMMacros::setStateClock(a, 41);
    YSMMacros::incrementStateClock(a);
    EXPECT_EQ(YSMMacros::getStateClock(a), 42);
    // The mark: set only to true; cleared through the actor's values.
    const struct {
        Dynamic stored;
        bool mark;
    } marks[] = {{Dynamic(), false}, {Dynamic(true), true}, {Dynamic(false), false}, {Dynamic("0"), false},
                 {Dynamic("2"), true}, {Dynamic(0.5), false}};
    for (const auto& m : marks) {
        a->setActorValue("Init", m.stored);
        EXPECT_EQ(YSMMacros::getInitBit(a), m.mark) << m.stored.toText();
    }
    YSMMacros::setInitBit(a);
    EXPECT_TRUE(YSMMacros::getInitBit(a));
    // Lists are the stored list itself; a name joins the list stored, or a
    // new one when there is none.
    YSMMacros::addControlBehavior(a, std::string("first"));
    auto list = YSMMacros::getControlBehaviors(a);
    ASSERT_NE(list, nullptr);
    YSMMacros::addControlBehavior(a, std::string("second"));
    EXPECT_EQ(YSMMacros::getControlBehaviors(a), list);
    EXPECT_EQ(list->size(), 2u);
    YSMMacros::initControlBehaviors(a);
    EXPECT_NE(YSMMacros::getControlBehaviors(a), list);
    EXPECT_TRUE(YSMMacros::getControlBehaviors(a)->empty());
    YSMMacros::newQueue(a);
    EXPECT_TRUE(YSMMacros::getQueue(a)->empty());
}

TEST_F(YSMMacrosTest, TheAnimationIsStateDashDirectionWhereTheActorHasOne) {
    ActorPtr a = actor(body, 0, 0);
    const struct {
        std::optional<std::string> state, direction;
        const char* asked;
        const char* shown;  // an unknown name keeps the one shown
    } cases[] = {
        {std::nullopt, std::nullopt, "-", "-"},
        {"idle", std::nullopt, "idle-", "idle-"},
        {"idle", "6", "idle-6", "idle-6"},
        {"jump", "6", "jump-6", "idle-6"},
        {"walk", "2", "walk-2", "walk-2"},
    };
    for (const auto& c : cases) {
        YSMMacros::setState(a, c.state);
        YSMMacros::setDirection(a, c.direction);
        EXPECT_EQ(YSMMacros::animationName(a), c.asked);
        YSMMacros::setAnimation(a);
        EXPECT_EQ(a->getAnimation(), c.shown);
    }
    // Copying shows the source's animation on the target and leaves the
    // target's values alone.
    ActorPtr b = actor(body, 0, 0);
    YSMMacros::setState(b, std::string("attack"));
    YSMMacros::copyAnimation(a, b);
    EXPECT_EQ(b->getAnimation(), "walk-2");
    EXPECT_EQ(YSMMacros::getState(b), std::optional<std::string>("attack"));
    EXPECT_FALSE(YSMMacros::getDirection(b).has_value());
}

TEST_F(YSMMacrosTest, ControlListenersShareTheControlsListAndLeaveWithTheirActor) {
    ActorPtr a = actor(body, 0, 0);
    engine->whenKeyPressedListeners = nullptr;
    engine->hasKeyPressedListeners = false;
    int calls = 0;
    auto listener = runtime::makeFunction([&calls](const runtime::List&) { ++calls; });
    YSMMacros::addControl(a, "action1", listener);
    YSMMacros::addControl(a, "action1", runtime::makeFunction([&calls](const runtime::List&) { calls += 10; }));
    EXPECT_TRUE(engine->hasKeyPressedListeners);
    auto list = (*engine->whenKeyPressedListeners)["action1"].list();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->size(), 2u);
    com::corvex::Input::simulateKeyPress("action1");
    step();
    EXPECT_EQ(calls, 11);
    // Recycled, the actor takes its listeners out of the engine's list.
    Script::recycleActor(a);
    EXPECT_TRUE(list->empty());
    EXPECT_TRUE(engine->hasKeyPressedListeners);
}

}  // namespace
