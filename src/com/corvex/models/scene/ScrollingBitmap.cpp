/*
 * Scrolls an image, either alone or as a 3 by 3 grid, by its own velocity, by the camera, or by
 * both. Each `update` works out `xPos` and `yPos` anew from the camera or from zero, adds the
 * lasting offset `xP`, `yP`, and lets `resetPositions` move the bitmaps. `stop` freezes that
 * offset and `start` resumes from it.
 */
#include "com/corvex/models/scene/ScrollingBitmap.h"

#include <cmath>
#include <utility>

#include "com/corvex/Engine.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::scene {

namespace {

// Makes a separate display object each time, since every cell of the grid needs its own position.
std::shared_ptr<platform::Bitmap> copyOf(const std::shared_ptr<platform::BitmapData>& img) {
    return std::make_shared<platform::Bitmap>(img);
}

}  // namespace

ScrollingBitmap::ScrollingBitmap(const std::shared_ptr<platform::BitmapData>& img, double dx, double dy,
                                 double parallaxX, double parallaxY, std::int32_t backgroundID, bool repeats)
    : xVelocity(dx), yVelocity(dy), parallaxX(parallaxX), parallaxY(parallaxY), backgroundID(backgroundID),
      repeats(repeats) {
    curStep = 0;
    running = true;
    image1 = copyOf(img);
    addChild(image1);
    cacheWidth = image1->width();
    cacheHeight = image1->height();
    if (repeats) {
        std::shared_ptr<platform::Bitmap>* others[] = {&image2, &image3, &image4, &image5,
                                                       &image6, &image7, &image8, &image9};
        for (auto* slot : others) {
            *slot = copyOf(img);
            addChild(*slot);
        }
        xPos = 0;
        yPos = 0;
        resetPositions();
    }
    xP = yP = xPos = yPos = 0;
    scrolling = dx != 0 || dy != 0;
    parallax = parallaxX != 0 || parallaxY != 0;
}

void ScrollingBitmap::update(double x, double y) {
    bool resetDue = false;
    if (parallax) {
        // The product is truncated before the sign is turned: camera 105 with factor 0.5 gives 52,
        // so the image sits at -52.
        xPos = -runtime::truncateToInt(x * parallaxX);
        yPos = -runtime::truncateToInt(y * parallaxY);
        resetDue = true;
    } else if (running) {
        xPos = 0;
        yPos = 0;
    } else {
        xPos = xP;
        yPos = yP;
    }
    if (scrolling && running) {
        // Velocity counts in tenths of a pixel per update before scaling. With velocity 5 and
        // scale 1, `xP` goes 0.5, 1.0, 1.5, and the floor below places the image at 0, 1, 1.
        xP += xVelocity / 10 * Engine::SCALE;
        yP += yVelocity / 10 * Engine::SCALE;
        if (repeats) {
            // Past one image size the offset starts over at 0 and the overshoot is dropped: with
            // width 100, 100 stays and 100.5 becomes 0.
            if (xP < -cacheWidth || xP > cacheWidth) xP = 0;
            if (yP < -cacheHeight || yP > cacheHeight) yP = 0;
        }
        xPos += runtime::truncateToInt(std::floor(xP));
        yPos += runtime::truncateToInt(std::floor(yP));
        curStep += 1;
        if (curStep >= 1) {
            curStep -= std::floor(curStep);
            resetPositions();
        } else if (resetDue) {
            resetPositions();
        }
    } else if (resetDue) {
        resetPositions();
    }
}

void ScrollingBitmap::resetPositions() {
    // Measured again on each call, so the neighbours stay flush if the size of `image1` changes.
    cacheWidth = image1->width();
    cacheHeight = image1->height();
    if (repeats) {
        // `fmod` keeps the sign, so -250 with width 100 becomes -50. The size test keeps an empty
        // image from dividing by zero, which would make the position NaN.
        if (xPos < -cacheWidth && cacheWidth > 0) xPos = std::fmod(xPos, cacheWidth);
        if (yPos < -cacheHeight && cacheHeight > 0) yPos = std::fmod(yPos, cacheHeight);
    }
    const double X = xPos, Y = yPos, W = cacheWidth, H = cacheHeight;
    image1->setX(X);
    image1->setY(Y);
    if (!repeats) return;
    const std::pair<std::shared_ptr<platform::Bitmap>*, std::pair<double, double>> around[] = {
        {&image2, {X - W, Y}},     {&image3, {X + W, Y}},     {&image4, {X - W, Y - H}}, {&image5, {X, Y - H}},
        {&image6, {X + W, Y - H}}, {&image7, {X - W, Y + H}}, {&image8, {X, Y + H}},     {&image9, {X + W, Y + H}},
    };
    // `repeats` can be changed by name after construction, so a slot may be empty here.
    for (const auto& [slot, at] : around)
        if (*slot) {
            (*slot)->setX(at.first);
            (*slot)->setY(at.second);
        }
}

// The constructor defaults listed at the end repeat the header's for the last four parameters.
// Change both together.
RUNTIME_CLASS_TABLE(ScrollingBitmap, "com.corvex.models.scene.ScrollingBitmap")
    RUNTIME_FIELD(image1)
    RUNTIME_FIELD(image2)
    RUNTIME_FIELD(image3)
    RUNTIME_FIELD(image4)
    RUNTIME_FIELD(image5)
    RUNTIME_FIELD(image6)
    RUNTIME_FIELD(image7)
    RUNTIME_FIELD(image8)
    RUNTIME_FIELD(image9)
    RUNTIME_FIELD(speed)
    RUNTIME_FIELD(curStep)
    RUNTIME_FIELD(running)
    RUNTIME_FIELD(parallax)
    RUNTIME_FIELD(scrolling)
    RUNTIME_FIELD(cacheWidth)
    RUNTIME_FIELD(cacheHeight)
    RUNTIME_FIELD(xP)
    RUNTIME_FIELD(yP)
    RUNTIME_FIELD(xPos)
    RUNTIME_FIELD(yPos)
    RUNTIME_FIELD(xVelocity)
    RUNTIME_FIELD(yVelocity)
    RUNTIME_FIELD(parallaxX)
    RUNTIME_FIELD(parallaxY)
    RUNTIME_FIELD(backgroundID)
    RUNTIME_FIELD(repeats)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(resetPositions)
    RUNTIME_METHOD(start)
    RUNTIME_METHOD(stop)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<platform::BitmapData>, double, double, double, double, std::int32_t, bool)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0.0, 0.0, 0, true)
RUNTIME_CLASS_TABLE_END(ScrollingBitmap)

}  // namespace com::corvex::models::scene
