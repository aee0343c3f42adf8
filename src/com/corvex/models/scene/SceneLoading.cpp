/*
 * Loads a scene from two asset files: the .tdx record with sizes, placements, regions and layer
 * settings, and the .scn file with the tile grids as runs of equal cells. Scene::load drives the
 * readers on a temporary scene and then copies the result over. The readers work from the fields
 * of the scene they are called on, so its sizes must be set and checked, and `animatedTiles`
 * created, before the tile blocks are read. Tile grids are read before the layers, which pick them
 * up by ID. Damaged sizes or blocks abort the load, while unusable actor placements and atlas
 * entries are skipped.
 */
#include <algorithm>
#include <cmath>

#include "com/corvex/Data.h"
#include "com/corvex/behavior/BehaviorInstance.h"
#include "com/corvex/graphics/BlendModes.h"
#include "com/corvex/io/AttributeValues.h"
#include "com/corvex/io/ReaderSupport.h"
#include "com/corvex/io/tdx/Typedefs.h"
#include "com/corvex/io/tdx/scene/TdxActorInstance.h"
#include "com/corvex/io/tdx/scene/TdxScene.h"
#include "com/corvex/io/tdx/scene/layers/TdxColorBackground.h"
#include "com/corvex/io/tdx/scene/layers/TdxGradientBackground.h"
#include "com/corvex/io/tdx/scene/layers/TdxImageBackground.h"
#include "com/corvex/io/tdx/scene/layers/TdxInteractiveLayer.h"
#include "com/corvex/io/tdx/scene/layers/TdxLayer.h"
#include "com/corvex/models/Background.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/background/ColorBackground.h"
#include "com/corvex/models/background/GradientBackground.h"
#include "com/corvex/models/background/ImageBackground.h"
#include "com/corvex/models/collision/Grid.h"
#include "com/corvex/models/scene/ActorInstance.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/models/scene/Tile.h"
#include "com/corvex/models/scene/TileLayer.h"
#include "com/corvex/models/scene/Tileset.h"
#include "com/corvex/models/scene/layers/BackgroundLayer.h"
#include "com/corvex/utils/Assets.h"
#include "com/corvex/utils/ByteArray.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "runtime/Failure.h"
#include "runtime/Trace.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxList.h"
#include "tdx/io/TdxReader.h"
#include "tdx/io/TdxTypedLists.h"

namespace com::corvex::models {

namespace {

using io::tdx::scene::TdxScene;

std::string sceneLabel(const Scene& scene) { return "scene " + std::to_string(scene.ID) + " (" + scene.name + ")"; }

// Throws and never returns, so code after a check that calls it can rely on the checked condition.
[[noreturn]] void refuse(const Scene& scene, const std::string& why) {
    throw runtime::Failure("Could not load " + sceneLabel(scene) + ": " + why);
}

// Reads four bytes, highest first. The shifts are done unsigned so that a set top bit cannot
// overflow; FF FF FF FE gives -2. The caller must make sure that `at + 3` lies inside the buffer.
std::int32_t readInt32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::int32_t>((std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) |
                                     (std::uint32_t(bytes[at + 2]) << 8) | std::uint32_t(bytes[at + 3]));
}

// Two bytes, highest first, with the sign kept: 01 02 gives 258 and FF FF gives -1, the tileset ID
// that stands for no tileset.
std::int16_t readInt16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::int16_t>((std::uint16_t(bytes[at]) << 8) | std::uint16_t(bytes[at + 1]));
}

// Gives a null value when the data or its resource map is not there, so callers test the result
// before using it.
runtime::Dynamic resourceWithID(std::int32_t id) {
    auto data = Data::get();
    if (!data || !data->resources) return {};
    return data->resources->get(id);
}

// The grid of a scene in whole cells; the tile size has been checked.
std::int32_t columnsOf(const Scene& s) {
    // A partial column at the right edge is dropped: a width of 650 with tiles 32 wide gives 20.3,
    // so 20 columns. The cast keeps the fraction until floor removes it.
    return runtime::truncateToInt(std::floor(static_cast<double>(s.sceneWidth) / s.tileWidth));
}
std::int32_t rowsOf(const Scene& s) {
    return runtime::truncateToInt(std::floor(static_cast<double>(s.sceneHeight) / s.tileHeight));
}

}  // namespace

