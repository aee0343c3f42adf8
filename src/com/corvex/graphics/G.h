#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models {
class Actor;
class Font;
}  // namespace com::corvex::models

namespace com::corvex::graphics {

/// The engine's one immediate-mode drawing context, handed to every drawing
/// listener. Coordinates are scene units: a point (px, py) lands at
/// (px * scaleX + x, py * scaleY + y) in the target's pixels; widths scale by
/// scaleX, heights by scaleY, a circle's radius by scaleX; strokeSize and the
/// corner size of rounded rectangles are not scaled.
///
/// Screen mode places from the target's origin; actor mode from an actor's
/// top-left corner, with the camera taken off around each drawing unless the
/// actor is on the HUD. The engine sets target and mode before every
/// listener; what a listener leaves (alpha, colours, scale, font) stays for
/// the next one, except where the engine's frame resets it.
///
/// The scratch objects mtx, rect, rect2, point and point2 are made once and
/// overwritten by every image drawing, the frame animation's and the actor's
/// included. x and y of rect2 are never written here.
class G : public runtime::Object {
    RUNTIME_CLASS(G, runtime::Object)

    G();

    /// The engine's built-in font resource (ID -1); `font` falls back to it.
    std::shared_ptr<models::Font> defaultFont;
    /// The drawing target, set by the engine before each listener.
    std::shared_ptr<platform::Graphics> graphics;
    /// Translation in display pixels.
    double x = 0;
    double y = 0;
    /// Scene units to display pixels; Engine.SCALE at construction and after
    /// a screen reload that changes it.
    double scaleX = 1;
    double scaleY = 1;
    /// Opacity of strokes, fills, images and texts, 0 to 1.
    double alpha = 1.0;
    /// Stored only; the display list's normal blend mode (code 10) at start.
    runtime::Dynamic blendMode;
    /// Outline thickness in display pixels, unscaled; 0: no outline.
    std::int32_t strokeSize = 0;
    std::int32_t fillColor = 0;    ///< 0xRRGGBB
    std::int32_t strokeColor = 0;  ///< 0xRRGGBB
    /// The font of drawString.
    std::shared_ptr<models::Font> font;
    /// Stored only.
    runtime::Dynamic fontData;
    std::shared_ptr<platform::Matrix> mtx;
    std::shared_ptr<platform::Rectangle> rect;
    std::shared_ptr<platform::Rectangle> rect2;
    std::shared_ptr<platform::Point> point;
    std::shared_ptr<platform::Point> point2;
    /// Stored only: three Floats, 0 at start.
    runtime::ListPtr data;
    /// The current polygon is an outline (true) or a filled shape (false).
    bool drawPoly = false;
    /// Points added to the current polygon.
    std::int32_t pointCounter = 0;
    /// The current polygon's first point, scaled, without the translation.
    double firstX = 0;
    double firstY = 0;
    /// Actor mode.
    bool drawActor = false;
    /// The actor of actor mode; the context does not keep it alive.
    std::weak_ptr<models::Actor> actor;

    /// Text images by cache key (TemporaryImage), aged once per frame.
    static runtime::TextMapPtr drawnStringCache;
    /// Every key of drawnStringCache once, in visiting order.
    static runtime::ListPtr drawnStringCacheKeys;
    /// Stored only; none at start and after resetStatics.
    static runtime::IntMapPtr fontCache;

    // Placement.
    /// Screen mode, translation (0, 0).
    void translateToScreen();
    /// Actor mode with `a`, translation at its top-left corner.
    void translateToActor(const std::shared_ptr<models::Actor>& a);
    /// The translation at (px, py) from the current mode's origin.
    void moveTo(double px, double py);
    void translate(double dx, double dy);

    // Drawing state.
    /// Takes the camera off (the camera-shift test: actor mode and no actor
    /// or one off the HUD) and sets the line style.
    void startGraphics();
    /// Puts the camera back under the same test and switches outlines off.
    void endGraphics();
    /// alpha 1, no stroke, colours 0, the default font; translation, scale,
    /// mode and blendMode stay.
    void resetGraphicsSettings();

    // Shapes: each runs startGraphics, draws, then endGraphics.
    void drawLine(double x1, double y1, double x2, double y2);
    /// A square of Engine.SCALE pixels, whatever scaleX and scaleY are.
    void fillPixel(double px, double py);
    void drawRect(double px, double py, double w, double h);
    void fillRect(double px, double py, double w, double h);
    /// `r`: the corner ellipse's size in display pixels.
    void drawRoundRect(double px, double py, double w, double h, double r);
    void fillRoundRect(double px, double py, double w, double h, double r);
    void drawCircle(double px, double py, double r);
    void fillCircle(double px, double py, double r);

    // Polygons.
    void beginDrawPolygon();
    void beginFillPolygon();
    void addPointToPolygon(double px, double py);
    /// Closes (and fills) a polygon of two points or more; fewer: nothing.
    void endDrawingPolygon();

    // Images and colours.
    /// The image's top-left corner at the placed point, rotated by `angle`
    /// radians about it; `matrix` is accepted and has no effect.
    void drawImage(const std::shared_ptr<platform::BitmapData>& img, double px, double py, double angle = 0,
                   const std::shared_ptr<platform::Matrix>& matrix = nullptr);
    /// (newAlpha << 24) + rgb in wrapping 32-bit arithmetic.
    std::int32_t toARGB(std::int32_t rgb, std::int32_t newAlpha);

    // Texts.
    /// Makes `f` the font; none leaves the font as it is.
    void setFont(const std::shared_ptr<models::Font>& f);
    void resetFont();
    /// The text's top-left corner at the placed point, through the
    /// drawn-string cache.
    void drawString(const std::string& s, double px, double py);
    /// text:fontID:alpha:letterSpacing:Engine.SCALE, numbers as "%.15g" writes them.
    std::string getCacheKey(const std::string& s, const std::shared_ptr<models::Font>& f, double alpha);
    /// Counts every cached text image down one frame; disposes those that
    /// reach exactly 0.
    static void visitStringCache();
    /// fontCache = none; the string cache stays.
    static void resetStatics();
};

/// One cached text image of G's drawn-string cache.
class TemporaryImage : public runtime::Object {
    RUNTIME_CLASS(TemporaryImage, runtime::Object)

    /// Frames left before the image is disposed; 5 when made or used.
    std::int32_t lifetime = 0;
    std::shared_ptr<platform::BitmapData> img;
};

}  // namespace com::corvex::graphics
