// The compiled sample game read back through the data-file reader, compared
// with the sources it was made from.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "SampleGame.h"
#include "com/corvex/io/tdx/Typedefs.h"
#include "com/corvex/io/tdx/actortype/TdxActorType.h"
#include "com/corvex/io/tdx/actortype/TdxAnimation.h"
#include "com/corvex/io/tdx/actortype/TdxSprite.h"
#include "com/corvex/io/tdx/game/TdxGame.h"
#include "com/corvex/io/tdx/scene/TdxActorInstance.h"
#include "com/corvex/io/tdx/scene/TdxScene.h"
#include "com/corvex/io/tdx/scene/TdxSceneHeader.h"
#include "com/corvex/io/tdx/scene/TdxTileset.h"
#include "com/corvex/io/tdx/scene/layers/TdxInteractiveLayer.h"
#include "com/corvex/io/tdx/snippet/TdxMapElement.h"
#include "com/corvex/io/tdx/snippet/TdxSnippetDef.h"
#include "platform/assets/AssetManifest.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxList.h"
#include "tdx/io/TdxReader.h"

namespace fs = std::filesystem;

// The record namespaces are opened for this file's tests only.
namespace sample_data {

using namespace com::corvex::io::tdx;

namespace {

// Gives a reader that has already been fed the named data file. Empty bytes are recorded as a
// failure without stopping the test, since a function that returns a value cannot use gtest's
// ASSERT macros. The tests therefore assert the root they get back before reading from it.
std::shared_ptr<tdx::TdxReader> open(const std::string& name) {
    auto r = tdx::TdxReader::create(Typedefs::get(), false, true);
    auto bytes = e2e::fileBytes(e2e::sampleGame() / "assets/data" / name);
    EXPECT_FALSE(bytes.empty()) << name;
    r->readData(bytes);
    return r;
}

/// The cells of one layer block of a ".scn" file: (tileset, tile) per cell,
/// row by row, decoded by the run-length layout of the format.
struct RawLayer {
    int id = 0;
    // Runs are expanded here, so the cell at column x, row y sits at index y * columns + x. The
    // autotile list grows in step, and the same index in both means the same cell.
    std::vector<std::pair<int, int>> cells;
    std::vector<int> autotile;
};

// Big-endian, so the bytes 00 00 01 02 give 258. Each of the high bytes is widened to unsigned
// before its shift, because a top byte of 0x80 or more would not fit a signed int. A position past
// the end throws from at() instead of reading stray memory.
int be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<int>(static_cast<std::uint32_t>(b.at(at)) << 24 | static_cast<std::uint32_t>(b.at(at + 1)) << 16 |
                            static_cast<std::uint32_t>(b.at(at + 2)) << 8 | b.at(at + 3));
}
// The last cast keeps the sign: FF FF is 65535 as unsigned and becomes -1, the value the scene
// test expects for an empty cell.
int be16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b.at(at) << 8 | b.at(at + 1)));
}

// The file starts with one 32-bit length for each layer, and the layer blocks follow in the same
// order. A block is its ID, four bytes passed over here, then runs of eight bytes: autotile,
// tileset, tile and repeat count, 16 bits each. The file's layer count is not read from it, so the
// caller must pass the right depth.
std::vector<RawLayer> readScn(const std::vector<std::uint8_t>& b, int depth, int cellCount) {
    std::vector<RawLayer> out;
    // The first block lies just past the table of lengths, at byte 8 when there are two layers.
    std::size_t at = 4 * static_cast<std::size_t>(depth);
    for (int i = 0; i < depth; ++i) {
        const int length = be32(b, 4 * static_cast<std::size_t>(i));
        RawLayer l;
        l.id = be32(b, at);
        // A block's length includes its eight leading bytes, so a length of 24 holds (24 - 8) / 8
        // = 2 runs. The bound admits whole runs only.
        for (std::size_t r = at + 8; r + 8 <= at + static_cast<std::size_t>(length); r += 8) {
            const int run = be16(b, r + 6);
            for (int k = 0; k < run; ++k) {
                l.cells.emplace_back(be16(b, r + 2), be16(b, r + 4));
                l.autotile.push_back(be16(b, r));
            }
        }
        // Runs carry no position of their own, so one wrong count shifts every later cell. The
        // total is the check that the runs cover the layer exactly.
        EXPECT_EQ(static_cast<int>(l.cells.size()), cellCount) << "layer " << l.id;
        at += static_cast<std::size_t>(length);
        out.push_back(l);
    }
    // The lengths must add up to the end of the file, so leftover bytes or a wrong length show up
    // here.
    EXPECT_EQ(at, b.size());
    return out;
}

