#pragma once

// A stand-in for the shown map of the isometric tests: it answers the
// members the draw stack and the lines of sight read by name (its size, the
// blocker query, the sectors with their camera cells) and records every
// blocker query it is asked.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "runtime/Class.h"

namespace iso_test {

class StageSector : public runtime::Object {
    RUNTIME_CLASS(StageSector, runtime::Object)

public:
    StageSector() = default;
    std::int32_t cameraX = 0;
    std::int32_t cameraY = 0;
    std::int32_t cameraZ = 0;
};

class StageMap : public runtime::Object {
    RUNTIME_CLASS(StageMap, runtime::Object)

public:
    StageMap() = default;
    /// Columns, rows and levels.
    std::int32_t width = 10;
    std::int32_t height = 10;
    std::int32_t depth = 7;
    /// Blocking cells as (row, stacked column).
    std::set<std::pair<std::int32_t, std::int32_t>> blockers;
    std::map<std::int32_t, std::shared_ptr<StageSector>> sectors;
    /// Every blocker query, in order.
    std::vector<std::pair<std::int32_t, std::int32_t>> asked;

    bool blockerAtScenePosition(std::int32_t row, std::int32_t stackedColumn);
    runtime::ObjectPtr getSector(std::int32_t n);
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
