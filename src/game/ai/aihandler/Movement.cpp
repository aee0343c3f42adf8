// Straight walks, planned paths over the sector graph and inside sectors,
// the walk along them, the strike and the test command.

#include <cmath>
#include <cstdint>

#include "game/actors/YActor.h"
#include "game/ai/AIHandler.h"
#include "game/ai/Doorway.h"
#include "game/ai/GAStar.h"
#include "game/ai/YGraph.h"
#include "game/ai/aihandler/Senses.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/player/Mobile.h"
#include "runtime/Trace.h"

namespace game::ai {

using facade::BrenicIsometric;
using map::MapNode;
using map::Sector;
using runtime::Dynamic;
using runtime::ListPtr;

namespace {

std::shared_ptr<Sector> sectorOf(const GenNodePtr& node) {
    return node ? node->sector.lock() : nullptr;
}

std::string idText(const std::shared_ptr<Sector>& s) { return s ? std::to_string(s->id) : std::string("null"); }

/// The first step off a remembered path, or null when there is none.
GAStepPtr shift(const ListPtr& steps) {
    if (!steps || steps->empty()) return nullptr;
    GAStepPtr step = steps->front().objectAs<GAStep>();
    steps->erase(steps->begin());
    return step;
}

/// A doorway's entry point in grid units: the middle of its rows and
/// columns, at its lowest level.
struct Entry {
    double x, y, z;
};

Entry entryOf(const Doorway& d, const MapNode& m) {
    const double s = m.tileSize;
    return {double(s * (std::int64_t(d.min_col) + d.max_col)) * 0.5,
            double(s * (std::int64_t(d.min_row) + d.max_row)) * 0.5, double(std::int64_t(m.tileDepth) * d.min_lvl)};
}

std::string number(double v) { return Dynamic(v).toText(); }

}  // namespace

bool AIHandler::walkTo(double x, double y) {
    remember("target_gx", Dynamic(x));
    remember("target_gy", Dynamic(y));
    if (auto mob = owner.lock()) {
        mob->setDirectionToPoint(x, y);
        mob->startWalkingTo(x, y);
    }
    return true;
}

bool AIHandler::setVelocityToTarget() {
    auto target = recallAs<actors::YActor>("targetYA");
    auto mob = owner.lock();
    if (target && mob) {
        mob->setDirectionToPoint(target->gx, target->gy);
        mob->startWalkingTo(target->gx, target->gy);
    }
    return true;
}

bool AIHandler::isAtTargetCoords() {
    if (!knows("target_gx") || !knows("target_gy")) return false;
    auto mob = owner.lock();
    auto actor = mob ? mob->yactor : nullptr;
    if (!actor) return false;
    return std::hypot(actor->gx - recall("target_gx").toFloat(), actor->gy - recall("target_gy").toFloat()) < 1.0;
}

bool AIHandler::isAtTaskCoords(const AITaskPtr& t) {
    auto mob = owner.lock();
    auto actor = mob ? mob->yactor : nullptr;
    if (!actor || !t) return false;
    auto at = [&](std::size_t i) {
        return t->parameters && i < t->parameters->size() ? double((*t->parameters)[i].toInt()) : 0.0;
    };
    return std::hypot(actor->gx - at(0), actor->gy - at(1)) < 1.0;
}

bool AIHandler::setPathTo(double x, double y, double z) {
    auto mob = owner.lock();
    auto m = mob ? detail::held(mob->map) : nullptr;
    if (!m) return false;
    auto cell = m->nodeAtGridXYZ(x, y, z);
    GenNodePtr goal = cell ? cell->inSectorGraphNode : nullptr;
    if (!goal) {
        say("[x, y, z]");
        return false;
    }
    auto own = detail::held(mob->sector);
    auto goalSector = cell->sector.lock();
    if (goalSector == own) {
        say("I'm going to a node in my current sector.");
        return setPathToInSector(goal);
    }
    if (!goalSector || !own || goalSector->owner.lock() != m) return false;

    say("I'm going to a node in my current map, but not sector.");
    remember("inSectorGoalnode", Dynamic(goal));
    if (!setPathToSectorSector(goal)) {
        say("Could not find a sector-sector path.");
        return false;
    }
    say("found a sector-sector path");
    GAStepPtr first = shift(recall("sectorPath").list());
    auto next = sectorOf(first ? first->node : nullptr);
    if (!next) {
        BrenicIsometric::brenicError("AI02", "sectorGraph g error " + m->nameText() + "," + idText(own) + ",???");
        return false;
    }
    return planThroughDoorway(next, "AI01", "AI03") == Leg::Planned;
}

AIHandler::Leg AIHandler::planThroughDoorway(const std::shared_ptr<Sector>& next, const char* noDoorway,
                                             const char* noCell) {
    auto mob = owner.lock();
    auto m = mob ? detail::held(mob->map) : nullptr;
    auto own = mob ? detail::held(mob->sector) : nullptr;
    if (!m) return Leg::Broken;
    GenConnectionPtr connection;
    if (own && own->sectorGraphNode && next->sectorGraphNode)
        connection = own->sectorGraphNode->connectionTo(next->sectorGraphNode);
    // A connection that carries no doorway leads nowhere a walk can go. The
    // sector graph links two sectors both ways for a doorway of either: one
    // whose cells give no doorway back (they all lead into a third sector)
    // has a link this way without one, and the NPC finds no path by it.
    auto doorway = connection ? connection->doorway() : nullptr;
    if (connection && !doorway) {
        say("no doorway leads from my sector into the next one");
        return Leg::NoPath;
    }
    if (!doorway) {
        BrenicIsometric::brenicError(noDoorway,
                                     "sectorGraph d error " + m->nameText() + "," + idText(own) + "," + idText(next));
        return Leg::Broken;
    }
    const Entry at = entryOf(*doorway, *m);
    auto cell = m->nodeAtGridXYZ(at.x, at.y, at.z);
    if (!cell) {
        BrenicIsometric::brenicError(noCell,
                                     "sectorGraph d error 2: " + number(at.x) + "," + number(at.y) + "," + number(at.z));
        return Leg::Broken;
    }
    if (!setPathToInSector(cell->inSectorGraphNode)) {
        say("but not a path to the goal");
        return Leg::NoPath;
    }
    say("and a path to the goal");
    // The step beyond the doorway: the first side of its first cell that
    // lies in the sector it leads to.
    auto from = doorway->owner.lock();
    auto to = doorway->to.lock();
    auto sideMap = from ? from->owner.lock() : nullptr;
    if (!sideMap || !to) return Leg::Planned;
    const double s = m->tileSize;
    const struct {
        std::int32_t dr, dc;
    } sides[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (const auto& side : sides) {
        if (sideMap->safeSectorAt(doorway->min_row + side.dr, doorway->min_col + side.dc, doorway->min_lvl) != to->id)
            continue;
        auto beyond = m->nodeAtGridXYZ(at.x + side.dc * s, at.y + side.dr * s, at.z);
        auto steps = recall("stepPath").list();
        if (beyond && beyond->inSectorGraphNode && steps)
            steps->push_back(Dynamic(std::make_shared<GAStep>(beyond->inSectorGraphNode, std::string(), 1.0)));
        break;
    }
    return Leg::Planned;
}

bool AIHandler::setPathToInSector(const GenNodePtr& goal) {
    auto mob = owner.lock();
    auto sector = mob ? detail::held(mob->sector) : nullptr;
    auto node = mob ? detail::held(mob->node) : nullptr;
    if (!sector || !sector->inSectorGraph || !node || !node->inSectorGraphNode || !goal) return false;
    // A goal of another sector's cells (the goal node a failed plan across
    // sectors left remembered) lies on no path inside this one.
    if (goal->owner.lock() != sector->inSectorGraph) return false;
    ListPtr path = GAStar::findPath(sector->inSectorGraph, node->inSectorGraphNode, goal, &GAStar::cfMap);
    if (!path || path->size() < 2) return false;
    path->erase(path->begin());
    remember("stepPath", Dynamic(path));
    walkToStep(shift(path));
    return true;
}

bool AIHandler::setPathToSectorSector(const GenNodePtr& goal) {
    auto mob = owner.lock();
    auto m = mob ? detail::held(mob->map) : nullptr;
    auto own = mob ? detail::held(mob->sector) : nullptr;
    auto cell = goal ? goal->ygNode.lock() : nullptr;
    auto target = cell ? cell->sector.lock() : nullptr;
    say("[own sector, goal sector]");
    if (!m || !m->sectorGraph || !own || !own->sectorGraphNode || !target || !target->sectorGraphNode) return false;
    ListPtr path = GAStar::findPath(m->sectorGraph, own->sectorGraphNode, target->sectorGraphNode, &GAStar::cfSector);
    if (!path || path->size() < 2) return false;
    path->erase(path->begin());
    remember("sectorPath", Dynamic(path));
    return true;
}

void AIHandler::walkToStep(const GAStepPtr& step) {
    auto cell = step && step->node ? step->node->ygNode.lock() : nullptr;
    auto mob = owner.lock();
    auto m = mob ? detail::held(mob->map) : nullptr;
    if (!cell || !m) return;
    walkTo((cell->gridc + 0.5) * m->tileSize, (cell->gridr + 0.5) * m->tileSize);
}

bool AIHandler::huntCheck() {
    if (!knows("stepPath") || !currentTask) return true;
    ListPtr steps = recall("stepPath").list();
    if (!isAtTargetCoords()) return false;
    say("I'm at Target Coordinates");
    if (steps && !steps->empty()) {
        walkToStep(shift(steps));
        return false;
    }
    if (!knows("sectorPath")) {
        say("I don't know sectorPath, so I'm done.");
        return true;
    }
    ListPtr sectors = recall("sectorPath").list();
    if (sectors && !sectors->empty()) {
        GAStepPtr first = shift(sectors);
        auto next = sectorOf(first ? first->node : nullptr);
        if (!next) {
            auto mob = owner.lock();
            auto m = mob ? detail::held(mob->map) : nullptr;
            BrenicIsometric::brenicError("AI05", "sectorGraph d error " + (m ? m->nameText() : std::string("null")) +
                                                     "," + idText(mob ? detail::held(mob->sector) : nullptr) + ",???");
            return false;
        }
        // A walk carried off the way it planned (pushed aside, or through a
        // doorway whose far side lies in a third sector) stands where no
        // link of the sector graph leads to the plan's next sector: the hunt
        // ends, to be planned anew from there.
        auto mob = owner.lock();
        const auto own = mob ? detail::held(mob->sector) : nullptr;
        if (own && own->sectorGraphNode && next->sectorGraphNode &&
            !own->sectorGraphNode->connectionTo(next->sectorGraphNode)) {
            say("I stand off the way I planned");
            return true;
        }
        // An error keeps the walk waiting; no way to the doorway ends it.
        return planThroughDoorway(next, "AI05", "AI04") == Leg::NoPath;
    }
    if (!knows("inSectorGoalnode")) {
        say("sectorPath length is 0 and no inSectorGoalnode, so I'm done.");
        return true;
    }
    auto goal = recallAs<GenNode>("inSectorGoalnode");
    forget("inSectorGoalnode");
    if (!goal) return true;
    if (setPathToInSector(goal)) return false;
    say("[gridr, gridc, gridl]");
    return true;
}

bool AIHandler::strikePlayer() {
    auto mob = owner.lock();
    auto actor = mob ? mob->yactor : nullptr;
    if (!actor) return true;
    const std::string name = actor->getStateName();
    if (name == "idle") {
        mob->do_stand_and_strike();
    } else if (name == "walk") {
        mob->do_walk_and_strike();
    } else {
        mob->stop_walk(false);
    }
    return true;
}

bool AIHandler::goToOneEleven() {
    RUNTIME_TRACE(ownerName() + " going to one-eleven");
    auto parameters = std::make_shared<runtime::List>();
    parameters->push_back(Dynamic(72.0));
    parameters->push_back(Dynamic(72.0));
    parameters->push_back(Dynamic(32));
    think(task("goto", 100, priorityFunction(&priority_urgent), bound(&AIHandler::huntCheck), parameters));
    return true;
}

}  // namespace game::ai
