// Subsectors: one floor piece of a sector with the cells standing on it.

#include "game/world/Subsector.h"

#include <algorithm>
#include <string>

#include "com/corvex/utils/ToInt32.h"
#include "game/actors/YActor.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/BitmapProjection.h"
#include "game/render/PsuedoWall.h"
#include "game/render/SortableCanvas.h"
#include "game/world/Wall.h"
#include "runtime/ClassTable.h"

namespace game::world {

using render::wrap32;

// Links both ways: the subsector keeps the floor, and the floor is told its subsector. A null
// floor is accepted and skips the back link.
std::shared_ptr<Subsector> Subsector::create(const std::shared_ptr<map::Sector>& owner_,
                                             const std::shared_ptr<Wall>& floor_) {
    auto s = std::make_shared<Subsector>();
    s->owner = owner_;
    s->floor = floor_;
    if (floor_) floor_->subsector = s;
    return s;
}

// Keeps the rule that a node belongs to one living subsector. A node already assigned is reported
// and keeps its old link; one whose subsector has since been destroyed can be added again.
// shared_from_this requires that this object is held by a shared_ptr, as create ensures.
void Subsector::addNode(const std::shared_ptr<ai::YGraphNode>& node) {
    if (!node) return;
    if (node->subsector.lock()) {
        std::string mapName;
        // The name stays empty when the sector or its map no longer exists, so the error can still
        // be reported.
        if (auto sector = owner.lock())
            if (auto m = sector->owner.lock()) mapName = m->nameText();
        facade::BrenicIsometric::brenicError(
            "SU00", "node already assigned subsector  MAP=" + mapName + " YG(r,c,l) = (" +
                        std::to_string(node->gridr) + "," + std::to_string(node->gridc) + "," +
                        std::to_string(node->gridl) + ")");
        return;
    }
    nodes.push_back(node);
    node->subsector = std::static_pointer_cast<Subsector>(shared_from_this());
}

namespace {

struct Corner {
    std::int32_t x, y, z;
};

}  // namespace

// Meant to run once, after the last addNode: the bounds are widened from the values already in the
// fields, and each run appends six more walls. Without nodes it returns early and leaves the
// fields as they were.
void Subsector::finalize() {
    if (nodes.empty()) return;
    const auto sector = owner.lock();
    const auto m = sector ? sector->owner.lock() : nullptr;
    // Without a map both sizes are 0, so each node contributes 0 to the bounds.
    const std::int64_t ts = m ? m->tileSize : 0;
    const std::int64_t td = m ? m->tileDepth : 0;
    for (const auto& n : nodes) {
        if (!n) continue;
        // A cell reaches from its index times the tile size to the next index times that size,
        // hence the + 1 for the maximum. With a tile size of 10, columns 2 and 3 contribute 20 as
        // the least x and 40 as the greatest. Products are formed in 64 bits and then wrapped to
        // 32.
        max_x = std::max(max_x, wrap32((n->gridc + std::int64_t{1}) * ts));
        max_y = std::max(max_y, wrap32((n->gridr + std::int64_t{1}) * ts));
        max_z = std::max(max_z, wrap32((n->gridl + std::int64_t{1}) * td));
        min_x = std::min(min_x, wrap32(n->gridc * ts));
        min_y = std::min(min_y, wrap32(n->gridr * ts));
        min_z = std::min(min_z, wrap32(n->gridl * td));
    }
    // The sum is taken in double, so two large bounds cannot overflow. Bounds of 20 and 40 give a
    // centre of 30.
    center_x = com::corvex::utils::toInt32((static_cast<double>(max_x) + min_x) * 0.5);
    center_y = com::corvex::utils::toInt32((static_cast<double>(min_y) + max_y) * 0.5);
    center_z = com::corvex::utils::toInt32((static_cast<double>(max_z) + min_z) * 0.5);
    origin_x = m ? wrap32(std::int64_t{m->viewboxHeight} * m->tileSize) : 0;
    origin_y = m ? wrap32(std::int64_t{m->viewboxDepth} * m->tileDepth) : 0;

    // The outline is projected relative to the sector's corner 0, or to the grid origin when there
    // is no sector.
    const double ox = sector ? sector->v0_x : 0, oy = sector ? sector->v0_y : 0, oz = sector ? sector->v0_z : 0;
    // Six of the box's eight corners, in order around its outline: neighbours differ in one
    // coordinate, as do the last and the first. The two left out are opposite each other, all
    // minimum and all maximum.
    const double outline[6][3] = {{min_x - ox, max_y - oy, min_z - oz}, {min_x - ox, max_y - oy, max_z - oz},
                                  {min_x - ox, min_y - oy, max_z - oz}, {max_x - ox, min_y - oy, max_z - oz},
                                  {max_x - ox, min_y - oy, min_z - oz}, {max_x - ox, max_y - oy, min_z - oz}};
    std::int32_t* const sx[6] = {&s0_x, &s1_x, &s2_x, &s3_x, &s4_x, &s5_x};
    std::int32_t* const sy[6] = {&s0_y, &s1_y, &s2_y, &s3_y, &s4_y, &s5_y};
    const render::ScreenBounds b = render::projectPoints(outline, origin_x, origin_y, sx, sy);
    x = b.x, y = b.y, maxX = b.maxX, maxY = b.maxY, width = b.width, height = b.height;
    // Runs after the bounds have been copied out, since x, y, maxX and maxY keep the position from
    // before the shift.
    render::shiftToBounds(b, sx, sy, origin_x, origin_y);

    struct Face {
        Corner v[4];
        double nx, ny, nz;
    };
    // The sides at max y, max x and max z come first, then those at min y, min x and min z. Each
    // normal points out of the box. These corners are plain grid coordinates, without the sector's
    // offset used for the outline.
    const Face faces[6] = {
        {{{min_x, max_y, min_z}, {min_x, max_y, max_z}, {max_x, max_y, max_z}, {max_x, max_y, min_z}}, 0, 1, 0},
        {{{max_x, min_y, min_z}, {max_x, max_y, min_z}, {max_x, max_y, max_z}, {max_x, min_y, max_z}}, 1, 0, 0},
        {{{min_x, min_y, max_z}, {max_x, min_y, max_z}, {max_x, max_y, max_z}, {min_x, max_y, max_z}}, 0, 0, 1},
        {{{min_x, min_y, min_z}, {min_x, min_y, max_z}, {max_x, min_y, max_z}, {max_x, min_y, min_z}}, 0, -1, 0},
        {{{min_x, min_y, min_z}, {min_x, max_y, min_z}, {min_x, max_y, max_z}, {min_x, min_y, max_z}}, -1, 0, 0},
        {{{min_x, min_y, min_z}, {max_x, min_y, min_z}, {max_x, max_y, min_z}, {min_x, max_y, min_z}}, 0, 0, -1},
    };
    const auto self = std::static_pointer_cast<Subsector>(shared_from_this());
    for (const Face& f : faces) {
        auto p = std::make_shared<render::PsuedoWall>(self);
        p->v0_x = f.v[0].x, p->v0_y = f.v[0].y, p->v0_z = f.v[0].z;
        p->v1_x = f.v[1].x, p->v1_y = f.v[1].y, p->v1_z = f.v[1].z;
        p->v2_x = f.v[2].x, p->v2_y = f.v[2].y, p->v2_z = f.v[2].z;
        p->v3_x = f.v[3].x, p->v3_y = f.v[3].y, p->v3_z = f.v[3].z;
        p->nx = f.nx, p->ny = f.ny, p->nz = f.nz;
        psuedoWalls.push_back(p);
        // Comes last because the corners and the normal must be in place before the wall works out
        // its vertices.
        p->setVertices();
    }
}

// Besides the fields, addNode and finalize can be called by name, and construction by name goes
// through create, so the floor's back link is set there too.
RUNTIME_CLASS_TABLE(Subsector, "game.world.Subsector")
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(floor)
    RUNTIME_FIELD(nodes)
    RUNTIME_FIELD(population)
    RUNTIME_FIELD(psuedoWalls)
    RUNTIME_FIELD(sc)
    RUNTIME_FIELD(layerIndex)
    RUNTIME_FIELD(min_x)
    RUNTIME_FIELD(min_y)
    RUNTIME_FIELD(min_z)
    RUNTIME_FIELD(max_x)
    RUNTIME_FIELD(max_y)
    RUNTIME_FIELD(max_z)
    RUNTIME_FIELD(center_x)
    RUNTIME_FIELD(center_y)
    RUNTIME_FIELD(center_z)
    RUNTIME_FIELD(s0_x)
    RUNTIME_FIELD(s0_y)
    RUNTIME_FIELD(s1_x)
    RUNTIME_FIELD(s1_y)
    RUNTIME_FIELD(s2_x)
    RUNTIME_FIELD(s2_y)
    RUNTIME_FIELD(s3_x)
    RUNTIME_FIELD(s3_y)
    RUNTIME_FIELD(s4_x)
    RUNTIME_FIELD(s4_y)
    RUNTIME_FIELD(s5_x)
    RUNTIME_FIELD(s5_y)
    RUNTIME_FIELD(origin_x)
    RUNTIME_FIELD(origin_y)
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
    RUNTIME_FIELD(maxX)
    RUNTIME_FIELD(maxY)
    RUNTIME_FIELD(width)
    RUNTIME_FIELD(height)
    RUNTIME_METHOD(addNode)
    RUNTIME_METHOD(finalize)
    RUNTIME_CONSTRUCTOR_VIA(create, std::shared_ptr<map::Sector>, std::shared_ptr<Wall>)
RUNTIME_CLASS_TABLE_END(Subsector)

}  // namespace game::world