// The readers are called on `next` and not on this scene, because they take the tile size from
// their own object and add to its `animatedTiles` and `colorBackground`.
void Scene::load() {
    // The new content is read into a scene of its own and taken over only
    // when all of it has been read: a damaged file leaves this scene as it was.
    auto next = std::make_shared<Scene>(ID, name);

    auto reader = ::tdx::TdxReader::create(io::tdx::Typedefs::get(), false, true);
    const std::string base = "assets/data/scene-" + std::to_string(ID);
    auto file = utils::Assets::getBytes(base + ".tdx");
    if (!file) refuse(*this, "the file " + base + ".tdx is missing.");
    // A failure of the data format is traced with the file and the scene.
    io::detail::whileReading(base + ".tdx, " + sceneLabel(*this), [&] {
        reader->readData(*file->bytes);
        auto record = reader->getRootRecord<TdxScene>();

        // The number of blocks expected in the .scn file, not the number of entries in the layer
        // list.
        const std::int32_t depth = record->getDepth();
        next->sceneWidth = record->getWidth();
        next->sceneHeight = record->getHeight();
        next->tileWidth = record->getTileWidth();
        next->tileHeight = record->getTileHeight();
        next->gravityX = record->getGravityX();
        next->gravityY = record->getGravityY();
        // This has to come before any tile layer is read, since the column and row counts are
        // found by dividing by the tile size.
        if (next->tileWidth <= 0 || next->tileHeight <= 0)
            refuse(*this, "its tiles measure " + std::to_string(next->tileWidth) + " by " +
                              std::to_string(next->tileHeight) + " pixels.");
        if (next->sceneWidth < 0 || next->sceneHeight < 0) refuse(*this, "its size is negative.");
        if (depth < 0) refuse(*this, "it has a negative number of tile layers.");
        // readRawLayer searches this list and appends to it, so it must exist before the tile
        // blocks are read.
        next->animatedTiles = std::make_shared<runtime::List>();
        next->actors = next->readActors(record->getActorInstances());
        next->behaviorValues = io::AttributeValues::readBehaviors(record->getSnippets());
        const std::int32_t eventSnippetID = record->getEventSnippetID();
        // A negative ID means that the scene has no event behaviour. Otherwise an instance with no
        // values is stored under the ID's decimal text, replacing an entry the snippets may have
        // made under that key.
        if (eventSnippetID >= 0)
            (*next->behaviorValues)[std::to_string(eventSnippetID)] =
                std::make_shared<behavior::BehaviorInstance>(eventSnippetID, std::make_shared<runtime::TextMap>());
        next->joints = next->readJoints(record->getJoints());
        next->regions = next->readRegions(record->getRegions());
        next->terrainRegions = next->readTerrainRegions(record->getTerrainRegions());
        next->wireframes = next->readWireframes(record->getTerrain());

        // The .scn file may be absent: readRawLayers then returns an empty map and the interactive
        // layers get empty grids.
        auto raw = utils::Assets::getBytes(base + ".scn");
        auto rawLayers = next->readRawLayers(raw ? raw->bytes : nullptr, depth);
        next->layers = next->readAllLayers(record->getLayers(), rawLayers);
        next->retainsAtlases = record->getRetainAtlases();
        // A scene that retains atlases gets an empty list, and its atlas members are not read at
        // all.
        next->atlases = next->retainsAtlases ? std::make_shared<runtime::List>() : next->readAtlases(record->getAtlasMembers());
    });

    // Everything is read: take it over, and let the tile layers point here.
    sceneWidth = next->sceneWidth;
    // `next` is dropped when load returns, so a field that a reader fills there must also be
    // copied in this block or its value is lost.
    sceneHeight = next->sceneHeight;
    tileWidth = next->tileWidth;
    tileHeight = next->tileHeight;
    gravityX = next->gravityX;
    gravityY = next->gravityY;
    colorBackground = next->colorBackground;
    layers = next->layers;
    actors = next->actors;
    behaviorValues = next->behaviorValues;
    atlases = next->atlases;
    retainsAtlases = next->retainsAtlases;
    wireframes = next->wireframes;
    joints = next->joints;
    regions = next->regions;
    terrainRegions = next->terrainRegions;
    animatedTiles = next->animatedTiles;
    shapeList = next->shapeList;
    currW = next->currW;
    currH = next->currH;
    // The tile layers were built with `next` as their scene. Without this step they would go on
    // referring to the temporary scene instead of this one. It needs this scene to be owned by a
    // shared_ptr.
    auto self = std::static_pointer_cast<Scene>(shared_from_this());
    for (const auto& [id, value] : *layers)
        if (auto layer = value.objectAs<scene::Layer>())
            if (layer->tiles) layer->tiles->scene = self;
}

