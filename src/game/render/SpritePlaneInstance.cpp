// Sprite-plane instances: statue pictures standing on walls and turned to face a point.

#include "game/render/SpritePlane.h"

#include <cmath>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/utils/ToInt32.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/player/ImageResource.h"
#include "game/render/BitmapProjection.h"
#include "game/resources/ResourceHandler.h"
#include "game/world/Wall.h"
#include "game/world/WallFrame.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlendMode.h"
#include "platform/display/PixelBuffer.h"
#include "runtime/ClassTable.h"

namespace game::render {

// Turns a sprite plane's definition into a placed picture: images are taken at construction, sizes
// and foot point come from the cell, and the standing direction comes from the owner wall. setNode
// and place must both run before pointTo, which needs the foot point and the wall; makeWall comes
// after place because it reads the owner's id. pointTo computes the corners through facing and
// copies them to the instance and to its own wall, if there is one. render works from the cell and
// the diffuse image alone and does not read those corners.
SpritePlaneInstance::SpritePlaneInstance(const std::shared_ptr<SpritePlane>& plane) : index(plane) {
    if (!plane) return;
    lightModel = plane->lightModel;
    casts_shadow = plane->casts_shadow;
    diffuse = plane->getDiffuseImage();
    ambient = plane->getAmbientImage();
    dark = plane->getDarkImage();
    if (dark) dark_pixels = std::make_shared<platform::PixelBuffer>(dark);
}

void SpritePlaneInstance::convertSizes(std::int32_t tileSize, std::int32_t tileDepth) {
    using com::corvex::utils::toInt32;
    // Without a definition the sizes keep their earlier values. Both setNode and place come
    // through here, so the later call decides which map's cell size applies.
    if (!index) return;
    // A gridLength of 0.3 with 64-pixel tiles gives 19.2, stored as 19.
    gridLength = toInt32(index->gridLength * tileSize);
    gridHeight = toInt32(index->gridHeight * tileDepth);
    xOffset = toInt32(index->xOffset * tileSize);
    yOffset = toInt32(index->yOffset * tileDepth);
}

namespace {

using Cell = facade::BrenicIsometric;

/// The cell sizes of a map, the engine's grid settings without one.
void cellSizes(const std::shared_ptr<map::MapNode>& m, std::int32_t& tileSize, std::int32_t& tileDepth) {
    tileSize = m ? m->tileSize : Cell::tileSize;
    tileDepth = m ? m->tileDepth : Cell::tileDepth;
}

}  // namespace

void SpritePlaneInstance::setNode(const std::shared_ptr<ai::YGraphNode>& n) {
    node = n;
    std::int32_t ts = 0, td = 0;
    cellSizes(n ? n->map.lock() : nullptr, ts, td);
    convertSizes(ts, td);
    // A null cell still clears the binding and resizes with the default grid, but the old foot
    // point stays.
    if (!n) return;
    // Half a cell is added to reach the centre: column 3 with 64-pixel tiles gives 224. The level
    // gets no half, since the foot point lies on the floor. The level product is taken in 64 bits
    // so that it cannot overflow before it becomes a double.
    gx = (n->gridc + 0.5) * ts;
    gy = (n->gridr + 0.5) * ts;
    gz = static_cast<double>(static_cast<std::int64_t>(n->gridl) * td);
}

void SpritePlaneInstance::place(const std::shared_ptr<world::Wall>& w) {
    wall = w;
    std::int32_t ts = 0, td = 0;
    cellSizes(w ? w->map() : nullptr, ts, td);
    convertSizes(ts, td);
    if (!w) return;
    // This is the owner wall's normal only until pointTo replaces it with the picture's own;
    // pointTo reads the wall's normal from the wall itself, so it can be called repeatedly.
    nx = w->nx;
    ny = w->ny;
    nz = w->nz;
}

void SpritePlaneInstance::makeWall(const std::shared_ptr<map::Sector>& sector) {
    // The new wall gets its corners and normal from pointTo, not here. A second call replaces
    // spwall but leaves the earlier wall in the sector's list.
    auto own = world::Wall::create(sector);
    spwall = own;
    if (sector) sector->walls.push_back(own);
    own->isSPWall = true;
    // shared_from_this needs an instance already held by a shared_ptr, so this method cannot be
    // called from a constructor or on a stack object.
    own->spritePlane = std::static_pointer_cast<SpritePlaneInstance>(shared_from_this());
    own->solid_wall = false;
    // Without an owner wall (the game always places first) the number is
    // taken as that of a wall never numbered.
    const auto owner = wall.lock();
    // Owner 5 gives -10005; no owner gives -9999. The subtraction runs in 64 bits and is then
    // brought back to 32.
    own->id = wrap32(-10000LL - (owner ? owner->id : -1));
}

void SpritePlaneInstance::wallCoordinates(const double w0[3], const double w1[3], const double w3[3],
                                          const double x[3], double& beta, double& gamma) {
    world::solveParameters({w0[0], w0[1], w0[2]}, {w1[0], w1[1], w1[2]}, {w3[0], w3[1], w3[2]}, {x[0], x[1], x[2]},
                           beta, gamma);
}

bool SpritePlaneInstance::facing(const double w0[3], const double w1[3], const double w3[3], const double n[3],
                                 const double p[3], const double t[3], double length, double height,
                                 double corners[4][3], double normal[3]) {
    // Worked example: w0 (0,0,0), w1 (100,0,0), w3 (0,100,0), n (0,0,1), foot p (50,50,0), target
    // (50,90,30), length 40, height 60. The foot's wall coordinates are (0.5, 0.5).
    double bp = 0, cp = 0, bt = 0, ct = 0;
    wallCoordinates(w0, w1, w3, p, bp, cp);
    const double nn = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
    // k is the step along n that drops the target onto the wall's plane; dividing by nn makes this
    // hold for a normal of any length. In the example k is -30 and the target lands at (50,90,0),
    // coordinates (0.5, 0.9).
    const double k = ((n[0] * w0[0] + n[1] * w0[1] + n[2] * w0[2]) - (n[0] * t[0] + n[1] * t[1] + n[2] * t[2])) / nn;
    const double tp[3] = {t[0] + k * n[0], t[1] + k * n[1], t[2] + k * n[2]};
    wallCoordinates(w0, w1, w3, tp, bt, ct);
    const double db = bp - bt, dc = cp - ct;
    const double len = std::sqrt(dc * dc + db * db);
    // Written as a negated test so that NaN is rejected along with zero.
    if (!(len > 0) || !std::isfinite(len)) return false;
    // The bottom edge runs at a quarter turn to the line from target to foot, measured in wall
    // coordinates. The sign flip keeps its w1 part from being negative, so the left and right ends
    // do not swap as the target crosses the foot. Here dc is -0.4 and the direction becomes (1,
    // 0).
    double sb = dc / len, sc = -db / len;
    if (dc < 0) sb = -sb, sc = -sc;
    const double bq = bp + sb, cq = cp + sc;
    double u[3];
    // Going one unit along the edge and back to world space gives its direction, (100,0,0) here.
    // The foot must lie in the wall's plane, or its distance from the plane would leak into u.
    for (int i = 0; i < 3; ++i) u[i] = (w0[i] + bq * (w1[i] - w0[i]) + cq * (w3[i] - w0[i])) - p[i];
    const double ul = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    if (!(ul > 0) || !std::isfinite(ul)) return false;
    const double h = length * 0.5;
    double v[4][3];
    for (int i = 0; i < 3; ++i) {
        u[i] /= ul;
        v[2][i] = p[i] + h * u[i];
        v[3][i] = p[i] - h * u[i];
        // The top corners rise by height times n, so n must be of unit length for the height to be
        // in pixels. The example gives v3 (30,50,0), v2 (70,50,0), v0 (30,50,60) and v1
        // (70,50,60).
        v[0][i] = v[3][i] + height * n[i];
        v[1][i] = v[2][i] + height * n[i];
    }
    const double a[3] = {v[0][0] - v[2][0], v[0][1] - v[2][1], v[0][2] - v[2][2]};
    const double b[3] = {v[1][0] - v[2][0], v[1][1] - v[2][1], v[1][2] - v[2][2]};
    // The cross product of the two edges leaving v2; their order sets which way the normal points,
    // (0,1,0) in the example.
    double m[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    const double ml = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
    for (int i = 0; i < 3; ++i) {
        // A picture of no height has no normal of its own.
        normal[i] = ml > 0 ? m[i] / ml : m[i];
        for (int c = 0; c < 4; ++c) corners[c][i] = v[c][i];
    }
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < 3; ++i)
            if (!std::isfinite(corners[c][i])) return false;
    return true;
}

void SpritePlaneInstance::pointTo(double x, double y, double z) {
    const std::shared_ptr<world::Wall> owner = wall.lock();
    if (!owner) {
        facade::BrenicIsometric::brenicError("SI00", "Cannot point( ) SpritePlaneInstance; no owner wall.");
        return;
    }
    const world::Wall& w = *owner;
    const double w0[3] = {w.v0_x, w.v0_y, w.v0_z};
    const double w1[3] = {w.v1_x, w.v1_y, w.v1_z};
    const double w3[3] = {w.v3_x, w.v3_y, w.v3_z};
    const double n[3] = {w.nx, w.ny, w.nz};
    const double p[3] = {gx, gy, gz}, t[3] = {x, y, z};
    double corners[4][3], normal[3];
    // The results go to local arrays first, so a failed call changes neither this instance nor its
    // own wall.
    if (!facing(w0, w1, w3, n, p, t, gridLength, gridHeight, corners, normal)) return;
    double* mine[4][3] = {{&v0_x, &v0_y, &v0_z}, {&v1_x, &v1_y, &v1_z}, {&v2_x, &v2_y, &v2_z}, {&v3_x, &v3_y, &v3_z}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < 3; ++i) *mine[c][i] = corners[c][i];
    nx = normal[0], ny = normal[1], nz = normal[2];
    if (spwall) {
        world::Wall& own = *spwall;
        double* theirs[4][3] = {{&own.v0_x, &own.v0_y, &own.v0_z},
                                {&own.v1_x, &own.v1_y, &own.v1_z},
                                {&own.v2_x, &own.v2_y, &own.v2_z},
                                {&own.v3_x, &own.v3_y, &own.v3_z}};
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i < 3; ++i) *theirs[c][i] = corners[c][i];
        own.nx = nx, own.ny = ny, own.nz = nz;
        // Called last, once the wall holds its new corners and normal.
        own.setVertices2();
    }
}

