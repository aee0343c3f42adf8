#pragma once

// The sort of the world model's orders. Its comparisons answer 1 when the
// first item's key is greater and -1 otherwise, never 0; in this stable merge
// sort an item goes before another exactly when the comparison of the two
// (the later candidate first) is below 0, so items of equal key end in the
// reverse of their previous relative order. Such a comparison has no strict
// order, so it is never given to std::sort.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace game::map::detail {

/// Sorts the items by merging runs of 1, 2, 4 ... bottom-up (no recursion).
/// `compare(a, b)` answers 1 or -1 as above.
template <class T, class Compare>
void compareSort(std::vector<T>& items, Compare compare) {
    const std::size_t n = items.size();
    if (n < 2) return;
    std::vector<T> buffer(n);
    std::vector<T>* from = &items;
    std::vector<T>* to = &buffer;
    for (std::size_t width = 1; width < n; width *= 2) {
        for (std::size_t lo = 0; lo < n; lo += 2 * width) {
            const std::size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
            std::size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi) {
                // The right-hand candidate goes first when it compares below
                // the left-hand one.
                if (compare((*from)[j], (*from)[i]) < 0)
                    (*to)[k++] = std::move((*from)[j++]);
                else
                    (*to)[k++] = std::move((*from)[i++]);
            }
            while (i < mid) (*to)[k++] = std::move((*from)[i++]);
            while (j < hi) (*to)[k++] = std::move((*from)[j++]);
        }
        std::swap(from, to);
    }
    if (from != &items) items = std::move(*from);
}

/// The comparison of two keys: 1 when the first is greater, else -1.
template <class K>
int compareKeys(const K& a, const K& b) {
    return a > b ? 1 : -1;
}

}  // namespace game::map::detail
