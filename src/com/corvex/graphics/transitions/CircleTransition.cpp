/*
 * Paints the colour over the whole screen and then, on top of it, a circle filled with the freshly
 * captured scene. The constructor picks the two radii, start builds the shape, the image and the
 * tween, and each draw repaints the shape with the tween's current radius. The end of the tween
 * stops the transition, and cleanup takes the shape off the layer.
 */
#include "com/corvex/graphics/transitions/CircleTransition.h"

#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/utils/motion/Easing.h"
#include "platform/display/Graphics.h"
#include "platform/display/Point.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::transitions {

namespace {

platform::Point circleTransitionCentre() {
    return {Engine::SCALE * Engine::screenWidthHalf, Engine::SCALE * Engine::screenHeightHalf};
}

}  // namespace

CircleTransition::CircleTransition(const runtime::NullableText& direction, double duration, std::int32_t color)
    : Transition(duration), color(color) {
    this->direction = direction;
    // Half the screen's diagonal: a circle of it at the centre covers the screen.
    const std::int32_t covering =
        runtime::truncateToInt(std::ceil(platform::Point::distance({0, 0}, circleTransitionCentre())));
    // With the centre at (320, 240) the distance is exactly 400; rounding up keeps a fractional
    // distance from leaving the corners uncovered. The radius not set here stays 0.
    if (directionIs("in")) {
        endRadius = covering;
    } else if (directionIs("out")) {
        beginRadius = covering;
    }
}

void CircleTransition::start() {
    active = true;
    s = std::make_shared<platform::Shape>();
    circleImg = newScreenImage();
    radius = std::make_shared<utils::motion::TweenFloat>();
    // Without this the bare scene would show until the first draw; "out" begins with the scene
    // wholly visible.
    if (directionIs("in")) coverScreen(*s->graphics(), color);
    addToLayer(s);
    stopWhenDone(*radius);
    radius->tween(beginRadius, endRadius, utils::motion::Easing::linear, durationMs());
}

void CircleTransition::cleanup() {
    if (!s) return;
    removeFromLayer(s);
    s = nullptr;
}

void CircleTransition::draw(const std::shared_ptr<platform::Graphics>&) {
    if (!s || !circleImg || !radius) return;
    auto& graphics = *s->graphics();
    // The shape keeps what was drawn into it, so without this the frames would pile up.
    graphics.clear();
    coverScreen(graphics, color);
    captureScene(*circleImg);
    const platform::Point centre = circleTransitionCentre();
    graphics.beginBitmapFill(circleImg);
    graphics.drawCircle(centre.x, centre.y, radius->value);
    graphics.endFill();
}

RUNTIME_CLASS_TABLE(CircleTransition, "com.corvex.graphics.transitions.CircleTransition")
    RUNTIME_FIELD(color)
    RUNTIME_FIELD(radius)
    RUNTIME_FIELD(beginRadius)
    RUNTIME_FIELD(endRadius)
    RUNTIME_FIELD(circleImg)
    RUNTIME_FIELD(s)
    RUNTIME_METHOD(start)
    RUNTIME_METHOD(cleanup)
    RUNTIME_METHOD(draw)
    RUNTIME_CONSTRUCTOR(runtime::NullableText, double, std::int32_t)
    RUNTIME_CONSTRUCTOR_DEFAULTS(OPAQUE_BLACK)
RUNTIME_CLASS_TABLE_END(CircleTransition)

}  // namespace com::corvex::graphics::transitions
