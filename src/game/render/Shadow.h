#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Class.h"

namespace game::world {
class Wall;
}

namespace game::render {

/// The shadow that one light casts past one caster wall onto its owner wall:
/// a quadrilateral p0..p3 in the owner's unit-square coordinates (the wall
/// covers 0 <= x, y <= 1), corners in the toolkit's positive orientation
/// (ClipManager). A point lies inside an edge k (pk -> pk+1) when
/// (pk+1.x - pk.x)(Y - pk.y) - (pk+1.y - pk.y)(X - pk.x) > 0; zero, negative
/// and NaN fail.
///
/// The maker (the owner wall's light cast, through `make`) constructs it,
/// calls optimize and then fills in the blur, solid and caster fields; from
/// then on the shadow is only read. Lights keep their shadows, so the
/// shadow's references to the walls and the light are back-references: they
/// read null once those are gone. The light is held as a plain object, as
/// the walls hold their lights.
class Shadow : public runtime::Object {
    RUNTIME_CLASS(Shadow, runtime::Object)
public:
    /// The wall the shadow falls on.
    std::weak_ptr<world::Wall> owner;
    /// The wall that casts it; set by the maker after construction.
    std::weak_ptr<world::Wall> caster;
    std::weak_ptr<runtime::Object> castingLight;
    /// Every point inside the quad is in shadow; false: the caster is not a
    /// solid wall and its own image decides.
    bool solid = true;
    /// The shadow thins out with the distance from the blur point.
    bool solidBlur = false;
    double blur_gx = 0;
    double blur_gy = 0;
    double blur_gz = 0;
    double blur_len = 0;
    double p0_x = 0;
    double p0_y = 0;
    double p1_x = 0;
    double p1_y = 0;
    double p2_x = 0;
    double p2_y = 0;
    double p3_x = 0;
    double p3_y = 0;
    /// Flag ek: the edge from pk to p(k+1) touches the wall (optimize).
    bool e0 = false;
    bool e1 = false;
    bool e2 = false;
    bool e3 = false;

    Shadow() = default;
    Shadow(const std::shared_ptr<world::Wall>& owner_, const std::shared_ptr<runtime::Object>& castingLight_, double p0x,
           double p0y, double p1x, double p1y, double p2x, double p2y, double p3x, double p3y);

    /// The first steps of casting a shadow onto a wall: the caster's shadow
    /// corners, already in the owner's unit-square coordinates, are clipped
    /// by the unit square; no shadow (null) when fewer than three vertices
    /// remain, or three to five whose first three are nearly collinear
    /// (IsometricUtils::parallelogramAreaIsTiny). Otherwise a shadow of the
    /// four corners, optimized. A shadow without edge flags covers the whole
    /// wall (every edge lies outside it while the quad meets it) and is kept.
    /// The caller adds the blur, solid and caster fields and files it with
    /// the light.
    static std::shared_ptr<Shadow> make(const std::shared_ptr<world::Wall>& owner,
                                        const std::shared_ptr<runtime::Object>& castingLight, double p0x,
                                        double p0y, double p1x, double p1y, double p2x, double p2y, double p3x,
                                        double p3y);
    /// make for a wall reached by reference: the owner's shared pointer is
    /// taken only for a shadow that is made.
    static std::shared_ptr<Shadow> make(world::Wall& owner, const std::shared_ptr<runtime::Object>& castingLight,
                                        double p0x, double p0y, double p1x, double p1y, double p2x, double p2y,
                                        double p3x, double p3y);

    /// The point lies in the closed unit square.
    static bool shPointInsideWall(double x, double y);
    /// Flags every edge that has an end in the wall or crosses one of the
    /// wall's sides; flags are only ever added. The argument is not used.
    void optimize(const std::shared_ptr<world::Wall>& wall = nullptr);
    /// Strictly inside all four edges.
    bool interiorPoint(double x, double y) const;
    /// Strictly inside every flagged edge (the renderer's test: an edge
    /// without a flag lies wholly outside the wall); true without flags,
    /// false for a missing shadow.
    static bool interiorPoint3(const std::shared_ptr<Shadow>& shadow, double x, double y);

    /// The thinning of a blurred shadow for a pixel at `distance` (world
    /// units) from the blur point, at pixel column and row: n = the integer
    /// part of 5 * distance / blur_len covers when n < 2, never when n >= 5,
    /// else every n-th diagonal ((column + row) divisible by n). Without
    /// solidBlur every pixel is covered; a NaN quotient covers none.
    bool blurCovers(double distance, std::int32_t column, std::int32_t row) const;

    /// Corner k (0..3, taken mod 4).
    double cornerX(int k) const;
    double cornerY(int k) const;
    bool edgeFlag(int k) const;

private:
    /// The point is strictly inside edge k.
    bool insideEdge(int k, double x, double y) const;
    void setEdgeFlag(int k);
};

using ShadowPtr = std::shared_ptr<Shadow>;

}  // namespace game::render
