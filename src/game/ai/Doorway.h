#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/ai/GenGraph.h"
#include "game/ai/YGraph.h"
#include "runtime/Class.h"

namespace game::map {
class Sector;
}

namespace game::ai {

/// The passage from one sector (its owner) into another: its cells, split
/// into those that can be walked and those that can only be flown, and the
/// box of rows, columns and levels that they fill.
class Doorway : public runtime::Object {
    RUNTIME_CLASS(Doorway, runtime::Object)

    static constexpr std::int32_t NO_MIN = 99999999;
    static constexpr std::int32_t NO_MAX = -99999999;

    Doorway(const std::shared_ptr<map::Sector>& owner, const std::shared_ptr<map::Sector>& to);
    static std::shared_ptr<Doorway> create(const std::shared_ptr<map::Sector>& owner,
                                           const std::shared_ptr<map::Sector>& to);

    /// The two sectors; their map holds them.
    std::weak_ptr<map::Sector> owner;
    std::weak_ptr<map::Sector> to;
    std::vector<YGraphNodePtr> walkNodes;
    std::vector<YGraphNodePtr> flyNodes;
    std::vector<YGraphNodePtr> allNodes;
    std::int32_t min_row = NO_MIN;
    std::int32_t min_col = NO_MIN;
    std::int32_t min_lvl = NO_MIN;
    std::int32_t max_row = NO_MAX;
    std::int32_t max_col = NO_MAX;
    std::int32_t max_lvl = NO_MAX;
    double aicost = 0;
    /// Its edge in the map's sector graph (the edge holds the doorway).
    std::weak_ptr<GenConnection> sgConnection;

    /// Takes a cell of a type that neighbours sectors into the doorway and
    /// widens the box. A missing cell (DO01) or a cell of another type
    /// (DO00) is reported and nothing is added.
    void addNode(const YGraphNodePtr& node);
};

using DoorwayPtr = std::shared_ptr<Doorway>;

}  // namespace game::ai
