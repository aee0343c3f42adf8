// The action trigger: a player within reach arms "enter" from its contact to
// the end of the next step and keeps the prompt on the HUD; Enter queues the
// trigger's actor with the HUD; DoAction fires the trigger's event on its
// actor or on the scene.

#include "RoomStage.h"

#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/SceneScript.h"
#include "runtime/ClassTable.h"
#include "scripts/hud/Design_657_657_ActionTrigger.h"

namespace trigger_test {

using namespace room_test;
using scripts::Design_657_657_ActionTrigger;
using Trigger = Design_657_657_ActionTrigger;

/// A scene or actor behaviour that notes what it is told.
class Listener : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Listener, SceneScript)
    Listener(std::int32_t, runtime::Dynamic) {}
    std::vector<std::string> heard;
    std::string _PromptString = "before";
    bool _ClearPromptString = true;
    void forwardMessage(const std::string& msg) override { heard.push_back(msg); }
    void _customBlock_hud_add_action(const ActorPtr& a) { heard.push_back(a ? "queued" : "queued nothing"); }
    void _customEvent_Open() { heard.push_back("Open"); }
};

RUNTIME_CLASS_TABLE(Listener, "trigger_test.Listener")
    RUNTIME_FIELD(_PromptString)
    RUNTIME_FIELD(_ClearPromptString)
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_METHOD(_customBlock_hud_add_action)
    RUNTIME_METHOD(_customEvent_Open)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Listener)

/// The actor's side: a behaviour that sets the trigger's flag on its event.
class Handler : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Handler, ActorScript)
    Handler(std::int32_t, ActorPtr a, runtime::Dynamic) : ActorScript(std::move(a)) {}
    int opened = 0;
    bool setFlag = false;
    void forwardMessage(const std::string&) override {}
    void _customEvent_Open() {
        ++opened;
        if (setFlag) actor.lock()->say("Action Trigger", "_customBlock_rte_setflag", nullptr);
    }
};

RUNTIME_CLASS_TABLE(Handler, "trigger_test.Handler")
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_METHOD(_customEvent_Open)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Handler)

struct ActionTrigger : RoomStage {
    std::shared_ptr<Listener> hud, scene;
    ActorTypePtr body;
    ActorPtr player, chest;
    std::shared_ptr<Handler> handler;
    void SetUp() override {
        RoomStage::SetUp();
        hud = attach<Listener>(nullptr, "HUD Behavior", "trigger_test.Listener", [](Listener&) {});
        scene = attach<Listener>(nullptr, "Chests", "trigger_test.Listener", [](Listener&) {});
        body = type(1, 16, 16);
        player = actor(body, 0, 0);
        player->groupID = 0;
        chest = actor(body, 64, 64);
        updated.push_back(chest);
        handler = attach<Handler>(chest, "Chest", "trigger_test.Handler", [](Handler&) {});
    }
    std::shared_ptr<Trigger> trigger(const std::string& prompt, bool sceneEvent = false) {
        return attach<Trigger>(chest, "Action Trigger", "scripts.Design_657_657_ActionTrigger",
                               [&](Trigger& t) {
                                   t.TriggerEvent = "Open";
                                   t._PromptString = prompt;
                                   t.SceneEvent = sceneEvent;
                               });
    }
    void press() {
        control("enter", true);
        control("enter", false);
    }
};

TEST_F(ActionTrigger, AContactArmsEnterUntilTheNextStepsEndAndEnterQueuesTheActor) {
    auto t = trigger("Open the chest");
    press();
    EXPECT_TRUE(hud->heard.empty()) << "nothing before a contact";

    t->contact(player, true);
    EXPECT_EQ(hud->_PromptString, "Open the chest");
    EXPECT_FALSE(hud->_ClearPromptString);
    EXPECT_FALSE(t->_CanPressEnter) << "the contact of this step counts from the next";
    // The prompt is up from this contact on: a press before the next step
    // is taken too.
    press();
    EXPECT_EQ(hud->heard, std::vector<std::string>{"queued"});
    run(10);
    EXPECT_TRUE(t->_CanPressEnter);
    press();
    EXPECT_EQ(hud->heard, (std::vector<std::string>{"queued", "queued"}));

    // No contact in the last two steps: the latch is cleared.
    run(10);
    EXPECT_FALSE(t->_CanPressEnter);
    press();
    EXPECT_EQ(hud->heard.size(), 2u);
}

TEST_F(ActionTrigger, OnlyThePlayerWithinReachCounts) {
    struct Case {
        const char* what;
        std::int32_t group;
        bool within;
        bool armed;
    } cases[] = {
        {"the player within reach", 0, true, true},
        {"the player out of reach", 0, false, false},
        {"another group within reach", 9, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto t = trigger("");
        ActorPtr other = actor(body, 0, 0);
        other->groupID = c.group;
        hud->_PromptString = "before";
        t->contact(other, c.within);
        EXPECT_EQ(t->_CanPressEnterTemp, c.armed);
        EXPECT_EQ(hud->_PromptString, "before") << "an empty prompt leaves the HUD's";
        t->disableThisBehavior();
    }
}

TEST_F(ActionTrigger, DoActionFiresTheEventOnTheActorOrTheScene) {
    auto onActor = trigger("");
    onActor->_customEvent_DoAction();
    EXPECT_EQ(handler->opened, 1);
    EXPECT_TRUE(scene->heard.empty());
    onActor->SceneEvent = true;
    onActor->_customEvent_DoAction();
    EXPECT_EQ(handler->opened, 1);
    EXPECT_EQ(scene->heard, std::vector<std::string>{"Open"});

    // The handshake always goes to the actor and answers the flag after it.
    EXPECT_FALSE(onActor->_customBlock_rte_didenter());
    EXPECT_EQ(handler->opened, 2);
    handler->setFlag = true;
    EXPECT_TRUE(onActor->_customBlock_rte_didenter());
    onActor->TriggerEvent.clear();
    EXPECT_TRUE(onActor->_DidSomething);
    const int before = handler->opened;
    EXPECT_FALSE(onActor->_customBlock_rte_didenter()) << "no event, no answer";
    EXPECT_EQ(handler->opened, before);
}

}  // namespace trigger_test
