// The map draw stack: the registry of maps' draw stacks, the sector queue
// that builds the sectors' draw stacks over the loading steps, within a
// budget of pixels a step, the per-frame step and following the player's
// sector.

#include "game/render/MapDrawStack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/actors/YCamera.h"
#include "com/corvex/Engine.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/scene/layers/RegularLayer.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/Links.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/DrawStack.h"
#include "game/render/DrawStackWrapper.h"
#include "game/render/IsometricActorStack.h"
#include "game/render/SectorDrawStack.h"
#include "game/render/SectorRenderer.h"
#include "game/resources/ResourceHandler.h"
#include "game/world/Wall.h"
#include "game/world/WallFace.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Matrix.h"
#include "platform/display/Stage.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::render {

using facade::BrenicIsometric;

namespace {
std::string quoted(const std::string& s) { return "\"" + s + "\""; }

/// The sector whose draw stack the loading steps are building: its stack,
/// its visible walls as listed when it was begun, and the next to draw.
struct SectorInProgress {
    std::shared_ptr<map::Sector> sector;
    std::shared_ptr<SectorDrawStack> stack;
    /// The stack it replaces (a sector built again: the sight map rebuilt).
    std::shared_ptr<SectorDrawStack> replaced;
    std::vector<std::shared_ptr<world::Wall>> walls;
    std::size_t next = 0;
};
SectorInProgress building;
}  // namespace

MapDrawStackPtr MapDrawStack::create(const std::string& name) {
    auto mds = std::make_shared<MapDrawStack>();
    if (getMapDrawStack(name))
        BrenicIsometric::brenicError("MS00", "DrawStack " + quoted(name) + " already defined.");
    else
        addMapDrawStack(mds);
    mds->mapName = name;
    auto m = resources::ResourceHandler::getMapData(name);
    mds->map = m;
    if (!m) BrenicIsometric::brenicError("MS06", "Cannot MapDrawStack.new( ) no map " + quoted(name) + " defined.");
    return mds;
}

void MapDrawStack::addMapDrawStack(const MapDrawStackPtr& mds) { drawStacks.push_back(mds); }

MapDrawStackPtr MapDrawStack::getMapDrawStack(const std::string& name) {
    for (const auto& d : drawStacks)
        if (d && d->mapName == name) return d;
    return nullptr;
}

void MapDrawStack::setRenderingLayer(std::int32_t layerID) {
    renderingLayerID = layerID;
    renderingLayer.reset();
    const auto& engine = com::corvex::Engine::engine;
    if (!engine || !engine->layers) return;
    const auto it = engine->layers->find(layerID);
    if (it != engine->layers->end())
        renderingLayer = std::dynamic_pointer_cast<com::corvex::models::scene::layers::RegularLayer>(it->second.object());
}

void MapDrawStack::loadSectorDrawStack(const SectorPtr& sector) {
    currentSectorStack = sector && sector->renderer ? sector->renderer->myDrawStack : nullptr;
}

std::shared_ptr<map::MapNode> MapDrawStack::currentMap() {
    return currentDrawStack ? currentDrawStack->map.lock() : nullptr;
}

void MapDrawStack::loadSectorDrawStackByID(std::int32_t id) {
    // Without a current draw stack there is no map to search: reported as a
    // sector not found.
    const auto m = currentMap();
    const auto sector = m ? m->getSector(id) : nullptr;
    if (!sector) {
        BrenicIsometric::brenicError("MS03", "Cannot loadSectorDrawStackByID Sector " + quoted(std::to_string(id)) +
                                                 " not defined.");
        return;
    }
    loadSectorDrawStack(sector);
}

void MapDrawStack::pushSDS(const std::shared_ptr<SectorDrawStack>& sds) { sectorDrawStacks.push_back(sds); }

MapDrawStackPtr MapDrawStack::loadMapDrawStack(const std::string& name, bool create) {
    MapDrawStackPtr d = getMapDrawStack(name);
    if (!d && !create) {
        BrenicIsometric::brenicError("MS01", "Cannot !create load DrawStack " + quoted(name) + " not defined.");
        return nullptr;
    }
    if (!d) {
        d = MapDrawStack::create(name);
        beginDrawWalls(d);
    }
    currentDrawStack = d;
    initialized = false;
    return d;
}

