// The tileset reader: tile and structure words, the flags they imply, the
// faces and shadow marks, palettes, and every error that stops a tileset.

#include <gtest/gtest.h>

#include "game/render/SpritePlane.h"
#include "game/resources/Palette.h"
#include "game/world/Tile.h"
#include "game/world/TilePlane.h"
#include "platform/display/BitmapData.h"
#include "resources/ResourcesTestSupport.h"

namespace tileset_reader_test {

using game::resources::ResourceHandler;
using game::world::Tile;

// Feeds small tileset definitions through ResourceHandler::readAssets and inspects the tiles,
// codes and log entries that result. SetUp first registers the images, normal, tile planes, sprite
// plane and palette library that the tiles refer to by name. Each test then calls readTiles, which
// clears the error log and the tilesets, reads a new "T" and returns its first tile. Palettes are
// not cleared between such calls, so their members add up within a test. Static registries carry
// all of this state, and the base fixture resets them around each test.
class TilesetReaderTest : public resources_test::DataFolderTest {
protected:
    // The base SetUp must come first: it points the data root at the new temporary folder, and the
    // writes below would otherwise go to the previous root.
    void SetUp() override {
        DataFolderTest::SetUp();
        declareImages({"pal.png", "st.png"});
        readLibrary("<library><asset type=\"normal\" name=\"N\" id=\"1\" x=\"0\" y=\"0\" z=\"1\"/>"
                    "<asset type=\"tileplane\" name=\"floor\" face=\"N\" lightmodel=\"17\"/>"
                    "<asset type=\"tileplane\" name=\"wall\" face=\"N\" lightmodel=\"17\"/>"
                    "<asset type=\"spriteplane\" name=\"statue\" gridlength=\"1\" gridheight=\"2\" "
                    "lightmodel=\"32\" prefix=\"st\"/>"
                    "<asset type=\"palettelib\" name=\"P\" description=\"walls\"/></library>",
                    "base.xml");
        // A fault in the shared definitions stops the test here, before it could be mistaken for
        // an error of the tile under test.
        ASSERT_TRUE(codes().empty());
    }
    /// Reads a tileset "T" of those tiles; its first tile, or null when the
    /// tileset was not registered.
    std::shared_ptr<Tile> readTiles(const std::string& tiles) {
        clearErrors();
        // Without this an earlier "T" would still be found after a failed read, and a stopped
        // tileset would look registered.
        ResourceHandler::tilesets.clear();
        readLibrary("<asset type=\"tileset\" name=\"T\">" + tiles + "</asset>", "tiles.xml");
        auto t = ResourceHandler::getTileset("T");
        // Null also comes back for a registered tileset without tiles, so a test that must tell
        // the two apart has to ask the registry.
        return t && !t->tiles.empty() ? t->tiles[0] : nullptr;
    }
};

TEST_F(TilesetReaderTest, TileTypesAndStructureWords) {
    // The cap height is 0.5 by default for the invisible, partial and half pillars and the statue,
    // and 0 for the other words. A capheight attribute replaces the default, as 0.8 on a partial
    // pillar, and sets no flag, as 0.3 on a plain pillar shows. Partial does not imply shadow
    // blocker: the statue has the first without the second. Both "ytile" and "vtile" give tile
    // type 1.
    const struct {
        const char* attributes;
        int tileType, structureType;
        bool invisible, partial, halfpillar, shadowBlocker;
        double capHeight;
    } cases[] = {
        {"type=\"tile\" structuretype=\"air\"", 0, 0, false, false, false, false, 0},
        {"type=\"ytile\" structuretype=\"floor\"", 1, 1, false, false, false, false, 0},
        {"type=\"vtile\" structuretype=\"pillar\"", 1, 2, false, false, false, false, 0},
        {"type=\"tile\" structuretype=\"invisiblepillar\"", 0, 2, true, true, false, true, 0.5},
        {"type=\"tile\" structuretype=\"partialpillar\"", 0, 2, false, true, false, true, 0.5},
        {"type=\"tile\" structuretype=\"partialpillar\" capheight=\"0.8\"", 0, 2, false, true, false, true, 0.8},
        {"type=\"tile\" structuretype=\"halfpillar\"", 0, 2, false, false, true, false, 0.5},
        {"type=\"tile\" structuretype=\"pillar\" capheight=\"0.3\"", 0, 2, false, false, false, false, 0.3},
        {"type=\"tile\" structuretype=\"stairs\"", 0, 3, false, false, false, false, 0},
        {"type=\"tile\" structuretype=\"wall8\"", 0, 7, false, false, false, false, 0},
        {"type=\"tile\" structuretype=\"windowyz\"", 0, 9, false, false, false, false, 0},
        {"type=\"tile\" structuretype=\"statue\"", 0, 10, false, true, false, false, 0.5},
        {"type=\"tile\" structuretype=\"dooryz\"", 0, 12, false, false, false, false, 0},
        {"type=\"tile\" structuretype=\"pillar3q\"", 0, 15, false, false, false, false, 0},
        {"type=\"tile\" structuretype=\"water\"", 0, 16, false, false, false, false, 0},
        {"type=\"actor\" asset=\"a\"", 2, 0, false, false, false, false, 0},
        {"type=\"yactor\"", 3, 0, false, false, false, false, 0},
        {"type=\"mobile\" mid=\"guard\"", 4, 0, false, false, false, false, 0},
        {"type=\"object\" oid=\"chest\"", 5, 0, false, false, false, false, 0},
    };
    for (const auto& c : cases) {
        auto t = readTiles(std::string("<tile id=\"7\" ") + c.attributes + "/>");
        ASSERT_NE(t, nullptr) << c.attributes << " " << (messages().empty() ? "" : messages().at(0));
        EXPECT_EQ(t->id, 7);
        EXPECT_EQ(t->tileType, c.tileType) << c.attributes;
        EXPECT_EQ(t->structureType, c.structureType) << c.attributes;
        EXPECT_EQ(t->invisible, c.invisible) << c.attributes;
        EXPECT_EQ(t->partial, c.partial) << c.attributes;
        EXPECT_EQ(t->halfpillar, c.halfpillar) << c.attributes;
        EXPECT_EQ(t->shadow_blocker, c.shadowBlocker) << c.attributes;
        // The doubles are compared exactly, so the reader must turn "0.8" into the same value as
        // the literal.
        EXPECT_EQ(t->capHeight, c.capHeight) << c.attributes;
        EXPECT_EQ(t->makesGraphNode(), c.tileType <= 1);
        // The owner is a weak reference. Each readTiles call replaces "T", so the tileset is
        // looked up again for each case.
        EXPECT_EQ(t->owner.lock(), ResourceHandler::getTileset("T"));
    }
    // One entry remains after all the reads, and the images logged in SetUp are gone: the list
    // covers the last library read, not the whole run.
    EXPECT_EQ(latest(), std::vector<std::string>{"Tileset: T"});
}

TEST_F(TilesetReaderTest, EveryErrorStopsTheWholeTileset) {
    // A null message means that the code alone is compared. The words are case-sensitive, as
    // "Tile" and "Floor" show, and an absent word has another code than an unknown one. The last
    // row puts two good tiles before the bad one to show that they are not kept either.
    const struct {
        const char* tiles;
        const char* code;
        const char* message;
    } cases[] = {
        {"<other/>", "RH32", "In file \"tiles.xml\", no such element as \"other\"."},
        {"<tile type=\"tile\" structuretype=\"air\"/>", "RH33", "In file \"tiles.xml\", tile specified with no ID."},
        {"<tile id=\"3\"/>", "RH84", "In file \"tiles.xml\", tile type not specified for tile ID=3."},
        {"<tile id=\"3\" type=\"Tile\"/>", "RH85",
         "In file \"tiles.xml\", invalid tile type \"Tile\" specified for tile ID=3."},
        {"<tile id=\"3\" type=\"tile\"/>", "RH86", "In file \"tiles.xml\", structure type not specified for tile ID=3."},
        {"<tile id=\"3\" type=\"tile\" structuretype=\"Floor\"/>", "RH87",
         "In file \"tiles.xml\", invalid structure type \"Floor\" specified for tile ID=3."},
        {"<tile id=\"3\" type=\"actor\" structuretype=\"floor\" asset=\"a\"/>", "RH88",
         "In file \"tiles.xml\", structure type not supported for tile type \"actor\" for tile ID=3."},
        {"<tile id=\"3\" type=\"yactor\" structuretype=\"x\"/>", "RHBF", nullptr},
        {"<tile id=\"3\" type=\"mobile\" structuretype=\"floor\"/>", "RHCI", nullptr},
        {"<tile id=\"3\" type=\"object\" structuretype=\"floor\"/>", "RHE4", nullptr},
        {"<tile id=\"3\" type=\"tile\" structuretype=\"floor\" palette=\"none.png\" palettelib=\"P\"/>", "RHAR",
         "In file \"tiles.xml\", no palette \"none.png\" found."},
        {"<tile id=\"3\" type=\"tile\" structuretype=\"floor\" palette=\"pal.png\"/>", "RHAS",
         "In file \"tiles.xml\", no palettelib defined for \"pal.png\"."},
        {"<tile id=\"3\" type=\"tile\" structuretype=\"floor\" palette=\"pal.png\" palettelib=\"Q\"/>", "RHAT",
         "In file \"tiles.xml\", no palettelib \"Q\" defined."},
        {"<tile id=\"3\" type=\"tile\" structuretype=\"statue\" spriteplane=\"nope\"/>", "RHAL",
         "In file \"tiles.xml\", no sprite plane \"nope\" found."},
        {"<tile id=\"3\" type=\"tile\" structuretype=\"floor\" mid=\"guard\"/>", "RHCK",
         "In file \"tiles.xml\", mid set for non-npc tile."},
        {"<tile id=\"3\" type=\"mobile\" oid=\"chest\"/>", "RHE5", "In file \"tiles.xml\", oid set for non-object tile."},
        {"<tile id=\"3\" type=\"actor\" name=\"door\"/>", "RHAP",
         "In file \"tiles.xml\", no asset defined for actor tile type \"door\"."},
        {"<tile id=\"3\" type=\"actor\"/>", "RHAP", "In file \"tiles.xml\", no asset defined for actor tile type \"null\"."},
        {"<tile id=\"3\" type=\"tile\" structuretype=\"floor\"><light a=\"1\"/><glow/></tile>", "RH93",
         "In file \"tiles.xml\", no such subelement of \"tile\" as \"glow\"."},
        // an error in the third tile after two good ones
        {"<tile id=\"1\" type=\"tile\" structuretype=\"floor\"/><tile id=\"2\" type=\"tile\" structuretype=\"air\"/>"
         "<tile id=\"3\" type=\"tile\" structuretype=\"bad\"/>",
         "RH87", nullptr},
    };
    for (const auto& c : cases) {
        readTiles(c.tiles);
        // Comparing the whole list also demands that reading ends at the first error, with no
        // further codes after it.
        EXPECT_EQ(codes(), std::vector<std::string>{c.code}) << c.tiles;
        // The guard keeps at(0) from throwing when no error was reported; the line above has then
        // already failed.
        if (c.message && !messages().empty()) { EXPECT_EQ(messages().at(0), c.message); }
        EXPECT_TRUE(ResourceHandler::tilesets.empty()) << c.tiles;
        EXPECT_TRUE(latest().empty()) << c.tiles;
    }
    // This case calls readLibrary directly, which does not clear the errors of the last table row.
    clearErrors();
    readLibrary("<asset type=\"tileset\"/>", "noname.xml");
    EXPECT_EQ(codes(), std::vector<std::string>{"RH31"});
}

TEST_F(TilesetReaderTest, MarksAndAttributes) {
    // Three attribute rules meet here. Numbers use their leading numeric part: id "2.9" is cut to
    // 2, and " 0.75x" reads as 0.75 despite the blank and the letter. noenter and psuedofloor go
    // by their value, and "TRUE" does not count as true. The noCast marks go by presence, so
    // "false" and even an empty value set them.
    auto t = readTiles("<tile id=\"2.9\" type=\"tile\" structuretype=\"floor\" special=\"exit\" noenter=\"true\" "
                       "psuedofloor=\"TRUE\" name=\"Floor A\" noCastXY=\"false\" noCastYZ2=\"\" "
                       "xslope=\"0.25\" yslope=\"-1\" xintercept=\"0.5\" yintercept=\" 0.75x\"><light/></tile>");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->id, 2);
    EXPECT_EQ(t->specialType, "exit");
    EXPECT_TRUE(t->noEnterFlag);
    EXPECT_FALSE(t->psuedoFloor);
    EXPECT_EQ(t->name, std::optional<std::string>("Floor A"));
    EXPECT_TRUE(t->noCastXY);
    EXPECT_TRUE(t->noCastYZ2);
    EXPECT_FALSE(t->noCastXZ);
    EXPECT_EQ(t->slopeX, 0.25);
    EXPECT_EQ(t->slopeY, -1);
    EXPECT_EQ(t->interceptX, 0.5);
    EXPECT_EQ(t->interceptY, 0.75);
    // The light child element alone sets this, without attributes.
    EXPECT_TRUE(t->illuminates);
    // Near misses of "true" leave the flag off and still yield a tile, with no error that stops
    // the tileset.
    for (const char* v : {"1", "yes", "TRUE", ""}) {
        auto u = readTiles(std::string("<tile id=\"1\" type=\"tile\" structuretype=\"air\" noenter=\"") + v + "\"/>");
        ASSERT_NE(u, nullptr);
        EXPECT_FALSE(u->noEnterFlag) << v;
    }
}

