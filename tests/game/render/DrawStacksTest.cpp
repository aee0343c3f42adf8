// The map and sector draw stacks on the small keep: the load a sector per
// step (or the walls within the step's budget, one at least), the registry and its
// reports, the wall entries on their layers, the per-frame step on the
// camera's sector only, the player's sector followed, and the facade's
// forwards and traces.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/models/Actor.h"
#include "corvex/actor/ActorFixture.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "game/render/DrawStackWrapper.h"
#include "game/render/IsometricActorStack.h"
#include "game/render/LayerDrawStack.h"
#include "game/render/SectorDrawStack.h"
#include "game/render/SortableCanvas.h"
#include "game/world/Subsector.h"
#include "game/world/TilePlane.h"
#include "game/world/Wall.h"
#include "game/world/WallPlane.h"
#include "game/world/WallFace.h"
#include "runtime/Trace.h"

namespace {

using game::facade::BrenicEngine;
using game::map::Sector;
using game::render::DrawStackWrapper;
using game::render::MapDrawStack;
using game::render::SectorDrawStack;
using game::actors::YCamera;

class DrawStacks : public render_test::KeepRenderTest {
protected:
    void SetUp() override {
        KeepRenderTest::SetUp();
        keep = built(keepText);
        ASSERT_NE(keep, nullptr);
        clearErrors();
    }
    /// The keep loaded as the scene loads it: every sector built.
    void load() {
        MapDrawStack::loadMapDrawStack("keep", false);
        MapDrawStack::setRenderingLayer(3);
        MapDrawStack::beginDrawWalls(MapDrawStack::currentDrawStack);
        while (!MapDrawStack::initUpdate()) {
        }
    }
    std::vector<std::string> lines;
    void collectTraces() {
        runtime::setTraceSink([this](const runtime::TracePosition&, const std::string& text, const std::string&) {
            lines.push_back(text);
        });
    }
    std::shared_ptr<game::map::MapNode> keep;
};

TEST_F(DrawStacks, TheKeepLoadsOneSectorPerStep) {
    // A step without a budget builds a whole sector.
    MapDrawStack::stepBudgetPixels = std::numeric_limits<std::int64_t>::max();
    EXPECT_TRUE(MapDrawStack::initUpdate());  // nothing queued yet
    const auto mds = MapDrawStack::getMapDrawStack("keep");
    ASSERT_NE(mds, nullptr);
    EXPECT_EQ(mds, keep->myDrawStack);
    EXPECT_EQ(MapDrawStack::loadMapDrawStack("keep", false), mds);
    EXPECT_EQ(MapDrawStack::currentDrawStack, mds);
    EXPECT_FALSE(MapDrawStack::initialized);
    MapDrawStack::setRenderingLayer(3);  // the scene has no such layer: kept, nothing said
    EXPECT_EQ(MapDrawStack::renderingLayerID, 3);
    EXPECT_EQ(MapDrawStack::renderingLayer.lock(), nullptr);
    MapDrawStack::beginDrawWalls(mds);
    EXPECT_EQ(MapDrawStack::totalSectors, 2);
    EXPECT_FALSE(MapDrawStack::initUpdate());
    EXPECT_EQ(mds->sectorDrawStacks.size(), 1u);
    EXPECT_EQ(keep->sectors[0]->renderer->myDrawStack, mds->sectorDrawStacks[0]);
    EXPECT_EQ(keep->sectors[1]->renderer->myDrawStack, nullptr);
    EXPECT_FALSE(MapDrawStack::initUpdate());
    EXPECT_TRUE(MapDrawStack::initUpdate());
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());

