// The drawing context: placement, drawing state, shapes, polygons and images.

#include <cmath>

#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Font.h"

namespace com::corvex::graphics {

namespace {

// Keeps the low 24 bits, since opacity is passed separately as alpha. A colour stored as -1
// becomes 0xFFFFFF.
std::uint32_t gColour(std::int32_t rgb) { return static_cast<std::uint32_t>(rgb) & 0xFFFFFF; }

// The actor's top-left corner in scene units: from its smoothed drawing
// position when it moves smoothly, else its collision corner.
void gActorCorner(const models::Actor& a, double& cornerX, double& cornerY) {
    if (a.smoothMove) {
        const double offsetX = a.currOffset ? a.currOffset->x : 0.0, offsetY = a.currOffset ? a.currOffset->y : 0.0;
        // Half the size is rounded down to a whole number: with drawX 100, a width of 33 and an
        // offset of 2, the corner is 100 - 16 - 2 = 82. A missing offset counts as zero.
        cornerX = a.drawX - runtime::truncateToInt(std::floor(a.cacheWidth / 2)) - offsetX;
        cornerY = a.drawY - runtime::truncateToInt(std::floor(a.cacheHeight / 2)) - offsetY;
    } else {
        cornerX = a.colX;
        cornerY = a.colY;
    }
}

}  // namespace

// The scale is read from the engine once, here, so a later change of Engine::SCALE does not reach
// scaleX and scaleY. The matrix, points and rectangles are made once and reused by the drawing
// calls, so their values do not last from one call to the next. font starts as the same object as
// defaultFont.
G::G()
    : defaultFont(std::make_shared<models::Font>(-1, 0, "", true)),
      scaleX(Engine::SCALE),
      scaleY(Engine::SCALE),
      blendMode(std::int32_t{10}),
      mtx(std::make_shared<platform::Matrix>()),
      rect(std::make_shared<platform::Rectangle>()),
      rect2(std::make_shared<platform::Rectangle>()),
      point(std::make_shared<platform::Point>()),
      point2(std::make_shared<platform::Point>()),
      data(std::make_shared<runtime::List>(runtime::List{0.0, 0.0, 0.0})) {
    font = defaultFont;
}

// The camera applies when drawing for an actor that is not part of the HUD. The actor is held
// weakly; one that is null or already gone counts as being in the scene.
bool G::cameraShifted() const {
    if (!drawActor) return false;
    auto a = actor.lock();
    return !a || !a->isHUD;
}

void G::translateToScreen() {
    drawActor = false;
    actor.reset();
    x = 0;
    y = 0;
}

// Actor mode is switched on even for a null actor, in which case x and y keep their values.
void G::translateToActor(const std::shared_ptr<models::Actor>& a) {
    drawActor = true;
    actor = a;
    if (!a) return;
    double cornerX = 0, cornerY = 0;
    gActorCorner(*a, cornerX, cornerY);
    x = cornerX * scaleX;
    y = cornerY * scaleY;
}

void G::moveTo(double px, double py) {
    if (!drawActor) {
        x = px * scaleX;
        y = py * scaleY;
        return;
    }
    // The actor's corner is read afresh first, so the offset does not add to that of an earlier
    // moveTo and follows an actor that has moved. With the corner at 50, scale 2 and px 10, x
    // becomes 100 + 20 = 120.
    if (auto a = actor.lock()) translateToActor(a);
    x += px * scaleX;
    y += py * scaleY;
}

void G::translate(double dx, double dy) {
    x += dx * scaleX;
    y += dy * scaleY;
}

// Shifts x and y themselves by the camera and sets the line style; endGraphics undoes both. The
// two must be paired, and neither drawActor nor the actor's HUD state may change between them, or
// the position would drift by the camera's offset. The shift is made even without a graphics
// target, so the pair stays balanced.
void G::startGraphics() {
    if (cameraShifted()) {
        x -= Engine::cameraX;
        y -= Engine::cameraY;
    }
    if (!graphics) return;
    if (strokeSize == 0)
        graphics->lineStyle();
    else
        graphics->lineStyle(strokeSize, gColour(strokeColor), alpha);
}

void G::endGraphics() {
    if (cameraShifted()) {
        x += Engine::cameraX;
        y += Engine::cameraY;
    }
    // Clears the line style so that later fills on the same target get no border from this shape.
    if (graphics) graphics->lineStyle();
}

// Position, scale and blend mode are left as they are.
void G::resetGraphicsSettings() {
    alpha = 1.0;
    strokeSize = 0;
    fillColor = 0;
    strokeColor = 0;
    font = defaultFont;
}

void G::drawLine(double x1, double y1, double x2, double y2) {
    startGraphics();
    if (graphics) {
        graphics->moveTo(x1 * scaleX + x, y1 * scaleY + y);
        graphics->lineTo(x2 * scaleX + x, y2 * scaleY + y);
    }
    endGraphics();
}

void G::fillPixel(double px, double py) {
    startGraphics();
    if (graphics) {
        // Whole pixels of the asset scale, whatever the context's scale.
        const double s = Engine::SCALE;
        // Drops the line that startGraphics may have set, so the pixel gets no border. At scale
        // 1.5, pixel 3 starts at 4 and is 1 wide.
        graphics->lineStyle();
        graphics->beginFill(gColour(fillColor), alpha);
        graphics->drawRect(runtime::truncateToInt(s * px) + x, runtime::truncateToInt(s * py) + y,
                           runtime::truncateToInt(s), runtime::truncateToInt(s));
        graphics->endFill();
    }
    endGraphics();
}

void G::drawRect(double px, double py, double w, double h) {
    startGraphics();
    if (graphics) graphics->drawRect(px * scaleX + x, py * scaleY + y, w * scaleX, h * scaleY);
    endGraphics();
}

// Draws the border as well when strokeSize is not 0, because startGraphics has set the line style.
void G::fillRect(double px, double py, double w, double h) {
    startGraphics();
    if (graphics) {
        graphics->beginFill(gColour(fillColor), alpha);
        graphics->drawRect(px * scaleX + x, py * scaleY + y, w * scaleX, h * scaleY);
        graphics->endFill();
    }
    endGraphics();
}

void G::drawRoundRect(double px, double py, double w, double h, double r) {
    startGraphics();
    if (graphics) graphics->drawRoundRect(px * scaleX + x, py * scaleY + y, w * scaleX, h * scaleY, r, r);
    endGraphics();
}

void G::fillRoundRect(double px, double py, double w, double h, double r) {
    startGraphics();
    if (graphics) {
        graphics->beginFill(gColour(fillColor), alpha);
        graphics->drawRoundRect(px * scaleX + x, py * scaleY + y, w * scaleX, h * scaleY, r, r);
        graphics->endFill();
    }
    endGraphics();
}

void G::drawCircle(double px, double py, double r) {
    startGraphics();
    // The radius follows scaleX alone, which keeps the circle round when the two scales differ.
    if (graphics) graphics->drawCircle(px * scaleX + x, py * scaleY + y, r * scaleX);
    endGraphics();
}

void G::fillCircle(double px, double py, double r) {
    startGraphics();
    if (graphics) {
        graphics->beginFill(gColour(fillColor), alpha);
        graphics->drawCircle(px * scaleX + x, py * scaleY + y, r * scaleX);
        graphics->endFill();
    }
    endGraphics();
}

// A polygon keeps the camera shift and the line style of its begin until its
// end (or until something resets them, when it has fewer than two points).
void G::beginDrawPolygon() {
    drawPoly = true;
    startGraphics();
    if (graphics) graphics->moveTo(x, y);
    pointCounter = 0;
}

void G::beginFillPolygon() {
    // Tells addPointToPolygon to begin a fill at the first point and endDrawingPolygon to end it.
    drawPoly = false;
    startGraphics();
    if (graphics) graphics->moveTo(x, y);
    pointCounter = 0;
}

void G::addPointToPolygon(double px, double py) {
    const double sx = px * scaleX, sy = py * scaleY;
    if (pointCounter == 0) {
        // Stored without x and y, which are added again when the polygon is closed. The context
        // must therefore not be moved between begin and end, or the closing line would miss the
        // first point.
        firstX = sx;
        firstY = sy;
        if (graphics) graphics->moveTo(sx + x, sy + y);
        if (!drawPoly && graphics) graphics->beginFill(gColour(fillColor), alpha);
    }
    ++pointCounter;
    if (graphics) graphics->lineTo(sx + x, sy + y);
}

void G::endDrawingPolygon() {
    if (pointCounter < 2) return;
    if (graphics) {
        graphics->lineTo(firstX + x, firstY + y);
        if (!drawPoly) graphics->endFill();
    }
    endGraphics();
}

// Draws the image at its own pixel size; only its position is scaled. Rotating before translating
// turns it about its top-left corner, by an angle in radians. The camera shift goes into point, so
// x and y stay untouched and startGraphics is not needed. The last parameter is ignored.
void G::drawImage(const std::shared_ptr<platform::BitmapData>& img, double px, double py, double angle,
                  const std::shared_ptr<platform::Matrix>&) {
    if (!img) return;
    const int w = img->width(), h = img->height();
    point->setTo(px * scaleX + x, py * scaleY + y);
    if (cameraShifted()) point->setTo(point->x - Engine::cameraX, point->y - Engine::cameraY);
    mtx->identity();
    mtx->rotate(angle);
    mtx->translate(point->x, point->y);
    if (!graphics) return;

    std::shared_ptr<platform::BitmapData> image = img;
    // Fades a copy through a mask of even opacity, leaving the caller's image unchanged: alpha 0.5
    // gives a mask alpha of 127.
    if (!(alpha == 1)) {
        auto mask = std::make_shared<platform::BitmapData>(
            w, h, true, static_cast<std::uint32_t>(toARGB(0, runtime::truncateToInt(alpha * 255))));
        auto faded = std::make_shared<platform::BitmapData>(w, h, true, 0);
        // Only the size is set, so rect2 must keep its origin at 0, 0.
        rect2->width = w;
        rect2->height = h;
        point2->setTo(0, 0);
        faded->copyPixels(*img, *rect2, *point2, mask.get(), nullptr, true);
        image = faded;
    }
    if (angle == 0) {
        graphics->beginBitmapFill(image, mtx.get());
        graphics->drawRect(point->x, point->y, w, h);
    } else {
        // A clear pixel round the image, so that the fill's edge pixels,
        // which extend beyond it, are clear.
        auto padded = std::make_shared<platform::BitmapData>(w + 2, h + 2, true, 0);
        padded->copyPixels(*image, platform::Rectangle(0, 0, w, h), platform::Point(1, 1));
        // The filled square is not rotated itself, so it needs the diagonal to hold the image at
        // any angle. An image of 30 by 30 is padded to 32 by 32, and sqrt(2048) = 45.25 is cut to
        // 45; what is lost lies in the clear border. Summing as doubles avoids integer overflow
        // for large images.
        const double side = runtime::truncateToInt(std::sqrt(double(w + 2) * (w + 2) + double(h + 2) * (h + 2)));
        // The square, as wide as the padded image's diagonal, is centred on
        // the padded image where the rotation puts it.
        const platform::Point centre = mtx->transformPoint({(w + 2) * 0.5, (h + 2) * 0.5});
        graphics->beginBitmapFill(padded, mtx.get(), false, Config::antialias);
        graphics->drawRect(centre.x - side * 0.5, centre.y - side * 0.5, side, side);
    }
    graphics->endFill();
}

// Shifting as unsigned keeps an alpha of 128 or more from overflowing a signed integer. 0x112233
// with alpha 255 gives 0xFF112233. The parts are added, so rgb must have a clear top byte or it
// would change the alpha.
std::int32_t G::toARGB(std::int32_t rgb, std::int32_t newAlpha) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(newAlpha) << 24) + static_cast<std::uint32_t>(rgb));
}

}  // namespace com::corvex::graphics
