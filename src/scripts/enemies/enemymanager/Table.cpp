// The enemy manager's member table: every attribute and event by name.

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/actor/ActorType.h"
#include "runtime/ClassTable.h"
#include "scripts/enemies/Design_423_423_EnemyManager.h"

namespace scripts {

// Attribute rows come from the same list macro that names the attributes, and the method rows are
// kept by hand. Numbers after a method's name go with its parameters: _customBlock_em_damage takes
// one double and has one 0.0. Other code sends these events as strings, as _customEvent_doWalk
// does with "_customEvent_updateWaypoint", so a renamed method needs its row and those strings
// changed together; the compiler does not check the strings. The constructor row repeats the
// parameter types a behaviour is built with.
RUNTIME_CLASS_TABLE(Design_423_423_EnemyManager, "scripts.Design_423_423_EnemyManager")
    ENEMY_MANAGER_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_awaken)
    RUNTIME_METHOD(_customEvent_CheckPlayerSector)
    RUNTIME_METHOD(_customEvent_doStop)
    RUNTIME_METHOD(_customEvent_doWalk)
    RUNTIME_METHOD(_customEvent_getMovin)
    RUNTIME_METHOD(_customEvent_initwalk)
    RUNTIME_METHOD(_customEvent_updateWaypoint)
    RUNTIME_METHOD(_customBlock_em_nearwaypoint)
    RUNTIME_METHOD(_customBlock_em_nearplayer)
    RUNTIME_METHOD(_customBlock_em_canseeplayer)
    RUNTIME_METHOD(_customBlock_em_facepoint, 0.0, 0.0)
    RUNTIME_METHOD(_customEvent_facePlayer)
    RUNTIME_METHOD(_customEvent_faceWaypoint)
    RUNTIME_METHOD(_customEvent_checkattack)
    RUNTIME_METHOD(_customEvent_setSwordAttack)
    RUNTIME_METHOD(_customEvent_initattack)
    RUNTIME_METHOD(_customEvent_doStrike)
    RUNTIME_METHOD(_customBlock_em_computedmgvsplayer)
    RUNTIME_METHOD(_customBlock_em_damage, 0.0)
    RUNTIME_METHOD(_customEvent_initdmg)
    RUNTIME_METHOD(_customEvent_dodmg)
    RUNTIME_METHOD(_customEvent_doShoot)
    RUNTIME_METHOD(_customEvent_checkwispattack)
    RUNTIME_METHOD(_customEvent_initwispattack)
    RUNTIME_METHOD(_customEvent_initwispwalk)
    RUNTIME_METHOD(_customEvent_doWisp)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_423_423_EnemyManager)

}  // namespace scripts
