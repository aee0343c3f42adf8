// Sector build steps beyond the walls: window groups, the automatic window
// and doorway lights, the walls of sprite planes and the subsectors.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>

#include "game/actors/YLight.h"
#include "game/ai/Doorway.h"
#include "game/ai/GenGraph.h"
#include "game/ai/YGraph.h"
#include "game/map/CellMath.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/SpritePlane.h"
#include "game/world/Subsector.h"
#include "game/world/Wall.h"
#include "game/world/WallPlane.h"
#include "game/world/WindowGroup.h"

namespace game::map {

using ai::YGraphNode;

namespace {

// Window groups of one kind: for each line (a row for XZ panes, a column for
// YZ ones) the rectangles of adjacent panes in (along, level).
template <class Along, class Line>
void groupWindows(Sector& sector, std::int32_t type, std::int32_t firstLine, std::int32_t lastLine, Line line,
                  Along along, std::int32_t minAlong, std::int32_t maxAlong) {
    auto self = std::static_pointer_cast<Sector>(sector.shared_from_this());
    // The panes of each line, in myNodes order, found in one pass.
    std::map<std::int32_t, std::vector<ai::YGraphNodePtr>> lines;
    for (const auto& node : sector.myNodes)
        if (node && node->nodeType == type && line(*node) >= firstLine && line(*node) <= lastLine)
            lines[line(*node)].push_back(node);
    for (const auto& [k, panes] : lines) {
        auto graph = ai::GenGraph::create(runtime::Dynamic());
        for (const auto& node : panes) {
            auto g = std::make_shared<ai::GenNode>(along(*node), node->gridl);
            g->ygNode = node;
            graph->add(g);
        }
        const std::int32_t n =
            graph->growingSquarePartition(minAlong, sector.min_level, maxAlong, sector.max_level);
        for (std::int32_t i = 0; i < n; ++i) {
            auto group = std::make_shared<world::WindowGroup>(self);
            sector.windows.push_back(group);
            for (const auto& g : graph->nodes)
                if (g && g->color == i)
                    if (auto y = g->ygNode.lock()) group->addNode(y);
        }
    }
}

}  // namespace

void Sector::makeWindows() {
    windows.clear();
    auto map = owner.lock();
    if (!map) return;
    // Only the rows and columns of the box inside the grid hold cells.
    const auto rows = detail::gridSpan(min_row, max_row, map->height);
    const auto columns = detail::gridSpan(min_column, max_column, map->width);
    groupWindows(
        *this, YGraphNode::WINDOW_XZ, rows.first, rows.last, [](const YGraphNode& n) { return n.gridr; },
        [](const YGraphNode& n) { return n.gridc; }, min_column, max_column);
    groupWindows(
        *this, YGraphNode::WINDOW_YZ, columns.first, columns.last, [](const YGraphNode& n) { return n.gridc; },
        [](const YGraphNode& n) { return n.gridr; }, min_row, max_row);
}

namespace {

// A light of the game's actors at the position, truncated to whole pixels.
actors::YLightPtr newLight(double x, double y, double z) {
    return actors::YLight::create(runtime::truncateToInt(x), runtime::truncateToInt(y), runtime::truncateToInt(z));
}

}  // namespace

void Sector::makeAutoLights() {
    makeWindows();
    auto map = owner.lock();
    if (!map) return;
    auto self = std::static_pointer_cast<Sector>(shared_from_this());
    const double ts = map->tileSize, td = map->tileDepth;
    auto adopt = [&](const actors::YLightPtr& light) {
        map->myLights.push_back(light);
        light->sector = self;
        myLights.push_back(light);
    };
    for (const auto& w : windows) {
        if (!w) continue;
        double px, py, pz, dx, dy, dz;
        if (w->is_xz) {
            px = ts * w->cen_c, py = ts * (w->cen_r - 0.1), pz = td * w->cen_l;
            dx = 0, dy = 2, dz = -1;
        } else if (w->is_yz) {
            px = ts * (w->cen_c - 0.1), py = ts * w->cen_r, pz = td * w->cen_l;
            dx = 2, dy = 0, dz = -1;
        } else {
            continue;
        }
        auto light = newLight(px, py, pz);
        const double radius = 12 * ts;
        light->autoSun = true;
        light->radius = radius;
        light->fRadius = w->fullRadiusPct * radius * ts;
        light->sectorAmbient = w->sectorAmbient;
        light->mapAmbient = 0.0;
        light->power = 1.0;
        light->redMultiplier = 1.0;
        light->greenMultiplier = 1.0;
        light->blueMultiplier = 0.9;
        light->setSpot(0.7, dx, dy, dz);
        adopt(light);
    }
    if (!doorways || doorways->empty()) return;
    const double m = std::max(width, height);
    const auto list = *doorways;
    for (const auto& d : list) {
        auto to = d ? d->to.lock() : nullptr;
        if (!to || std::fabs(baseAmbient - to->baseAmbient) < 0.05) continue;
        auto light = newLight(0.5 * (double(d->max_col) + d->min_col + 1) * ts,
                              0.5 * (double(d->max_row) + d->min_row + 1) * ts,
                              0.5 * (double(d->max_lvl) + d->min_lvl + 1) * td);
        light->autoSun = true;
        light->radius = 2 * m * ts;
        light->fRadius = 1.1 * m * ts;
        light->sectorAmbient = 0.0;
        light->mapAmbient = 0.0;
        light->power = 2 * to->baseAmbient;
        light->redMultiplier = 1.0;
        light->greenMultiplier = 1.0;
        light->blueMultiplier = 1.0;
        adopt(light);
    }
}

void Sector::makeStatues() {
    auto self = std::static_pointer_cast<Sector>(shared_from_this());
    // By index: makeWall appends to walls, and the added walls are visited
    // too (each adds nothing unless it has sprite planes of its own).
    for (std::size_t i = 0; i < walls.size(); ++i) {
        auto w = walls[i];
        if (!w) continue;
        const auto planes = w->spritePlanes;
        for (const auto& sp : planes)
            if (sp) sp->makeWall(self);
    }
}

void Sector::makeSubsectors() {
    auto self = std::static_pointer_cast<Sector>(shared_from_this());
    subsectors.clear();
    // The sector's cells by column (row, column), each list in myNodes
    // order, so that the cells above a floor are found without a pass over
    // every cell per floor.
    std::unordered_map<std::int64_t, std::vector<NodePtr>> columns;
    auto columnKey = [](const YGraphNode& n) { return (std::int64_t(n.gridr) << 32) | std::uint32_t(n.gridc); };
    for (const auto& v : myNodes)
        if (v) columns[columnKey(*v)].push_back(v);
    const auto list = walls;
    for (const auto& w : list) {
        if (!w || !w->visible || !YGraphNode::isFloorType(w->nodeType)) continue;
        auto ss = world::Subsector::create(self, w);
        subsectors.push_back(ss);
        std::vector<NodePtr> floors;
        for (const auto& p : w->planes()) {
            auto cell = p ? p->owner.lock() : nullptr;
            if (!cell || std::find(floors.begin(), floors.end(), cell) != floors.end()) continue;
            floors.push_back(cell);
            ss->addNode(cell);
            subFloors.push_back(w);
        }
        // The cells above each floor cell, up to the next floor of its
        // column: a floor over a floor (a storey above) is the floor of a
        // subsector of its own, with the cells above it.
        for (const auto& f : floors) {
            auto it = columns.find(columnKey(*f));
            if (it == columns.end()) continue;
            std::int32_t ceiling = INT32_MAX;
            for (const auto& v : it->second)
                if (v->gridl > f->gridl && YGraphNode::isFloorType(v->nodeType)) ceiling = std::min(ceiling, v->gridl);
            for (const auto& v : it->second)
                if (v->gridl > f->gridl && v->gridl < ceiling) ss->addNode(v);
        }
        ss->finalize();
    }
}

}  // namespace game::map
