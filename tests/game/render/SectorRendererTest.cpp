// The sector renderer: its projection, screen origin and ambient light, the
// build steps on the small keep, the computed order (edges, topological
// sort, cycles, positions, layers) and the order stored in wall records.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "OrderTestSupport.h"
#include "RenderTestSupport.h"
#include "game/ai/GenGraph.h"
#include "game/ai/YGraph.h"
#include "game/render/BitmapProjection.h"
#include "game/render/SortableCanvas.h"
#include "game/world/Subsector.h"
#include "game/world/WallFace.h"
#include "game/world/WallIndexData.h"
#include "runtime/Trace.h"

namespace {

using game::map::MapNode;
using game::map::Sector;
using game::render::SectorRenderer;
using game::render::SortableCanvas;
using game::world::Wall;
using render_test::KeepRenderTest;
using render_test::drawStackCodes;
using WallPtr = std::shared_ptr<Wall>;

using render_test::kNaN;
constexpr double kInf = std::numeric_limits<double>::infinity();

struct RendererTest : ::testing::Test {
    void SetUp() override {
        render_test::resetRenderer();
        game::render::DrawStack::resetErrors();
    }
    void TearDown() override {
        render_test::resetRenderer();
        game::render::DrawStack::resetErrors();
    }
};

TEST(SectorRendererProjection, WorkedExamplesAndTruncation) {
    const struct {
        double origin, x, y, z;
        std::int32_t bx, by;
    } rows[] = {
        {96, 32, 0, 0, 128, 112},   // one grid pixel along x: right, half down
        {112, 32, 0, 0, 144, 128},  //
        {0, 0, 0.5, 0, 0, 0},       // toward zero, not -1
        {0, 0, 0, 0.5, 0, 0},       //
        {0, 0, 3, 0, -3, 1},        // along y: left, half down
        {0, 0, 0, 1, 0, -1},        // z: up
        {0, -1.5, 0, 0, -1, 0},     // -1.5 and -0.75 truncate to -1 and 0
        {kNaN, 0, 0, 0, INT32_MIN, INT32_MIN},  // no number: the engine's rule
        {0, kInf, 0, 0, 0, 0},      // past the range: 0
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.origin) + " " + std::to_string(r.x) + " " + std::to_string(r.y));
        EXPECT_EQ(game::render::bitmapX(r.origin, r.x, r.y), r.bx);
        EXPECT_EQ(game::render::bitmapY(r.origin, r.x, r.y, r.z), r.by);
    }
    EXPECT_EQ(game::render::bitmapY(112, 32, 0, 0), 128);
}

TEST_F(RendererTest, TheScreenOriginAndTheNodesPositions) {
    auto m = MapNode::create("m");
    m->viewboxHeight = 4, m->tileSize = 32, m->viewboxDepth = 7, m->tileDepth = 16;
    auto s = Sector::create(3);
    s->owner = m;
    auto r = SectorRenderer::create(1, 2, 3, s);
    r->setDrawCoordinates();
    EXPECT_EQ(r->originX, 96);
    EXPECT_EQ(r->originY, 96);
    EXPECT_EQ(r->nRows, 1);
    EXPECT_EQ(r->nLevels, 3);

    // A node of the sector, relative to its reference cell (1, 2, 0).
    s->cameraX = 2, s->cameraY = 1;
    auto n = game::ai::YGraphNode::create(2, 3, m);
    n->gridr = 2, n->gridc = 3, n->gridl = 1;
    s->myNodes.push_back(n);
    r->setDrawCoordinates();
    // gx = 32, gy = 32, gz = 16: x = 96 + 0, y = 96 + 32 - 16.
    EXPECT_EQ(n->drawX, 96);
    EXPECT_EQ(n->drawY, 112);
}

TEST_F(RendererTest, TheAmbientOfTheSectorAndItsLights) {
    const struct {
        double base;
        std::vector<double> lights;
        double want;
    } rows[] = {
        {0.2, {0.5, 1.5}, 1.0},  // 0.2 + 0.5 x 0.8 = 0.6, then + 1 x 0.4
        {0.2, {}, 0.2},
        {1.5, {0.3}, 1.0},       // clamped, and nothing to add
        {-1, {-0.5, 0.25}, 0.25},
        {0.5, {0.5}, 0.75},
        {kNaN, {kNaN, 0.5}, 0.5},
    };
    for (const auto& row : rows) {
        auto s = Sector::create(1);
        s->baseAmbient = row.base;
        for (double a : row.lights) s->myLights.push_back(render_test::ambientLight(a));
        auto r = SectorRenderer::create(0, 0, 0, s);
        r->computeAmbient();
        EXPECT_DOUBLE_EQ(r->ambient, row.want) << row.base;
    }
}

