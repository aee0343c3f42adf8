// The computed draw order against a z-buffer: every sector painted in the
// order its draw stack shows its walls must leave, at every pixel, the wall
// nearest to the viewer on top. The fixture sectors (the keep: a pillar,
// floors, a door, a window, stairs; the room: pillars, a window, a door, a
// statue, a half pillar, stairs) are painted without a single mis-ordered
// pixel; a thousand generated sectors of cell walls report their count, and
// every pixel left is one the pairwise tests' own rules leave unordered.

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "OrderTestSupport.h"
#include "RenderTestSupport.h"
#include "game/render/SortableCanvas.h"
#include "runtime/Trace.h"

namespace {

using game::render::SortableCanvas;
using render_test::KeepRenderTest;
using render_test::paintAndCompare;

class DepthOrderReference : public KeepRenderTest {};

TEST_F(DepthOrderReference, TheFixtureSectorsArePaintedInDepthOrder) {
    const std::string room = render_test::fixtureText("room.xml");
    ASSERT_FALSE(room.empty()) << "tests/game/render/fixtures/room.xml not found";
    const struct {
        std::string text, name;
        std::size_t sectors;
    } maps[] = {{keepText, "keep", 2}, {room, "room", 1}};
    for (const auto& m : maps) {
        SCOPED_TRACE(m.name);
        clearErrors();
        auto built = this->built(m.text, m.name);
        ASSERT_NE(built, nullptr) << (messages().empty() ? "" : messages().front());
        EXPECT_TRUE(render_test::drawStackCodes().empty()) << (messages().empty() ? "" : messages().front());
        ASSERT_EQ(built->sectors.size(), m.sectors);
        for (const auto& s : built->sectors) {
            SCOPED_TRACE("sector " + std::to_string(s->id));
            const auto quads = render_test::drawnWalls(*s);
            EXPECT_GE(quads.size(), 3u);
            const auto r = paintAndCompare(quads);
            EXPECT_GT(r.pixels, 1000);
            EXPECT_EQ(r.misordered, 0);
            for (const auto& [painted, nearest] : r.pairs)
                ADD_FAILURE() << "wall " << painted << " painted over the nearer wall " << nearest;
        }
    }
}

// ---------------------------------------------------------------------------
// Generated sectors of a grid of 3 x 3 cells on 2 levels. Every other sector
// is of map cells: each cell empty, a block, a floor or a low block, with
// the faces the viewer sees of each (top, +x, +y) less those hidden against
// a neighbouring block. The others are of free boxes: a box of its own size
// and place inside each taken cell, so the walls of different cells never
// cross but meet at any angle of overlap and any sliver.

constexpr double kCell = 8;

struct Generated {
    std::vector<std::shared_ptr<game::world::Wall>> walls;
};

Generated generateBoxes(std::mt19937& random) {
    constexpr int N = 3, L = 2;
    constexpr double kSlot = 12;
    Generated g;
    std::int32_t id = 0;
    const auto add = [&](ordertest::Vec a, ordertest::Vec b, ordertest::Vec c, ordertest::Vec d, ordertest::Vec n) {
        g.walls.push_back(ordertest::wallOf(*ordertest::face(a, b, c, d, n), ++id));
    };
    const auto extent = [&](double base, double& lo, double& hi) {
        const double size = 2 + double(random() % 10);
        lo = base + double(random() % unsigned(kSlot - size + 1));
        hi = lo + size;
    };
    for (int l = 0; l < L; ++l)
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                if (random() % 2) continue;
                double x0, x1, y0, y1, z0, z1;
                extent(x * kSlot, x0, x1);
                extent(y * kSlot, y0, y1);
                extent(l * kSlot, z0, z1);
                add({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {0, 0, 1});
                add({x1, y0, z0}, {x1, y0, z1}, {x1, y1, z1}, {x1, y1, z0}, {1, 0, 0});
                add({x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {0, 1, 0});
            }
    return g;
}

Generated generateCells(std::mt19937& random) {
    enum Kind { Empty, Block, Floor, Low };
    constexpr int N = 3, L = 2;
    Kind cells[L][N][N];
    for (auto& level : cells)
        for (auto& row : level)
            for (auto& c : row) {
                const unsigned u = random() % 10;
                c = u < 5 ? Empty : u < 7 ? Block : u < 9 ? Floor : Low;
            }
    const auto block = [&](int l, int y, int x) {
        return l >= 0 && l < L && y >= 0 && y < N && x >= 0 && x < N && cells[l][y][x] == Block;
    };
    const auto taken = [&](int l, int y, int x) { return l < L && cells[l][y][x] != Empty; };
    Generated g;
    std::int32_t id = 0;
    const auto add = [&](ordertest::Vec a, ordertest::Vec b, ordertest::Vec c, ordertest::Vec d, ordertest::Vec n) {
        g.walls.push_back(ordertest::wallOf(*ordertest::face(a, b, c, d, n), ++id));
    };
    for (int l = 0; l < L; ++l)
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                const Kind k = cells[l][y][x];
                if (k == Empty) continue;
                const double x0 = x * kCell, x1 = x0 + kCell, y0 = y * kCell, y1 = y0 + kCell, z0 = l * kCell;
                const double z1 = k == Block ? z0 + kCell : k == Low ? z0 + kCell / 2 : z0;
                // A block's top is the floor of what stands on it.
                if (!(k == Block && taken(l + 1, y, x)))
                    add({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {0, 0, 1});
                if (k == Floor) continue;
                if (!(k == Block && block(l, y, x + 1)))
                    add({x1, y0, z0}, {x1, y0, z1}, {x1, y1, z1}, {x1, y1, z0}, {1, 0, 0});
                if (!(k == Block && block(l, y + 1, x)))
                    add({x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {0, 1, 0});
            }
    return g;
}

// A thousand sectors in twenty runs of 50, each from its own seed.
class DepthOrderGenerated : public ::testing::TestWithParam<int> {};

TEST_P(DepthOrderGenerated, SectorsOfCellWalls) {
    render_test::resetRenderer();
    game::render::DrawStack::resetErrors();
    runtime::setTraceSink([](const runtime::TracePosition&, const std::string&, const std::string&) {});
    std::mt19937 random(std::uint32_t(2027 + GetParam()));
    long pixels = 0, misordered = 0, ties = 0, sectors = 0;
    // Why a pixel is left: the pair was never ordered by the pairwise test
    // (its screen overlap too thin for the test's tolerances), or the
    // sector's order met a cycle and left an edge of it out.
    std::map<std::string, long> reasons;
    for (int n = 0; n < 50; ++n) {
        game::render::DrawStack::resetErrors();
        const Generated g = n % 2 ? generateBoxes(random) : generateCells(random);
        if (g.walls.empty()) continue;
        ++sectors;
        render_test::CycleNotices notices;
        const auto s = ordertest::sortedSector(n, g.walls);
        s->renderer->setLayers();
        EXPECT_TRUE(render_test::drawStackCodes().empty());
        const bool cycle = !notices.codes.empty();
        const auto painted = paintAndCompare(render_test::drawnWalls(*s));
        pixels += painted.pixels;
        ties += painted.ties;
        misordered += painted.misordered;
        for (const auto& [top, nearest] : painted.pairs) {
            const auto& wt = g.walls[std::size_t(top - 1)];
            const auto& wn = g.walls[std::size_t(nearest - 1)];
            const std::int32_t said = SortableCanvas::wallProximityTest(*wn, *wt);
            std::string why = cycle ? "cycle left out" : said == 0 ? "pair not ordered by the test" : "departure";
            ++reasons[why];
        }
    }
    runtime::setTraceSink(nullptr);
    std::cout << "[ depth    ] " << sectors << " sectors, " << pixels << " pixels, " << misordered
              << " mis-ordered, " << ties << " level";
    for (const auto& [why, count] : reasons) std::cout << "; " << why << ": " << count;
    std::cout << "\n";
    EXPECT_GT(sectors, 40);
    EXPECT_EQ(reasons["departure"], 0);
    EXPECT_LE(double(misordered), 0.001 * double(pixels));
}

INSTANTIATE_TEST_SUITE_P(AThousand, DepthOrderGenerated, ::testing::Range(0, 20));

}  // namespace
