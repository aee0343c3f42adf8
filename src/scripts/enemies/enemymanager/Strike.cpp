// The enemy's strike against the player through shield and parry, the
// damage it takes, its death and the stun state.

#include <algorithm>
#include <cmath>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Sound.h"
#include "game/actors/StateManager.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/List.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/enemies/Combat.h"
#include "scripts/enemies/Design_423_423_EnemyManager.h"
#include "scripts/enemies/EnemyBody.h"

namespace scripts {

using game::actors::StateManager;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using support::flag;

namespace {

// Reads a game-wide attribute as a plain double for the damage and parry sums below.
double attribute(const char* name) {
    return support::numberOf(com::corvex::behavior::Script::getGameAttribute(name));
}

}  // namespace

// Rolls damage from the strike's mean and spread, then takes off the armour's share. No lower
// bound is set here: _customEvent_doStrike tests for less than 1 itself. The result is kept in
// _dmg as well as returned, and the Dynamic argument is not read.
double Design_423_423_EnemyManager::_customBlock_em_computedmgvsplayer(const Dynamic&) {
    const double d = enemies::damageRoll(_StrikeDamageMean, _StrikeDamageSTD);
    _dmg = d - enemies::armourTakes(attribute("Armor"), _StrikeDamagevsArmor);
    return _dmg;
}

void Design_423_423_EnemyManager::_customEvent_doStrike() {
    auto a = actor.lock();
    if (!a) return;
    takeCentre();
    double dx = 0, dy = 0;
    // The strike is centred ahead of the enemy, so reach is measured from the point it faces and
    // not from its body.
    enemies::aheadOf(StateManager::getDirection(a), dx, dy);
    _x += dx;
    _y += dy;
    for (const ActorPtr& p : players()) {
        const enemies::Box pb = enemies::boxOf(p);
        // The negated "less than" also passes over a player whose distance is not a number.
        if (!(std::hypot(pb.centreX() - _x, pb.centreY() - _y) < enemies::STRIKE_REACH)) continue;
        const bool attacking = StateManager::getState(p) == "attack";
        if (flag("Has Shield") && attacking) {
            support::tellHUD("You block with your shield!");
            continue;
        }
        double d = _customBlock_em_computedmgvsplayer(Dynamic());
        // A strike that comes to nothing ends the event for the remaining players too, whereas a
        // shield block above goes on to the next one.
        if (d < 1) {
            support::tellHUD(_MonsterName + "'s strike fails to damage.");
            return;
        }
        const double parry = attribute("skill_parry");
        if (attacking && parry > 0) {
            // Parry skill scales the roll: skill 1 gives a factor of 0.9, skill 2 gives 1.0. With
            // damage 10 and a rounded roll of 4, 6 gets through. A negative roll is cut to 0, as
            // it would otherwise add damage.
            double q = enemies::roundHalfUp(BrenicEngine::randomNormal(attribute("Wielded Mean"), attribute("Wielded STD")) *
                                            (parry * 0.1 + 0.8));
            if (!(q > 0)) q = 0;
            _n = q;
            d -= q;
            _dmg = d;
        }
        if (d < 1) {
            support::tellHUD("You parry " + _MonsterName + "'s attack.");
            return;
        }
        sayToScene("HUD Behavior", "_customBlock_hud_dmgplayer", std::make_shared<List>(List{Dynamic(d)}));
    }
}

void Design_423_423_EnemyManager::_customBlock_em_damage(double D) {
    auto a = actor.lock();
    if (!a) return;
    // Refuses damage below 1, and also damage that is not a number, before it can reach _HP.
    if (!(D >= 1)) {
        support::tellHUD("You fail to damage the " + _MonsterName + ".");
        return;
    }
    _HP -= D;
    // Health is fractional, so 0.5 left already counts as dead.
    if (_HP < 1) {
        a->shout("_customEvent_explode", nullptr);
        support::tellHUD("You killed the " + _MonsterName + ".");
        playSFX(_DieSFX);
        // An enemy with a death handler spins and falls before it goes back
        // to its pool; it fights no more meanwhile.
        if (a->hasBehavior("Enemy Handler")) {
            disableThisBehavior();
            a->say("Enemy Handler", "_customEvent_killMe", nullptr);
        } else {
            recycleActor(a);
        }
        return;
    }
    _JustHit = true;
    later(1.0, [this] { _JustHit = false; });
    support::tellHUD("You hit the " + _MonsterName + " for " + support::numberText(D) + ".");
    // Appended, not prefixed: g++ 12 warns wrongly (-Wrestrict) of a
    // character array put before a temporary string.
    const std::string lost = std::string("-").append(support::numberText(D));
    _FloatingTextItem = std::make_shared<List>(List{Dynamic(lost), Dynamic(8.0), Dynamic(32.0), Dynamic(1.0)});
    if (!_FloatingText) _FloatingText = std::make_shared<List>();
    _FloatingText->push_back(Dynamic(_FloatingTextItem));
    _JustHitTimer = 120;
    // The stun roll starts at minus the boost, so a greater "Stun Boost" makes a low roll, and
    // with it a stun, likelier.
    const double s = randomInt(support::wholeOf(0 - support::numberOf(getGameAttribute("Stun Boost"))),
                               support::wholeOf(_StunResistance));
    if (D > s) {
        // The smaller of two curves wins: damage 16 gives min(13, 3) = 3, damage 1024 gives
        // min(93, 129) = 93. The timer is set before the state change because the "dmg" events
        // below read it.
        _StunTimer = std::min(std::ceil(std::sqrt(D) * 2.846) + 1, std::floor(D * 0.125) + 1);
        force("dmg");
        support::tellHUD(_MonsterName + " is stunned!");
    }
    playSFX(_HurtSFX);
}

// Stops the enemy, which would otherwise carry its walking velocity into the stun.
void Design_423_423_EnemyManager::_customEvent_initdmg() {
    RUNTIME_TRACE(_MonsterName + " is stunned for " + support::numberText(_StunTimer) + " frame updates.");
    enemies::setVelocity(actor.lock(), 0, 0);
}

// Counts one update per call: a timer of 3 goes to 2, 1, 0 and the third call returns the enemy to
// "idle".
void Design_423_423_EnemyManager::_customEvent_dodmg() {
    _StunTimer -= 1;
    if (_StunTimer < 1) force("idle");
}

}  // namespace scripts
