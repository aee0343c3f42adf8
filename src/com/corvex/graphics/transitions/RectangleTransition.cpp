#include "com/corvex/graphics/transitions/RectangleTransition.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::transitions {

RectangleTransition::RectangleTransition(const runtime::NullableText& direction, double duration, std::int32_t color)
    : Transition(duration), color(color) {
    this->direction = direction;
}

void RectangleTransition::start() { CORVEX_UNBUILT(); }
void RectangleTransition::cleanup() { CORVEX_UNBUILT(); }
void RectangleTransition::draw(const std::shared_ptr<platform::Graphics>&) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(RectangleTransition, "com.corvex.graphics.transitions.RectangleTransition")
    RUNTIME_FIELD(rectangleImg)
    RUNTIME_FIELD(graphics)
    RUNTIME_FIELD(color)
    RUNTIME_FIELD(size)
    RUNTIME_FIELD(beginWidth)
    RUNTIME_FIELD(endWidth)
    RUNTIME_FIELD(beginHeight)
    RUNTIME_FIELD(endHeight)
    RUNTIME_FIELD(rect)
    RUNTIME_METHOD(start)
    RUNTIME_METHOD(cleanup)
    RUNTIME_METHOD(draw)
    RUNTIME_CONSTRUCTOR(runtime::NullableText, double, std::int32_t)
RUNTIME_CLASS_TABLE_END(RectangleTransition)

}  // namespace com::corvex::graphics::transitions