// Builds the map of placements by element ID. A null list gives an empty map, and when two
// placements have the same ID the later one replaces the earlier.
runtime::IntMapPtr Scene::readActors(const std::shared_ptr<::tdx::TdxList>& list) {
    auto result = std::make_shared<runtime::IntMap>();
    if (!list) return result;
    const std::int32_t n = list->length();
    for (std::int32_t i = 0; i < n; ++i) {
        // Moves the list on and leaves the element in `obj`, so it must run before `obj` is read.
        list->next<io::tdx::scene::TdxActorInstance>();
        auto instance = readActorInstance(std::static_pointer_cast<io::tdx::scene::TdxActorInstance>(list->obj));
        if (instance) (*result)[instance->elementID] = instance;
    }
    return result;
}

// Turns one record into a placement, or returns null when its resource is absent or is no actor
// type; readActors leaves null results out of the map.
std::shared_ptr<scene::ActorInstance> Scene::readActorInstance(
    const std::shared_ptr<io::tdx::scene::TdxActorInstance>& record) {
    const std::int32_t aid = record->getAid();
    const std::int32_t x = record->getX(), y = record->getY();
    double scaleX = record->getScaleX(), scaleY = record->getScaleY();
    // This value becomes the `layerID` of the placement.
    const std::int32_t z = record->getZ();
    // The fraction is cut off, not rounded: 45.9 becomes 45.
    const std::int32_t angle = runtime::truncateToInt(record->getAngle());
    const std::int32_t groupID = record->getGroupID();
    const std::int32_t id = record->getId();
    const bool customized = record->getCustomized();
    runtime::TextMapPtr values = customized ? io::AttributeValues::readBehaviors(record->getSnippets()) : nullptr;
    // A zero on either axis resets both, so a stored scale of 0 by 2 becomes 1 by 1 and not 1 by
    // 2.
    if (scaleX == 0 || scaleY == 0) scaleX = scaleY = 1.0;
    runtime::Dynamic resource = resourceWithID(id);
    // An absent resource is skipped without a trace; one of the wrong type is reported below.
    if (resource.isNull()) return nullptr;
    // A placement of something that is no actor type can't make an actor.
    if (!resource.objectAs<actor::ActorType>()) {
        RUNTIME_TRACE("Error: placement " + std::to_string(aid) + " of " + sceneLabel(*this) + " names resource " +
                      std::to_string(id) + ", which is not an actor type; it is left out.");
        return nullptr;
    }
    auto instance =
        std::make_shared<scene::ActorInstance>(aid, x, y, scaleX, scaleY, z, angle, groupID, id, values, customized);
    // The group of the actor type replaces the group stored with the placement. The constructor
    // has already looked the type up by `actorID`.
    if (instance->actorType) instance->groupID = instance->actorType->groupID;
    return instance;
}

