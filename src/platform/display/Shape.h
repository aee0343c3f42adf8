/*
 * Forwards bounds, rendering and the test for bitmap use to one vector drawing.
 */
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

/// A display object that shows vector drawing only.
class Shape : public DisplayObject {
public:
    Shape() : graphics_(std::make_shared<Graphics>()) {}
    const std::shared_ptr<Graphics>& graphics() const { return graphics_; }

    Rectangle ownBounds() const override { return graphics_->bounds(); }
    void renderOwn(detail::Renderer& r, const Matrix& m, double alpha) const override;
    bool ownDrawingReads(const BitmapData& b) const override { return graphics_->fillsWith(b); }

private:
    // Made in the constructor and never replaced by this class, so the methods use it without a
    // null check.
    std::shared_ptr<Graphics> graphics_;
};

}  // namespace platform
