// The subsector search of a game actor's placement over the distinct floors
// of a sector.

#include "game/actors/SubsectorSearch.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/map/Sector.h"
#include "game/world/Subsector.h"
#include "game/world/Wall.h"

namespace game::actors {

namespace {

using WallPtr = std::shared_ptr<world::Wall>;

/// A sector's floor list as it was when its distinct floors were taken.
struct Kept {
    /// The list's entries, byte for byte.
    std::vector<unsigned char> entries;
    /// The distinct floors in the order of their first entry.
    std::vector<const world::Wall*> floors;
    /// One per floor: holds its control block, so that no other floor can
    /// come to an equal entry while this one is kept.
    std::vector<std::weak_ptr<world::Wall>> reserved;
};

/// More kept lists than this (sectors of maps long gone) are dropped at once.
constexpr std::size_t MOST_KEPT = 4096;

std::unordered_map<const map::Sector*, Kept>& keptLists() {
    static std::unordered_map<const map::Sector*, Kept> kept;
    return kept;
}

const unsigned char* bytesOf(const std::vector<WallPtr>& list) {
    return reinterpret_cast<const unsigned char*>(list.data());
}

bool sameList(const Kept& k, const std::vector<WallPtr>& list) {
    const std::size_t n = list.size() * sizeof(WallPtr);
    return k.entries.size() == n && (n == 0 || std::memcmp(k.entries.data(), bytesOf(list), n) == 0);
}

void take(Kept& k, const std::vector<WallPtr>& list) {
    const std::size_t n = list.size() * sizeof(WallPtr);
    k.entries.assign(bytesOf(list), bytesOf(list) + n);
    k.floors.clear();
    k.reserved.clear();
    std::unordered_set<const world::Wall*> seen;
    for (const auto& f : list) {
        if (!f || !seen.insert(f.get()).second) continue;
        k.floors.push_back(f.get());
        k.reserved.push_back(f);
    }
}

const Kept& floorsOf(const map::Sector& sector) {
    auto& kept = keptLists();
    auto at = kept.find(&sector);
    if (at == kept.end()) {
        if (kept.size() >= MOST_KEPT) kept.clear();
        at = kept.emplace(&sector, Kept{}).first;
        take(at->second, sector.subFloors);
    } else if (!sameList(at->second, sector.subFloors)) {
        take(at->second, sector.subFloors);
    }
    return at->second;
}

}  // namespace

SubsectorSearch::Result SubsectorSearch::find(const map::Sector& sector, double x, double y, double h,
                                              std::shared_ptr<world::Subsector>& out) {
    out = nullptr;
    const world::Wall* pick = nullptr;
    for (const world::Wall* f : floorsOf(sector).floors) {
        if (!(x - h < f->v2_x && x + h > f->v0_x && y - h < f->v2_y && y + h > f->v0_y)) continue;
        if (!pick) {
            pick = f;
            continue;
        }
        if (pick->drawStackPosition < f->drawStackPosition) {
            if (pick->drawStackPosition < 0) return Result::Bad;
            pick = f;
        }
    }
    if (!pick) return Result::None;
    out = pick->subsector.lock();
    return Result::Found;
}

void SubsectorSearch::reset() { keptLists().clear(); }

}  // namespace game::actors