    for (const auto& s : keep->sectors) {
        SCOPED_TRACE(s->id);
        const auto sds = s->renderer->myDrawStack;
        ASSERT_NE(sds, nullptr);
        EXPECT_EQ(sds->rendering.lock(), s);
        EXPECT_EQ(sds->owner.lock(), mds);
        EXPECT_EQ(sds->numLayers, s->renderer->sectorDepth + 1);
        ASSERT_EQ(sds->layers.size(), std::size_t(sds->numLayers));
        EXPECT_EQ(sds->wallWrappers.size(), s->renderer->visibleWallFaces->size());
        EXPECT_EQ(sds->stack.size(), sds->wallWrappers.size());
        for (std::size_t i = 0; i < sds->layers.size(); ++i) {
            EXPECT_EQ(sds->layers[i]->position, std::int32_t(i));
            EXPECT_FALSE(sds->layers[i]->visible());  // attached hidden
        }
        // Every face's image on the layer of its wall, at the wall's place.
        for (const auto& w : sds->wallWrappers) {
            const auto wall = w->wall->wall.lock();
            ASSERT_NE(wall, nullptr);
            EXPECT_TRUE(wall->isCurrent);
            const auto layer = w->on_layer.lock();
            ASSERT_NE(layer, nullptr);
            EXPECT_EQ(layer, sds->layers[std::size_t(wall->layerIndex)]);
            EXPECT_EQ(w->wall->instance->parent(), layer->walls.get());
            EXPECT_EQ(w->wall->instance->get_imgX(), wall->x + s->x);
            EXPECT_EQ(w->wall->instance->get_imgY(), wall->y + s->y);
        }
        const auto listing = sds->stackToStringArray();
        ASSERT_FALSE(listing.empty());
        EXPECT_EQ(listing[0], " 0:1(WALL)");
    }

    // A second load builds every sector again; each new stack takes the
    // place of the first in the list, and the first leaves the screen.
    const auto first = keep->sectors[0]->renderer->myDrawStack;
    MapDrawStack::beginDrawWalls(mds);
    while (!MapDrawStack::initUpdate()) {
    }
    EXPECT_EQ(mds->sectorDrawStacks.size(), 2u);
    EXPECT_NE(keep->sectors[0]->renderer->myDrawStack, first);
    EXPECT_EQ(std::find(mds->sectorDrawStacks.begin(), mds->sectorDrawStacks.end(), first), mds->sectorDrawStacks.end());
    for (const auto& layer : first->layers) EXPECT_EQ(layer->parent(), nullptr) << "off the screen";
}

// A step that has used its budget of pixels leaves the sector's other walls to
// the next steps: without a budget each step draws one wall, and the
// sectors come out as a whole sector a step builds them, their layers added
// once their last wall is in; the loading counts a sector's units once.
TEST_F(DrawStacks, ASectorBuiltOverSeveralStepsIsTheSectorBuiltInOne) {
    const auto mds = MapDrawStack::getMapDrawStack("keep");
    ASSERT_NE(mds, nullptr);
    MapDrawStack::loadMapDrawStack("keep", false);
    auto build = [&](std::int64_t budget) {
        MapDrawStack::stepBudgetPixels = budget;
        MapDrawStack::beginDrawWalls(mds);
        const std::int64_t before = MapDrawStack::sectorsFinished;
        struct Built {
            int steps = 0;
            std::vector<std::vector<std::string>> listings;
            std::vector<std::size_t> wrappers;
        } built;
        while (!MapDrawStack::initUpdate()) ++built.steps;
        EXPECT_EQ(MapDrawStack::sectorsFinished - before, 2);
        for (const auto& s : keep->sectors) {
            const auto sds = s->renderer->myDrawStack;
            EXPECT_NE(sds, nullptr);
            if (!sds) continue;
            built.listings.push_back(sds->stackToStringArray());
            built.wrappers.push_back(sds->wallWrappers.size());
        }
        return built;
    };
    const auto whole = build(std::numeric_limits<std::int64_t>::max());
    const auto split = build(0);
    EXPECT_EQ(whole.steps, 2);
    // A step a wall; a sector without one takes a step of its own.
    std::size_t walls = 0;
    for (const auto& s : keep->sectors) walls += std::max<std::size_t>(1, s->renderer->visible().size());
    EXPECT_EQ(split.steps, int(walls));
    EXPECT_GT(split.steps, whole.steps);
    EXPECT_EQ(split.listings, whole.listings);
    EXPECT_EQ(split.wrappers, whole.wrappers);
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());

    // A step takes the walls that fit within its budget: the wall that would
    // take it past the budget waits for the next step, unless it is the
    // step's first. A wall lit pixel by pixel (light models 11 and 17)
    // costs three a pixel, a plain one one.
    auto lit = [](const game::world::Wall& w) {
        const auto& planes = w.planes();
        const auto plane = !planes.empty() && planes.front() && planes.front()->tilePlane
                               ? planes.front()->tilePlane->index
                               : nullptr;
        return plane && (plane->lightModel == 11 || plane->lightModel == 17);
    };
    std::vector<std::vector<std::int64_t>> costs;
    bool anyLit = false;
    for (const auto& s : keep->sectors) {
        costs.emplace_back();
        for (const auto& w : s->renderer->visible()) {
            if (!w || !w->wallFaces) continue;
            std::int64_t pixels = 0;
            for (const auto& f : *w->wallFaces)
                if (f) pixels += f->pixelCount();
            anyLit = anyLit || lit(*w);
            costs.back().push_back(pixels * (lit(*w) ? 3 : 1));
        }
    }
    ASSERT_GE(costs.front().size(), 3u);
    const std::int64_t a = costs.front()[0], b = costs.front()[1];
    ASSERT_GT(b, 0);
    auto stepsWithin = [&](std::int64_t budget) {
        int steps = 0;
        for (const auto& sector : costs) {
            ++steps;
            std::int64_t drawn = 0;
            for (std::size_t i = 0; i < sector.size(); ++i) {
                if (i > 0 && drawn + sector[i] > budget) {
                    ++steps;
                    drawn = 0;
                }
                drawn += sector[i];
            }
        }
        return steps;
    };
    // Just under the first two walls' cost, they take a step each: a step
    // that ended after the wall crossing its budget would take both.
    for (const std::int64_t budget : {a, a + b - 1, a + b, std::max(a, b) - 1, (a + b) * 2}) {
        SCOPED_TRACE(budget);
        const auto within = build(budget);
        EXPECT_EQ(within.steps, stepsWithin(budget));
        EXPECT_EQ(within.listings, whole.listings);
        EXPECT_EQ(within.wrappers, whole.wrappers);
    }

    // A step of plain walls only (the frame that begins a loading) ends
    // before the first lit wall, drawing none when that is the first; the
    // next steps build the same sectors.
    ASSERT_TRUE(anyLit) << "the keep has lit walls";
    ASSERT_TRUE(lit(*keep->sectors[0]->renderer->visible().front()));
    MapDrawStack::stepBudgetPixels = std::numeric_limits<std::int64_t>::max();
    MapDrawStack::beginDrawWalls(mds);
    MapDrawStack::plainWallsOnly = true;
    EXPECT_FALSE(MapDrawStack::initUpdate());
    MapDrawStack::plainWallsOnly = false;
    // A sector a step from here: the first sector was begun, not finished.
    int after = 0;
    while (!MapDrawStack::initUpdate()) ++after;
    EXPECT_EQ(after, whole.steps);
    std::vector<std::vector<std::string>> listings;
    for (const auto& s : keep->sectors)
        if (const auto sds = s->renderer->myDrawStack) listings.push_back(sds->stackToStringArray());
    EXPECT_EQ(listings, whole.listings);
}

