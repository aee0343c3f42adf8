#include "com/corvex/graphics/transitions/Transition.h"

#include "platform/display/Graphics.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::transitions {

std::string Transition::IN = "in";
std::string Transition::OUT = "out";
std::string Transition::THROUGH = "through";

Transition::Transition(double duration) : duration(duration), active(duration == 0), complete(duration == 0) {}

RUNTIME_CLASS_TABLE(Transition, "com.corvex.graphics.transitions.Transition")
    RUNTIME_FIELD(duration)
    RUNTIME_FIELD(direction)
    RUNTIME_FIELD(active)
    RUNTIME_FIELD(complete)
    RUNTIME_METHOD(start)
    RUNTIME_METHOD(stop)
    RUNTIME_METHOD(reset)
    RUNTIME_METHOD(deactivate)
    RUNTIME_METHOD(cleanup)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(draw)
    RUNTIME_METHOD(isActive)
    RUNTIME_METHOD(isComplete)
    RUNTIME_METHOD(getDuration)
    RUNTIME_STATIC_FIELD(IN)
    RUNTIME_STATIC_FIELD(OUT)
    RUNTIME_STATIC_FIELD(THROUGH)
    RUNTIME_CONSTRUCTOR(double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0.0)
RUNTIME_CLASS_TABLE_END(Transition)

}  // namespace com::corvex::graphics::transitions