nlohmann::json source(const std::string& relative) {
    return nlohmann::json::parse(e2e::fileText(e2e::sampleSources() / relative));
}

// Keys join kind and name, as in "sprites:Hero" and "actorTypes:Hero", because a sprite and an
// actor type may share a name.
std::map<std::string, int> resourceIDs() {
    std::map<std::string, int> ids;
    auto res = source("resources.json");
    for (const char* kind : {"sprites", "tilesets", "actorTypes", "fonts", "sounds", "backgrounds"})
        for (auto& r : res[kind]) ids[std::string(kind) + ":" + r["name"].get<std::string>()] = r["id"];
    return ids;
}

}  // namespace

TEST(SampleGameData, GameTableHoldsGroupsAttributesAndAtlases) {
    auto r = open("game.tdx");
    auto g = r->getRootRecord<com::corvex::io::tdx::game::TdxGame>();
    ASSERT_TRUE(g);
    auto src = source("game.json");
    EXPECT_EQ(g->getGroups()->length(), static_cast<int>(src["groups"].size()));
    EXPECT_EQ(g->getCgroups()->length(), static_cast<int>(src["collide"].size()));
    std::map<std::string, tdx::TdxValue> attributes;
    auto& list = g->getGameAttributes();
    const int n = list->length();
    // The list is read by stepping through it, not by index, so the values go into a map to be
    // looked up by name below.
    for (int i = 0; i < n; ++i) {
        auto& e = list->next<snippet::TdxMapElement>();
        attributes[e.getKey()] = e.getValue();
    }
    // This has to come before the lookups, and stop the test, because operator[] on a map quietly
    // adds a default value for a missing key. A key stored twice would also make the map too
    // small.
    ASSERT_EQ(attributes.size(), src["attributes"].size());
    EXPECT_TRUE(attributes["Coins"].isInt());
    EXPECT_EQ(attributes["Coins"].intValue(), 0);
    EXPECT_TRUE(attributes["EntranceX"].isFloat()) << "a float without a fraction stays a float";
    EXPECT_EQ(attributes["Entrance"].toText(), "start");
    EXPECT_TRUE(attributes["Saved"].isBool());
    ASSERT_EQ(g->getAtlases()->length(), 1);
    ASSERT_EQ(g->getAutotileFormats()->length(), 1);
}

