#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/ai/Doorway.h"
#include "game/ai/GenGraph.h"
#include "game/ai/YGraph.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class BitmapData;
}
namespace game::actors {
class YActor;
class YLight;
}  // namespace game::actors
namespace game::player {
class Mobile;
}
namespace game::render {
class SectorCanvas;
class SectorRenderer;
}  // namespace game::render
namespace game::world {
class Subsector;
class Wall;
class WallIndexData;
class WindowGroup;
}  // namespace game::world
namespace game::actors {
class YObject;
}

namespace game::map {

class MapExit;
class MapNode;
class MapSpecial;
class Neighbor;

/// The collision circles of a sector's population side by side, as a move
/// last read them (actors/yactor/Movement.cpp), filed by square of the grid
/// plane: a move reads only the actors whose circles lie near it, in their
/// order in the population. Made again when the population changes (every
/// change calls `forget`), at each world step, and when a circle was
/// written by name; a record's own moves write its entry and file it anew.
struct PopulationFeet {
    struct Foot {
        double x = 0, y = 0, radius = 0;
        bool known = false;  ///< the member has a circle
    };
    std::vector<const actors::YActor*> members;
    std::vector<Foot> feet;
    /// The members of each square (`columns` by `rows` squares of `side`
    /// from (`x0`, `y0`); a place beyond them counts as the nearest), in no
    /// order; `square[i]` is member i's, -1 for one to be read by every move
    /// (no circle, or a place that is no number).
    std::vector<std::vector<std::uint32_t>> squares;
    std::vector<std::int32_t> square;
    std::vector<std::uint32_t> everywhere;
    double x0 = 0, y0 = 0, side = 32, largestRadius = 0;
    std::int32_t columns = 0, rows = 0;
    std::uint64_t step = 0, circleWrites = 0;
    bool current = false;
    /// For a change of the population: a record freed and another made
    /// at its address must not find its copy.
    void forget() { current = false; }
    /// The world's steps so far (World::update counts them).
    static inline std::uint64_t steps = 0;
};

/// A box-shaped region of a map (rows min_row..max_row, columns
/// min_column..max_column, levels min_level..max_level) with everything
/// built from its cells: their nodes, the faces of those nodes joined into
/// walls, its lights, windows, subsectors, objects and specials, its screen
/// buckets and its renderer. The map holds its sectors; a sector refers
/// back to its map without holding it.
///
/// The map build runs its build steps once, in a fixed order (see
/// MapNode::makeDrawData). The class lives in several files under sector/:
/// Sector.cpp (set-up, buckets, node order, shadows, the depth canvas),
/// Walls.cpp (face marking, joining and cutting into walls, stored wall
/// records), Lights.cpp (windows, statues, subsectors, automatic lights),
/// Neighbors.cpp (neighbour regions, doorways, the in-sector graph) and
/// SectorTable.cpp (the member tables of the sector and its neighbour
/// regions).
class Sector : public runtime::Object {
    RUNTIME_CLASS(Sector, runtime::Object)

    using NodePtr = ai::YGraphNodePtr;
    using WallPtr = std::shared_ptr<world::Wall>;

    /// The most screen buckets a sector may have: a view box that would need
    /// more is refused by `newBucketArray` (SE14) and the sector gets none.
    static constexpr std::int64_t MAX_BUCKETS = 1LL << 22;

