/*
 * Rectangles are only ever appended, so an ID stays valid as its rectangle's index.
 */
#include "platform/display/Tileset.h"

namespace platform {

Tileset::Tileset(std::shared_ptr<BitmapData> bitmap, const std::vector<Rectangle>& rects)
    : bitmap_(std::move(bitmap)), rects_(rects) {}

int Tileset::addRect(const Rectangle& r) {
    rects_.push_back(r);
    return numRects() - 1;
}

}  // namespace platform
