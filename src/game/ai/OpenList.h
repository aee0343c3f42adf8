#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace game::ai {

/// The open list of the path searches: the entry of smallest f, ties to
/// the smallest order (the order in which the searches opened or improved
/// the node), as a heap of four children per entry. An f is never a NaN
/// here (the searches keep those out).
///
/// Each entry is one unsigned 128-bit key: f's bits turned into an
/// unsigned number of the same order, then the order. Comparing two keys
/// is then a single comparison without the branches of comparing doubles,
/// which is most of a heap's work. An order stands for one node (a search
/// gives each node opened or improved its own, or each node opened one),
/// so the heap keeps the keys alone, 16 bytes each, and the nodes in a
/// table by order: an entry's four children are one cache line, where key
/// and node took two. The table is as long as the largest order: the
/// orders are a search's counts from 0.
template <class Node>
class OpenList {
public:
    struct Entry {
        double f;
        std::uint64_t order;
        Node* node;
    };

    OpenList() = default;
    OpenList(const OpenList&) = delete;
    OpenList& operator=(const OpenList&) = delete;
    ~OpenList() { release(); }

    /// Room for that many orders in the table (a search of as many nodes
    /// then does not move it while it runs; the heap itself holds only the
    /// open nodes and grows as it needs).
    void reserveOrders(std::size_t count) {
        if (count > orderRoom_) growOrders(count - 1);
    }

    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }

    /// The entry of smallest (f, order); the list must not be empty.
    Entry top() const {
        const Key key = keys_[FIRST];
        const auto order = static_cast<std::uint64_t>(key);
        return {fOf(key), order, nodes_[order]};
    }

    /// Files the node under (f, order); an order filed before must come
    /// with the same node.
    void push(double f, std::uint64_t order, Node* node) {
        if (order >= orderRoom_) growOrders(order);
        nodes_[order] = node;
        if (size_ == capacity_) grow();
        const Key key = (static_cast<Key>(bitsOf(f)) << 64) | order;
        Key* k = keys_ + FIRST;
        std::size_t i = size_++;
        while (i > 0) {
            const std::size_t up = (i - 1) / ARITY;
            if (!(key < k[up])) break;
            k[i] = k[up];
            i = up;
        }
        k[i] = key;
    }

    /// Takes the top entry away; the list must not be empty.
    void pop() {
        Key* k = keys_ + FIRST;
        const Key last = k[--size_];
        const std::size_t n = size_;
        if (n == 0) return;
        std::size_t i = 0;
        for (;;) {
            const std::size_t first = i * ARITY + 1;
            std::size_t best;
            if (first + ARITY <= n) {
                // A full line of children: the smallest of the four by two
                // rounds of pairs, picks a compiler can make without a
                // branch.
                const std::size_t a = k[first + 1] < k[first] ? first + 1 : first;
                const std::size_t b = k[first + 3] < k[first + 2] ? first + 3 : first + 2;
                best = k[b] < k[a] ? b : a;
            } else {
                if (first >= n) break;
                best = first;
                for (std::size_t c = first + 1; c < n; ++c)
                    if (k[c] < k[best]) best = c;
            }
            if (!(k[best] < last)) break;
            k[i] = k[best];
            i = best;
        }
        k[i] = last;
    }

private:
    using Key = unsigned __int128;
    static constexpr std::size_t ARITY = 4;
    // The keys begin three places into a 64-byte aligned block, so that
    // the children of each entry (from 4i + 1) share one cache line.
    static constexpr std::size_t FIRST = ARITY - 1;
    static constexpr std::size_t ALIGN = 64;

    /// Room in the table for that order: twice the room of now, or more.
    /// The old table is copied whole, its places not yet filed as bytes.
    [[gnu::noinline]] void growOrders(std::uint64_t order) {
        std::size_t room = orderRoom_ ? 2 * orderRoom_ : 256;
        if (room <= order) room = std::size_t(order) + 1;
        std::unique_ptr<Node*[]> nodes(new Node*[room]);
        if (orderRoom_) std::memcpy(nodes.get(), nodes_.get(), orderRoom_ * sizeof(Node*));
        nodes_ = std::move(nodes);
        orderRoom_ = room;
    }
    [[gnu::noinline]] void grow() {
        const std::size_t capacity = capacity_ ? 2 * capacity_ : 252;
        auto* keys = static_cast<Key*>(::operator new((capacity + FIRST) * sizeof(Key), std::align_val_t(ALIGN)));
        if (keys_) std::memcpy(keys + FIRST, keys_ + FIRST, size_ * sizeof(Key));
        release();
        keys_ = keys;
        capacity_ = capacity;
    }
    void release() {
        if (keys_) ::operator delete(keys_, std::align_val_t(ALIGN));
        keys_ = nullptr;
    }

    /// f's bits as an unsigned number in f's order (negative numbers with
    /// every bit turned, the others with the sign bit set); -0 counts as 0.
    static std::uint64_t bitsOf(double f) {
        f += 0.0;
        std::uint64_t b;
        std::memcpy(&b, &f, sizeof b);
        return (b >> 63) ? ~b : (b | (std::uint64_t(1) << 63));
    }
    static double fOf(Key key) {
        std::uint64_t b = static_cast<std::uint64_t>(key >> 64);
        b = (b >> 63) ? (b & ~(std::uint64_t(1) << 63)) : ~b;
        double f;
        std::memcpy(&f, &b, sizeof f);
        return f;
    }

    Key* keys_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    // The node of each order, by order; the places not yet filed hold
    // nothing defined (no search reads an order it has not filed).
    std::unique_ptr<Node*[]> nodes_;
    std::size_t orderRoom_ = 0;
};

}  // namespace game::ai
