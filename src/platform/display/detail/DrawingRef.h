#pragma once

#include <memory>
#include <utility>

namespace platform {

class BitmapData;

namespace detail {

// Each image counts the references through which a display object's drawing
// may read it (a Bitmap's data, a tileset's image, a bitmap fill among a
// Graphics' commands). An image no such reference names cannot be read by any
// drawing, so a draw into it need not ask the display tree whether something
// shows it. Null is ignored.
void holdForDrawing(const BitmapData* b);
void releaseForDrawing(const BitmapData* b);

/// A shared image that counts itself on the image while it holds it.
class DrawingRef {
public:
    DrawingRef() = default;
    DrawingRef(std::shared_ptr<BitmapData> b) : p_(std::move(b)) { holdForDrawing(p_.get()); }  // NOLINT: implicit
    DrawingRef(const DrawingRef& o) : p_(o.p_) { holdForDrawing(p_.get()); }
    // The count moves with the image: the moved-from reference is left empty.
    DrawingRef(DrawingRef&& o) noexcept : p_(std::move(o.p_)) { o.p_.reset(); }
    DrawingRef& operator=(DrawingRef o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~DrawingRef() { releaseForDrawing(p_.get()); }

    const std::shared_ptr<BitmapData>& get() const { return p_; }

private:
    std::shared_ptr<BitmapData> p_;
};

}  // namespace detail
}  // namespace platform
