// The registries of definitions: lookups, listings, the restart, and the
// resource handler's member table.

#include "game/resources/ResourceHandler.h"

#include <cstdio>
#include <utility>

#include "game/actors/YObjectData.h"
#include "game/actors/YActorType.h"
#include "game/iso/FaceData.h"
#include "game/map/MapNode.h"
#include "game/map/MetaActor.h"
#include "game/player/Flag.h"
#include "game/player/Game.h"
#include "game/player/ImageResource.h"
#include "game/player/MobileIndexData.h"
#include "game/player/ProjectileType.h"
#include "game/render/SpritePlane.h"
#include "game/resources/NameIndex.h"
#include "game/resources/Palette.h"
#include "game/resources/TextResource.h"
#include "game/resources/XmlElement.h"
#include "game/sound/YSound.h"
#include "game/world/Tile.h"
#include "game/world/TilePlane.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::resources {

namespace {

// The first element whose key is the name, through an index of the
// registry (NameIndex), which answers as a scan from the front would. No
// name matches nothing.
template <class T, class Key>
std::shared_ptr<T> firstNamed(detail::NameIndex<T, Key>& index, const std::vector<std::shared_ptr<T>>& registry,
                              const runtime::NullableText& name) {
    // The test must come first, because the name is dereferenced for the search.
    if (!name) return nullptr;
    return index.find(registry, *name);
}

// The key is optional text so that one helper serves both the types whose name is a plain string
// and those whose name may be absent. An element without a name then yields no key instead of an
// empty one.
template <class T>
auto indexByName() {
    auto key = [](const T& e) -> std::optional<std::string> { return e.name; };
    return detail::NameIndex<T, decltype(key)>(key);
}

// One index for each registry searched by name. They are private to this file, and restart empties
// the registries without touching them, so an index learns of a change only through the registry
// that firstNamed passes with each search. Each index must always be paired with the same
// registry.
auto metaActorIndex = indexByName<map::MetaActor>();
auto paletteIndex = indexByName<Palette>();
auto spritePlaneIndex = indexByName<render::SpritePlane>();
auto tilePlaneIndex = indexByName<world::TilePlane>();
auto tilesetIndex = indexByName<world::Tileset>();
auto normalIndex = indexByName<iso::FaceData>();
auto mapIndex = indexByName<map::MapNode>();
auto yActorTypeIndex = indexByName<actors::YActorType>();
auto projectileTypeIndex = indexByName<player::ProjectileType>();
auto soundIndex = indexByName<sound::YSound>();
auto gameIndex = indexByName<player::Game>();

// A null entry gives an empty text instead of being skipped, so the result has the registry's
// length and position i in it always stands for entry i.
template <class T, class Key>
std::vector<std::string> listed(const std::vector<std::shared_ptr<T>>& registry, Key key) {
    std::vector<std::string> out;
    out.reserve(registry.size());
    for (const auto& e : registry) out.push_back(e ? key(*e) : std::string());
    return out;
}

// Fits only types whose name is a plain string. A name that may be absent does not convert to the
// return type, so those listings bring their own key with value_or.
const auto byName = [](const auto& e) -> std::string { return e.name; };

// Fifteen significant digits without trailing zeros: 1.0 gives "1" and 0.70710678118654752 gives
// "0.707106781186548". The longest results, such as "-1.23456789012345e-308" with 22 characters,
// fit the buffer easily.
std::string g15(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

}  // namespace

std::shared_ptr<map::MetaActor> ResourceHandler::getMetaActor(const runtime::NullableText& name) {
    // A meta actor without a name never matches.
    return firstNamed(metaActorIndex, metaActors, name);
}
std::shared_ptr<player::Game> ResourceHandler::getGame(const runtime::NullableText& name) {
    return firstNamed(gameIndex, games, name);
}
// A game without a name is listed as an empty text, so the positions still match the registry.
std::vector<std::string> ResourceHandler::listGames() {
    return listed(games, [](const player::Game& g) { return g.name.value_or(std::string()); });
}
std::shared_ptr<Palette> ResourceHandler::getPalette(const runtime::NullableText& name) {
    return firstNamed(paletteIndex, palettelibs, name);
}
// The plane found may be one whose reading ended early, since readSpritePlane registers it before
// checking its grid and light model. Finding it by name does not prove that it has images.
std::shared_ptr<render::SpritePlane> ResourceHandler::getSpritePlaneByName(const runtime::NullableText& name) {
    return firstNamed(spritePlaneIndex, spritePlanes, name);
}
// As with sprite planes, a tile plane is found here even when a report cut its reading short
// before any image was added.
std::shared_ptr<world::TilePlane> ResourceHandler::getTilePlane(const runtime::NullableText& name) {
    return firstNamed(tilePlaneIndex, tileplanes, name);
}
std::shared_ptr<world::Tileset> ResourceHandler::getTileset(const runtime::NullableText& name) {
    return firstNamed(tilesetIndex, tilesets, name);
}
// A map refused for going beyond MAX_MAPS is not in the registry and gives null here. The reason
// is kept by name in refusedMaps.
std::shared_ptr<map::MapNode> ResourceHandler::getMapData(const runtime::NullableText& name) {
    return firstNamed(mapIndex, maps, name);
}
std::shared_ptr<actors::YActorType> ResourceHandler::getYActorTypeByName(const runtime::NullableText& name) {
    return firstNamed(yActorTypeIndex, yActorTypes, name);
}
std::shared_ptr<player::ProjectileType> ResourceHandler::getProjectileTypeByName(const runtime::NullableText& name) {
    return firstNamed(projectileTypeIndex, projectileTypes, name);
}
// Null for an unknown name is an expected answer: readTilePlane turns it into its RH92 report.
std::shared_ptr<iso::FaceData> ResourceHandler::getNormalByName(const runtime::NullableText& name) {
    return firstNamed(normalIndex, faceDatas, name);
}
// A plain scan from the front, as the indexes cover names only. Its time grows with the number of
// normals. readFaceData does not compare ids, so when two normals share one, the normal read first
// is returned.
std::shared_ptr<iso::FaceData> ResourceHandler::getNormalByID(std::int32_t id) {
    for (std::size_t i = 0, n = faceDatas.size(); i < n; ++i)
        if (faceDatas[i] && faceDatas[i]->id == id) return faceDatas[i];
    return nullptr;
}

std::shared_ptr<sound::YSound> ResourceHandler::getSound(const runtime::NullableText& name) {
    return firstNamed(soundIndex, sounds, name);
}
std::vector<std::string> ResourceHandler::listSounds() { return listed(sounds, byName); }

std::vector<std::string> ResourceHandler::listImages() {
    return listed(imageResources, [](const player::ImageResource& r) { return r.fileName; });
}
std::vector<std::string> ResourceHandler::listMetaActors() {
    return listed(metaActors, [](const map::MetaActor& m) { return m.name.value_or(std::string()); });
}
std::vector<std::string> ResourceHandler::listTexts() {
    return listed(textResources, [](const TextResource& r) { return r.fileName.value_or(std::string()); });
}
std::vector<std::string> ResourceHandler::listPalettes() { return listed(palettelibs, byName); }
// Same order and length as listPalettes, so entry i of both lists belongs to the same palette.
std::vector<std::string> ResourceHandler::listPaletteDescriptions() {
    return listed(palettelibs, [](const Palette& p) { return p.description; });
}
std::vector<std::string> ResourceHandler::listSpritePlanes() { return listed(spritePlanes, byName); }
std::vector<std::string> ResourceHandler::listTilePlanes() { return listed(tileplanes, byName); }
std::vector<std::string> ResourceHandler::listTilesets() { return listed(tilesets, byName); }
std::vector<std::string> ResourceHandler::listMaps() {
    return listed(maps, [](const map::MapNode& m) { return m.nameText(); });
}
std::vector<std::string> ResourceHandler::listYActorTypes() { return listed(yActorTypes, byName); }
std::vector<std::string> ResourceHandler::listProjectileTypes() {
    return listed(projectileTypes, [](const player::ProjectileType& t) { return t.name.value_or(std::string()); });
}
// The only listing here whose registry belongs to another class. No lookup by name for these types
// goes through this file's indexes.
std::vector<std::string> ResourceHandler::listNPCs() {
    return listed(player::MobileIndexData::registry,
                  [](const player::MobileIndexData& d) { return d.name.value_or(std::string()); });
}
// A normal with id 3, the name "top" and the components 0, 0 and 1 is listed as "3: [top] =
// (0,0,1)". The offsets are left out.
std::vector<std::string> ResourceHandler::listNormals() {
    return listed(faceDatas, [](const iso::FaceData& f) {
        return std::to_string(f.id) + ": [" + f.name + "] = (" + g15(f.normalX) + "," + g15(f.normalY) + "," +
               g15(f.normalZ) + ")";
    });
}

// Dropping the lists releases only the registries' share of each definition, so one still held
// elsewhere, such as the map in mData, lives on but can no longer be found by name. A registry
// added to the class needs its line here too, or its old definitions would outlast a restart.
void ResourceHandler::restart() {
    metaActors = {};
    imageResources = {};
    textResources = {};
    // A new list instead of emptying the old one: latestAssets is handed out as the list itself,
    // so clearing it would also empty it for whoever received it earlier.
    latestAssets = std::make_shared<runtime::List>();
    maps = {};
    // The count of refused maps belongs to the list that MAX_MAPS bounds, so it starts again
    // together with that list.
    mapsRefused = 0;
    // The queue shares its maps with the registry and must be emptied along with it, or
    // processNextMap would go on to build maps that no lookup can find.
    mapsToProcess = {};
    faultyMaps = {};
    refusedMaps = {};
    mapCount = 0;
    sounds = {};
    tilesets = {};
    tileplanes = {};
    palettelibs = {};
    faceDatas = {};
    // The one shared image resource without a file is kept outside imageResources, so emptying
    // that list does not drop it.
    nullImage = nullptr;
    spritePlanes = {};
    objects = {};
    yActorTypes = {};
    projectileTypes = {};
    games = {};
}

// Goes further than restart, which keeps the loading state: the chunk counters, the three indices
// and the current map are cleared as well. Calling restart alone during a loading leaves these in
// place.
void ResourceHandler::resetStatics() {
    restart();
    chunksToLoad = 0;
    chunksLoaded = 0;
    cIndex = 0;
    sIndex = 0;
    dIndex = 0;
    // Releases the map being loaded, which restart leaves held. From then on cPlacements has no
    // map to read and gives an empty list.
    mData = nullptr;
    // The sprite being read in steps is not a member of this class, so it has to be dropped
    // through its own function. Otherwise a loading begun before the reset would leave it behind.
    forgetSpriteInSteps();
}

// The statics that can be reached by name at run time. The entry for cPlacements is a getter that
// calls the function, as there is no such field. Members meant for C++ alone, such as textData,
// bootReportsOf and the lists of refused maps, have no entry, so a new static must be added here
// before it can be found by name. The two values given with createActorFromMeta stand for its last
// two parameters and have to follow the defaults in the class declaration: no flag and no sectors.
RUNTIME_CLASS_TABLE(ResourceHandler, "ResourceHandler")
    RUNTIME_STATIC_FIELD(metaActors)
    RUNTIME_STATIC_FIELD(imageResources)
    RUNTIME_STATIC_FIELD(textResources)
    RUNTIME_STATIC_FIELD_NONNULL(latestAssets)
    RUNTIME_STATIC_FIELD(mapCount)
    RUNTIME_STATIC_FIELD(chunksToLoad)
    RUNTIME_STATIC_FIELD(chunksLoaded)
    RUNTIME_STATIC_FIELD(tilesets)
    RUNTIME_STATIC_FIELD(tileplanes)
    RUNTIME_STATIC_FIELD(palettelibs)
    RUNTIME_STATIC_FIELD(cIndex)
    RUNTIME_STATIC_FIELD(sIndex)
    RUNTIME_STATIC_FIELD(dIndex)
    RUNTIME_STATIC_FIELD(faceDatas)
    RUNTIME_STATIC_FIELD_KEEP(nullImage)
    RUNTIME_STATIC_FIELD(spritePlanes)
    RUNTIME_STATIC_FIELD(yActorTypes)
    RUNTIME_STATIC_FIELD(projectileTypes)
    RUNTIME_STATIC_FIELD(maps)
    RUNTIME_STATIC_FIELD(mapsToProcess)
    RUNTIME_STATIC_FIELD(mData)
    RUNTIME_STATIC_PROPERTY_GETTER(cPlacements, cPlacements)
    RUNTIME_STATIC_FIELD(sounds)
    // lookups and listings
    RUNTIME_STATIC_METHOD(getMetaActor)
    RUNTIME_STATIC_METHOD(getPalette)
    RUNTIME_STATIC_METHOD(getSpritePlaneByName)
    RUNTIME_STATIC_METHOD(getTilePlane)
    RUNTIME_STATIC_METHOD(getTileset)
    RUNTIME_STATIC_METHOD(getNormalByID)
    RUNTIME_STATIC_METHOD(getNormalByName)
    RUNTIME_STATIC_METHOD(getMapData)
    RUNTIME_STATIC_METHOD(getYActorTypeByName)
    RUNTIME_STATIC_METHOD(getProjectileTypeByName)
    RUNTIME_STATIC_METHOD(listImages)
    RUNTIME_STATIC_METHOD(listMetaActors)
    RUNTIME_STATIC_METHOD(listPalettes)
    RUNTIME_STATIC_METHOD(listPaletteDescriptions)
    RUNTIME_STATIC_METHOD(listSpritePlanes)
    RUNTIME_STATIC_METHOD(listTexts)
    RUNTIME_STATIC_METHOD(listTilePlanes)
    RUNTIME_STATIC_METHOD(listTilesets)
    RUNTIME_STATIC_METHOD(listNormals)
    RUNTIME_STATIC_METHOD(listMaps)
    RUNTIME_STATIC_METHOD(listYActorTypes)
    RUNTIME_STATIC_METHOD(listProjectileTypes)
    RUNTIME_STATIC_METHOD(listNPCs)
    RUNTIME_STATIC_METHOD(restart)
    // texts and images
    RUNTIME_STATIC_METHOD(readTextData)
    RUNTIME_STATIC_METHOD(isTextData)
    RUNTIME_STATIC_METHOD(readImageData)
    RUNTIME_STATIC_METHOD(getImageResource)
    RUNTIME_STATIC_METHOD(readImageNode)
    // definition files and readers
    RUNTIME_STATIC_METHOD(parseData)
    RUNTIME_STATIC_METHOD(readIndex)
    RUNTIME_STATIC_METHOD(readAssets)
    RUNTIME_STATIC_METHOD(readAsset)
    RUNTIME_STATIC_METHOD(readAssetText)
    RUNTIME_STATIC_METHOD(readFaceData)
    RUNTIME_STATIC_METHOD(readTilePlane)
    RUNTIME_STATIC_METHOD(readSpritePlane)
    RUNTIME_STATIC_METHOD(readPaletteLib)
    RUNTIME_STATIC_METHOD(readTileset)
    RUNTIME_STATIC_METHOD(readMetaActor)
    RUNTIME_STATIC_METHOD(readMap)
    RUNTIME_STATIC_METHOD(readYActorType)
    RUNTIME_STATIC_METHOD(readNPC)
    RUNTIME_STATIC_METHOD(readProjectileType)
    RUNTIME_STATIC_METHOD(readPlayerData)
    RUNTIME_STATIC_METHOD(startMapProcessing)
    RUNTIME_STATIC_METHOD(processNextMap)
    RUNTIME_STATIC_METHOD(startLoadingSequence)
    RUNTIME_STATIC_METHOD(loadNextChunk)
    RUNTIME_STATIC_METHOD(finishMapLoading)
    RUNTIME_STATIC_METHOD(loadSceneFromMeta)
    RUNTIME_STATIC_METHOD(loadSceneFromMeta1)
    RUNTIME_STATIC_METHOD(loadSceneFromMeta2)
    RUNTIME_STATIC_METHOD(loadSceneFromMeta2B)
    RUNTIME_STATIC_METHOD(loadSceneFromMeta3)
    RUNTIME_STATIC_METHOD(loadSceneFromMeta4)
    RUNTIME_STATIC_METHOD(createActorFromMeta, false, runtime::Dynamic())
    // sounds
    RUNTIME_STATIC_METHOD(getSound)
    RUNTIME_STATIC_METHOD(listSounds)
    RUNTIME_STATIC_METHOD(readSound)
    // games
    RUNTIME_STATIC_FIELD(games)
    RUNTIME_STATIC_METHOD(getGame)
    RUNTIME_STATIC_METHOD(listGames)
    RUNTIME_STATIC_METHOD(readGame)
    RUNTIME_STATIC_METHOD(resetStatics)
    // object templates
    RUNTIME_STATIC_FIELD(objects)
    RUNTIME_STATIC_METHOD(getObject)
    RUNTIME_STATIC_METHOD(listObjects)
    RUNTIME_STATIC_METHOD(readObject)
    RUNTIME_STATIC_METHOD(objectDataAsList)
    RUNTIME_STATIC_METHOD(objectDataAsList2)
    RUNTIME_STATIC_METHOD(exportFlagsToArray)
    RUNTIME_STATIC_METHOD(newFlagFromStringArray)
RUNTIME_CLASS_TABLE_END(ResourceHandler)

RUNTIME_STATICS_RESET(ResourceHandler, 300)

}  // namespace game::resources
