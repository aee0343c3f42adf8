// Walls: their private copies of the lights that reach them and the shadows
// the sector's other walls cast onto them.

#include <algorithm>
#include <cmath>

#include "game/actors/YActor.h"
#include "game/actors/YLight.h"
#include "game/ai/YGraph.h"
#include "game/iso/IsometricUtils.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/Shadow.h"
#include "game/render/SpritePlane.h"
#include "game/world/LightRecord.h"
#include "game/world/Wall.h"
#include "game/world/WallFace.h"
#include "game/world/WallFrame.h"
#include "game/world/WallPlane.h"
#include "runtime/List.h"

namespace game::world {

using iso::IsometricUtils;
using render::Shadow;
using ShadowList = std::vector<std::shared_ptr<Shadow>>;

namespace {

Vec3 normalOf(const Wall& w) {
    Vec3 n;
    w.facingNormal(n[0], n[1], n[2]);
    return n;
}

bool lightFaces(const Wall& w, const Vec3& n, runtime::Object& light) {
    double x = 0, y = 0, z = 0;
    LightRecord::position(light, x, y, z);
    return IsometricUtils::planeFacesPoint(x, y, z, w.v0_x, w.v0_y, w.v0_z, n[0], n[1], n[2]);
}

/// How far a corner behind the light is pushed out: the map's width, height
/// and depth added up (0 without a map).
double reachOf(const Wall& w) {
    const auto m = w.map();
    return m ? static_cast<double>(m->width) + m->height + m->depth : 0.0;
}

/// The shadow the caster quad c[0..3] casts from the light at `lp` onto the
/// wall, or null (no shadow is made); `reach` is reachOf(w).
std::shared_ptr<Shadow> castShadow(Wall& w, const runtime::ObjectPtr& light, const Vec3& lp, const Vec3 c[4],
                                   double reach) {
    const Vec3 n{w.nx, w.ny, w.nz}, v0{w.v0_x, w.v0_y, w.v0_z};
    const double top = n[0] * (v0[0] - lp[0]) + n[1] * (v0[1] - lp[1]) + n[2] * (v0[2] - lp[2]);
    const auto param = [&](const Vec3& q) {
        return top / (n[0] * (q[0] - lp[0]) + n[1] * (q[1] - lp[1]) + n[2] * (q[2] - lp[2]));
    };
    const auto project = [&](double u, const Vec3& q) {
        return Vec3{lp[0] + u * (q[0] - lp[0]), lp[1] + u * (q[1] - lp[1]), lp[2] + u * (q[2] - lp[2])};
    };
    double u[4], first[4];
    Vec3 p[4];
    int behind = 0;
    for (int i = 0; i < 4; ++i) {
        first[i] = u[i] = param(c[i]);
        if (u[i] < 0) ++behind;
    }
    if (behind >= 3) return nullptr;
    // A corner that is not moved below (its parameter above 0, or NaN)
    // keeps its parameter to the final test: most casters fail it here.
    for (double f : first)
        if (!(f <= 0) && !(f >= Wall::SH_TOLERANCE_MAX)) return nullptr;
    for (int i = 0; i < 4; ++i) p[i] = project(u[i], c[i]);
    if (behind > 0) {
        static constexpr int neighbours[4][2] = {{1, 3}, {0, 2}, {1, 3}, {2, 0}};
        // 2^-j, j = 0 .. 8.
        static constexpr double halves[9] = {1, 0.5, 0.25, 0.125, 0.0625, 0.03125, 0.015625, 0.0078125, 0.00390625};
        for (int i = 0; i < 4; ++i) {
            if (!(first[i] <= 0)) continue;
            int nb = -1;
            for (int k : neighbours[i])
                if (first[k] > 0) {
                    nb = k;
                    break;
                }
            if (nb < 0) return nullptr;
            // Toward the neighbour by halves until the ray meets the plane.
            Vec3 q = c[i];
            double uq = first[i];
            for (int j = 0; j <= 8; ++j) {
                const double f = halves[j];
                for (int k = 0; k < 3; ++k) q[k] = c[nb][k] + (c[i][k] - c[nb][k]) * f;
                uq = param(q);
                if (uq > 0) break;
            }
            u[i] = uq;
            const Vec3 at = project(uq, q);
            for (int k = 0; k < 3; ++k) p[i][k] = at[k] + (at[k] - p[nb][k]) * reach;
        }
    }
    for (double ui : u)
        if (!(ui >= Wall::SH_TOLERANCE_MAX)) return nullptr;
    const Vec3 w1{w.v1_x, w.v1_y, w.v1_z}, w3{w.v3_x, w.v3_y, w.v3_z};
    double st[4][2];
    for (int i = 0; i < 4; ++i) solveParameters(v0, w1, w3, p[i], st[i][0], st[i][1]);
    // A quad covering the whole wall is kept: the wall lies wholly in its shadow.
    return Shadow::make(w, light, st[0][0], st[0][1], st[1][0],
                        st[1][1], st[2][0], st[2][1], st[3][0], st[3][1]);
}

/// Casts every wall of the sector onto the wall from the light, collecting
/// the shadows (permanent, unblurred).
void castSector(Wall& w, const runtime::ObjectPtr& light, ShadowList& out) {
    const auto sector = w.sector.lock();
    if (!sector || !light) return;
    Vec3 lp;
    LightRecord::position(*light, lp[0], lp[1], lp[2]);
    // Read in place: nothing below changes the sector's wall list (a sprite
    // plane's pointTo rewrites its wall's corners only).
    const std::vector<std::shared_ptr<Wall>>& walls = sector->walls;
    const double reach = reachOf(w);
    const auto self = std::static_pointer_cast<Wall>(w.shared_from_this());
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const std::shared_ptr<Wall>& h = walls[i];
        if (!h || h->no_cast || IsometricUtils::sameWall(self, h)) continue;
        if (h->isSPWall)
            if (const auto sp = h->spritePlane.lock()) sp->pointTo(lp[0], lp[1], lp[2]);
        if (!IsometricUtils::planeFacesPoint(lp[0], lp[1], lp[2], h->v0_x, h->v0_y, h->v0_z, h->nx, h->ny, h->nz))
            continue;
        const Vec3 c[4] = {{h->v0_x, h->v0_y, h->v0_z}, {h->v1_x, h->v1_y, h->v1_z}, {h->v2_x, h->v2_y, h->v2_z},
                           {h->v3_x, h->v3_y, h->v3_z}};
        if (auto s = castShadow(w, light, lp, c, reach)) {
            if (!h->solid_wall) s->solid = false;
            s->caster = h;
            out.push_back(std::move(s));
        }
    }
}

/// Adds a copy of every light of `lights` that faces the wall.
void addCopies(Wall& w, const std::vector<actors::YLightPtr>& lights, const Vec3& n) {
    for (const auto& l : lights)
        if (l && lightFaces(w, n, *l)) w.addLight(l->copy(), w.illuminatedBy);
}

}  // namespace

