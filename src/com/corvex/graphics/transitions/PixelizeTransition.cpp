#include "com/corvex/graphics/transitions/PixelizeTransition.h"

#include "com/corvex/Unbuilt.h"
#include "platform/display/Graphics.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::transitions {

PixelizeTransition::PixelizeTransition(double duration, std::int32_t beginPixelSize, std::int32_t endPixelSize)
    : Transition(duration), beginPixelSize(beginPixelSize), endPixelSize(endPixelSize) {}

void PixelizeTransition::start() { CORVEX_UNBUILT(); }
void PixelizeTransition::cleanup() { CORVEX_UNBUILT(); }
void PixelizeTransition::draw(const std::shared_ptr<platform::Graphics>&) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(PixelizeTransition, "com.corvex.graphics.transitions.PixelizeTransition")
    RUNTIME_FIELD(pixelSizeTween)
    RUNTIME_FIELD(beginPixelSize)
    RUNTIME_FIELD(endPixelSize)
    RUNTIME_FIELD(srcImg)
    RUNTIME_FIELD(displayImg)
    RUNTIME_FIELD(displayBitmap)
    RUNTIME_FIELD(c)
    RUNTIME_FIELD(r)
    RUNTIME_FIELD(xOverflow)
    RUNTIME_FIELD(yOverflow)
    RUNTIME_FIELD(pixelRect)
    RUNTIME_FIELD(halfSize)
    RUNTIME_METHOD(start)
    RUNTIME_METHOD(cleanup)
    RUNTIME_METHOD(draw)
    RUNTIME_CONSTRUCTOR(double, std::int32_t, std::int32_t)
RUNTIME_CLASS_TABLE_END(PixelizeTransition)

}  // namespace com::corvex::graphics::transitions
