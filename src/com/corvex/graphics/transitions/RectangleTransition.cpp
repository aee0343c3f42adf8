/*
 * Repaints one shape on each draw: the colour over the whole screen, then a centred rectangle
 * filled with the newly captured scene. The constructor turns the direction into starting and
 * ending sizes, start creates the shape, the image and the tween, and draw reads the tween's two
 * values. The end of the tween stops the transition, and cleanup takes the shape off the layer.
 */
#include "com/corvex/graphics/transitions/RectangleTransition.h"

#include "com/corvex/utils/motion/Easing.h"
#include "runtime/Trace.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::transitions {

RectangleTransition::RectangleTransition(const runtime::NullableText& direction, double duration, std::int32_t color)
    : Transition(duration), color(color) {
    this->direction = direction;
    // The window's ends are whole pixels; a screen width of 720.5 would give 720.
    const std::int32_t w = runtime::truncateToInt(screenWidthPixels());
    const std::int32_t h = runtime::truncateToInt(screenHeightPixels());
    if (directionIs("in")) {
        endWidth = w;
        endHeight = h;
    } else if (directionIs("out")) {
        beginWidth = w;
        beginHeight = h;
    } else {
        RUNTIME_TRACE("Invalid transition direction: " + directionText());
        complete = true;
    }
}

void RectangleTransition::start() {
    active = true;
    size = std::make_shared<utils::motion::TweenFloat2>();
    rectangleImg = newScreenImage();
    rect = std::make_shared<platform::Shape>();
    graphics = rect->graphics();
    // "In" covers the screen from the first frame on; "out" only from its
    // first draw.
    if (directionIs("in")) coverScreen(*graphics, color);
    addToLayer(rect);
    stopWhenDone(*size);
    // One tween drives both sides, so they reach their ends together and the window keeps the
    // screen's proportions.
    size->tween(beginWidth, endWidth, beginHeight, endHeight, utils::motion::Easing::linear, durationMs());
}

void RectangleTransition::cleanup() {
    if (!rect) return;
    removeFromLayer(rect);
    rect = nullptr;
}

void RectangleTransition::draw(const std::shared_ptr<platform::Graphics>&) {
    // Holds back a draw that comes before start. Cleanup clears only rect, so these three stay set
    // after it.
    if (!graphics || !rectangleImg || !size) return;
    graphics->clear();
    coverScreen(*graphics, color);
    captureScene(*rectangleImg);
    const double sw = screenWidthPixels(), sh = screenHeightPixels();
    const double w = size->value1, h = size->value2;
    // The fill has no matrix, so the window shows the scene at its own place.
    graphics->beginBitmapFill(rectangleImg);
    // Halving what the window leaves free centres it: halfway through on a 640 x 480 screen it is
    // 320 x 240 at (160, 120).
    graphics->drawRect((sw - w) * 0.5, (sh - h) * 0.5, w, h);
    graphics->endFill();
}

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
