// Actor: the display matrix, drawing into a context, filters, blend mode,
// attached images and the display order within and between layers.

#include <algorithm>
#include <cmath>

#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/graphics/BitmapAnimation.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/graphics/fonts/Label.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorUnits.h"
#include "com/corvex/models/actor/Animation.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/utils/Utils.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"

namespace com::corvex::models {

using actor::units::DEG_TO_RAD;

namespace {

// One axis of smooth motion: the drawn position closes on the real one.
void closeIn(double& drawn, double real, double distance, double minMove, double maxMove, double multiplier) {
    // Example with minMove 1, maxMove 20 and multiplier 0.5: a distance of 10 moves drawn by 5,
    // and a distance of 50 jumps straight to real. A distance of 1.5 would scale to only 0.75, so
    // the step is raised to minMove and drawn moves by 1.
    if (distance > minMove) {
        if (distance * multiplier > minMove)
            drawn = distance > maxMove ? real : drawn + distance * multiplier;
        else
            drawn += minMove;
    } else if (distance < -minMove) {
        // Mirror of the branch above for negative distances: the comparisons flip, and the scaled
        // step is added as it stands because distance already carries the minus sign.
        if (distance * multiplier < -minMove)
            drawn = distance < -maxMove ? real : drawn + distance * multiplier;
        else
            drawn -= minMove;
    } else {
        // Within minMove of the target, drawn takes the exact value. Without this the fixed
        // minMove step would overshoot and swing around real for good.
        drawn = real;
    }
}

}  // namespace

// A paused actor keeps its last matrix unless force is set, so a caller that changes scale or
// angle during a pause has to force the update to see it.
void Actor::updateDrawingMatrix(bool force) {
    if (paused && !force) return;
    if (smoothMove) {
        // The first smooth update starts at the real position; otherwise the actor would glide in
        // from whatever drawX and drawY held before.
        if (!firstMove) {
            drawX = realX;
            drawY = realY;
            firstMove = true;
        }
        // Both distances are taken before closeIn changes the drawn position, and they stay in the
        // fields after the call.
        moveXDistance = realX - drawX;
        moveYDistance = realY - drawY;
        closeIn(drawX, realX, moveXDistance, minMove, maxMove, moveMultiplier);
        closeIn(drawY, realY, moveYDistance, minMove, maxMove, moveMultiplier);
    } else if (physicsMode != 0 || !body) {
        // Without smoothing, an actor that has no body, or is outside mode 0, is drawn exactly at
        // its reference point.
        drawX = realX;
        drawY = realY;
    } else {
        // Here the body is the source of the position. It counts in physics units, so physicsScale
        // brings it to the units of drawX.
        drawX = Engine::physicsScale * body->getPosition()->x;
        drawY = Engine::physicsScale * body->getPosition()->y;
    }

    if (!transformPoint) transformPoint = std::make_shared<platform::Point>();
    if (!transformMatrix) transformMatrix = std::make_shared<platform::Matrix>();
    const double originX = currOrigin ? currOrigin->x : 0, originY = currOrigin ? currOrigin->y : 0;
    // The pivot is the origin measured from the middle of the cached box, not from its corner.
    // With a width of 40 and an origin at 10 it is 10 - 20 = -10, times SCALE.
    transformPoint->x = (originX - cacheWidth * 0.5) * Engine::SCALE;
    transformPoint->y = (originY - cacheHeight * 0.5) * Engine::SCALE;

    platform::Matrix& m = *transformMatrix;
    m.identity();
    // The order matters: the pivot goes to (0, 0) first, then scale and rotation act around it,
    // and the last translation puts it at the drawn position. Translating earlier would make the
    // actor swing around a distant point.
    m.translate(-transformPoint->x, -transformPoint->y);
    m.scale(realScaleX, realScaleY);
    if (realAngle != 0) m.rotate(realAngle * DEG_TO_RAD);
    // Snapping rounds before SCALE is applied, so the actor lands on whole unscaled units: a drawX
    // of 10.6 at SCALE 2 gives 22, not 21.2.
    if (Config::pixelsnap)
        m.translate(Engine::SCALE * std::floor(drawX + 0.5), Engine::SCALE * std::floor(drawY + 0.5));
    else
        m.translate(Engine::SCALE * drawX, Engine::SCALE * drawY);
    // The platform keeps no transform object: the matrix goes on the display
    // object itself.
    setMatrix(m);
}

// Attached images and the label are placed again only when the animation's own position has
// changed since the last call; cacheAnchor remembers that position, negated.
void Actor::updateChildrenPositions() {
    if (!currAnimation) return;
    if (!cacheAnchor) cacheAnchor = std::make_shared<platform::Point>();
    const double ax = -currAnimation->x(), ay = -currAnimation->y();
    // The exact comparison is enough because both sides come from the same stored coordinates,
    // with no arithmetic beyond the sign.
    if (ax == cacheAnchor->x && ay == cacheAnchor->y) return;
    cacheAnchor->x = ax;
    cacheAnchor->y = ay;
    // Snapshot: an image's placement must not change the list under the walk.
    auto images = attachedImages;
    for (const auto& image : images)
        if (image) image->updatePosition();
    if (label) label->updatePosition();
}

// The list is moved out and cleared before the walk, so code reached through removeChild finds no
// attached images. The local copy also keeps the images alive until the loop ends.
void Actor::removeAttachedImages() {
    auto images = std::move(attachedImages);
    attachedImages.clear();
    for (const auto& image : images) {
        if (!image) continue;
        image->cacheParentAnchor = utils::Utils::zero;
        // An image that has since moved to another parent is left there; only children of this
        // actor are taken off.
        if (image->parent() == this) removeChild(image);
    }
}

// Paints the current animation frame into the graphics of g as a bitmap fill, using the position,
// scale and alpha set on g. The scratch matrices and points are created on first use and then
// kept.
void Actor::drawImage(const std::shared_ptr<graphics::G>& g) {
    if (!currAnimation || !g) return;
    if (!drawMatrix) drawMatrix = std::make_shared<platform::Matrix>();
    if (!transformMatrix) transformMatrix = std::make_shared<platform::Matrix>();
    if (!transformPoint) transformPoint = std::make_shared<platform::Point>();

    double offX = 0, offY = 0;
    // drawMatrix repeats the steps of updateDrawingMatrix, but with the origin taken as (0, 0) and
    // colX, colY as the place. What remains between the two translations is the shift caused by
    // the real origin.
    if (realAngle > 0) {
        platform::Matrix& dm = *drawMatrix;
        dm.identity();
        transformPoint->x = (0 - cacheWidth * 0.5) * Engine::SCALE;
        transformPoint->y = (0 - cacheHeight * 0.5) * Engine::SCALE;
        dm.translate(-transformPoint->x, -transformPoint->y);
        dm.scale(realScaleX, realScaleY);
        dm.rotate(realAngle * DEG_TO_RAD);
        dm.translate(Engine::SCALE * colX, Engine::SCALE * colY);
        // Relies on transformMatrix as the last updateDrawingMatrix left it, so that call has to
        // come first for the offset to match the current angle and scale.
        offX = transformMatrix->tx - dm.tx;
        offY = transformMatrix->ty - dm.ty;
    }

    const bool wasVisible = currAnimation->visible();
    // The animation is made visible while its pixels are fetched, even when disableActorDrawing
    // has hidden it.
    currAnimation->setVisible(true);
    // The destructor puts the old visibility back on each way out, including the early returns
    // below and an exception. It holds only a reference, so currAnimation must stay alive until
    // the method ends.
    struct RestoreVisibility {
        graphics::BitmapAnimation& anim;
        bool visible;
        ~RestoreVisibility() { anim.setVisible(visible); }
    } restore{*currAnimation, wasVisible};

    // With image disposal switched on, the pixels may not be available; the draw is then dropped
    // without touching g.
    if (Config::disposeImages && currAnimation->model && !currAnimation->model->checkImageReadable()) return;
    std::shared_ptr<platform::BitmapData> img = currAnimation->bitmapData();
    if (!img || !g->graphics) return;
    // The offset was worked out in the actor's space, so it takes the scale of g before it is
    // added to the position of g.
    offX *= g->scaleX;
    offY *= g->scaleY;

    if (!g->point) g->point = std::make_shared<platform::Point>();
    if (!g->mtx) g->mtx = std::make_shared<platform::Matrix>();
    g->point->x = offX + g->x;
    g->point->y = offY + g->y;
    auto drawn = g->actor.lock();
    // Camera scroll is taken off when g draws for actors, except for a HUD actor, which stays
    // fixed on the screen. If the actor behind g is already gone, it counts as one in the scene.
    if (g->drawActor && (!drawn || !drawn->isHUD)) {
        g->point->x -= Engine::cameraX;
        g->point->y -= Engine::cameraY;
    }
    platform::Matrix& mtx = *g->mtx;
    mtx.identity();
    // Rotation comes before translation, so the fill turns around its own top left corner and is
    // then moved to the point.
    mtx.rotate(realAngle * DEG_TO_RAD);
    mtx.translate(g->point->x, g->point->y);

    if (g->alpha != 1) {
        // A bitmap of one uniform alpha value serves as the mask for the copy. An alpha of 0.5
        // becomes floor(127.5) = 127 out of 255.
        const int w = img->width(), h = img->height();
        auto alphaSource = std::make_shared<platform::BitmapData>(
            w, h, true, static_cast<uint32_t>(g->toARGB(0, utils::toInt32(std::floor(g->alpha * 255)))));
        auto faded = std::make_shared<platform::BitmapData>(w, h, true, 0);
        if (!g->rect2) g->rect2 = std::make_shared<platform::Rectangle>();
        if (!g->point2) g->point2 = std::make_shared<platform::Point>();
        g->rect2->x = 0;
        g->rect2->y = 0;
        g->rect2->width = w;
        g->rect2->height = h;
        g->point2->x = 0;
        g->point2->y = 0;
        // The faded pixels go into a new bitmap because img belongs to the animation; fading it in
        // place would alter later frames drawn from it.
        faded->copyPixels(*img, *g->rect2, *g->point2, alphaSource.get(), g->point2.get(), true);
        img = faded;
    }

    if (realAngle == 0) {
        g->graphics->beginBitmapFill(img, &mtx);
        g->graphics->drawRect(g->point->x, g->point->y, img->width(), img->height());
    } else {
        // The copy gets a border of one transparent pixel on each side, so the rotated edges can
        // blend into nothing instead of ending hard.
        auto padded = std::make_shared<platform::BitmapData>(img->width() + 2, img->height() + 2, true, 0);
        padded->copyPixels(*img, img->rect(), platform::Point(1, 1));
        const double pw = padded->width(), ph = padded->height();
        // A square as wide as the diagonal has room for the picture at any angle: a 28 by 38 image
        // is padded to 30 by 40, which gives a side of 50.
        const double side = std::floor(std::sqrt(pw * pw + ph * ph));
        g->graphics->beginBitmapFill(padded, &mtx, false, Config::antialias);
        // Half of the surplus goes to each side, so the square keeps the image's centre: for the
        // 28 by 38 image it starts 11 left of and 6 above the position of g.
        g->graphics->drawRect(g->x - (side - img->width()) * 0.5, g->y - (side - img->height()) * 0.5, side, side);
    }
    g->graphics->endFill();
}

// Returns null while the actor has no animation, so callers have to check.
std::shared_ptr<platform::BitmapData> Actor::getCurrentImage() {
    return currAnimation ? currAnimation->getCurrentImage() : nullptr;
}

// The flag is set even without an animation, while visibility is changed only on the current one.
void Actor::enableActorDrawing() {
    drawActor = true;
    if (currAnimation) currAnimation->setVisible(true);
}

void Actor::disableActorDrawing() {
    drawActor = false;
    if (currAnimation) currAnimation->setVisible(false);
}

bool Actor::drawsImage() { return drawActor; }
void Actor::enableSmoothMotion() { smoothMove = true; }

namespace {

// Builds a new list on each call, so the animation does not share the bitmapFilters vector. The
// filter objects themselves are shared.
runtime::ListPtr asFilterList(const std::vector<std::shared_ptr<platform::BitmapFilter>>& filters) {
    auto list = std::make_shared<runtime::List>();
    for (const auto& f : filters) list->push_back(runtime::Dynamic(f));
    return list;
}

}  // namespace

// Filters add up: setting A and then B leaves A, B in force, in that order. Call clearFilters
// first to replace them.
void Actor::setFilter(const std::vector<std::shared_ptr<platform::BitmapFilter>>& filters) {
    bitmapFilters.insert(bitmapFilters.end(), filters.begin(), filters.end());
    if (currAnimation) currAnimation->set_filter(asFilterList(bitmapFilters));
}

// The animation is given null here rather than an empty list.
void Actor::clearFilters() {
    bitmapFilters.clear();
    if (currAnimation) currAnimation->set_filter(nullptr);
}

// The call names the base class on purpose: an unqualified setBlendMode would find this method
// again and recurse without end.
void Actor::setBlendMode(platform::BlendMode mode) { platform::DisplayObject::setBlendMode(mode); }
void Actor::resetBlendMode() { platform::DisplayObject::setBlendMode(platform::BlendMode::NORMAL); }
double Actor::getWidth() { return cacheWidth; }
double Actor::getHeight() { return cacheHeight; }

// Order within the layer: the child index in the display parent.

int32_t Actor::getZIndex() {
    // An actor without a display parent reports -1, which no real child index can equal.
    auto* container = parent();
    return container ? container->getChildIndex(this) : -1;
}

void Actor::setZIndex(int32_t z) {
    auto* container = parent();
    ActorPtr me = self();
    if (!container || !me) return;
    // Out-of-range values are clamped rather than refused: among 5 children, 9 becomes 4 and -3
    // becomes 0.
    int32_t index = std::min(z, container->numChildren() - 1);
    if (index < 0) index = 0;
    container->setChildIndex(me, index);
}

void Actor::moveUp() {
    auto* container = parent();
    ActorPtr me = self();
    if (!container || !me) return;
    const int32_t index = container->getChildIndex(this);
    // The topmost child has no place above it, so the call then does nothing; otherwise the actor
    // passes one sibling.
    if (index < container->numChildren() - 1) container->setChildIndex(me, index + 1);
}

void Actor::moveDown() {
    auto* container = parent();
    ActorPtr me = self();
    if (!container || !me) return;
    const int32_t index = container->getChildIndex(this);
    // Index 0 is already the bottom; going on would ask for index -1.
    if (index >= 1) container->setChildIndex(me, index - 1);
}

void Actor::moveToTop() {
    auto* container = parent();
    ActorPtr me = self();
    // The child count includes this actor, so the last valid index is one less.
    if (container && me) container->setChildIndex(me, container->numChildren() - 1);
}

void Actor::moveToBottom() {
    auto* container = parent();
    ActorPtr me = self();
    if (container && me) container->setChildIndex(me, 0);
}

// Order between layers, through the engine; HUD actors stay where they are.

std::shared_ptr<scene::Layer> Actor::getLayer() { return layer.lock(); }

// The layer is held weakly, so an actor can outlive it; an expired layer reads like none, as -1
// here and in getLayerOrder, and as an empty name in getLayerName.
int32_t Actor::getLayerID() {
    auto l = layer.lock();
    return l ? l->ID : -1;
}

std::string Actor::getLayerName() {
    auto l = layer.lock();
    return l ? l->layerName : std::string();
}

int32_t Actor::getLayerOrder() {
    auto l = layer.lock();
    return l ? l->order : -1;
}

// The four order methods share one rule: nothing happens for a HUD actor or once the engine is
// gone. The engine does the actual move.
void Actor::bringForward() {
    auto eng = engine.lock();
    if (!isHUD && eng) eng->bringForward(self());
}

void Actor::sendBackward() {
    auto eng = engine.lock();
    if (!isHUD && eng) eng->sendBackward(self());
}

void Actor::bringToFront() {
    auto eng = engine.lock();
    if (!isHUD && eng) eng->bringToFront(self());
}

void Actor::sendToBack() {
    auto eng = engine.lock();
    if (!isHUD && eng) eng->sendToBack(self());
}

// A HUD actor is refused here too; it leaves the HUD through unanchorFromScreen, which calls the
// engine directly.
void Actor::moveToLayer(const std::shared_ptr<scene::Layer>& target) {
    auto eng = engine.lock();
    if (!isHUD && eng && target) eng->moveActorToLayer(self(), target);
}

}  // namespace com::corvex::models
