// The per-pixel depth grid of a sector and its cells.

#include "game/render/SectorCanvas.h"

#include <algorithm>

#include "platform/display/BitmapData.h"
#include "platform/display/PixelBuffer.h"
#include "platform/display/Sprite.h"
#include "runtime/ClassTable.h"

namespace game::render {

// Builds a grid of depth cells with its bitmap, and reads and writes the cells by column and row.
// make constructs the canvas and then runs fill, which creates the image, the cells, the sprite
// and the pixel buffer. The scPixel methods share one index rule and one bounds check against the
// length of the list, not against width and height. A cell is therefore reachable by more than one
// pair of column and row.
SectorCanvas::SectorCanvas(const std::shared_ptr<runtime::Object>& owner_, std::int32_t width_,
                           std::int32_t height_)
    : owner(owner_), width(width_), height(height_) {}

std::shared_ptr<SectorCanvas> SectorCanvas::make(const std::shared_ptr<runtime::Object>& owner, std::int32_t width,
                                                 std::int32_t height) {
    auto canvas = std::make_shared<SectorCanvas>(owner, width, height);
    canvas->fill();
    return canvas;
}

// Runs after construction, because shared_from_this needs a shared_ptr that already owns the
// canvas. A size of -5 x 3 gives a 0 x 3 bitmap and no cells.
void SectorCanvas::fill() {
    // The bitmap first: a size no bitmap can have is refused before the grid
    // of cells is allocated.
    stageImage = std::make_shared<platform::BitmapData>(std::max(width, 0), std::max(height, 0), true, 0u);
    pixels.clear();
    if (width > 0 && height > 0) {
        // Widened before multiplying, so the product of two large sizes does not overflow 32 bits.
        pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        const auto self = std::static_pointer_cast<SectorCanvas>(shared_from_this());
        for (std::int32_t r = 0; r < height; ++r)
            for (std::int32_t c = 0; c < width; ++c) {
                auto cell = std::make_shared<SCPixel>(self);
                cell->sx = c;
                cell->sy = r;
                pixels.push_back(std::move(cell));
            }
    }
    stage = std::make_shared<platform::Sprite>();
    // The buffer is made over stageImage, so the image has to exist by now.
    stageData = std::make_shared<platform::PixelBuffer>(stageImage);
}

SCPixelPtr SectorCanvas::scPixelAt(std::int32_t col, std::int32_t row) const {
    // With a width of 10, (12, 1) gives 22, the cell of (2, 2), and (-1, 1) gives 9, the last cell
    // of row 0. Only the resulting index is checked.
    const std::int64_t i = indexOf(col, row);
    if (i < 0 || i >= static_cast<std::int64_t>(pixels.size())) return nullptr;
    return pixels[static_cast<std::size_t>(i)];
}

// Replaces the slot only: the sx, sy and owner of the stored cell stay as the caller set them, and
// width and height do not follow a longer list.
void SectorCanvas::scPixelSet(std::int32_t col, std::int32_t row, const SCPixelPtr& pixel) {
    const std::int64_t i = indexOf(col, row);
    // A negative index stores nothing; an index far past the grid would
    // allocate without bound and is refused the same way.
    if (i < 0 || i >= std::max<std::int64_t>(MAX_CELLS, static_cast<std::int64_t>(pixels.size()))) return;
    // Slots between the old end and the new index become null, which is why readers of the list
    // must allow for empty cells. Growth stops below MAX_CELLS.
    if (i >= static_cast<std::int64_t>(pixels.size())) pixels.resize(static_cast<std::size_t>(i) + 1);
    pixels[static_cast<std::size_t>(i)] = pixel;
}

void SectorCanvas::scPixelSetCoord(std::int32_t col, std::int32_t row, double gx, double gy, double gz) {
    // Null stands for both an index outside the list and an empty slot, so one test covers the
    // two.
    const SCPixelPtr cell = scPixelAt(col, row);
    if (!cell) return;
    cell->gx = gx;
    cell->gy = gy;
    cell->gz = gz;
}

void SectorCanvas::wfDepthDraw(std::int32_t, std::int32_t, const std::shared_ptr<runtime::Object>&) {}

RUNTIME_CLASS_TABLE(SCPixel, "game.render.SCPixel")
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(gx)
    RUNTIME_FIELD(gy)
    RUNTIME_FIELD(gz)
    RUNTIME_FIELD(sx)
    RUNTIME_FIELD(sy)
    RUNTIME_FIELD(wall)
    RUNTIME_FIELD(lr)
    RUNTIME_FIELD(lg)
    RUNTIME_FIELD(lb)
    RUNTIME_FIELD(lt)
    RUNTIME_FIELD(lr_c)
    RUNTIME_FIELD(lg_c)
    RUNTIME_FIELD(lb_c)
    RUNTIME_FIELD(lt_c)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<SectorCanvas>)
RUNTIME_CLASS_TABLE_END(SCPixel)

RUNTIME_CLASS_TABLE(SectorCanvas, "game.render.SectorCanvas")
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(pixels)
    RUNTIME_FIELD(width)
    RUNTIME_FIELD(height)
    RUNTIME_FIELD(stage)
    RUNTIME_FIELD(stageData)
    RUNTIME_FIELD(stageImage)
    RUNTIME_METHOD(scPixelAt)
    RUNTIME_METHOD(scPixelSet)
    RUNTIME_METHOD(scPixelSetCoord)
    RUNTIME_METHOD(wfDepthDraw)
    RUNTIME_CONSTRUCTOR_VIA(make, std::shared_ptr<runtime::Object>, std::int32_t, std::int32_t)
RUNTIME_CLASS_TABLE_END(SectorCanvas)

}  // namespace game::render
