#pragma once

// The shown map of the isometric tests: a small map node of 10 x 10 cells
// on 7 levels whose blocking cells and sectors the tests set directly.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <utility>

#include "game/map/MapNode.h"
#include "runtime/Class.h"

namespace iso_test {

class StageMap : public game::map::MapNode {
public:
    using Cell = std::pair<std::int32_t, std::int32_t>;

    /// The blocking cells as (row, stacked column = column + level x
    /// width), each holding a light-blocking actor in the map's population
    /// while it is in the set (a cell outside the grid is only listed).
    class Blockers {
    public:
        explicit Blockers(StageMap& map) : map_(map) {}
        Blockers& operator=(std::initializer_list<Cell> cells);
        void insert(const Cell& cell);
        void clear();
        std::size_t count(const Cell& cell) const { return cells_.count(cell); }

    private:
        void place(const Cell& cell, bool blocks);
        StageMap& map_;
        std::set<Cell> cells_;
    };

    StageMap();
    StageMap(const StageMap&) = delete;
    StageMap& operator=(const StageMap&) = delete;
    Blockers blockers{*this};
    /// Sector n with its camera cell.
    void addSector(std::int32_t n, std::int32_t x, std::int32_t y, std::int32_t z);
};

}  // namespace iso_test