TEST(SampleGameData, SceneListAndEverySceneFileMatchTheSources) {
    auto list = open("scenes.tdx")->getRootRecordList();
    ASSERT_TRUE(list);
    std::map<int, std::string> headers;
    const int n = list->length();
    for (int i = 0; i < n; ++i) {
        auto& h = list->next<scene::TdxSceneHeader>();
        headers[h.getId()] = h.getName();
    }
    const auto ids = resourceIDs();
    int scenes = 0;
    for (const auto& file : fs::directory_iterator(e2e::sampleSources() / "scenes")) {
        auto src = nlohmann::json::parse(e2e::fileText(file.path()));
        const int id = src["id"];
        SCOPED_TRACE(file.path().filename().string());
        ++scenes;
        // A scene with no header gets an empty name from operator[] here, so it fails this
        // comparison. The opposite case, a header with no source scene, is left to the count after
        // the loop.
        EXPECT_EQ(headers[id], src["name"].get<std::string>());

        auto r = open("scene-" + std::to_string(id) + ".tdx");
        auto sc = r->getRootRecord<scene::TdxScene>();
        ASSERT_TRUE(sc);
        EXPECT_EQ(sc->getWidth(), src["size"][0].get<int>());
        EXPECT_EQ(sc->getTileWidth(), src["tileSize"][0].get<int>());
        EXPECT_EQ(sc->getActorInstances()->length(), static_cast<int>(src["actors"].size()));
        EXPECT_EQ(sc->getRegions()->length(), static_cast<int>(src["regions"].size()));
        EXPECT_EQ(sc->getSnippets()->length(), static_cast<int>(src["behaviors"].size()));
        auto& actors = sc->getActorInstances();
        const int actorCount = actors->length();
        for (int i = 0; i < actorCount; ++i) {
            auto& a = actors->next<scene::TdxActorInstance>();
            // An instance's getId() is matched against the resource ID of its actor type.
            // Instances are paired with the source by position, so the order must be the same in
            // both.
            EXPECT_EQ(a.getId(), ids.at("actorTypes:" + src["actors"][i]["type"].get<std::string>()));
            EXPECT_EQ(a.getX(), src["actors"][i]["x"].get<int>());
        }

        // Every tile layer's cells, decoded from the runs, are the legend's
        // tiles at the places the rows show.
        const int columns = sc->getWidth() / sc->getTileWidth();
        const int rows = sc->getHeight() / sc->getTileHeight();
        auto raw = readScn(e2e::fileBytes(e2e::sampleGame() / "assets/data" / ("scene-" + std::to_string(id) + ".scn")),
                           sc->getDepth(), columns * rows);
        // Layers are matched by ID, so their order in the file need not be that of the source.
        std::map<int, RawLayer> byID;
        for (auto& l : raw) byID[l.id] = l;
        int tileLayers = 0;
        for (auto& layer : src["layers"]) {
            // Layers without tiles have no block in the ".scn" file, and the depth checked below
            // counts tile layers only.
            if (!layer.contains("tiles")) continue;
            ++tileLayers;
            const RawLayer& l = byID.at(layer["id"]);
            auto& legend = layer["tiles"]["legend"];
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < columns; ++x) {
                    const auto& rowsSrc = layer["tiles"]["rows"];
                    // Source rows may be left short or out altogether; whatever is missing counts
                    // as '.', an empty cell.
                    const std::string row = y < static_cast<int>(rowsSrc.size()) ? rowsSrc[y].get<std::string>() : "";
                    const char c = x < static_cast<int>(row.size()) ? row[x] : '.';
                    std::pair<int, int> want{-1, -1};
                    if (c != '.' && c != ' ') {
                        // A legend entry is the tileset's name, a slash and the tile's number:
                        // "Meadow/12" becomes the ID of "tilesets:Meadow" and tile 12. A character
                        // the legend lacks yields a null, whose conversion to a string throws and
                        // fails the test.
                        const std::string v = legend[std::string(1, c)];
                        want = {ids.at("tilesets:" + v.substr(0, v.find('/'))), std::stoi(v.substr(v.find('/') + 1))};
                    }
                    // Stops at the first wrong cell, since one shifted run would otherwise report
                    // a failure for nearly every cell after it.
                    ASSERT_EQ(l.cells[static_cast<std::size_t>(y * columns + x)], want)
                        << "layer " << l.id << " at column " << x << ", row " << y;
                }
        }
        EXPECT_EQ(sc->getDepth(), tileLayers);
    }
    EXPECT_EQ(static_cast<int>(headers.size()), scenes);
}

