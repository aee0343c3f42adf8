/*
 * Draws a coloured rectangle once, in start, and afterwards changes only its opacity. The tween
 * runs between the two levels given to the constructor, update copies its value to the shape, and
 * its end stops the transition.
 */
#include "com/corvex/graphics/transitions/FadeTransition.h"

#include "com/corvex/utils/motion/Easing.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::transitions {

FadeTransition::FadeTransition(double duration, std::int32_t color, double fromAlpha, double toAlpha)
    : Transition(duration), color(color), fromAlpha_(fromAlpha), toAlpha_(toAlpha) {
    direction = IN;
}

void FadeTransition::start() {
    active = true;
    rect = std::make_shared<platform::Shape>();
    // Set before the shape joins the layer, so the first frame already has the starting level,
    // even if no update has run yet.
    rect->setAlpha(fromAlpha_);
    coverScreen(*rect->graphics(), color, 4);
    addToLayer(rect);
    rectAlpha = std::make_shared<utils::motion::TweenFloat>();
    stopWhenDone(*rectAlpha);
    rectAlpha->tween(fromAlpha_, toAlpha_, utils::motion::Easing::linear, durationMs());
}

void FadeTransition::cleanup() {
    if (!rect) return;
    removeFromLayer(rect);
    rect = nullptr;
}

void FadeTransition::update(double) {
    if (rect && rectAlpha) rect->setAlpha(rectAlpha->value);
}

// No constructor is registered here; the fade-in and the fade-out register their own.
RUNTIME_CLASS_TABLE(FadeTransition, "com.corvex.graphics.transitions.FadeTransition")
    RUNTIME_FIELD(color)
    RUNTIME_FIELD(rect)
    RUNTIME_FIELD(rectAlpha)
    RUNTIME_METHOD(start)
    RUNTIME_METHOD(cleanup)
    RUNTIME_METHOD(update)
RUNTIME_CLASS_TABLE_END(FadeTransition)

}  // namespace com::corvex::graphics::transitions
