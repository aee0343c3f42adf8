#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Class.h"

namespace platform {
class BitmapData;
class Shape;
}  // namespace platform

namespace game::render {

/// Simple figures drawn into images: every figure is built as vector
/// drawing on a platform shape and rendered into the target image once, at
/// the identity transform, so the image keeps the pixels and no display
/// object stays behind. Colours are 0xRRGGBB, opacities 0 to 1.
///
/// A polygon is given vertex by vertex: beginPolygon, three or more
/// addPolygonPoint, endPolygon. One polygon can be in progress at a time
/// (polygon_points > 0); errors are reported as PD00/PD01.
class PolyDraw : public runtime::Object {
    RUNTIME_CLASS(PolyDraw, runtime::Object)
public:
    using BitmapPtr = std::shared_ptr<platform::BitmapData>;

    static std::int32_t polygon_points;
    static double px;
    static double py;
    static std::shared_ptr<platform::Shape> shape;
    static std::int32_t fill_color;
    static double fill_alpha;
    static BitmapPtr current_image;

    /// Starts a polygon filled with the colour into the image; PD01 and no
    /// change while vertices of another polygon are being given.
    static void beginPolygon(const BitmapPtr& image, std::int32_t color, double alpha);
    /// The first vertex starts the fill, the others draw edges. Without a
    /// begun polygon there is no shape to draw on and the vertex is ignored.
    static void addPolygonPoint(double x, double y);
    /// Closes and renders the polygon: PD00 with fewer than three vertices,
    /// PD01 without an image; back to idle in every case.
    static void endPolygon();

    static void drawLine(const BitmapPtr& image, double x1, double y1, double x2, double y2, std::int32_t color,
                         double alpha, double thickness);
    static void drawRectangle(const BitmapPtr& image, double x, double y, double width, double height,
                              std::int32_t color, double alpha, double thickness);
    /// Nothing below one pixel of width or height.
    static void fillRectangle(const BitmapPtr& image, double x, double y, double width, double height,
                              std::int32_t color, double alpha);
    static void drawCircle(const BitmapPtr& image, double x, double y, double radius, std::int32_t color,
                           double alpha, double thickness);
    static void fillCircle(const BitmapPtr& image, double x, double y, double radius, std::int32_t color,
                           double alpha);

    /// Idle, no shape or image (a game reload, a test).
    static void resetStatics();
};

}  // namespace game::render
