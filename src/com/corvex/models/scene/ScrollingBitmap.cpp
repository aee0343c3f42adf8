#include "com/corvex/models/scene/ScrollingBitmap.h"

#include "com/corvex/Unbuilt.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::scene {

ScrollingBitmap::ScrollingBitmap(const std::shared_ptr<platform::BitmapData>&, double dx, double dy,
                                 double parallaxX, double parallaxY, std::int32_t backgroundID, bool repeats)
    : xVelocity(dx), yVelocity(dy), parallaxX(parallaxX), parallaxY(parallaxY), backgroundID(backgroundID),
      repeats(repeats) {}

void ScrollingBitmap::update(double, double) { CORVEX_UNBUILT(); }
void ScrollingBitmap::resetPositions() { CORVEX_UNBUILT(); }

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
