#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class BitmapData;
}
namespace game::actors {
class YObjectData;
}
namespace game::map {
class MetaActor;
}
namespace game::player {
class ImageResource;
class MobileIndexData;
}
namespace game::render {
class SpritePlane;
}

namespace game::world {

class TilePlane;
class Tileset;

/// One tile type of the isometric world: what a map cell holding it becomes
/// (a building block of the grid, or the placement of an actor, NPC or
/// object), the block's structure, the tile planes on its faces, stairs
/// geometry, shadow and movement marks and its map-editor images. Read from
/// a tileset definition and shared, read only, by every cell made from it.
class Tile : public runtime::Object {
    RUNTIME_CLASS(Tile, runtime::Object)

    std::int32_t id = 0;
    /// Actor template of an actor tile.
    std::shared_ptr<map::MetaActor> asset;
    runtime::NullableText name;
    std::weak_ptr<Tileset> owner;
    std::int32_t tileType = 0;
    std::int32_t structureType = 0;
    std::shared_ptr<TilePlane> xyPlane;
    std::shared_ptr<TilePlane> xzPlane;
    std::shared_ptr<TilePlane> yzPlane;
    std::shared_ptr<TilePlane> xy2Plane;
    std::shared_ptr<TilePlane> xz2Plane;
    std::shared_ptr<TilePlane> yz2Plane;
    std::shared_ptr<platform::BitmapData> editorTile;
    std::shared_ptr<platform::BitmapData> editorTile2;
    bool xyPlaneOmit = false;
    bool xzPlaneOmit = false;
    bool yzPlaneOmit = false;
    bool xy2PlaneOmit = false;
    bool xz2PlaneOmit = false;
    bool yz2PlaneOmit = false;
    bool invisible = false;
    bool partial = false;
    bool halfpillar = false;
    bool shadow_blocker = false;
    bool noEnterFlag = false;
    bool psuedoFloor = false;
    /// Top of a partial or half pillar, in levels.
    double capHeight = 0;
    /// Stairs surface at (fx, fy) in the cell of level l:
    /// l + interceptX + interceptY + slopeX fx + slopeY fy levels.
    double slopeX = 0;
    double interceptX = 0;
    double slopeY = 0;
    double interceptY = 0;
    std::shared_ptr<player::ImageResource> lightImage;
    bool illuminates = false;
    bool noCastXY = false;
    bool noCastXZ = false;
    bool noCastYZ = false;
    bool noCastXY2 = false;
    bool noCastXZ2 = false;
    bool noCastYZ2 = false;
    std::shared_ptr<render::SpritePlane> spritePlane;
    std::string specialType;
    /// NPC type of a mobile tile.
    std::shared_ptr<player::MobileIndexData> mobileIndexData;
    /// Object template of an object tile.
    std::shared_ptr<actors::YObjectData> objectIndexData;

    // Tile types.
    static inline std::int32_t TILE_TYPE_TILE = 0;
    static inline std::int32_t TILE_TYPE_VTILE = 1;
    /// The same code under the name the tileset files' word "ytile" gives it.
    static inline std::int32_t TILE_TYPE_YTILE = 1;
    static inline std::int32_t TILE_TYPE_ACTOR = 2;
    static inline std::int32_t TILE_TYPE_YACTOR = 3;
    static inline std::int32_t TILE_TYPE_MOBILE = 4;
    static inline std::int32_t TILE_TYPE_OBJECT = 5;
    // Structure types.
    static inline std::int32_t STRUCTURE_TYPE_AIR = 0;
    static inline std::int32_t STRUCTURE_TYPE_FLOOR = 1;
    static inline std::int32_t STRUCTURE_TYPE_PILLAR = 2;
    static inline std::int32_t STRUCTURE_TYPE_STAIRS = 3;
    static inline std::int32_t STRUCTURE_TYPE_WALL2 = 4;
    static inline std::int32_t STRUCTURE_TYPE_WALL4 = 5;
    static inline std::int32_t STRUCTURE_TYPE_WALL6 = 6;
    static inline std::int32_t STRUCTURE_TYPE_WALL8 = 7;
    static inline std::int32_t STRUCTURE_TYPE_WINDOWXZ = 8;
    static inline std::int32_t STRUCTURE_TYPE_WINDOWYZ = 9;
    static inline std::int32_t STRUCTURE_TYPE_STATUE = 10;
    static inline std::int32_t STRUCTURE_TYPE_DOORXZ = 11;
    static inline std::int32_t STRUCTURE_TYPE_DOORYZ = 12;
    static inline std::int32_t STRUCTURE_TYPE_PILLAR1Q = 13;
    static inline std::int32_t STRUCTURE_TYPE_PILLAR2Q = 14;
    static inline std::int32_t STRUCTURE_TYPE_PILLAR3Q = 15;
    static inline std::int32_t STRUCTURE_TYPE_WATER = 16;

