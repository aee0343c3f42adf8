/*
 * Draws lines, curves, boxes, polygons and arc-based figures into bitmaps, or clears the target's
 * alpha where the figure would be. The shape calls read the fill and stroke options from
 * class-level fields, build a Shape and hand it to put(), which draws it directly or uses it as a
 * mask. Point-based figures go through beginDrawPolygon, whose callback adds points to the shared
 * pShape before the outline is closed and drawn. Set the options first, because they hold until
 * changed. The bitmap copy and the two recolouring calls work on the target without a Shape.
 */
#include "game/ui/BitmapDrawingUtilities.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/display/BitmapData.h"
#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::ui {

using Self = BitmapDrawingUtilities;

// These options are read while a shape is being built, so a change affects later drawing only. The
// colour may carry a high byte, which rgb() strips on use.
std::int32_t Self::bFillCol = 0;
double Self::bFillAlpha = 0;
double Self::bStrokeSize = 0;
std::int32_t Self::bStrokeCol = 0;
double Self::bStrokeAlpha = 0;
// The polygon under construction. It stays set after it has been drawn, until the next
// beginDrawPolygon or resetStatics replaces it.
Self::ShapePtr Self::pShape;
bool Self::pHasFill = false;
// The first point of the polygon, kept so that endDrawingPolygon can run the outline back to it.
double Self::pFirstX = 0;
double Self::pFirstY = 0;
// Counts points and curve pieces alike. Zero means the next point opens the path; below two there
// is nothing to close.
double Self::pPointCounter = 0;

// Repeats the initial values above, so a static added there needs its line here too. Both alphas
// return to 0, and the options must be set again before anything shows.
void Self::resetStatics() {
    bFillCol = 0;
    bFillAlpha = 0;
    bStrokeSize = 0;
    bStrokeCol = 0;
    bStrokeAlpha = 0;
    pShape.reset();
    pHasFill = false;
    pFirstX = 0;
    pFirstY = 0;
    pPointCounter = 0;
}

