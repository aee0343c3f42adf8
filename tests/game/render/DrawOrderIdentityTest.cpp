// The sector renderer's build-time order against the plain reference of
// tests/support/DrawOrderReference.h: for generated sectors of boxes (walls
// and subsectors) and hostile sets of outlines (crossed, degenerate, far off,
// overlapping at slivers, faces without screen area, subsectors without a
// floor or with missing faces), the same edges in the same order, the same
// sorted order of every canvas, wall and subsector, the same draw-stack
// positions, and the same notices of a pair ordered both ways or a cycle.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "OrderTestSupport.h"
#include "RenderTestSupport.h"
#include "runtime/Trace.h"
#include "support/DrawOrderReference.h"

namespace {

namespace ref = draw_order_reference;

struct Set {
    std::vector<std::shared_ptr<game::world::Wall>> walls;
    std::vector<std::shared_ptr<game::world::Subsector>> subs;
};

// Boxes on a grid of slots, each its three seen faces as walls and, for
// every other box, its subsector (outline, floor and six faces).
Set boxes(std::mt19937& random, int count) {
    Set s;
    std::int32_t id = 0;
    for (int k = 0; k < count; ++k) {
        const auto at = [&](int slots) { return double(random() % unsigned(slots)) * 10; };
        const double size = 4 + double(random() % 14), x0 = at(6), y0 = at(6), z0 = at(3);
        const ordertest::Box b{x0, x0 + size, y0, y0 + size, z0, z0 + 2 + double(random() % 12)};
        const auto faces = ordertest::boxFaces(b);
        for (std::size_t f : {std::size_t{0}, std::size_t{1}, std::size_t{2}})
            s.walls.push_back(ordertest::wallOf(*faces[f], ++id));
        if (random() % 2) s.subs.push_back(ordertest::subsOf(ordertest::subsector(b), ++id));
    }
    return s;
}

// Outlines of any shape: most of them star-shaped round a point of a small
// window, wound the way the clipper wants, so that most pairs overlap, at
// any angle and sliver; now and then one is crossed, has a corner twice, all
// its corners on one line or lies far off. World corners at random, and a
// face without screen area (d = 0) among them.
Set hostile(std::mt19937& random, int walls, int subs) {
    const auto corners = [&](int n, std::int32_t* out) {
        std::vector<double> angles(static_cast<std::size_t>(n));
        for (auto& a : angles) a = double(random() % 6283) / 1000;
        std::sort(angles.begin(), angles.end());
        for (int k = 0; k < n; ++k) {
            const double r = 2 + double(random() % 18);
            out[2 * k] = std::int32_t(std::lround(r * std::cos(angles[std::size_t(k)])));
            out[2 * k + 1] = std::int32_t(std::lround(r * std::sin(angles[std::size_t(k)])));
        }
        const unsigned u = random() % 24;
        if (u < 3) std::swap(out[0], out[2]), std::swap(out[1], out[3]);  // crossed
        else if (u < 5) out[4] = out[0], out[5] = out[1];                    // a corner twice
        else if (u < 6) for (int k = 0; k < n; ++k) out[2 * k] = out[0];     // one line
        else if (u < 7) for (int k = 0; k < 2 * n; ++k) out[k] += (k % 2 ? -1 : 1) * (1 << 29);
    };
    const auto real = [&] { return double(std::int32_t(random() % 2001) - 1000) / 16; };
    const auto screen = [&](auto& q) {
        q.x = std::int32_t(random() % 30), q.y = std::int32_t(random() % 30);
        std::int32_t c[12];
        constexpr bool six = requires { q.s5_x; };
        corners(six ? 6 : 4, c);
        q.s0_x = c[0], q.s0_y = c[1], q.s1_x = c[2], q.s1_y = c[3], q.s2_x = c[4], q.s2_y = c[5];
        q.s3_x = c[6], q.s3_y = c[7];
        if constexpr (six) q.s4_x = c[8], q.s4_y = c[9], q.s5_x = c[10], q.s5_y = c[11];
    };
    const auto world = [&](auto& q) {
        double* c[] = {&q.v0_x, &q.v0_y, &q.v0_z, &q.v1_x, &q.v1_y, &q.v1_z,
                       &q.v2_x, &q.v2_y, &q.v2_z, &q.v3_x, &q.v3_y, &q.v3_z};
        for (auto* v : c) *v = real();
        q.b0_x = q.s1_x - q.s0_x, q.b0_y = q.s1_y - q.s0_y, q.b1_x = q.s3_x - q.s0_x, q.b1_y = q.s3_y - q.s0_y;
        q.d = random() % 10 == 0 ? 0.0 : double(q.b0_y) * q.b1_x - double(q.b0_x) * q.b1_y;
    };
    Set s;
    std::int32_t id = 0;
    for (int k = 0; k < walls; ++k) {
        auto w = game::world::Wall::create(nullptr);
        w->id = ++id;
        w->visible = true;
        screen(*w);
        world(*w);
        s.walls.push_back(w);
    }
    for (int k = 0; k < subs; ++k) {
        auto floor = game::world::Wall::create(nullptr);
        floor->id = ++id;
        screen(*floor);
        world(*floor);
        floor->nx = real(), floor->ny = real(), floor->nz = random() % 4 ? 1.0 : 0.0;
        auto sub = game::world::Subsector::create(nullptr, floor);
        if (random() % 6 == 0) sub->floor = nullptr;
        screen(*sub);
        for (int f = 0; f < 6; ++f) {
            if (random() % 7 == 0) {
                sub->psuedoWalls.push_back(nullptr);
                continue;
            }
            auto face = std::make_shared<game::render::PsuedoWall>();
            screen(*face);
            world(*face);
            sub->psuedoWalls.push_back(face);
        }
        s.subs.push_back(sub);
    }
    return s;
}

struct Counts {
    int sets = 0, edges = 0, bothWays = 0, cycles = 0;
};

// Builds the set's order in a sector of its own and holds it to the
// reference, element by element.
void compare(const Set& set, int seed, Counts& counts) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    game::render::DrawStack::resetErrors();
    render_test::CycleNotices notices;
    const auto s = ordertest::sortedSector(seed, set.walls, set.subs);
    const auto& r = s->renderer;
    ASSERT_TRUE(r->canvases);
    const ref::Order want = ref::reference(*r->canvases);
    const ref::Order got = ref::ofRenderer(*r);
    ASSERT_EQ(got.edges.size(), want.edges.size());
    for (std::size_t k = 0; k < want.edges.size(); ++k) EXPECT_EQ(got.edges[k], want.edges[k]) << "canvas " << k;
    EXPECT_EQ(got.sorted, want.sorted);
    // A cycle is told by a notice, not reported: the sector is ordered all
    // the same.
    EXPECT_TRUE(render_test::drawStackCodes().empty());
    EXPECT_EQ(notices.has("SR01"), want.bothWays);
    EXPECT_EQ(notices.has("SR00"), want.cycle);
    // The walls in the sorted order, numbered as draw-stack positions.
    std::vector<std::shared_ptr<game::world::Wall>> walls;
    for (std::size_t k : want.sorted)
        if (const auto& c = (*r->canvases)[k]; c->isWall()) walls.push_back(c->wall.lock());
    ASSERT_TRUE(r->visibleWalls);
    EXPECT_EQ(*r->visibleWalls, walls);
    for (std::size_t k = 0; k < walls.size(); ++k) EXPECT_EQ(walls[k]->drawStackPosition, std::int32_t(k));
    ++counts.sets;
    for (const auto& e : want.edges) counts.edges += int(e.size());
    counts.bothWays += want.bothWays;
    counts.cycles += want.cycle;
}

