#pragma once

// The path searches' working state, apart from the graphs' nodes: each node
// a search reaches gets the next place (its slot) in flat arrays of that
// search, found again through a table by the node's address, so that
// looking a link's target up reads the table and the arrays, not the
// target's object. The open list is a heap of slots.
//
// The table and the arrays are kept from one search to the next: a new
// search only counts a new round, and a table entry of an older round is
// an empty one.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace game::ai {

/// Asks for the lines of that many items from that one on.
template <class T>
void prefetchLines(const T* items, std::size_t count) {
    const char* p = reinterpret_cast<const char*>(items);
    const char* end = reinterpret_cast<const char*>(items + count);
    for (; p < end; p += 64) __builtin_prefetch(p);
    if (count) __builtin_prefetch(end - 1);
}

/// The slots of the nodes one search has reached: the address of a node
/// to its slot, by open addressing with linear probing in a table of a
/// power of two entries, at most three quarters of them used.
template <class Node>
class NodeSlots {
public:
    static constexpr std::uint32_t NONE = ~std::uint32_t(0);

    /// Forgets every node (a new search).
    void clear() {
        count_ = 0;
        if (++round_ == 0) {
            // Rounds wrapped: no entry may claim the new one.
            for (Entry& e : table_) e.round = 0;
            round_ = 1;
        }
        if (table_.empty()) table_.resize(1024);
    }
    std::uint32_t size() const { return count_; }

    /// Asks for the table's line of the node (before `find`).
    void prefetch(const Node* node) const { __builtin_prefetch(&table_[placeOf(node)]); }
    /// The node's slot, or NONE when this search has not reached it.
    std::uint32_t find(const Node* node) const {
        for (std::size_t i = placeOf(node);; i = (i + 1) & mask()) {
            const Entry& e = table_[i];
            if (e.round != round_) return NONE;
            if (e.node == node) return e.slot;
        }
    }
    /// The node's slot: the next one when it has none yet.
    std::uint32_t add(const Node* node) {
        if (4 * (std::size_t(count_) + 1) > 3 * table_.size()) grow();
        std::size_t i = placeOf(node);
        for (;; i = (i + 1) & mask()) {
            Entry& e = table_[i];
            if (e.round != round_) break;
            if (e.node == node) return e.slot;
        }
        table_[i] = {node, count_, round_};
        return count_++;
    }

private:
    struct Entry {
        const Node* node = nullptr;
        std::uint32_t slot = 0;
        std::uint32_t round = 0;
    };
    std::size_t mask() const { return table_.size() - 1; }
    std::size_t placeOf(const Node* node) const {
        // Fibonacci hashing of the address: its high bits pick the place.
        const std::uint64_t h = std::uint64_t(reinterpret_cast<std::uintptr_t>(node)) * 0x9E3779B97F4A7C15ull;
        return std::size_t(h >> 32) & mask();
    }
    void grow() {
        std::vector<Entry> before(table_.size() * 2);
        before.swap(table_);
        for (const Entry& e : before) {
            if (e.round != round_) continue;
            std::size_t i = placeOf(e.node);
            while (table_[i].round == round_) i = (i + 1) & mask();
            table_[i] = e;
        }
    }

    std::vector<Entry> table_;
    std::uint32_t count_ = 0;
    std::uint32_t round_ = 0;
};

/// A lasting index of the nodes the searches meet: each node's address its
/// number (in the order first met), and for the links of a graph's store
/// the number of each link's target beside the link, so that a search
/// finds a target's state without reading the target. A number written
/// beside a link is a guess checked against the node of that number at
/// each use: a link changed since (a new target, links moved in the store,
/// a store freed and another made in its place) is looked up again.
///
/// The numbers are kept from search to search; once they are far more than
/// the searches use (graphs gone), they are all forgotten and made anew.
template <class Node>
class NodeIndex {
public:
    static constexpr std::uint32_t NONE = ~std::uint32_t(0);

    std::uint32_t size() const { return std::uint32_t(nodes_.size()); }
    const Node* node(std::uint32_t i) const { return nodes_[i]; }

    /// The node's number (a new one when it has none).
    std::uint32_t of(const Node* node) {
        const std::uint32_t i = slots_.add(node);
        if (i == nodes_.size()) nodes_.push_back(node);
        return i;
    }

    /// The numbers beside the links of that store (of that many links),
    /// the place of its first link given.
    std::uint32_t* besideLinks(const void* store, std::size_t links) {
        Memo* m = last_ < memos_.size() && memos_[last_].store == store ? &memos_[last_] : nullptr;
        for (std::size_t k = 0; !m && k < memos_.size(); ++k)
            if (memos_[k].store == store) m = &memos_[last_ = k];
        if (!m) {
            if (memos_.size() == MEMOS) memos_.erase(memos_.begin());
            memos_.push_back({store, {}});
            last_ = memos_.size() - 1;
            m = &memos_.back();
        }
        if (m->numbers.size() < links) m->numbers.resize(links, NONE);
        return m->numbers.data();
    }
    /// The number of a link's target, by the guess beside the link.
    std::uint32_t target(std::uint32_t& beside, const Node* to) {
        const std::uint32_t i = beside;
        if (i < nodes_.size() && nodes_[i] == to) return i;
        return beside = of(to);
    }

