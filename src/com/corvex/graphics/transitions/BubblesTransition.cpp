#include "com/corvex/graphics/transitions/BubblesTransition.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::transitions {

BubblesTransition::BubblesTransition(const runtime::NullableText& direction, double duration, std::int32_t numBubbles,
                                     std::int32_t color)
    : Transition(duration), color(color), numBubbles(numBubbles) {
    this->direction = direction;
}

void BubblesTransition::start() { CORVEX_UNBUILT(); }
void BubblesTransition::cleanup() { CORVEX_UNBUILT(); }
void BubblesTransition::draw(const std::shared_ptr<platform::Graphics>&) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(BubblesTransition, "com.corvex.graphics.transitions.BubblesTransition")
    RUNTIME_FIELD(color)
    RUNTIME_FIELD(numBubbles)
    RUNTIME_FIELD(radius)
    RUNTIME_FIELD(beginRadius)
    RUNTIME_FIELD(endRadius)
    RUNTIME_FIELD(rect)
    RUNTIME_FIELD(graphics)
    RUNTIME_FIELD(drawBitmap)
    RUNTIME_FIELD(bubblePositions)
    RUNTIME_FIELD(screenWidth)
    RUNTIME_FIELD(screenHeight)
    RUNTIME_METHOD(start)
    RUNTIME_METHOD(cleanup)
    RUNTIME_METHOD(draw)
    RUNTIME_CONSTRUCTOR(runtime::NullableText, double, std::int32_t, std::int32_t)
    RUNTIME_CONSTRUCTOR_DEFAULTS(50, OPAQUE_BLACK)
RUNTIME_CLASS_TABLE_END(BubblesTransition)

}  // namespace com::corvex::graphics::transitions
