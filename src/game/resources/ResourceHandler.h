#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/render/DrawStack.h"
#include "platform/files/TextPieces.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace platform {
class BitmapData;
}
namespace game::actors {
class YObjectData;
class YActorType;
}
namespace game::iso {
class FaceData;
}
namespace game::map {
class MapNode;
class MetaActor;
class PlaceNode;
}  // namespace game::map
namespace game::player {
class Flag;
class Game;
class ImageResource;
class ProjectileType;
}  // namespace game::player
namespace game::render {
class SpritePlane;
}
namespace game::sound {
class YSound;
}
namespace game::world {
class TilePlane;
class Tileset;
}

namespace game::resources {

class Palette;
class TextResource;
class XmlElement;

/// Owner of every registry of definitions read from the XML definition
/// files under "assets/data/", and of the readers that fill them. Registries
/// are lists in reading order, searched by exact, case-sensitive name; the
/// first definition of a name wins. Lookups go through an index of each
/// registry (detail::NameIndex), so reading stays linear in the definitions.
/// Everything runs on the main thread.
///
/// Definition files from outside are untrusted: a file that is not well
/// formed, an element without the text a reader needs or a file name that
/// would leave the data folder is refused with a report, and reading goes on
/// with the next file, asset or element.
class ResourceHandler : public runtime::Object {
    RUNTIME_CLASS(ResourceHandler, runtime::Object)

public:
    /// The master index of the definition files, named after the product.
    static constexpr const char* MASTER_INDEX = "brenic.xml";
    ResourceHandler() = delete;

    using ImagePtr = std::shared_ptr<player::ImageResource>;

    // Registries and loading state.
    /// Actor templates (kinds actor, flag, icon, structure, trigger).
    static inline std::vector<std::shared_ptr<map::MetaActor>> metaActors;
    static inline std::vector<ImagePtr> imageResources;
    static inline std::vector<std::shared_ptr<TextResource>> textResources;
    /// One display line per asset read from the definition file read last;
    /// handed out as the list itself.
    static inline runtime::ListPtr latestAssets = std::make_shared<runtime::List>();
    static inline std::int32_t mapCount = 0;
    static inline std::int32_t chunksToLoad = 0;
    static inline std::int32_t chunksLoaded = 0;
    static inline std::vector<std::shared_ptr<world::Tileset>> tilesets;
    static inline std::vector<std::shared_ptr<world::TilePlane>> tileplanes;
    static inline std::vector<std::shared_ptr<Palette>> palettelibs;
    static inline std::int32_t cIndex = 0;
    static inline std::int32_t sIndex = 0;
    static inline std::int32_t dIndex = 0;
    static inline std::vector<std::shared_ptr<iso::FaceData>> faceDatas;
    static inline ImagePtr nullImage;
    static inline std::vector<std::shared_ptr<render::SpritePlane>> spritePlanes;
    /// Game actor types and projectile types, in reading order.
    static inline std::vector<std::shared_ptr<actors::YActorType>> yActorTypes;
    static inline std::vector<std::shared_ptr<player::ProjectileType>> projectileTypes;

    // Maps: the registry, the processing queue and the map being loaded
    // (MapReader.cpp, MapLoading.cpp).
    /// The most maps a game may have (the temple has eight rooms): every
    /// map read stays built for the whole run, even a tiny one with its
    /// graphs, sector and draw data, so that an index of thousands took
    /// gigabytes and ended in a failed allocation; at the bound the tiny
    /// maps stay within a few hundred megabytes and their build within
    /// seconds. A map beyond it is refused (RHG1) and not read.
    static constexpr std::size_t MAX_MAPS = 1024;
    static inline std::vector<std::shared_ptr<map::MapNode>> maps;
    /// Map assets refused by MAX_MAPS since the registries were last made.
    static inline std::int32_t mapsRefused = 0;
    static inline std::vector<std::shared_ptr<map::MapNode>> mapsToProcess;
    static inline std::shared_ptr<map::MapNode> mData;
    /// A map whose reading, or whose build at the boot, reported errors
    /// (those between the two marks of the error log); null `map` for one
    /// the reader never registered.
    struct FaultyMap {
        std::string file;
        std::string name;
        std::shared_ptr<map::MapNode> map;
        render::DrawStack::ErrorMark from, to;
    };
    static inline std::vector<FaultyMap> faultyMaps;
    /// The boot's way with faulty maps, so that one map it cannot use
    /// leaves the rest of the game booting: each is taken out of the
    /// registry and the processing queue, its reports out of the error
    /// log; a line per map, naming it and its first report.
    static std::vector<std::string> refuseFaultyMaps();
    /// The line said of each map refused since the registries were last
    /// made, by the map's name: the map editor, asked for one, says why it
    /// is not there.
    static inline std::map<std::string, std::string> refusedMaps;
    /// What the boot would report of the maps of the data file, read and
    /// built apart as the boot reads and builds them and then dropped: the
    /// registries and the error log stay as they were. Empty when the boot
    /// would take them all.
    static std::vector<std::string> bootReportsOf(const std::string& file);
    /// The placements of `mData` (its own list; empty without a map), by
    /// name the class-level "cPlacements".
    static std::vector<std::shared_ptr<map::PlaceNode>> cPlacements();

