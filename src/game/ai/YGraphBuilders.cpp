// The builders of a grid cell's faces and the cell's specials.

#include <array>
#include <cmath>
#include <iterator>
#include <string>

#include "game/ai/ActiveAction.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/render/SpritePlane.h"
#include "game/world/Tile.h"
#include "game/world/TilePlane.h"
#include "game/world/WallPlane.h"
#include "runtime/List.h"

namespace game::ai {

namespace {

using world::TilePlaneInstance;
using world::WallPlane;

struct P {
    double x, y, z;
};

enum class Cp { None, Wall, Floor };

/// Which way a face looks: its tile-plane slot, visible-face flag, no-cast
/// mark and the (r, c) of its plane kind.
enum class Side { Up, Down, PlusY, MinusY, PlusX, MinusX };

/// What a face takes from its cell by the side it shows: the tile-plane slot
/// (front faces also mark it visible), the no-cast mark and the (r, c) of
/// its plane kind (xy: row, column; xz: level, column; yz: level, row).
struct SideInfo {
    std::shared_ptr<TilePlaneInstance> YGraphNode::*slot;
    bool YGraphNode::*noCast;
    bool WallPlane::*visible;
    std::int32_t YGraphNode::*r;
    std::int32_t YGraphNode::*c;
};

constexpr SideInfo SIDES[6] = {
    {&YGraphNode::xyPlane, &YGraphNode::noCastXY, &WallPlane::xyVisibleFace, &YGraphNode::gridr, &YGraphNode::gridc},
    {&YGraphNode::xy2Plane, &YGraphNode::noCastXY2, nullptr, &YGraphNode::gridr, &YGraphNode::gridc},
    {&YGraphNode::xzPlane, &YGraphNode::noCastXZ, &WallPlane::xzVisibleFace, &YGraphNode::gridl, &YGraphNode::gridc},
    {&YGraphNode::xz2Plane, &YGraphNode::noCastXZ2, nullptr, &YGraphNode::gridl, &YGraphNode::gridc},
    {&YGraphNode::yzPlane, &YGraphNode::noCastYZ, &WallPlane::yzVisibleFace, &YGraphNode::gridl, &YGraphNode::gridr},
    {&YGraphNode::yz2Plane, &YGraphNode::noCastYZ2, nullptr, &YGraphNode::gridl, &YGraphNode::gridr},
};

/// A non-finite height or slope of a tile counts as 0 (no NaN corner).
double finite(double v) { return std::isfinite(v) ? v : 0.0; }

class Builder {
public:
    /// `faces`: how many faces the maker adds (room made for them at once).
    Builder(YGraphNode& node, const map::MapNode& m, std::size_t faces)
        : node_(node),
          self_(std::static_pointer_cast<YGraphNode>(node.shared_from_this())),
          arena_(&m.cellArena()),
          ts_(m.tileSize),
          td_(m.tileDepth),
          x0_(static_cast<double>(node.gridc) * ts_),
          x1_((static_cast<double>(node.gridc) + 1) * ts_),
          y0_(static_cast<double>(node.gridr) * ts_),
          y1_((static_cast<double>(node.gridr) + 1) * ts_),
          z0_(static_cast<double>(node.gridl) * td_) {
        node.wallPlanes.reserve(node.wallPlanes.size() + faces);
    }

    /// The bottom of the cell plus `levels` levels.
    double z(double levels) const { return z0_ + levels * td_; }
    double bottom() const { return z0_; }

    // Each face made is returned as the cell's list holds it (valid until
    // the list grows past the room made for the maker's faces).

