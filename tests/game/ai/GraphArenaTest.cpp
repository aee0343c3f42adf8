// The memory of a graph's nodes: room is handed out packed
// and aligned, taken again after a free, and outlives the graph while any
// of its objects is held.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "game/ai/GraphArena.h"
#include "game/ai/HashGraph.h"

namespace {

using game::ai::GraphArena;
using game::ai::GraphConnection;
using game::ai::GraphNode;
using game::ai::HashGraph;

struct alignas(64) Wide {
    double v[3] = {1, 2, 3};
};

TEST(GraphArena, BlocksAreAlignedPackedAndTakenAgainOnceFreed) {
    auto arena = std::make_shared<GraphArena>();
    std::vector<std::shared_ptr<Wide>> wide;
    std::vector<std::shared_ptr<int>> small;
    for (int i = 0; i < 200; ++i) {
        wide.push_back(GraphArena::make<Wide>(arena));
        small.push_back(GraphArena::make<int>(arena, i));
    }
    for (const auto& w : wide) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(w.get()) % 64, 0u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(*small[i], i);
    // Objects of one size follow one another, whatever was made between.
    const auto step = reinterpret_cast<std::uintptr_t>(small[1].get()) - reinterpret_cast<std::uintptr_t>(small[0].get());
    EXPECT_LT(step, 64u);
    EXPECT_EQ(arena->blocksInUse(), 400u);
    const std::size_t reserved = arena->bytesReserved();

    // Made and freed again and again: the same room, nothing more taken.
    std::set<const void*> seen;
    for (int round = 0; round < 1000; ++round) {
        wide.pop_back();
        wide.push_back(GraphArena::make<Wide>(arena));
        seen.insert(wide.back().get());
    }
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(arena->bytesReserved(), reserved);
    wide.clear();
    small.clear();
    EXPECT_EQ(arena->blocksInUse(), 0u);
    // Without an arena the object is an ordinary one.
    EXPECT_EQ(*GraphArena::make<int>(nullptr, 7), 7);
}

// Every size and alignment the arena keeps: each block is its own room
// (no two overlap, each as large as asked), and once all are given back
// the same requests take no more from the heap.
TEST(GraphArena, EverySizeAndAlignmentGetsItsOwnRoomAndTakesItAgain) {
    GraphArena arena;
    struct Block {
        std::uintptr_t at;
        std::size_t bytes, alignment;
    };
    std::vector<Block> blocks;
    auto takeAll = [&] {
        for (const std::size_t alignment : {std::size_t(1), std::size_t(8), std::size_t(16), std::size_t(64)})
            for (std::size_t bytes = 1; bytes <= GraphArena::LARGEST_BLOCK; bytes += bytes < 64 ? 1 : 24) {
                void* p = arena.allocate(bytes, alignment);
                ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignment, 0u);
                std::memset(p, int(bytes & 0xff), bytes);
                blocks.push_back({reinterpret_cast<std::uintptr_t>(p), bytes, alignment});
            }
    };
    takeAll();
    auto sorted = blocks;
    std::sort(sorted.begin(), sorted.end(), [](const Block& a, const Block& b) { return a.at < b.at; });
    for (std::size_t i = 1; i < sorted.size(); ++i)
        ASSERT_LE(sorted[i - 1].at + sorted[i - 1].bytes, sorted[i].at) << sorted[i - 1].bytes;
    EXPECT_EQ(arena.blocksInUse(), blocks.size());
    const std::size_t reserved = arena.bytesReserved();
    for (const Block& b : blocks) arena.deallocate(reinterpret_cast<void*>(b.at), b.bytes, b.alignment);
    EXPECT_EQ(arena.blocksInUse(), 0u);
    blocks.clear();
    takeAll();
    EXPECT_EQ(arena.bytesReserved(), reserved);
    for (const Block& b : blocks) arena.deallocate(reinterpret_cast<void*>(b.at), b.bytes, b.alignment);
    // Beyond the largest block the heap serves the request itself.
    void* big = arena.allocate(GraphArena::LARGEST_BLOCK + 1, 8);
    EXPECT_EQ(arena.bytesReserved(), reserved);
    arena.deallocate(big, GraphArena::LARGEST_BLOCK + 1, 8);
}

TEST(GraphArena, ANodeHeldOutlivesItsGraph) {
    std::shared_ptr<GraphNode> kept;
    std::weak_ptr<GraphArena> arena;
    {
        auto g = std::make_shared<HashGraph>();
        arena = g->arena;
        for (int c = 0; c < 100; ++c) g->add(g->makeNode(0, c, "n" + std::to_string(c)));
        for (int c = 0; c + 1 < 100; ++c) g->connect(0, c, 0, c + 1, 1.5, "k");
        kept = g->nodeAt(0, 50);
    }
    // The graph is gone (its links broken), the arena stays for the node.
    ASSERT_FALSE(arena.expired());
    EXPECT_EQ(kept->name, "n50");
    EXPECT_TRUE(kept->connections.empty());
    EXPECT_EQ(arena.lock()->blocksInUse(), 1u);
    kept.reset();
    EXPECT_TRUE(arena.expired());
}

TEST(GraphArena, AGraphRepaintedManyTimesReusesItsRoom) {
    HashGraph g;
    auto fill = [&] {
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) g.add(g.makeNode(r, c, ""));
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c + 1 < 10; ++c) g.connect(r, c, r, c + 1, 1, "");
    };
    fill();
    g.destroy();
    fill();
    const std::size_t reserved = g.arena->bytesReserved();
    for (int round = 0; round < 50; ++round) {
        g.destroy();
        fill();
    }
    EXPECT_EQ(g.arena->bytesReserved(), reserved);
    // The nodes; their links lie in the graph's array, which does not grow
    // with the rounds either, nor hold the nodes taken away.
    EXPECT_EQ(g.arena->blocksInUse(), 100u);
    EXPECT_LE(g.linkStore()->links.size(), 2 * 90u + 64u);
    EXPECT_LE(g.linkStore()->heldCount(), 2 * 90u);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ARENA_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ARENA_TEST_ASAN 1
#endif

#ifdef ARENA_TEST_ASAN
// Freed room is poisoned: the sanitizer build still catches a node read
// after its last holder let it go.
TEST(GraphArenaDeathTest, AFreedNodeReadIsCaught) {
    auto g = std::make_shared<HashGraph>();
    GraphNode* raw = nullptr;
    {
        auto n = g->makeNode(1, 2, "gone");
        raw = n.get();
    }
    EXPECT_DEATH({ volatile int r = raw->r; (void)r; }, "use-after-poison");
}
#endif

}  // namespace
