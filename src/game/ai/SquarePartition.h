#pragma once

// The growing-square partition shared by the generic graph and the grid
// graph: rectangles of uncoloured nodes, each grown alternately by a column
// and a row while the whole new column or row is uncoloured.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace game::ai::detail {

/// `cells` are the coordinates of the stored nodes (any order, repeats
/// allowed); `at(a, b)` gives the node looked up there (null if none). Only
/// cells inside [minA, maxA] x [minB, maxB] start rectangles; growth is
/// bounded by the nodes present alone.
///
/// Visiting the stored cells in scan order gives exactly the picks of a scan
/// over every coordinate of the rectangle that starts again at its first
/// corner after each rectangle: a cell passed over holds no uncoloured node
/// and colouring never clears, so each new scan would pass it again. The
/// work is bounded by the nodes, not by the size of the rectangle.
template <class At>
std::int32_t growingSquarePartition(std::vector<std::pair<std::int32_t, std::int32_t>> cells, At at,
                                    std::int32_t minA, std::int32_t minB, std::int32_t maxA, std::int32_t maxB) {
    std::erase_if(cells, [&](const auto& p) {
        return p.first < minA || p.first > maxA || p.second < minB || p.second > maxB;
    });
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());

    constexpr std::int64_t LAST = std::numeric_limits<std::int32_t>::max();
    auto open = [&](std::int64_t a, std::int64_t b) {
        auto n = at(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b));
        return n && n->color < 0;
    };
    std::int32_t index = 0;
    for (const auto& [a0, b0] : cells) {
        auto first = at(a0, b0);
        if (!first || first->color >= 0) continue;
        first->color = index;
        std::int64_t aEnd = std::int64_t(a0) + 1, bEnd = std::int64_t(b0) + 1;
        for (bool grew = true; grew;) {
            grew = false;
            if (bEnd <= LAST) {
                bool whole = true;
                for (std::int64_t a = a0; a < aEnd && whole; ++a) whole = open(a, bEnd);
                if (whole) {
                    for (std::int64_t a = a0; a < aEnd; ++a)
                        at(static_cast<std::int32_t>(a), static_cast<std::int32_t>(bEnd))->color = index;
                    ++bEnd;
                    grew = true;
                }
            }
            if (aEnd <= LAST) {
                bool whole = true;
                for (std::int64_t b = b0; b < bEnd && whole; ++b) whole = open(aEnd, b);
                if (whole) {
                    for (std::int64_t b = b0; b < bEnd; ++b)
                        at(static_cast<std::int32_t>(aEnd), static_cast<std::int32_t>(b))->color = index;
                    ++aEnd;
                    grew = true;
                }
            }
        }
        ++index;
    }
    return index;
}

}  // namespace game::ai::detail
