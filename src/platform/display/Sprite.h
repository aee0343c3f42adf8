/*
 * Adds a vector drawing and two pointer flags to a container. Bounds and bitmap use are answered
 * here for the sprite's own drawing alone, without its children.
 */
#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform {

/// A container with its own vector drawing, below its children.
class Sprite : public DisplayObjectContainer {
public:
    Sprite() : graphics_(std::make_shared<Graphics>()) {}
    const std::shared_ptr<Graphics>& graphics() const { return graphics_; }
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    Rectangle ownBounds() const override { return graphics_->bounds(); }
    void renderOwn(detail::Renderer& r, const Matrix& m, double alpha) const override;
    bool ownDrawingReads(const BitmapData& b) const override { return graphics_->fillsWith(b); }

private:
    // Shared with whoever asks for graphics(), so drawing through that pointer changes what the
    // sprite shows.
    std::shared_ptr<Graphics> graphics_;
    bool buttonMode_ = false, useHandCursor_ = true;
};

}  // namespace platform
