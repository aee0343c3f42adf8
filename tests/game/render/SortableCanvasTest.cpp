// Sortable canvases: kinds, labels, the back reference of a wall item and the
// dispatch of the pairwise tests over the walls and subsectors they wrap.

#include <gtest/gtest.h>

#include "OrderTestSupport.h"
#include "game/render/ClipManager.h"
#include "game/render/DrawStack.h"
#include "game/render/SortableCanvas.h"
#include "runtime/Trace.h"


namespace {

using game::render::ClipManager;
using game::render::DrawStack;
using game::render::SortableCanvas;
using game::render::SortableCanvasPtr;
using namespace ordertest;

// Wraps walls and subsectors made from boxes in SortableCanvas items and checks that the pairwise
// tests on the items agree with the geometric tests on the bare faces and boxes. ClipManager and
// DrawStack keep their state in statics, so it is reset before and after a test, and no report is
// carried into the next one. An item holds its wall weakly, so a test keeps the wall records in
// variables of its own while it compares the items.
class SortableCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClipManager::resetStatics();
        DrawStack::resetStatics();
    }
    void TearDown() override {
        ClipManager::resetStatics();
        DrawStack::resetStatics();
    }

    static std::vector<std::string> codes() {
        std::vector<std::string> out;
        for (const auto& c : *DrawStack::errorCodes) out.push_back(c.toText());
        return out;
    }
};

// Sets the kind by hand instead of calling makeWall() or makeSubs(), so the item has no record
// behind it and may be of a kind such as 3, 9 or -1 that is neither wall, subsector nor root.
SortableCanvasPtr item(std::int32_t type) {
    auto c = std::make_shared<SortableCanvas>();
    c->type = type;
    return c;
}

