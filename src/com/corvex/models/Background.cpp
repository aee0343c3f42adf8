/*
 * Enters the abstract backdrop class in the runtime class table, with its two overridable methods
 * and no constructor.
 */
#include "com/corvex/models/Background.h"

#include "platform/display/Graphics.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models {

RUNTIME_CLASS_TABLE(Background, "com.corvex.models.Background")
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(draw)
RUNTIME_CLASS_TABLE_END(Background)

}  // namespace com::corvex::models