/// A wall through four world corners (visible).
WallPtr wallThrough(ordertest::Vec a, ordertest::Vec b, ordertest::Vec c, ordertest::Vec d, std::int32_t id) {
    return ordertest::wallOf(*ordertest::face(a, b, c, d), id);
}

/// A sector holding the walls, with its renderer; the canvases made.
std::shared_ptr<SectorRenderer> rendererOf(const std::shared_ptr<Sector>& s, const std::vector<WallPtr>& walls) {
    s->walls = walls;
    auto r = SectorRenderer::create(0, 0, 0, s);
    s->renderer = r;
    r->makeVisibleWalls();
    r->makeCanvas();
    return r;
}

std::vector<std::int32_t> positions(const std::vector<WallPtr>& walls) {
    std::vector<std::int32_t> out;
    for (const auto& w : walls) out.push_back(w->layerIndex);
    return out;
}

TEST_F(RendererTest, TheComputedOrderOfSmallSectors) {
    // Two walls facing +y, the second 32 pixels nearer: their screen quads
    // overlap, and the first lies behind.
    const auto back = [](std::int32_t id) {
        return wallThrough({0, 0, 0}, {0, 0, 64}, {64, 0, 64}, {64, 0, 0}, id);
    };
    const auto front = [](std::int32_t id) {
        return wallThrough({0, 32, 0}, {0, 32, 64}, {64, 32, 64}, {64, 32, 0}, id);
    };
    const auto far = [](double x, std::int32_t id) {
        return wallThrough({x, 0, 0}, {x, 0, 64}, {x + 64, 0, 64}, {x + 64, 0, 0}, id);
    };
    const struct {
        const char* what;
        std::vector<WallPtr> walls;
        std::vector<std::int32_t> layers;  // per wall, in the sector's order
        std::int32_t depth;
    } rows[] = {
        {"no walls", {}, {}, 0},
        {"one wall", {back(1)}, {0}, 1},
        {"no constraints: the last canvas first", {far(0, 1), far(400, 2), far(800, 3)}, {2, 1, 0}, 3},
        {"behind, then in front", {back(1), front(2)}, {0, 1}, 2},
        {"in front, then behind", {front(1), back(2)}, {1, 0}, 2},
        {"a free wall between the two", {front(1), far(800, 3), back(2)}, {2, 1, 0}, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto r = rendererOf(Sector::create(1), row.walls);
        r->sortWallsByDependencyGraph();
        r->setLayers();
        EXPECT_EQ(positions(row.walls), row.layers);
        EXPECT_EQ(r->sectorDepth, row.depth);
        ASSERT_TRUE(r->visibleWalls);
        for (std::size_t k = 0; k < r->visibleWalls->size(); ++k)
            EXPECT_EQ((*r->visibleWalls)[k]->drawStackPosition, std::int32_t(k));
        EXPECT_EQ(r->wallGraphNodes->size(), row.walls.size());
        EXPECT_TRUE(drawStackCodes().empty());
    }
}

TEST_F(RendererTest, TwoWallsInOnePlaneAreEachInFrontOfTheOther) {
    // A wall met twice: at the centre of their overlap neither is behind, so
    // each is found in front of the other.
    auto a = wallThrough({0, 0, 0}, {0, 0, 64}, {64, 0, 64}, {64, 0, 0}, 7);
    auto b = wallThrough({0, 0, 0}, {0, 0, 64}, {64, 0, 64}, {64, 0, 0}, 8);
    auto c = wallThrough({400, 0, 0}, {400, 0, 64}, {464, 0, 64}, {464, 0, 0}, 9);
    auto m = MapNode::create("hall");
    auto s = Sector::create(4);
    s->owner = m;
    auto r = rendererOf(s, {a, b, c});
    std::vector<std::string> lines;
    runtime::setTraceSink([&](const runtime::TracePosition&, const std::string& text, const std::string&) {
        lines.push_back(text);
    });
    r->sortWallsByDependencyGraph();
    r->setLayers();
    runtime::setTraceSink(nullptr);
    // Told, not reported: the sector is drawn.
    EXPECT_TRUE(drawStackCodes().empty());
    // The overlap traces come first, then the line of the pair, then the
    // notice.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "hall.4:Wall 8 <===> Wall 7   4096,4096");
    EXPECT_EQ(lines.back(),
              "Notice. hall.4: SR01: Cyclic Wall Dependency Graph or Eschering of Walls; 1 pair each in front of "
              "the other keep the order found first.");
    // The one edge 8 -> 7 stays: every wall still has its place.
    EXPECT_EQ(positions({a, b, c}), (std::vector<std::int32_t>{2, 1, 0}));
    EXPECT_EQ(r->sectorDepth, 3);
}

TEST_F(RendererTest, ACycleLosesTheEdgeThatClosesItAndEveryCanvasIsPlaced) {
    auto walls = std::vector<WallPtr>{};
    for (int k = 0; k < 5; ++k) walls.push_back(wallThrough({k * 400.0, 0, 0}, {k * 400.0, 0, 64},
                                                            {k * 400.0 + 64, 0, 64}, {k * 400.0 + 64, 0, 0}, k));
    auto m = MapNode::create("hall");
    auto s = Sector::create(2);
    s->owner = m;
    auto r = rendererOf(s, walls);
    r->buildDependencyGraph();
    // The canvases' nodes in their own order (the sort reorders the list).
    const std::vector<SectorRenderer::NodePtr> n = *r->wallGraphNodes;
    // 0 -> 1 -> 2 -> 0, 2 -> 4, and 3 alone. The visit from 0 meets 0 again
    // from 2 and leaves that edge out; 4 still comes after 2.
    n[0]->connectTo(n[1], 1.0);
    n[1]->connectTo(n[2], 1.0);
    n[2]->connectTo(n[0], 1.0);
    n[2]->connectTo(n[4], 1.0);
    std::vector<std::string> lines;
    runtime::setTraceSink([&](const runtime::TracePosition&, const std::string& text, const std::string&) {
        lines.push_back(text);
    });
    r->sortDependencyGraph();
    runtime::setTraceSink(nullptr);
    EXPECT_TRUE(drawStackCodes().empty());
    EXPECT_EQ(lines, std::vector<std::string>{"Notice. hall.2: SR00: Cyclic Wall Dependency Graph or Eschering of "
                                              "Walls; the edges that close its cycles are left out."});
    r->sortByDependencyGraph();
    r->computeLengths2();
    r->setLayers();
    // Sorted: 3 (the last visit's), then 0, 1, 2, 4.
    EXPECT_EQ(positions(walls), (std::vector<std::int32_t>{1, 2, 3, 0, 4}));
    EXPECT_EQ(r->sectorDepth, 5);

    // markVisit by itself: the cycle is met and told, and every node the
    // visit reaches is placed.
    for (const auto& node : n) node->markLevel = 0;
    n[1]->connections.clear();
    n[1]->connectTo(n[3], 1.0);
    n[1]->connectTo(n[2], 1.0);
    std::vector<SectorRenderer::NodePtr> sorted;
    EXPECT_FALSE(r->markVisit(sorted, n[0]));
    EXPECT_EQ(sorted, (std::vector<SectorRenderer::NodePtr>{n[0], n[1], n[2], n[4], n[3]}));
    for (const auto& node : n) EXPECT_EQ(node->markLevel, 2);
    // Without a cycle the visit says so.
    for (const auto& node : n) node->markLevel = 0;
    n[2]->connections.clear();
    sorted.clear();
    EXPECT_TRUE(r->markVisit(sorted, n[0]));
    EXPECT_EQ(sorted, (std::vector<SectorRenderer::NodePtr>{n[0], n[1], n[2], n[3]}));
}

TEST_F(RendererTest, ALongChainIsSortedWithoutDeepCalls) {
    // 20,000 canvases in one chain, each behind the next: the first visit
    // walks the whole chain, without a call per link.
    constexpr int kLength = 20000;
    std::vector<WallPtr> walls;
    for (int k = 0; k < kLength; ++k) walls.push_back(ordertest::wallOf(*ordertest::face({0, 0, 0}, {0, 0, 1},
                                                                                          {1, 0, 1}, {1, 0, 0}),
                                                                         k));
    auto s = Sector::create(1);
    s->walls = walls;
    auto r = SectorRenderer::create(0, 0, 0, s);
    r->makeVisibleWalls();
    r->makeCanvas();
    r->wallsGraph = game::ai::GenGraph::create(runtime::Dynamic());
    std::vector<SectorRenderer::NodePtr> nodes;
    for (int k = 0; k < kLength; ++k) {
        nodes.push_back(std::make_shared<game::ai::GenNode>(0, k));
        nodes.back()->sc = (*r->canvases)[std::size_t(k)];
        (*r->canvases)[std::size_t(k)]->wallGraphNode = nodes.back();
    }
    for (int k = 0; k + 1 < kLength; ++k) nodes[std::size_t(k)]->connectTo(nodes[std::size_t(k + 1)], 1.0);
    r->wallGraphNodes = nodes;
    r->sortDependencyGraph();
    r->sortByDependencyGraph();
    r->computeLengths2();
    r->setLayers();
    EXPECT_TRUE(drawStackCodes().empty());
    EXPECT_EQ(walls.front()->layerIndex, 0);
    EXPECT_EQ(walls[kLength / 2]->layerIndex, kLength / 2);
    EXPECT_EQ(walls.back()->layerIndex, kLength - 1);
}

TEST_F(RendererTest, LayersOfSubsectorsAndTheLongestChains) {
    const ordertest::Box box{0, 64, 0, 64, 0, 32};
    auto floor = ordertest::wallOf(*ordertest::boxFloor(box), 1);
    auto sub = ordertest::subsOf(ordertest::subsector(box), 2);
    sub->floor = floor;
    auto s = Sector::create(1);
    s->subsectors.push_back(sub);
    auto r = rendererOf(s, {});
    r->sortWallsByDependencyGraph();
    // The floor wall is not visible here and keeps its layer 7; the
    // subsector's own position is 0.
    floor->layerIndex = 7;
    r->setLayers();
    EXPECT_EQ(sub->layerIndex, 7);
    floor->layerIndex = -3;
    r->setLayers();
    EXPECT_EQ(sub->layerIndex, 0);
    sub->floor.reset();
    r->setLayers();  // without its floor: its own position
    EXPECT_EQ(sub->layerIndex, 0);

    // The longest chains: a -> b -> c and a free d.
    std::vector<WallPtr> walls;
    for (int k = 0; k < 4; ++k) walls.push_back(wallThrough({k * 400.0, 0, 0}, {k * 400.0, 0, 64},
                                                            {k * 400.0 + 64, 0, 64}, {k * 400.0 + 64, 0, 0}, k));
    auto r2 = rendererOf(Sector::create(2), walls);
    r2->buildDependencyGraph();
    auto& n = *r2->wallGraphNodes;
    n[0]->connectTo(n[1], 1.0);
    n[1]->connectTo(n[2], 1.0);
    r2->sortDependencyGraph();
    r2->computeLengths();
    std::vector<double> depths;
    for (int k = 0; k < 4; ++k) depths.push_back(walls[std::size_t(k)]->sc->wallGraphNode.lock()->depth);
    EXPECT_EQ(depths, (std::vector<double>{0, 1, 2, 0}));
    EXPECT_EQ(r2->sectorDepth, 2);
    EXPECT_TRUE(drawStackCodes().empty());
}

TEST_F(RendererTest, TheOlderOrderings) {
    const auto back = wallThrough({0, 0, 0}, {0, 0, 64}, {64, 0, 64}, {64, 0, 0}, 1);
    const auto front = wallThrough({0, 32, 0}, {0, 32, 64}, {64, 32, 64}, {64, 32, 0}, 2);
    const auto far = wallThrough({400, 0, 0}, {400, 0, 64}, {464, 0, 64}, {464, 0, 0}, 3);
    const auto twin = wallThrough({0, 0, 0}, {0, 0, 64}, {64, 0, 64}, {64, 0, 0}, 4);
    auto s = Sector::create(1);
    auto r = rendererOf(s, {back, front, far});
    const struct {
        WallPtr a, b;
        std::int32_t want;
    } pairs[] = {{front, back, 1}, {back, front, -1}, {back, far, 0}, {back, twin, 0}};
    for (const auto& p : pairs) {
        EXPECT_EQ(r->frontWall(p.a, p.b), p.want) << p.a->id << " " << p.b->id;
        EXPECT_EQ(r->frontWallClip(p.a, p.b), p.want);
    }
    // Smallest corner keys x + y + z / 2: 0, 32 and 400.
    EXPECT_TRUE(r->frontWall2(front, back));
    EXPECT_FALSE(r->frontWall2(back, far));
    EXPECT_TRUE(r->frontWallOLD(back, far));

    // Insertion by frontWall: undecided walls come out in reverse order.
    s->walls = {back, far};
    r->sortWalls();
    EXPECT_EQ(s->walls, (std::vector<WallPtr>{far, back}));
    s->walls = {front, far, back};
    r->sortWalls();
    // back is placed first; far follows it, undecided; front goes before
    // the first wall it lies behind, and lies behind none.
    EXPECT_EQ(s->walls, (std::vector<WallPtr>{back, far, front}));
    ASSERT_TRUE(r->visibleWalls);
    EXPECT_EQ(*r->visibleWalls, s->walls);
    EXPECT_EQ(front->drawStackPosition, 2);
    s->walls = {front, back};
    r->sortWallsX();
    EXPECT_EQ(s->walls, (std::vector<WallPtr>{back, front}));
    s->walls = {far, front, back};
    r->sortWalls2();
    EXPECT_EQ(s->walls, (std::vector<WallPtr>{back, front, far}));
    r->sortWallsOLD();
    EXPECT_EQ(s->walls.size(), 3u);

    // Faces by the cells they cover.
    std::vector<SectorRenderer::FacePtr> faces;
    for (double sum : {96.0, 32.0, 64.0}) {
        faces.push_back(std::make_shared<game::world::WallFace>());
        faces.back()->nodeRCLSum = sum;
    }
    r->visibleWallFaces = faces;
    r->sortWallFacesByTile();
    std::vector<double> sums;
    for (const auto& f : *r->visibleWallFaces) sums.push_back(f->nodeRCLSum);
    EXPECT_EQ(sums, (std::vector<double>{32, 64, 96}));
    EXPECT_EQ(r->frontWallFaceByRCL(faces[0], faces[0]), -1);

    // A subsector that misses the wall.
    const auto sub = ordertest::subsOf(ordertest::subsector({800, 864, 0, 64, 0, 32}), 9);
    EXPECT_EQ(r->wallSubsectorProximity(back, sub), 0);
    EXPECT_TRUE(drawStackCodes().empty());
}

class KeepRendererTest : public KeepRenderTest {};

TEST_F(KeepRendererTest, TheBuildStepsOnTheKeep) {
    auto m = built(keepText);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(drawStackCodes().empty()) << (messages().empty() ? "" : messages().front());
    for (const auto& s : m->sectors) {
        SCOPED_TRACE(s->id);
        auto r = s->renderer;
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->owner.lock(), s);
        EXPECT_EQ(&r->walls(), &s->walls);  // the sector's own list
        ASSERT_TRUE(r->visibleWalls && r->canvases && r->visibleWallFaces);
        std::size_t visible = 0, faces = 0;
        for (const auto& w : s->walls)
            if (w->visible) ++visible, faces += w->wallFaces ? w->wallFaces->size() : 0;
        EXPECT_EQ(r->visibleWalls->size(), visible);
        EXPECT_EQ(r->canvases->size(), visible + s->subsectors.size());
        EXPECT_EQ(r->visibleWallFaces->size(), faces);
        // Walls first, then subsectors; every node stands for its canvas.
        for (std::size_t k = 0; k < r->canvases->size(); ++k)
            EXPECT_EQ((*r->canvases)[k]->isWall(), k < visible);
        EXPECT_EQ(r->sectorDepth, std::int32_t(r->canvases->size()));
        // The sector's lights add their share of what is left of full light.
        double ambient = s->baseAmbient;
        for (const auto& light : s->myLights) ambient += light->sectorAmbient * (1 - ambient);
        EXPECT_DOUBLE_EQ(r->ambient, ambient);
        EXPECT_EQ(r->originX, 3 * 32 - 32);  // view box height 3
        EXPECT_EQ(r->originY, 2 * 64 - 64);
        for (const auto& w : *r->visibleWalls) EXPECT_GE(w->layerIndex, 0);
        for (const auto& sub : s->subsectors) {
            EXPECT_GE(sub->layerIndex, 0);
            if (sub->floor && sub->floor->visible) {
                EXPECT_GE(sub->layerIndex, sub->floor->layerIndex);
            }
        }
    }
    // A wall the sector takes later is seen by the renderer.
    auto hall = m->getSector(0);
    auto extra = ordertest::wallOf(*ordertest::face({0, 0, 0}, {0, 0, 64}, {64, 0, 64}, {64, 0, 0}), 99);
    hall->walls.push_back(extra);
    hall->renderer->makeVisibleWalls();
    EXPECT_EQ(hall->renderer->visibleWalls->back(), extra);
}

