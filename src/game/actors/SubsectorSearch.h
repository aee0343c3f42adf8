#pragma once

#include <memory>

namespace game::map {
class Sector;
}
namespace game::world {
class Subsector;
}

namespace game::actors {

/// The subsector a game actor stands on: of the sector's floor walls
/// (`subFloors`) whose x-y box the square of half-width h around (x, y)
/// overlaps strictly, the one of the largest draw-stack position, the
/// earliest in the list among equals. Bad when a floor of a larger
/// position follows a pick whose position is negative (unset).
///
/// The list holds each floor once per cell it covers, so a sector of a few
/// floors lists hundreds of entries. A floor met again never changes the
/// pick: the pick's position only grows, and after the floor's first visit
/// it is at least the floor's own. So the search runs over the distinct
/// floors in the order of their first entry, which it keeps per sector and
/// makes again whenever the list is no longer the one it was made from
/// (compared entry for entry; the kept floors' control blocks stay
/// reserved, so an equal entry is the same floor). The floors' boxes and
/// positions are read as they stand at each search.
class SubsectorSearch {
public:
    enum class Result { Found, None, Bad };
    static Result find(const map::Sector& sector, double x, double y, double h,
                       std::shared_ptr<world::Subsector>& out);
    /// Forgets every kept list.
    static void reset();
};

}  // namespace game::actors
