// The searches' open list against a plain reference: random pushes and pops
// (repeated and negative f, infinities, -0) give the entries in the order
// of a sort by (f, order), while the list grows and shrinks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "game/ai/OpenList.h"

namespace {

using game::ai::OpenList;

struct Item {
    int id;
};

TEST(OpenList, GivesTheSmallestFThenTheSmallestOrder) {
    const double inf = std::numeric_limits<double>::infinity();
    const double fs[] = {0.0, -0.0, 1.0, 1.0, -2.5, 3.25, 1e300, -1e300, inf, -inf, 5e-324, -5e-324, 2.0};
    std::mt19937 rng(77);
    std::vector<Item> items(64);
    for (int round = 0; round < 200; ++round) {
        OpenList<Item> list;
        struct Ref {
            double f;
            std::uint64_t order;
            Item* node;
        };
        std::vector<Ref> ref;
        std::uint64_t order = 0;
        // Some rounds long enough that the heap and its table of orders
        // grow several times.
        const int steps = round % 25 == 0 ? 4000 : 300;
        for (int step = 0; step < steps; ++step) {
            if (ref.empty() || rng() % 3) {
                const double f = fs[rng() % (sizeof fs / sizeof fs[0])];
                // Orders repeat as the tile search's places do, each with
                // its one node.
                const std::uint64_t o = rng() % 4 ? order++ : order / 2;
                Item* item = &items[o % items.size()];
                list.push(f, o, item);
                ref.push_back({f, o, item});
            } else {
                auto best = std::min_element(ref.begin(), ref.end(), [](const Ref& a, const Ref& b) {
                    return a.f < b.f || (a.f == b.f && a.order < b.order);
                });
                const auto top = list.top();
                ASSERT_EQ(top.f, best->f) << "round " << round;
                ASSERT_EQ(top.order, best->order) << "round " << round;
                ASSERT_EQ(top.node, best->node) << "round " << round;
                list.pop();
                const auto gone = std::find_if(ref.begin(), ref.end(), [&](const Ref& r) {
                    return r.f == top.f && r.order == top.order && r.node == top.node;
                });
                ref.erase(gone);
            }
            ASSERT_EQ(list.size(), ref.size());
        }
    }
}

}  // namespace
