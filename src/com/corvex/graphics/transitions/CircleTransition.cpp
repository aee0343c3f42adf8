#include "com/corvex/graphics/transitions/CircleTransition.h"

#include "com/corvex/Unbuilt.h"
#include "platform/display/Graphics.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::transitions {

CircleTransition::CircleTransition(const runtime::NullableText& direction, double duration, std::int32_t color)
    : Transition(duration), color(color) {
    this->direction = direction;
}

void CircleTransition::start() { CORVEX_UNBUILT(); }
void CircleTransition::cleanup() { CORVEX_UNBUILT(); }
void CircleTransition::draw(const std::shared_ptr<platform::Graphics>&) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(CircleTransition, "com.corvex.graphics.transitions.CircleTransition")
    RUNTIME_FIELD(color)
    RUNTIME_FIELD(radius)
    RUNTIME_FIELD(beginRadius)
    RUNTIME_FIELD(endRadius)
    RUNTIME_FIELD(circleImg)
    RUNTIME_FIELD(s)
    RUNTIME_METHOD(start)
    RUNTIME_METHOD(cleanup)
    RUNTIME_METHOD(draw)
    RUNTIME_CONSTRUCTOR(runtime::NullableText, double, std::int32_t)
    RUNTIME_CONSTRUCTOR_DEFAULTS(OPAQUE_BLACK)
RUNTIME_CLASS_TABLE_END(CircleTransition)

}  // namespace com::corvex::graphics::transitions