    // Lookups: the first element whose name is that text, or null.
    static std::shared_ptr<map::MetaActor> getMetaActor(const runtime::NullableText& name);
    static std::shared_ptr<Palette> getPalette(const runtime::NullableText& name);
    static std::shared_ptr<render::SpritePlane> getSpritePlaneByName(const runtime::NullableText& name);
    static std::shared_ptr<world::TilePlane> getTilePlane(const runtime::NullableText& name);
    static std::shared_ptr<world::Tileset> getTileset(const runtime::NullableText& name);
    static std::shared_ptr<iso::FaceData> getNormalByID(std::int32_t id);
    static std::shared_ptr<iso::FaceData> getNormalByName(const runtime::NullableText& name);
    static std::shared_ptr<map::MapNode> getMapData(const runtime::NullableText& name);
    static std::shared_ptr<actors::YActorType> getYActorTypeByName(const runtime::NullableText& name);
    static std::shared_ptr<player::ProjectileType> getProjectileTypeByName(const runtime::NullableText& name);

    // Listings: new lists of texts in registry order.
    static std::vector<std::string> listImages();
    static std::vector<std::string> listMetaActors();
    static std::vector<std::string> listPalettes();
    static std::vector<std::string> listPaletteDescriptions();
    static std::vector<std::string> listSpritePlanes();
    static std::vector<std::string> listTexts();
    static std::vector<std::string> listTilePlanes();
    static std::vector<std::string> listTilesets();
    /// id + ": [" + name + "] = (" + x + "," + y + "," + z + ")", numbers as %.15g.
    static std::vector<std::string> listNormals();
    static std::vector<std::string> listMaps();
    static std::vector<std::string> listYActorTypes();
    static std::vector<std::string> listProjectileTypes();
    /// The NPC types' names (`MobileIndexData.registry`, which `restart`
    /// leaves as it is).
    static std::vector<std::string> listNPCs();

    /// New empty registries (old lists stay with whoever holds them);
    /// the loading statics are kept.
    static void restart();

    // Text and image resources.
    /// The file's text, loaded and registered on first use (a failed load is
    /// registered too, with the empty text).
    static std::string readTextData(const runtime::NullableText& fileName);
    /// The same text's registered resource (never null; C++ only), for
    /// readers of large files that read the text where it stands; a file
    /// loaded now hands each piece to `eachPiece` (when given) as it is read.
    static std::shared_ptr<TextResource> textData(const runtime::NullableText& fileName,
                                                  const platform::TextPieces& eachPiece = nullptr);
    static bool isTextData(const runtime::NullableText& fileName);
    /// The decoded image or null; registers the image resource on first use
    /// of its file, in whatever spelling: a file is decoded once.
    static std::shared_ptr<platform::BitmapData> readImageData(const runtime::NullableText& fileName);
    /// The registered image resource (never loads) of the file the name
    /// spells ("./b.png" finds "b.png"); no name gives the one shared
    /// resource without a file.
    static ImagePtr getImageResource(const runtime::NullableText& fileName);
    static void readImageNode(const std::string& file, const runtime::Dynamic& type,
                              const std::shared_ptr<XmlElement>& x);

    // Definition files.
    /// The first element of the file, or null for a file with no content
    /// (RH01), one that is not well-formed XML (RH0E) or one without any
    /// element. Line feeds, carriage returns and tabs are removed first.
    static std::shared_ptr<XmlElement> parseData(const std::string& file);
    /// The library file names of a master index, in order, each file once
    /// (a name that spells a file listed before is passed over with a notice).
    static std::vector<std::string> readIndex(const std::string& file);
    static void readAssets(const std::string& file);
    static void readAsset(const std::string& file, const std::shared_ptr<XmlElement>& element);
    static void readAssetText(const std::string& file, const runtime::Dynamic& kind,
                              const std::shared_ptr<XmlElement>& element);

    // Asset readers.
    static void readFaceData(const std::string& file, const std::shared_ptr<XmlElement>& x);
    static void readTilePlane(const std::string& file, const std::shared_ptr<XmlElement>& x);
    static void readSpritePlane(const std::string& file, const std::shared_ptr<XmlElement>& x);
    static void readPaletteLib(const std::string& file, const std::shared_ptr<XmlElement>& x);
    static void readTileset(const std::string& file, const std::shared_ptr<XmlElement>& x);
    /// An actor template of the kinds actor, flag, icon, structure and
    /// trigger; a name read before updates that meta actor in place.
    static void readMetaActor(const std::string& file, const std::string& kind, const std::shared_ptr<XmlElement>& x);
    /// A map asset: the map with everything on it, registered in `maps`
    /// unless an error stops it.
    static void readMap(const std::string& file, const std::string& kind, const std::shared_ptr<XmlElement>& x);
    // Game actor types, NPC types, projectile types and the player data
    // (ActorDefinitions.cpp). A numeric attribute that is no finite number,
    // or an integer beyond the 32-bit range, is refused with its reader's
    // code (RHN0 yactor, RHN1 npc, RHN2 projectile, RHN3 player) and
    // leaves its field as it was.
    static void readYActorType(const std::string& file, const std::shared_ptr<XmlElement>& x);
    static void readNPC(const std::string& file, const std::string& kind, const std::shared_ptr<XmlElement>& x);
    static void readProjectileType(const std::string& file, const std::shared_ptr<XmlElement>& x);
    static void readPlayerData(const std::string& file, const std::shared_ptr<XmlElement>& x);