TEST_F(KeepRendererTest, TheStoredOrderComesBackAndIsChecked) {
    auto m = built(keepText);
    ASSERT_NE(m, nullptr);
    auto s = m->getSector(1);
    s->buildWIDs();
    ASSERT_TRUE(s->wids);
    auto r = s->renderer;
    const std::vector<WallPtr> computed = *r->visibleWalls;
    std::vector<std::int32_t> layers;
    for (const auto& w : s->walls) layers.push_back(w->layerIndex);
    const std::int32_t depth = r->sectorDepth;
    s->widLayers = depth;

    // The records of the computed build give its order back, listed in
    // any order.
    auto& records = *s->wids;
    std::reverse(records.begin(), records.end());
    for (const auto& w : s->walls) w->layerIndex = -5, w->drawStackPosition = -5;
    r->sortWallsByWIDs();
    r->setLayersByWIDs();
    EXPECT_TRUE(drawStackCodes().empty());
    EXPECT_EQ(*r->visibleWalls, computed);
    EXPECT_EQ(r->sectorDepth, depth);
    std::vector<std::int32_t> restored;
    for (const auto& w : s->walls) restored.push_back(w->layerIndex);
    EXPECT_EQ(restored, layers);  // invisible walls too

    // A record whose position disagrees with the wall's rank.
    r->sectorDepth = 0;
    game::world::WallIndexDataPtr third;
    for (const auto& d : records)
        if (d->visibleWallPosition == 2) third = d;
    ASSERT_NE(third, nullptr);
    third->drawStackPosition = 5;
    r->sortWallsByWIDs();
    EXPECT_EQ(drawStackCodes(), std::vector<std::string>{"SR03"});
    EXPECT_EQ((*game::render::DrawStack::errorStrings)[0].toText(),
              "SR03: WID Wall drawStackPosition integrity check fail keep.1");
    EXPECT_EQ(r->sectorDepth, 0);
    third->drawStackPosition = 2;

    // A record without wall in the middle of the list.
    game::render::DrawStack::resetErrors();
    const auto kept = records[records.size() / 2]->wall;
    records[records.size() / 2]->wall.reset();
    r->sortWallsByWIDs();
    EXPECT_EQ(drawStackCodes(), std::vector<std::string>{"SR02"});
    EXPECT_EQ((*game::render::DrawStack::errorStrings)[0].toText(), "SR02: WID no Wall keep.1");
    std::size_t before = 0;
    for (std::size_t k = 0; k < records.size() / 2; ++k) before += records[k]->visibleWallPosition >= 0;
    EXPECT_EQ(r->visibleWalls->size(), before);
    r->setLayersByWIDs();  // passes over the record without wall
    records[records.size() / 2]->wall = kept;

    // hasSubs false leaves the subsector's layer alone.
    for (const auto& d : records) {
        auto w = d->wall.lock();
        auto sub = w ? w->subsector.lock() : nullptr;
        if (!sub) continue;
        sub->layerIndex = 42;
        d->hasSubs = false;
        r->setLayersByWIDs();
        EXPECT_EQ(sub->layerIndex, 42);
        d->hasSubs = true;
        d->subsLayerIndex = 3;
        r->setLayersByWIDs();
        EXPECT_EQ(sub->layerIndex, 3);
        break;
    }
}

}  // namespace