    /// The square of the cell at height z, seen from above or from below.
    const std::shared_ptr<WallPlane>& horizontal(double z, bool up, Cp cp) {
        return horizontal({z, z, z, z}, up, cp);
    }
    /// The same with the heights of the corners (x0,y0), (x1,y0), (x1,y1),
    /// (x0,y1).
    const std::shared_ptr<WallPlane>& horizontal(const double (&zs)[4], bool up, Cp cp) {
        const P v[4] = {{x0_, y0_, zs[0]}, {x1_, y0_, zs[1]}, {x1_, y1_, zs[2]}, {x0_, y1_, zs[3]}};
        return face(v, !up, cp, up ? Side::Up : Side::Down);
    }
    /// The xz face on the high-row (+y) or low-row (-y) side, from zb to zt.
    const std::shared_ptr<WallPlane>& xz(bool highRow, double zb, double zt, Cp cp) {
        const double y = highRow ? y1_ : y0_;
        const P v[4] = {{x0_, y, zb}, {x0_, y, zt}, {x1_, y, zt}, {x1_, y, zb}};
        return face(v, !highRow, cp, highRow ? Side::PlusY : Side::MinusY);
    }
    /// The yz face on the high-column (+x) or low-column (-x) side.
    const std::shared_ptr<WallPlane>& yz(bool highColumn, double zb, double zt, Cp cp) {
        const double x = highColumn ? x1_ : x0_;
        const P v[4] = {{x, y0_, zb}, {x, y1_, zb}, {x, y1_, zt}, {x, y0_, zt}};
        return face(v, !highColumn, cp, highColumn ? Side::PlusX : Side::MinusX);
    }

    /// The pillar's faces 0 to 3 from zb to zt, collision planes as given.
    void sides(double zb, double zt, Cp xzCp, Cp yzCp) {
        xz(false, zb, zt, xzCp);
        yz(true, zb, zt, yzCp);
        xz(true, zb, zt, xzCp);
        yz(false, zb, zt, yzCp);
    }

    const std::shared_ptr<YGraphNode>& self() const { return self_; }

private:
    const std::shared_ptr<WallPlane>& face(const P (&v)[4], bool reversed, Cp cp, Side side) {
        auto wp = CellArena::make<WallPlane>(arena_, self_, arena_);
        // Its four corners, in one block of room for four, as adding them
        // one by one gives them.
        std::array<double, 3> corners[4];
        for (int i = 0; i < 4; ++i) {
            const P& p = v[reversed ? 3 - i : i];
            corners[i] = {p.x, p.y, p.z};
        }
        wp->vertices.assign(std::begin(corners), std::end(corners));
        wp->finalize();
        if (cp == Cp::Floor) wp->convertToCollisionPlaneIn(1, self_, arena_);
        if (cp == Cp::Wall) wp->convertToCollisionPlaneIn(0, self_, arena_);
        WallPlane& f = *wp;
        node_.wallPlanes.push_back(std::move(wp));
        const SideInfo& info = SIDES[static_cast<int>(side)];
        f.r = node_.*info.r;
        f.c = node_.*info.c;
        f.no_cast = node_.*info.noCast;
        if (const auto& slot = node_.*info.slot) {
            f.tilePlane = slot;
            if (info.visible) f.*info.visible = true;
        }
        return node_.wallPlanes.back();
    }

