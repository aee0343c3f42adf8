#include "com/corvex/graphics/transitions/FadeInTransition.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::transitions {

FadeInTransition::FadeInTransition(double duration, std::int32_t color) : Transition(duration), color(color) {
    direction = IN;
}

void FadeInTransition::start() { CORVEX_UNBUILT(); }
void FadeInTransition::cleanup() { CORVEX_UNBUILT(); }
void FadeInTransition::update(double) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(FadeInTransition, "com.corvex.graphics.transitions.FadeInTransition")
    RUNTIME_FIELD(color)
    RUNTIME_FIELD(rect)
    RUNTIME_FIELD(rectAlpha)
    RUNTIME_METHOD(start)
    RUNTIME_METHOD(cleanup)
    RUNTIME_METHOD(update)
    RUNTIME_CONSTRUCTOR(double, std::int32_t)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0.0, OPAQUE_BLACK)
RUNTIME_CLASS_TABLE_END(FadeInTransition)

}  // namespace com::corvex::graphics::transitions
