// The facade's forwards to the maps: their sizes, the current map's cells,
// sectors and sight, a sector's walls, subsectors, images and
// shadows, and map processing and chunked scene loading.

#include <cstdint>

#include "game/facade/BrenicEngine.h"
#include "game/actors/World.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/resources/ResourceHandler.h"
#include "game/world/Subsector.h"
#include "game/world/Wall.h"
#include "platform/display/BitmapData.h"

namespace game::facade {

using map::MapNode;
using resources::ResourceHandler;

namespace {

// Resolves a map name to a map, a sector id to a sector and an index to a wall or subsector, and
// turns a failure at any step into a null, a number below zero or an empty value. Other calls skip
// the names and ask the current map or the current world, or hand straight on to the resource
// handler. The small lookups in the unnamed namespaces hold the null and range checks, so the
// methods that use them read fields only from something that was found.
std::shared_ptr<map::Sector> sectorOf(const runtime::NullableText& mapName, double id) {
    auto m = ResourceHandler::getMapData(mapName);
    return m ? m->getSector(id) : nullptr;
}

// A sector's wall i, or null; `missing` is -1 without the map, -2 without
// the sector (the codes of the counts), and -1 for a wall out of range.
std::shared_ptr<world::Wall> wallOf(const runtime::NullableText& mapName, double id, std::int32_t i) {
    auto s = sectorOf(mapName, id);
    // With three walls the indices 0 to 2 pass, while -1 and 3 give null. The sign is tested
    // before the cast, so the unsigned comparison only meets numbers from 0 up.
    if (!s || i < 0 || std::size_t(i) >= s->walls.size()) return nullptr;
    return s->walls[std::size_t(i)];
}

// Looks the map up itself instead of going through sectorOf, which gives the same null for a
// missing map and a missing sector. Here they stay apart as -1 and -2, and 0 means that the sector
// exists but its list is empty.
std::int32_t countOf(const runtime::NullableText& mapName, double id, bool walls) {
    auto m = ResourceHandler::getMapData(mapName);
    if (!m) return -1;
    auto s = m->getSector(id);
    if (!s) return -2;
    return std::int32_t(walls ? s->walls.size() : s->subsectors.size());
}

}  // namespace

std::int32_t BrenicEngine::getMapWidth(const runtime::NullableText& name) {
    auto m = ResourceHandler::getMapData(name);
    return m ? m->width : -1;
}
std::int32_t BrenicEngine::getMapHeight(const runtime::NullableText& name) {
    auto m = ResourceHandler::getMapData(name);
    return m ? m->height : -1;
}
std::int32_t BrenicEngine::getMapDepth(const runtime::NullableText& name) {
    auto m = ResourceHandler::getMapData(name);
    return m ? m->depth : -1;
}

// An empty text comes back both without a current map and for a map whose description is empty.
std::string BrenicEngine::getMapDisplayName() {
    return MapNode::currentMap ? MapNode::currentMap->description : std::string();
}

// Without a current map the answer is 0, not the -1 that the size queries give.
std::int32_t BrenicEngine::sectorAt(std::int32_t row, std::int32_t column, std::int32_t level) {
    return MapNode::currentMap ? MapNode::currentMap->sectorAt(row, column, level) : 0;
}

std::int32_t BrenicEngine::getTileSightRadius() {
    return MapNode::currentMap ? MapNode::currentMap->tileSightRadius : -1;
}

std::vector<std::int32_t> BrenicEngine::exportSightMap() {
    return MapNode::currentMap ? MapNode::currentMap->exportSightMap() : std::vector<std::int32_t>{};
}

void BrenicEngine::castShadows(const runtime::NullableText& mapName, double sectorId) {
    if (auto s = sectorOf(mapName, sectorId)) s->castShadows();
}

// Goes through castShadows, so a change there reaches both names. An unknown map or sector is
// passed over silently.
void BrenicEngine::doRecastByName(const runtime::NullableText& mapName, double sectorId) {
    castShadows(mapName, sectorId);
}

// Types 0, 3 and 4 share the diffuse image. The pointer leads to the sector's own bitmap and not
// to a copy, so drawing into it changes the sector's picture. Null stands for an unknown map,
// sector or type, and also for an image the sector does not hold.
std::shared_ptr<platform::BitmapData> BrenicEngine::getSectorImage(const runtime::NullableText& mapName,
                                                                   double sectorId, std::int32_t type) {
    auto s = sectorOf(mapName, sectorId);
    if (!s) return nullptr;
    switch (type) {
        case 0:
        case 3:
        case 4: return s->diffuse;
        case 1: return s->ambient;
        case 2: return s->dark;
        default: return nullptr;
    }
}

std::int32_t BrenicEngine::getWallCount(const runtime::NullableText& mapName, double sectorId) {
    return countOf(mapName, sectorId, true);
}

std::int32_t BrenicEngine::getOVCount(const runtime::NullableText& mapName, double sectorId) {
    return countOf(mapName, sectorId, false);
}

// Writes one getter for each wall field, with -1 when wallOf finds nothing. The cast drops any
// fraction towards zero, so a field of 12.7 would be answered as 12.
#define BRENIC_WALL_FIELD(NAME, FIELD)                                                                    \
    std::int32_t BrenicEngine::NAME(const runtime::NullableText& mapName, double sectorId, std::int32_t i) { \
        auto w = wallOf(mapName, sectorId, i);                                                            \
        return w ? std::int32_t(w->FIELD) : -1;                                                           \
    }
BRENIC_WALL_FIELD(getWallID, id)
BRENIC_WALL_FIELD(getWallX, x)
BRENIC_WALL_FIELD(getWallY, y)
BRENIC_WALL_FIELD(getWallWidth, width)
BRENIC_WALL_FIELD(getWallHeight, height)
BRENIC_WALL_FIELD(getSRLayer, sr_layer)
#undef BRENIC_WALL_FIELD

std::int32_t BrenicEngine::getWallVisible(const runtime::NullableText& mapName, double sectorId, std::int32_t i) {
    auto w = wallOf(mapName, sectorId, i);
    if (!w) return -1;
    // A hidden wall gives 0 whatever no_redraw says; only a visible wall is split into 2 with
    // no_redraw and 1 without it.
    return !w->visible ? 0 : w->no_redraw ? 2 : 1;
}

namespace {

/// Subsector i of a sector with the failure numbers of its queries: -1
/// without the map or the sector, -3 for an index outside the list.
std::shared_ptr<world::Subsector> subsectorOf(const runtime::NullableText& mapName, double id, std::int32_t i,
                                              std::int32_t& missing) {
    auto s = sectorOf(mapName, id);
    // The code is set ahead of the check it belongs to, so a return leaves the number of the check
    // that failed. After a success it still holds -3, which is why callers must test the pointer
    // first.
    missing = -1;
    if (!s) return nullptr;
    missing = -3;
    if (i < 0 || std::size_t(i) >= s->subsectors.size()) return nullptr;
    return s->subsectors[std::size_t(i)];
}

}  // namespace

// Hands back the code left by subsectorOf when there is no subsector, so a bad index (-3) stays
// distinct from an unknown map or sector (-1).
#define BRENIC_SUBSECTOR_FIELD(NAME, FIELD)                                                                \
    std::int32_t BrenicEngine::NAME(const runtime::NullableText& mapName, double sectorId, std::int32_t i) { \
        std::int32_t missing = -1;                                                                         \
        auto o = subsectorOf(mapName, sectorId, i, missing);                                               \
        return o ? o->FIELD : missing;                                                                     \
    }
BRENIC_SUBSECTOR_FIELD(getOVX, x)
BRENIC_SUBSECTOR_FIELD(getOVY, y)
BRENIC_SUBSECTOR_FIELD(getOVWidth, width)
BRENIC_SUBSECTOR_FIELD(getOVHeight, height)
#undef BRENIC_SUBSECTOR_FIELD

std::int32_t BrenicEngine::getOVFloorID(const runtime::NullableText& mapName, double sectorId, std::int32_t i) {
    std::int32_t missing = -1;
    auto o = subsectorOf(mapName, sectorId, i, missing);
    if (!o) return missing;
    // A subsector without a floor shares -3 with an index outside the list.
    return o->floor ? o->floor->id : -3;
}

BrenicEngine::BitmapDataPtr BrenicEngine::getWallFaceShadow(const runtime::NullableText&, double, std::int32_t) {
    return nullptr;
}

void BrenicEngine::startMapProcessing() { ResourceHandler::startMapProcessing(); }
bool BrenicEngine::processNextMap() { return ResourceHandler::processNextMap(); }
std::vector<std::string> BrenicEngine::refuseFaultyMaps() { return ResourceHandler::refuseFaultyMaps(); }
std::string BrenicEngine::mapRefusal(const std::string& name) {
    // Uses find because the index operator of a map would insert an entry for each name asked
    // about. An empty text means that no refusal is recorded.
    const auto it = ResourceHandler::refusedMaps.find(name);
    return it == ResourceHandler::refusedMaps.end() ? std::string() : it->second;
}
bool BrenicEngine::startLoadingSequence(std::int32_t layerID) { return ResourceHandler::startLoadingSequence(layerID); }
bool BrenicEngine::loadNextChunk() { return ResourceHandler::loadNextChunk(); }
bool BrenicEngine::loadFirstChunk() { return ResourceHandler::loadFirstChunk(); }

std::string BrenicEngine::worldMapName() {
    const auto& w = actors::World::currentWorld;
    return w && w->map ? w->map->nameText() : std::string();
}

bool BrenicEngine::setWorldMap(const runtime::NullableText& name) {
    const auto w = actors::World::currentWorld;
    // A null name is not looked up; it ends in false just as an unknown map does, and the world
    // keeps its map.
    const auto target = name ? ResourceHandler::getMapData(name) : nullptr;
    if (!w || !target) return false;
    // The mobiles of the old map are disabled before the pointer is replaced, since afterwards the
    // world no longer leads to that map. Setting the map the world already has disables nothing
    // and still answers true.
    if (w->map != target) {
        w->disableMobilesOf(w->map);
        w->map = target;
    }
    return true;
}

}  // namespace game::facade