void MapDrawStack::beginDrawWalls(const MapDrawStackPtr& mds) {
    if (!mds) {
        BrenicIsometric::brenicError("MS05", "Cannot beginDrawWalls null mapDrawStack.");
        return;
    }
    initSectors = std::vector<SectorPtr>{};
    building = {};
    const auto m = mds->map.lock();
    if (!m) {
        BrenicIsometric::brenicError("MS02", "Cannot beginDrawWalls has no map loaded.");
        return;
    }
    initSectors->assign(m->sectors.begin(), m->sectors.end());
    totalSectors = std::int32_t(initSectors->size());
}

namespace {

// What a wall's faces cost against a loading step's budget: their pixels,
// counted LIT_PIXEL_WEIGHT times over when the wall is lit pixel by pixel
// (light models 11 and 17: some 30 ns a pixel, where a plain face's picture
// takes well under one), so that a step of lit walls stays as short as one
// of plain walls in time.
constexpr std::int64_t LIT_PIXEL_WEIGHT = 3;

// Sums saturate: a face's size comes from data.
constexpr std::int64_t MOST_COST = INT64_MAX / LIT_PIXEL_WEIGHT;

bool litPixelByPixel(const world::Wall& w) {
    const std::int32_t model = w.lightModel();
    return model == 11 || model == 17;
}

std::int64_t stepCost(const world::Wall& w) {
    const std::int64_t weight = litPixelByPixel(w) ? LIT_PIXEL_WEIGHT : 1;
    std::int64_t pixels = 0;
    if (w.wallFaces)
        for (const auto& f : *w.wallFaces)
            if (f) pixels = std::min(MOST_COST, pixels + std::min(MOST_COST, f->pixelCount()));
    return pixels * weight;
}

}  // namespace

bool MapDrawStack::initUpdate() {
    if (!building.stack) {
        if (!initSectors || initSectors->empty()) return true;
        const SectorPtr sector = initSectors->front();
        initSectors->erase(initSectors->begin());
        // Sectors queued while no draw stack is current have no owner to be
        // built for: the step passes over them.
        if (!currentDrawStack || !sector) {
            ++sectorsFinished;
            return false;
        }
        building.sector = sector;
        if (sector->renderer) building.replaced = sector->renderer->myDrawStack;
        building.stack = SectorDrawStack::create(currentDrawStack, sector);
        // Every shadow is cast before the first wall is drawn, as the walls
        // drawn read the shadows cast on them.
        sector->castShadows();
        if (const auto renderer = sector->renderer) building.walls = renderer->visible();
    }
    // The step's walls, within the budget (one at least: a wall that would
    // take the step past it waits for the next step, unless it is the
    // step's first; none lit while only plain walls are drawn), are drawn
    // together on the worker pool, as a frame redraws its stale walls: each
    // face is rendered alone, so the pictures are those of a drawing one by
    // one.
    std::int64_t drawn = 0;
    std::size_t end = building.next;
    std::vector<world::Wall*> step;
    for (; end < building.walls.size(); ++end) {
        const auto& w = building.walls[end];
        if (!w || !w->wallFaces) continue;
        if (plainWallsOnly && litPixelByPixel(*w)) break;
        // Both are at most MOST_COST, so that their sum is no overflow.
        const std::int64_t cost = std::min(MOST_COST, stepCost(*w));
        if (!step.empty() && drawn + cost > stepBudgetPixels) break;
        step.push_back(w.get());
        drawn = std::min(MOST_COST, drawn + cost);
    }
    world::Wall::drawWalls(step);
    for (; building.next < end; ++building.next) {
        const auto& w = building.walls[building.next];
        if (!w || !w->wallFaces) continue;
        const auto faces = *w->wallFaces;
        for (const auto& f : faces) {
            if (!f) continue;
            f->setWrapper(f->image_light);
            auto entry = std::make_shared<DrawStackWrapper>(DrawStackWrapper::DS_WALL);
            entry->setWall(f);
            building.stack->pushWallWrapper(entry);
        }
    }
    if (building.next < building.walls.size()) return false;
    const auto sds = std::move(building.stack);
    const auto replaced = std::move(building.replaced);
    const auto sector = std::move(building.sector);
    building = {};
    sds->addMe();
    sds->hideMe();
    // A sector built again leaves its old stack behind: off the screen and
    // out of the map's list; the actors standing in it follow its sector's
    // new stack, shown at once while the camera shows that sector.
    if (replaced && replaced != sds) {
        replaced->removeMe();
        std::erase(currentDrawStack->sectorDrawStacks, replaced);
        if (sector == actors::YCamera::currentSector) sds->showMe();
    }
    ++sectorsFinished;
    return false;
}