void Wall::facingNormal(double& x_, double& y_, double& z_) const {
    x_ = nx, y_ = ny, z_ = nz;
    const auto& list = planes();
    if (list.empty() || !list.front()) return;
    const auto node = list.front()->owner.lock();
    if (node && node->nodeType == ai::YGraphNode::STATUE && node->wallPlanes.size() > 4 && node->wallPlanes[4]) {
        const WallPlane& fifth = *node->wallPlanes[4];
        x_ = fifth.nx, y_ = fifth.ny, z_ = fifth.nz;
    }
}

void Wall::castShadows() {
    if (!visible || no_redraw) return;
    illuminatedBy = std::make_shared<runtime::List>();
    if (const auto s = sector.lock()) addCopies(*this, s->myLights, normalOf(*this));
    updateLights(runtime::Dynamic(illuminatedBy));
}

void Wall::reCastShadows() {
    if (!visible || no_redraw) return;
    illuminatedBy = std::make_shared<runtime::List>();
    const Vec3 n = normalOf(*this);
    if (const auto s = sector.lock()) {
        addCopies(*this, s->myLights, n);
        const std::vector<std::shared_ptr<actors::YActor>> population = s->population;
        for (const auto& actor : population) {
            if (!actor || !actor->light) continue;
            actor->updateLight();
            const actors::YLightPtr light = actor->light;
            if (light && lightFaces(*this, n, *light)) addLight(light->copy(), illuminatedBy);
        }
    }
    updateLights(runtime::Dynamic(illuminatedBy));
    isCurrent = false;
}

void Wall::castActorShadows() {
    if (!visible || no_redraw) return;
    if (illuminatedBy) {
        const runtime::List lights = *illuminatedBy;
        for (const auto& l : lights)
            if (const auto o = l.object()) clearShadows(*o, "temp_shadows");
    }
    if (ai::YGraphNode::isFloorType(nodeType)) {
        actor_shadows = true;
        isCurrent = false;
    } else if (actor_shadows) {
        actor_shadows = false;
        isCurrent = false;
    }
}

void Wall::addLight(const runtime::ObjectPtr& light, const runtime::ListPtr& list) {
    if (list) list->push_back(runtime::Dynamic(light));
    ShadowList cast;
    castSector(*this, light, cast);
    if (light) fileShadows(*light, "shadows", cast);
}

void Wall::removeLight(const runtime::ObjectPtr& light, const runtime::ListPtr& list) {
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].object() == light) {
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

bool Wall::castLightAgainstWall(const runtime::ObjectPtr& light, const std::shared_ptr<Wall>& caster, bool permanent,
                                double c0x, double c0y, double c0z, double c1x, double c1y, double c1z, double c2x,
                                double c2y, double c2z, double c3x, double c3y, double c3z, bool blur, double blur_x,
                                double blur_y, double blur_z) {
    if (!light) return false;
    Vec3 lp;
    LightRecord::position(*light, lp[0], lp[1], lp[2]);
    const Vec3 c[4] = {{c0x, c0y, c0z}, {c1x, c1y, c1z}, {c2x, c2y, c2z}, {c3x, c3y, c3z}};
    auto s = castShadow(*this, light, lp, c, reachOf(*this));
    if (!s) return false;
    if (blur) {
        s->solidBlur = true;
        s->blur_gx = blur_x;
        s->blur_gy = blur_y;
        s->blur_gz = blur_z;
        s->blur_len = std::sqrt((c0x - c2x) * (c0x - c2x) + (c0y - c2y) * (c0y - c2y) + (c0z - c2z) * (c0z - c2z));
    }
    if (caster && !caster->solid_wall) s->solid = false;
    s->caster = caster;
    fileShadows(*light, permanent ? "shadows" : "temp_shadows", {s});
    return true;
}

double Wall::computeAverageLight() {
    if (!wallFaces) return 0;
    double light = 0, draws = 0;
    for (const auto& f : *wallFaces)
        if (f) {
            light += f->light_count;
            draws += f->draw_count;
        }
    // Faces that drew nothing have no average: they count as dark.
    average_light = draws != 0 ? light / draws : 0.0;
    return average_light;
}

void Wall::updateLights(const runtime::Dynamic&) {}

}  // namespace game::world
