// The map's draw-data build: every sector's renderer, buckets, walls,
// subsectors and canvases in a fixed order of steps, the memory each step
// took, then the sector cost matrix, the map draw stack and the collision
// solver.

#include <array>
#include <cmath>
#include <unordered_map>

#include "game/actors/YPhysics.h"
#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/Links.h"
#include "game/map/CellMath.h"
#include "game/map/MapNode.h"
#include "game/map/SectorScreen.h"
#include "game/map/Sector.h"
#include "game/render/MapDrawStack.h"
#include "game/render/SectorRenderer.h"
#include "runtime/Trace.h"

namespace game::map {

namespace {

// One build step of a sector: its label in the memory table and what runs
// in the full build and with stored wall records: a member of the sector or
// of its renderer.
using Renderer = render::SectorRenderer;
struct BuildStep {
    const char* label;
    void (Sector::*full)();
    void (Renderer::*fullRenderer)();
    void (Sector::*stored)();
    void (Renderer::*storedRenderer)();
};

constexpr std::array<BuildStep, MapNode::BUILD_STEPS> STEPS{{
    {"Sort Buckets ............... ", &Sector::sortBuckets, nullptr, &Sector::sortBuckets, nullptr},
    {"Sort Nodes ................. ", &Sector::sortNodes, nullptr, &Sector::sortNodes, nullptr},
    {"wpOptimize ................. ", &Sector::wpOptimize, nullptr, &Sector::wpOptimize, nullptr},
    {"Make Auto Lights ........... ", &Sector::makeAutoLights, nullptr, &Sector::makeAutoLights, nullptr},
    {"Make Doorways .............. ", &Sector::linkDoorways, nullptr, &Sector::linkDoorways, nullptr},
    {"Connect Wall Planes ........ ", &Sector::connectAllWallPlanes, nullptr, nullptr, nullptr},
    {"Make Walls ................. ", &Sector::makeWalls, nullptr, &Sector::makeWallsFromWIDs, nullptr},
    {"Make Statues ............... ", &Sector::makeStatues, nullptr, &Sector::makeStatues, nullptr},
    {"Connect Buckets ............ ", &Sector::connectBuckets, nullptr, &Sector::connectBuckets, nullptr},
    {"Construct Wall Faces ....... ", nullptr, &Renderer::constructWallFaces, nullptr, &Renderer::constructWallFaces},
    {"Make Visible Walls ......... ", nullptr, &Renderer::makeVisibleWalls, nullptr, &Renderer::makeVisibleWalls},
    {"Make Subsectors ............ ", &Sector::makeSubsectors, nullptr, &Sector::makeSubsectors, nullptr},
    {"Make Canvas ................ ", nullptr, &Renderer::makeCanvas, nullptr, &Renderer::makeCanvas},
    {"Sort By Dependency Graph ... ", nullptr, &Renderer::sortWallsByDependencyGraph, nullptr, &Renderer::sortWallsByWIDs},
    {"Set Layers ................. ", nullptr, &Renderer::setLayers, nullptr, &Renderer::setLayersByWIDs},
    {"Make Visible Wall Faces .... ", nullptr, &Renderer::makeVisibleWallFaces, nullptr, &Renderer::makeVisibleWallFaces},
    {"Compute Ambient ............ ", nullptr, &Renderer::computeAmbient, nullptr, &Renderer::computeAmbient},
}};

}  // namespace

const char* MapNode::buildStepLabel(std::size_t index) {
    return index < STEPS.size() ? STEPS[index].label : "";
}

void MapNode::makeDrawData() {
    if (!buildSectors()) return;
    makeAIGraphCostMatrix();
    auto self = std::static_pointer_cast<MapNode>(shared_from_this());
    myDrawStack = render::MapDrawStack::create(nameText());
    // The actors' collision solver.
    physics = std::make_shared<actors::YPhysics>(self);
}

bool MapNode::buildSectors() {
    using facade::BrenicEngine;
    const std::int32_t m0 = BrenicEngine::rammb();
    // A tile size of 0 (or below) divides by nothing: the quotient is not a
    // whole number either.
    if (tileSize <= 0) {
        aspectRatio = 0;
        facade::BrenicIsometric::brenicError("MN16", "aspect ratio not an integer.");
        return false;
    }
    aspectRatio = std::int32_t(double(tileDepth) / double(tileSize));
    if (tileDepth % tileSize != 0) {
        facade::BrenicIsometric::brenicError("MN16", "aspect ratio not an integer.");
        return false;
    }

    // First pass. The cells are gathered per sector id in one walk over the
    // grid (rows, then graph columns), so each sector adopts exactly the
    // cells, and in the order, that a walk per sector would give it.
    std::unordered_map<std::int32_t, std::vector<NodePtr>> cellsOf;
    for (const auto& s : sectors)
        if (s) cellsOf.try_emplace(s->id);
    for (const auto& row : mapNodes)
        for (const auto& node : row)
            if (node) {
                auto it = cellsOf.find(node->sectorNum);
                if (it != cellsOf.end()) it->second.push_back(node);
            }
    const auto list = sectors;
    for (const auto& s : list) {
        if (!s) continue;
        s->makeRenderer(viewboxWidth, viewboxHeight, viewboxDepth);
        if (s->renderer) s->renderer->setDrawCoordinates();
        s->newBucketArray();
        // The sector is drawn from its camera cell alone: a floor or stair
        // off the screen seen from there is one the player would walk out
        // of sight on, and the map is refused as for a cell past the view
        // box.
        const GridCell camera{s->cameraY, s->cameraX, s->cameraZ};
        const CameraView view(*this, camera, gameScreen());
        bool offScreenTold = false;
        for (const auto& node : cellsOf[s->id]) {
            s->addNode(node);
            const std::int32_t w = width > 0 ? width : 1;
            // Int arithmetic, wrapping: a camera cell from a file may be any Int.
            s->addToBucket(node, detail::wrapSub(node->r, s->cameraY), detail::wrapSub(node->c % w, s->cameraX),
                           detail::wrapSub(node->c / w, s->cameraZ));
            const GridCell cell{node->r, node->c % w, node->c / w};
            if (!offScreenTold && standsOn(*node) && !view.shows(cell)) {
                offScreenTold = true;
                facade::BrenicIsometric::brenicError(
                    "SE01", "Cell off the screen. " + s->where() + ": " +
                                offScreenMessage(*this, *s, camera, cell, gameScreen()));
            }
        }
    }

    // Second pass: the build steps of every sector, with the memory change
    // of each.
    std::int32_t storedSectors = 0;
    for (const auto& s : list) {
        if (!s) continue;
        const bool stored = s->wids.has_value();
        if (stored) ++storedSectors;
        for (const auto& step : STEPS) {
            void (Sector::*member)() = stored ? step.stored : step.full;
            void (Renderer::*method)() = stored ? step.storedRenderer : step.fullRenderer;
            if (!member && !method) {
                s->ram.push_back(0);
                continue;
            }
            const std::int32_t before = BrenicEngine::rammb();
            if (member)
                ((*s).*member)();
            else if (s->renderer)
                ((*s->renderer).*method)();
            s->ram.push_back(double(BrenicEngine::rammb() - before));
        }
    }

    std::array<double, BUILD_STEPS> totals{};
    for (const auto& s : list) {
        if (!s) continue;
        for (std::size_t i = 0; i < totals.size() && i < s->ram.size(); ++i) totals[i] += s->ram[i];
    }
    std::string heading = "RAM of MAP: " + nameText();
    if (storedSectors > 0)
        heading += " (WIDS SECTORS " + std::to_string(storedSectors) + "/" + std::to_string(sectors.size()) + ")";
    RUNTIME_TRACE(heading);
    for (std::size_t i = 0; i < totals.size(); ++i) {
        const double total = std::trunc(totals[i]);
        if (total > 1) RUNTIME_TRACE(std::string(STEPS[i].label) + std::to_string(std::int64_t(total)));
    }
    RUNTIME_TRACE("RAM MB: " + std::to_string(BrenicEngine::rammb() - m0));
    return true;
}

}  // namespace game::map