TEST_F(DrawStacks, TheRegistryAndItsReports) {
    const auto mds = MapDrawStack::getMapDrawStack("keep");
    // A second draw stack of the name is not registered.
    const auto second = MapDrawStack::create("keep");
    EXPECT_EQ(codes(), std::vector<std::string>{"MS00"});
    EXPECT_EQ(MapDrawStack::getMapDrawStack("keep"), mds);
    EXPECT_EQ(second->map.lock(), keep);
    const struct {
        const char* what;
        void (*call)();
        std::vector<std::string> codes;
        const char* message;
    } rows[] = {
        {"an unknown name, not made", [] { EXPECT_EQ(MapDrawStack::loadMapDrawStack("moat", false), nullptr); },
         {"MS01"}, "Cannot !create load DrawStack \"moat\" not defined."},
        {"an unknown name made without its map",
         [] {
             const auto d = MapDrawStack::loadMapDrawStack("moat", true);
             ASSERT_NE(d, nullptr);
             EXPECT_EQ(MapDrawStack::getMapDrawStack("moat"), d);
             EXPECT_TRUE(MapDrawStack::initSectors && MapDrawStack::initSectors->empty());
             MapDrawStack::currentDrawStack = MapDrawStack::getMapDrawStack("keep");
         },
         {"MS06", "MS02"}, "Cannot MapDrawStack.new( ) no map \"moat\" defined."},
        {"no draw stack to queue", [] { MapDrawStack::beginDrawWalls(nullptr); }, {"MS05"},
         "Cannot beginDrawWalls null mapDrawStack."},
        {"no such sector",
         [] {
             const auto before = MapDrawStack::currentSectorStack;
             MapDrawStack::loadSectorDrawStackByID(9);
             EXPECT_EQ(MapDrawStack::currentSectorStack, before);
         },
         {"MS03"}, "Cannot loadSectorDrawStackByID Sector \"9\" not defined."},
    };
    MapDrawStack::currentDrawStack = mds;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        clearErrors();
        row.call();
        EXPECT_EQ(codes(), row.codes);
        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(messages().front(), row.message);
    }
    EXPECT_EQ(MapDrawStack::currentDrawStack, mds);

    // A sector found by its id.
    clearErrors();
    load();
    MapDrawStack::loadSectorDrawStackByID(1);
    EXPECT_EQ(MapDrawStack::currentSectorStack, keep->getSector(1)->renderer->myDrawStack);
    EXPECT_TRUE(codes().empty());
}

