/*
 * Two callbacks registered by init drive the lamp: one runs on drawing, the other on a timer, and
 * both do nothing while _Illuminated is false. Enabling sets up the light, raises that flag and
 * remembers the cell. From then on drawing relights the world on a change of cell, and the timer
 * subtracts fuel until it sends the actor the disabling event. The lamp's name and fuel are read
 * afresh at each use, but reach and power only on enabling.
 */
#include "scripts/world/Design_553_553_HoldsLamp.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/List.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::makeFunction;
using support::isTrue;
using support::numberOf;

namespace {

// An attribute that was never set comes back null and becomes an empty name here, so callers need
// no null check of their own.
std::string currentLamp() {
    const Dynamic name = com::corvex::behavior::Script::getGameAttribute("Current Lamp");
    return name.isNull() ? std::string() : name.toText();
}

/// A statistic of the lamp as a number; a missing one is 0.
double statistic(const std::string& lamp, const char* name) {
    const Dynamic v = BrenicEngine::getStatFromInventory(lamp, name);
    return v.isNull() ? 0 : numberOf(v);
}

/// The difference of two statistics (a missing one counts 0), whole when
/// both are whole numbers (the data's statistics are texts of numbers).
Dynamic difference(const Dynamic& a, const Dynamic& b) {
    const double x = a.isNull() ? 0 : numberOf(a), y = b.isNull() ? 0 : numberOf(b);
    const double d = x - y;
    // "10" less "3" gives the integer 7, while 2.5 less 1 stays the double 1.5. A whole result
    // outside the 32-bit range also stays a double, because the cast would be undefined for it.
    const bool whole = std::trunc(x) == x && std::trunc(y) == y;
    if (whole && d >= -2147483648.0 && d <= 2147483647.0) return Dynamic(static_cast<std::int32_t>(d));
    return Dynamic(d);
}

/// The HUD's fuel meter follows the lamp: shown while it is lit, its fuel
/// as it burns.
void showFuel() {
    com::corvex::behavior::Script::sayToScene("HUD Behavior", "_customEvent_UpdateLightIcon", nullptr);
}

}  // namespace

Design_553_553_HoldsLamp::Design_553_553_HoldsLamp(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, HOLDS_LAMP_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_553_553_HoldsLamp::init() {
    // Only the flag is restored here; the light itself is registered in _customEvent_enablelamp.
    if (isTrue(getGameAttribute("Using Lamp"))) _Illuminated = true;
    addWhenDrawingListener(actor.lock(), makeFunction([this](const runtime::List&) { watchCell(); }));
    runPeriodically(BURN_PERIOD, makeFunction([this](const runtime::List&) { burnFuel(); }), actor.lock());
}

bool Design_553_553_HoldsLamp::storeCell() {
    const auto a = actor.lock();
    if (!a) return false;
    const double row = BrenicEngine::rowAtGridY(BrenicEngine::gridActorPosition(1, a));
    const double col = BrenicEngine::columnAtGridX(BrenicEngine::gridActorPosition(0, a));
    const double level = BrenicEngine::levelAtGridZ(BrenicEngine::gridActorPosition(2, a));
    // Compared before the stored cell is overwritten, so a second call in the same cell returns
    // false. A change of row, column or level alone is enough.
    const bool moved = row != _row || col != _col || level != _level;
    _row = row, _col = col, _level = level;
    return moved;
}

void Design_553_553_HoldsLamp::watchCell() {
    if (!support::enabled(*this) || !_Illuminated) return;
    // Relighting is tied to a change of cell, so frames drawn while the actor stays in one cell
    // cost only the comparison.
    if (storeCell()) BrenicEngine::updateAllLights();
}

void Design_553_553_HoldsLamp::burnFuel() {
    if (!support::enabled(*this) || !_Illuminated) return;
    const std::string lamp = currentLamp();
    // With "Fuel" 5 and "Burn Rate" 2 the ticks store 3, 1 and -1, and the lamp goes out on the
    // third. The result is not clamped at 0.
    BrenicEngine::setStatFromInventory(lamp, "Fuel",
                                       difference(BrenicEngine::getStatFromInventory(lamp, "Fuel"),
                                                  BrenicEngine::getStatFromInventory(lamp, "Burn Rate")));
    showFuel();
    // No lamp of that name, or one without fuel, has none left.
    if (!(statistic(lamp, "Fuel") >= 1)) {
        sayToScene("HUD Behavior", "_customBlock_hud_setmessage",
                   std::make_shared<runtime::List>(runtime::List{Dynamic(std::string("The light goes out!"))}));
        // The handler clears _Illuminated, so later ticks return at the top and the message is not
        // repeated.
        if (const auto a = actor.lock()) a->say("Holds Lamp", "_customEvent_disablelamp", nullptr);
    }
}

void Design_553_553_HoldsLamp::_customEvent_enablelamp() {
    const auto a = actor.lock();
    if (!a) return;
    BrenicEngine::registerLightF(a);
    BrenicEngine::setActorLightSpecularity(a, Specularity);
    BrenicEngine::setGridLightOffsetX(a, xOffset);
    BrenicEngine::setGridLightOffsetY(a, yOffset);
    BrenicEngine::setGridLightOffsetZ(a, zOffset);
    BrenicEngine::setActorLightReach(a, statistic(currentLamp(), "Light Radius"));
    BrenicEngine::setActorLightPower(a, statistic(currentLamp(), "Light Power"));
    _Illuminated = true;
    setGameAttribute("Using Lamp", Dynamic(true));
    // Comes after the offsets, reach and power are set, so that the relight works with the new
    // values.
    BrenicEngine::updateAllLights();
    // Remembers the cell just lit; otherwise the next drawing could take it for a move and relight
    // the world again.
    storeCell();
    showFuel();
}

void Design_553_553_HoldsLamp::_customEvent_disablelamp() {
    // Has to precede the clearing of "Current Lamp", since currentLamp() would no longer name this
    // lamp afterwards.
    BrenicEngine::setStatFromInventory(currentLamp(), "Burn Rate", Dynamic(std::int32_t{0}));
    setGameAttribute("Current Lamp", Dynamic(std::string()));
    setGameAttribute("Using Lamp", Dynamic(false));
    if (const auto a = actor.lock()) BrenicEngine::removeLight(a);
    // Cleared even when the actor is gone, which stops both callbacks.
    _Illuminated = false;
    BrenicEngine::updateAllLights();
    showFuel();
}

RUNTIME_CLASS_TABLE(Design_553_553_HoldsLamp, "scripts.Design_553_553_HoldsLamp")
    HOLDS_LAMP_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_enablelamp)
    RUNTIME_METHOD(_customEvent_disablelamp)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_553_553_HoldsLamp)

}  // namespace scripts
