/*
 * Fixes the opacity range of FadeTransition at 1 to 0; start, update and cleanup are inherited.
 */
#include "com/corvex/graphics/transitions/FadeInTransition.h"

#include "runtime/ClassTable.h"

namespace com::corvex::graphics::transitions {

FadeInTransition::FadeInTransition(double duration, std::int32_t color)
    : FadeTransition(duration, color, 1, 0) {}

// The duration defaults to 0 here, while the C++ constructor demands one.
RUNTIME_CLASS_TABLE(FadeInTransition, "com.corvex.graphics.transitions.FadeInTransition")
    RUNTIME_CONSTRUCTOR(double, std::int32_t)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0.0, OPAQUE_BLACK)
RUNTIME_CLASS_TABLE_END(FadeInTransition)

}  // namespace com::corvex::graphics::transitions
