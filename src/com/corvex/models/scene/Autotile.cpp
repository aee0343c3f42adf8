/*
 * Registers the nine mask constants by name in the runtime's class table; the values stay in the
 * class declaration, so a renamed or added flag needs its entry here too.
 */
#include "com/corvex/models/scene/Autotile.h"

#include "runtime/ClassTable.h"

namespace com::corvex::models::scene {

RUNTIME_CLASS_TABLE(Autotile, "com.corvex.models.scene.Autotile")
    RUNTIME_STATIC_FIELD(NO_AUTOTILE_DATA)
    RUNTIME_STATIC_FIELD(CORNER_TL)
    RUNTIME_STATIC_FIELD(CORNER_TR)
    RUNTIME_STATIC_FIELD(CORNER_BR)
    RUNTIME_STATIC_FIELD(CORNER_BL)
    RUNTIME_STATIC_FIELD(SIDE_L)
    RUNTIME_STATIC_FIELD(SIDE_T)
    RUNTIME_STATIC_FIELD(SIDE_R)
    RUNTIME_STATIC_FIELD(SIDE_B)
RUNTIME_CLASS_TABLE_END(Autotile)

}  // namespace com::corvex::models::scene
