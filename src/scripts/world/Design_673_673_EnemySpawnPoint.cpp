/*
 * Collects the map cells of the marker actors in this spawn point's sector, then makes enemies on
 * randomly drawn cells while the point is awake. Initialize leads after a short wait to
 * findCoordinates, which fills the cell list. CheckPlayerSector clears `_awake` when the camera is
 * elsewhere and otherwise has awaken set it after a delay; the poll started in init reads that
 * flag and asks for doSpawn. The steps call each other through say with behaviour and event names
 * as strings, so renaming a handler means changing those strings too.
 */
#include "scripts/world/Design_673_673_EnemySpawnPoint.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/enemies/EnemyBody.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using support::numberOf;

Design_673_673_EnemySpawnPoint::Design_673_673_EnemySpawnPoint(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, ENEMY_SPAWN_POINT_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_673_673_EnemySpawnPoint::init() {
    auto self = actor.lock();
    // Seconds become milliseconds: 0.5 gives 500, while 0.005 gives 5 and is raised to 10, as are
    // NaN and infinity.
    const double ms = _SpawnPollResolution * 1000;
    // A poll of no length would run at every step: one step at least.
    runPeriodically(std::isfinite(ms) && ms >= 10 ? ms : 10, makeFunction([this](const List&) {
                        // The poll keeps running while the point sleeps; it just returns before
                        // the random draw.
                        if (!enabled(*this) || !_awake) return;
                        if (randomFloat() < _SpawnProbability)
                            if (auto a = actor.lock()) a->say("Enemy Spawn Point", "_customEvent_doSpawn", nullptr);
                    }),
                    self);
}

// Asks the scene's manager for this actor's sector; a null answer counts as sector 0.
double Design_673_673_EnemySpawnPoint::reportedSector() const {
    const Dynamic answer =
        sayToScene("General Game Manager", "_customBlock_GMM_Sector",
                   std::make_shared<List>(List{Dynamic(runtime::ObjectPtr(actor.lock()))}));
    return answer.isNull() ? 0 : numberOf(answer);
}

void Design_673_673_EnemySpawnPoint::_customEvent_Initialize() {
    runLater(10, makeFunction([this](const List&) {
                 auto self = actor.lock();
                 // The actor is locked again inside the callback because it may have gone during
                 // the wait.
                 if (!self) return;
                 if (!_SpawnThis) {
                     BrenicEngine::userError("Enemy Spawn Point",
                                             "Spawn Point " + self->toString() + " has no spawn type defined.");
                     return;
                 }
                 self->say("Enemy Spawn Point", "_customEvent_findCoordinates", nullptr);
             }),
             actor.lock());
}

void Design_673_673_EnemySpawnPoint::_customEvent_findCoordinates() {
    auto self = actor.lock();
    // A fresh list on each call keeps repeated searches from adding the same cells twice, and
    // leaves an empty list when there are no markers.
    _CoordinateList = std::make_shared<List>();
    const runtime::ListPtr markers = getActorsOfType(getActorType(MARKER_TYPE));
    if (!self || !markers) return;
    const List snapshot = *markers;
    for (const Dynamic& m : snapshot) {
        auto marker = m.objectAs<com::corvex::models::Actor>();
        if (!enemies::live(marker) || !BrenicEngine::sameSectorAs(self, marker)) continue;
        // The marker's cell of the map: a marker placed on a level above the
        // first stands in that level's strip of the scene, which its place
        // there tells, not its grid z.
        const support::GridCell cell = support::cellWhereStands(marker);
        // The order row, column, level is relied on by doSpawn, which reads the entries by index.
        _Coordinate = std::make_shared<List>(List{Dynamic(cell.row), Dynamic(cell.col), Dynamic(cell.level)});
        _CoordinateList->push_back(Dynamic(_Coordinate));
    }
}

void Design_673_673_EnemySpawnPoint::_customEvent_CheckPlayerSector() {
    auto self = actor.lock();
    if (!self) return;
    const double sector = reportedSector();
    // Written as a negated equality, so a NaN sector also counts as elsewhere and puts the point
    // to sleep.
    if (!(BrenicEngine::getCameraSector() == sector)) {
        RUNTIME_TRACE(self->toString() + " sleepy time...");
        _awake = false;
        return;
    }
    if (!_awake) {
        RUNTIME_TRACE(self->toString() + " activates!");
        self->say("Enemy Spawn Point", "_customEvent_awaken", nullptr);
    }
}

void Design_673_673_EnemySpawnPoint::_customEvent_awaken() {
    // A wait of 1.5 gives 1500 ms; zero, negative or non-finite waits run with no delay.
    const double ms = _SpawnWait * 1000;
    runLater(std::isfinite(ms) && ms > 0 ? ms : 0, makeFunction([this](const List&) { _awake = true; }), actor.lock());
}

void Design_673_673_EnemySpawnPoint::_customEvent_doSpawn() {
    _NVar = randomInt(support::wholeOf(_MinNumberofSpawns), support::wholeOf(_MaxNumberofSpawns));
    // Too few cells means no spawn at all, not a smaller one: a draw of 3 with 2 cells makes
    // nothing.
    if (!_CoordinateList || double(_CoordinateList->size()) < _NVar) return;
    // Cells are drawn from a copy, so the full list is still there for the next spawn.
    _TempCoordinateList = std::make_shared<List>(*_CoordinateList);
    // With a tile of 32 and a strip of 1000, row 2, column 3, level 1 gives x = 3 * 32 + 1000 =
    // 1096 and y = 64.
    const double cell = BrenicEngine::getTileDimension(0), strip = BrenicEngine::getDimension(0);
    for (int k = 0; k < _NVar && !_TempCoordinateList->empty(); ++k) {
        _M = randomInt(0, std::int32_t(_TempCoordinateList->size()) - 1);
        _Coordinate = (*_TempCoordinateList)[std::size_t(_M)].list();
        const auto at = [&](std::size_t i) {
            return _Coordinate && _Coordinate->size() > i ? numberOf((*_Coordinate)[i]) : 0.0;
        };
        // The marker's cell of the map, on its level's strip: the scene's
        // tiles are not the map's cells.
        _x = at(1) * cell + at(2) * strip;
        _y = at(0) * cell;
        _CurrentSector = reportedSector();
        const ActorPtr enemy = enemies::make(_SpawnThis, _x, _y);
        // Erasing the drawn cell keeps two enemies of one spawn off the same entry. It happens
        // before the null check, so a failed make uses up its cell and its turn as well.
        _TempCoordinateList->erase(_TempCoordinateList->begin() + std::ptrdiff_t(_M));
        if (!enemy) continue;
        // The sector is added before Initialize is shouted, so the enemy's own set-up runs with it
        // in place.
        BrenicEngine::addSector(enemy, support::wholeOf(_CurrentSector));
        enemy->shout("_customEvent_Initialize", nullptr);
        if (enemy->hasBehavior("Enemy Manager")) enemy->say("Enemy Manager", "_customEvent_awaken", nullptr);
    }
}

// The event handlers are listed for calls by name; reportedSector is called directly and needs no
// entry.
RUNTIME_CLASS_TABLE(Design_673_673_EnemySpawnPoint, "scripts.Design_673_673_EnemySpawnPoint")
    ENEMY_SPAWN_POINT_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_METHOD(_customEvent_findCoordinates)
    RUNTIME_METHOD(_customEvent_CheckPlayerSector)
    RUNTIME_METHOD(_customEvent_awaken)
    RUNTIME_METHOD(_customEvent_doSpawn)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_673_673_EnemySpawnPoint)

}  // namespace scripts
