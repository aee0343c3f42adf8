// The shot, and the wisp programs: an enemy that heads straight for the
// player, shoots at once and charges.

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/actor/ActorType.h"
#include "game/actors/StateManager.h"
#include "runtime/List.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/enemies/Combat.h"
#include "scripts/enemies/Design_423_423_EnemyManager.h"
#include "scripts/enemies/EnemyBody.h"

namespace scripts {

using game::actors::StateManager;
using runtime::Dynamic;
using runtime::List;

// Fires along the direction faced. The offset from aheadOf serves twice, as the starting point
// relative to the body's centre and as the base of the velocity: an offset of (10, 0) starts the
// shot 10 to the right and gives it 10 * SHOT_SPEED sideways.
void Design_423_423_EnemyManager::_customEvent_doShoot() {
    auto a = actor.lock();
    if (!a) return;
    // A direction for which aheadOf gives no offset leaves both at 0, and the shot then starts at
    // the centre with no velocity.
    _x = _y = 0;
    const std::string direction = StateManager::getDirection(a);
    double dx = 0, dy = 0;
    enemies::aheadOf(direction, dx, dy);
    if (dx != 0 || dy != 0) {
        _x = dx;
        _y = dy;
        _dir2 = direction;
    }
    const enemies::Box b = enemies::boxOf(a);
    _xVel = _x * SHOT_SPEED;
    _yVel = _y * SHOT_SPEED;
    // A type the game data lacks shoots nothing: reported once per shot.
    if (!_ProjectileType) {
        RUNTIME_TRACE("Enemy Manager: " + a->toString() + " has no projectile type to shoot.");
        return;
    }
    const ActorPtr shot = enemies::shoot(_ProjectileType, b.centreX() + _x, b.centreY() + _y, enemies::levelOf(a));
    if (shot) enemies::setVelocity(shot, _xVel, _yVel);
}

// Unlike initattack it shoots without waiting for _StrikeTime, but shares the same return to idle
// and pause before the next attack.
void Design_423_423_EnemyManager::_customEvent_initwispattack() {
    auto a = actor.lock();
    if (!a) return;
    playSFX(_ShootSFX);
    a->say("Enemy Manager", "_customEvent_doShoot", nullptr);
    holdBackAfterAttack();
}

void Design_423_423_EnemyManager::_customEvent_checkwispattack() {
    auto a = actor.lock();
    // While _WanderTimer runs, the wisp takes no new decision, so a charge or a wander once begun
    // keeps its heading until wanderTick has counted it down.
    if (!a || _JustHit || !_awake || _StunTimer > 0 || _WanderTimer > 0) return;
    takeCentre();
    keepSectorCurrent();
    if (_customBlock_em_nearplayer()) {
        const enemies::Box p = enemies::boxOf(_PVar);
        _customBlock_em_facepoint(p.centreX(), p.centreY());
        if (_customBlock_em_canseeplayer() && !_NoAttack) {
            if (_Shoots && randomFloat() < _ShootProbability) {
                force("attack");
                return;
            }
            // Reached only when no shot was chosen, with a draw of its own. If this fails too, the
            // wisp keeps its present state until the next run.
            if (_Strikes && randomFloat() < _ChargeProbability) {
                // wanderTick takes off 1 every 125 ms, eight times a second, so seconds times 8
                // give ticks: a _StrikeTime of 0.5 charges for 4 ticks.
                _WanderTimer = _StrikeTime * 8;
                _IsRunning = true;
                force("walk");
            }
        } else {
            // A player who is near but out of sight, or a pause after an attack, makes the wisp
            // stand still.
            force("idle");
        }
        return;
    }
    // Without a player to wander towards the wisp keeps its state.
    if (!hasValue(Dynamic(runtime::ObjectPtr(_PVar)))) return;
    _IsRunning = false;
    _WanderTimer = _WanderTime * 8;
    const enemies::Box p = enemies::boxOf(_PVar);
    // Up to 10 either way on each axis makes the wander drift around the player's centre instead
    // of leading exactly to it.
    const double ox = randomFloatBetween(-10, 10);
    const double oy = randomFloatBetween(-10, 10);
    _customBlock_em_facepoint(p.centreX() + ox, p.centreY() + oy);
    if (state() != "walk") force("walk");
}

void Design_423_423_EnemyManager::_customEvent_initwispwalk() {}

// Moves the wisp along the direction faced; it does not steer, so the heading changes only when a
// decision turns the enemy.
void Design_423_423_EnemyManager::_customEvent_doWisp() {
    auto a = actor.lock();
    if (!a) return;
    const std::string d = StateManager::getDirection(a);
    double dx = 0, dy = 0;
    enemies::aheadOf(d, dx, dy);
    if (dx != 0 || dy != 0) {
        // The heading is the strike offset made a unit step; 0.707 on the
        // diagonals.
        _x = dx == 0 ? 0 : (dx > 0 ? 1 : -1) * (dy == 0 ? 1 : 0.707);
        _y = dy == 0 ? 0 : (dy > 0 ? 1 : -1) * (dx == 0 ? 1 : 0.707);
    }
    // A charge sets _IsRunning and the next wander clears it, so the same program serves both
    // speeds.
    const double speed = _IsRunning ? _RunSpeed : _WalkSpeed;
    enemies::setVelocity(a, _x * speed, _y * speed);
    if (_WalkSFX)
        sayToScene("Jukebox", "_customBlock_play_sfx2", std::make_shared<List>(List{Dynamic(_WalkSFX), Dynamic(1.0)}));
}

}  // namespace scripts
