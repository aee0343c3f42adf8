// The isometric layer's actors on the map's run-time draw stacks: each
// image on the layer of the subsector under its actor's grid point, drawn
// at that point's place on the screen, its record read by the layers' sort,
// a lit one relit when flagged and shown with its light images.

#include "game/render/IsometricActorStack.h"

#include <algorithm>
#include <cmath>

#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/graphics/BitmapAnimation.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/SubsectorSearch.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricLight.h"
#include "game/iso/IsometricUtils.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/DrawStack.h"
#include "game/render/DrawStackWrapper.h"
#include "game/render/LayerDrawStack.h"
#include "game/render/SectorDrawStack.h"
#include "game/render/SectorRenderer.h"
#include "game/world/Subsector.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Matrix.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::render {

namespace {

using com::corvex::models::Actor;
using iso::IsometricActor;

/// What the layers' sort reads of a shown image (the record of the run-time
/// draw stacks, read by its names): its box's corner on the screen, its
/// actor's grid point and its layer.
class IsometricActorPlace : public runtime::Object {
    RUNTIME_CLASS(IsometricActorPlace, runtime::Object)
public:
    double sx = 0, sy = 0, gx = 0, gy = 0, gz = 0;
    std::int32_t layerIndex = -9;
};

RUNTIME_CLASS_TABLE(IsometricActorPlace, "game.render.IsometricActorPlace")
    RUNTIME_FIELD(sx)
    RUNTIME_FIELD(sy)
    RUNTIME_FIELD(gx)
    RUNTIME_FIELD(gy)
    RUNTIME_FIELD(gz)
    RUNTIME_FIELD(layerIndex)
RUNTIME_CLASS_TABLE_END(IsometricActorPlace)

bool live(const std::shared_ptr<Actor>& a) { return a && !a->dead && !a->recycled; }

/// The display matrix of an actor that is its own image moved from where
/// the engine draws it (its place in the layout, where the behaviours move
/// it) to a left and top edge on the screen: the engine's own matrix, made
/// anew, turned and scaled as it is, shifted by the difference.
void drawAt(Actor& image, double left, double top) {
    image.updateDrawingMatrix(true);
    if (!image.transformMatrix) return;
    const double ox = image.currOffset ? image.currOffset->x : 0, oy = image.currOffset ? image.currOffset->y : 0;
    double x = left + std::floor(image.cacheWidth * 0.5) + ox, y = top + std::floor(image.cacheHeight * 0.5) + oy;
    double fromX = image.drawX, fromY = image.drawY;
    if (com::corvex::Config::pixelsnap) {
        x = std::floor(x + 0.5), y = std::floor(y + 0.5);
        fromX = std::floor(fromX + 0.5), fromY = std::floor(fromY + 0.5);
    }
    platform::Matrix m = *image.transformMatrix;
    m.translate(com::corvex::Engine::SCALE * (x - fromX), com::corvex::Engine::SCALE * (y - fromY));
    image.setMatrix(m);
}

}  // namespace

void IsometricActorStack::dropLights(Entry& e) {
    for (const auto& b : e.lights)
        if (b && b->parent()) b->parent()->removeChild(b.get());
    e.lights.clear();
}

void IsometricActorStack::showLight(Entry& e, const ActorPtr& a, const ActorPtr& image) {
    if (!IsometricActor::isLit(a)) {
        dropLights(e);
        return;
    }
    if (a->lightUpdateFlag) {
        a->lightUpdateFlag = false;
        iso::IsometricLight::doOneLightUpdate(a);
    }
    // The modes of light levels show the level as the image actor's animation.
    if (a->illuminableType >= 3) {
        dropLights(e);
        return;
    }
    const double x0 = image->currAnimation ? image->currAnimation->x() : 0.0;
    const double y0 = image->currAnimation ? image->currAnimation->y() : 0.0;
    const bool raw = IsometricActor::usesRaw(a);
    e.lights.resize(std::size_t(IsometricActor::LIGHT_SLOTS));
    for (std::int32_t i = 0; i < IsometricActor::LIGHT_SLOTS; ++i) {
        const std::int32_t face = i / 6;
        const double opacity = IsometricActor::getLightOpacity2(a, i);
        std::shared_ptr<platform::BitmapData> picture;
        if (IsometricActor::isPlaneLit2(a, face)) {
            // As the bucketed view draws them: a raw actor's light image at
            // any opacity above 0, a light actor's picture from 0.05 on.
            if (raw) {
                if (opacity > 0) picture = IsometricActor::getLightImage2(a, i);
            } else if (const ActorPtr overlay = IsometricActor::getLightActor2(a, i); overlay && opacity >= 0.05) {
                picture = overlay->getCurrentImage();
            }
        }
        auto& b = e.lights[std::size_t(i)];
        if (!picture) {
            if (b) b->setVisible(false);
            continue;
        }
        if (!b) b = std::make_shared<platform::Bitmap>();
        b->setBitmapData(picture);
        b->setAlpha(std::min(opacity, 1.0));
        b->setX(x0 + DrawStack::xShift(face));
        b->setY(y0);
        b->setVisible(true);
        // Over the image's picture, which a change of animation puts on top.
        image->addChild(b);
    }
}

void IsometricActorStack::takeOff(Entry& e) {
    dropLights(e);
    const auto layer = e.layer.lock();
    e.layer.reset();
    const auto image = e.image.lock();
    if (!layer || !image) return;
    // A killed image may have left its container already: the layer only
    // forgets it then.
    if (image->parent() == layer->actors.get()) {
        layer->removeActor(e.wrapper);
    } else {
        auto& shown = layer->population;
        if (const auto at = std::find(shown.begin(), shown.end(), image); at != shown.end()) shown.erase(at);
    }
    if (e.wrapper) e.wrapper->on_layer.reset();
    if (std::dynamic_pointer_cast<IsometricActorPlace>(image->brenicData)) image->brenicData = nullptr;
}