namespace {

// Angles are brought into the window [-180, 540] by whole turns. Beyond this
// size (or not finite) an angle names no direction worth a turn count, and
// the shape that uses it draws nothing.
constexpr double MAX_ANGLE = 1e12;

// Tested before any angle reaches turnsIntoWindow, whose correction loops need a step of 360 to
// register in the sum. At 1e12 a double still resolves about 0.0001 degrees.
bool sane(double a) { return std::isfinite(a) && std::fabs(a) <= MAX_ANGLE; }

// The number of whole turns that brings v up to -180 or down to 540: where
// stepping 360 at a time stops, found without the steps (the sums agree to
// the last bit for whole degrees, and within a bit otherwise).
double turnsIntoWindow(double v) {
    // The window is two turns wide, so an angle already inside keeps its value: 400 stays 400 and
    // is not reduced to 40.
    double n = 0;
    if (v < -180) {
        // For -200 this is ceil(20 / 360) = 1, landing on 160. The two loops then correct a count
        // that rounding in the division left one off.
        n = std::ceil((-180 - v) / 360);
        while (v + n * 360 < -180) ++n;
        while (n > 0 && v + (n - 1) * 360 >= -180) --n;
    } else if (v > 540) {
        // The mirror case with a negative count: 900 gives -ceil(360 / 360) = -1 and lands exactly
        // on 540.
        n = -std::ceil((v - 540) / 360);
        while (v + n * 360 > 540) --n;
        while (n < 0 && v + (n + 1) * 360 <= 540) ++n;
    }
    return n;
}

// Moves lead into the window and other by the same turns.
void shiftBoth(double& lead, double& other) {
    // The difference between the two angles, and so the sweep, is preserved. Only lead is sure to
    // end inside the window.
    double n = turnsIntoWindow(lead);
    lead += n * 360;
    other += n * 360;
}

// Unlike shiftBoth this can change the sweep: with a start of 0, an end of 1000 becomes 280.
void shiftOne(double& v) { v += turnsIntoWindow(v) * 360; }

// Tells whether an arc's end falls between whole degrees and so needs a point or piece of its own.
bool fractional(double v) { return v != std::floor(v); }

double px(double cx, double r, double degrees) { return cx + r * std::cos(degrees * Self::DEG_TO_RAD); }
double py(double cy, double r, double degrees) { return cy + r * std::sin(degrees * Self::DEG_TO_RAD); }

// The rotation turns about the origin, so the pivot is moved there first and moved back
// afterwards. The three steps are appended to whatever the matrix already holds, so their order
// matters.
void rotateAbout(platform::Matrix& m, double x, double y, double degrees) {
    m.translate(-x, -y);
    m.rotate(degrees * Self::DEG_TO_RAD);
    m.translate(x, y);
}

// The pixels of the target that a shape may touch: its bounds (strokes
// included) through the matrix, widened by two pixels for the edges'
// anti-aliasing, clipped to the target. Empty when it touches none.
struct PixelSpan {
    // x1 and y1 are exclusive, and the all-zero default counts as empty.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

PixelSpan touchedPixels(const platform::Shape& shape, const platform::Matrix* m, const platform::BitmapData& target) {
    platform::Rectangle b = shape.graphics()->bounds();
    if (shape.graphics()->empty()) return {};
    if (m) b = m->transformRect(b);
    // The comparison with max comes before the cast, so a huge coordinate is never converted to
    // int. A NaN fails the first test and becomes 0.
    auto clampTo = [](double v, int max) {
        if (!(v > 0)) return 0;  // NaN too
        return v < max ? static_cast<int>(v) : max;
    };
    PixelSpan s;
    // A shape from x 10.3 to 15.3 gives 10 - 2 = 8 here and 16 + 2 = 18 for x1, before clipping. A
    // shape wholly left of the target clamps to 0 on both sides, which makes the span empty.
    s.x0 = clampTo(std::floor(b.x) - 2, target.width());
    s.y0 = clampTo(std::floor(b.y) - 2, target.height());
    s.x1 = clampTo(std::ceil(b.x + b.width) + 2, target.width());
    s.y1 = clampTo(std::ceil(b.y + b.height) + 2, target.height());
    return s;
}

// Puts the finished shape into the target: drawn, or, in erase mode, drawn
// into a transparent mask whose opaque parts clear the target's alpha:
// a = floor(a * (256 - mask alpha) / 256), colours kept (what
// Script::clearImageUsingMask does with a mask of the target's size). The
// mask covers only the pixels the shape may touch; elsewhere a mask of the
// whole target would be transparent and change nothing.
void put(const platform::Shape& shape, const Self::BitmapPtr& target, bool erase, const platform::Matrix* m) {
    if (!target) return;
    if (!erase) {
        target->draw(shape, m);
        return;
    }
    PixelSpan s = touchedPixels(shape, m, *target);
    if (s.empty()) return;
    const int w = s.x1 - s.x0, h = s.y1 - s.y0;
    platform::BitmapData mask(w, h, true, 0x00000000);
    platform::Matrix shifted = m ? *m : platform::Matrix();
    // Appended after the shape's own matrix, so the shape is placed in target coordinates first
    // and then moved so that the region's corner falls on the mask's (0, 0).
    shifted.translate(-s.x0, -s.y0);
    mask.draw(shape, &shifted);
    const platform::Rectangle region(s.x0, s.y0, w, h);
    std::vector<std::uint8_t> maskBytes = mask.getPixels(mask.rect());
    std::vector<std::uint8_t> bytes = target->getPixels(region);
    // Four bytes per pixel with alpha first. Taking the shorter buffer keeps the loop inside both.
    const std::size_t n = std::min(maskBytes.size(), bytes.size()) / 4;
    for (std::size_t i = 0; i < n; ++i) {
        // Mask alpha 0 leaves the byte as it was (256 * t >> 8 is t), 255 takes it to 0, and 128
        // turns an alpha of 200 into 25600 >> 8 = 100.
        const unsigned a = maskBytes[i * 4];
        bytes[i * 4] = static_cast<std::uint8_t>(((256 - a) * bytes[i * 4]) >> 8);
    }
    target->setPixels(region, bytes);
}

// Drops the top byte, so 0xFF3366CC and 0x3366CC give the same colour and -1 gives white. Opacity
// comes from the separate alpha options.
std::uint32_t rgb(std::int32_t colour) { return static_cast<std::uint32_t>(colour) & 0xFFFFFF; }

// Rectangles, ellipses and rounded rectangles: turned about (x, y), with
// (x, y) their centre for origin 1.
template <class Path>
void drawBoxed(double x, double y, double width, double height, const Self::BitmapPtr& target, bool strokeFlag,
               bool fill, bool erase, double rotation, std::int32_t origin, Path path) {
    platform::Matrix m;
    // Must come before the origin adjustment, because the pivot is the point the caller gave. With
    // x = 100, width 40 and origin 1, the box starts at 80 but still turns about 100.
    rotateAbout(m, x, y, rotation);
    if (origin == 1) {
        x -= width * 0.5;
        y -= height * 0.5;
    }
    auto shape = std::make_shared<platform::Shape>();
    Self::stroke(shape, strokeFlag);
    platform::Graphics& g = *shape->graphics();
    if (fill) g.beginFill(rgb(Self::bFillCol), Self::bFillAlpha);
    // path receives the adjusted top-left corner, not the caller's point.
    path(g, x, y);
    if (fill) g.endFill();
    put(*shape, target, erase, &m);
}

std::optional<platform::BlendMode> blendModeOf(const runtime::Dynamic& v) {
    if (v.isNumber()) {
        std::int32_t n = v.toInt();
        // The range is checked before the cast so that no number outside the enumeration becomes a
        // BlendMode. Other values give nullopt, which drawRotatedImage treats as NORMAL.
        if (n >= 0 && n <= static_cast<std::int32_t>(platform::BlendMode::SUBTRACT))
            return static_cast<platform::BlendMode>(n);
        return std::nullopt;
    }
    if (v.isText()) return platform::blendModeFromName(v.text());
    return std::nullopt;
}

}  // namespace

void Self::fillingOptions(std::int32_t colour, double alpha) {
    bFillCol = colour;
    bFillAlpha = alpha;
}

void Self::strokeOptions(double thickness, std::int32_t colour, double alpha) {
    bStrokeSize = thickness;
    bStrokeCol = colour;
    bStrokeAlpha = alpha;
}

// Call it before adding the path, since a line style applies to the segments drawn after it.
void Self::stroke(const ShapePtr& shape, bool flag) {
    if (!shape) return;
    if (flag)
        shape->graphics()->lineStyle(bStrokeSize, rgb(bStrokeCol), bStrokeAlpha);
    else
        shape->graphics()->lineStyle();
}

void Self::rotateMatrix(const MatrixPtr& matrix, double x, double y, double degrees) {
    if (matrix) rotateAbout(*matrix, x, y, degrees);
}

// Sets up the shared polygon state, lets draw add the points, then closes the outline and puts the
// shape on the target. The fill flag is only stored here; the fill itself begins with the first
// point.
void Self::beginDrawPolygon(bool strokeFlag, bool fill, bool erase, const BitmapPtr& target,
                            const std::function<void()>& draw) {
    pShape = std::make_shared<platform::Shape>();
    stroke(pShape, strokeFlag);
    pHasFill = fill;
    pPointCounter = 0;
    // Without a drawing function the new polygon is left open for points, and nothing is put on
    // the target.
    if (!draw) return;
    draw();
    endDrawingPolygon();
    // Tested again because draw is arbitrary code and may have reset the shared shape.
    if (pShape) put(*pShape, target, erase, nullptr);
}

void Self::addPointToPolygon(double x, double y) {
    // Before the first polygon there is no shape to add to.
    if (!pShape) return;
    platform::Graphics& g = *pShape->graphics();
    // Only the first point moves the pen, records where the outline closes and begins the fill.
    // Later points, including the first of a second arc, are joined by a straight line.
    if (pPointCounter == 0) {
        pFirstX = x;
        pFirstY = y;
        g.moveTo(x, y);
        if (pHasFill) g.beginFill(rgb(bFillCol), bFillAlpha);
    } else {
        g.lineTo(x, y);
    }
    pPointCounter += 1;
}

// Start the polygon with addPointToPolygon, since a curve sets neither the pen's start nor the
// closing point nor the fill. The end point comes first in this signature, while Graphics::curveTo
// takes the control point first.
void Self::addBezierLine(double x, double y, double controlX, double controlY) {
    if (!pShape) return;
    pShape->graphics()->curveTo(controlX, controlY, x, y);
    pPointCounter += 1;
}

std::vector<double> Self::arcAngles(double start, double end) {
    std::vector<double> out;
    if (!sane(start) || !sane(end)) return out;
    // Both shifts keep the sweep. When it is under 360, both angles are inside the window after
    // the second shift, where the loops below can reach them.
    shiftBoth(end, start);
    shiftBoth(start, end);
    // For instance 0 to 1000 is reduced to one full circle from 0 to 360, whose first and last
    // points coincide.
    if (std::fabs(end - start) >= 360) {
        start = 0;
        end = 360;
    }
    // The loops visit whole degrees only, so fractional ends are added around them: 10.5 to 12.25
    // gives 10.5, 11, 12, 12.25, and the reverse call gives the same angles backwards.
    if (fractional(start)) out.push_back(start);
    if (end >= start) {
        for (int a = -180; a <= 539; ++a)
            if (start <= a && a <= end) out.push_back(a);
    } else {
        for (int a = 540; a >= -179; --a)
            if (end <= a && a <= start) out.push_back(a);
    }
    if (fractional(end)) out.push_back(end);
    return out;
}

// Continues the current polygon, so a line joins the previous point to the start of the arc.
// Angles rejected by arcAngles add nothing.
void Self::addArc(double cx, double cy, double start, double end, double radius) {
    for (double a : arcAngles(start, end)) addPointToPolygon(px(cx, radius, a), py(cy, radius, a));
}

void Self::endDrawingPolygon() {
    // A lone point or an empty polygon gets no closing line.
    if (!pShape || pPointCounter < 2) return;
    platform::Graphics& g = *pShape->graphics();
    g.lineTo(pFirstX, pFirstY);
    if (pHasFill) g.endFill();
}

void Self::lineTo(double x1, double y1, double x2, double y2, const BitmapPtr& target, bool erase) {
    auto shape = std::make_shared<platform::Shape>();
    stroke(shape, true);
    shape->graphics()->moveTo(x1, y1);
    shape->graphics()->lineTo(x2, y2);
    put(*shape, target, erase, nullptr);
}

// Like lineTo, this is always stroked and never filled, so only the stroke options matter.
void Self::curveTo(double x1, double y1, double controlX, double controlY, double x2, double y2,
                   const BitmapPtr& target, bool erase) {
    auto shape = std::make_shared<platform::Shape>();
    stroke(shape, true);
    shape->graphics()->moveTo(x1, y1);
    shape->graphics()->curveTo(controlX, controlY, x2, y2);
    put(*shape, target, erase, nullptr);
}

void Self::drawRect(double x, double y, double width, double height, const BitmapPtr& target, bool strokeFlag,
                    bool fill, bool erase, double rotation, std::int32_t origin) {
    drawBoxed(x, y, width, height, target, strokeFlag, fill, erase, rotation, origin,
              [&](platform::Graphics& g, double left, double top) { g.drawRect(left, top, width, height); });
}

void Self::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                         double ellipseHeight, const BitmapPtr& target, bool strokeFlag, bool fill, bool erase,
                         double rotation, std::int32_t origin) {
    drawBoxed(x, y, width, height, target, strokeFlag, fill, erase, rotation, origin,
              [&](platform::Graphics& g, double left, double top) {
                  g.drawRoundRect(left, top, width, height, ellipseWidth, ellipseHeight);
              });
}

