/*
 * Draws single rectangles and lines into a bitmap through a temporary vector shape. Each public
 * function rejects unusable numbers first, then builds the figure and draws it onto the target, so
 * a refused call leaves the bitmap unchanged. Both outline functions share stroked and differ only
 * in the path they hand it.
 */
#include "game/ui/ShapeDraw.h"

#include <algorithm>
#include <cmath>

#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

namespace game::ui::shape {

namespace {

// Wider lines than this cover any bitmap the toolkit makes.
constexpr double MAX_STROKE = 4096;

bool finite(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// Drops the top byte, so -1 becomes 0xFFFFFF.
std::uint32_t rgb(std::int32_t colour) { return static_cast<std::uint32_t>(colour) & 0xFFFFFFu; }

// Adjusts the caller's value in place. The test for not a number must come first, because clamp
// would pass such a value through.
bool usable(double& alpha) {
    if (std::isnan(alpha)) return false;
    alpha = std::clamp(alpha, 0.0, 1.0);
    return true;
}

// Unlike an alpha, an infinite stroke is refused rather than clamped. Finite ones are limited: -3
// becomes 0 and 9000 becomes 4096.
bool usableStroke(double& stroke) {
    if (!std::isfinite(stroke)) return false;
    stroke = std::clamp(stroke, 0.0, MAX_STROKE);
    return true;
}

}  // namespace

void fillRect(platform::BitmapData& target, double x, double y, double w, double h, std::int32_t colour,
              double alpha) {
    if (!finite(x, y, w, h) || w < 1 || h < 1 || !usable(alpha)) return;
    platform::Shape shape;
    shape.graphics()->beginFill(rgb(colour), alpha);
    shape.graphics()->drawRect(x, y, w, h);
    shape.graphics()->endFill();
    target.draw(shape);
}

namespace {

/// An outline of `stroke` pixels: `path` lays it on the shape's graphics.
template <class Path>
void stroked(platform::BitmapData& target, std::int32_t colour, double alpha, double stroke, Path path) {
    if (!usable(alpha) || !usableStroke(stroke)) return;
    platform::Shape shape;
    // The line style has to be set before the path is laid, as it applies to what is drawn after
    // it.
    shape.graphics()->lineStyle(stroke, rgb(colour), alpha);
    path(*shape.graphics());
    target.draw(shape);
}

}  // namespace

void strokeRect(platform::BitmapData& target, double x, double y, double w, double h, std::int32_t colour,
                double alpha, double stroke) {
    if (!finite(x, y, w, h)) return;
    stroked(target, colour, alpha, stroke, [&](platform::Graphics& g) { g.drawRect(x, y, w, h); });
}

void strokeLine(platform::BitmapData& target, double x1, double y1, double x2, double y2, std::int32_t colour,
                double alpha, double stroke) {
    if (!finite(x1, y1, x2, y2)) return;
    stroked(target, colour, alpha, stroke, [&](platform::Graphics& g) {
        g.moveTo(x1, y1);
        g.lineTo(x2, y2);
    });
}

}  // namespace game::ui::shape
