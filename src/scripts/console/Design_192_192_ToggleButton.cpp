/*
 * Two flags link the mouse listeners. The hover listeners keep _Over, and a release anywhere takes
 * effect while _Over is true and _Enabled false. Switching on runs in a fixed order: this button's
 * own state, then its group mates through their attributes, then the event to the scene.
 */
#include "scripts/console/Design_192_192_ToggleButton.h"

#include "com/corvex/models/Actor.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;

namespace {

constexpr const char* TOGGLE_BUTTON = "Toggle Button";

}  // namespace

Design_192_192_ToggleButton::Design_192_192_ToggleButton(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, TOGGLE_BUTTON_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_192_192_ToggleButton::init() {
    const auto self = actor.lock();
    // The first argument tells the direction: 1 runs pointerEntered(), -1 runs pointerLeft(), and
    // other values or an empty list do nothing.
    addMouseOverActorListener(self, makeFunction([this](const List& args) {
                                  if (enabled(*this) && !args.empty() && support::numberOf(args[0]) == 1)
                                      pointerEntered();
                              }));
    addMouseOverActorListener(self, makeFunction([this](const List& args) {
                                  if (enabled(*this) && !args.empty() && support::numberOf(args[0]) == -1)
                                      pointerLeft();
                              }));
    addMouseReleasedListener(makeFunction([this](const List&) {
        if (enabled(*this)) released();
    }));
}

void Design_192_192_ToggleButton::pointerEntered() {
    // A button that is on keeps its "on" animation while the pointer crosses it; _Over is tracked
    // all the same.
    if (!_Enabled)
        if (const auto a = actor.lock()) a->setAnimation("over");
    _Over = true;
}

void Design_192_192_ToggleButton::pointerLeft() {
    if (!_Enabled)
        if (const auto a = actor.lock()) a->setAnimation("off");
    _Over = false;
}

void Design_192_192_ToggleButton::released() {
    if (!_Over || _Enabled) return;
    const auto self = actor.lock();
    _Enabled = true;
    if (self) self->setAnimation("on");
    // A number of 0 or below leaves the other buttons untouched.
    if (_GroupNumber > 0) {
        for (const ActorPtr& other : support::liveGroupMembers(BUTTON_GROUP)) {
            if (other == self || !other->hasBehavior(TOGGLE_BUTTON)) continue;
            // With _GroupNumber 2 here, a button holding 3 or no value is passed over.
            const Dynamic group = other->getValue(TOGGLE_BUTTON, "_GroupNumber");
            if (!hasValue(group) || support::numberOf(group) != _GroupNumber) continue;
            other->setAnimation("off");
            // Written straight into the attribute, without running released() there, so switching
            // off shouts no event from here.
            other->setValue(TOGGLE_BUTTON, "_Enabled", Dynamic(false));
        }
    }
    shoutToScene("_customEvent_" + _SceneEvent, nullptr);
}

RUNTIME_CLASS_TABLE(Design_192_192_ToggleButton, "scripts.Design_192_192_ToggleButton")
    TOGGLE_BUTTON_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_192_192_ToggleButton)

}  // namespace scripts
