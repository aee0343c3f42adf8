/*
 * Registers the two mode conversions so they can be called by name.
 */
#include "com/corvex/graphics/ScaleMode.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics {

std::int32_t ScaleMode::fromString(const runtime::NullableText&) { CORVEX_UNBUILT(); }
std::string ScaleMode::toString(std::int32_t) { CORVEX_UNBUILT(); }

// toString also names the overload inherited from Object, so the cast picks the static one taking
// a mode.
RUNTIME_CLASS_TABLE(ScaleMode, "com.corvex.graphics.ScaleMode")
    RUNTIME_STATIC_METHOD(fromString)
    RUNTIME_STATIC_METHOD_AS("toString", static_cast<std::string (*)(std::int32_t)>(&ScaleMode::toString))
RUNTIME_CLASS_TABLE_END(ScaleMode)

}  // namespace com::corvex::graphics
