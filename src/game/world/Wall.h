#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/world/Quad.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::ai {
class YGraph;
}
namespace game::map {
class Sector;
class MapNode;
}  // namespace game::map
namespace game::render {
class SortableCanvas;
class SpritePlaneInstance;
}  // namespace game::render

namespace game::world {

class Subsector;
class WallFace;
namespace wall {
struct CastMemo;
}
class WallIndexData;
class WallPlane;

/// One renderable polygon of a sector: the union of coplanar wall planes of
/// cells of one node type, as one quadrilateral v0..v3 (s along v0 -> v1, t
/// along v0 -> v3; the wall is 0 <= s, t <= 1) with its centre, normal,
/// screen corners in the sector bitmap and the bases that map a pixel of the
/// wall's bitmap to (s, t) and to a world point. It owns its faces, the
/// private copies of the lights that reach it (with the shadows other walls
/// cast onto it) and the sprite planes standing on it.
///
/// The class lives in several files (src/game/world/wall/): Geometry.cpp
/// (corners, flags, screen data, inversions), Faces.cpp (assembly and drawing
/// of the faces), Lighting.cpp (lights and shadows), Table.cpp (the member
/// table).
///
/// Lights are held as plain objects and read through their members by name
/// (x, y, z, copy, shadows, temp_shadows): a game light (`YLight`) or any
/// object a script gives those members.
class Wall : public ScreenQuad, public PlaneFrame {
    RUNTIME_CLASS(Wall, ScreenQuad)
public:
    /// A grid graph of the wall's planes; used by the sector's joining only.
    std::shared_ptr<ai::YGraph> graph;
    /// The coplanar planes that form the wall; the first gives the frame.
    /// Null only when written so by name.
    std::optional<std::vector<std::shared_ptr<WallPlane>>> wallPlanes = std::vector<std::shared_ptr<WallPlane>>{};
    std::shared_ptr<WallIndexData> index;
    std::int32_t nodeType = 0;
    /// Made by reset; null until then.
    std::optional<std::vector<std::shared_ptr<WallFace>>> wallFaces;
    /// The subsector built on this floor wall keeps the wall.
    std::weak_ptr<Subsector> subsector;
    std::int32_t stackPosition = -1;
    /// The private light copies that reach the wall, a live list (by name
    /// the casting operations are handed this very list).
    runtime::ListPtr illuminatedBy;
    std::vector<std::shared_ptr<render::SpritePlaneInstance>> spritePlanes;
    bool isCurrent = false;
    std::int32_t drawStackPosition = -1;
    double center_x = 0, center_y = 0, center_z = 0;
    double nx = 0, ny = 0, nz = 0;
    std::int32_t id = -1;
    std::int32_t tx = 0, ty = 0;
    /// The wall's depth-sortable item; it refers back weakly.
    std::shared_ptr<render::SortableCanvas> sc;
    std::int32_t layerIndex = -1;
    bool visible = false;
    bool faces_player = false;
    bool no_cast = false;
    bool no_redraw = false;
    bool shadow_blocker = false;
    /// The sector keeps its walls.
    std::weak_ptr<map::Sector> sector;
    bool solid_wall = true;
    double average_light = 0;
    bool isSPWall = false;
    /// The instance a sprite-plane wall was made for; the instance keeps it.
    std::weak_ptr<render::SpritePlaneInstance> spritePlane;
    std::int32_t sr_layer = 0;
    bool actor_shadows = false;

    static inline double SH_TOLERANCE_MIN = 0.001;
    static inline double SH_TOLERANCE_MAX = 0.999;

    /// A wall made by name without construction: every reference null.
    Wall() = default;
    /// A wall of the sector with the defaults (its size the screen's).
    explicit Wall(const std::shared_ptr<map::Sector>& sector);
    static std::shared_ptr<Wall> create(const std::shared_ptr<map::Sector>& sector);

    // Geometry (wall/Geometry.cpp).