    // Map processing and chunked scene loading (MapLoading.cpp).
    static void startMapProcessing();
    /// Builds the draw data of the next queued map; true when none was left.
    static bool processNextMap();
    static bool startLoadingSequence(std::int32_t layerID);
    /// One sector draw stack or one placement; true when the loading ended.
    static bool loadNextChunk();
    /// The chunk of the frame that begins the loading, which has made the
    /// scene as well: its sector step draws no lit wall
    /// (`MapDrawStack::plainWallsOnly`).
    static bool loadFirstChunk();
    /// The most pictures (a file each) of a sprite that one loading frame
    /// reads ahead of a placement: a sprite of more is read over several.
    static constexpr std::size_t MOST_PICTURES_A_FRAME = 11;
    /// Drops the sprite that the chunked loading was reading in steps, if any.
    static void forgetSpriteInSteps();
    /// The ID of the sprite that the chunked loading is reading in steps, or -1.
    static std::int32_t spriteInStepsID();
    static void finishMapLoading();
    static void loadSceneFromMeta(const runtime::NullableText& mapName, const runtime::NullableText& event);
    static bool loadSceneFromMeta1(const runtime::NullableText& mapName, const runtime::NullableText& event);
    static bool loadSceneFromMeta2(const runtime::NullableText& mapName, const runtime::NullableText& event);
    static bool loadSceneFromMeta2B(const runtime::NullableText& mapName, const runtime::NullableText& event);
    static bool loadSceneFromMeta3(const runtime::NullableText& mapName, const runtime::NullableText& event);
    static bool loadSceneFromMeta4(const runtime::NullableText& mapName, const runtime::NullableText& event);
    static runtime::ObjectPtr createActorFromMeta(const runtime::NullableText& name, double x, double y, double z,
                                                  bool flag = false, const runtime::ListPtr& sectors = nullptr);

    // Object templates (Objects.cpp).
    static inline std::vector<std::shared_ptr<actors::YObjectData>> objects;
    static std::shared_ptr<actors::YObjectData> getObject(const runtime::NullableText& name);
    static std::vector<std::string> listObjects();
    /// An "object" asset: the template, registered unless a report ends it.
    static void readObject(const std::string& file, const std::shared_ptr<XmlElement>& x);
    /// The item card of the first template of that name; null for none.
    static runtime::ListPtr objectDataAsList(const runtime::NullableText& name);
    /// The twelve values of a template's item card: name, the icon meta
    /// actor's name and template (null without an icon), 1, description,
    /// actions, kind, false, the statistics as [name, value, hidden], the
    /// display name, null, false.
    static runtime::ListPtr objectDataAsList2(const std::shared_ptr<actors::YObjectData>& data);

    // A map's flags as lists of texts and back (Flags.cpp).
    /// One list of texts per flag of the map (only those saved, with the
    /// flag), in the map's order.
    static runtime::ListPtr exportFlagsToArray(const std::shared_ptr<map::MapNode>& map, bool savedOnly);
    /// A flag made from its texts (name, row, column, level, saves, the
    /// number of values, then four texts per value) and added to the map.
    /// Entries past the end read as absent texts; values beyond the texts
    /// given are not made.
    static std::shared_ptr<player::Flag> newFlagFromStringArray(const std::shared_ptr<map::MapNode>& map,
                                                                const runtime::ListPtr& texts);
    // Sounds (the sound library files).
    static inline std::vector<std::shared_ptr<sound::YSound>> sounds;
    static std::shared_ptr<sound::YSound> getSound(const runtime::NullableText& name);
    static std::vector<std::string> listSounds();
    /// A sound asset: its tracks, each a file "assets/data/" + filename +
    /// ".ogg", with their volume curves; registered only when complete.
    static void readSound(const std::string& file, const std::shared_ptr<XmlElement>& x);

    // Games (the "game" assets).
    static inline std::vector<std::shared_ptr<player::Game>> games;
    /// The first registered game of that name, or null.
    static std::shared_ptr<player::Game> getGame(const runtime::NullableText& name);
    static std::vector<std::string> listGames();
    /// A "game" asset; registered only when complete (its maps and start map
    /// given). The first failure of an asset ends its reading.
    static void readGame(const std::string& file, const std::shared_ptr<XmlElement>& x);

    /// Registries and loading state back to the start of the run.
    static void resetStatics();

    /// The asset kinds the dispatch knows; kinds whose definitions have no
    /// reader in this build are recognised and passed over.
    static bool isAssetKind(const std::string& kind);
};

}  // namespace game::resources
