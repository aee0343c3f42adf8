/*
 * Registers the uniform entry with the runtime's class table, so its location and value can be
 * reached by name.
 */
#include "com/corvex/graphics/shaders/UniformEntry.h"

#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

RUNTIME_CLASS_TABLE(UniformEntry, "com.corvex.graphics.shaders.UniformEntry")
    RUNTIME_FIELD(id)
    RUNTIME_FIELD(value)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(UniformEntry)

}  // namespace com::corvex::graphics::shaders
