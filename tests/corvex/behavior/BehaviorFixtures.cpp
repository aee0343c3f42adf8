// The member tables of the behaviour classes in BehaviorFixtures.h.

#include "BehaviorFixtures.h"

#include "com/corvex/models/Actor.h"
#include "runtime/ClassTable.h"

namespace scripts {

// Lists the probe classes' members under their text names, so tests can create them from a dotted
// class name and reach fields and methods by message. Names the probe's nameMap points to, such as
// "_Speed", must match a field listed here.
RUNTIME_CLASS_TABLE(Design_7_7_Probe, "scripts.Design_7_7_Probe")
    RUNTIME_FIELD(_Speed)
    RUNTIME_FIELD(CenterX)
    RUNTIME_FIELD(_Items)
    RUNTIME_FIELD(_Table)
    RUNTIME_FIELD(_Other)
    RUNTIME_METHOD(_customEvent_ping)
    RUNTIME_METHOD(_customEvent_leave)
    RUNTIME_METHOD(_customBlock_fail)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::shared_ptr<com::corvex::Engine>)
RUNTIME_CLASS_TABLE_END(Design_7_7_Probe)

RUNTIME_CLASS_TABLE(Design_8_8_Walker, "scripts.Design_8_8_Walker")
    RUNTIME_FIELD(_Target)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, std::shared_ptr<com::corvex::Engine>)
RUNTIME_CLASS_TABLE_END(Design_8_8_Walker)

}  // namespace scripts
