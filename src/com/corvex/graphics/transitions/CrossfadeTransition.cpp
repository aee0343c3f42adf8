#include "com/corvex/graphics/transitions/CrossfadeTransition.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::transitions {

CrossfadeTransition::CrossfadeTransition(std::shared_ptr<platform::Sprite> oldImg, double duration)
    : Transition(duration), oldImg(std::move(oldImg)) {}

void CrossfadeTransition::start() { CORVEX_UNBUILT(); }
void CrossfadeTransition::cleanup() { CORVEX_UNBUILT(); }
void CrossfadeTransition::update(double) { CORVEX_UNBUILT(); }
void CrossfadeTransition::draw(const std::shared_ptr<platform::Graphics>&) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(CrossfadeTransition, "com.corvex.graphics.transitions.CrossfadeTransition")
    RUNTIME_FIELD(oldImg)
    RUNTIME_FIELD(bitmap)
    RUNTIME_FIELD(rect)
    RUNTIME_FIELD(rectAlpha)
    RUNTIME_METHOD(start)
    RUNTIME_METHOD(cleanup)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(draw)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<platform::Sprite>, double)
RUNTIME_CLASS_TABLE_END(CrossfadeTransition)

}  // namespace com::corvex::graphics::transitions