void Self::drawEllipse(double x, double y, double width, double height, const BitmapPtr& target, bool strokeFlag,
                       bool fill, bool erase, double rotation, std::int32_t origin) {
    drawBoxed(x, y, width, height, target, strokeFlag, fill, erase, rotation, origin,
              [&](platform::Graphics& g, double left, double top) { g.drawEllipse(left, top, width, height); });
}

// Drawn without a matrix, because turning a circle about its centre changes nothing.
void Self::drawCircle(double cx, double cy, double radius, const BitmapPtr& target, bool strokeFlag, bool fill,
                      bool erase) {
    auto shape = std::make_shared<platform::Shape>();
    stroke(shape, strokeFlag);
    platform::Graphics& g = *shape->graphics();
    if (fill) g.beginFill(rgb(bFillCol), bFillAlpha);
    g.drawCircle(cx, cy, radius);
    if (fill) g.endFill();
    put(*shape, target, erase, nullptr);
}

std::vector<std::pair<double, double>> Self::arcPieces(double start, double end) {
    std::vector<std::pair<double, double>> out;
    if (!sane(start) || !sane(end)) return out;
    shiftBoth(start, end);
    // End is brought in separately, so an arc of several turns is shortened to what remains inside
    // the window.
    shiftOne(end);
    if (fractional(start)) out.emplace_back(start, std::floor(start) + 1);
    // A piece is taken only when it fits whole between the ends: 10.5 to 12.25 gives (10.5, 11),
    // (11, 12), (12, 12.25). With whole degrees and end below start, such as 20 to 10, there are
    // no pieces.
    for (int a = -180; a <= 539; ++a)
        if (start <= a && a + 1 <= end) out.emplace_back(a, a + 1);
    if (fractional(end)) out.emplace_back(std::floor(end), end);
    return out;
}