std::optional<platform::Rectangle> MapDrawStack::viewIn(const platform::DisplayObject& top) {
    if (view) return view;
    const auto* stage = dynamic_cast<const platform::Stage*>(&top);
    if (!stage) return std::nullopt;
    return platform::Rectangle(0, 0, stage->stageWidth(), stage->stageHeight());
}

bool MapDrawStack::inView(const world::Wall& wall) {
    if (!wall.wallFaces) return true;
    for (const auto& f : *wall.wallFaces) {
        if (!f) continue;
        const auto* image = f->instance.get();
        if (!image) return true;
        const platform::DisplayObject* top = image->root();
        const auto seen = viewIn(*top);
        if (!seen) return true;
        platform::Rectangle b = image->getBounds(top);
        if (b.isEmpty() || !std::isfinite(b.x) || !std::isfinite(b.y) || !std::isfinite(b.width) ||
            !std::isfinite(b.height))
            return true;
        // A smoothed picture reads a pixel past its edge.
        b.inflate(2, 2);
        if (b.intersects(*seen)) return true;
    }
    return false;
}

namespace {

/// The part of the face's picture the view shows, two pixels wider each
/// way (a smoothed picture reads a pixel past its edge); unset where that
/// is not known (the picture is drawn whole).
std::optional<world::WallFace::PictureRect> shownPart(const world::WallFace& f) {
    const auto* image = f.instance.get();
    const auto& bitmap = image ? image->img : nullptr;
    if (!bitmap || bitmap->bitmapData() != f.image_light || !f.image_light) return std::nullopt;
    // From the picture's pixels to its topmost container's space.
    platform::Matrix m = bitmap->parent() ? bitmap->toParentMatrix() : platform::Matrix();
    const platform::DisplayObject* top = bitmap.get();
    for (const platform::DisplayObject* p = bitmap->parent(); p; p = p->parent()) {
        top = p;
        if (p->parent()) m = m * p->toParentMatrix();
    }
    const auto seen = MapDrawStack::viewIn(*top);
    if (!seen) return std::nullopt;
    const double det = m.a * m.d - m.b * m.c;
    if (!(std::isfinite(det) && det != 0)) return std::nullopt;
    m.invert();
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (const double x : {seen->x, seen->x + seen->width})
        for (const double y : {seen->y, seen->y + seen->height}) {
            const platform::Point p = m.transformPoint({x, y});
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
    if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1))) return std::nullopt;
    const double w = f.image_light->width(), h = f.image_light->height();
    // The rectangle cut to the picture before its ends are made whole: no
    // number out of an int's range.
    const auto cut = [](double v, double most) { return std::clamp(v, 0.0, most); };
    world::WallFace::PictureRect r;
    r.c0 = std::int32_t(std::floor(cut(x0 - 2, w))), r.c1 = std::int32_t(std::ceil(cut(x1 + 2, w)));
    r.r0 = std::int32_t(std::floor(cut(y0 - 2, h))), r.r1 = std::int32_t(std::ceil(cut(y1 + 2, h)));
    return r;
}

}  // namespace

