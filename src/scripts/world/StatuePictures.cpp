#include "scripts/world/StatuePictures.h"

#include <algorithm>
#include <cstdint>

#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/utils/ToInt32.h"
#include "game/ai/YGraph.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/LayerDrawStack.h"
#include "game/render/MapDrawStack.h"
#include "game/render/SectorDrawStack.h"
#include "game/render/SpritePlane.h"
#include "game/world/Wall.h"
#include "game/world/WallPlane.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "runtime/Dynamic.h"

namespace scripts::world {

using game::render::LayerDrawStack;
using game::render::SectorDrawStack;
using game::render::SpritePlaneInstance;
using game::world::Wall;

namespace {

/// The visible floor wall the statue's cell stands on: the wall it was
/// placed on, else the visible wall holding one of its cell's planes.
std::shared_ptr<Wall> floorOf(const SpritePlaneInstance& statue, const game::map::Sector& sector) {
    if (auto w = statue.wall.lock(); w && w->visible) return w;
    const auto cell = statue.node.lock();
    if (!cell) return nullptr;
    for (const auto& w : sector.walls) {
        if (!w || !w->visible || w->isSPWall) continue;
        for (const auto& p : w->planes())
            if (p && p->spriteAnchor && p->owner.lock() == cell) return w;
    }
    return nullptr;
}

/// The smallest rectangle holding every pixel of the picture that is not
/// clear; empty when there is none.
platform::Rectangle coveredPart(const platform::BitmapData& picture) {
    const int w = picture.width(), h = picture.height();
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    const std::uint32_t* px = picture.data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((px[std::size_t(y) * std::size_t(w) + std::size_t(x)] >> 24) != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < x0) return platform::Rectangle(0, 0, 0, 0);
    return platform::Rectangle(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

}  // namespace

StatuePictures::~StatuePictures() { clear(); }

void StatuePictures::clear() {
    // Only from a layer still there: a layer gone took its children with it.
    for (const auto& s : shown_)
        if (const auto layer = s.layer.lock(); layer && layer->walls && s.picture &&
                                               s.picture->parent() == layer->walls.get())
            layer->walls->removeChild(s.picture);
    shown_.clear();
    stack_.reset();
    firstLayer_.reset();
}

void StatuePictures::update() {
    const auto& stack = game::render::MapDrawStack::currentSectorStack;
    const auto first = stack && !stack->layers.empty() ? stack->layers.front() : nullptr;
    if (stack == stack_.lock() && first == firstLayer_.lock() && (stack || shown_.empty())) return;
    clear();
    if (!stack) return;
    stack_ = stack;
    firstLayer_ = first;
    showStatuesOf(stack);
}

void StatuePictures::showStatuesOf(const std::shared_ptr<SectorDrawStack>& stack) {
    const auto sector = stack->rendering.lock();
    if (!sector) return;
    for (const auto& cell : sector->myNodes) {
        if (!cell) continue;
        for (const auto& statue : cell->spritePlanes) {
            if (!statue || !statue->diffuse) continue;
            const auto floor = floorOf(*statue, *sector);
            if (!floor || floor->layerIndex < 0 || std::size_t(floor->layerIndex) >= stack->layers.size()) continue;
            Shown s;
            s.statue = statue;
            s.floor = floor;
            // The layer of its floor: the sides of its plinth, in front of
            // it, are drawn over its foot.
            s.layer = stack->layers[std::size_t(floor->layerIndex)];
            draw(s, sector->x, sector->y);
            if (s.picture) shown_.push_back(std::move(s));
        }
    }
}

void StatuePictures::draw(Shown& s, std::int32_t sectorX, std::int32_t sectorY) {
    const auto statue = s.statue.lock();
    const auto floor = s.floor.lock();
    const auto layer = s.layer.lock();
    const auto map = floor ? floor->map() : nullptr;
    if (!statue || !floor || !layer || !layer->walls || !map) return;
    // A picture of the sector's whole bitmap: the viewbox's diamond, a cell
    // more on each side, as high as its levels and a cell more.
    const std::int64_t ts = std::max(map->tileSize, 1), td = std::max(map->tileDepth, 1);
    const std::int64_t across = std::int64_t{map->viewboxWidth} + map->viewboxHeight + 2;
    const std::int64_t width = across * ts, height = across * ts / 2 + (std::int64_t{map->viewboxDepth} + 2) * td;
    // A viewbox beyond any screen's bitmap draws nothing rather than ask for
    // a picture of that size.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return;
    auto whole = std::make_shared<platform::BitmapData>(int(width), int(height), true, 0u);
    // The sprite plane draws itself by its member, as its design reaches it.
    statue->getFieldByName("render").call(runtime::List{runtime::Dynamic(whole), runtime::Dynamic(floor)});
    const platform::Rectangle part = coveredPart(*whole);
    if (part.width <= 0 || part.height <= 0) return;
    auto picture = std::make_shared<platform::BitmapData>(int(part.width), int(part.height), true, 0u);
    picture->copyPixels(*whole, part, platform::Point(0, 0));
    s.x = int(part.x);
    s.y = int(part.y);
    auto bitmap = std::make_shared<platform::Bitmap>(picture);
    s.picture = std::make_shared<com::corvex::graphics::BitmapWrapper>(bitmap);
    // Above the layer's walls, placed as the walls are.
    layer->walls->addChild(s.picture);
    using com::corvex::utils::toInt32;
    s.picture->set_imgX(toInt32(com::corvex::Engine::SCALE * (double(s.x) + sectorX)));
    s.picture->set_imgY(toInt32(com::corvex::Engine::SCALE * (double(s.y) + sectorY)));
    s.picture->set_smoothing(com::corvex::Config::antialias);
}

}  // namespace scripts::world
