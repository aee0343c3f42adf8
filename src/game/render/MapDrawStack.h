#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Rectangle.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models {
class Actor;
}
namespace com::corvex::models::scene::layers {
class RegularLayer;
}
namespace platform {
class DisplayObject;
}
namespace game::map {
class MapNode;
class Sector;
}  // namespace game::map
namespace game::world {
class Wall;
}

namespace game::render {

class SectorDrawStack;

/// The run-time side of the isometric renderer for one map: the sector draw
/// stacks of its sectors, built a sector (or part of one) per loading step
/// while the map loads (the walls' faces entered on the layers their sector
/// renderer numbered), and the per-frame step that moves the camera and brings the
/// camera's sector up to date. The statics hold the registry of map draw
/// stacks, the queue of sectors still to build, the map and sector on show
/// and the scene layer that receives the sector layers. Nothing is ever
/// taken out of the registry until the statics are reset.
class MapDrawStack : public runtime::Object {
    RUNTIME_CLASS(MapDrawStack, runtime::Object)
public:
    using MapDrawStackPtr = std::shared_ptr<MapDrawStack>;
    using SectorPtr = std::shared_ptr<map::Sector>;

    /// The map, found by name when made; the resource registry holds it.
    std::weak_ptr<map::MapNode> map;
    std::string mapName;
    std::vector<std::shared_ptr<SectorDrawStack>> sectorDrawStacks;

    static inline std::vector<MapDrawStackPtr> drawStacks;
    /// The sectors whose draw stacks are still to be built; null before the
    /// first load.
    static inline std::optional<std::vector<SectorPtr>> initSectors;
    static inline std::int32_t totalSectors = 0;
    static inline bool initialized = false;
    static inline std::int32_t renderingLayerID = 0;
    /// The engine's scene layer of that ID, kept for reference; the engine
    /// holds it.
    static inline std::weak_ptr<com::corvex::models::scene::layers::RegularLayer> renderingLayer;
    static inline MapDrawStackPtr currentDrawStack;
    static inline std::shared_ptr<SectorDrawStack> currentSectorStack;

    MapDrawStack() = default;
    /// MS00 when the name is registered already (this one then is not),
    /// MS06 when no map has the name; the object is made in every case.
    static MapDrawStackPtr create(const std::string& mapName);

    static void addMapDrawStack(const MapDrawStackPtr& mds);
    static MapDrawStackPtr getMapDrawStack(const std::string& name);
    static void setRenderingLayer(std::int32_t layerID);
    static void loadSectorDrawStack(const SectorPtr& sector);
    /// MS03 when the current map has no such sector, or there is none.
    static void loadSectorDrawStackByID(std::int32_t id);
    void pushSDS(const std::shared_ptr<SectorDrawStack>& sds);

    // Loading and the frame.

    /// Makes the named map draw stack the current one; MS01 and null when
    /// there is none and `create` is false, else made and queued.
    static MapDrawStackPtr loadMapDrawStack(const std::string& name, bool create);
    /// Queues every sector of the draw stack's map (MS05 for none, MS02
    /// without a map).
    static void beginDrawWalls(const MapDrawStackPtr& mds);
    /// Builds the draw stack of the next queued sector, or goes on with the
    /// one begun: its shadows are cast and its visible walls listed when it
    /// is begun, then its next walls within `stepBudgetPixels` of wall faces
    /// (one wall at least) are drawn together on the worker pool and
    /// entered, and once
    /// the last is in, its layers are added. True when nothing was left to
    /// build.
    static bool initUpdate();
    /// How many pixels of wall faces one loading step may draw before it
    /// leaves a sector's other walls to the next, a pixel of a wall lit
    /// pixel by pixel counted three times: the largest sectors of many lit
    /// walls take several steps, each within a quarter of a frame.
    /// Counted in pixels, not in time, so that a room loads in the same
    /// steps on every machine and at every load, and the frames a player
    /// sees while it loads are the same each time. The maximum builds a
    /// sector a step. Not reachable by name.
    static constexpr std::int64_t STEP_BUDGET_PIXELS = 131072;
    static inline std::int64_t stepBudgetPixels = STEP_BUDGET_PIXELS;
    /// The sectors the loading steps have finished (or passed over, having
    /// no draw stack to build them for), counted since the start.
    static inline std::int64_t sectorsFinished = 0;
    /// While set, a step draws no wall lit pixel by pixel (light models 11
    /// and 17, some 30 times a plain wall's cost): it ends before the first,
    /// and may draw none. The frame that begins a loading has made the scene
    /// as well, and takes its step so.
    static inline bool plainWallsOnly = false;
    /// What the player sees of the sectors' layers, in the coordinates of
    /// their topmost container: unset, the stage's rectangle when they stand
    /// on a stage, else all of them. A frame relights only the walls seen:
    /// a stale wall out of the view keeps its old picture, which nobody
    /// sees, and is relit from the lights and shadows of the first frame
    /// that sees it again, so that every picture shown is the one a relight
    /// of every wall gives. Not reachable by name.
    static inline std::optional<platform::Rectangle> view;
    /// The view in the coordinates of the topmost container `top`: `view`,
    /// else the stage's rectangle where `top` is the stage; none where that
    /// is not known.
    static std::optional<platform::Rectangle> viewIn(const platform::DisplayObject& top);
    /// Some face of the wall may be seen in the view (its image placed
    /// nowhere, or of no bounds yet, counts as seen).
    static bool inView(const world::Wall& wall);
    /// The walls of `walls` a frame draws, into `out`: each stale one in the
    /// view, and each current one a face of which shows a part of its
    /// picture left stale; each face of them told which part of its picture
    /// the view shows (WallFace::shown), so that a face relights only the
    /// blocks of pixels on the screen and those out of it wait, stale, for
    /// a frame that shows them.
    static void wallsToDraw(const std::vector<std::shared_ptr<world::Wall>>& walls, std::vector<world::Wall*>& out);
    /// The camera's step, the isometric layer's actors placed on their
    /// layers, then the current sector draw stack's update.
    static void update();
    /// Follows the actor's sector with the camera when it changed (or when
    /// forced).
    static void updatePlayerPosition(const std::shared_ptr<com::corvex::models::Actor>& actor, bool force);
    static void initializePlayerPosition(const std::shared_ptr<com::corvex::models::Actor>& actor);

    static void resetStatics();

private:
    static std::shared_ptr<map::MapNode> currentMap();
};

using MapDrawStackPtr = std::shared_ptr<MapDrawStack>;

}  // namespace game::render