TEST_F(DrawStacks, LayersAndEntriesOutOfRange) {
    auto s = keep->getSector(0);
    const std::int32_t depth = s->renderer->sectorDepth;
    const struct {
        std::int32_t depth;
        std::size_t layers;
        std::vector<std::string> codes;
    } rows[] = {{0, 1, {}}, {-1, 0, {}}, {-2, 0, {"ES01"}}, {3, 4, {}}};
    for (const auto& row : rows) {
        clearErrors();
        s->renderer->sectorDepth = row.depth;
        const auto sds = SectorDrawStack::create(nullptr, s);
        EXPECT_EQ(sds->layers.size(), row.layers) << row.depth;
        EXPECT_EQ(sds->numLayers, row.depth + 1);
        EXPECT_EQ(codes(), row.codes);
        if (!row.codes.empty()) {
            EXPECT_EQ(messages().front(), "Cannot SectorDrawStack.new( ) invalid numLayers keep.0");
        }
    }
    s->renderer->sectorDepth = depth;

    clearErrors();
    const auto sds = SectorDrawStack::create(nullptr, s);
    // A wall whose layer the stack lacks stays listed, on no layer.
    const auto wall = s->renderer->visible().front();
    const std::int32_t layer = wall->layerIndex;
    wall->layerIndex = sds->numLayers;
    auto face = wall->wallFaces->front();
    face->setWrapper(face->image_light ? face->image_light : std::make_shared<platform::BitmapData>(1, 1, true, 0));
    auto entry = std::make_shared<DrawStackWrapper>(DrawStackWrapper::DS_WALL);
    entry->setWall(face);
    sds->pushWallWrapper(entry);
    wall->layerIndex = layer;
    EXPECT_EQ(sds->wallWrappers.size(), 1u);
    EXPECT_EQ(entry->on_layer.lock(), nullptr);
    EXPECT_EQ(messages().back(), "Cannot SectorDrawStack.pushWallWrapper( ) invalid layer " +
                                     std::to_string(sds->numLayers) + "/" + std::to_string(sds->numLayers) + ".");

    // Actors: without a layer yet they stay off the layers; with one past
    // the stack, ES02; pulled, they leave every list.
    actorfixture::Stage stage;
    auto a = stage.plain(0);
    auto record = std::make_shared<render_test::ActorRecord>();
    a->brenicData = record;
    auto actorEntry = std::make_shared<DrawStackWrapper>(DrawStackWrapper::DS_ACTOR);
    actorEntry->setActor(a);
    sds->pushActorWrapper(actorEntry);
    EXPECT_EQ(actorEntry->on_layer.lock(), nullptr);
    record->layerIndex = 1;
    sds->pushActorWrapper(actorEntry);
    EXPECT_EQ(actorEntry->on_layer.lock(), sds->layers[1]);
    EXPECT_EQ(sds->actorWrappers.size(), 2u);
    record->layerIndex = -2;
    clearErrors();
    sds->pushActorWrapper(actorEntry);
    EXPECT_EQ(codes(), std::vector<std::string>{"ES02"});
    sds->pullActorWrapper(actorEntry);
    EXPECT_EQ(sds->actorWrappers.size(), 2u);  // the first of three went
    EXPECT_EQ(actorEntry->on_layer.lock(), nullptr);
    EXPECT_EQ(a->parent(), nullptr);
    const auto listing = sds->stackToStringArray();
    ASSERT_EQ(listing.size(), 3u);
    EXPECT_EQ(listing[1], " 1:0(ACTOR) " + a->toString());
}

