// The card's attributes, its init, selection and activation, and the Enter
// key that fires its release event; and the member table.

#include <memory>
#include <string>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Font.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/hud/inventory/Design_551_551_CardBehavior.h"

namespace scripts {

using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;

Design_551_551_CardBehavior::Design_551_551_CardBehavior(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    // The attribute rows used here also fill the member table at the end of the file, so a row
    // added to them reaches both; "Actor" alone is written by hand.
    nameMap = support::names({{"Actor", "actor"}, CARD_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_551_551_CardBehavior::init() {
    const auto self = actor.lock();
    // Its timers and listeners run while the card is off the screen.
    if (self) self->makeAlwaysSimulate(true);
    // The page is kept as an event name without its prefix. The "Inventory Manager" overwrites it
    // with "playerskills" or back again, then fires UpdateStats.
    _StatsPage = "generalstats";
    _StatsFont = getFont(STATS_FONT);
    _StatsFont2 = getFont(STATS_FONT_2);
    _NumbersFont = getFont(STATS_FONT);
    // Each card gets lists of its own; whatever these members held before init is dropped.
    _StatsCaptions = std::make_shared<List>();
    _StatsValues = std::make_shared<List>();
    _DescriptionWords = std::make_shared<List>();
    _ActionsList = std::make_shared<List>();
    _ObjectStatsArray = std::make_shared<List>();
    _GenText = std::make_shared<List>();
    // Enter does nothing until the timer below has run, 10 ms later. The timer's function holds
    // the actor weakly, so a waiting call does not itself keep the actor alive.
    _Ready = false;
    std::weak_ptr<com::corvex::models::Actor> owner = self;
    runLater(10, makeFunction([this, owner](const List&) {
                 if (const auto a = owner.lock()) a->setAnimation("off");
                 _Ready = true;
             }),
             self);
    // Neither listener tests whether the behaviour is enabled: draw() and enterPressed() do that
    // themselves.
    addWhenDrawingListener(self, makeFunction([this](const List& args) { draw(support::drawing(args)); }));
    addKeyStateListener("enter", makeFunction([this](const List& args) {
                            if (support::pressed(args)) enterPressed();
                        }));
}

// Sends by name through the actor, so the message must be the whole method name, prefix included.
// With the actor gone nothing is sent.
void Design_551_551_CardBehavior::tellSelf(const std::string& message) {
    if (const auto self = actor.lock()) self->say("Card Behavior", message, nullptr);
}

void Design_551_551_CardBehavior::_customEvent_Select() {
    _Selected = true;
    const auto self = actor.lock();
    std::weak_ptr<com::corvex::models::Actor> owner = self;
    // Not cancelled by an Unselect within the 10 ms: the picture ends "on".
    runLater(10, makeFunction([owner](const List&) {
                 if (const auto a = owner.lock()) a->setAnimation("on");
             }),
             self);
    setValueForScene("Inventory Manager", "_ObjectName", Dynamic(_ObjectName));
    setValueForScene("Inventory Manager", "_ObjectType", Dynamic(_TypeName));
}

// The manager is not told: it keeps the name and type written by the last Select.
void Design_551_551_CardBehavior::_customEvent_Unselect() {
    _Selected = false;
    if (const auto self = actor.lock()) self->setAnimation("off");
}

void Design_551_551_CardBehavior::_customEvent_Activate() {
    _Active = true;
    // Stays true until activationStep() clears it 250 ms later; meanwhile Enter is ignored and the
    // heading is not drawn.
    _InMotion = true;
    // "equip,remove" becomes two entries, of which offers() later lets through the one that fits
    // the object's state. Empty text leaves the present list in place.
    if (!_Actions.empty()) _ActionsList = support::split(_Actions, ',');
    const auto self = actor.lock();
    std::weak_ptr<com::corvex::models::Actor> owner = self;
    runLater(10, makeFunction([owner](const List&) {
                 if (const auto a = owner.lock()) a->setAnimation("on");
             }),
             self);
    runLater(250, makeFunction([this](const List&) { activationStep(); }), self);
}

// draw() then stops before the heading; the page's lists and the selection stay as they are.
void Design_551_551_CardBehavior::_customEvent_Deactivate() { _Active = false; }

// With _StatsPage "playerskills" this sends "_customEvent_playerskills", so a page is chosen by
// text alone.
void Design_551_551_CardBehavior::_customEvent_UpdateStats() { tellSelf("_customEvent_" + _StatsPage); }

// A card that is still moving, unselected or not yet ready swallows the key. Otherwise a
// _ReleaseEvent of "ClickBack" runs _customEvent_ClickBack.
void Design_551_551_CardBehavior::enterPressed() {
    if (!enabled(*this) || _InMotion || !_Selected || !_Ready) return;
    tellSelf("_customEvent_" + _ReleaseEvent);
}

// Pages, retrievers and release events are sent by name and are listed here; helpers called
// directly, such as addLine, are not. A new event belongs in this list too.
RUNTIME_CLASS_TABLE(Design_551_551_CardBehavior, "scripts.Design_551_551_CardBehavior")
    CARD_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_Select)
    RUNTIME_METHOD(_customEvent_Unselect)
    RUNTIME_METHOD(_customEvent_Activate)
    RUNTIME_METHOD(_customEvent_Deactivate)
    RUNTIME_METHOD(_customEvent_UpdateStats)
    RUNTIME_METHOD(_customEvent_generalstats)
    RUNTIME_METHOD(_customEvent_playerskills)
    RUNTIME_METHOD(_customEvent_StatsLamp)
    RUNTIME_METHOD(_customEvent_StatsMarika)
    RUNTIME_METHOD(_customEvent_StatsShield)
    RUNTIME_METHOD(_customEvent_StatsWeapon)
    RUNTIME_METHOD(_customBlock_getnumstat)
    RUNTIME_METHOD(_customEvent_ClickBack)
    RUNTIME_METHOD(_customEvent_ClickIcon)
    RUNTIME_METHOD(_customEvent_ClickMarika)
    RUNTIME_METHOD(_customEvent_ClickTakeAll)
    RUNTIME_METHOD(_customEvent_tExport)
    RUNTIME_METHOD(_customEvent_tGenerate)
    RUNTIME_METHOD(_customEvent_tGraph)
    RUNTIME_METHOD(_customEvent_tLOD)
    RUNTIME_METHOD(_customEvent_tReload)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_551_551_CardBehavior)

}  // namespace scripts