    /// Corners, centre, flags and screen data from the wall planes and the
    /// normal set before: WA00 for a null plane list, WA01 for an empty one.
    void setVertices();
    /// The screen data of a sprite-plane wall from its given corners.
    void setVertices2();
    /// Surface parameter s (t) of the pixel (px, py) of the wall's bitmap.
    double reverse_s(double px, double py) const;
    double reverse_t(double px, double py) const;
    static double reverse_s2(double x, double y, double c, double bx, double by, double dd);
    static double reverse_t2(double x, double y, double c, double bx, double by, double dd);
    /// World x (y, z) of the wall point (s, t).
    double reverseProjectionX(double s, double t) const;
    double reverseProjectionY(double s, double t) const;
    double reverseProjectionZ(double s, double t) const;
    /// Puts the instance on the wall once (and places it there).
    void pushSpritePlane(const std::shared_ptr<render::SpritePlaneInstance>& instance);
    /// A visible wall of floor or stairs cells.
    bool isFloorType() const;
    /// Some plane stands on a cell whose tile is a pseudo-floor.
    bool psuedoFloor() const;
    /// Deprecated: traces so and answers -1.
    std::int32_t getLayer() const;

    // Faces (wall/Faces.cpp).

    /// Every face's drawWall, then the image is current; nothing without faces.
    void drawWall();
    /// `drawWall` of every wall of the list, the faces' pixels worked out on
    /// the platform's worker pool, one face to a job: a face's render writes
    /// only its own pictures and reads what no render writes (the lights and
    /// shadows of its wall, the casters' pictures, brought up to date here
    /// first). The pictures are the same as one thread's.
    static void drawWalls(const std::vector<Wall*>& walls);
    void drawGeneralTP();
    /// One face holding every wall plane, in place of the faces there were.
    void reset();
    std::shared_ptr<WallFace> addWallFace();
    /// WA02 for a plane without a tile plane (it stays a member).
    void addWallPlanetoWallFace(const std::shared_ptr<WallFace>& face, const std::shared_ptr<WallPlane>& plane);
    void finalizeWallFace(const std::shared_ptr<WallFace>& face);
    /// The face from its first plane projected onto the wall, with the
    /// shadow-test margins of one screen pixel.
    void finalizeWallFace2(const std::shared_ptr<WallFace>& face);

    // Lighting (wall/Lighting.cpp).

    void castShadows();
    void reCastShadows();
    /// castShadows and reCastShadows of each wall of a sector's list in
    /// turn, as one pass: the casters are read once for all of them.
    static void castShadowsOf(const std::vector<std::shared_ptr<Wall>>& walls);
    static void reCastShadowsOf(const std::vector<std::shared_ptr<Wall>>& walls);
    /// A copy of each light carried by an actor of the sector that faces
    /// the wall, added to its lights with the shadows cast from there.
    void addCarriedLights();
    void castActorShadows();
    void addLight(const runtime::ObjectPtr& light, const runtime::ListPtr& list);
    void removeLight(const runtime::ObjectPtr& light, const runtime::ListPtr& list);
    bool castLightAgainstWall(const runtime::ObjectPtr& light, const std::shared_ptr<Wall>& caster, bool permanent,
                              double c0x, double c0y, double c0z, double c1x, double c1y, double c1z, double c2x,
                              double c2y, double c2z, double c3x, double c3y, double c3z, bool blur,
                              double blur_x = 0, double blur_y = 0, double blur_z = 0);
    double computeAverageLight();
    void updateLights(const runtime::Dynamic& lights);

    // For C++ callers.

    /// The wall planes, empty when the list is null.
    const std::vector<std::shared_ptr<WallPlane>>& planes() const;
    /// The light model of the tile plane of the wall's first plane, or -1
    /// when it has none.
    std::int32_t lightModel() const;
    /// The map of the wall's sector, null without one.
    std::shared_ptr<map::MapNode> map() const;
    /// The normal the lights are measured against: the wall's own, or for a
    /// statue wall that of its cell's fifth face.
    void facingNormal(double& x, double& y, double& z) const;

    /// What the last casts of the sector's lights onto this wall found
    /// (wall/Lighting.cpp): a light at the same place over casters that did
    /// not change casts the same shadows.
    std::shared_ptr<wall::CastMemo> castMemo;
};

using WallPtr = std::shared_ptr<Wall>;

}  // namespace game::world
