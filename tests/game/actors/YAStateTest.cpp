// Object states and the state library: what each factory binds, entering a
// state, and the input controls' listeners on the engine.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/ActorStage.h"
#include "game/actors/YAState.h"
#include "game/actors/YAStateLibrary.h"
#include "runtime/Function.h"

namespace {

using game::actors::YAState;
using game::actors::YAStateLibrary;
using actor_test::ActorStage;

// Which of the ten functions a state binds, in the control order.
std::string bound(const YAState& s) {
    // One character per function, '1' when bound. The position in the text is the position in the
    // list below, so a reordering there changes the meaning of each expected string in the factory
    // table. "1000000110" reads as continuous, action1 and action2 bound, the other seven not.
    std::string out;
    for (const auto* f : {&s.func_on_continuous, &s.func_on_frame, &s.func_on_init, &s.func_on_up, &s.func_on_down,
                          &s.func_on_left, &s.func_on_right, &s.func_on_action1, &s.func_on_action2,
                          &s.func_on_action3})
        out += f->isFunction() ? '1' : '0';
    return out;
}

// Joins the ten event names without a separator, in the same order as `bound`. An empty result
// therefore means that all ten are empty, which is the only way the tests use it; a non-empty one
// would not tell which event holds the name.
std::string eventNames(const YAState& s) {
    std::string out;
    for (const auto* e : {&s.event_on_continuous, &s.event_on_frame, &s.event_on_init, &s.event_on_up,
                          &s.event_on_down, &s.event_on_left, &s.event_on_right, &s.event_on_action1,
                          &s.event_on_action2, &s.event_on_action3})
        out += *e;
    return out;
}

TEST(YAStateLibraryTest, EachFactoryNamesItsStateAndBindsItsHandlers) {
    using Factory = std::shared_ptr<YAState> (*)(const YAStateLibrary::ActorPtr&);
    // Each row pairs a factory with the state name and the `bound` text it must give.
    // "1100000000", for the walking NPC, is the continuous and the frame function.
    const struct {
        Factory make;
        const char* name;
        const char* bound;
    } cases[] = {
        {YAStateLibrary::make_player_idle, "idle", "1000000110"},
        {YAStateLibrary::make_player_walk, "walk", "1000000110"},
        {YAStateLibrary::make_player_attack, "attack", "0000000000"},
        {YAStateLibrary::make_player_damage, "dmg", "0000000000"},
        {YAStateLibrary::make_npc_idle, "idle", "0000000000"},
        {YAStateLibrary::make_npc_walk, "walk", "1100000000"},
        {YAStateLibrary::make_npc_attack, "attack", "0000000000"},
        {YAStateLibrary::make_npc_shoot, "shoot", "0000000000"},
        {YAStateLibrary::make_npc_damage, "dmg", "0000000000"},
        {YAStateLibrary::make_npc_alert, "alert", "0000000000"},
        {YAStateLibrary::make_npc_raising, "raising", "0000000000"},
        {YAStateLibrary::make_npc_raised, "raised", "0000000000"},
        {YAStateLibrary::make_npc_lowering, "lowering", "0000000000"},
        {YAStateLibrary::make_obj_idle, "idle", "0000000000"},
    };
    for (const auto& c : cases) {
        // The state is made without an actor, so creation and the handlers run below must both
        // cope with a null one.
        auto s = c.make(nullptr);
        EXPECT_EQ(s->name, c.name);
        EXPECT_EQ(bound(*s), c.bound) << c.name;
        EXPECT_EQ(eventNames(*s), "") << c.name;
        EXPECT_EQ(s->expiry, 0);
        // Handlers whose class or NPC is missing do nothing.
        for (const auto* f : {&s->func_on_continuous, &s->func_on_frame, &s->func_on_action1, &s->func_on_action2})
            YAState::run(*f);
    }
    // Unlike the factories in the table, this one takes the state's name from its caller, so it
    // has a different signature and is checked apart.
    auto open = YAStateLibrary::make_obj_gen(nullptr, "open");
    EXPECT_EQ(open->name, "open");
    EXPECT_EQ(bound(*open), "0000000000");
    // Two walk states are two states.
    EXPECT_NE(YAStateLibrary::make_npc_walk(nullptr)->func_on_continuous.function(),
              YAStateLibrary::make_npc_walk(nullptr)->func_on_continuous.function());
}

TEST(YAStateLibraryTest, TheEventKindsAreReadableAndResetByName) {
    // The size is asserted before `front` and `back` are read, since both are undefined on an
    // empty list.
    ASSERT_EQ(YAState::playerControlBehaviors->size(), 11u);
    EXPECT_EQ(YAState::playerControlBehaviors->front().toText(), "UpEvent");
    EXPECT_EQ(YAState::playerControlBehaviors->back().toText(), "Action3Event");
    ASSERT_EQ(YAState::npcControlBehaviors->size(), 4u);
    EXPECT_EQ(YAState::npcControlBehaviors->at(2).toText(), "ExpiryEvent");
    // Dropping the list first shows that `resetStatics` builds it anew; it also leaves the shared
    // static filled again for later tests.
    YAState::npcControlBehaviors = nullptr;
    YAState::resetStatics();
    ASSERT_NE(YAState::npcControlBehaviors, nullptr);
    EXPECT_EQ(YAState::npcControlBehaviors->size(), 4u);
    EXPECT_EQ(YAState::ACTION3_CONTROL, "action3");
}

struct YAStateTest : ActorStage {};

TEST_F(YAStateTest, EnteringRunsTheInitFunctionAndControlsListenOnTheEngine) {
    auto s = YAStateLibrary::make_obj_gen(nullptr, "open");
    int inits = 0;
    // The lambda holds `inits` by reference, so the state must not run it after this test's locals
    // are gone.
    s->func_on_init = runtime::makeFunction([&](const runtime::List&) { ++inits; }, 0);
    s->initEvent();
    EXPECT_EQ(inits, 1);
    // A state without an owner shouts to nobody.
    EXPECT_TRUE(takeLog().empty());

    auto actor = recorded("p");
    int presses = 0;
    const auto listener = runtime::makeFunction([&](const runtime::List&) { ++presses; }, 3);
    YAState::addControl(actor, YAState::ACTION1_CONTROL, listener);
    // The same listener is added a second time on purpose: registrations are not merged, so the
    // list below holds two entries.
    YAState::addControl(actor, YAState::ACTION1_CONTROL, listener);
    ASSERT_NE(engine->whenKeyPressedListeners, nullptr);
    EXPECT_TRUE(engine->hasKeyPressedListeners);
    auto list = engine->whenKeyPressedListeners->at("action1").list();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->size(), 2u);
    // The listeners leave the engine's list with the actor's listeners.
    actor->removeAllListeners();
    // The list is looked up again by its key, so the check reads what the engine holds now. The
    // key itself stays, with an empty list, after both entries are gone.
    EXPECT_TRUE(engine->whenKeyPressedListeners->at("action1").list()->empty());
}

}  // namespace