TEST_F(DrawStacks, TheFrameWorksOnlyOnTheCamerasSector) {
    load();
    auto hall = keep->getSector(0), stair = keep->getSector(1);
    const auto sds = hall->renderer->myDrawStack;
    const auto other = stair->renderer->myDrawStack;
    MapDrawStack::loadSectorDrawStack(hall);
    ASSERT_EQ(MapDrawStack::currentSectorStack, sds);

    // Not the camera's sector: the camera steps, the flags wait.
    sds->sortWallsFlag();
    sds->updateLightsFlag();
    BrenicEngine::MDSUpdate();
    EXPECT_TRUE(sds->walls_need_sorting && sds->lights_need_updating && sds->actors_need_sorting);

    // The camera's sector: every flag's work done once.
    YCamera::currentSector = hall;
    for (const auto& w : hall->renderer->visible()) w->isCurrent = false;
    // The wall entries out of order, and their images out of order too.
    std::reverse(sds->wallWrappers.begin(), sds->wallWrappers.end());
    for (const auto& l : sds->layers)
        for (int c = 0; c + 1 < l->walls->numChildren(); ++c) l->walls->swapChildrenAt(c, c + 1);
    BrenicEngine::MDSUpdate();
    EXPECT_FALSE(sds->walls_need_sorting || sds->lights_need_updating || sds->actors_need_sorting ||
                 sds->actor_shadows_need_casting);
    for (const auto& w : hall->renderer->visible()) EXPECT_TRUE(w->isCurrent);
    for (std::size_t k = 1; k < sds->wallWrappers.size(); ++k)
        EXPECT_LE(sds->wallWrappers[k - 1]->wall->wall.lock()->drawStackPosition,
                  sds->wallWrappers[k]->wall->wall.lock()->drawStackPosition);
    for (const auto& l : sds->layers) {
        std::int32_t last = -1;
        for (int c = 0; c < l->walls->numChildren(); ++c)
            for (const auto& w : sds->wallWrappers)
                if (w->wall->instance == l->walls->getChildAt(c)) {
                    const std::int32_t p = w->wall->wall.lock()->drawStackPosition;
                    EXPECT_GE(p, last);
                    last = p;
                }
    }
    // The other sector's flags are untouched.
    EXPECT_TRUE(other->actors_need_sorting);

    // The player moves into the stair: the camera follows, and the stair's
    // stack alone is shown.
    actorfixture::Stage stage;
    auto player = stage.plain(0);
    auto record = std::make_shared<game::actors::YActor>();
    record->gx = 2 * 32 + 5, record->gy = 40;
    player->brenicData = record;
    player->currentSector = 0;
    game::map::MapNode::currentMap = keep;
    BrenicEngine::updatePlayerPosition(player, false);
    EXPECT_EQ(player->currentSector, 1);
    EXPECT_EQ(YCamera::currentSector, stair);
    EXPECT_EQ(MapDrawStack::currentSectorStack, other);
    for (const auto& l : other->layers) EXPECT_TRUE(l->visible());
    for (const auto& l : sds->layers) EXPECT_FALSE(l->visible());
    BrenicEngine::updatePlayerPosition(player, false);  // the same sector: nothing
    EXPECT_EQ(YCamera::currentSector, stair);
    BrenicEngine::updatePlayerPosition(player, true);
    EXPECT_EQ(YCamera::currentSector, stair);
    EXPECT_EQ(MapDrawStack::currentSectorStack, other);
    game::map::MapNode::currentMap = nullptr;
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());

    // The listing of the camera's stack, traced by the facade.
    collectTraces();
    BrenicEngine::traceSDW();
    runtime::setTraceSink(nullptr);
    EXPECT_EQ(lines, other->stackToStringArray());
}