TEST(SampleGameData, ResourcesAndBehavioursAreFoundByTheirIDs) {
    auto r = open("resources.tdx");
    auto list = r->getRootDynamicList();
    ASSERT_TRUE(list);
    std::map<int, std::string> types;
    const int n = list->length();
    for (int i = 0; i < n; ++i) {
        // Elements differ in type, so each is read as a dynamic value and then viewed as the
        // shared resource base. The sprite view further down is null for other kinds, which skips
        // them.
        auto v = list->readObject();
        auto res = v.objectAs<TdxResource>();
        ASSERT_TRUE(res) << "element " << i;
        types[res->getId()] = res->getTdxType()->getName();
        if (auto sprite = v.objectAs<actortype::TdxSprite>(); sprite && sprite->getName() == "Hero") {
            auto& anims = sprite->getAnimations();
            ASSERT_EQ(anims->length(), 2);
            // One call to next() gives the first animation, so the idle one has to be stored
            // first.
            auto& idle = anims->next<actortype::TdxAnimation>();
            EXPECT_EQ(idle.getNumFrames(), 2);
            EXPECT_EQ(idle.getWidth(), 32);
            EXPECT_EQ(idle.getDurations()->length(), 2);
        }
    }
    const auto ids = resourceIDs();
    // Both maps drop repeats, this one by ID and the source's by kind and name, so two resources
    // given the same ID would make the counts differ.
    EXPECT_EQ(types.size(), ids.size());
    EXPECT_EQ(types[ids.at("sprites:Hero")], "TdxSprite");
    EXPECT_EQ(types[ids.at("actorTypes:Hero")], "TdxActorType");
    EXPECT_EQ(types[ids.at("tilesets:Meadow")], "TdxTileset");
    EXPECT_EQ(types[ids.at("fonts:Pixel")], "TdxFont");
    // Theme is listed under "sounds" in the source but is stored as music, and its file is looked
    // for in the music folder, while Chime's is in sfx.
    EXPECT_EQ(types[ids.at("sounds:Theme")], "TdxMusic");
    EXPECT_EQ(types[ids.at("backgrounds:Clouds")], "TdxBackground");

    auto behaviours = open("behaviors.tdx")->getRootRecordList();
    std::set<std::string> classes;
    const int b = behaviours->length();
    for (int i = 0; i < b; ++i) classes.insert(behaviours->next<snippet::TdxSnippetDef>().getClassname());
    EXPECT_TRUE(classes.count("scripts.Design_1_1_Mover"));
    // The set holds distinct class names, so two behaviours with the same class would fall short
    // of the source's count.
    EXPECT_EQ(classes.size(), source("behaviors.json").size());
}

TEST(SampleGameData, EveryImageSoundAndFontTheDataNamesIsInTheFolderAndTheManifest) {
    const fs::path game = e2e::sampleGame();
    auto manifest = platform::AssetManifest::read(game / "manifest/default.json");
    ASSERT_TRUE(manifest);
    std::set<std::string> listed;
    for (const auto& a : manifest->assets) listed.insert(a.id);
    std::set<std::string> onDisk;
    for (const auto& e : fs::recursive_directory_iterator(game / "assets"))
        if (e.is_regular_file()) onDisk.insert(fs::relative(e.path(), game).generic_string());
    // Equality works both ways: a file missing from the manifest fails, and so does an entry with
    // no file.
    EXPECT_EQ(listed, onDisk);
    EXPECT_EQ(manifest->rootPath, ".");
    const auto ids = resourceIDs();
    for (const std::string& f :
         {"assets/graphics/1x/sprite-" + std::to_string(ids.at("sprites:Hero")) + "-1.png",
          "assets/graphics/1x/tileset-" + std::to_string(ids.at("tilesets:Meadow")) + ".png",
          "assets/graphics/1x/font-" + std::to_string(ids.at("fonts:Pixel")) + ".fnt",
          "assets/graphics/1x/background-" + std::to_string(ids.at("backgrounds:Clouds")) + "-0.png",
          "assets/music/sound-" + std::to_string(ids.at("sounds:Theme")) + ".ogg",
          "assets/sfx/sound-" + std::to_string(ids.at("sounds:Chime")) + ".ogg",
          std::string("assets/graphics/default-font.png")})
        EXPECT_TRUE(listed.count(f)) << f;
    EXPECT_TRUE(fs::exists(game / "config/game-config.json"));
    EXPECT_NE(e2e::fileText(game / "config/preloadPaths.txt").find("IMG_BASE"), std::string::npos);
}

}  // namespace sample_data