// Each piece is a separate Shape put on the target by itself, so a translucent stroke can blend
// twice where neighbouring pieces overlap.
void Self::drawArc(double cx, double cy, double start, double end, double radius, const BitmapPtr& target,
                   bool erase) {
    for (auto [from, to] : arcPieces(start, end))
        lineTo(px(cx, radius, from), py(cy, radius, from), px(cx, radius, to), py(cy, radius, to), target, erase);
}

void Self::drawPolygon(double cx, double cy, std::int32_t sides, double radius, const BitmapPtr& target,
                       bool strokeFlag, bool fill, bool erase, double rotation) {
    beginDrawPolygon(strokeFlag, fill, erase, target, [&] {
        // The first corner lies at the rotation angle: 4 sides with rotation 45 give 45, 135, 225
        // and 315. With zero or negative sides the loop does not run, so the division by sides is
        // never reached.
        for (std::int32_t i = 0; i < sides; ++i) {
            double a = 360.0 / sides * i + rotation;
            addPointToPolygon(px(cx, radius, a), py(cy, radius, a));
        }
    });
}

void Self::drawStar(double cx, double cy, std::int32_t points, double radius1, double radius2,
                    const BitmapPtr& target, bool strokeFlag, bool fill, bool erase, double rotation) {
    // The radii may come in either order; the larger one makes the tips.
    const double outer = std::fmax(radius1, radius2);
    const double inner = std::fmin(radius1, radius2);
    // Two corners per tip, counted in 64 bits so that doubling a large value cannot overflow. Five
    // tips give 10 corners 36 degrees apart, even ones outer, with the first tip at the rotation
    // angle.
    const std::int64_t n = 2 * static_cast<std::int64_t>(points);
    beginDrawPolygon(strokeFlag, fill, erase, target, [&] {
        for (std::int64_t i = 0; i < n; ++i) {
            double a = 360.0 / static_cast<double>(n) * static_cast<double>(i) + rotation;
            double r = i % 2 == 0 ? outer : inner;
            addPointToPolygon(px(cx, r, a), py(cy, r, a));
        }
    });
}

