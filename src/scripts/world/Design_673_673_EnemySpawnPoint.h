#pragma once

// The spawn points of the sectors: enemies made on the spawn markers of the
// sector the camera shows.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of ENEMY_SPAWN_POINT_ATTRIBUTES stand in
// Design_673_673_EnemySpawnPoint.attributes; the build makes this header of
// them.
#include "scripts/world/Design_673_673_EnemySpawnPoint.attributes.h"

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