void SpritePlaneInstance::render(const std::shared_ptr<platform::BitmapData>& image,
                                 const std::shared_ptr<world::Wall>& w) {
    const auto n = node.lock();
    if (!n) {
        facade::BrenicIsometric::brenicError("SI01", "Cannot render( ) SpritePlaneInstance; no owner node.");
        return;
    }
    std::int32_t ts = 0, td = 0;
    cellSizes(n->map.lock(), ts, td);
    // The cell's centre in the frame of the wall's sector bitmap, whose
    // origin corner is the sector's camera cell, as the sector draws its
    // walls: from the map's first cell, a sector whose camera cell is not
    // that one drew the picture off its cell.
    const auto sector = w ? w->sector.lock() : nullptr;
    // Subtracting the sector's corner moves the map position into the sector's frame; without a
    // sector it stays in map coordinates. Unlike the foot point in setNode, the level here also
    // takes half a cell.
    const double cx = (n->gridc + 0.5) * ts - (sector ? sector->v0_x : 0.0);
    const double cy = (n->gridr + 0.5) * ts - (sector ? sector->v0_y : 0.0);
    const double cz = (n->gridl + 0.5) * td - (sector ? sector->v0_z : 0.0);
    // The projection origin of the map of the wall's sector; (0, 0) when the
    // wall has no map.
    const auto m = w ? w->map() : nullptr;
    // A viewbox height of 10 with 64-pixel tiles gives an origin of 640. These sizes come from the
    // wall's map, while ts and td come from the cell's map.
    const double ox = m ? double(wrap32(std::int64_t{m->viewboxHeight} * m->tileSize)) : 0;
    const double oy = m ? double(wrap32(std::int64_t{m->viewboxDepth} * m->tileDepth)) : 0;
    const std::int32_t bx = wrap32(std::int64_t{bitmapX(ox, cx, cy)} - ts);
    const std::int32_t by = wrap32(std::int64_t{bitmapY(oy, cx, cy, cz)} - td);
    com::corvex::behavior::Script::drawImageOnImage(diffuse, image, bx, by,
                                                    runtime::Dynamic(static_cast<std::int32_t>(platform::BlendMode::NORMAL)));
}

