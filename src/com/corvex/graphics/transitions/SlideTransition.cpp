#include "com/corvex/graphics/transitions/SlideTransition.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::transitions {

std::string SlideTransition::SLIDE_UP = "up";
std::string SlideTransition::SLIDE_DOWN = "down";
std::string SlideTransition::SLIDE_LEFT = "left";
std::string SlideTransition::SLIDE_RIGHT = "right";

SlideTransition::SlideTransition(std::shared_ptr<platform::Sprite> sceneSpr, std::shared_ptr<platform::Shape> sceneCol,
                                 double duration, const runtime::NullableText&)
    : Transition(duration), sceneSpr(std::move(sceneSpr)), sceneCol(std::move(sceneCol)) {}

void SlideTransition::start() { CORVEX_UNBUILT(); }
void SlideTransition::cleanup() { CORVEX_UNBUILT(); }
void SlideTransition::update(double) { CORVEX_UNBUILT(); }
void SlideTransition::draw(const std::shared_ptr<platform::Graphics>&) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(SlideTransition, "com.corvex.graphics.transitions.SlideTransition")
    RUNTIME_FIELD(sceneSpr)
    RUNTIME_FIELD(sceneCol)
    RUNTIME_FIELD(oldBitmap)
    RUNTIME_FIELD(newBitmap)
    RUNTIME_FIELD(drawBitmap)
    RUNTIME_FIELD(graphics)
    RUNTIME_FIELD(oldSceneMatrix)
    RUNTIME_FIELD(newSceneMatrix)
    RUNTIME_FIELD(osm_xy)
    RUNTIME_FIELD(nsm_xy)
    RUNTIME_FIELD(tx)
    RUNTIME_FIELD(ty)
    RUNTIME_FIELD(rect)
    RUNTIME_METHOD(start)
    RUNTIME_METHOD(cleanup)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(draw)
    RUNTIME_STATIC_FIELD(SLIDE_UP)
    RUNTIME_STATIC_FIELD(SLIDE_DOWN)
    RUNTIME_STATIC_FIELD(SLIDE_LEFT)
    RUNTIME_STATIC_FIELD(SLIDE_RIGHT)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<platform::Sprite>, std::shared_ptr<platform::Shape>, double,
                        runtime::NullableText)
RUNTIME_CLASS_TABLE_END(SlideTransition)

}  // namespace com::corvex::graphics::transitions
