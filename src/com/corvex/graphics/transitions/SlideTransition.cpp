/*
 * Composes each frame from two screen-sized images, a frozen one of the old scene and a live one
 * of the current scene, each shifted by its own matrix. The constructor sets where the new image
 * starts and where the old one ends, and start freezes the old scene and runs two tweens between
 * those offsets. Update copies the tween values into the matrices, and draw uses the matrices to
 * build the frame, so a draw shows the positions of the latest update.
 */
#include "com/corvex/graphics/transitions/SlideTransition.h"

#include "com/corvex/utils/motion/Easing.h"
#include "runtime/Trace.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::transitions {

std::string SlideTransition::SLIDE_UP = "up";
std::string SlideTransition::SLIDE_DOWN = "down";
std::string SlideTransition::SLIDE_LEFT = "left";
std::string SlideTransition::SLIDE_RIGHT = "right";

SlideTransition::SlideTransition(std::shared_ptr<platform::Sprite> sceneSpr, std::shared_ptr<platform::Shape> sceneCol,
                                 double duration, const runtime::NullableText& direction)
    : Transition(duration), sceneSpr(std::move(sceneSpr)), sceneCol(std::move(sceneCol)) {
    // The two offsets set in each branch are opposite and one full screen long, which keeps the
    // images edge to edge. With SLIDE_DOWN on a screen 480 high, the new image goes from 480 to 0
    // and the old one from 0 to -480; a quarter of the way they are at 360 and -120, and the old
    // one ends just where the new one begins.
    const double w = screenWidthPixels(), h = screenHeightPixels();
    if (direction == SLIDE_UP) {
        newSceneMatrix->ty = -h;
        ty = h;
    } else if (direction == SLIDE_DOWN) {
        newSceneMatrix->ty = h;
        ty = -h;
    } else if (direction == SLIDE_LEFT) {
        newSceneMatrix->tx = -w;
        tx = w;
    } else if (direction == SLIDE_RIGHT) {
        newSceneMatrix->tx = w;
        tx = -w;
    } else {
        RUNTIME_TRACE("Invalid slide direction: " + (direction ? *direction : std::string("null")));
        complete = true;
    }
}

void SlideTransition::start() {
    active = true;
    oldBitmap = newScreenImage();
    // The background colour goes first because the sprite is drawn over it; either may be null and
    // is then left out.
    if (sceneCol) oldBitmap->draw(*sceneCol);
    if (sceneSpr) oldBitmap->draw(*sceneSpr);
    newBitmap = newScreenImage();
    drawBitmap = newScreenImage();
    rect = std::make_shared<platform::Shape>();
    graphics = rect->graphics();
    // The shape is filled with the old scene before it joins the layer, so until the first draw
    // the screen looks unchanged.
    graphics->beginBitmapFill(oldBitmap);
    graphics->drawRect(0, 0, screenWidthPixels(), screenHeightPixels());
    graphics->endFill();
    addToLayer(rect);
    osm_xy = std::make_shared<utils::motion::TweenFloat2>();
    nsm_xy = std::make_shared<utils::motion::TweenFloat2>();
    // Both tweens end in the same step; the second one's end stops the slide.
    stopWhenDone(*nsm_xy);
    // The starting offsets are read from the matrices, which still hold the constructor's values
    // here; update overwrites them once the slide runs.
    osm_xy->tween(oldSceneMatrix->tx, tx, oldSceneMatrix->ty, ty, utils::motion::Easing::linear, durationMs());
    nsm_xy->tween(newSceneMatrix->tx, 0, newSceneMatrix->ty, 0, utils::motion::Easing::linear, durationMs());
}

void SlideTransition::cleanup() {
    // Released before the test below, so the sprite is let go even if start never ran.
    sceneSpr = nullptr;
    if (!rect) return;
    removeFromLayer(rect);
    rect = nullptr;
}

void SlideTransition::update(double) {
    if (oldSceneMatrix && osm_xy) {
        oldSceneMatrix->tx = osm_xy->value1;
        oldSceneMatrix->ty = osm_xy->value2;
    }
    if (newSceneMatrix && nsm_xy) {
        newSceneMatrix->tx = nsm_xy->value1;
        newSceneMatrix->ty = nsm_xy->value2;
    }
}

void SlideTransition::draw(const std::shared_ptr<platform::Graphics>&) {
    if (!graphics || !newBitmap || !drawBitmap || !oldBitmap) return;
    // Empties only the shape's vector graphics; the images keep their pixels.
    graphics->clear();
    // Neither image is cleared between frames: each copy covers the last.
    if (sceneCol) newBitmap->draw(*sceneCol);
    if (sceneSpr) newBitmap->draw(*sceneSpr);
    // Drawn from the already flattened newBitmap, so background and sprite move as one picture.
    drawBitmap->draw(*newBitmap, newSceneMatrix.get());
    drawBitmap->draw(*oldBitmap, oldSceneMatrix.get());
    graphics->beginBitmapFill(drawBitmap);
    graphics->drawRect(0, 0, screenWidthPixels(), screenHeightPixels());
    graphics->endFill();
}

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