void Self::drawWedge(bool withCentre, double cx, double cy, double angle1, double angle2, double radius,
                     const BitmapPtr& target, bool strokeFlag, bool fill, bool erase) {
    if (!sane(angle1) || !sane(angle2)) return;
    double start = angle1, end = angle2;
    // The slice covers the range between the two numbers, whatever their order: 350 and 10 give
    // the 340 degrees from 10 to 350. For the narrow slice across 0, pass -10 and 10.
    if (start > end) std::swap(start, end);
    shiftBoth(start, end);
    shiftOne(end);
    // Moving end by itself can take it below start, so the order is restored; the sweep test below
    // needs a difference that is not negative.
    if (start > end) std::swap(start, end);
    beginDrawPolygon(strokeFlag, fill, erase, target, [&] {
        addArc(cx, cy, start, end, radius);
        // Added after the arc, so the closing line runs from the centre back to the arc's start.
        // Sweeps beyond 360 get no centre point.
        if (withCentre && end - start <= 360) addPointToPolygon(cx, cy);
    });
}

void Self::drawRing(double cx, double cy, double start, double end, double radius1, double radius2,
                    const BitmapPtr& target, bool strokeFlag, bool fill, bool erase) {
    if (!sane(start) || !sane(end)) return;
    const double r1 = std::fabs(radius1), r2 = std::fabs(radius2);
    // The second arc runs back the other way, so the path goes round the band. For 0 to 90 with
    // radii 50 and 30 it passes (50, 0), (0, 50), (0, 30) and (30, 0) relative to the centre, then
    // closes.
    if (std::fabs(start - end) < 360) {
        beginDrawPolygon(strokeFlag, fill, erase, target, [&] {
            addArc(cx, cy, start, end, r1);
            addArc(cx, cy, end, start, r2);
        });
        return;
    }
    // A full ring: the area between two circles run in opposite directions,
    // filled without an outline (which would show the seam where the path
    // steps from one circle to the other); then the two circles as outlines.
    beginDrawPolygon(false, fill, erase, target, [&] {
        addArc(cx, cy, 0, 360, r1);
        addArc(cx, cy, 360, 0, r2);
    });
    // Drawn after the fill so that the outlines lie on top of it.
    drawCircle(cx, cy, r1, target, strokeFlag, false, erase);
    drawCircle(cx, cy, r2, target, strokeFlag, false, erase);
}

