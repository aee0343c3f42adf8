// Facing a point, the player or the waypoint in the eight screen
// directions; the default decision program, the sword attack and the
// default attack program with its three timers.

#include <cmath>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Sound.h"
#include "game/actors/StateManager.h"
#include "game/facade/BrenicEngine.h"
#include "game/ui/EasyMath.h"
#include "runtime/List.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/enemies/Combat.h"
#include "scripts/enemies/Design_423_423_EnemyManager.h"
#include "scripts/enemies/EnemyBody.h"

namespace scripts {

using game::actors::StateManager;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;

// Turns the enemy to the point as seen from the centre of its body. The angle stays in _A and the
// direction in _dir2 after the call.
void Design_423_423_EnemyManager::_customBlock_em_facepoint(double x, double y) {
    auto a = actor.lock();
    if (!a) return;
    const enemies::Box b = enemies::boxOf(a);
    _A = std::atan2(y - b.centreY(), x - b.centreX()) * game::ui::EasyMath::RAD_TO_DEG;
    // atan2 answers from -180 to 180 degrees; a negative angle is moved up a full turn, so -90
    // becomes 270.
    if (_A < 0) _A += 360;
    _dir2 = enemies::directionOfAngle(_A);
    if (StateManager::getDirection(a) != _dir2) StateManager::setDirection(a, _dir2);
}

namespace {

/// Faces the point and, when the direction changed, plays the sound.
void faceWithSound(Design_423_423_EnemyManager& em, double x, double y) {
    auto a = em.actor.lock();
    if (!a) return;
    // Comparing the direction before and after the turn keeps the sound to real turns: facing the
    // same way again, as the decision program does over and over, is silent.
    const std::string before = StateManager::getDirection(a);
    em._customBlock_em_facepoint(x, y);
    if (StateManager::getDirection(a) != before && em._SpotPlayerSFX)
        com::corvex::behavior::Script::sayToScene(
            "Jukebox", "_customBlock_play_sfx2", std::make_shared<List>(List{Dynamic(em._SpotPlayerSFX), Dynamic(3.0)}));
}

}  // namespace

void Design_423_423_EnemyManager::_customEvent_facePlayer() {
    // Without a player to face the direction is kept and nothing is sent.
    if (!hasValue(Dynamic(runtime::ObjectPtr(_PVar)))) return;
    const enemies::Box p = enemies::boxOf(_PVar);
    faceWithSound(*this, p.centreX(), p.centreY());
}

void Design_423_423_EnemyManager::_customEvent_faceWaypoint() {
    auto a = actor.lock();
    if (!a) return;
    const bool hasPlayer = hasValue(Dynamic(runtime::ObjectPtr(_PVar)));
    // With no path steps left, or with the player's centre less than a tile away, the stored
    // waypoint gives way to the player's own rounded left and top, and the enemy heads straight
    // for the player.
    if (_PathfindingSteps < 1 || (hasPlayer && enemies::centreDistance(a, _PVar) < getTileWidth())) {
        // Without a player the waypoint stays.
        if (!hasPlayer) return;
        _WaypointX = enemies::roundedLeft(_PVar);
        _WaypointY = enemies::roundedTop(_PVar);
    }
    faceWithSound(*this, _WaypointX, _WaypointY);
}

// Moves the enemy's sector registration along with it. The old sector is deleted while
// _CurrentSector still holds its number; overwriting the field first would lose it.
void Design_423_423_EnemyManager::keepSectorCurrent() {
    auto a = actor.lock();
    if (!a) return;
    const double s = reportedSector();
    if (s == _CurrentSector) return;
    BrenicEngine::deleteSector(a, support::wholeOf(_CurrentSector));
    _CurrentSector = reportedSector();
    BrenicEngine::addSector(a, support::wholeOf(_CurrentSector));
    BrenicEngine::updateSector();
}

// For each live player it tries a strike, then a shot, then walking on. A chosen attack returns at
// once, so one run starts one attack at most even with several players. With a tile width of 16 a
// strike needs a distance below 16 and a shot one above 32; in between the enemy can only walk.
void Design_423_423_EnemyManager::_customEvent_checkattack() {
    auto a = actor.lock();
    if (!a || _JustHit || !_awake || _StunTimer > 0) return;
    // The distances below are measured from _x and _y, which other programs use for a heading, so
    // the centre is taken anew on each run.
    takeCentre();
    keepSectorCurrent();
    const double tw = getTileWidth();
    for (const ActorPtr& p : players()) {
        // During the pause after an attack only striking and shooting are barred; the walking
        // further down goes on.
        if (!_NoAttack) {
            const enemies::Box pb = enemies::boxOf(p);
            const double d = std::hypot(pb.centreX() - _x, pb.centreY() - _y);
            if (_Strikes && d < tw) {
                a->say("Enemy Manager", "_customEvent_setSwordAttack", nullptr);
                return;
            }
            // The chance is drawn on each run of the program, so it is a probability per decision,
            // not per second.
            if (_Shoots && randomFloat() < _ShootProbability && d > 2 * tw) {
                _AttackNumber = 2;
                force("attack");
                return;
            }
        }
        if (_WalktoPlayer && !_TouchingPlayer) {
            if (_customBlock_em_nearwaypoint()) {
                // The update is sent before the facing, which reads the waypoint it is to turn to.
                a->say("Enemy Manager", "_customEvent_updateWaypoint", nullptr);
                a->shout("_customEvent_faceWaypoint", nullptr);
                if (state() != "walk") a->shout("_customEvent_getMovin", nullptr);
            } else {
                a->shout("_customEvent_faceWaypoint", nullptr);
                if (state() != "walk") a->shout("_customEvent_getMovin", nullptr);
            }
        }
    }
}

void Design_423_423_EnemyManager::_customEvent_setSwordAttack() {
    if (_StunTimer > 0) return;
    // The number is set before the state is forced, because the timer in initattack reads it to
    // tell the strike (1) from the shot.
    _AttackNumber = 1;
    force("attack");
}

// Sets the three timers of one attack, all counted from this moment. With _StrikeTime 0.3,
// _StrikeAnimationTime 0.5 and _WaitDelay 1, the blow falls at 0.3 s, the enemy idles at 0.5 s and
// may attack again at 1.5 s.
void Design_423_423_EnemyManager::_customEvent_initattack() {
    auto a = actor.lock();
    if (!a) return;
    a->shout("_customEvent_facePlayer", nullptr);
    later(_StrikeTime, [this] {
        auto self = actor.lock();
        // Tested when the timer fires, not when it is set: an enemy that left the attack state or
        // was stunned meanwhile strikes no blow.
        if (!self || state() != "attack" || !(_StunTimer < 1)) return;
        // The player may have moved since the attack began, so the enemy turns once more before
        // the blow.
        self->shout("_customEvent_facePlayer", nullptr);
        if (_AttackNumber == 1) {
            playSFX(_AttackSFX);
            self->say("Enemy Manager", "_customEvent_doStrike", nullptr);
        } else {
            playSFX(_ShootSFX);
            self->say("Enemy Manager", "_customEvent_doShoot", nullptr);
        }
    });
    holdBackAfterAttack();
}

void Design_423_423_EnemyManager::holdBackAfterAttack() {
    later(_StrikeAnimationTime, [this] {
        _NoAttack = true;
        // Idle is forced only out of the attack state, so a state entered meanwhile, such as dmg,
        // is not cut short.
        if (state() == "attack") force("idle");
    });
    later(_WaitDelay + _StrikeAnimationTime, [this] { _NoAttack = false; });
}

}  // namespace scripts
