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

/// A wall as the wall tests read it: its first corner and its normal.
class StageWall : public runtime::Object {
    RUNTIME_CLASS(StageWall, runtime::Object)

public:
    StageWall() = default;
    double v0_x = 0, v0_y = 0, v0_z = 0;
    double nx = 0, ny = 0, nz = 0;
    static std::shared_ptr<StageWall> make(double x, double y, double z, double nx, double ny, double nz) {
        auto w = std::make_shared<StageWall>();
        w->v0_x = x;
        w->v0_y = y;
        w->v0_z = z;
        w->nx = nx;
        w->ny = ny;
        w->nz = nz;
        return w;
    }
};

}  // namespace iso_test
