#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class BitmapData;
class Matrix;
class Shape;
}  // namespace platform

namespace game::ui {

/// Vector shapes drawn into (or erased out of) bitmap data, plus a rotated
/// copy of one bitmap into another and two recolourings.
///
/// Every shape is built as a platform Shape and rasterised into the target
/// once (drawArc: once per degree). Fill and stroke styles are class-level
/// options that stay set until changed; both alphas start at 0, so shapes
/// drawn before fillingOptions and strokeOptions are invisible.
///
/// Angles are degrees; the point at angle a on a circle about (cx, cy) is
/// (cx + r cos a, cy + r sin a): 0 along +x, growing angles clockwise on the
/// screen. The stroke flag draws the outline in the stroke options, the fill
/// flag fills in the fill options, the erase flag makes the target
/// transparent where the shape is opaque instead of drawing it.
///
/// Free polygons: beginDrawPolygon calls a drawing function that adds
/// points, curve pieces and arcs; there is one polygon under construction,
/// so a drawing function must not start another.
class BitmapDrawingUtilities : public runtime::Object {
    RUNTIME_CLASS(BitmapDrawingUtilities, runtime::Object)
    BitmapDrawingUtilities() = delete;

    using BitmapPtr = std::shared_ptr<platform::BitmapData>;
    using ShapePtr = std::shared_ptr<platform::Shape>;
    using MatrixPtr = std::shared_ptr<platform::Matrix>;

    /// Degrees to radians: pi cut at 13 decimals, over 180.
    static constexpr double DEG_TO_RAD = 0.01745329251994278;

    static std::int32_t bFillCol;
    static double bFillAlpha;
    static double bStrokeSize;
    static std::int32_t bStrokeCol;
    static double bStrokeAlpha;
    static ShapePtr pShape;
    static bool pHasFill;
    static double pFirstX;
    static double pFirstY;
    static double pPointCounter;

    static void fillingOptions(std::int32_t colour, double alpha);
    static void strokeOptions(double thickness, std::int32_t colour, double alpha);
    /// The stroke options as the shape's line style, or no line.
    static void stroke(const ShapePtr& shape, bool flag);
    /// Appends a rotation by degrees about (x, y) to the matrix.
    static void rotateMatrix(const MatrixPtr& matrix, double x, double y, double degrees);

    static void beginDrawPolygon(bool stroke, bool fill, bool erase, const BitmapPtr& target,
                                 const std::function<void()>& draw);
    static void addPointToPolygon(double x, double y);
    /// A quadratic curve from the pen through the control point to (x, y).
    static void addBezierLine(double x, double y, double controlX, double controlY);
    /// Points along the circle, one per whole degree from start to end (and
    /// the fractional ends themselves).
    static void addArc(double cx, double cy, double start, double end, double radius);
    static void endDrawingPolygon();

    static void lineTo(double x1, double y1, double x2, double y2, const BitmapPtr& target, bool erase);
    static void curveTo(double x1, double y1, double controlX, double controlY, double x2, double y2,
                        const BitmapPtr& target, bool erase);
    /// origin 1: (x, y) is the centre; else the top-left corner. The shape
    /// turns by rotation degrees about (x, y) either way.
    static void drawRect(double x, double y, double width, double height, const BitmapPtr& target, bool stroke,
                         bool fill, bool erase, double rotation, std::int32_t origin);
    static void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                              double ellipseHeight, const BitmapPtr& target, bool stroke, bool fill, bool erase,
                              double rotation, std::int32_t origin);
    static void drawEllipse(double x, double y, double width, double height, const BitmapPtr& target, bool stroke,
                            bool fill, bool erase, double rotation, std::int32_t origin);
    static void drawCircle(double cx, double cy, double radius, const BitmapPtr& target, bool stroke, bool fill,
                           bool erase);
    /// An arc as straight pieces of at most one degree, toward growing angles.
    static void drawArc(double cx, double cy, double start, double end, double radius, const BitmapPtr& target,
                        bool erase);
    static void drawPolygon(double cx, double cy, std::int32_t sides, double radius, const BitmapPtr& target,
                            bool stroke, bool fill, bool erase, double rotation);
    static void drawStar(double cx, double cy, std::int32_t points, double radius1, double radius2,
                         const BitmapPtr& target, bool stroke, bool fill, bool erase, double rotation);
    /// A pie slice with the centre, else the arc closed by its chord.
    static void drawWedge(bool withCentre, double cx, double cy, double angle1, double angle2, double radius,
                          const BitmapPtr& target, bool stroke, bool fill, bool erase);
    static void drawRing(double cx, double cy, double start, double end, double radius1, double radius2,
                         const BitmapPtr& target, bool stroke, bool fill, bool erase);
    static void drawPeanut(double cx, double cy, double xRadius, double yRadius, double rotation,
                           const BitmapPtr& target, bool stroke, bool fill, bool erase);
    /// The source turned by degrees about its own point (pivotX, pivotY),
    /// then shifted by (x, y).
    static void drawRotatedImage(const BitmapPtr& source, double x, double y, double pivotX, double pivotY,
                                 double degrees, const BitmapPtr& target, const runtime::Dynamic& blendMode);
    /// Every channel c becomes c * multiplier + offset, clamped to 0-255.
    static void colourImage(double redMultiplier, double greenMultiplier, double blueMultiplier,
                            double alphaMultiplier, double redOffset, double greenOffset, double blueOffset,
                            double alphaOffset, const BitmapPtr& target);
    /// Every pixel takes the colour's red, green and blue and keeps its alpha.
    static void changeImgColour(std::int32_t colour, const BitmapPtr& target);

    /// The angles addArc adds points at, in order; empty when an angle is
    /// not a finite number of reasonable size.
    static std::vector<double> arcAngles(double start, double end);
    /// The pieces (from, to) drawArc draws, in order.
    static std::vector<std::pair<double, double>> arcPieces(double start, double end);

    static void resetStatics();
};

}  // namespace game::ui
