#include "com/corvex/graphics/transitions/BlindsTransition.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::transitions {

BlindsTransition::BlindsTransition(const runtime::NullableText& direction, double duration, std::int32_t numBlinds,
                                   std::int32_t color)
    : Transition(duration), color(color), numBlinds(numBlinds) {
    this->direction = direction;
}

void BlindsTransition::start() { CORVEX_UNBUILT(); }
void BlindsTransition::cleanup() { CORVEX_UNBUILT(); }
void BlindsTransition::draw(const std::shared_ptr<platform::Graphics>&) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(BlindsTransition, "com.corvex.graphics.transitions.BlindsTransition")
    RUNTIME_FIELD(color)
    RUNTIME_FIELD(numBlinds)
    RUNTIME_FIELD(blindWidth)
    RUNTIME_FIELD(beginBlindWidth)
    RUNTIME_FIELD(endBlindWidth)
    RUNTIME_FIELD(blindRect)
    RUNTIME_FIELD(rect)
    RUNTIME_FIELD(graphics)
    RUNTIME_METHOD(start)
    RUNTIME_METHOD(cleanup)
    RUNTIME_METHOD(draw)
    RUNTIME_CONSTRUCTOR(runtime::NullableText, double, std::int32_t, std::int32_t)
    RUNTIME_CONSTRUCTOR_DEFAULTS(10, runtime::Dynamic())
RUNTIME_CLASS_TABLE_END(BlindsTransition)

}  // namespace com::corvex::graphics::transitions