    std::int32_t id = 0;
    std::string displayName;
    std::string referenceName;
    /// Memory change in megabytes of each build step, in step order.
    std::vector<double> ram;
    std::int32_t cameraX = 0;
    std::int32_t cameraY = 0;
    std::int32_t cameraZ = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    double baseAmbient = 0.2;
    double multAmbient = 0.15;
    std::vector<std::vector<NodePtr>> buckets;
    std::int32_t minBucket = 0;
    std::int32_t maxBucket = 0;
    std::vector<NodePtr> myNodes;
    std::vector<WallPtr> walls;
    std::vector<WallPtr> wallGroups;
    /// Stored wall records; null when the map file gave none.
    std::optional<std::vector<std::shared_ptr<world::WallIndexData>>> wids;
    std::int32_t widLayers = -1;
    /// The sector's lights (records of the game's actors).
    std::vector<std::shared_ptr<actors::YLight>> myLights;
    std::vector<std::shared_ptr<world::Subsector>> subsectors;
    std::vector<WallPtr> subFloors;
    std::vector<std::shared_ptr<MapExit>> mapExits;
    std::vector<std::shared_ptr<MapSpecial>> mapSpecials;
    std::vector<std::shared_ptr<actors::YObject>> objects;
    std::weak_ptr<MapNode> owner;
    std::int32_t widthOffset = 0;
    /// The build-time renderer; it refers back weakly.
    std::shared_ptr<render::SectorRenderer> renderer;
    std::shared_ptr<platform::BitmapData> diffuse;
    std::shared_ptr<platform::BitmapData> ambient;
    std::shared_ptr<platform::BitmapData> dark;
    std::shared_ptr<platform::BitmapData> light;
    std::shared_ptr<platform::BitmapData> shadowdebug;
    std::int32_t min_row = 0;
    std::int32_t min_column = 0;
    std::int32_t max_row = 0;
    std::int32_t max_column = 0;
    std::int32_t min_level = 0;
    std::int32_t max_level = 0;
    double v0_x = 0;
    double v0_y = 0;
    double v0_z = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t depth = 0;
    ai::GenNodePtr sectorGraphNode;
    ai::GenGraphPtr inSectorGraph;
    /// Absent only when cleared by name.
    std::optional<std::vector<ai::DoorwayPtr>> doorways = std::vector<ai::DoorwayPtr>{};
    std::optional<std::vector<std::shared_ptr<Neighbor>>> neighbors = std::vector<std::shared_ptr<Neighbor>>{};
    std::vector<std::shared_ptr<world::WindowGroup>> windows;
    std::vector<std::shared_ptr<player::Mobile>> mobiles;
    /// The game actors' records standing in the sector. A change of the
    /// list calls `populationFeet.forget()` (a write by name does).
    std::vector<std::shared_ptr<actors::YActor>> population;
    const std::vector<std::shared_ptr<actors::YActor>>& getPopulation() const { return population; }
    void setPopulation(std::vector<std::shared_ptr<actors::YActor>> list) {
        population = std::move(list);
        populationFeet.forget();
    }
    /// Their circles, for the moves (no member of the table).
    PopulationFeet populationFeet;
    std::shared_ptr<render::SectorCanvas> canvas;

    explicit Sector(double id);
    static std::shared_ptr<Sector> create(double id);

    // Set-up and screen position.
    void setX(std::int32_t value) { cameraX = value; }
    void setY(std::int32_t value) { cameraY = value; }
    void setZ(std::int32_t value) { cameraZ = value; }
    void setScreenOffset();
    std::int32_t origin_x() const;
    std::int32_t origin_y() const;

    // Lists.
    void addNode(const NodePtr& node);
    void addObject(const std::shared_ptr<actors::YObject>& object);
    void removeObject(const std::shared_ptr<actors::YObject>& object);
    void addSpecial(const std::shared_ptr<MapSpecial>& special);

    // Screen buckets and node order.

    /// The bucket array that a map's view box asks of each of its sectors:
    /// the width offset, the buckets across and down, and whether a sector
    /// can hold them (each side and the product at most MAX_BUCKETS).
    struct BucketArraySize {
        std::int64_t widthOffset = 0;
        std::int64_t across = 0;
        std::int64_t down = 0;
        bool fits = false;
    };
    static BucketArraySize bucketArraySize(std::int32_t aspectRatio, std::int32_t viewboxWidth,
                                           std::int32_t viewboxHeight, std::int32_t viewboxDepth);
    void newBucketArray();
    std::int32_t bucketKey(std::int32_t r, std::int32_t c, std::int32_t l) const;
    void addToBucket(const NodePtr& node, std::int32_t r, std::int32_t c, std::int32_t l);
    void sortBuckets();
    void connectBuckets();
    void sortNodes();
    /// 2 when the cell east of the node blocks shadows in this sector, plus
    /// 4 when the cell south of it does.
    std::int32_t sb_code(const NodePtr& node) const;

    // Shadows, renderer, depth canvas.
    void castShadows();
    void reCastShadows();
    void castActorShadows();
    void makeRenderer(std::int32_t rows, std::int32_t columns, std::int32_t levels);
    void setDepthCanvas();

    // Walls (sector/Walls.cpp).
    void connectWallPlanes(const NodePtr& a, const NodePtr& b, std::int32_t index, std::int32_t dir);
    void connectAllWallPlanes();
    void wpOptimize();
    void makeWalls();
    void buildWIDs();
    void makeWallsFromWIDs();

    // Windows, statues, subsectors, lights (sector/Lights.cpp).
    void makeWindows();
    void makeAutoLights();
    void makeStatues();
    void makeSubsectors();

    // Neighbours, doorways, the in-sector graph (sector/Neighbors.cpp).
    void findNeighbors();
    void addNeighbor(const std::shared_ptr<Sector>& sector, const NodePtr& node);
    void makeDoorways();
    void linkDoorways();
    void buildInSectorGraphNodes();
    void buildInSectorGraphConnections();

    // C++ helpers.

    /// The map's name and this sector's id for messages: "<map>.<id>".
    std::string where() const;
    /// The map's name ("null" without a map).
    std::string mapName() const;
};

using SectorPtr = std::shared_ptr<Sector>;

}  // namespace game::map