TEST_F(SortableCanvasTest, KindsAndLabels) {
    auto fresh = std::make_shared<SortableCanvas>();
    EXPECT_TRUE(fresh->isWall());
    EXPECT_EQ(fresh->string_id(), "Wall null");  // a wall item without its wall
    const auto w = wallOf(*boxFaces({0, 64, 0, 64, 0, 32})[0], 12);
    const auto s = subsOf(subsector({0, 64, 0, 64, 0, 32}), 5);
    auto wi = std::make_shared<SortableCanvas>(), si = std::make_shared<SortableCanvas>();
    wi->makeWall(w);
    si->makeSubs(s);
    struct {
        SortableCanvasPtr c;
        bool wall, subs, root;
        const char* label;
    } rows[] = {
        {wi, true, false, false, "Wall 12"},
        {si, false, true, false, "Subs 5"},
        {[] { auto r = std::make_shared<SortableCanvas>(); r->makeRoot(); return r; }(), false, false, true,
         "INVALID!"},
        {item(3), false, false, false, "INVALID!"},
        {item(-1), false, false, false, "INVALID!"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(r.c->isWall(), r.wall);
        EXPECT_EQ(r.c->isSubs(), r.subs);
        EXPECT_EQ(r.c->isRoot(), r.root);
        EXPECT_EQ(r.c->string_id(), r.label);
    }
    // The wall owns the item through sc while the item has only a weak pointer back, so the pair
    // forms no cycle.
    EXPECT_EQ(w->sc, wi);
    EXPECT_EQ(s->sc, nullptr);  // a subsector gets no back reference
    // A second wall: both point at the item, which wraps the last.
    const auto w2 = wallOf(*boxFaces({0, 64, 0, 64, 0, 32})[1], 13);
    wi->makeWall(w2);
    EXPECT_EQ(w->sc, wi);
    EXPECT_EQ(w2->sc, wi);
    EXPECT_EQ(wi->string_id(), "Wall 13");
    EXPECT_EQ(SortableCanvas::SC_TINY_ANGLE, 0.017453293);
}

TEST_F(SortableCanvasTest, RootsGoFirstAndUnknownPairsAreReported) {
    const auto root = item(SortableCanvas::SC_ROOT), other = item(SortableCanvas::SC_ROOT);
    const auto wall = item(SortableCanvas::SC_WALL), odd = item(9);
    // -1 means that the first argument goes first and 1 that the second does, so swapping the
    // arguments swaps the sign. The root is recognised before the other kind is judged: the pair
    // with kind 9 gives -1 and no report.
    EXPECT_EQ(SortableCanvas::proximityTest(root, wall), -1);
    EXPECT_EQ(SortableCanvas::proximityTest(wall, root), 1);
    EXPECT_EQ(SortableCanvas::proximityTest(root, odd), -1);
    EXPECT_EQ(SortableCanvas::proximityOverlap(root, wall), -1.0);
    EXPECT_EQ(SortableCanvas::proximityOverlap(odd, root), 1.0);
    EXPECT_TRUE(codes().empty());
    // Items without their records are not ordered, and that is no error.
    EXPECT_EQ(SortableCanvas::proximityTest(wall, item(SortableCanvas::SC_SUBS)), 0);
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(SortableCanvas::proximityTest(root, other), 0);
    EXPECT_EQ(SortableCanvas::proximityTest(odd, wall), 0);
    EXPECT_EQ(SortableCanvas::proximityOverlap(root, other), 0.0);
    EXPECT_EQ(SortableCanvas::proximityTest(nullptr, wall), 0);
    // In call order: two roots, kind 9 against a wall, the overlap of two roots under its own code
    // SC01, and the null item, which is reported like an unknown kind instead of being
    // dereferenced.
    EXPECT_EQ(codes(), (std::vector<std::string>{"SC00", "SC00", "SC01", "SC00"}));
    EXPECT_EQ(DrawStack::errorString, "SC00: SortableCanvas proximityTest given unknown type,type pair");
}

TEST_F(SortableCanvasTest, RecordsAreComparedLikeTheirGeometry) {
    const Box boxes[] = {{0, 64, 0, 64, 0, 32}, {80, 144, 0, 64, 0, 32}, {0, 64, 80, 144, 0, 32}};
    std::vector<SortableCanvasPtr> walls, subs;
    // These vectors keep the records alive. Entries i of walls, wallRecords and faces belong
    // together, as do entries k of subs, subsRecords and boxesAsSubs; the loops below rely on that
    // pairing.
    std::vector<std::shared_ptr<game::world::Wall>> wallRecords;
    std::vector<std::shared_ptr<game::world::Subsector>> subsRecords;
    std::vector<PsuedoWallPtr> faces;
    std::vector<Subsector> boxesAsSubs;
    std::int32_t id = 0;
    for (const Box& b : boxes) {
        for (const auto& f : boxFaces(b)) {
            faces.push_back(f);
            wallRecords.push_back(wallOf(*f, ++id));
            walls.push_back(std::make_shared<SortableCanvas>());
            walls.back()->makeWall(wallRecords.back());
        }
        boxesAsSubs.push_back(subsector(b));
        subsRecords.push_back(subsOf(boxesAsSubs.back(), ++id));
        subs.push_back(std::make_shared<SortableCanvas>());
        subs.back()->makeSubs(subsRecords.back());
    }
    int ordered = 0;
    for (std::size_t i = 0; i < walls.size(); ++i)
        for (std::size_t j = 0; j < walls.size(); ++j) {
            const int got = SortableCanvas::proximityTest(walls[i], walls[j]);
            EXPECT_EQ(got, SortableCanvas::wallProximityTest(*faces[i], *faces[j])) << i << "," << j;
            // Counts the pairs with a definite order. Without the check after the loop, two tests
            // that both answered 0 for everything would pass the comparison.
            ordered += got != 0;
        }
    EXPECT_GT(ordered, 20);
    for (std::size_t i = 0; i < walls.size(); ++i)
        for (std::size_t k = 0; k < subs.size(); ++k) {
            SCOPED_TRACE(std::to_string(i) + " against " + std::to_string(k));
            const int ws = SortableCanvas::proximityTest(walls[i], subs[k]);
            EXPECT_EQ(ws, -SortableCanvas::proximityTest(subs[k], walls[i]));
            // The geometric test for a wall and a subsector has the opposite sign: where it gives
            // 1, the items give -1 as (wall, subsector) and 1 as (subsector, wall). The overlap
            // below follows the same rule.
            EXPECT_EQ(ws, -SortableCanvas::wallSubsProximityTest(*faces[i], boxesAsSubs[k]));
            const double area = SortableCanvas::wallSubsProximityOverlap(*faces[i], boxesAsSubs[k]);
            EXPECT_EQ(SortableCanvas::proximityOverlap(walls[i], subs[k]), -area);
            EXPECT_EQ(SortableCanvas::proximityOverlap(subs[k], walls[i]), area);
        }
    for (std::size_t k = 0; k < subs.size(); ++k)
        for (std::size_t m = 0; m < subs.size(); ++m)
            EXPECT_EQ(SortableCanvas::proximityTest(subs[k], subs[m]),
                      SortableCanvas::subsProximityTest(boxesAsSubs[k], boxesAsSubs[m]));
    EXPECT_EQ(SortableCanvas::proximityTest(subs[0], subs[1]), 1);  // the box beyond x is in front
    EXPECT_TRUE(codes().empty());
    // A wall record that is gone gives no order.
    wallRecords[0].reset();
    // wallRecords had the last strong reference, so the item's pointer has expired although the
    // item is still of the wall kind. The pair then counts as unordered, like items that never had
    // a record.
    EXPECT_EQ(walls[0]->wall.lock(), nullptr);
    EXPECT_EQ(SortableCanvas::proximityTest(walls[0], subs[0]), 0);
}

TEST_F(SortableCanvasTest, TheOverlapOfTwoWallsIsTracedWithBothQuads) {
    const auto a = boxFaces({0, 64, 0, 64, 0, 32})[0], b = boxFaces({32, 96, 0, 64, 0, 32})[0];
    std::vector<std::string> lines;
    runtime::setTraceSink([&](const runtime::TracePosition&, const std::string& text, const std::string&) {
        lines.push_back(text);
    });
    const double area = SortableCanvas::wallProximityOverlap(*a, *b);
    // The sink is global and its lambda refers to the local lines, so it has to go before the
    // function can return, also through the ASSERT below.
    runtime::setTraceSink(nullptr);
    EXPECT_GT(area, 0);
    ASSERT_EQ(lines.size(), 4u);
    const auto q = quadOf(*a);
    std::string want = "A ";
    // Builds the traced form: the eight coordinates of the four corners, cut to whole numbers
    // towards zero (12.9 gives 12) and joined by commas, with none before the first.
    for (std::size_t i = 0; i < 4; ++i)
        want += (i ? "," : "") + std::to_string(int(q[i].first)) + "," + std::to_string(int(q[i].second));
    EXPECT_EQ(lines[0], want);
    EXPECT_EQ(lines[1].rfind("B ", 0), 0u);
    // Quads that do not meet trace nothing and measure 0.
    const auto far = boxFaces({400, 464, 0, 64, 0, 32})[0];
    lines.clear();
    EXPECT_EQ(SortableCanvas::wallProximityOverlap(*a, *far), 0.0);
}

}  // namespace