TEST_F(TilesetReaderTest, FacesOmitMarksAndWindowsCastNoShadow) {
    auto t = readTiles("<tile id=\"1\" type=\"tile\" structuretype=\"windowxz\" xz=\"wall\" xy2=\"floor\" "
                       "yz=\"omit\" xy=\"missing\" yz2=\"omit\"/>");
    ASSERT_NE(t, nullptr);
    // An unknown plane name is reported but, unlike the errors in the table above, does not stop
    // the tileset: the tile is still there.
    EXPECT_EQ(codes(), (std::vector<std::string>{"TI02", "TI07"}));
    EXPECT_EQ(messages().at(0), "No tile plane with name \"missing\".");
    EXPECT_EQ(t->xzPlane, ResourceHandler::getTilePlane("wall"));
    EXPECT_EQ(t->xy2Plane, ResourceHandler::getTilePlane("floor"));
    EXPECT_EQ(t->yzPlane, nullptr);
    // An omitted face and a missing plane both leave a null pointer; the omit mark is what tells
    // them apart.
    EXPECT_TRUE(t->yzPlaneOmit);
    EXPECT_EQ(t->xyPlane, nullptr);
    EXPECT_FALSE(t->xyPlaneOmit);
    // window faces named by the tile cast no shadow, missing ones included
    EXPECT_TRUE(t->noCastXZ);
    EXPECT_TRUE(t->noCastXY2);
    EXPECT_TRUE(t->noCastYZ);
    EXPECT_TRUE(t->noCastXY);
    EXPECT_TRUE(t->noCastYZ2);
    // The tile names five of the six faces. xz2 is the one left out, so it keeps its shadow.
    EXPECT_FALSE(t->noCastXZ2);

    // The same xz attribute on a floor leaves the shadow on, so the marks above come from the
    // window word and not from naming a face.
    auto plain = readTiles("<tile id=\"1\" type=\"tile\" structuretype=\"floor\" xz=\"wall\"/>");
    EXPECT_FALSE(plain->noCastXZ);
}