void MapDrawStack::wallsToDraw(const std::vector<std::shared_ptr<world::Wall>>& walls,
                               std::vector<world::Wall*>& out) {
    out.clear();
    for (const auto& w : walls) {
        if (!w || !w->wallFaces) continue;
        bool draw = !w->isCurrent && inView(*w);
        if (!draw && w->isCurrent)
            for (const auto& f : *w->wallFaces) {
                if (!f) continue;
                const world::WallFace::PictureRect& stale = f->staleArea();
                if (stale.empty()) continue;
                const auto part = shownPart(*f);
                if (!part || part->meets(stale)) {
                    draw = true;
                    break;
                }
            }
        if (!draw) continue;
        for (const auto& f : *w->wallFaces)
            if (f) f->shown = shownPart(*f);
        out.push_back(w.get());
    }
}

void MapDrawStack::update() {
    actors::YCamera::cameraUpdate();
    // A timed move of the bucketed camera (the facade's setCameraSector)
    // advances one step per drawn frame wherever the world is drawn: a scene
    // drawn by this stack alone would otherwise never end the move, and
    // isMovingCamera would answer true for good.
    DrawStack::cameraStep();
    IsometricActorStack::update(currentMap());
    if (currentSectorStack) currentSectorStack->update();
}

void MapDrawStack::updatePlayerPosition(const std::shared_ptr<com::corvex::models::Actor>& actor, bool force) {
    if (!map::MapNode::updateActorSector(actor, force)) return;
    const auto m = currentMap();
    const std::int32_t n = actor->currentSector;
    // A cell of no sector (-1), or a number past the list, names no sector:
    // the camera stays where it is.
    if (!m || n < 0 || std::size_t(n) >= m->sectors.size() || !m->sectors[std::size_t(n)]) return;
    actors::YCamera::setCameraToSector(m->sectors[std::size_t(n)], force);
}

void MapDrawStack::initializePlayerPosition(const std::shared_ptr<com::corvex::models::Actor>&) {}

void MapDrawStack::resetStatics() {
    drawStacks.clear();
    initSectors.reset();
    building = {};
    stepBudgetPixels = STEP_BUDGET_PIXELS;
    sectorsFinished = 0;
    plainWallsOnly = false;
    view.reset();
    totalSectors = 0;
    initialized = false;
    renderingLayerID = 0;
    renderingLayer.reset();
    currentDrawStack = nullptr;
    currentSectorStack = nullptr;
}

RUNTIME_CLASS_TABLE(MapDrawStack, "game.render.MapDrawStack")
    RUNTIME_FIELD(map)
    RUNTIME_FIELD(mapName)
    RUNTIME_FIELD(sectorDrawStacks)
    RUNTIME_STATIC_FIELD(drawStacks)
    RUNTIME_STATIC_FIELD(initSectors)
    RUNTIME_STATIC_FIELD(totalSectors)
    RUNTIME_STATIC_FIELD(initialized)
    RUNTIME_STATIC_FIELD(renderingLayerID)
    RUNTIME_STATIC_FIELD(renderingLayer)
    RUNTIME_STATIC_FIELD(currentDrawStack)
    RUNTIME_STATIC_FIELD(currentSectorStack)
    RUNTIME_STATIC_METHOD(addMapDrawStack)
    RUNTIME_STATIC_METHOD(getMapDrawStack)
    RUNTIME_STATIC_METHOD(setRenderingLayer)
    RUNTIME_STATIC_METHOD(loadSectorDrawStack)
    RUNTIME_STATIC_METHOD(loadSectorDrawStackByID)
    RUNTIME_METHOD(pushSDS)
    RUNTIME_STATIC_METHOD(loadMapDrawStack)
    RUNTIME_STATIC_METHOD(beginDrawWalls)
    RUNTIME_STATIC_METHOD(initUpdate)
    RUNTIME_STATIC_METHOD(update)
    RUNTIME_STATIC_METHOD(updatePlayerPosition)
    RUNTIME_STATIC_METHOD(initializePlayerPosition)
    RUNTIME_STATIC_METHOD(resetStatics)
    RUNTIME_CONSTRUCTOR_VIA(create, std::string)
RUNTIME_CLASS_TABLE_END(MapDrawStack)

RUNTIME_STATICS_RESET(MapDrawStack, 300)

}  // namespace game::render
