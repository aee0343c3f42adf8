/*
 * Fixes the opacity range of FadeTransition at 0 to 1; start, update and cleanup are inherited.
 */
#include "com/corvex/graphics/transitions/FadeOutTransition.h"

#include "runtime/ClassTable.h"

namespace com::corvex::graphics::transitions {

FadeOutTransition::FadeOutTransition(double duration, std::int32_t color)
    : FadeTransition(duration, color, 0, 1) {}

// As a table default the duration is 0; C++ callers must pass one.
RUNTIME_CLASS_TABLE(FadeOutTransition, "com.corvex.graphics.transitions.FadeOutTransition")
    RUNTIME_CONSTRUCTOR(double, std::int32_t)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0.0, OPAQUE_BLACK)
RUNTIME_CLASS_TABLE_END(FadeOutTransition)

}  // namespace com::corvex::graphics::transitions