// A design actor of the isometric layer keeps its place in the scene's
// layout; its image stands on the layer of its grid point's sector, at that
// point's place on the screen less its image offsets, and follows it into
// the next sector; hidden or killed, it leaves.
TEST_F(DrawStacks, TheIsometricLayersActorsStandOnTheirSectorsLayers) {
    load();
    const auto hall = keep->getSector(0)->renderer->myDrawStack;
    const auto stair = keep->getSector(1)->renderer->myDrawStack;
    actorfixture::Stage stage;
    const auto a = stage.plain(2, 0, 0, 16, 16);
    a->setX(40);
    a->setY(20);
    BrenicEngine::makeActorIsometric2(a, 0, std::string("no picture"));
    BrenicEngine::setOffset(1, 8, a);
    BrenicEngine::setOffset(2, 4, a);
    clearErrors();
    using LayerPtr = std::shared_ptr<game::render::LayerDrawStack>;
    const auto layerOf = [&](const std::shared_ptr<SectorDrawStack>& s) -> LayerPtr {
        for (const auto& l : s->layers)
            if (l && a->parent() == l->actors.get()) return l;
        return nullptr;
    };
    // The screen place of a grid point: gx - gy and (gx + gy) / 2 - gz from
    // the map's origin, the tile size times the height and the tile depth
    // times the depth.
    const auto screen = [&](double gx, double gy) {
        return std::make_pair(gx - gy + 32 * 3 + keep->margin_x - 8, 0.5 * (gx + gy) + 64 * 2 + keep->margin_y - 4);
    };
    BrenicEngine::MDSUpdate();
    ASSERT_NE(layerOf(hall), nullptr);
    EXPECT_EQ(a->getX(), 40) << "its place in the layout stays";
    const auto [x0, y0] = screen(40, 20);
    // Drawn as the engine draws it, moved from its place in the layout to
    // that place on the screen.
    ASSERT_TRUE(a->transformMatrix);
    EXPECT_EQ(a->matrix().tx, a->transformMatrix->tx + x0 - 40);
    EXPECT_EQ(a->matrix().ty, a->transformMatrix->ty + y0 - 20);
    EXPECT_TRUE(hall->actors_need_sorting);
    EXPECT_EQ(game::render::IsometricActorStack::shownCount(), 1u);

    a->setX(2 * 32 + 10);
    BrenicEngine::MDSUpdate();
    EXPECT_EQ(layerOf(hall), nullptr);
    ASSERT_NE(layerOf(stair), nullptr);
    for (const auto& l : hall->layers) EXPECT_EQ(std::count(l->population.begin(), l->population.end(), a), 0);

    a->visibility = false;
    BrenicEngine::MDSUpdate();
    EXPECT_EQ(layerOf(stair), nullptr);
    a->visibility = true;
    BrenicEngine::MDSUpdate();
    ASSERT_NE(layerOf(stair), nullptr);
    a->dead = true;
    BrenicEngine::MDSUpdate();
    EXPECT_EQ(game::render::IsometricActorStack::shownCount(), 0u);
    for (const auto& l : stair->layers) EXPECT_EQ(std::count(l->population.begin(), l->population.end(), a), 0);
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
}

TEST_F(DrawStacks, TheSectorViewersPicturesAndTraces) {
    collectTraces();
    BrenicEngine::traceSectorGraph("moat", 0);
    BrenicEngine::traceSectorGraph("keep", 7);
    BrenicEngine::traceSectorGraph("keep", 1);
    runtime::setTraceSink(nullptr);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "No MapNode");
    EXPECT_EQ(lines[1], "No Sector");
    EXPECT_EQ(lines[2], "Graph Nodes");
    const auto r = keep->getSector(1)->renderer;
    const std::size_t n = r->canvases->size();
    ASSERT_EQ(lines.size(), 2 + 1 + n + 1 + n);
    EXPECT_EQ(lines[3], "Node 0: ID=" + (*r->canvases)[0]->string_id());
    EXPECT_EQ(lines[3 + n], "Adjacency Matrix");
    // One 1 per edge of the graph.
    std::size_t ones = 0, edges = 0;
    for (std::size_t k = 4 + n; k < lines.size(); ++k) ones += std::count(lines[k].begin(), lines[k].end(), '1');
    for (const auto& node : *r->wallGraphNodes) edges += node->connections.size();
    EXPECT_EQ(ones, edges);

    // The outline of a wall and of a subsector over a picture of the screen
    // (its size taken when the map was built; none without a screen).
    EXPECT_EQ(BrenicEngine::getWallImage("keep", 1, 0), nullptr);
    r->width = 320, r->height = 240;
    auto wall = BrenicEngine::getWallImage("keep", 1, 0);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->width(), r->width);
    EXPECT_EQ(BrenicEngine::getCurrentWallId(), keep->getSector(1)->walls[0]->id);
    EXPECT_EQ(BrenicEngine::getWallImage("keep", 1, 999), nullptr);
    auto ov = BrenicEngine::getOVImage("keep", 1, 0);
    ASSERT_NE(ov, nullptr);
    const auto& sub = *keep->getSector(1)->subsectors[0];
    const int cx = (sub.s0_x + sub.s3_x) / 2, cy = (sub.s0_y + sub.s3_y) / 2;
    EXPECT_EQ(ov->getPixel32(cx, cy) & 0xFFFFFFu, 0xF08237u);
    EXPECT_EQ(BrenicEngine::getOVImage("keep", 1, -1), nullptr);
    EXPECT_EQ(BrenicEngine::quadCoverTest(), 2);
}

}  // namespace