class DrawOrderIdentity : public ::testing::Test {
protected:
    void SetUp() override {
        render_test::resetRenderer();
        runtime::setTraceSink([](const runtime::TracePosition&, const std::string&, const std::string&) {});
    }
    void TearDown() override {
        runtime::setTraceSink(nullptr);
        game::render::DrawStack::resetErrors();
        render_test::resetRenderer();
    }
};

TEST_F(DrawOrderIdentity, GeneratedSectorsOfBoxesAreOrderedAsTheReferenceOrdersThem) {
    Counts counts;
    for (int seed = 0; seed < 40; ++seed) {
        std::mt19937 random(std::uint32_t(7001 + seed));
        compare(boxes(random, 2 + seed % 14), seed, counts);
    }
    // Most sectors are ordered throughout; the boxes stand in each other.
    EXPECT_EQ(counts.sets, 40);
    EXPECT_GT(counts.edges, 1000);
    EXPECT_GT(counts.bothWays + counts.cycles, 0);
    EXPECT_LT(counts.bothWays + counts.cycles, 40);
}

TEST_F(DrawOrderIdentity, HostileOutlinesAreOrderedAsTheReferenceOrdersThem) {
    Counts counts;
    for (int seed = 0; seed < 120; ++seed) {
        std::mt19937 random(std::uint32_t(9001 + seed));
        const int walls = int(random() % 24), subs = int(random() % 6);
        compare(hostile(random, walls, subs), seed, counts);
    }
    std::cout << "[ hostile  ] " << counts.sets << " sets, " << counts.edges << " edges, " << counts.bothWays
              << " both ways, " << counts.cycles << " cycles\n";
    EXPECT_EQ(counts.sets, 120);
    EXPECT_GT(counts.edges, 500);
    EXPECT_GT(counts.bothWays, 0);
}

// A set small enough that no pair conflicts: the graph is sorted whole.
TEST_F(DrawOrderIdentity, AStairOfBoxesIsSortedWhole) {
    Set set;
    std::int32_t id = 0;
    for (int k = 0; k < 6; ++k) {
        const double x = 12.0 * k;
        const ordertest::Box b{x, x + 10, 0, 10, 0, 4.0 + 4 * k};
        for (const auto& f : ordertest::boxFaces(b)) set.walls.push_back(ordertest::wallOf(*f, ++id));
        set.subs.push_back(ordertest::subsOf(ordertest::subsector(b), ++id));
    }
    Counts counts;
    compare(set, 0, counts);
    EXPECT_EQ(counts.bothWays + counts.cycles, 0);
    EXPECT_GT(counts.edges, 20);
}

}  // namespace
