#include "com/corvex/graphics/transitions/FadeOutTransition.h"

#include "com/corvex/utils/motion/Easing.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::transitions {

FadeOutTransition::FadeOutTransition(double duration, std::int32_t color) : Transition(duration), color(color) {
    direction = IN;
}

void FadeOutTransition::start() {
    active = true;
    rect = std::make_shared<platform::Shape>();
    rect->setAlpha(0);
    coverScreen(*rect->graphics(), color, 4);
    addToLayer(rect);
    rectAlpha = std::make_shared<utils::motion::TweenFloat>();
    stopWhenDone(*rectAlpha);
    rectAlpha->tween(0, 1, utils::motion::Easing::linear, durationMs());
}

void FadeOutTransition::cleanup() {
    if (!rect) return;
    removeFromLayer(rect);
    rect = nullptr;
}

void FadeOutTransition::update(double) {
    if (rect && rectAlpha) rect->setAlpha(rectAlpha->value);
}

RUNTIME_CLASS_TABLE(FadeOutTransition, "com.corvex.graphics.transitions.FadeOutTransition")
    RUNTIME_FIELD(color)
    RUNTIME_FIELD(rect)
    RUNTIME_FIELD(rectAlpha)
    RUNTIME_METHOD(start)
    RUNTIME_METHOD(cleanup)
    RUNTIME_METHOD(update)
    RUNTIME_CONSTRUCTOR(double, std::int32_t)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0.0, OPAQUE_BLACK)
RUNTIME_CLASS_TABLE_END(FadeOutTransition)

}  // namespace com::corvex::graphics::transitions
