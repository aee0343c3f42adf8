#pragma once

// The spawn points of the sectors: enemies made on the spawn markers of the
// sector the camera shows.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

/// "Enemy Spawn Point": while the camera is in its sector, polls every
/// "Spawn Poll Resolution" seconds and with "Spawn Probability" makes
/// between "Min" and "Max Number of Spawns" enemies of "Spawn This" on
/// distinct spawn-marker cells of its sector, and wakes them.
class Design_673_673_EnemySpawnPoint : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_673_673_EnemySpawnPoint, ActorScript)
    Design_673_673_EnemySpawnPoint(std::int32_t, ActorPtr actor, runtime::Dynamic);

    static constexpr std::int32_t MARKER_TYPE = 1252;

    ActorTypePtr _SpawnThis;
    double _SpawnProbability = 0.01;
    double _SpawnPollResolution = 1;
    double _SpawnWait = 0.2;
    double _MinNumberofSpawns = 1;
    double _MaxNumberofSpawns = 1;
    bool _awake = false;
    runtime::ListPtr _CoordinateList, _TempCoordinateList, _Coordinate;
    double _NVar = 0, _M = 0, _x = 0, _y = 0, _CurrentSector = 0;
    double _r = 0, _c = 0, _l = 0, _r2 = 0, _c2 = 0, _z = 0, _MyRow = 0, _MyColumn = 0, _MyLevel = 0;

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
