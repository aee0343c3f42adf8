#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace platform {
class BitmapData;
}
namespace game::iso {
class FaceData;
}
namespace game::map {
class MetaActor;
}
namespace game::player {
class Game;
class ImageResource;
}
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
/// first definition of a name wins. Everything runs on the main thread.
///
/// Definition files from outside are untrusted: a file that is not well
/// formed, an element without the text a reader needs or a file name that
/// would leave the data folder is refused with a report, and reading goes on
/// with the next file, asset or element.
class ResourceHandler : public runtime::Object {
    RUNTIME_CLASS(ResourceHandler, runtime::Object)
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

    // Lookups: the first element whose name is that text, or null.
    static std::shared_ptr<map::MetaActor> getMetaActor(const runtime::NullableText& name);
    static std::shared_ptr<Palette> getPalette(const runtime::NullableText& name);
    static std::shared_ptr<render::SpritePlane> getSpritePlaneByName(const runtime::NullableText& name);
    static std::shared_ptr<world::TilePlane> getTilePlane(const runtime::NullableText& name);
    static std::shared_ptr<world::Tileset> getTileset(const runtime::NullableText& name);
    static std::shared_ptr<iso::FaceData> getNormalByID(std::int32_t id);
    static std::shared_ptr<iso::FaceData> getNormalByName(const runtime::NullableText& name);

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

    /// New empty registries (old lists stay with whoever holds them);
    /// the loading statics are kept.
    static void restart();

    // Text and image resources.
    /// The file's text, loaded and registered on first use (a failed load is
    /// registered too, with the empty text).
    static std::string readTextData(const runtime::NullableText& fileName);
    static bool isTextData(const runtime::NullableText& fileName);
    /// The decoded image or null; registers the image resource on first use.
    static std::shared_ptr<platform::BitmapData> readImageData(const runtime::NullableText& fileName);
    /// The registered image resource (never loads); no name gives the one
    /// shared resource without a file.
    static ImagePtr getImageResource(const runtime::NullableText& fileName);
    static void readImageNode(const std::string& file, const runtime::Dynamic& type,
                              const std::shared_ptr<XmlElement>& x);

    // Definition files.
    /// The first element of the file, or null for a file with no content
    /// (RH01), one that is not well-formed XML (RH0E) or one without any
    /// element. Line feeds, carriage returns and tabs are removed first.
    static std::shared_ptr<XmlElement> parseData(const std::string& file);
    /// The library file names of a master index, in order.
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

    // Sounds (the sound library files).
    static inline std::vector<std::shared_ptr<sound::YSound>> sounds;
    static std::shared_ptr<sound::YSound> getSound(const runtime::NullableText& name);
    static std::vector<std::string> listSounds();
    /// A sound asset: its tracks, each a file "assets/data/" + filename +
    /// ".ogg", with their volume curves; registered only when complete.
    static void readSound(const std::string& file, const std::shared_ptr<XmlElement>& x);

    // Games (the "game" assets) and the maps' processing at start-up.
    static inline std::vector<std::shared_ptr<player::Game>> games;
    /// The first registered game of that name, or null.
    static std::shared_ptr<player::Game> getGame(const runtime::NullableText& name);
    static std::vector<std::string> listGames();
    /// A "game" asset; registered only when complete (its maps and start map
    /// given). The first failure of an asset ends its reading.
    static void readGame(const std::string& file, const std::shared_ptr<XmlElement>& x);
    /// The names of the "map" assets read, in reading order. The map reader
    /// is not part of this build yet: until it lands, a map asset only
    /// registers its name here (RH16 without one), and the map processing
    /// below works through these names.
    static inline std::vector<std::string> mapNames;
    static inline std::vector<std::string> mapsToProcess;
    static void readMapName(const std::string& file, const std::shared_ptr<XmlElement>& x);
    static bool hasMap(const std::string& name);
    /// Queues every registered map for its draw data and adds their number
    /// to `mapCount` (neither is reset first); traces the count.
    static void startMapProcessing();
    /// Builds the draw data of the next queued map and returns false; true
    /// when the queue was empty.
    static bool processNextMap();

    /// Registries and loading state back to the start of the run.
    static void resetStatics();

    /// The asset kinds the dispatch knows; kinds whose definitions have no
    /// reader in this build are recognised and passed over.
    static bool isAssetKind(const std::string& kind);
};

}  // namespace game::resources
