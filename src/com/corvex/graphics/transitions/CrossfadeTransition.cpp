/*
 * Takes one copy of the old picture in start, puts it over everything as a filled shape, and then
 * changes only that shape's opacity. The tween runs from 1 to 0, update hands its value to the
 * shape, and its end stops the transition.
 */
#include "com/corvex/graphics/transitions/CrossfadeTransition.h"

#include "com/corvex/utils/motion/Easing.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::transitions {

CrossfadeTransition::CrossfadeTransition(std::shared_ptr<platform::Sprite> oldImg, double duration)
    : Transition(duration), oldImg(std::move(oldImg)) {}

void CrossfadeTransition::start() {
    active = true;
    bitmap = newScreenImage();
    // Copied before the shape joins the layer, so the shape cannot be part of its own picture.
    // Without an oldImg the image stays as newScreenImage made it.
    if (oldImg) bitmap->draw(*oldImg);
    rect = std::make_shared<platform::Shape>();
    auto& graphics = *rect->graphics();
    graphics.beginBitmapFill(bitmap);
    graphics.drawRect(0, 0, screenWidthPixels(), screenHeightPixels());
    graphics.endFill();
    addToLayer(rect);
    rectAlpha = std::make_shared<utils::motion::TweenFloat>();
    stopWhenDone(*rectAlpha);
    rectAlpha->tween(1, 0, utils::motion::Easing::linear, durationMs());
}

void CrossfadeTransition::cleanup() {
    // These two are released before the test below, so they go even when start never ran.
    oldImg = nullptr;
    bitmap = nullptr;
    if (!rect) return;
    removeFromLayer(rect);
    rect = nullptr;
}

void CrossfadeTransition::update(double) {
    if (rect && rectAlpha) rect->setAlpha(rectAlpha->value);
}

void CrossfadeTransition::draw(const std::shared_ptr<platform::Graphics>&) {}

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
