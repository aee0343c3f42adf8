// The player's hit points and movement points: blows through the shield
// and the short invincibility after one, the death a blow brings, healing
// and spent movement points.

#include <algorithm>
#include <cmath>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Sound.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/Function.h"
#include "scripts/hud/Design_319_319_HUDBehavior.h"
#include "scripts/hud/hudbehavior/Support.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;

// A bar that does not exist is passed over, so callers need not test for it.
void Design_319_319_HUDBehavior::updateBar(const ActorPtr& bar) {
    if (bar) bar->say("Bar Behavior", "_customEvent_UpdatePct", nullptr);
}

void Design_319_319_HUDBehavior::playSound(std::int32_t soundID) {
    if (auto sound = getSound(soundID)) sayToScene("Jukebox", "_customBlock_jb2_playsfx", hud::args({Dynamic(sound)}));
}

void Design_319_319_HUDBehavior::_customBlock_hud_dmgplayer(double d) {
    // NaN would slip through the comparisons below; as 0 it ends at the test for blows under 1,
    // unless HP is already used up.
    if (std::isnan(d)) d = 0;
    // Rounding up keeps a shield from cancelling a blow: 5 becomes 3, and 1 stays 1.
    _rdmg = hud::flag("Has Shield") ? std::ceil(d * 0.5) : d;
    const Dynamic hp = getGameAttribute("HP");
    const double hpNow = support::numberOf(hp);
    // This comes before the invincibility test, and compares the raw blow, not the halved one, so
    // neither protection holds off a blow of 99999 or more. A missing HP counts as used up.
    if (hp.isNull() || !(hpNow > 0) || d >= 99999) {
        // The death path.
        hud::setNumber("HP", -1);
        hud::setNumber("MV", 0);
        // The HP bar too: a life ended by one blow shows it.
        BrenicEngine::takePlayerPoints();
        updateBar(_MVBar);
        playSound(DEATH_SOUND);
        // Both messages must go out before the actor is recycled. The test keeps a repeated call
        // from doing this to a player already gone.
        if (_Player && _Player->isAlive()) {
            _Player->say("State Manager", "_customBlock_sm_setstate", hud::args({Dynamic(std::string("dmg"))}));
            _Player->shout("_customEvent_explode", nullptr);
            recycleActor(_Player);
        }
        return;
    }
    if (_Invincible || _rdmg < 1) return;
    // HP stops at 0 here without taking the death path; a further call finds HP not above 0 and
    // takes it.
    hud::setNumber("HP", std::max(hpNow - _rdmg, 0.0));
    // A "Max HP" of 0 makes every blow a hard one.
    const double maxHP = hud::number("Max HP");
    // Measured against the maximum, not the current HP: with a "Max HP" of 50, a blow of 21 counts
    // as hard and one of 20 does not.
    if (maxHP > 0 ? _rdmg / maxHP > 0.4 : true) {
        _customBlock_hud_setmessage(Dynamic(std::string("That really did HURT!")));
        // Below zero, _customBlock_hud_reducemv refuses to spend, so MV must climb back above 0
        // first.
        hud::setNumber("MV", -10);
    }
    const Dynamic after = getGameAttribute("HP");
    if (after.isNull() || support::numberOf(after) < 1)
        _customBlock_hud_setmessage(Dynamic(std::string("You feel weak.")));
    else
        _customBlock_hud_setmessage(Dynamic("You take " + support::numberText(_rdmg) + "."));
    BrenicEngine::takePlayerPoints();
    updateBar(_HPBar);
    playSound(HURT_SOUND);
    if (_Player && _Player->isAlive())
        _Player->say("State Manager", "_customBlock_sm_setstate", hud::args({Dynamic(std::string("dmg"))}));
    // Blows that land before the delayed function clears the flag are dropped whole, not added up.
    _Invincible = true;
    runLater(200, makeFunction([this](const List&) { _Invincible = false; }), nullptr);
}

void Design_319_319_HUDBehavior::_customBlock_hud_healplayer(double a) {
    const double hp = hud::number("HP"), maxHP = hud::number("Max HP");
    // Healing stops at the maximum: 45 of 50 healed by 10 gives 50. HP already at or above the
    // maximum is left alone.
    if (maxHP > hp && !std::isnan(a)) hud::setNumber("HP", std::min(hp + a, maxHP));
    BrenicEngine::takePlayerPoints();
    updateBar(_HPBar);
}

void Design_319_319_HUDBehavior::_customBlock_hud_reducemv(double m) {
    const Dynamic mv = getGameAttribute("MV");
    // Nothing is spent unless MV is above 0, though one spending may take it below.
    if (mv.isNull() || !(support::numberOf(mv) > 0) || std::isnan(m)) return;
    // The debt ends at -5: MV 3 less 10 gives -5, not -7.
    hud::setNumber("MV", std::max(support::numberOf(mv) - m, -5.0));
    // A twentieth of "Max MV", but at least 1: 100 gives 5, while 10 gives 1.
    _MVRefreshRate = std::max(hud::number("Max MV") / 20, 1.0);
    BrenicEngine::takePlayerPoints();
    updateBar(_MVBar);
}

void Design_319_319_HUDBehavior::_customEvent_HPHeal() {
    const double hp = hud::number("HP"), maxHP = hud::number("Max HP");
    // At full HP the points and the bar are left untouched and only the message tells the player
    // so.
    if (maxHP > hp) {
        hud::setNumber("HP", maxHP);
        BrenicEngine::takePlayerPoints();
        updateBar(_HPBar);
        _customBlock_hud_setmessage(Dynamic(std::string("You feel warm inside.")));
    } else {
        _customBlock_hud_setmessage(Dynamic(std::string("No effect.")));
    }
}

}  // namespace scripts
