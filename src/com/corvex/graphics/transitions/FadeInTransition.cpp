#include "com/corvex/graphics/transitions/FadeInTransition.h"

#include "com/corvex/utils/motion/Easing.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::transitions {

FadeInTransition::FadeInTransition(double duration, std::int32_t color) : Transition(duration), color(color) {
    direction = IN;
}

void FadeInTransition::start() {
    active = true;
    rect = std::make_shared<platform::Shape>();
    coverScreen(*rect->graphics(), color, 4);
    addToLayer(rect);
    rectAlpha = std::make_shared<utils::motion::TweenFloat>();
    stopWhenDone(*rectAlpha);
    rectAlpha->tween(1, 0, utils::motion::Easing::linear, durationMs());
}

void FadeInTransition::cleanup() {
    if (!rect) return;
    removeFromLayer(rect);
    rect = nullptr;
}

void FadeInTransition::update(double) {
    if (rect && rectAlpha) rect->setAlpha(rectAlpha->value);
}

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