void Self::drawPeanut(double cx, double cy, double xRadius, double yRadius, double rotation,
                      const BitmapPtr& target, bool strokeFlag, bool fill, bool erase) {
    beginDrawPolygon(strokeFlag, fill, erase, target, [&] {
        for (int i = 0; i < 360; ++i) {
            double ex = xRadius * std::cos(i * DEG_TO_RAD);
            double ey = yRadius * std::sin(i * DEG_TO_RAD);
            // The distance is that of an ellipse point, but it is laid off at angle i itself,
            // which gives a waist when the radii differ. With radii 100 and 20, i = 45 gives r of
            // about 72, and i = 90 gives 20. Equal radii give a circle.
            double r = std::sqrt(ex * ex + ey * ey);
            double a = rotation + i;
            addPointToPolygon(px(cx, r, a), py(cy, r, a));
        }
    });
}

void Self::drawRotatedImage(const BitmapPtr& source, double x, double y, double pivotX, double pivotY,
                            double degrees, const BitmapPtr& target, const runtime::Dynamic& blendMode) {
    if (!source || !target) return;
    platform::Matrix m;
    rotateAbout(m, pivotX, pivotY, degrees);
    // Comes after the turn, so the shift is not rotated. A pivot of (16, 16) with x = 100, y = 50
    // ends up at (116, 66) on the target for any angle.
    m.translate(x, y);
    target->draw(*source, &m, nullptr, blendModeOf(blendMode).value_or(platform::BlendMode::NORMAL), nullptr,
                 false);
}

