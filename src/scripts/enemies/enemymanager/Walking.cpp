// Braking, the walk step with its floor test, the waypoint (straight at the
// player, or the next cell of a path planned on the world's graph), the
// switch to walking and the near and sight tests.

#include <cmath>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Sound.h"
#include "game/actors/StateManager.h"
#include "game/ai/AITools.h"
#include "game/facade/BrenicEngine.h"
#include "game/ui/EasyMath.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/enemies/Design_423_423_EnemyManager.h"
#include "scripts/enemies/EnemyBody.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;

namespace {

constexpr double DEG_TO_RAD = 0.01745329251994278;

}  // namespace

void Design_423_423_EnemyManager::_customEvent_doStop() {
    auto a = actor.lock();
    if (!a) return;
    const double vx = enemies::velocityX(a) * _SlowingFactor, vy = enemies::velocityY(a) * _SlowingFactor;
    if (std::hypot(vx, vy) < 1)
        enemies::setVelocity(a, 0, 0);
    else
        enemies::setVelocity(a, vx, vy);
}

void Design_423_423_EnemyManager::_customEvent_getMovin() { force("walk"); }

void Design_423_423_EnemyManager::_customEvent_initwalk() {
    if (auto a = actor.lock()) a->say("Enemy Manager", "_customEvent_updateWaypoint", nullptr);
}

void Design_423_423_EnemyManager::_customEvent_doWalk() {
    auto a = actor.lock();
    if (!a) return;
    if (_customBlock_em_nearwaypoint() || _UpdatePath) {
        a->say("Enemy Manager", "_customEvent_updateWaypoint", nullptr);
        a->shout("_customEvent_faceWaypoint", nullptr);
    }
    const double x0 = enemies::roundedLeft(a), y0 = enemies::roundedTop(a);
    _A = std::atan2(_WaypointY - y0, _WaypointX - x0) * game::ui::EasyMath::RAD_TO_DEG;
    _x = std::cos(_A * DEG_TO_RAD);
    _y = std::sin(_A * DEG_TO_RAD);
    _FutureX = _x * _WalkSpeed / 100 + x0;
    _FutureY = _y * _WalkSpeed / 100 + y0;
    const double w = BrenicEngine::getDimension(0);
    const double fx = std::floor(_FutureX);
    _x2 = w > 0 ? std::fmod(fx, w) : fx;
    _lv = w > 0 ? std::floor(_FutureX / w) : 0;
    // The floor is looked for under the look-ahead of the body's middle,
    // where a game record stands on the floor: its box's left edge may
    // reach over a wall it walks beside.
    const enemies::Box box = enemies::boxOf(a);
    const bool floor = enemies::floorAt(_FutureX + box.width * 0.5, _FutureY + box.height * 0.5,
                                        support::wholeOf(_lv));
    if (floor) {
        const double speed = _IsRunning ? _RunSpeed : _WalkSpeed;
        enemies::setVelocity(a, _x * speed, _y * speed);
    } else {
        enemies::setVelocity(a, 0, 0);
    }
    if (_WalkSFX)
        sayToScene("Jukebox", "_customBlock_play_sfx2", std::make_shared<List>(List{Dynamic(_WalkSFX), Dynamic(1.0)}));
}

void Design_423_423_EnemyManager::_customEvent_updateWaypoint() {
    auto a = actor.lock();
    if (!a || !hasValue(Dynamic(_PVar))) return;
    const double tw = getTileWidth(), th = getTileHeight();
    if (_PathfindingSteps > 0) {
        // The path goes on from where the enemy stands: at its waypoint, or
        // with no step of its path left to walk to. (Measured from the
        // scratch values x and y, which hold a heading between the walk's
        // steps, and walking straight at the player while away from the
        // waypoint, the enemy would never follow its path round a wall.)
        const bool near = std::hypot(_WaypointX - enemies::roundedLeft(a), _WaypointY - enemies::roundedTop(a)) <
                          tw * 0.25;
        if (!near && _PathtoPlayer && !_PathtoPlayer->empty()) return;
        if (_UpdatePath) {
            const std::string graph = getValueForScene("General Game Manager", "_GraphName").toText();
            const std::int32_t r1 = getTilePosition(Dynamic(1), enemies::roundedTop(a));
            const std::int32_t c1 = getTilePosition(Dynamic(0), enemies::roundedLeft(a));
            const std::int32_t r2 = getTilePosition(Dynamic(1), enemies::roundedTop(_PVar));
            const std::int32_t c2 = getTilePosition(Dynamic(0), enemies::roundedLeft(_PVar));
            _PathtoPlayer = game::ai::AITools::findPath(graph, r1, c1, r2, c2, false);
            if (_PathtoPlayer && !_PathtoPlayer->empty()) _PathtoPlayer->erase(_PathtoPlayer->begin());
        }
        if (_PathtoPlayer && !_PathtoPlayer->empty()) {
            const runtime::ListPtr step = (*_PathtoPlayer)[0].list();
            const double row = step && step->size() > 0 ? support::numberOf((*step)[0]) : 0;
            const double col = step && step->size() > 1 ? support::numberOf((*step)[1]) : 0;
            _WaypointX = col * tw;
            _WaypointY = row * th;
            _PathtoPlayer->erase(_PathtoPlayer->begin());
            sayToScene("HUD Behavior", "_customBlock_hud_setmessage",
                       std::make_shared<List>(List{Dynamic("I'm going to " + support::numberText(_WaypointX) + "," +
                                                           support::numberText(_WaypointY))}));
        }
        return;
    }
    _WaypointX = enemies::roundedLeft(_PVar);
    _WaypointY = enemies::roundedTop(_PVar);
}

bool Design_423_423_EnemyManager::_customBlock_em_nearwaypoint() {
    if (!(_PathfindingSteps > 0)) return false;
    auto a = actor.lock();
    if (!a) return false;
    _d = std::hypot(_WaypointX - enemies::roundedLeft(a), _WaypointY - enemies::roundedTop(a));
    if (_d < getTileWidth() * 0.125) {
        enemies::placeAt(a, _WaypointX, _WaypointY);
        return true;
    }
    return false;
}

bool Design_423_423_EnemyManager::_customBlock_em_nearplayer() {
    if (!hasValue(Dynamic(_PVar))) return false;
    return enemies::centreDistance(actor.lock(), _PVar) < _NearPlayerFactor * getTileWidth();
}

bool Design_423_423_EnemyManager::_customBlock_em_canseeplayer() {
    if (!hasValue(Dynamic(_PVar))) return false;
    return BrenicEngine::aCanSeeb(actor.lock(), _PVar);
}

}  // namespace scripts
