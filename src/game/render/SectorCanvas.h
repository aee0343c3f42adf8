#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Class.h"

namespace platform {
class BitmapData;
class PixelBuffer;
class Sprite;
}  // namespace platform

namespace game::render {

class SectorCanvas;

/// One cell of a sector canvas: the world point of the wall surface seen at
/// the pixel (sx, sy), the wall and two sets of light components.
class SCPixel : public runtime::Object {
    RUNTIME_CLASS(SCPixel, runtime::Object)
public:
    /// The canvas keeps its cells; a cell refers back to it.
    std::weak_ptr<SectorCanvas> owner;
    double gx = 0, gy = 0, gz = 0;
    std::int32_t sx = 0, sy = 0;
    std::weak_ptr<runtime::Object> wall;
    double lr = 0, lg = 0, lb = 0, lt = 0;
    double lr_c = 0, lg_c = 0, lb_c = 0, lt_c = 0;

    SCPixel() = default;
    explicit SCPixel(const std::shared_ptr<SectorCanvas>& owner_) : owner(owner_) {}
};

using SCPixelPtr = std::shared_ptr<SCPixel>;

/// A per-sector grid with one cell per screen pixel of the sector's view,
/// row by row (cell (c, r) at width * r + c), beside a transparent bitmap of
/// the same size, a pixel buffer over it and an empty sprite to show it on.
/// Column and row are taken as they come: a column past the width addresses
/// a cell of a later row.
class SectorCanvas : public runtime::Object {
    RUNTIME_CLASS(SectorCanvas, runtime::Object)
public:
    /// The sector that keeps the canvas.
    std::weak_ptr<runtime::Object> owner;
    std::vector<SCPixelPtr> pixels;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::shared_ptr<platform::Sprite> stage;
    std::shared_ptr<platform::PixelBuffer> stageData;
    std::shared_ptr<platform::BitmapData> stageImage;

    SectorCanvas() = default;
    /// An empty canvas; fill() builds the cells and the bitmap.
    SectorCanvas(const std::shared_ptr<runtime::Object>& owner_, std::int32_t width_, std::int32_t height_);
    /// The canvas of width x height cells (none for a zero or negative size)
    /// and its transparent bitmap.
    static std::shared_ptr<SectorCanvas> make(const std::shared_ptr<runtime::Object>& owner, std::int32_t width,
                                              std::int32_t height);

    /// The cell at width * row + col; null outside the list.
    SCPixelPtr scPixelAt(std::int32_t col, std::int32_t row) const;
    /// Stores the cell at width * row + col, lengthening the list with empty
    /// slots when the index is at or past its end; a negative index stores
    /// nothing.
    void scPixelSet(std::int32_t col, std::int32_t row, const SCPixelPtr& pixel);
    /// Sets the world point of the cell there; nothing outside the list or
    /// for an empty slot.
    void scPixelSetCoord(std::int32_t col, std::int32_t row, double gx, double gy, double gz);
    /// Draws nothing.
    void wfDepthDraw(std::int32_t x, std::int32_t y, const std::shared_ptr<runtime::Object>& face);

    /// Largest index scPixelSet lengthens the list to reach.
    static constexpr std::int64_t MAX_CELLS = 1 << 26;

private:
    void fill();
    std::int64_t indexOf(std::int32_t col, std::int32_t row) const {
        return std::int64_t{width} * row + col;
    }
};

using SectorCanvasPtr = std::shared_ptr<SectorCanvas>;

}  // namespace game::render