// Builds the map of layers by ID, joining each interactive layer to its tile grid. Colour and
// gradient backgrounds do not enter the map; they set `colorBackground`, and the last one in the
// list wins.
runtime::IntMapPtr Scene::readAllLayers(const std::shared_ptr<::tdx::TdxDynamicList>& list,
                                        const runtime::IntMapPtr& rawLayers) {
    using namespace io::tdx::scene::layers;
    auto result = std::make_shared<runtime::IntMap>();
    if (!list) return result;
    auto self = std::static_pointer_cast<Scene>(shared_from_this());
    const std::int32_t n = list->length();
    for (std::int32_t i = 0; i < n; ++i) {
        // Takes the next element off the list, so it must run once per pass, before any
        // `continue`.
        runtime::Dynamic element = list->readObject();
        auto object = element.objectAs<::tdx::TdxObject>();
        if (element.objectAs<TdxColorBackground>() || element.objectAs<TdxGradientBackground>()) {
            colorBackground = readColorBackground(object);
            continue;
        }
        auto layer = element.objectAs<TdxLayer>();
        // An element that is null or of another kind is passed over.
        if (!layer) continue;
        const std::int32_t id = layer->getId();
        const std::string layerName = layer->getName();
        const std::int32_t order = layer->getOrder();
        const double scrollFactorX = layer->getScrollFactorX();
        const double scrollFactorY = layer->getScrollFactorY();
        // The file holds percent: 75 becomes 0.75.
        const double opacity = layer->getOpacity() / 100.0;
        auto blendMode = graphics::BlendModes::get(layer->getBlendmode());
        runtime::Dynamic made;
        if (element.objectAs<TdxInteractiveLayer>()) {
            std::shared_ptr<scene::TileLayer> tiles;
            // The grid is found by the layer's own ID, which must equal the ID at the start of its
            // tile block. A block whose ID matches no interactive layer goes unused.
            if (rawLayers) {
                auto it = rawLayers->find(id);
                if (it != rawLayers->end()) tiles = it->second.objectAs<scene::TileLayer>();
            }
            // A layer without a block still gets a grid of the scene's full size with no tiles in
            // it, so it can be handled like the others.
            if (!tiles) tiles = std::make_shared<scene::TileLayer>(id, self, columnsOf(*this), rowsOf(*this));
            tiles->setName(layerName);
            made = std::make_shared<scene::Layer>(id, layerName, order, scrollFactorX, scrollFactorY, opacity,
                                                  blendMode, tiles);
        } else if (auto image = element.objectAs<TdxImageBackground>()) {
            const std::int32_t resourceID = image->getResourceID();
            // Unlike an actor placement, a layer whose resource is absent is still made, with the
            // resource ID passed on. A resource of another type drops the layer.
            runtime::Dynamic resource = resourceWithID(resourceID);
            // A layer of a resource that is no image background can't show it.
            if (!resource.isNull() && !resource.objectAs<background::ImageBackground>()) {
                RUNTIME_TRACE("Error: background layer " + std::to_string(id) + " of " + sceneLabel(*this) +
                              " names resource " + std::to_string(resourceID) +
                              ", which is not a background; the layer is left out.");
                continue;
            }
            made = std::make_shared<scene::layers::BackgroundLayer>(id, layerName, order, scrollFactorX, scrollFactorY,
                                                                    opacity, blendMode, resourceID,
                                                                    image->getCustomScroll());
        } else {
            // Other kinds of layer record make nothing and leave no entry in the map.
            continue;
        }
        (*result)[id] = made;
    }
    return result;
}

// Makes a plain or a gradient background according to the record's type; a null record or one of
// another type gives null.
std::shared_ptr<Background> Scene::readColorBackground(const std::shared_ptr<::tdx::TdxObject>& record) {
    using namespace io::tdx::scene::layers;
    if (auto color = std::dynamic_pointer_cast<TdxColorBackground>(record))
        return std::make_shared<background::ColorBackground>(color->getColor());
    if (auto gradient = std::dynamic_pointer_cast<TdxGradientBackground>(record))
        return std::make_shared<background::GradientBackground>(gradient->getColor1(), gradient->getColor2());
    return nullptr;
}

// The file starts with a table of `count` four-byte lengths, followed by the blocks without gaps.
// With two blocks of 24 and 16 bytes the table fills bytes 0 to 7, and the blocks start at 8 and
// 32. Null bytes give an empty map, and of two blocks with the same layer ID the later one is
// kept.
runtime::IntMapPtr Scene::readRawLayers(const std::shared_ptr<std::vector<std::uint8_t>>& bytes, std::int32_t count) {
    auto result = std::make_shared<runtime::IntMap>();
    if (!bytes) return result;
    const std::size_t size = bytes->size();
    if (count < 0) refuse(*this, "it has a negative number of tile layers.");
    // The negative case is refused first because the cast would turn it into a huge number. Once
    // this check has passed, the table can be read without testing each entry.
    if (static_cast<std::size_t>(count) * 4 > size)
        refuse(*this, "its tile layer file is shorter than its table of " + std::to_string(count) + " layers.");
    std::vector<std::int32_t> lengths;
    for (std::int32_t i = 0; i < count; ++i) lengths.push_back(readInt32(*bytes, static_cast<std::size_t>(i) * 4));
    std::size_t position = static_cast<std::size_t>(count) * 4;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const std::int32_t length = lengths[i];
        // A block has at least an 8-byte head. Refusing smaller values also keeps negative lengths
        // away from the unsigned cast below.
        if (length < 8)
            refuse(*this, "tile layer block " + std::to_string(i) + " states a length of " + std::to_string(length) +
                              " bytes.");
        // The length is compared with the bytes that remain instead of being added to `position`,
        // so the sum cannot wrap. `position` never exceeds `size`, which keeps the subtraction
        // valid.
        if (static_cast<std::size_t>(length) > size - position)
            refuse(*this, "its tile layer file ends inside block " + std::to_string(i) + ".");
        const std::size_t end = position + static_cast<std::size_t>(length);
        auto layer = readRawLayer(*bytes, position, length);
        // The next block starts where this one's stated length ends.
        position = end;
        (*result)[layer->layerID] = layer;
    }
    return result;
}

