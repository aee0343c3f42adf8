#pragma once

// The spawn points of the sectors: enemies made on the spawn markers of the
// sector the camera shows.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

#define ENEMY_SPAWN_POINT_ATTRIBUTES(A)                                         \
    A(ActorTypePtr, _SpawnThis, {}, "Spawn This", FIELD_KEEP)                   \
    A(double, _SpawnProbability, 0.01, "Spawn Probability", FIELD)              \
    A(double, _SpawnPollResolution, 1, "Spawn Poll Resolution", FIELD)          \
    A(double, _SpawnWait, 0.2, "Spawn Wait", FIELD)                             \
    A(double, _MinNumberofSpawns, 1, "Min Number of Spawns", FIELD)             \
    A(double, _MaxNumberofSpawns, 1, "Max Number of Spawns", FIELD)             \
    A(bool, _awake, false, "awake", FIELD)                                      \
    A(runtime::ListPtr, _CoordinateList, {}, "Coordinate List", FIELD)          \
    A(runtime::ListPtr, _TempCoordinateList, {}, "Temp Coordinate List", FIELD) \
    A(runtime::ListPtr, _Coordinate, {}, "Coordinate", FIELD)                   \
    A(double, _NVar, 0, "N", FIELD)                                             \
    A(double, _M, 0, "M", FIELD)                                                \
    A(double, _x, 0, "x", FIELD)                                                \
    A(double, _y, 0, "y", FIELD)                                                \
    A(double, _CurrentSector, 0, "Current Sector", FIELD)                       \
    A(double, _r, 0, "r", FIELD)                                                \
    A(double, _c, 0, "c", FIELD)                                                \
    A(double, _l, 0, "l", FIELD)                                                \
    A(double, _r2, 0, "r2", FIELD)                                              \
    A(double, _c2, 0, "c2", FIELD)                                              \
    A(double, _z, 0, "z", FIELD)                                                \
    A(double, _MyRow, 0, "My Row", FIELD)                                       \
    A(double, _MyColumn, 0, "My Column", FIELD)                                 \
    A(double, _MyLevel, 0, "My Level", FIELD)

/// "Enemy Spawn Point": while the camera is in its sector, polls every
/// "Spawn Poll Resolution" seconds and with "Spawn Probability" makes
/// between "Min" and "Max Number of Spawns" enemies of "Spawn This" on
/// distinct spawn-marker cells of its sector, and wakes them.
class Design_673_673_EnemySpawnPoint : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_673_673_EnemySpawnPoint, ActorScript)
    Design_673_673_EnemySpawnPoint(std::int32_t, ActorPtr actor, runtime::Dynamic);

    static constexpr std::int32_t MARKER_TYPE = 1252;

    ENEMY_SPAWN_POINT_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void _customEvent_Initialize();
    void _customEvent_findCoordinates();
    void _customEvent_CheckPlayerSector();
    void _customEvent_awaken();
    void _customEvent_doSpawn();

private:
    double reportedSector() const;
};

}  // namespace scripts
