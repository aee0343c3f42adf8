/*
 * Gathers the cells of a passage between two sectors and keeps the box around them up to date. An
 * accepted cell enters the full list and one of the walk and fly lists, and is itself marked with
 * its kind and its doorway.
 */
#include "game/ai/Doorway.h"

#include <algorithm>

#include "game/facade/BrenicIsometric.h"
#include "game/map/Sector.h"
#include "runtime/ClassTable.h"

namespace game::ai {

using facade::BrenicIsometric;

Doorway::Doorway(const std::shared_ptr<map::Sector>& owner, const std::shared_ptr<map::Sector>& to)
    : owner(owner), to(to) {}

DoorwayPtr Doorway::create(const std::shared_ptr<map::Sector>& owner, const std::shared_ptr<map::Sector>& to) {
    return std::make_shared<Doorway>(owner, to);
}

namespace {

/// "<map name>.<sector id>" of the owner sector (either may be gone: "null").
std::string whereOf(const std::weak_ptr<map::Sector>& ownerRef) {
    // The lock keeps the sector alive while its text is made.
    const auto sector = ownerRef.lock();
    return sector ? sector->where() : std::string("null.null");
}

}  // namespace

void Doorway::addNode(const YGraphNodePtr& node) {
    if (!node) {
        BrenicIsometric::brenicError("DO01", "Cannot Doorway.addNode null node " + whereOf(owner));
        return;
    }
    // Both checks precede any change, so a refused cell leaves lists and box untouched.
    if (!YGraphNode::isNeighboringType(node->nodeType)) {
        BrenicIsometric::brenicError("DO00", "Cannot Doorway.addNode not a neighboring type " + whereOf(owner));
        return;
    }
    allNodes.push_back(node);
    // Any accepted type that is not walkable counts as flown.
    if (YGraphNode::isWalkableDoorwayType(node->nodeType)) {
        node->floorDoorway = true;
        walkNodes.push_back(node);
    } else {
        node->airDoorway = true;
        flyNodes.push_back(node);
    }
    // Requires a doorway already held by a shared_ptr, as create returns it.
    node->doorway = std::static_pointer_cast<Doorway>(shared_from_this());
    // An empty box has its minimum above its maximum, so the first cell sets both: row 4 gives 4
    // to 4, then row 7 gives 4 to 7.
    min_row = std::min(min_row, node->gridr);
    min_col = std::min(min_col, node->gridc);
    min_lvl = std::min(min_lvl, node->gridl);
    max_row = std::max(max_row, node->gridr);
    max_col = std::max(max_col, node->gridc);
    max_lvl = std::max(max_lvl, node->gridl);
}

RUNTIME_CLASS_TABLE(Doorway, "game.ai.Doorway")
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(to)
    RUNTIME_FIELD(walkNodes)
    RUNTIME_FIELD(flyNodes)
    RUNTIME_FIELD(allNodes)
    RUNTIME_FIELD(min_row)
    RUNTIME_FIELD(min_col)
    RUNTIME_FIELD(min_lvl)
    RUNTIME_FIELD(max_row)
    RUNTIME_FIELD(max_col)
    RUNTIME_FIELD(max_lvl)
    RUNTIME_FIELD(aicost)
    RUNTIME_FIELD(sgConnection)
    RUNTIME_METHOD(addNode)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<map::Sector>, std::shared_ptr<map::Sector>)
RUNTIME_CLASS_TABLE_END(Doorway)

}  // namespace game::ai