TEST_F(TilesetReaderTest, PalettesSpritePlanesAndTheEditorImages) {
    auto t = readTiles("<tile id=\"1\" type=\"tile\" structuretype=\"pillar\" palette=\"pal.png\" palettelib=\"P\" "
                       "spriteplane=\"statue\"/><tile id=\"2\" type=\"tile\" structuretype=\"floor\" palettelib=\"P\"/>"
                       "<tile id=\"1\" type=\"tile\" structuretype=\"air\"/>");
    ASSERT_NE(t, nullptr);
    auto palette = ResourceHandler::getPalette("P");
    // The second tile names the palettelib but no palette image, so it does not join; only the
    // first tile is a member.
    ASSERT_EQ(palette->tiles.size(), 1u);
    EXPECT_EQ(palette->tiles[0], t);
    // The first editor image is the registered bitmap itself, not a copy; the second must be
    // another bitmap.
    EXPECT_EQ(t->editorTile, ResourceHandler::getImageResource("pal.png")->image);
    ASSERT_NE(t->editorTile2, nullptr);
    EXPECT_NE(t->editorTile2, t->editorTile);
    EXPECT_EQ(t->spritePlane, ResourceHandler::getSpritePlaneByName("statue"));
    // two tiles of one number are both kept; the lookup finds the first
    auto set = ResourceHandler::getTileset("T");
    EXPECT_EQ(set->tiles.size(), 3u);
    // The numbers are 1, 2 and 1 again. The lookup by number returns the first tile, so order in
    // the file decides between duplicates.
    EXPECT_EQ(set->getTileID(1), t);

    // a failing tile that joined a palette stays a member
    readTiles("<tile id=\"5\" type=\"tile\" structuretype=\"floor\" palette=\"pal.png\" palettelib=\"P\" "
              "spriteplane=\"none\"/>");
    EXPECT_EQ(codes(), std::vector<std::string>{"RHAL"});
    // The palette is joined before the sprite plane is looked up, so the failure comes too late to
    // undo it. The palette pointer taken earlier still shows the change, because readTiles empties
    // the tilesets and not the palettes.
    EXPECT_EQ(palette->tiles.size(), 2u);
    EXPECT_EQ(palette->tiles[1]->id, 5);
}

TEST_F(TilesetReaderTest, AnEmptyTilesetIsRegistered) {
    // The return value is ignored because it is null for an empty tileset too; the registry gives
    // the answer.
    readTiles("");
    ASSERT_NE(ResourceHandler::getTileset("T"), nullptr);
    EXPECT_TRUE(ResourceHandler::getTileset("T")->tiles.empty());
    EXPECT_EQ(latest(), std::vector<std::string>{"Tileset: T"});
}

}  // namespace tileset_reader_test
