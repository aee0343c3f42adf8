// The player: its life, walk, jump, attack and damage, gold, experience and
// boost, and its skills of the equipped weapon and shield.

#include "game/player/Player.h"

#include <algorithm>
#include <cmath>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/utils/ToInt32.h"
#include "game/actors/Statistic.h"
#include "game/actors/World.h"
#include "game/actors/YActor.h"
#include "game/actors/YAStateLibrary.h"
#include "game/actors/YCircle.h"
#include "game/actors/YCylinder.h"
#include "game/actors/YObject.h"
#include "game/actors/YObjectData.h"
#include "game/ai/AIHandler.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricUtils.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/player/CharacterData.h"
#include "game/player/Consts.h"
#include "game/player/Game.h"
#include "game/player/Mobile.h"
#include "game/player/MobileIndexData.h"
#include "game/player/Projectile.h"
#include "game/player/ProjectileType.h"
#include "game/resources/ResourceHandler.h"
#include "game/sound/YJukebox.h"
#include "game/sound/YSound.h"
#include "game/ui/YLabel.h"
#include "game/ui/YPrompt.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"

namespace game::player {

using com::corvex::utils::clampToInt32;
using actors::YActor;
using actors::YAStateLibrary;
using com::corvex::behavior::Script;
using facade::BrenicIsometric;

namespace {

// Keeps one player as static state, so its methods can run as plain callbacks through yactor, the
// current game actor. update() advances refill, boost and the actor itself, whose named states
// come from makeStates and are switched here by name. An attack runs in two parts: start_attack
// enters the state and schedules do_strike or shot, which deals the effect and goes back to idle.
// The player can vanish between steps, so methods that use yactor test it first and hold their own
// shared pointer while they work.
constexpr double DEGREES = 180.0 / 3.14159265358979323846;

/// A weapon statistic as a number, or the fallback without it.
double weaponNumber(const Player::YObjectPtr& weapon, const std::string& name, double fallback) {
    const auto stat = weapon ? weapon->getStatistic(name) : nullptr;
    if (!stat) return fallback;
    // NaN and infinity count as a missing statistic, which keeps them out of the delay, reach and
    // damage sums.
    const double v = stat->value.toFloat();
    return std::isfinite(v) ? v : fallback;
}

// Wraps a static method for doLater and ignores any arguments. Just the function pointer is
// captured, so the callback works on the yactor and equipment found when it runs, not on those
// present when it was scheduled.
runtime::Dynamic later(void (*fn)()) {
    return runtime::makeFunction([fn](const runtime::List&) { fn(); }, 0);
}

// Walking speed and shot distance scale with this, so they follow the current map's tiles; the
// general size serves while no map is set.
double tileSize() {
    const auto& m = map::MapNode::currentMap;
    return m ? m->tileSize : BrenicIsometric::tileSize;
}

}  // namespace

// An unknown name or an empty entry is silent. With an actor the sound is placed at its grid
// position; without one it plays unplaced, with a factor of 1.0 for each track.
void Player::playSound(const std::string& name) {
    auto at = soundMap.find(name);
    if (at == soundMap.end() || !at->second) return;
    const SoundPtr& sound = at->second;
    if (const auto& ya = yactor)
        sound::YJukebox::playToPlayer(sound, ya->gx, ya->gy, ya->gz);
    else
        sound::YJukebox::playYSound(sound, std::vector<double>(sound->tracks.size(), 1.0));
}

// Builds fresh character data from the static start and current values, so these must be set
// beforehand. Gold, ticks and a running boost are left as they are. yactor is null afterwards, and
// update() does nothing until an actor is assigned.
void Player::initialize() {
    RUNTIME_TRACE("Initializing player data.");
    yactor = nullptr;
    inventory.clear();
    shield = nullptr;
    lightObject = nullptr;
    nearObject = nullptr;
    nearObject_temp = nullptr;
    auto c = CharacterData::create();
    c->is_player = true;
    c->hp = curr_hp;
    c->en = curr_en;
    c->max_hp = start_hp;
    c->max_en = start_en;
    c->experience = curr_exp;
    c->earned_exp = perm_exp;
    charData = c;
}

void Player::update() {
    // This copy keeps the actor alive through the step even if its own update clears yactor.
    const YActorPtr ya = yactor;
    if (!ya) return;
    ++ticks;
    if (charData) {
        // Energy: a point per EN_REFILL_STEP steps, faster under a boost.
        const double rate = boost_ticks > 0 ? boost_multiplier : 1.0;
        // A zero, negative or non-finite rate adds nothing, so the sum can neither shrink nor
        // become NaN.
        if (rate > 0 && std::isfinite(rate)) en_refill += rate;
        // Whole points are taken out and the remainder waits: were the step 100 and the sum 250, 2
        // points would go and 50 stay. Points due at full energy are dropped, so they cannot pile
        // up for later.
        if (en_refill >= EN_REFILL_STEP) {
            const double points = std::floor(en_refill / EN_REFILL_STEP);
            en_refill -= points * EN_REFILL_STEP;
            // The worn amount lowers the ceiling for refilling. The widening to 64 bits keeps the
            // subtraction from overflowing, and the cap of 1e6 keeps the truncation in range.
            if (charData->en < std::int64_t(charData->max_en) - charData->worn)
                charData->increase_mv(runtime::truncateToInt(std::min(points, 1e6)));
        }
    }
    // The slow-down belongs to the game actor's own keyed states (their walk
    // keeps the speed up): a game actor without them is moved and slowed by
    // the behaviour that controls it, and is left alone here.
    if (ya->idleState && ya->getStateName() != "walk") ya->XYDecelerate(STOP_FACTOR);
    if (lightObject) light_burn_fuel();
    // The step that brings the count to 0 ends multiplier and modifier together; at 0 the
    // countdown rests.
    if (boost_ticks > 0 && --boost_ticks == 0) {
        boost_multiplier = 1;
        strength_modifier = 0;
    }
    // The candidate is emptied, may be filled while the actor updates, and is published
    // afterwards. Until then nearObject still holds the previous step's result.
    nearObject_temp = nullptr;
    ya->update();
    if (!yactor) return;
    nearObject = nearObject_temp;
}

// Removes the player from the map and makes the mobiles' brains forget their target, so they don't
// go on holding the old actor. Character data and inventory stay.
void Player::clear() {
    yactor = nullptr;
    if (const auto& m = map::MapNode::currentMap) m->player = nullptr;
    if (const auto& w = actors::World::currentWorld) {
        // Copied so that the loop stays valid if the registry changes meanwhile.
        const std::vector<std::shared_ptr<Mobile>> mobiles = w->mob_registry;
        for (const auto& mob : mobiles)
            if (mob && mob->brain) mob->brain->forget("targetYA");
    }
}

// Call once per actor, since a second call would append the states again. Setting idleState also
// turns on the slow-down in update().
void Player::makeStates(const YActorPtr& ya) {
    if (!ya) return;
    ya->idleState = YAStateLibrary::make_player_idle(ya);
    ya->states.push_back(YAStateLibrary::make_player_walk(ya));
    ya->states.push_back(YAStateLibrary::make_player_attack(ya));
    ya->states.push_back(YAStateLibrary::make_player_damage(ya));
}

// Turns screen directions into grid directions, which lie diagonally to them. Up and right
// together give (0, -2): by x - y that is right, by x / 2 + y / 2 up. Opposite keys cancel out and
// answer false, as if none were held.
bool Player::heldDirection(double& dx, double& dy) {
    dx = dy = 0;
    if (Script::isKeyDown("up")) dx -= 1, dy -= 1;
    if (Script::isKeyDown("down")) dx += 1, dy += 1;
    if (Script::isKeyDown("left")) dx -= 1, dy += 1;
    if (Script::isKeyDown("right")) dx += 1, dy -= 1;
    return dx != 0 || dy != 0;
}

void Player::start_walk() {
    const YActorPtr ya = yactor;
    double dx, dy;
    if (!ya || !heldDirection(dx, dy)) return;
    ya->forceState("walk");
    // Takes the first step at once instead of waiting for the walk state's next turn.
    do_walk();
}

void Player::do_walk() {
    const YActorPtr ya = yactor;
    if (!ya) return;
    double dx, dy;
    if (heldDirection(dx, dy)) {
        // With WALK_SPEED 0.375 and tiles of 40 the limit is 15.
        const double limit = WALK_SPEED * tileSize();
        ya->XYAccelerate(dx, dy, limit, 1.0, 0.1 * limit);
        ya->setDirectionToPoint(ya->gx + dx, ya->gy + dy);
        if (ticks % 30 == 0) playSound("step");
        return;
    }
    // With no direction held the actor glides to a halt. update() skips the walk state, so this is
    // the slowing that applies here.
    ya->XYDecelerate(STOP_FACTOR);
    if (ya->velocity() < STOP_SPEED) stop_walk();
}

void Player::stop_walk() {
    const YActorPtr ya = yactor;
    if (!ya) return;
    // vz is kept, so a jump or fall goes on.
    ya->vx = 0;
    ya->vy = 0;
    ya->forceState("idle");
}

void Player::do_jump1() {
    const YActorPtr ya = yactor;
    if (!ya || !charData) return;
    if (charData->skillLevel("Jump") < 1) {
        Game::show("nojump");
        return;
    }
    // In the air the request is dropped without a message; the skill test above comes first and
    // reports even then.
    if (!ya->onGround) return;
    ya->vz += jump_vz + strength_modifier;
    ya->hang = JUMP_HANG;
}

// Does nothing during a running attack, so a held key can't schedule a second strike.
void Player::start_attack() {
    const YActorPtr ya = yactor;
    if (!ya || ya->getStateName() == "attack") return;
    const YObjectPtr weapon = firstObjectOfTypeEquipped("weapon");
    if (!weapon) {
        ya->forceState("idle");
        return;
    }
    const std::string kind = weapon->index ? weapon->index->subtypename.value_or("") : std::string();
    // Seconds to milliseconds: the fallback 0.25 gives 250. Shooting weapons use the same
    // statistic.
    const double delay = 1000 * weaponNumber(weapon, "Strike Time", 0.25);
    if (kind == "strike") {
        ya->forceState("attack");
        ya->doLater(delay, later(&Player::do_strike));
    } else if (kind == "shoot") {
        ya->forceState("attack");
        ya->doLater(delay, later(&Player::shot));
    } else if (kind == "generic") {
        BrenicIsometric::brenicError("PL09", "start_attack: generic weapon \"" + weapon->templateName().value_or("") +
                                                 "\" has no attack");
    } else {
        BrenicIsometric::brenicError("PL10", "start_attack: no attack for weapon subtype \"" + kind + "\"");
    }
}

void Player::do_strike() {
    const YActorPtr ya = yactor;
    if (!ya || !charData) return;
    // Looked up again because the equipment may have changed during the delay. With no weapon
    // left, the character's own strike values and a reach of 0.375 apply.
    const YObjectPtr weapon = firstObjectOfTypeEquipped("weapon");
    const auto sector = ya->sector.lock();
    const double reach = weaponNumber(weapon, "Reach", 0.375);
    const double mean = weaponNumber(weapon, "Strike Mean", charData->strikeMean);
    const double critical = weaponNumber(weapon, "Strike Critical Std", charData->strikeCriticalStd);
    const double miss = weaponNumber(weapon, "Strike Miss Std", charData->strikeMissStd);
    const double vsArmor = weaponNumber(weapon, "Strike Dmg Vs Armor", charData->strikeDmgVsArmor);
    // The energy is spent before a target is sought, so a swing at nothing costs it too. A
    // negative cost counts as 0.
    charData->decrease_mv(std::max(0, runtime::truncateToInt(weaponNumber(weapon, "Strike Moves", 0))));
    playSound("strike");
    if (sector) {
        // The first mobile within reach that the player faces.
        const std::vector<YActorPtr> population = sector->population;
        // Walks a copy, because killing a mobile may change the sector's population.
        for (const auto& r : population) {
            const auto mob = r ? r->mob.lock() : nullptr;
            if (!mob || !mob->charData || !ya->is_close_to(r, reach) || !ya->is_facing_h(r)) continue;
            const auto C = mob->charData;
            // Never above 0: -3 against armor 1 shifts the roll by -2, while 4 against 1 leaves it
            // unshifted.
            const double shift = std::min(vsArmor + C->armor, 0.0);
            std::int32_t damage = runtime::truncateToInt(iso::IsometricUtils::pnSkewRandomNormal(mean, critical, miss, shift));
            // A negative roll becomes 0, so a strike can't heal.
            damage = std::max(damage, 0);
            ui::YLabel::damage_message(r->owner.lock(), damage);
            // True means the mobile survived and is stunned; otherwise it dies here and yields
            // experience.
            if (C->decrease_hp(damage, true)) {
                mob->start_damage(weaponNumber(weapon, "Stun", 0));
            } else {
                ui::YPrompt::send_to_char(mob->name + " is DEAD!", 0);
                auto die = mob->soundMap.find("die");
                if (die != mob->soundMap.end())
                    sound::YJukebox::playToPlayer(die->second, r->gx, r->gy, r->gz, 50, 1);
                gainExperienceFromMobile(mob);
                r->killMe();
            }
            // One swing hits at most one mobile.
            break;
        }
    }
    // Tests the state again, since a hit taken meanwhile may have switched it and must not be cut
    // short.
    if (yactor && yactor->getStateName() == "attack") yactor->forceState("idle");
}

void Player::shot() {
    const YActorPtr ya = yactor;
    if (!ya) return;
    const YObjectPtr weapon = firstObjectOfTypeEquipped("weapon");
    const auto stat = weapon ? weapon->getStatistic("Projectile") : nullptr;
    const runtime::Dynamic name = stat ? stat->value : runtime::Dynamic();
    // A weapon without the statistic or with an unknown projectile name fires nothing and makes no
    // sound, yet the attack state still ends below.
    const auto type = name.isNull() ? nullptr : resources::ResourceHandler::getProjectileTypeByName(name.toText());
    if (type) {
        const double a = ya->facing_angle() / DEGREES;
        const double dx = std::cos(a), dy = std::sin(a);
        const double radius = ya->bounding_cyl && ya->bounding_cyl->base ? ya->bounding_cyl->base->radius : 0;
        const double depth = ya->bounding_cyl ? ya->bounding_cyl->depth : 0;
        // Starts the projectile ahead of the player's own cylinder: radius 10 and tiles of 40 put
        // it 30 away, at half the body's height.
        const double reach = radius + 0.5 * tileSize();
        if (const auto p = Projectile::makeProjectile(type, ya->gx + dx * reach, ya->gy + dy * reach,
                                                      ya->gz + 0.5 * depth)) {
            // Projectile speeds are grid pixels per millisecond as they stand.
            p->vx = dx * type->velocity;
            p->vy = dy * type->velocity;
        }
        playSound("shoot");
    }
    if (yactor && yactor->getStateName() == "attack") yactor->forceState("idle");
}

void Player::start_damage() {
    const YActorPtr ya = yactor;
    if (!ya) return;
    playSound("hurt");
    // An actor without this state still makes the sound but keeps what it was doing.
    if (!ya->getState("dmg")) return;
    ya->forceState("dmg");
    ya->doLater(DAMAGE_TIME, later(&Player::end_damage));
}

void Player::end_damage() {
    // A state entered since the hit is left alone.
    if (yactor && yactor->getStateName() == "dmg") yactor->forceState("idle");
}

void Player::addGold(std::int32_t amount) {
    // Added in 64 bits and clamped, so gold stops at the limit instead of wrapping around.
    gold = clampToInt32(std::int64_t(gold) + amount);
    ui::YPrompt::send_to_char_gb(Consts::CHAR_NAME + " has " + std::to_string(gold) + " gold.", std::nullopt);
}

void Player::gainExperience(std::int32_t amount) {
    if (!charData) return;
    charData->experience = clampToInt32(std::int64_t(charData->experience) + amount);
    // The earned total grows with gains and is untouched by losses, unlike the experience itself.
    if (amount > 0) charData->earned_exp = clampToInt32(std::int64_t(charData->earned_exp) + amount);
    ui::YPrompt::send_to_char_gb(
        Consts::CHAR_NAME + " has " + std::to_string(charData->experience) + " experience.", std::nullopt);
}

void Player::loseExperience(std::int32_t amount) {
    if (!charData) return;
    // Stops at 0: losing 50 of 30 leaves 0.
    charData->experience = std::max(0, clampToInt32(std::int64_t(charData->experience) - amount));
    ui::YPrompt::send_to_char_gb(
        Consts::CHAR_NAME + " has " + std::to_string(charData->experience) + " experience.", std::nullopt);
}

void Player::gainExperienceFromMobile(const std::shared_ptr<Mobile>& mobile) {
    if (!mobile || !mobile->index) return;
    // Level 3 with difficulty 2 gives 30 + 10 = 40 points; the least is 1, even for zero or
    // negative values.
    const std::int64_t points = std::max<std::int64_t>(
        1, 10 * std::int64_t(mobile->index->level) + 5 * std::int64_t(mobile->index->difficulty));
    gainExperience(clampToInt32(points));
}

// Boosts don't add up: the larger multiplier, the larger modifier and the longer remaining time
// win, each on its own. The multiplier speeds the energy refill and the modifier strengthens
// jumps.
void Player::strengthBoost(double multiplier, std::int32_t time, double modifier) {
    const double current = boost_ticks > 0 ? boost_multiplier : 1.0;
    if (multiplier > current) boost_multiplier = multiplier;
    else boost_multiplier = current;
    const double currentModifier = boost_ticks > 0 ? strength_modifier : 0.0;
    strength_modifier = modifier > currentModifier ? modifier : currentModifier;
    // A time of 5 lasts 500 steps of update().
    boost_ticks = std::max(boost_ticks, clampToInt32(std::int64_t(time) * 100));
    ui::YPrompt::send_to_char_gb("You feel strong!", std::nullopt);
}

std::int32_t Player::skillLevel(const std::string& skill) { return charData ? charData->skillLevel(skill) : 0; }

// Skills tied to equipment count as 0 while the weapon or shield they need is missing.
std::int32_t Player::parrySkill() { return firstObjectOfTypeEquipped("weapon") ? skillLevel("Parry") : 0; }
std::int32_t Player::projectileShieldBlockSkill() { return shield ? skillLevel("Projectile Block") : 0; }
std::int32_t Player::shieldBlockSkill() { return shield ? skillLevel("Shield Block") : 0; }
std::int32_t Player::shieldBlockProjectile() {
    return statisticInt(shield, "Shield Block Projectile HP");
}
std::int32_t Player::shieldBlockStrike() { return statisticInt(shield, "Shield Block Strike HP"); }

// Returns to the state of a new game. charData is null afterwards, so initialize() has to run
// before energy, experience or skills work, and it picks up the values set here. Sounds and
// animations must be filled again as well.
void Player::resetStatics() {
    start_hp = 20;
    start_en = 20;
    curr_hp = 20;
    curr_en = 20;
    gold = 0;
    curr_exp = 0;
    perm_exp = 0;
    jump_vz = 0;
    WALK_SPEED = 0.375;
    animdir.clear();
    animations.clear();
    soundMap.clear();
    yactor = nullptr;
    charData = nullptr;
    inventory.clear();
    shield = nullptr;
    nearObject = nullptr;
    nearObject_temp = nullptr;
    lightObject = nullptr;
    ticks = 0;
    boost_multiplier = 1;
    boost_ticks = 0;
    strength_modifier = 0;
    en_refill = 0;
    fuel_ticks = 0;
    save_gx = save_gy = save_gz = 0;
    save_state = "idle";
    save_dir = 1;
    save_state_transition = false;
}

}  // namespace game::player