void Self::colourImage(double redMultiplier, double greenMultiplier, double blueMultiplier, double alphaMultiplier,
                       double redOffset, double greenOffset, double blueOffset, double alphaOffset,
                       const BitmapPtr& target) {
    if (!target) return;
    // Multipliers are factors, while offsets are on the 0 to 255 scale: 200 with multiplier 0.5
    // and offset 20 becomes 120. The pixels are changed in place.
    platform::ColorTransform ct(redMultiplier, greenMultiplier, blueMultiplier, alphaMultiplier, redOffset,
                                greenOffset, blueOffset, alphaOffset);
    target->colorTransform(target->rect(), ct);
}

void Self::changeImgColour(std::int32_t colour, const BitmapPtr& target) {
    if (!target) return;
    platform::ColorTransform ct;
    // The default transform changes nothing, and setColor replaces just the colour part, which is
    // why transparency survives.
    ct.setColor(rgb(colour));
    target->colorTransform(target->rect(), ct);
}

// The names here must match the class's members, so a rename has to be made here as well.
// arcAngles, arcPieces and resetStatics are not listed.
RUNTIME_CLASS_TABLE(BitmapDrawingUtilities, "game.ui.BitmapDrawingUtilities")
    RUNTIME_STATIC_FIELD(bFillCol)
    RUNTIME_STATIC_FIELD(bFillAlpha)
    RUNTIME_STATIC_FIELD(bStrokeSize)
    RUNTIME_STATIC_FIELD(bStrokeCol)
    RUNTIME_STATIC_FIELD(bStrokeAlpha)
    RUNTIME_STATIC_FIELD(pShape)
    RUNTIME_STATIC_FIELD(pHasFill)
    RUNTIME_STATIC_FIELD(pFirstX)
    RUNTIME_STATIC_FIELD(pFirstY)
    RUNTIME_STATIC_FIELD(pPointCounter)
    RUNTIME_STATIC_METHOD(fillingOptions)
    RUNTIME_STATIC_METHOD(strokeOptions)
    RUNTIME_STATIC_METHOD(stroke)
    RUNTIME_STATIC_METHOD(rotateMatrix)
    RUNTIME_STATIC_METHOD(beginDrawPolygon)
    RUNTIME_STATIC_METHOD(addPointToPolygon)
    RUNTIME_STATIC_METHOD(addBezierLine)
    RUNTIME_STATIC_METHOD(addArc)
    RUNTIME_STATIC_METHOD(endDrawingPolygon)
    RUNTIME_STATIC_METHOD(lineTo)
    RUNTIME_STATIC_METHOD(curveTo)
    RUNTIME_STATIC_METHOD(drawRect)
    RUNTIME_STATIC_METHOD(drawRoundRect)
    RUNTIME_STATIC_METHOD(drawEllipse)
    RUNTIME_STATIC_METHOD(drawCircle)
    RUNTIME_STATIC_METHOD(drawArc)
    RUNTIME_STATIC_METHOD(drawPolygon)
    RUNTIME_STATIC_METHOD(drawStar)
    RUNTIME_STATIC_METHOD(drawWedge)
    RUNTIME_STATIC_METHOD(drawRing)
    RUNTIME_STATIC_METHOD(drawPeanut)
    RUNTIME_STATIC_METHOD(drawRotatedImage)
    RUNTIME_STATIC_METHOD(colourImage)
    RUNTIME_STATIC_METHOD(changeImgColour)
RUNTIME_CLASS_TABLE_END(BitmapDrawingUtilities)

RUNTIME_STATICS_RESET(BitmapDrawingUtilities, 300)

}  // namespace game::ui
