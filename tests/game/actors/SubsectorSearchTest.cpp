// The subsector search of a game actor's placement against the plain scan
// of the sector's floor list, entry by entry, over random floors, lists and
// points; and a list changed between searches.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "game/actors/SubsectorSearch.h"
#include "game/map/Sector.h"
#include "game/world/Subsector.h"
#include "game/world/Wall.h"

namespace subsector_search_test {

using game::actors::SubsectorSearch;
using game::map::Sector;
using game::world::Subsector;
using game::world::Wall;
using Result = SubsectorSearch::Result;

struct Answer {
    Result result;
    const Subsector* subsector;
};

/// Every entry in list order: the first floor whose box the square
/// overlaps strictly, replaced by a later one of a larger draw-stack
/// position, which is bad while the pick's position is negative.
Answer scan(const Sector& s, double x, double y, double h) {
    const Wall* pick = nullptr;
    for (const auto& f : s.subFloors) {
        if (!f) continue;
        if (!(x - h < f->v2_x && x + h > f->v0_x && y - h < f->v2_y && y + h > f->v0_y)) continue;
        if (pick && !(pick->drawStackPosition < f->drawStackPosition)) continue;
        if (pick && pick->drawStackPosition < 0) return {Result::Bad, nullptr};
        pick = f.get();
    }
    if (!pick) return {Result::None, nullptr};
    return {Result::Found, pick->subsector.lock().get()};
}

Answer search(const Sector& s, double x, double y, double h) {
    std::shared_ptr<Subsector> out;
    const Result r = SubsectorSearch::find(s, x, y, h, out);
    return {r, r == Result::Found ? out.get() : nullptr};
}

/// A floor wall over the box, with a subsector of its own.
struct Floor {
    std::shared_ptr<Wall> wall = std::make_shared<Wall>();
    std::shared_ptr<Subsector> subsector = std::make_shared<Subsector>();
    Floor(double x0, double y0, double x1, double y1, std::int32_t position) {
        wall->v0_x = x0, wall->v0_y = y0, wall->v2_x = x1, wall->v2_y = y1;
        wall->drawStackPosition = position;
        wall->subsector = subsector;
    }
};

class SubsectorSearchTest : public ::testing::Test {
protected:
    void SetUp() override { SubsectorSearch::reset(); }
    void TearDown() override { SubsectorSearch::reset(); }

    std::mt19937 random{2026};
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); }
    int between(int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); }

    /// Floors of random boxes on cell edges and positions (some unset).
    std::vector<Floor> floors(int n) {
        std::vector<Floor> out;
        for (int i = 0; i < n; ++i) {
            const double x0 = 32 * between(0, 6), y0 = 32 * between(0, 6);
            out.emplace_back(x0, y0, x0 + 32 * between(1, 4), y0 + 32 * between(1, 4),
                             between(0, 9) == 0 ? -1 : between(0, 4));
        }
        return out;
    }
    /// Each floor in runs, some repeated apart from their first run, and a
    /// few empty entries.
    std::vector<std::shared_ptr<Wall>> listOf(const std::vector<Floor>& fs) {
        std::vector<std::shared_ptr<Wall>> list;
        for (const auto& f : fs) {
            for (int k = between(1, 12); k > 0; --k) list.push_back(f.wall);
            if (between(0, 3) == 0) list.push_back(nullptr);
            if (between(0, 2) == 0) list.push_back(fs[std::size_t(between(0, int(fs.size()) - 1))].wall);
        }
        return list;
    }
    void expectSameAnswers(const Sector& s, int points) {
        const double halves[] = {0, 0.8, 8, 20};
        for (int i = 0; i < points; ++i) {
            // Points on and off the cell edges.
            const double x = between(0, 1) ? 16.0 * between(0, 16) : uniform(-8, 264);
            const double y = between(0, 1) ? 16.0 * between(0, 16) : uniform(-8, 264);
            const double h = halves[between(0, 3)];
            const Answer want = scan(s, x, y, h), got = search(s, x, y, h);
            ASSERT_EQ(got.result, want.result) << "at " << x << "," << y << " half-width " << h;
            ASSERT_EQ(got.subsector, want.subsector) << "at " << x << "," << y << " half-width " << h;
        }
    }
};

TEST_F(SubsectorSearchTest, AgreesWithTheScanOfEveryEntryOverRandomFloorsAndPoints) {
    int found = 0, bad = 0, none = 0;
    for (int round = 0; round < 60; ++round) {
        const auto fs = floors(between(1, 8));
        const auto s = Sector::create(round);
        s->subFloors = listOf(fs);
        expectSameAnswers(*s, 200);
        for (int i = 0; i < 50; ++i) {
            const Result r = scan(*s, uniform(0, 256), uniform(0, 256), 8).result;
            found += r == Result::Found, bad += r == Result::Bad, none += r == Result::None;
        }
    }
    // The rounds reach every outcome.
    EXPECT_GT(found, 0);
    EXPECT_GT(bad, 0);
    EXPECT_GT(none, 0);
}

TEST_F(SubsectorSearchTest, FollowsTheListAndTheFloorsAsTheyChange) {
    const auto fs = floors(6);
    Floor top(0, 0, 256, 256, 9);
    const auto s = Sector::create(1);
    s->subFloors = listOf(fs);
    expectSameAnswers(*s, 100);

    // An entry replaced in place, the list's length and storage unchanged.
    s->subFloors[0] = top.wall;
    expectSameAnswers(*s, 100);
    EXPECT_EQ(search(*s, 5, 5, 0).subsector, top.subsector.get());

    // A list of the same length written over the old one.
    const auto others = floors(6);
    auto list = listOf(others);
    list.resize(s->subFloors.size(), others[0].wall);
    s->subFloors = list;
    expectSameAnswers(*s, 100);

    // A floor appended; then a floor's box and position changed in place.
    s->subFloors.push_back(top.wall);
    expectSameAnswers(*s, 100);
    EXPECT_EQ(search(*s, 100, 100, 0).subsector, top.subsector.get());
    top.wall->drawStackPosition = -1;
    top.wall->v2_x = 64;
    expectSameAnswers(*s, 100);

    // No floors at all.
    s->subFloors.clear();
    EXPECT_EQ(search(*s, 5, 5, 8).result, Result::None);
}

TEST_F(SubsectorSearchTest, KeepsEachSectorApart) {
    const auto a = floors(4), b = floors(4);
    const auto sa = Sector::create(1), sb = Sector::create(2);
    sa->subFloors = listOf(a);
    sb->subFloors = listOf(b);
    for (int i = 0; i < 4; ++i) {
        expectSameAnswers(*sa, 50);
        expectSameAnswers(*sb, 50);
    }
}

}  // namespace subsector_search_test
