#pragma once

// A small world for the wall tests: one map and one sector at the origin
// with a renderer that answers the names the faces read, tile planes with
// their images, and wall planes and walls made from given corners.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/actors/YLight.h"
#include "game/ai/YGraph.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/SectorRenderer.h"
#include "game/world/TilePlane.h"
#include "game/world/Wall.h"
#include "game/world/WallPlane.h"
#include "platform/display/BitmapData.h"
#include "runtime/Class.h"
#include "runtime/List.h"

namespace world_test {

/// The lights of the walls are the game's lights.
using Light = game::actors::YLight;
/// A light at the point, of the light class's defaults otherwise.
std::shared_ptr<Light> lightAt(double x, double y, double z);

/// An actor of the sector's population.
class Actor : public runtime::Object {
    RUNTIME_CLASS(Actor, runtime::Object)
public:
    bool isPlayer = false, isNPC = false, isProjectile = false;
    double gx = 0, gy = 0, gz = 0;
    runtime::ObjectPtr light;
    std::int32_t lightUpdates = 0;
    void updateLight() { ++lightUpdates; }
};

using Corners = std::array<std::array<double, 3>, 4>;

/// Map "w": 8 x 8 cells, 4 levels, tile size 32, tile depth 16, view box
/// height 10 and depth 7 (projection origin (320, 112)); sector 1 at the
/// origin, with its renderer.
struct World {
    std::shared_ptr<game::map::MapNode> map;
    std::shared_ptr<game::map::Sector> sector;
    std::shared_ptr<game::render::SectorRenderer> renderer;
    /// The cells made so far (the map's grid would hold them).
    mutable std::vector<std::shared_ptr<game::ai::YGraphNode>> cells;

    World();
    /// A cell of the map (not placed in its grid).
    std::shared_ptr<game::ai::YGraphNode> cell(std::int32_t row, std::int32_t column, std::int32_t level,
                                               std::int32_t nodeType = game::ai::YGraphNode::PILLAR) const;
    /// A wall of the sector from the planes, with the normal, after setVertices.
    std::shared_ptr<game::world::Wall> wall(const std::vector<std::shared_ptr<game::world::WallPlane>>& planes,
                                            double nx, double ny, double nz) const;
};

/// A picture filled with one ARGB value.
std::shared_ptr<platform::BitmapData> picture(int width, int height, std::uint32_t argb);
/// A tile-plane instance of the light model with those images.
std::shared_ptr<game::world::TilePlaneInstance> tilePlane(
    std::int32_t lightModel, const std::vector<std::shared_ptr<platform::BitmapData>>& images = {});
/// A wall plane of the cell with the corners, finalized, with the tile plane.
std::shared_ptr<game::world::WallPlane> plane(const std::shared_ptr<game::ai::YGraphNode>& owner,
                                              const Corners& corners,
                                              const std::shared_ptr<game::world::TilePlaneInstance>& tp);
/// The error codes reported so far.
std::vector<std::string> codes();
/// The error messages ("CODE: text") reported so far.
std::vector<std::string> messages();

/// Every test starts and ends with clean statics.
struct WorldTest : ::testing::Test {
    void SetUp() override;
    void TearDown() override;
};

}  // namespace world_test