    explicit Tile(std::int32_t id);
    static std::shared_ptr<Tile> create(std::int32_t id);

    /// The meta actor of that name (null when none: TI00); an empty or
    /// absent name reports TI01 and keeps the asset.
    void setAsset(const runtime::NullableText& name);
    /// The NPC type of that name (`MobileIndexData.getMobileIndexData`);
    /// none reports TI08 and keeps the value.
    void setMobileIndexData(const runtime::NullableText& name);
    /// The object template of that name (`ResourceHandler.getObject`); none
    /// reports TI09 and keeps the value.
    void setObjectIndexData(const runtime::NullableText& name);
    /// "omit" leaves the face empty with its omit mark set; any other name
    /// stores that tile plane, or keeps the face and reports TI02 to TI04.
    void setXYPlane(const std::string& name);
    void setXZPlane(const std::string& name);
    void setYZPlane(const std::string& name);
    /// The second faces know no "omit": a missing plane reports TI05 to TI07.
    void setXY2Plane(const std::string& name);
    void setXZ2Plane(const std::string& name);
    void setYZ2Plane(const std::string& name);
    void setSlopeX(double v) { slopeX = v; }
    void setSlopeY(double v) { slopeY = v; }
    void setInterceptX(double v) { interceptX = v; }
    void setInterceptY(double v) { interceptY = v; }
    void setStructureType(std::int32_t code) { structureType = code; }
    void makeTile() { tileType = 0; }
    void makeVtile() { tileType = 1; }
    bool makesGraphNode() const { return tileType == 0 || tileType == 1; }
    bool isWindow() const { return structureType == 8 || structureType == 9; }
    /// 6 rising along +x, 4 along -x, 2 along +y, 8 along -y, 0 flat; the
    /// x slope wins.
    std::int32_t stairsDirection() const;
    /// The quarter of a level the stairs sit at from the bottom of the
    /// flight (0 to 3), -1 for a flat tile.
    std::int32_t stairsSegment() const;
    /// The image of the index-th image resource of the face's plane; null
    /// for a missing plane, an index outside its images or a slot without
    /// an image.
    std::shared_ptr<platform::BitmapData> renderXYPlane(std::int32_t index) const;
    std::shared_ptr<platform::BitmapData> renderXZPlane(std::int32_t index) const;
    std::shared_ptr<platform::BitmapData> renderYZPlane(std::int32_t index) const;
    /// Called once the declaration has been read; nothing to do.
    void finalize() {}

private:
    void setPlane(std::shared_ptr<TilePlane>& slot, bool* omit, const std::string& name, const char* code);
};

/// A named list of tiles in the order they were added.
class Tileset : public runtime::Object {
    RUNTIME_CLASS(Tileset, runtime::Object)

    std::string name;
    std::vector<std::shared_ptr<Tile>> tiles;

    explicit Tileset(std::string name);
    static std::shared_ptr<Tileset> create(const std::string& name);

    /// Makes this tileset the tile's owner and appends the tile (numbers are
    /// not checked: a repeated number is appended as well).
    void addTile(const std::shared_ptr<Tile>& tile);
    /// The first tile of that number; none reports TS01 and gives null.
    std::shared_ptr<Tile> getTileID(std::int32_t id) const;
};

}  // namespace game::world
