// Sprite-plane instances: statue pictures standing on walls and turned to face a point.

#include "game/render/SpritePlane.h"

#include <cmath>

#include "com/corvex/utils/ToInt32.h"
#include "game/facade/BrenicIsometric.h"
#include "game/player/ImageResource.h"
#include "game/resources/ResourceHandler.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PixelBuffer.h"
#include "runtime/ClassTable.h"

namespace game::render {

// Places a picture upright on a wall and turns it about its foot point towards a target. The
// constructor takes images and light settings from the shared plane, setNode supplies the foot
// point and place supplies the wall; pointTo needs both, along with the sizes that either call
// converts. pointTo reads the wall's corners and normal by name, has facing() work out four
// corners and a normal, and stores them here and in spwall when there is one.
SpritePlaneInstance::SpritePlaneInstance(const std::shared_ptr<SpritePlane>& plane) : index(plane) {
    if (!plane) return;
    lightModel = plane->lightModel;
    casts_shadow = plane->casts_shadow;
    diffuse = plane->getDiffuseImage();
    ambient = plane->getAmbientImage();
    dark = plane->getDarkImage();
    // The pixel buffer is built only when the plane has a dark image.
    if (dark) dark_pixels = std::make_shared<platform::PixelBuffer>(dark);
}

// The plane's measures are in tiles: lengths and x offsets scale with tileSize, heights and y
// offsets with tileDepth. A length of 2 at a tileSize of 32 becomes 64. The source is always
// index, so repeated calls do not scale twice.
void SpritePlaneInstance::convertSizes(std::int32_t tileSize, std::int32_t tileDepth) {
    using com::corvex::utils::toInt32;
    if (!index) return;
    gridLength = toInt32(index->gridLength * tileSize);
    gridHeight = toInt32(index->gridHeight * tileDepth);
    xOffset = toInt32(index->xOffset * tileSize);
    yOffset = toInt32(index->yOffset * tileDepth);
}

namespace {

double readNumber(runtime::Object& o, std::string_view name) { return o.getProperty(name).toFloat(); }

using Cell = facade::BrenicIsometric;

}  // namespace

void SpritePlaneInstance::setNode(const std::shared_ptr<runtime::Object>& n) {
    node = n;
    // Every map of the game is built on the engine's grid settings.
    convertSizes(Cell::tileSize, Cell::tileDepth);
    // A null node still refreshes the sizes, but the foot point keeps its last position.
    if (!n) return;
    const double c = readNumber(*n, "gridc"), r = readNumber(*n, "gridr");
    const std::int32_t l = n->getProperty("gridl").toInt();
    // The half moves the point from the tile's corner to its centre: column 3 at a tileSize of 32
    // gives 3.5 * 32 = 112.
    gx = (c + 0.5) * Cell::tileSize;
    gy = (r + 0.5) * Cell::tileSize;
    // Multiplied in 64 bits, as the product of two 32-bit values may not fit in 32.
    gz = static_cast<double>(static_cast<std::int64_t>(l) * Cell::tileDepth);
}

void SpritePlaneInstance::place(const std::shared_ptr<runtime::Object>& w) {
    wall = w;
    convertSizes(Cell::tileSize, Cell::tileDepth);
    if (!w) return;
    // The wall's normal serves as the starting value until pointTo replaces it with the picture's
    // own.
    nx = readNumber(*w, "nx");
    ny = readNumber(*w, "ny");
    nz = readNumber(*w, "nz");
}

// Solves x = alpha * w0 + beta * w1 + gamma * w3 by Cramer's rule. For x in the wall's plane, beta
// and gamma are the steps along w0 to w1 and w0 to w3. With w0 = (0,0,1), w1 = (1,0,1), w3 =
// (0,1,1) and x = (0.25,0.5,1), d is 1, beta 0.25 and gamma 0.5.
void SpritePlaneInstance::wallCoordinates(const double w0[3], const double w1[3], const double w3[3],
                                          const double x[3], double& beta, double& gamma) {
    double a[3] = {w0[0], w0[1], w0[2]}, b[3] = {w1[0], w1[1], w1[2]}, c[3] = {w3[0], w3[1], w3[2]};
    double p[3] = {x[0], x[1], x[2]};
    // A wall lying in a coordinate plane has a row of zeros, which would make the determinant 0.
    // Moving the three corners and the point by the same amount leaves beta and gamma unchanged.
    for (int axis = 0; axis < 3; ++axis)
        if (a[axis] == 0 && b[axis] == 0 && c[axis] == 0) {
            a[axis] += 0.1;
            b[axis] += 0.1;
            c[axis] += 0.1;
            p[axis] += 0.1;
        }
    // det[u, v, w] with the points as columns is the triple product u . (v x w).
    const auto det = [](const double u[3], const double v[3], const double w[3]) {
        return u[0] * (v[1] * w[2] - v[2] * w[1]) + u[1] * (v[2] * w[0] - v[0] * w[2]) +
               u[2] * (v[0] * w[1] - v[1] * w[0]);
    };
    // A plane through the origin that is not a coordinate plane can still give 0 here; the
    // infinite or NaN results make facing() return false.
    const double d = det(a, b, c);
    beta = det(a, p, c) / d;
    gamma = det(a, b, p) / d;
}

// Use corners and normal only when the result is true, since they are filled before the last
// check.
bool SpritePlaneInstance::facing(const double w0[3], const double w1[3], const double w3[3], const double n[3],
                                 const double p[3], const double t[3], double length, double height,
                                 double corners[4][3], double normal[3]) {
    double bp = 0, cp = 0, bt = 0, ct = 0;
    wallCoordinates(w0, w1, w3, p, bp, cp);
    const double nn = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
    // Drops the target onto the wall's plane along n; dividing by nn allows a normal of any
    // length. With n = (0,0,2), w0 at the origin and t = (5,5,6), k is -12 / 4 = -3 and z becomes
    // 6 - 6 = 0.
    const double k = ((n[0] * w0[0] + n[1] * w0[1] + n[2] * w0[2]) - (n[0] * t[0] + n[1] * t[1] + n[2] * t[2])) / nn;
    const double tp[3] = {t[0] + k * n[0], t[1] + k * n[1], t[2] + k * n[2]};
    wallCoordinates(w0, w1, w3, tp, bt, ct);
    const double db = bp - bt, dc = cp - ct;
    const double len = std::sqrt(dc * dc + db * db);
    // A target straight along the normal from the foot point leaves no direction to turn to. The
    // negated test also catches NaN.
    if (!(len > 0) || !std::isfinite(len)) return false;
    // A quarter turn of (db, dc) in wall coordinates gives the direction of the picture's base.
    double sb = dc / len, sc = -db / len;
    // Keeps the base running towards growing beta on whichever side the target lies, so the
    // corners do not swap ends. For db = 3, dc = -4, (-0.8, -0.6) becomes (0.8, 0.6).
    if (dc < 0) sb = -sb, sc = -sc;
    const double bq = bp + sb, cq = cp + sc;
    double u[3];
    // Maps a point one step along the base back into space; its difference from p is the base
    // direction. This relies on p lying in the wall's plane.
    for (int i = 0; i < 3; ++i) u[i] = (w0[i] + bq * (w1[i] - w0[i]) + cq * (w3[i] - w0[i])) - p[i];
    const double ul = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    if (!(ul > 0) || !std::isfinite(ul)) return false;
    const double h = length * 0.5;
    double v[4][3];
    // Corners 3 and 2 are the ends of the base, with 0 above 3 and 1 above 2. The rise is height
    // times n, so n needs unit length for the picture to have its exact height.
    for (int i = 0; i < 3; ++i) {
        u[i] /= ul;
        v[2][i] = p[i] + h * u[i];
        v[3][i] = p[i] - h * u[i];
        v[0][i] = v[3][i] + height * n[i];
        v[1][i] = v[2][i] + height * n[i];
    }
    // With the foot at the origin, u = (1,0,0), n = (0,0,1), length 4 and height 3, a is (-4,0,3),
    // b is (0,0,3) and a x b is (0,12,0), so the normal is (0,1,0).
    const double a[3] = {v[0][0] - v[2][0], v[0][1] - v[2][1], v[0][2] - v[2][2]};
    const double b[3] = {v[1][0] - v[2][0], v[1][1] - v[2][1], v[1][2] - v[2][2]};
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
    const runtime::ObjectPtr owner = wall.lock();
    if (!owner) {
        facade::BrenicIsometric::brenicError("SI00", "Cannot point( ) SpritePlaneInstance; no owner wall.");
        return;
    }
    runtime::Object& w = *owner;
    const double w0[3] = {readNumber(w, "v0_x"), readNumber(w, "v0_y"), readNumber(w, "v0_z")};
    const double w1[3] = {readNumber(w, "v1_x"), readNumber(w, "v1_y"), readNumber(w, "v1_z")};
    const double w3[3] = {readNumber(w, "v3_x"), readNumber(w, "v3_y"), readNumber(w, "v3_z")};
    const double n[3] = {readNumber(w, "nx"), readNumber(w, "ny"), readNumber(w, "nz")};
    const double p[3] = {gx, gy, gz}, t[3] = {x, y, z};
    double corners[4][3], normal[3];
    // The results go to local arrays first, so a failed turn leaves the previous corners and
    // normal in place.
    if (!facing(w0, w1, w3, n, p, t, gridLength, gridHeight, corners, normal)) return;
    double* mine[4][3] = {{&v0_x, &v0_y, &v0_z}, {&v1_x, &v1_y, &v1_z}, {&v2_x, &v2_y, &v2_z}, {&v3_x, &v3_y, &v3_z}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < 3; ++i) *mine[c][i] = corners[c][i];
    nx = normal[0], ny = normal[1], nz = normal[2];
    if (spwall) {
        static const char* names[4][3] = {
            {"v0_x", "v0_y", "v0_z"}, {"v1_x", "v1_y", "v1_z"}, {"v2_x", "v2_y", "v2_z"}, {"v3_x", "v3_y", "v3_z"}};
        // Fields are looked up before they are set, so a class that has only some of these names
        // receives just those.
        const runtime::ClassInfo& cls = spwall->classInfo();
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i < 3; ++i)
                if (cls.lookupField(names[c][i])) spwall->setField(names[c][i], runtime::Dynamic(corners[c][i]));
        for (auto [field, value] : {std::pair{"nx", nx}, {"ny", ny}, {"nz", nz}})
            if (cls.lookupField(field)) spwall->setField(field, runtime::Dynamic(value));
        // Called last, when the corners and the normal have been written, so the method can work
        // from the new values.
        if (const runtime::MethodEntry* m = cls.lookupMethod("setVertices2")) m->call(spwall.get(), {});
    }
}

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
    RUNTIME_FIELD(v0_x)
    RUNTIME_FIELD(v0_y)
    RUNTIME_FIELD(v0_z)
    RUNTIME_FIELD(v1_x)
    RUNTIME_FIELD(v1_y)
    RUNTIME_FIELD(v1_z)
    RUNTIME_FIELD(v2_x)
    RUNTIME_FIELD(v2_y)
    RUNTIME_FIELD(v2_z)
    RUNTIME_FIELD(v3_x)
    RUNTIME_FIELD(v3_y)
    RUNTIME_FIELD(v3_z)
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
    RUNTIME_METHOD(pointTo)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<SpritePlane>)
RUNTIME_CLASS_TABLE_END(SpritePlaneInstance)

}  // namespace game::render