void IsometricActorStack::forget(const ActorPtr& actor) {
    for (std::size_t i = 0; i < entries.size();) {
        if (entries[i].actor.lock() != actor) {
            ++i;
            continue;
        }
        takeOff(entries[i]);
        entries.erase(entries.begin() + std::ptrdiff_t(i));
    }
}

void IsometricActorStack::update(const std::shared_ptr<map::MapNode>& map) {
    // The entries of actors gone, or of another map, leave first.
    for (std::size_t i = 0; i < entries.size();) {
        const auto a = entries[i].actor.lock();
        if (!map || !live(a) || !a->isometricActor || !live(entries[i].image.lock())) {
            takeOff(entries[i]);
            entries.erase(entries.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
    if (!map || !(map->tileSize > 0) || !(map->tileDepth > 0)) return;
    // Nothing here adds to or takes from the registry; it is walked by index
    // all the same, as every walk of the engine's lists is.
    const auto& registry = IsometricActor::isometricRegistry;
    for (std::size_t i = 0; i < registry.size(); ++i) {
        const ActorPtr a = registry[i];
        if (!live(a)) continue;
        show(*map, a, a->imageActor.lock(), true);
        // A second image stands where the first does, as the bucketed view
        // files it in the same bucket.
        show(*map, a, a->secondaryImageEnabled ? a->imageActor2.lock() : nullptr, false);
    }
}

void IsometricActorStack::layerPoint(const map::MapNode& map, double gx, double gy, double gz, double& left,
                                     double& top) {
    const double ts = map.tileSize, td = map.tileDepth;
    left = gx - gy + (ts * map.height + map.margin_x);
    top = 0.5 * (gx + gy) + (td * map.depth + map.margin_y) - gz;
}

void IsometricActorStack::show(const map::MapNode& map, const ActorPtr& a, const ActorPtr& image, bool first) {
    const double ts = map.tileSize, td = map.tileDepth;
    auto at = std::find_if(entries.begin(), entries.end(),
                           [&](const Entry& e) { return e.first == first && e.actor.lock() == a; });
    if (at != entries.end() && at->image.lock() != image) {
        takeOff(*at);
        entries.erase(at);
        at = entries.end();
    }
    if (!live(image) || !a->visibility) {
        if (at != entries.end()) {
            takeOff(*at);
            entries.erase(at);
        }
        return;
    }
    if (at == entries.end()) {
        Entry e;
        e.actor = a;
        e.first = first;
        e.image = image;
        e.wrapper = std::make_shared<DrawStackWrapper>(DrawStackWrapper::DS_ACTOR);
        e.wrapper->setActor(image);
        entries.push_back(std::move(e));
        at = entries.end() - 1;
    }
    Entry& e = *at;

    const double gx = IsometricActor::gridActorX(a), gy = IsometricActor::gridActorY(a),
                 gz = IsometricActor::gridActorZ(a);
    const std::int32_t sectorId = map.safeSectorAt(iso::cellFloor(gy / ts), iso::cellFloor(gx / ts),
                                                    iso::cellFloor(gz / td));
    const auto sector = sectorId >= 0 ? map.getSector(sectorId) : nullptr;
    SectorDrawStack* const stack = sector && sector->renderer ? sector->renderer->myDrawStack.get() : nullptr;
    if (!stack || stack->layers.empty()) {
        takeOff(e);
        return;
    }
    std::shared_ptr<world::Subsector> floor;
    std::int32_t layerIndex = 0;
    if (actors::SubsectorSearch::find(*sector, gx, gy, 0, floor) == actors::SubsectorSearch::Result::Found &&
        floor)
        layerIndex = std::clamp(floor->layerIndex, 0, std::int32_t(stack->layers.size()) - 1);
    const auto& layer = stack->layers[std::size_t(layerIndex)];
    if (!layer) return;

    // The screen place of the grid point, as a game record's.
    double left = 0, top = 0;
    layerPoint(map, gx, gy, gz, left, top);
    left -= a->xOffset;
    top -= a->yOffset;
    auto place = std::dynamic_pointer_cast<IsometricActorPlace>(image->brenicData);
    if (!place && !image->brenicData) {
        place = std::make_shared<IsometricActorPlace>();
        image->brenicData = place;
    }
    if (e.layer.lock() != layer) {
        takeOff(e);
        if (place) image->brenicData = place;
        layer->addActor(e.wrapper);
        e.layer = layer;
        // A floor piece lies beneath what stands on it.
        if (a->isometricType == IsometricActor::FLOOR) image->drawBottom = true;
        stack->sortActorsFlag();
    }
    if (place && (place->sx != left || place->sy != top || place->gz != gz || place->layerIndex != layerIndex)) {
        place->sx = left;
        place->sy = top;
        place->gx = gx;
        place->gy = gy;
        place->gz = gz;
        place->layerIndex = layerIndex;
        stack->sortActorsFlag();
    }
    if (first) showLight(e, a, image);
    if (image == a) {
        drawAt(*image, left, top);
    } else if (image->getX(false) != left || image->getY(false) != top) {
        // An image actor is a picture and nothing else: it stands where it
        // is drawn, so that the engine, which animates only what stands on
        // the screen, animates it.
        image->setX(left);
        image->setY(top);
    }
}

std::size_t IsometricActorStack::shownCount() { return entries.size(); }

void IsometricActorStack::resetStatics() { entries.clear(); }

RUNTIME_STATICS_RESET(IsometricActorStack, 300)

}  // namespace game::render
