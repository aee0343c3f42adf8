// The small world of the wall tests.

#include "WorldTestSupport.h"

#include "game/player/ImageResource.h"
#include "game/render/DrawStack.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace world_test {

// Starts from the light class's defaults and overrides a single field, so a change of those
// defaults reaches the tests.
std::shared_ptr<Light> lightAt(double x, double y, double z) {
    auto l = Light::create(x, y, z);
    // The lights of these tests light walls only: they add nothing to their
    // sector's ambient level.
    l->sectorAmbient = 0;
    return l;
}

// The members that can be reached by name. lightUpdates is not among them: it counts the
// updateLight calls and is read directly in C++.
RUNTIME_CLASS_TABLE(Actor, "test.world.Actor")
    RUNTIME_FIELD(isPlayer)
    RUNTIME_FIELD(isNPC)
    RUNTIME_FIELD(isProjectile)
    RUNTIME_FIELD(gx)
    RUNTIME_FIELD(gy)
    RUNTIME_FIELD(gz)
    RUNTIME_FIELD(light)
    RUNTIME_METHOD(updateLight)
RUNTIME_CLASS_TABLE_END(Actor)

World::World() {
    // The map's sizes must be filled in before the renderer is created from them below.
    map = game::map::MapNode::create("w");
    map->width = 8, map->height = 8, map->depth = 4;
    map->tileSize = 32, map->tileDepth = 16;
    map->viewboxHeight = 10, map->viewboxDepth = 7;
    sector = game::map::Sector::create(1);
    sector->owner = map;
    map->sectors.push_back(sector);
    renderer = game::render::SectorRenderer::create(map->height, map->width, map->depth, sector);
    sector->renderer = renderer;
}

std::shared_ptr<game::ai::YGraphNode> World::cell(std::int32_t row, std::int32_t column, std::int32_t level,
                                                  std::int32_t nodeType) const {
    // The levels lie side by side in the node's column: column 1 on level 1 becomes 1 + 1 * 8 = 9.
    // The plain position goes into the grid fields.
    auto n = game::ai::YGraphNode::create(row, column + level * map->width, map);
    n->gridr = row, n->gridc = column, n->gridl = level;
    n->nodeType = nodeType;
    n->sector = sector;
    n->sectorNum = 1;
    // Keeps the cell alive. A plane holds its owner weakly, so a cell passed straight into plane()
    // would otherwise be gone before the wall is made.
    cells.push_back(n);
    return n;
}

std::shared_ptr<game::world::Wall> World::wall(const std::vector<std::shared_ptr<game::world::WallPlane>>& planes,
                                               double nx, double ny, double nz) const {
    auto w = game::world::Wall::create(sector);
    w->wallPlanes.emplace(planes);
    w->nx = nx, w->ny = ny, w->nz = nz;
    // The type comes from the last plane that still has an owner. It and the normal are set before
    // setVertices runs.
    for (const auto& p : planes)
        if (auto o = p->owner.lock()) w->nodeType = o->nodeType;
    w->setVertices();
    return w;
}

std::shared_ptr<platform::BitmapData> picture(int width, int height, std::uint32_t argb) {
    return std::make_shared<platform::BitmapData>(width, height, true, argb);
}

std::shared_ptr<game::world::TilePlaneInstance> tilePlane(
    std::int32_t lightModel, const std::vector<std::shared_ptr<platform::BitmapData>>& images) {
    auto plane = game::world::TilePlane::create("tp", 0, lightModel);
    // A null image still gets a resource of its own, so the later images keep their index.
    for (const auto& image : images) {
        auto r = game::player::ImageResource::create(std::nullopt);
        r->image = image;
        plane->images.push_back(r);
    }
    return std::make_shared<game::world::TilePlaneInstance>(plane);
}

std::shared_ptr<game::world::WallPlane> plane(const std::shared_ptr<game::ai::YGraphNode>& owner,
                                              const Corners& corners,
                                              const std::shared_ptr<game::world::TilePlaneInstance>& tp) {
    auto p = std::make_shared<game::world::WallPlane>(owner);
    for (const auto& c : corners) p->addVertex(c[0], c[1], c[2]);
    // Finalized after the corners are added, because the normal needs at least three vertices.
    p->finalize();
    p->tilePlane = tp;
    if (owner) owner->wallPlanes.push_back(p);
    return p;
}

std::vector<std::string> codes() {
    std::vector<std::string> out;
    for (const auto& v : *game::render::DrawStack::errorCodes) out.push_back(v.toText());
    return out;
}

std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const auto& v : *game::render::DrawStack::errorStrings) out.push_back(v.toText());
    return out;
}

// Resetting at both ends means that codes() and messages() hold only what the running test
// reported.
void WorldTest::SetUp() { runtime::resetAllStatics(); }
void WorldTest::TearDown() { runtime::resetAllStatics(); }

}  // namespace world_test
