#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace game::ai {

/// The open list of the path searches: the entry of smallest f, ties to
/// the smallest order (the order in which the searches opened or improved
/// the node), as a heap of four children per entry. An f is never a NaN
/// here (the searches keep those out).
///
/// Each entry is ordered by one unsigned 128-bit key: f's bits turned into
/// an unsigned number of the same order, then the order. Comparing two
/// keys is then a single comparison without the branches of comparing
/// doubles, which is most of a heap's work.
template <class Node>
class OpenList {
public:
    struct Entry {
        double f;
        std::uint64_t order;
        Node* node;
    };

    bool empty() const { return slots_.empty(); }
    std::size_t size() const { return slots_.size(); }

    /// The entry of smallest (f, order); the list must not be empty.
    Entry top() const {
        const Slot& s = slots_.front();
        return {fOf(s.key), static_cast<std::uint64_t>(s.key), s.node};
    }

    void push(double f, std::uint64_t order, Node* node) {
        const Key key = (static_cast<Key>(bitsOf(f)) << 64) | order;
        std::size_t i = slots_.size();
        slots_.push_back({});
        while (i > 0) {
            const std::size_t up = (i - 1) / ARITY;
            if (!(key < slots_[up].key)) break;
            slots_[i] = slots_[up];
            i = up;
        }
        slots_[i] = {key, node};
    }

    /// Takes the top entry away; the list must not be empty.
    void pop() {
        const Slot last = slots_.back();
        slots_.pop_back();
        const std::size_t n = slots_.size();
        if (n == 0) return;
        std::size_t i = 0;
        for (;;) {
            const std::size_t first = i * ARITY + 1;
            if (first >= n) break;
            std::size_t best = first;
            const std::size_t end = first + ARITY < n ? first + ARITY : n;
            for (std::size_t c = first + 1; c < end; ++c)
                if (slots_[c].key < slots_[best].key) best = c;
            if (!(slots_[best].key < last.key)) break;
            slots_[i] = slots_[best];
            i = best;
        }
        slots_[i] = last;
    }

private:
    using Key = unsigned __int128;
    static constexpr std::size_t ARITY = 4;

    struct Slot {
        Key key;
        Node* node;
    };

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

    std::vector<Slot> slots_;
};

}  // namespace game::ai
