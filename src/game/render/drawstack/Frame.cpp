// One frame of the bucketed draw stack: the registered actors re-filed, the
// camera stepped, the visible buckets drawn with their light overlays, and
// the frame around the view box.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/utils/ToInt32.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricLight.h"
#include "game/render/DrawStack.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "runtime/Trace.h"

namespace game::render {

using com::corvex::behavior::Script;
using com::corvex::graphics::G;
using facade::BrenicIsometric;
using iso::IsometricActor;

namespace {

std::shared_ptr<G> drawingApi() { return com::corvex::Engine::engine ? com::corvex::Engine::engine->g : nullptr; }

/// Reports a null entry of bucket b and traces the bucket's entries.
void reportNullEntry(std::int32_t b, const std::vector<DrawStack::ActorPtr>& bucket) {
    BrenicIsometric::brenicError("DS01", "Null pointers are dull pointers. [" + std::to_string(b) + "," +
                                             std::to_string(bucket.size()) + "]");
    for (const DrawStack::ActorPtr& e : bucket) RUNTIME_TRACE(":" + (e ? e->toString() : std::string("null")));
}

/// The owner's place relative to the camera lies in the view box (its
/// lower bounds widened by the leads of a running camera move). A place
/// that is no number lies in none.
bool inViewBox(double gx, double gy, double gz) {
    const bool moving = DrawStack::movingCamera;
    const double lx = moving ? DrawStack::leadX : 0, ly = moving ? DrawStack::leadY : 0,
                 lz = moving ? DrawStack::leadZ : 0;
    return gx + lx >= 0 && gy + ly >= 0 && gz + lz >= 0 && gx < DrawStack::viewWidth &&
           gy < DrawStack::viewHeight && gz < DrawStack::viewDepth;
}

}  // namespace

std::shared_ptr<platform::BitmapData> DrawStack::fadedImage(const std::shared_ptr<platform::BitmapData>& image,
                                                            double alpha) {
    const std::int32_t byte = com::corvex::utils::toInt32(std::floor(alpha * 255));
    for (const FadedImage& f : fadedImages)
        if (f.source == image && f.alpha == byte) return f.faded;
    const int w = image->width(), h = image->height();
    const platform::BitmapData mask(w, h, true, static_cast<std::uint32_t>(byte) << 24);
    auto faded = std::make_shared<platform::BitmapData>(w, h, true, 0);
    const platform::Point origin(0, 0);
    faded->copyPixels(*image, platform::Rectangle(0, 0, w, h), origin, &mask, &origin, true);
    if (fadedImages.size() >= MAX_FADED) fadedImages.erase(fadedImages.begin());
    fadedImages.push_back({image, byte, faded});
    return faded;
}

void DrawStack::fillRaw(G& g, const std::shared_ptr<platform::BitmapData>& image, double x, double y) {
    if (!g.graphics || !image) return;
    if (!p) p = std::make_shared<platform::Point>();
    if (!m) m = std::make_shared<platform::Matrix>();
    p->setTo(x, y);
    m->identity();
    m->translate(p->x, p->y);
    g.graphics->beginBitmapFill(image, m.get(), true, false);
    g.graphics->drawRect(x, y, image->width(), image->height());
    g.graphics->endFill();
}

void DrawStack::drawActor(const ActorPtr& image, double x, double y) {
    const std::shared_ptr<G> g = drawingApi();
    if (!image || !g) return;
    population += 1;
    if (IsometricActor::usesRaw(image)) {
        // A raw image without a diffuse image draws nothing.
        fillRaw(*g, image->diffuse, x, y);
        return;
    }
    image->drawImage(g);
}

void DrawStack::drawLight(const ActorPtr& actor, double x, double y, std::int32_t first, std::int32_t last) {
    const std::shared_ptr<G> g = drawingApi();
    if (!actor || !g) return;
    const bool raw = IsometricActor::usesRaw(actor);
    for (std::int64_t i = first; i <= last; ++i) {
        const auto index = static_cast<std::int32_t>(i);
        const std::int32_t face = index / 6;
        if (!IsometricActor::isPlaneLit2(actor, face)) continue;
        const double px = xShift(face) + x;
        const double opacity = IsometricActor::getLightOpacity2(actor, index);
        if (raw) {
            const std::shared_ptr<platform::BitmapData> light = IsometricActor::getLightImage2(actor, index);
            // The light image is drawn at its opacity (a fill of the image
            // itself would ignore the drawing API's alpha); one of no
            // opacity shows nothing.
            if (!light || !(opacity > 0)) continue;
            g->alpha = opacity;
            fillRaw(*g, opacity >= 1 ? light : fadedImage(light, opacity), px, y);
            continue;
        }
        const ActorPtr overlay = IsometricActor::getLightActor2(actor, index);
        if (!overlay || !(opacity >= 0.05)) continue;
        population += 1;
        g->moveTo(px, y);
        g->alpha = opacity;
        drawOverlay(*g, overlay, opacity);
    }
    g->alpha = 1;
}

void DrawStack::drawOverlay(G& g, const ActorPtr& overlay, double opacity) {
    // An unturned overlay drawn in screen mode shows its current image at
    // the drawing API's origin faded to the drawing API's alpha: exactly what
    // `Actor::drawImage` draws, but with the faded copy from the cache of the
    // raw light images instead of a new one at every draw. Any other overlay
    // draws itself.
    if (overlay->realAngle == 0 && !g.drawActor && !com::corvex::Config::disposeImages && overlay->currAnimation) {
        const std::shared_ptr<platform::BitmapData> image = overlay->getCurrentImage();
        if (!image) return;
        fillRaw(g, opacity >= 1 ? image : fadedImage(image, opacity), g.x, g.y);
        return;
    }
    const std::shared_ptr<G> api = drawingApi();
    if (api) overlay->drawImage(api);
}

void DrawStack::drawImage(G& g, const ActorPtr& e) {
    const ActorPtr o = e->owner.lock();
    if (!o || !o->visibility || !o->sectorVisible) return;
    const double width = BrenicIsometric::gridWidth;
    const double ox = o->getX(true);
    const double gx = ox - (width > 0 ? width * std::floor(ox / width) : 0.0) - cameraX;
    const double gy = o->getY(true) - cameraY;
    const double gz = o->gridZ - cameraZ;
    if (!inViewBox(gx, gy, gz)) return;
    const double sx =
        (gx - gy) + BrenicIsometric::startX - o->xOffset + (e->plane == 2 ? BrenicIsometric::tileSize : 0);
    const double sy = gy * 0.5 + gx * 0.5 + BrenicIsometric::startY - gz - o->yOffset;
    if (sx < -o->getWidth() || sx > Script::getScreenWidth() || sy < -o->getHeight() ||
        sy > Script::getScreenHeight())
        return;
    g.moveTo(sx + marginX, sy + marginY);
    if (o->isometricType >= 0 && o->isometricType <= 2) drawActor(e, sx + marginX, sy + marginY);
    if (IsometricActor::isLit(o)) {
        if (updateLights && o->lightUpdateFlag) {
            o->lightUpdateFlag = false;
            iso::IsometricLight::doOneLightUpdate(o);
        }
        // The overlays' point carries no margins.
        if (o->illuminableType < 3) drawLight(o, sx, sy, 0, 17);
    }
}

void DrawStack::doDrawStack() {
    population = 0;
    const std::shared_ptr<G> g = drawingApi();
    if (!g) return;
    if (errorState) {
        drawErrorScreen(*g);
        return;
    }
    // By index, each actor held while it moves: re-filing changes no list
    // but the buckets.
    for (std::size_t i = 0; i < drawRegistry.size(); ++i) {
        const ActorPtr a = drawRegistry[i];
        if (a && a->sectorVisible) IsometricActor::updateBucket(a);
    }
    cameraStep();
    for (std::int64_t b = minBucket; b < maxBucket; ++b) {
        if (b >= static_cast<std::int64_t>(buckets.size())) {
            BrenicIsometric::brenicError("DS00", "Draw Stack Overflow. " + std::to_string(b) + "/" +
                                                     std::to_string(buckets.size()) + " [" +
                                                     std::to_string(minBucket) + "," + std::to_string(maxBucket) +
                                                     "]");
            return;
        }
        // A bucket never prepared is an empty one.
        if (b < 0 || !buckets[static_cast<std::size_t>(b)]) continue;
        const std::vector<ActorPtr>& bucket = *buckets[static_cast<std::size_t>(b)];
        for (std::size_t k = 0; k < bucket.size(); ++k) {
            const ActorPtr e = bucket[k];
            if (!e) {
                reportNullEntry(static_cast<std::int32_t>(b), bucket);
                return;
            }
            drawImage(*g, e);
        }
    }
    updateLights = false;
    if (drawFrame) doDrawFrame();
}

void DrawStack::doDrawFrame() {
    const std::shared_ptr<G> g = drawingApi();
    if (!g) return;
    g->moveTo(0, 0);
    g->fillColor = frameColor;
    const double x0 = static_cast<double>(BrenicIsometric::startX) + marginX;
    const double y0 = static_cast<double>(BrenicIsometric::startY) + marginY;
    const double w = viewWidth, h = viewHeight, d = viewDepth;
    const double s = Script::getScreenWidth(), t = Script::getScreenHeight();
    const double hw = 0.5 * w, hh = 0.5 * h, hwh = 0.5 * (w + h);
    const auto quad = [&](double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
        g->beginFillPolygon();
        g->addPointToPolygon(ax, ay);
        g->addPointToPolygon(bx, by);
        g->addPointToPolygon(cx, cy);
        g->addPointToPolygon(dx, dy);
        g->endDrawingPolygon();
    };
    if (y0 >= 1) quad(0, 0, s, 0, s, y0 - d, 0, y0 - d);
    quad(x0, y0 - d, s, y0 - d, s, y0 + hw - d, x0 + w, y0 + hw - d);
    quad(x0 + w, y0 + hw - d, s, y0 + hw - d, s, y0 + hw, x0 + w, y0 + hw);
    quad(x0 + w, y0 + hw, s, y0 + hw, s, y0 + hwh, x0, y0 + hwh);
    quad(0, y0 + hh, x0 - h, y0 + hh, x0, y0 + hwh, 0, y0 + hwh);
    quad(0, y0 + hwh, s, y0 + hwh, s, t, 0, t);
    quad(0, y0 + hh - d, x0 - h, y0 + hh - d, x0 - h, y0 + hh, 0, y0 + hh);
    quad(0, y0 - d, x0, y0 - d, x0 - h, y0 + hh - d, 0, y0 + hh - d);
}

}  // namespace game::render
