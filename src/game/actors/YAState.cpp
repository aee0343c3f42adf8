// Object states: the record, entering a state and the input controls'
// key-state listeners.

#include "game/actors/YAState.h"

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/YActor.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Statics.h"

namespace game::actors {

const std::string YAState::UP_CONTROL = "up";
const std::string YAState::DOWN_CONTROL = "down";
const std::string YAState::LEFT_CONTROL = "left";
const std::string YAState::RIGHT_CONTROL = "right";
const std::string YAState::ACTION1_CONTROL = "action1";
const std::string YAState::ACTION2_CONTROL = "action2";
const std::string YAState::ACTION3_CONTROL = "action3";

namespace {

runtime::ListPtr texts(std::initializer_list<const char*> names) {
    auto list = std::make_shared<runtime::List>();
    for (const char* n : names) list->push_back(runtime::Dynamic(std::string(n)));
    return list;
}

runtime::ListPtr playerDefaults() {
    return texts({"UpEvent", "DownEvent", "LeftEvent", "RightEvent", "InitEvent", "FrameEvent", "ExpiryEvent",
                  "ContinuousEvent", "Action1Event", "Action2Event", "Action3Event"});
}

runtime::ListPtr npcDefaults() { return texts({"InitEvent", "FrameEvent", "ExpiryEvent", "ContinuousEvent"}); }

}  // namespace

runtime::ListPtr YAState::playerControlBehaviors = playerDefaults();
runtime::ListPtr YAState::npcControlBehaviors = npcDefaults();

void YAState::resetStatics() {
    playerControlBehaviors = playerDefaults();
    npcControlBehaviors = npcDefaults();
}

YAState::YAState(const std::string& name_, const std::shared_ptr<YActor>& yactor_) : yactor(yactor_), name(name_) {}

void YAState::run(const runtime::Dynamic& function) {
    if (const runtime::Function* f = function.callable()) f->call({});
}

void YAState::shoutEvent(const std::string& event) const {
    const auto owner = yactor.lock();
    const auto actor = owner ? owner->owner.lock() : nullptr;
    if (actor) actor->shout(event, std::make_shared<runtime::List>());
}

void YAState::initEvent() {
    run(func_on_init);
    shoutEvent(event_on_init);
}

void YAState::addControl(const std::shared_ptr<com::corvex::models::Actor>& actor, const std::string& control,
                         const runtime::Dynamic& listener) {
    using com::corvex::Engine;
    if (!Engine::engine) return;
    auto& listeners = Engine::engine->whenKeyPressedListeners;
    if (!listeners) listeners = std::make_shared<runtime::TextMap>();
    runtime::ListPtr list;
    if (const auto found = listeners->find(control); found != listeners->end()) list = found->second.list();
    if (!list) {
        list = std::make_shared<runtime::List>();
        (*listeners)[control] = runtime::Dynamic(list);
    }
    Engine::engine->hasKeyPressedListeners = true;
    list->push_back(listener);
    if (actor) actor->registerListener(list, listener);
}

RUNTIME_CLASS_TABLE(YAState, "game.actors.YAState")
    RUNTIME_FIELD(yactor)
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(expiry)
    RUNTIME_FIELD(event_on_continuous)
    RUNTIME_FIELD(event_on_frame)
    RUNTIME_FIELD(event_on_init)
    RUNTIME_FIELD(event_on_up)
    RUNTIME_FIELD(event_on_down)
    RUNTIME_FIELD(event_on_left)
    RUNTIME_FIELD(event_on_right)
    RUNTIME_FIELD(event_on_action1)
    RUNTIME_FIELD(event_on_action2)
    RUNTIME_FIELD(event_on_action3)
    RUNTIME_FIELD(func_on_continuous)
    RUNTIME_FIELD(func_on_frame)
    RUNTIME_FIELD(func_on_init)
    RUNTIME_FIELD(func_on_up)
    RUNTIME_FIELD(func_on_down)
    RUNTIME_FIELD(func_on_left)
    RUNTIME_FIELD(func_on_right)
    RUNTIME_FIELD(func_on_action1)
    RUNTIME_FIELD(func_on_action2)
    RUNTIME_FIELD(func_on_action3)
    RUNTIME_STATIC_FIELD_READONLY(UP_CONTROL)
    RUNTIME_STATIC_FIELD_READONLY(DOWN_CONTROL)
    RUNTIME_STATIC_FIELD_READONLY(LEFT_CONTROL)
    RUNTIME_STATIC_FIELD_READONLY(RIGHT_CONTROL)
    RUNTIME_STATIC_FIELD_READONLY(ACTION1_CONTROL)
    RUNTIME_STATIC_FIELD_READONLY(ACTION2_CONTROL)
    RUNTIME_STATIC_FIELD_READONLY(ACTION3_CONTROL)
    RUNTIME_STATIC_FIELD(playerControlBehaviors)
    RUNTIME_STATIC_FIELD(npcControlBehaviors)
    RUNTIME_METHOD(initEvent)
    RUNTIME_STATIC_METHOD(addControl)
    RUNTIME_CONSTRUCTOR(std::string, std::shared_ptr<YActor>)
RUNTIME_CLASS_TABLE_END(YAState)

RUNTIME_STATICS_RESET(YAState, 400)

}  // namespace game::actors
