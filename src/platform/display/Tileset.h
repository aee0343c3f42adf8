#pragma once

#include <memory>
#include <vector>

#include "platform/display/Rectangle.h"
#include "platform/display/detail/DrawingRef.h"

namespace platform {

class BitmapData;

/// One image cut into numbered rectangles (IDs in the order added).
class Tileset : public runtime::Object {
public:
    explicit Tileset(std::shared_ptr<BitmapData> bitmap, const std::vector<Rectangle>& rects = {});

    const std::shared_ptr<BitmapData>& bitmapData() const { return bitmap_.get(); }
    void setBitmapData(std::shared_ptr<BitmapData> b) { bitmap_ = std::move(b); }
    /// Keeps its own copy; returns the new ID.
    int addRect(const Rectangle& r);
    bool hasRect(int id) const { return id >= 0 && id < numRects(); }
    /// The rectangle of an ID, or none.
    const Rectangle* getRect(int id) const { return hasRect(id) ? &rects_[size_t(id)] : nullptr; }
    int numRects() const { return static_cast<int>(rects_.size()); }

private:
    detail::DrawingRef bitmap_;
    std::vector<Rectangle> rects_;
};

}  // namespace platform
