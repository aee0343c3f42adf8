// Lines, rectangles, circles and polygons drawn into images through a shape.

#include "game/render/PolyDraw.h"

#include "game/facade/BrenicIsometric.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::render {

// Draws shapes into bitmaps by recording them on a vector shape and rendering that shape into the
// target image. A polygon is built over several calls, beginPolygon, then addPolygonPoint per
// corner, then endPolygon, so its state lives in these statics and one polygon can be in progress
// at a time. The line, rectangle and circle methods each use a shape of their own and may be
// called between those steps without disturbing the polygon.
std::int32_t PolyDraw::polygon_points = 0;
double PolyDraw::px = 0;
double PolyDraw::py = 0;
std::shared_ptr<platform::Shape> PolyDraw::shape;
std::int32_t PolyDraw::fill_color = 0;
double PolyDraw::fill_alpha = 0;
PolyDraw::BitmapPtr PolyDraw::current_image;

namespace {

// Keeps the low 24 bits, so a colour with a top byte, such as 0xFF336699, becomes 0x336699, and -1
// becomes 0xFFFFFF. Opacity travels separately as alpha.
std::uint32_t rgb(std::int32_t color) { return static_cast<std::uint32_t>(color) & 0xFFFFFFu; }

/// Renders the shape into the image at the identity, unsmoothed.
void render(const platform::Shape& s, platform::BitmapData& image) {
    const platform::Matrix identity;
    image.draw(s, &identity);
}

std::shared_ptr<platform::Shape> outlined(std::int32_t color, double alpha, double thickness) {
    auto s = std::make_shared<platform::Shape>();
    s->graphics()->lineStyle(thickness, rgb(color), alpha);
    return s;
}

// The fill is still open on return: the caller adds its figure and calls endFill before rendering.
std::shared_ptr<platform::Shape> filled(std::int32_t color, double alpha) {
    auto s = std::make_shared<platform::Shape>();
    platform::Graphics& g = *s->graphics();
    g.lineStyle();
    g.beginFill(rgb(color), alpha);
    return s;
}

}  // namespace

void PolyDraw::beginPolygon(const BitmapPtr& image, std::int32_t color, double alpha) {
    // The test counts points, not calls: a begin with no point added yet may be followed by
    // another, which replaces its image and colour. Once a point is in, a second begin is reported
    // and the running polygon stays as it was.
    if (polygon_points >= 1) {
        facade::BrenicIsometric::brenicError("PD01", "Cannot PolyDraw.beginPolygon with polygon already in progress.");
        return;
    }
    shape = std::make_shared<platform::Shape>();
    polygon_points = 0;
    fill_color = color;
    fill_alpha = alpha;
    current_image = image;
}

void PolyDraw::addPolygonPoint(double x, double y) {
    if (!shape) return;
    platform::Graphics& g = *shape->graphics();
    if (polygon_points < 1) {
        // The first point is kept because endPolygon draws the closing edge back to it.
        px = x;
        py = y;
        g.moveTo(px, py);
        g.beginFill(rgb(fill_color), fill_alpha);
    } else {
        g.lineTo(x, y);
    }
    ++polygon_points;
}

// Corners (0,0), (10,0), (10,10) give a move and two lines; the line back to (0,0) added here
// closes the triangle. With fewer than three points nothing is drawn.
void PolyDraw::endPolygon() {
    if (polygon_points < 3) {
        facade::BrenicIsometric::brenicError("PD00", "Insufficient number of vertices for PolyDraw.endPolygon.");
    } else if (current_image && shape) {
        platform::Graphics& g = *shape->graphics();
        g.lineTo(px, py);
        g.endFill();
        render(*shape, *current_image);
        // Lets go of the image, so that the static does not keep it alive after the drawing.
        current_image.reset();
    } else {
        facade::BrenicIsometric::brenicError("PD01", "Null current_image.");
    }
    // Reached on failure too, so that a rejected polygon does not block the next beginPolygon.
    polygon_points = 0;
}

void PolyDraw::drawLine(const BitmapPtr& image, double x1, double y1, double x2, double y2, std::int32_t color,
                        double alpha, double thickness) {
    // A null image is passed over silently here and in the methods below, whereas endPolygon
    // reports one.
    if (!image) return;
    const auto s = outlined(color, alpha, thickness);
    s->graphics()->moveTo(x1, y1);
    s->graphics()->lineTo(x2, y2);
    render(*s, *image);
}

void PolyDraw::drawRectangle(const BitmapPtr& image, double x, double y, double width, double height,
                             std::int32_t color, double alpha, double thickness) {
    if (!image) return;
    const auto s = outlined(color, alpha, thickness);
    s->graphics()->drawRect(x, y, width, height);
    render(*s, *image);
}

void PolyDraw::fillRectangle(const BitmapPtr& image, double x, double y, double width, double height,
                             std::int32_t color, double alpha) {
    if (!image) return;
    // A side below one pixel, zero and negative included, draws nothing: 0.5 is skipped, 1 is
    // drawn. The outlined rectangle has no such limit.
    if (width < 1 || height < 1) return;
    const auto s = filled(color, alpha);
    s->graphics()->drawRect(x, y, width, height);
    s->graphics()->endFill();
    render(*s, *image);
}

void PolyDraw::drawCircle(const BitmapPtr& image, double x, double y, double radius, std::int32_t color,
                          double alpha, double thickness) {
    if (!image) return;
    const auto s = outlined(color, alpha, thickness);
    s->graphics()->drawCircle(x, y, radius);
    render(*s, *image);
}

void PolyDraw::fillCircle(const BitmapPtr& image, double x, double y, double radius, std::int32_t color,
                          double alpha) {
    if (!image) return;
    const auto s = filled(color, alpha);
    s->graphics()->drawCircle(x, y, radius);
    s->graphics()->endFill();
    render(*s, *image);
}

// Drops a polygon in progress undrawn and releases its shape and image.
void PolyDraw::resetStatics() {
    polygon_points = 0;
    px = 0;
    py = 0;
    shape.reset();
    fill_color = 0;
    fill_alpha = 0;
    current_image.reset();
}

RUNTIME_CLASS_TABLE(PolyDraw, "game.render.PolyDraw")
    RUNTIME_STATIC_FIELD(polygon_points)
    RUNTIME_STATIC_FIELD(px)
    RUNTIME_STATIC_FIELD(py)
    RUNTIME_STATIC_FIELD(shape)
    RUNTIME_STATIC_FIELD(fill_color)
    RUNTIME_STATIC_FIELD(fill_alpha)
    RUNTIME_STATIC_FIELD(current_image)
    RUNTIME_STATIC_METHOD(beginPolygon)
    RUNTIME_STATIC_METHOD(addPolygonPoint)
    RUNTIME_STATIC_METHOD(endPolygon)
    RUNTIME_STATIC_METHOD(drawLine)
    RUNTIME_STATIC_METHOD(drawRectangle)
    RUNTIME_STATIC_METHOD(fillRectangle)
    RUNTIME_STATIC_METHOD(drawCircle)
    RUNTIME_STATIC_METHOD(fillCircle)
RUNTIME_CLASS_TABLE_END(PolyDraw)

RUNTIME_STATICS_RESET(PolyDraw, 300)

}  // namespace game::render
