#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace tdx {
class TdxDynamicList;
class TdxIntList;
class TdxList;
class TdxObject;
}  // namespace tdx
namespace com::corvex::io::tdx::scene {
class TdxActorInstance;
}
namespace com::corvex::io::tdx::scene::physics {
class TdxJoint;
class TdxRegion;
class TdxTerrainRegion;
}  // namespace com::corvex::io::tdx::scene::physics
namespace com::corvex::physics {
class B2JointDef;
}
namespace com::corvex::utils {
class PolyDecompBayazit;
}
namespace com::corvex::models::scene {
class ActorInstance;
class RegionDef;
class TerrainDef;
class TileLayer;
}  // namespace com::corvex::models::scene

namespace com::corvex::models {

class Background;

/// One scene of the game design. Created with its ID and name when the
/// engine starts; everything else is read from the scene's files each time
/// the scene is entered (`load`) and dropped when it is left (`unload`). The
/// scene keeps no reader and no file bytes after loading.
///
/// Parts: scene/SceneModel.cpp (creation, unloading), scene/SceneLoading.cpp
/// (the scene files), scene/ScenePhysics.cpp (regions, terrain, outlines and
/// joints), scene/SceneTable.cpp (the member table).
class Scene : public runtime::Object {
    RUNTIME_CLASS(Scene, runtime::Object)

    /// The key of the game model's `scenes`.
    std::int32_t ID = 0;
    std::string name;
    std::int32_t sceneWidth = 0;  ///< pixels
    std::int32_t sceneHeight = 0;
    std::int32_t tileWidth = 0;
    std::int32_t tileHeight = 0;
    double gravityX = 0;
    double gravityY = 0;
    /// Declared and never set: the scene's event sheet goes into `behaviorValues`.
    std::int32_t eventID = 0;
    /// A ColorBackground or GradientBackground, or null.
    std::shared_ptr<Background> colorBackground;
    /// Layer ID to Layer or BackgroundLayer.
    runtime::IntMapPtr layers;
    /// Placement ID (`elementID`) to ActorInstance.
    runtime::IntMapPtr actors;
    /// Behaviour ID (decimal text) to BehaviorInstance.
    runtime::TextMapPtr behaviorValues;
    /// The atlas IDs (Ints) the scene needs, without those of all scenes.
    runtime::ListPtr atlases;
    /// The scene keeps the atlases of the scene before it; `atlases` is then empty.
    bool retainsAtlases = false;
    /// Wireframes: the terrain outlines.
    runtime::ListPtr wireframes;
    /// Joint ID to B2JointDef.
    runtime::IntMapPtr joints;
    /// Region ID to RegionDef.
    runtime::IntMapPtr regions;
    /// Terrain region ID to TerrainDef.
    runtime::IntMapPtr terrainRegions;
    /// Each distinct Tile of more than one frame the tile layers placed, in order of first placement.
    runtime::ListPtr animatedTiles;

    /// Readable and writable by name; nothing uses it.
    static inline std::int32_t MAX_VERTICES = 200;

    /// Every table null until the scene is loaded.
    Scene(std::int32_t ID, const std::string& name);

    std::int32_t getID() const { return ID; }
    /// Drops the loaded content; keeps the identity, sizes, gravity and atlas list.
    void unload();

    /// Reads "assets/data/scene-<ID>.tdx" and "assets/data/scene-<ID>.scn" into the scene.
    void load();
    runtime::IntMapPtr readActors(const std::shared_ptr<::tdx::TdxList>& list);
    /// Null when the placement's actor type does not exist.
    std::shared_ptr<scene::ActorInstance> readActorInstance(
        const std::shared_ptr<io::tdx::scene::TdxActorInstance>& record);
    /// The layer table; also sets `colorBackground`.
    runtime::IntMapPtr readAllLayers(const std::shared_ptr<::tdx::TdxDynamicList>& list,
                                     const runtime::IntMapPtr& rawLayers);
    /// A ColorBackground, a GradientBackground or null.
    std::shared_ptr<Background> readColorBackground(const std::shared_ptr<::tdx::TdxObject>& record);
    /// Layer ID to TileLayer, from the raw tile-layer file (null: none) of `count` blocks.
    runtime::IntMapPtr readRawLayers(const std::shared_ptr<std::vector<std::uint8_t>>& bytes, std::int32_t count);
    /// One block of `length` bytes at `position`, which moves past what was read.
    std::shared_ptr<scene::TileLayer> readRawLayer(const std::vector<std::uint8_t>& bytes, std::size_t& position,
                                                   std::int32_t length);
    runtime::ListPtr readAtlases(const std::shared_ptr<::tdx::TdxIntList>& list);

    runtime::IntMapPtr readRegions(const std::shared_ptr<::tdx::TdxList>& list);
    std::shared_ptr<scene::RegionDef> readRegion(const std::shared_ptr<io::tdx::scene::physics::TdxRegion>& record);
    runtime::IntMapPtr readTerrainRegions(const std::shared_ptr<::tdx::TdxList>& list);
    std::shared_ptr<scene::TerrainDef> readTerrainRegion(
        const std::shared_ptr<io::tdx::scene::physics::TdxTerrainRegion>& record);
    /// Appends one polygon of a convex piece to `shapeList` (a decomposition callback).
    void addPolygonRegion(const std::shared_ptr<utils::PolyDecompBayazit>& piece);
    void addPolygonTerrain(const std::shared_ptr<utils::PolyDecompBayazit>& piece);
    runtime::IntMapPtr readJoints(const std::shared_ptr<::tdx::TdxDynamicList>& list);
    /// Null for a joint of an unsupported kind.
    std::shared_ptr<physics::B2JointDef> readJoint(const std::shared_ptr<io::tdx::scene::physics::TdxJoint>& record);
    /// Wireframes; empty in simple physics.
    runtime::ListPtr readWireframes(const std::shared_ptr<::tdx::TdxList>& list);

private:
    /// The B2Shapes of the region being read; each region gets a fresh list
    /// and keeps it as its `shapes`.
    runtime::ListPtr shapeList;
    /// The size of the polygon region being decomposed.
    std::int32_t currW = 0;
    std::int32_t currH = 0;
};

}  // namespace com::corvex::models
