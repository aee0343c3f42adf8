// The game actor's collision handlers, the damage roll with shield block
// and parry, and the light it carries.

#include <algorithm>
#include <cmath>
#include <string>

#include "com/corvex/models/Actor.h"
#include "game/actors/RendererLinks.h"
#include "game/actors/YActor.h"
#include "game/actors/YCylinder.h"
#include "game/actors/YLight.h"
#include "game/iso/IsometricUtils.h"
#include "game/map/Sector.h"
#include "game/player/CharacterData.h"
#include "game/player/Consts.h"
#include "game/player/Mobile.h"
#include "game/player/Player.h"
#include "game/player/Projectile.h"
#include "game/render/SectorDrawStack.h"
#include "game/sound/YJukebox.h"
#include "game/sound/YSound.h"
#include "game/ui/YLabel.h"
#include "game/ui/YPrompt.h"
#include "runtime/List.h"

namespace game::actors {

using iso::IsometricUtils;
using player::CharacterData;
using player::Consts;
using player::Player;

namespace {

// Turns a hit on a character into lost hit points: a random roll shifted by armour, then the
// player's shield or parry, then a floor at zero, a prompt, a damage label and decrease_hp, whose
// result picks the hurt reaction or the kill. Projectiles and spikes share the roll and the
// defence, while the instant kill skips both. Separately, an actor holds at most one light, placed
// at the top of its bounding cylinder, and a change to it flags the draw stack of the actor's
// sector.
constexpr double DEGREES_PER_RADIAN = 180.0 / 3.14159265358979323846;

double roll(double mean, double posStd, double negStd, double shift) {
    return IsometricUtils::pnSkewRandomNormal(mean, posStd, negStd, shift);
}

/// The player's actor faces the point within 60 degrees.
bool inDefenceCone(const YActor& p, double qx, double qy) {
    // The bearing from the player to the point; atan2 can be negative, so a full turn is added to
    // match the 0 to 315 of facing_angle().
    double b = std::atan2(qy - p.gy, qx - p.gx) * DEGREES_PER_RADIAN;
    if (b < 0)
        b += 360;
    else if (b >= 360)
        b -= 360;
    const double d = p.facing_angle() - b;
    // Wraps the difference into [-180, 180) before comparing, so directions on either side of 0
    // count as near: facing 0 with a bearing of 315 gives -315, which wraps to 45 and is inside
    // the cone.
    return std::fabs(d - 360.0 * std::floor((d + 180.0) / 360.0)) <= 60;
}

void prompt(const std::string& text, std::int32_t kind) { ui::YPrompt::send_to_char(text, kind); }

/// The mobile's sound under the key, played at the grid point to the player.
void playMobileSound(const player::Mobile& mob, const std::string& key, double x, double y, double z) {
    // A missing key or a null sound plays nothing, so a mobile need not have a sound for each
    // event.
    auto at = mob.soundMap.find(key);
    if (at == mob.soundMap.end() || !at->second) return;
    sound::YJukebox::playToPlayer(at->second, x, y, z, 50, 1);
}

/// The defence of the player against an attack from (qx, qy): a shield
/// block while idle, else a parry while attacking. `blockSkill` and
/// `blockAmount` are the shield's against this kind of attack.
std::int32_t defend(std::int32_t damage, double mean, double criticalStd, double missStd, double shift,
                    double qx, double qy, std::int32_t blockSkill, std::int32_t blockAmount) {
    const auto& p = Player::yactor;
    if (!p || !inDefenceCone(*p, qx, qy)) return damage;
    const std::string state = p->getStateName();
    if (Player::shield && state == "idle") {
        // The skill is subtracted before scaling: a shift of -8 and a skill of 12 roll with -5. A
        // roll of zero or less is a block. The result may go negative (5 damage less a block of 8
        // is -3), so callers must clamp it.
        if (roll(mean, criticalStd, missStd, (shift - blockSkill) * 0.25) <= 0) damage -= blockAmount;
        return damage;
    }
    if (state == "attack") {
        // A parry needs a skill of at least 1 and, unlike the shield, takes away the whole damage.
        const std::int32_t level = Player::parrySkill();
        if (level >= 1 && roll(mean, criticalStd, missStd, (shift - level) * 0.25) <= 0) damage = 0;
    }
    return damage;
}

}  // namespace

void YActor::projectileDamage(const Ptr& target) {
    const auto P = projectile.lock();
    if (!P || !target) return;
    const auto targetMob = target->mob.lock();
    std::shared_ptr<CharacterData> C;
    // Only a mobile or the current player's actor has character data to hit; for another target
    // the method returns before the projectile is ended.
    if (targetMob)
        C = targetMob->charData;
    else if (target == Player::yactor)
        C = Player::charData;
    if (!C) return;
    // Holds this record until the method returns, as the kill calls below may release other
    // references to it.
    const Ptr keep = self();
    // Armour can cancel the projectile's penalty but never turn it into a bonus: -10 with armour 4
    // gives -6, with armour 15 gives 0.
    const double shift = std::min(double(P->dmgVsArmor) + C->armor, 0.0);
    // Truncation makes a roll of 0.9 a miss, and a miss skips the defence.
    std::int32_t damage = runtime::truncateToInt(roll(P->mean, P->criticalStd, P->missStd, shift));
    if (damage >= 1 && C->is_player)
        damage = defend(damage, P->mean, P->criticalStd, P->missStd, shift, gx, gy, Player::projectileShieldBlockSkill(),
                        Player::shieldBlockProjectile());
    damage = std::max(damage, 0);
    const std::string name = P->displayName.value_or("null");
    const bool atPlayer = target == Player::yactor;
    ActorPtr labelled;
    if (atPlayer) {
        prompt(Consts::CHAR_NAME + " is struck by " + name + " and takes " + std::to_string(damage) + ".", 2);
        labelled = Player::yactor->owner.lock();
    } else {
        labelled = target->owner.lock();
    }
    ui::YLabel::damage_message(labelled, damage);
    // True means the target still lives, which decides between the hurt reaction and the death
    // steps.
    const bool alive = C->decrease_hp(damage, true);
    if (alive) {
        if (atPlayer)
            Player::start_damage();
        else if (targetMob)
            targetMob->start_damage();
    } else {
        if (atPlayer) {
            prompt(Consts::CHAR_NAME + " has been KILLED by " + name + "!", 2);
        } else if (targetMob) {
            prompt(targetMob->name + " is DEAD!", 0);
            playMobileSound(*targetMob, "die", target->gx, target->gy, target->gz);
            Player::gainExperienceFromMobile(targetMob);
        }
        // Comes last of the death steps, after the sound and the experience have read the target.
        target->killMe();
    }
    player::Projectile::kill(P);
}

void YActor::spikeDamage(const Ptr& other) {
    // Spikes hurt the player alone, and only while this trap is out of its idle state.
    if (!other || other != Player::yactor || getStateName() == "idle") return;
    const auto C = getCharData();
    // A trap without character data has no strike numbers: it does nothing.
    if (!C) return;
    const Ptr keep = self();
    double t = C->strikeDmgVsArmor;
    if (Player::charData) t = std::min(t + Player::charData->armor, 0.0);
    // The roll takes a quarter of the armour shift, while defend() is handed the full t because it
    // scales by 0.25 itself.
    std::int32_t damage =
        runtime::truncateToInt(roll(C->strikeMean, C->strikeCriticalStd, C->strikeMissStd, t * 0.25));
    if (damage >= 1 && Player::charData && Player::charData->is_player) {
        // The defence needs the owning mobile's actor, whose position is the point the player must
        // face; without one the damage stands as rolled.
        if (const auto owning = C->owning_mobile.lock()) {
            if (const auto& ya = owning->yactor)
                damage = defend(damage, C->strikeMean, C->strikeCriticalStd, C->strikeMissStd, t, ya->gx, ya->gy,
                                Player::shieldBlockSkill(), Player::shieldBlockStrike());
        }
    }
    // Halving truncates too: 7 becomes 3, and 1 becomes 0.
    if (C->en < 1) damage = runtime::truncateToInt(damage * 0.5);
    damage = std::max(damage, 0);
    prompt(Consts::CHAR_NAME + " slides into the spikes and takes " + std::to_string(damage) + ".", 2);
    // A copy of the pointer, so the player's record outlasts killMe() even if Player::yactor is
    // reset.
    const Ptr p = Player::yactor;
    ui::YLabel::damage_message(p ? p->owner.lock() : nullptr, damage);
    if (Player::charData && Player::charData->decrease_hp(damage, true)) {
        Player::start_damage();
    } else {
        prompt(Consts::CHAR_NAME + " has been KILLED by spikes!", 2);
        if (p) p->killMe();
    }
}

void YActor::spikesInstaKill(const Ptr& other) {
    if (!other || other != Player::yactor || getStateName() == "idle") return;
    const Ptr keep = self();
    prompt(Consts::CHAR_NAME + " FALLS into the spikes. Whoops!", 2);
    // No roll, armour or defence applies here, but decrease_hp still decides: if it returns true
    // the player is only hurt.
    if (Player::charData && Player::charData->decrease_hp(32768, true)) {
        Player::start_damage();
    } else {
        prompt(Consts::CHAR_NAME + " has been KILLED by spikes!", 2);
        if (const Ptr p = Player::yactor) p->killMe();
    }
}

void YActor::makeLight(double radius, double fRadius, double power, double sectorAmbient) {
    // An existing light keeps its settings; to change them through this method, call removeLight()
    // first.
    if (light) return;
    const double depth = bounding_cyl ? bounding_cyl->depth : 0;
    light = YLight::create(gx, gy, gz + depth);
    light->radius = radius;
    light->fRadius = fRadius;
    light->power = power;
    light->sectorAmbient = sectorAmbient;
    relight();
}

void YActor::updateLight() {
    if (!light) return;
    const double z = gz + (bounding_cyl ? bounding_cyl->depth : 0);
    // A light that stays where it is changes no wall: the sector casts its
    // lights again only when one has moved.
    if (light->x == gx && light->y == gy && light->z == z) return;
    light->x = gx;
    light->y = gy;
    light->z = z;
    relight();
}

void YActor::relight() {
    // Only raises a flag on the stack; an actor whose sector has no draw stack changes nothing.
    if (const auto stack = renderer::drawStackOf(sector.lock().get())) stack->updateLightsFlag();
}

void YActor::removeLight() {
    if (!light) return;
    light = nullptr;
    relight();
}

}  // namespace game::actors
