/*
 * Closes or opens the screen with equal vertical strips whose shared width is driven by one linear
 * tween. The constructor turns the direction into a start and an end width, start() puts a shape
 * on the layer and runs the tween, and draw() repaints every strip from the tween's current value.
 * cleanup() takes the shape off again.
 */
#include "com/corvex/graphics/transitions/BlindsTransition.h"

#include "com/corvex/utils/motion/Easing.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"

namespace com::corvex::graphics::transitions {

BlindsTransition::BlindsTransition(const runtime::NullableText& direction, double duration, std::int32_t numBlinds,
                                   std::int32_t color)
    : Transition(duration), color(color), numBlinds(numBlinds) {
    this->direction = direction;
    // The full slot width is the closed state: 640 pixels and 10 blinds give 64, so "in" runs from
    // 64 to 0 and "out" from 0 to 64.
    const double slot = screenWidthPixels() / numBlinds;
    if (directionIs("in")) {
        beginBlindWidth = slot;
    } else if (directionIs("out")) {
        endBlindWidth = slot;
    } else {
        RUNTIME_TRACE("Invalid transition direction: " + directionText());
        complete = true;
    }
}

void BlindsTransition::start() {
    active = true;
    blindRect = std::make_shared<platform::Rectangle>(0, 0, beginBlindWidth, screenHeightPixels());
    blindWidth = std::make_shared<utils::motion::TweenFloat>();
    rect = std::make_shared<platform::Shape>();
    graphics = rect->graphics();
    // "In" begins closed, so the screen is covered at once and the scene does not show before the
    // first draw.
    if (directionIs("in")) coverScreen(*graphics, color);
    addToLayer(rect);
    // The stop is attached before the tween starts, so that its end cannot come first.
    stopWhenDone(*blindWidth);
    blindWidth->tween(beginBlindWidth, endBlindWidth, utils::motion::Easing::linear, durationMs());
}

// The null check makes a call before start(), or a second call, do nothing.
void BlindsTransition::cleanup() {
    if (!rect) return;
    removeFromLayer(rect);
    rect = nullptr;
}

// Ignores the graphics passed in and paints on the transition's own shape.
void BlindsTransition::draw(const std::shared_ptr<platform::Graphics>&) {
    if (!graphics || !blindRect || !blindWidth) return;
    const double slot = screenWidthPixels() / numBlinds;
    graphics->clear();
    graphics->beginFill(static_cast<std::uint32_t>(color));
    // The loop below leaves x past the last slot, so it has to go back to 0 on each draw.
    blindRect->x = 0;
    blindRect->width = blindWidth->value;
    // "In" strips end at the right edge of their slots.
    if (directionIs("in")) blindRect->x += slot - blindWidth->value;
    for (std::int32_t i = 0; i < numBlinds; ++i) {
        graphics->drawRect(blindRect->x, blindRect->y, blindRect->width, blindRect->height);
        blindRect->x += slot;
    }
    graphics->endFill();
}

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