    /// Forgets every number once they are more than four times that many
    /// (the nodes a graph being searched may hold) and some.
    void trim(std::size_t needed) {
        if (nodes_.size() <= 4 * needed + 65536) return;
        slots_ = NodeSlots<Node>();
        slots_.clear();
        nodes_.clear();
        memos_.clear();
    }

    NodeIndex() { slots_.clear(); }

private:
    static constexpr std::size_t MEMOS = 64;
    struct Memo {
        const void* store;
        std::vector<std::uint32_t> numbers;
    };
    NodeSlots<Node> slots_;
    std::vector<const Node*> nodes_;
    std::vector<Memo> memos_;
    std::size_t last_ = 0;
};

/// The open list of the path searches: a heap of slots (four children an
/// entry), each with its key (f, then an order the search gives), the
/// smallest first. A slot knows its place in the heap, so that a better f
/// moves it there. An f is never a NaN here (the searches keep those out).
///
/// A key is one unsigned 128-bit number: f's bits turned into an unsigned
/// number of the same order, then the order. Comparing two keys is then a
/// single comparison without the branches of comparing doubles; the keys
/// lie in the heap's entries, so that a step down reads one line.
class SlotHeap {
public:
    static constexpr std::uint32_t NONE = ~std::uint32_t(0);

    /// Empty (every slot out of the heap).
    void clear() {
        for (const Entry& e : heap_) at_[e.slot] = NONE;
        heap_.clear();
    }
    bool empty() const { return heap_.empty(); }
    std::size_t size() const { return heap_.size(); }
    bool contains(std::uint32_t slot) const { return slot < at_.size() && at_[slot] != NONE; }

    /// The slot of smallest key; the heap must not be empty.
    std::uint32_t top() const { return heap_.front().slot; }
    /// The key of a slot in the heap.
    double fOf(std::uint32_t slot) const { return fromBits(std::uint64_t(heap_[at_[slot]].key >> 64)); }
    std::uint64_t orderOf(std::uint32_t slot) const { return std::uint64_t(heap_[at_[slot]].key); }

    /// Files the slot with that key, or moves it to its new key.
    void set(std::uint32_t slot, double f, std::uint64_t order) {
        if (slot >= at_.size()) at_.resize(std::max<std::size_t>(std::size_t(slot) + 1, 2 * at_.size()), NONE);
        const Entry e{(Key(bitsOf(f)) << 64) | order, slot};
        std::uint32_t i = at_[slot];
        if (i == NONE) {
            i = std::uint32_t(heap_.size());
            heap_.push_back(e);
        } else if (heap_[i].key < e.key) {
            down(i, e);
            return;
        }
        up(i, e);
    }
    /// Takes the top slot out; the heap must not be empty.
    void pop() {
        at_[heap_.front().slot] = NONE;
        const Entry last = heap_.back();
        heap_.pop_back();
        if (!heap_.empty()) down(0, last);
    }

private:
    using Key = unsigned __int128;
    static constexpr std::uint32_t ARITY = 4;
    struct Entry {
        Key key;
        std::uint32_t slot;
    };

    void up(std::uint32_t i, const Entry& e) {
        while (i > 0) {
            const std::uint32_t parent = (i - 1) / ARITY;
            if (!(e.key < heap_[parent].key)) break;
            heap_[i] = heap_[parent];
            at_[heap_[i].slot] = i;
            i = parent;
        }
        heap_[i] = e;
        at_[e.slot] = i;
    }
    void down(std::uint32_t i, const Entry& e) {
        const std::uint32_t n = std::uint32_t(heap_.size());
        for (;;) {
            const std::uint32_t first = i * ARITY + 1;
            if (first >= n) break;
            std::uint32_t best = first;
            const std::uint32_t end = first + ARITY < n ? first + ARITY : n;
            for (std::uint32_t c = first + 1; c < end; ++c)
                if (heap_[c].key < heap_[best].key) best = c;
            if (!(heap_[best].key < e.key)) break;
            heap_[i] = heap_[best];
            at_[heap_[i].slot] = i;
            i = best;
        }
        heap_[i] = e;
        at_[e.slot] = i;
    }
    /// f's bits as an unsigned number in f's order (negative numbers with
    /// every bit turned, the others with the sign bit set); -0 counts as 0.
    static std::uint64_t bitsOf(double f) {
        f += 0.0;
        std::uint64_t b;
        std::memcpy(&b, &f, sizeof b);
        return (b >> 63) ? ~b : (b | (std::uint64_t(1) << 63));
    }
    static double fromBits(std::uint64_t b) {
        b = (b >> 63) ? (b & ~(std::uint64_t(1) << 63)) : ~b;
        double f;
        std::memcpy(&f, &b, sizeof f);
        return f;
    }

    std::vector<Entry> heap_;
    std::vector<std::uint32_t> at_;
};

}  // namespace game::ai
