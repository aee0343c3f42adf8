#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/Matrix.h"

namespace platform {

class BitmapData;
namespace detail { struct GraphicsCache; }

/// Vector drawing commands of a Shape or Sprite, rasterised with cairo
/// (anti-aliased, even-odd fill) each time the object is drawn. Fills close
/// their paths; a fill in progress is drawn at endFill, at the next begin*Fill
/// or at the end of the list. Lines use the style in force when drawn.
class Graphics : public runtime::Object {
public:
    enum class Caps { ROUND, NONE, SQUARE };
    enum class Joints { ROUND, MITER, BEVEL };
    enum class GradientType { LINEAR, RADIAL };
    enum class SpreadMethod { PAD, REFLECT, REPEAT };

    struct LineStyle { double thickness; uint32_t color; double alpha; Caps caps; Joints joints; double miterLimit; };
    struct NoLine {};
    struct SolidFill { uint32_t color; double alpha; };
    struct BitmapFill { std::shared_ptr<BitmapData> bitmap; Matrix matrix; bool repeat; bool smooth; };
    struct GradientFill {
        GradientType type; std::vector<uint32_t> colors; std::vector<double> alphas; std::vector<double> ratios;
        Matrix matrix; SpreadMethod spread;
    };
    struct EndFill {};
    struct MoveTo { double x, y; };
    struct LineTo { double x, y; };
    struct CurveTo { double cx, cy, x, y; };
    struct Rect { double x, y, w, h; };
    struct RoundRect { double x, y, w, h, ew, eh; };
    struct Ellipse { double x, y, w, h; };
    using Command = std::variant<LineStyle, NoLine, SolidFill, BitmapFill, GradientFill, EndFill, MoveTo, LineTo,
                                 CurveTo, Rect, RoundRect, Ellipse>;

    Graphics() = default;
    /// Copies the commands; the copy keeps no raster of its own yet.
    Graphics(const Graphics& o);
    Graphics& operator=(const Graphics& o);
    // Out of line, as the copies are: the command list's copy and
    // destruction are instantiated once, not in every unit that includes
    // this header.
    ~Graphics() override;

    void clear();
    /// No thickness (NaN) switches lines off; 0 is a one-pixel hairline.
    void lineStyle(double thickness = NAN, uint32_t color = 0, double alpha = 1, Caps caps = Caps::ROUND,
                   Joints joints = Joints::ROUND, double miterLimit = 3);
    void beginFill(uint32_t color = 0, double alpha = 1);
    /// Repeats by default, unsmoothed; without repeat the edge pixels extend.
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix* matrix = nullptr, bool repeat = true,
                         bool smooth = false);
    /// Colours 0xRRGGBB, alphas 0-1, ratios 0-255; the matrix maps the gradient box (see Matrix::createGradientBox).
    void beginGradientFill(GradientType type, std::vector<uint32_t> colors, std::vector<double> alphas,
                           std::vector<double> ratios, const Matrix* matrix = nullptr,
                           SpreadMethod spread = SpreadMethod::PAD);
    void endFill();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    /// A quadratic Bezier from the pen through the control point to the anchor.
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    /// Corners are quarter ellipses of ellipseWidth x ellipseHeight (height NaN: same as width).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth, double ellipseHeight = NAN);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    const std::vector<Command>& commands() const { return commands_; }
    /// Changes whenever the commands change.
    uint64_t version() const { return version_; }
    /// Bounds of everything drawn, strokes included, in local space.
    Rectangle bounds() const;
    bool empty() const { return commands_.empty(); }
    /// Whether a bitmap fill of the commands uses `bitmap`.
    bool fillsWith(const BitmapData& bitmap) const;
    /// The renderer's raster of the last drawing, reused while nothing changes.
    std::shared_ptr<detail::GraphicsCache>& rasterCache() const { return cache_; }

private:
    void push(Command c);
    std::vector<Command> commands_;
    uint64_t version_ = 0;
    mutable std::shared_ptr<detail::GraphicsCache> cache_;
};

}  // namespace platform
