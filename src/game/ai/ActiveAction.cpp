/*
 * Runs timed actions attached to map tiles, here one that fires projectiles and plays a sound.
 * Sector messages pass from a moving actor through the map's active tiles to `hearMessage`, which
 * switches an action on or off. While it is on, each `do_action` call runs the stored function,
 * and `fbwall` counts its timers in such calls, not in seconds. Settings come from the map
 * special's parameters by position.
 */
#include "game/ai/ActiveAction.h"

#include <climits>
#include <cmath>
#include <string>

#include "game/actors/YActor.h"
#include "game/ai/YGraph.h"
#include "game/ai/aihandler/Senses.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/player/Projectile.h"
#include "game/player/ProjectileType.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"

namespace game::ai {

using facade::BrenicIsometric;
using runtime::Dynamic;

ActiveAction::ActiveAction(const std::shared_ptr<YGraphNode>& owner, const std::shared_ptr<map::MapSpecial>& data)
    : owner(owner), data(data) {}

// Shared ownership is required, because `fbwallFunction` calls `shared_from_this`; the class table
// constructs through here too.
std::shared_ptr<ActiveAction> ActiveAction::create(const std::shared_ptr<YGraphNode>& owner,
                                                   const std::shared_ptr<map::MapSpecial>& data) {
    return std::make_shared<ActiveAction>(owner, data);
}

Dynamic ActiveAction::fbwallFunction() {
    // Captured weakly: if the function is stored in this object's own `action`, a strong capture
    // would keep the object alive for ever. Once the object is gone the call does nothing.
    std::weak_ptr<ActiveAction> self = std::static_pointer_cast<ActiveAction>(shared_from_this());
    return runtime::makeFunction(
        [self](const runtime::List&) {
            if (auto a = self.lock()) a->fbwall();
        },
        0);
}

std::string ActiveAction::cellText() const {
    auto n = owner.lock();
    if (!n) return "null";
    return std::to_string(n->gridr) + "," + std::to_string(n->gridc) + "," + std::to_string(n->gridl);
}

void ActiveAction::do_action() {
    // The switch is tested here and not in `fbwall`, so a direct call to `fbwall` runs even when
    // inactive.
    if (!active) return;
    if (action.callable()) {
        action.call();
        return;
    }
    BrenicIsometric::brenicError("AA00", "null action in ActiveAction at " + cellText());
}

void ActiveAction::hearMessage(const runtime::NullableText& message) {
    // Hearing the activating message again while active restarts both the life and the initial
    // wait. If both messages are equal, this branch wins and the action is never switched off by
    // message.
    if (message == activateMessage) {
        active = true;
        checkWaitDelay = true;
        life = max_life;
    } else if (message == deactivateMessage) {
        active = false;
        checkWaitDelay = false;
    }
}

void ActiveAction::fbwall() {
    auto node = owner.lock();
    auto m = node ? node->map.lock() : nullptr;
    const map::MapSpecial* P = data.get();
    if (checkWaitDelay) {
        // Cleared before the length check, so a short parameter list is reported once per
        // activation, not on every call.
        checkWaitDelay = false;
        if (!P || !P->parameters || P->parameters->size() < WALL_PARAMETERS) {
            BrenicIsometric::brenicError("AA04", "Parameters array length exceeded. Probably an outdated Orvane5 map.");
            return;
        }
        waitDelay = P->integerParameter(10);
        delay = 0;
    }
    if (waitDelay > 0) {
        --waitDelay;
        return;
    }
    // Life starts to run after the initial wait but also counts the calls spent between shots.
    // With `max_life` 3, the third counted call clears `active` yet still carries on below, so it
    // may fire. A `max_life` of 0 or less means no limit.
    if (max_life > 0) {
        if (life > INT_MIN) --life;
        if (life < 1) active = false;
    }
    if (delay > 0) {
        --delay;
        return;
    }
    // A missing parameter reads as 0 or null.
    auto number = [&](std::size_t i) { return P ? P->numberParameter(i) : 0.0; };
    auto text = [&](std::size_t i) { return P ? P->textParameter(i) : runtime::NullableText(); };
    // Set before the checks that can give up, so a failed shot also waits its turn. A value of 5
    // skips five calls and fires on the sixth.
    delay = P ? P->integerParameter(8) : 0;
    if (!node || !m) return;
    const double T = m->tileSize, D = m->tileDepth;
    // Offsets are in tiles and may be fractions: column 4 with offset 0.5 and tile size 32 gives x
    // = 144. Parameter 0 shifts the row (y), parameter 1 the column (x).
    const double x = (node->gridc + number(1)) * T, y = (node->gridr + number(0)) * T, z = (node->gridl + number(2)) * D;
    const runtime::NullableText typeName = text(3);
    auto type = std::dynamic_pointer_cast<player::ProjectileType>(detail::projectileTypeNamed(typeName));
    if (!type) {
        BrenicIsometric::brenicError("AA01", "Did not make projectile at " + cellText() + " no type \"" +
                                                 typeName.value_or("null") + "\"");
        return;
    }
    auto shot = player::Projectile::makeProjectile(type, x, y, z);
    if (!shot) return;
    auto projectile = shot->projectile.lock();
    // Parameter 9 is an angle in degrees in the horizontal plane: 0 fires along +x, 90 along +y.
    const double v = projectile ? projectile->velocity : 0, a = number(9) * 3.14159265358979323846 / 180;
    shot->vx = std::cos(a) * v;
    shot->vy = std::sin(a) * v;
    shot->vz = 0;
    // Only a non-empty text names a sound.
    const Dynamic soundName = P && P->parameters->size() > 4 ? (*P->parameters)[4] : Dynamic();
    // The projectile is already launched, so returning from here on only leaves out the sound.
    if (!soundName.isText() || soundName.text().empty()) return;
    auto sound = detail::soundNamed(soundName.text());
    if (!sound) {
        BrenicIsometric::brenicError("AA03",
                                     "Did not make projectile at " + cellText() + " no sound " + soundName.text());
        return;
    }
    detail::playToPlayer(sound, x, y, z, 100, 2);
}

void ActiveAction::tellSector(const std::shared_ptr<map::MapNode>& m, const std::shared_ptr<map::Sector>& sector,
                              const char* message) {
    if (!m) return;
    const runtime::NullableText text = std::string(message);
    const auto tiles = m->activeTiles;
    for (const auto& node : tiles) {
        if (!node || node->sector.lock() != sector) continue;
        const auto actions = node->activeActions;
        for (const auto& a : actions)
            if (a) a->hearMessage(text);
    }
}

// Reads the actor's sector at the time of the call, so it must already be the new one.
void ActiveAction::playerEnteringSector(const std::shared_ptr<actors::YActor>& actor) {
    if (actor) tellSector(actor->map.lock(), actor->sector.lock(), "enter-sector");
}

// Call this while the actor still refers to the sector it is leaving; afterwards the message would
// go to the wrong tiles.
void ActiveAction::playerLeavingSector(const std::shared_ptr<actors::YActor>& actor) {
    if (actor) tellSector(actor->map.lock(), actor->sector.lock(), "exit-sector");
}

RUNTIME_CLASS_TABLE(ActiveAction, "game.ai.ActiveAction")
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(data)
    RUNTIME_FIELD(delay)
    RUNTIME_FIELD(waitDelay)
    RUNTIME_FIELD(life)
    RUNTIME_FIELD(max_life)
    RUNTIME_FIELD(active)
    RUNTIME_FIELD(checkWaitDelay)
    RUNTIME_FIELD(activateMessage)
    RUNTIME_FIELD(deactivateMessage)
    RUNTIME_FIELD_UNLISTED(action)
    RUNTIME_METHOD(do_action)
    RUNTIME_METHOD(fbwall)
    RUNTIME_METHOD(hearMessage)
    RUNTIME_STATIC_METHOD(playerEnteringSector)
    RUNTIME_STATIC_METHOD(playerLeavingSector)
    RUNTIME_CONSTRUCTOR_VIA(create, std::shared_ptr<YGraphNode>, std::shared_ptr<map::MapSpecial>)
RUNTIME_CLASS_TABLE_END(ActiveAction)

}  // namespace game::ai
