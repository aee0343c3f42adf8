#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/world/Quad.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class BitmapData;
class PixelBuffer;
}  // namespace platform
namespace game::ai {
class YGraphNode;
}
namespace game::map {
class Sector;
}
namespace game::player {
class ImageResource;
}
namespace game::world {
class Wall;
}

namespace game::render {

/// A flat picture standing in the world (the maps' statues), as the
/// resource files define it: a size in grid units, offsets, a light model
/// and the images that model needs (17: diffuse, ambient, dark; 32: a
/// series whose first image serves for all three).
class SpritePlane : public runtime::Object {
    RUNTIME_CLASS(SpritePlane, runtime::Object)

    std::string name;
    /// Width in tiles.
    double gridLength = 0;
    /// Height in tile depths.
    double gridHeight = 0;
    double xOffset = 0;
    double yOffset = 0;
    std::int32_t lightModel = 0;
    bool casts_shadow = false;
    std::vector<std::shared_ptr<player::ImageResource>> images;

    explicit SpritePlane(std::string name);
    static std::shared_ptr<SpritePlane> create(const std::string& name);

    /// Appends the registered image resource of that file name; an unknown
    /// name appends nothing.
    void addImage(const std::string& name);
    /// Appends the shared image resource without a file, so the slot exists.
    void addNullImage();

    std::shared_ptr<platform::BitmapData> getDiffuseImage() const;
    std::shared_ptr<platform::BitmapData> getAmbientImage() const;
    std::shared_ptr<platform::BitmapData> getDarkImage() const;

private:
    std::shared_ptr<platform::BitmapData> slotImage(std::size_t slot17) const;
};

/// One placed copy of a sprite plane: bound to its cell (setNode), standing
/// on its owner wall (place), given a wall of its own in the sector
/// (makeWall) and turned about its foot point to face a point (pointTo).
/// Corners v3, v2 are the bottom, v0, v1 the top above them.
class SpritePlaneInstance : public world::Quad {
    RUNTIME_CLASS(SpritePlaneInstance, world::Quad)
public:
    std::shared_ptr<SpritePlane> index;
    bool casts_shadow = false;
    /// The owner wall and the cell live in the map; the instance refers to them.
    std::weak_ptr<world::Wall> wall;
    std::weak_ptr<ai::YGraphNode> node;
    double gx = 0, gy = 0, gz = 0;
    double nx = 0, ny = 0, nz = 0;
    std::int32_t gridLength = 0;
    std::int32_t gridHeight = 0;
    std::int32_t xOffset = 0;
    std::int32_t yOffset = 0;
    std::int32_t lightModel = 0;
    std::shared_ptr<platform::BitmapData> diffuse;
    std::shared_ptr<platform::BitmapData> ambient;
    std::shared_ptr<platform::BitmapData> dark;
    /// The pixels of `dark`; null when the plane has no dark image.
    std::shared_ptr<platform::PixelBuffer> dark_pixels;
    /// The instance's own wall in the sector, when it has one; it refers back
    /// weakly.
    std::shared_ptr<world::Wall> spwall;

    SpritePlaneInstance() = default;
    explicit SpritePlaneInstance(const std::shared_ptr<SpritePlane>& plane);

    /// Binds the instance to its cell: sizes in pixels of the cell's map and
    /// the foot point at the centre of the cell's floor.
    void setNode(const std::shared_ptr<ai::YGraphNode>& node);
    /// Stands the instance on its owner wall: sizes (in pixels of the map of
    /// the wall's sector) and the wall's normal.
    void place(const std::shared_ptr<world::Wall>& wall);
    /// A wall of the sector for the instance itself (appended to the
    /// sector's walls): a sprite-plane wall, not solid, numbered -10000 -
    /// the owner wall's id.
    void makeWall(const std::shared_ptr<map::Sector>& sector);
    /// Turns the picture about its foot point so that it faces (x, y, z):
    /// its bottom edge stays in the owner wall's plane and it rises along
    /// the wall's normal. SI00 without an owner wall; a target whose
    /// projection is the foot point, or a wall whose corners give no wall
    /// coordinates, leaves the corners as they are.
    void pointTo(double x, double y, double z);
    /// Copies the diffuse picture into the image at the bitmap point of its
    /// cell's centre, projected with the origin of the map of the wall's
    /// sector, less one cell; SI01 without a cell.
    void render(const std::shared_ptr<platform::BitmapData>& image, const std::shared_ptr<world::Wall>& wall);

    /// The sizes in scene pixels for a cell of tileSize x tileDepth,
    /// truncated toward zero.
    void convertSizes(std::int32_t tileSize, std::int32_t tileDepth);

    /// The corners and unit normal of the picture standing at foot point p on
    /// the wall (corners w0, w1, w3, normal n), length x height, facing t.
    /// False (nothing written) when no direction follows.
    static bool facing(const double w0[3], const double w1[3], const double w3[3], const double n[3],
                       const double p[3], const double t[3], double length, double height, double corners[4][3],
                       double normal[3]);
    /// The factors of w1 and w3 of x = a w0 + beta w1 + gamma w3, with the
    /// shift that keeps a corner set in a coordinate plane through the
    /// origin solvable.
    static void wallCoordinates(const double w0[3], const double w1[3], const double w3[3], const double x[3],
                                double& beta, double& gamma);
};

}  // namespace game::render