    YGraphNode& node_;
    std::shared_ptr<YGraphNode> self_;
    const CellArena* arena_;  // the map's, which the maker holds
    double ts_, td_;
    double x0_, x1_, y0_, y1_, z0_;
};

/// The cell's map, or null after reporting `code` for `maker`.
std::shared_ptr<map::MapNode> mapOrReport(const YGraphNode& node, const char* code, const char* maker) {
    auto m = node.map.lock();
    if (!m) facade::BrenicIsometric::brenicError(code, std::string("Cannot ") + maker + " null map.");
    return m;
}

/// The top of a block in levels: its tile's cap height when it is partial or
/// a half pillar, else the whole level.
double topLevels(const YGraphNode& node) {
    if (!(node.partial || node.halfpillar)) return 1.0;
    return node.tile ? finite(node.tile->capHeight) : 1.0;
}

}  // namespace

void YGraphNode::makeFloor() {
    nodeType = FLOOR;
    auto m = mapOrReport(*this, "YG00", "makeFloor");
    if (!m) return;
    Builder b(*this, *m, 2);
    b.horizontal(b.bottom(), true, Cp::Floor);
    b.horizontal(b.bottom(), false, Cp::Floor);
}

void YGraphNode::makePillar() {
    nodeType = PILLAR;
    auto m = mapOrReport(*this, "YG01", "makePillar");
    if (!m) return;
    Builder b(*this, *m, 6);
    const double top = b.z(topLevels(*this));
    b.sides(b.bottom(), top, Cp::Wall, Cp::Wall);
    auto cap = b.horizontal(top, true, Cp::Floor);
    cap->no_cast = true;
    cap->no_redraw = true;
    b.horizontal(b.bottom(), false, Cp::Floor);
}

void YGraphNode::makeFractionPillar(double height, bool walls) {
    nodeType = FRACTION_PILLAR;
    auto m = mapOrReport(*this, "YG42", "makeFractionPillar");
    if (!m) return;
    Builder b(*this, *m, 6);
    const double top = b.z(finite(height));
    const Cp side = walls ? Cp::Wall : Cp::None;
    b.sides(b.bottom(), top, side, side);
    b.horizontal(top, true, Cp::Floor);
    b.horizontal(b.bottom(), false, Cp::Floor);
}

void YGraphNode::makeStairs(double interceptX, double interceptY, double slopeX, double slopeY) {
    nodeType = STAIRS;
    auto m = mapOrReport(*this, "YG02", "makeStairs");
    if (!m) return;
    Builder b(*this, *m, 2);
    const double base = finite(interceptX) + finite(interceptY);
    const double sx = finite(slopeX), sy = finite(slopeY);
    const double zs[4] = {b.z(base), b.z(base + sx), b.z(base + sx + sy), b.z(base + sy)};
    b.horizontal(zs, true, Cp::Floor);
    b.horizontal(zs, false, Cp::Floor);
}

void YGraphNode::makeWater2(double height, bool walls) {
    nodeType = WATER;
    auto m = mapOrReport(*this, "YG43", "makeWater2");
    if (!m) return;
    Builder b(*this, *m, 7);
    const double surface = b.z(finite(height));
    const Cp cp = walls ? Cp::Wall : Cp::None;
    b.horizontal(surface, true, cp)->no_redraw = true;
    b.horizontal(surface, false, cp)->no_redraw = true;
    b.xz(true, b.bottom(), surface, cp);
    b.yz(true, b.bottom(), surface, cp);
    b.xz(false, b.bottom(), surface, cp);
    b.horizontal(b.bottom(), false, cp);
    b.yz(false, b.bottom(), surface, cp);
}

void YGraphNode::makeStatue() {
    nodeType = STATUE;
    auto m = mapOrReport(*this, "YG05", "makeStatue");
    if (!m) return;
    Builder b(*this, *m, 6);
    auto top = b.horizontal(b.bottom(), true, Cp::Floor);
    auto under = b.horizontal(b.bottom(), false, Cp::Floor);
    top->spriteAnchor = true;
    top->partner = under;
    under->partner = top;
    b.sides(b.bottom(), b.z(1), Cp::Wall, Cp::Wall);
    if (tile && tile->spritePlane) {
        auto instance = std::make_shared<render::SpritePlaneInstance>(tile->spritePlane);
        spritePlanes.push_back(instance);
        instance->setNode(b.self());
    }
}

namespace {

void makeOpening(YGraphNode& node, bool xzKind, const char* code, const char* maker) {
    auto m = mapOrReport(node, code, maker);
    if (!m) return;
    Builder b(node, *m, 5);
    const double top = b.z(topLevels(node));
    b.sides(b.bottom(), top, xzKind ? Cp::Wall : Cp::None, xzKind ? Cp::None : Cp::Wall);
    b.horizontal(top, true, Cp::Floor);
}

}  // namespace

void YGraphNode::makeDoorXZ() {
    nodeType = DOOR_XZ;
    makeOpening(*this, true, "YG40", "makeDoorXZ");
}

void YGraphNode::makeDoorYZ() {
    nodeType = DOOR_YZ;
    makeOpening(*this, false, "YG41", "makeDoorYZ");
}

void YGraphNode::makeWindowXZ() {
    nodeType = WINDOW_XZ;
    makeOpening(*this, true, "YG03", "makeWindowXZ");
}

void YGraphNode::makeWindowYZ() {
    nodeType = WINDOW_YZ;
    makeOpening(*this, false, "YG04", "makeWindowYZ");
}

void YGraphNode::addSpecial(const std::shared_ptr<map::MapSpecial>& special) {
    mapSpecials.push_back(special);
    if (!special || special->name != std::string("fbwall")) return;
    auto self = std::static_pointer_cast<YGraphNode>(shared_from_this());
    if (auto m = map.lock()) m->activeTiles.push_back(self);
    auto action = ActiveAction::create(self, special);
    action->action = action->fbwallFunction();
    action->activateMessage = special->textParameter(5);
    action->deactivateMessage = special->textParameter(6);
    action->max_life = special->integerParameter(7);
    activeActions.push_back(std::move(action));
}

}  // namespace game::ai
