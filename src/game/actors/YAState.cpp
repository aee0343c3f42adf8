// Object states of game actors.

#include "game/actors/YAState.h"

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/YActor.h"
#include "runtime/ClassTable.h"
#include "runtime/List.h"
#include "runtime/Statics.h"

namespace game::actors {

namespace {

// Sets up the states an actor switches between, runs the work due when one is entered, and finds
// the function and event a state holds for a named control. The control names and the two
// behaviour lists belong to the class and can be put back to their starting values. A state
// reaches its engine actor through two weak links, first its own actor and then that actor's
// owner, so either may be gone when an event is due.
std::vector<std::string> playerControls() {
    return {"UpEvent",         "DownEvent",    "LeftEvent",    "RightEvent",   "InitEvent", "FrameEvent",
            "ExpiryEvent",     "ContinuousEvent", "Action1Event", "Action2Event", "Action3Event"};
}
std::vector<std::string> npcControls() { return {"InitEvent", "FrameEvent", "ExpiryEvent", "ContinuousEvent"}; }

}  // namespace

std::vector<std::string> YAState::playerControlBehaviors = playerControls();
// These four names are also in the player's list; the directions and actions are left out.
std::vector<std::string> YAState::npcControlBehaviors = npcControls();

// The actor is kept as a weak link, so an actor that holds this state in its list forms no
// ownership cycle. A null actor gives an empty link. Handlers and event names start empty and are
// set by whoever makes the state.
YAState::YAState(const std::string& name_, const std::shared_ptr<YActor>& yactor_) : yactor(yactor_), name(name_) {}

void YAState::initEvent() {
    if (func_on_init) func_on_init();
    // Locked after the function has run, so if the function let the actor go, the shout is
    // skipped.
    const auto ya = yactor.lock();
    if (const auto owner = ya ? ya->owner.lock() : nullptr) owner->shout(event_on_init, nullptr);
}

void YAState::addControl(const std::shared_ptr<com::corvex::models::Actor>& actor, const std::string& control,
                         const runtime::Dynamic& listener) {
    const auto& engine = com::corvex::Engine::engine;
    if (!engine) return;
    if (!engine->whenKeyPressedListeners) engine->whenKeyPressedListeners = std::make_shared<runtime::TextMap>();
    runtime::Dynamic& slot = (*engine->whenKeyPressedListeners)[control];
    // A control without a list gets one before the list is fetched below, so the engine and the
    // actor's registration work with the same list.
    if (!slot.list()) slot = runtime::Dynamic(std::make_shared<runtime::List>());
    const runtime::ListPtr list = slot.list();
    engine->hasKeyPressedListeners = true;
    list->push_back(listener);
    // With a null actor the listener is still installed, but nothing here ties its removal to an
    // actor.
    if (actor) actor->registerListener(list, listener);
}

// The result points into this state and is valid while the state lives. Non-null means that the
// name is a control, not that a handler is bound: "up" on a state without an up function gives a
// pointer to an empty function, and calling that throws.
const YAState::Handler* YAState::controlFunction(const std::string& control) const {
    if (control == UP_CONTROL) return &func_on_up;
    if (control == DOWN_CONTROL) return &func_on_down;
    if (control == LEFT_CONTROL) return &func_on_left;
    if (control == RIGHT_CONTROL) return &func_on_right;
    if (control == ACTION1_CONTROL) return &func_on_action1;
    if (control == ACTION2_CONTROL) return &func_on_action2;
    if (control == ACTION3_CONTROL) return &func_on_action3;
    return nullptr;
}

// Tests the same names as controlFunction, so a control added to one belongs in both. The event
// found may be an empty string.
const std::string* YAState::controlEvent(const std::string& control) const {
    if (control == UP_CONTROL) return &event_on_up;
    if (control == DOWN_CONTROL) return &event_on_down;
    if (control == LEFT_CONTROL) return &event_on_left;
    if (control == RIGHT_CONTROL) return &event_on_right;
    if (control == ACTION1_CONTROL) return &event_on_action1;
    if (control == ACTION2_CONTROL) return &event_on_action2;
    if (control == ACTION3_CONTROL) return &event_on_action3;
    return nullptr;
}

// Repeats the initial values given in the header, so a changed default has to be changed in both
// places.
void YAState::resetStatics() {
    UP_CONTROL = "up";
    DOWN_CONTROL = "down";
    LEFT_CONTROL = "left";
    RIGHT_CONTROL = "right";
    ACTION1_CONTROL = "action1";
    ACTION2_CONTROL = "action2";
    ACTION3_CONTROL = "action3";
    playerControlBehaviors = playerControls();
    npcControlBehaviors = npcControls();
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
    RUNTIME_STATIC_FIELD(UP_CONTROL)
    RUNTIME_STATIC_FIELD(DOWN_CONTROL)
    RUNTIME_STATIC_FIELD(LEFT_CONTROL)
    RUNTIME_STATIC_FIELD(RIGHT_CONTROL)
    RUNTIME_STATIC_FIELD(ACTION1_CONTROL)
    RUNTIME_STATIC_FIELD(ACTION2_CONTROL)
    RUNTIME_STATIC_FIELD(ACTION3_CONTROL)
    RUNTIME_STATIC_FIELD(playerControlBehaviors)
    RUNTIME_STATIC_FIELD(npcControlBehaviors)
    RUNTIME_METHOD(initEvent)
    RUNTIME_STATIC_METHOD(addControl)
    RUNTIME_CONSTRUCTOR(std::string, std::shared_ptr<YActor>)
RUNTIME_CLASS_TABLE_END(YAState)

RUNTIME_STATICS_RESET(YAState, 300)

}  // namespace game::actors
