#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::ai {
class GenGraph;
class GenNode;
}  // namespace game::ai
namespace game::map {
class Sector;
}
namespace game::world {
class Subsector;
class Wall;
class WallFace;
}  // namespace game::world

namespace game::render {

class SectorDrawStack;
class SortableCanvas;

/// The build-time renderer of one sector: made once per sector when its
/// map's draw data is built, it collects the visible walls and their faces,
/// wraps every visible wall and every subsector in a sortable canvas, puts
/// the canvases into back-to-front order and numbers them, and keeps the
/// sector's combined ambient light. The order comes from the pairwise tests
/// and a topological sort of their dependency graph, or from the wall
/// records the map file stored. Its results feed the run-time sector draw
/// stack: `visibleWalls` in draw order with each wall's
/// `drawStackPosition`, each wall's and subsector's `layerIndex`, and
/// `sectorDepth` (the draw stack has one layer more).
///
/// The class lives in several files under sector/: Build.cpp (construction,
/// the build steps, the projection and the small statics),
/// DependencyGraph.cpp (the computed order), StoredOrder.cpp (the stored
/// order), Alternatives.cpp (the older orderings and subsector layers
/// reached by name) and SectorRendererTable.cpp (the member table).
class SectorRenderer : public runtime::Object {
    RUNTIME_CLASS(SectorRenderer, runtime::Object)
public:
    using WallPtr = std::shared_ptr<world::Wall>;
    using FacePtr = std::shared_ptr<world::WallFace>;
    using NodePtr = std::shared_ptr<ai::GenNode>;
    using CanvasPtr = std::shared_ptr<SortableCanvas>;

    std::int32_t nRows = 0;
    std::int32_t nColumns = 0;
    std::int32_t nLevels = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t originX = 0;
    std::int32_t originY = 0;
    // The lists below are null until their step makes them.
    std::optional<std::vector<FacePtr>> visibleWallFaces;
    runtime::ListPtr sTriangles;
    std::optional<std::vector<FacePtr>> wallFaces;
    /// One node per canvas; after the sort in topological order.
    std::optional<std::vector<NodePtr>> wallGraphNodes;
    /// The sector holds its renderer.
    std::weak_ptr<map::Sector> owner;
    std::optional<std::vector<WallPtr>> visibleWalls;
    /// One canvas per visible wall, then one per subsector.
    std::optional<std::vector<CanvasPtr>> canvases;
    std::int32_t sectorDepth = 0;
    CanvasPtr rootCanvas;
    double ambient = 0;
    std::shared_ptr<SectorDrawStack> myDrawStack;
    std::shared_ptr<ai::GenGraph> wallsGraph;

    SectorRenderer() = default;
    SectorRenderer(std::int32_t nRows, std::int32_t nColumns, std::int32_t nLevels,
                   const std::shared_ptr<map::Sector>& owner);
    static std::shared_ptr<SectorRenderer> create(std::int32_t nRows, std::int32_t nColumns, std::int32_t nLevels,
                                                  const std::shared_ptr<map::Sector>& owner);

    /// The owner's own wall list (not a copy): walls the sector adds later
    /// are seen here. Empty without an owner.
    std::vector<WallPtr>& walls();
    /// By name: a copy of the owner's list; writing replaces the owner's.
    std::vector<WallPtr> get_walls() const;
    std::vector<WallPtr> set_walls(const std::vector<WallPtr>& list);

    // The build steps, in the order the map build calls them
    // (sector/Build.cpp).

    /// Screen size, the bitmap origin and the bitmap position of every grid
    /// node the sector holds.
    void setDrawCoordinates();
    /// Every visible wall's face rebuilt from its planes, and its tile-plane
    /// pictures drawn for the light models 0, 11 and 17.
    void constructWallFaces();
    void makeVisibleWalls();
    /// One canvas per visible wall, then one per subsector.
    void makeCanvas();
    void makeVisibleWallFaces();
    /// The sector's base ambient combined with every light's share, 0..1.
    void computeAmbient();

    // The computed order (sector/DependencyGraph.cpp).

    void sortWallsByDependencyGraph();
    /// Every ordered pair of canvases tested; +1 an edge behind -> front.
    /// A pair found each behind the other keeps the edge found first; the
    /// first such pair is traced, and a notice (SR01) tells how many.
    void buildDependencyGraph();
    /// The depth-first topological sort. The edges that close a cycle are
    /// left out, with a notice (SR00): every node is placed, each before
    /// whatever it still leads to.
    void sortDependencyGraph();
    void sortByDependencyGraph();
    /// Positions by place in the sorted list.
    void computeLengths2();
    /// Positions by the longest chain of edges ending at each node.
    void computeLengths();
    void setLayers();
    NodePtr getZeroMarkLevel() const;
    /// Visits the node and what follows it, placing each at the front of
    /// `sorted` once everything after it is placed; false when an edge
    /// back to a node under visit (a cycle) was met and left out.
    /// Iterative: a chain of any length uses no stack of calls.
    bool markVisit(std::vector<NodePtr>& sorted, const NodePtr& node);

    // The stored order (sector/StoredOrder.cpp).

    void sortWallsByWIDs();
    void setLayersByWIDs();

    // Older orderings and subsector layers, reached by name
    // (sector/Alternatives.cpp).

    /// +1 when a lies in front of b at the first overlap point where their
    /// depths differ, -1 behind, 0 undecided.
    std::int32_t frontWall(const WallPtr& a, const WallPtr& b) const;
    std::int32_t frontWallClip(const WallPtr& a, const WallPtr& b) const;
    /// a's smallest corner key (x + y + z / 2) exceeds b's.
    bool frontWall2(const WallPtr& a, const WallPtr& b) const;
    bool frontWallOLD(const WallPtr& a, const WallPtr& b) const;
    std::int32_t frontWallFaceByRCL(const FacePtr& a, const FacePtr& b) const;
    void sortWalls();
    void sortWallsX();
    void sortWalls2();
    void sortWallsOLD();
    void sortWallFacesByTile();
    std::int32_t wallSubsectorProximity(const WallPtr& wall, const std::shared_ptr<world::Subsector>& subsector) const;
    void setSubsectorLayers();
    void setSubsectorLayers2();

    // Statics.

    /// Exchanges the entries i and j of a list of walls (nothing for an
    /// index outside it).
    static void wswap(const runtime::ListPtr& list, std::int32_t i, std::int32_t j);
    /// Traces the polygon measures of the unit square.
    static void polygonFunctionsTest();

    // For C++ callers.

    /// The visible walls, empty while the list is null.
    const std::vector<WallPtr>& visible() const;
    /// "<map>.<id>" of the owner for messages.
    std::string where() const;

private:
    /// Traces the notice of a cycle met by the order, with its code.
    void noticeCycle(const char* code, const std::string& what) const;
    /// markVisit on the caller's own list (entries that are no nodes are
    /// kept where they stand).
    bool markVisitByName(const runtime::ListPtr& sorted, const NodePtr& node);
    /// `visibleWalls` numbered 0, 1 ... as draw-stack positions.
    void numberVisibleWalls();
    /// What walls() hands out once the owner is gone.
    std::vector<WallPtr> detachedWalls_;
};

using SectorRendererPtr = std::shared_ptr<SectorRenderer>;

}  // namespace game::render