// Reads one block: four bytes of layer ID, four bytes that are not used here, then records of four
// 16-bit values each: autotile, tileset ID, tile index and run length. A first pass adds up the
// runs and a second fills the grid from left to right, top to bottom. On return `position` is at
// the end of the block.
std::shared_ptr<scene::TileLayer> Scene::readRawLayer(const std::vector<std::uint8_t>& bytes, std::size_t& position,
                                                      std::int32_t length) {
    if (length < 8 || position > bytes.size() || static_cast<std::size_t>(length) > bytes.size() - position)
        refuse(*this, "a tile layer block runs past the end of its file.");
    if (tileWidth <= 0 || tileHeight <= 0) refuse(*this, "its tiles have no size.");
    const std::int32_t cols = columnsOf(*this), rowCount = rowsOf(*this);
    const std::size_t start = position;
    const std::int32_t layerID = readInt32(bytes, start);
    auto layer =
        std::make_shared<scene::TileLayer>(layerID, std::static_pointer_cast<Scene>(shared_from_this()), cols, rowCount);
    // A length of 24 gives two records. Up to 7 bytes left over after the last whole record are
    // ignored.
    const std::int32_t records = (length - 8) / 8;
    // The runs must fit the grid; a block that reaches past it is refused
    // before anything of it is built.
    const std::int64_t cells = static_cast<std::int64_t>(cols) * rowCount;
    // The sum and the cell count are 64-bit, so many long runs or a large grid cannot overflow
    // before they are compared.
    std::int64_t total = 0;
    for (std::int32_t i = 0; i < records; ++i) {
        const std::int32_t run = readInt16(bytes, start + 8 + static_cast<std::size_t>(i) * 8 + 6);
        // Runs of zero or less are left out here just as the filling pass skips them; the two
        // passes must agree or the total would not match what is written.
        if (run > 0) total += run;
    }
    if (total > cells)
        refuse(*this, "tile layer " + std::to_string(layerID) + " holds " + std::to_string(total) +
                          " cells, more than its " + std::to_string(cols) + " by " + std::to_string(rowCount) +
                          " grid.");
    // The collision grid is made from the pixel sizes, while the loop below marks it by cell
    // column and row.
    layer->grid = collision::Grid::create(sceneWidth, sceneHeight, tileWidth, tileHeight);
    // The layer is new: every cell is empty with autotile value 0, and the
    // runs fill each cell once at most, so a run of empty cells writes
    // nothing and a run of one tile writes its cells row segment by row
    // segment.
    std::int32_t row = 0, col = 0;
    // With the tileset IDs 7, 7, -1, 7 the second record reuses the first lookup, -1 sets the
    // tileset to null, and the last 7 is looked up again.
    std::int32_t lastTilesetID = -1;
    std::shared_ptr<scene::Tileset> lastTileset;
    for (std::int32_t i = 0; i < records && cols > 0; ++i) {
        const std::size_t at = start + 8 + static_cast<std::size_t>(i) * 8;
        std::int32_t autotile = readInt16(bytes, at);
        const std::int32_t tilesetID = readInt16(bytes, at + 2);
        const std::int32_t tileIndex = readInt16(bytes, at + 4);
        const std::int32_t run = readInt16(bytes, at + 6);
        // Skipped before any lookup, so such a record neither moves the cursor nor changes the
        // remembered tileset.
        if (run <= 0) continue;
        // Runs of one tileset follow one another: look it up once for them.
        if (tilesetID != lastTilesetID || !lastTileset) {
            lastTilesetID = tilesetID;
            lastTileset = tilesetID != -1 ? resourceWithID(tilesetID).objectAs<scene::Tileset>() : nullptr;
        }
        const auto& tileset = lastTileset;
        // A negative value is mapped to zero or above: -1 becomes 0 and -5 becomes 4.
        if (autotile < 0) autotile = std::abs(autotile + 1);
        // Stays null for a missing tileset, an index out of range or an entry that is no tile. The
        // run then counts as empty cells.
        std::shared_ptr<scene::Tile> tile;
        if (tileset && tileIndex >= 0 && tileset->tiles && static_cast<std::size_t>(tileIndex) < tileset->tiles->size())
            tile = (*tileset->tiles)[static_cast<std::size_t>(tileIndex)].objectAs<scene::Tile>();
        if (tile) {
            // One run with a real tile is enough to mark the layer as having tiles.
            layer->noTiles = false;
            // More than one duration means that the tile is animated. The list is shared by all
            // the layers of the scene, so a tile is compared by identity and added once however
            // many runs use it.
            if (tile->durations && tile->durations->size() > 1) {
                bool listed = false;
                for (const auto& t : *animatedTiles)
                    if (t.objectAs<scene::Tile>() == tile) listed = true;
                if (!listed) animatedTiles->push_back(tile);
            }
        }
        // Wrapped once per run, as the cells of a run all take the same tile and autotile value.
        const runtime::Dynamic tileValue(tile);
        const runtime::Dynamic autotileValue(autotile);
        // A collision ID of 0 counts as solid; a negative one means no collision.
        const bool solid = tile && tile->collisionID >= 0;
        // In a grid 10 columns wide, a run of 15 starting at column 8 writes 2 cells, then a full
        // row of 10, then 3, and leaves the cursor at column 3.
        for (std::int32_t left = run; left > 0 && row < rowCount;) {
            const std::int32_t n = std::min(left, cols - col);
            if (tile) {
                runtime::List& cells = *(*layer->rows)[static_cast<std::size_t>(row)].list();
                runtime::List& autotiles = *(*layer->autotileData)[static_cast<std::size_t>(row)].list();
                for (std::int32_t c = col; c < col + n; ++c) {
                    cells[static_cast<std::size_t>(c)] = tileValue;
                    autotiles[static_cast<std::size_t>(c)] = autotileValue;
                    if (solid) layer->grid->setTile(c, row, true);
                }
            }
            // The cursor moves for empty runs as well; otherwise the tiles after a gap would land
            // too early in the grid.
            left -= n;
            col += n;
            if (col >= cols) {
                col = 0;
                ++row;
            }
        }
    }
    // Set from the stated length and not from the records read, so leftover bytes do not shift the
    // next block.
    position = start + static_cast<std::size_t>(length);
    return layer;
}

// Collects the IDs of the atlases that belong to this scene in particular, in file order. A null
// list gives an empty result.
runtime::ListPtr Scene::readAtlases(const std::shared_ptr<::tdx::TdxIntList>& list) {
    auto result = std::make_shared<runtime::List>();
    if (!list) return result;
    auto model = GameModel::get();
    const std::int32_t n = list->length();
    for (std::int32_t i = 0; i < n; ++i) {
        // Reading moves the list on, so it happens before the checks that may skip the entry.
        const std::int32_t id = list->readInt();
        std::shared_ptr<Atlas> atlas;
        if (model && model->atlases) {
            auto it = model->atlases->find(id);
            if (it != model->atlases->end()) atlas = it->second.objectAs<Atlas>();
        }
        // An atlas the game does not know has nothing to load.
        if (!atlas) {
            RUNTIME_TRACE("Warning: " + sceneLabel(*this) + " names atlas " + std::to_string(id) +
                          ", which the game does not have.");
            continue;
        }
        // An atlas marked for all scenes is left out of the scene's own list. The result holds
        // IDs, not Atlas objects.
        if (atlas->allScenes) continue;
        result->push_back(id);
    }
    return result;
}

}  // namespace com::corvex::models