// The table names the calls that place and draw an instance; the helpers convertSizes, facing and
// wallCoordinates are not listed.
RUNTIME_CLASS_TABLE(SpritePlaneInstance, "game.render.SpritePlaneInstance")
    RUNTIME_FIELD(index)
    RUNTIME_FIELD(casts_shadow)
    RUNTIME_FIELD(wall)
    RUNTIME_FIELD(node)
    RUNTIME_FIELD(gx)
    RUNTIME_FIELD(gy)
    RUNTIME_FIELD(gz)
    RUNTIME_FIELD(nx)
    RUNTIME_FIELD(ny)
    RUNTIME_FIELD(nz)
    RUNTIME_FIELD(gridLength)
    RUNTIME_FIELD(gridHeight)
    RUNTIME_FIELD(xOffset)
    RUNTIME_FIELD(yOffset)
    RUNTIME_FIELD(lightModel)
    RUNTIME_FIELD(diffuse)
    RUNTIME_FIELD(ambient)
    RUNTIME_FIELD(dark)
    RUNTIME_FIELD(dark_pixels)
    RUNTIME_FIELD(spwall)
    RUNTIME_METHOD(setNode)
    RUNTIME_METHOD(place)
    RUNTIME_METHOD(makeWall)
    RUNTIME_METHOD(pointTo)
    RUNTIME_METHOD(render)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<SpritePlane>)
RUNTIME_CLASS_TABLE_END(SpritePlaneInstance)

}  // namespace game::render
