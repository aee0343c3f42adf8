// Definition files no one here wrote, read through the boot console's entry
// (the index, then its libraries): each small file costs what its size
// allows, not gigabytes or minutes, and is refused with a message.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/player/ImageResource.h"
#include "game/render/DrawStack.h"
#include "game/resources/Palette.h"
#include "game/world/Tile.h"
#include "game/world/TilePlane.h"
#include "platform/display/BitmapData.h"
#include "resources/ResourcesTestSupport.h"

namespace hostile_definitions_test {

using game::render::DrawStack;
using game::resources::ResourceHandler;

std::filesystem::path hostileFixture(const std::string& name) {
    const char* root = std::getenv("BRENIC_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "tests" / "game" / "resources" / "fixtures" / "hostile" / name;
}

class HostileDefinitionsTest : public resources_test::DataFolderTest {
protected:
    bool traced(const std::string& start) const {
        for (const auto& t : traces)
            if (t.rfind(start, 0) == 0) return true;
        return false;
    }
};

// 33 KB of PNG claiming 16384 x 16384 pixels (1 GiB decoded, 2 GB while
// decoding), named by an image asset and a tile plane: refused from its
// header, and the trace says why beside the reports.
TEST_F(HostileDefinitionsTest, APictureOfGigabytesIsRefusedFromItsHeader) {
    std::filesystem::copy_file(hostileFixture("huge.png"), folder / "huge.png");
    readLibrary(R"(<library><asset type="image">huge.png</asset>
        <asset type="normal" name="up" id="1" x="0" y="0" z="1"/>
        <asset type="tileplane" name="floor" face="up" lightmodel="0" image="huge.png"/></library>)");
    EXPECT_EQ(codes(), (std::vector<std::string>{"RH05", "RH15"}));
    // The report says the picture was refused and why, not that it is missing.
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages()[0].rfind("Image file \"huge.png\" refused: PNG: picture too large (16384 x 16384 pixels", 0),
              0u)
        << messages()[0];
    EXPECT_EQ(ResourceHandler::getImageResource("huge.png")->image, nullptr);
    EXPECT_TRUE(traced("ERROR: Image refused at: assets/data/huge.png: PNG: picture too large (16384 x 16384 pixels"))
        << ::testing::PrintToString(traces);
}

// One picture named in twelve spellings is decoded once and is one image
// resource; a spelling that would leave the folder stays refused.
TEST_F(HostileDefinitionsTest, APictureIsDecodedOnceWhateverItsSpelling) {
    writeImage("b.png", 4, 4);
    const std::vector<std::string> spellings = {"b.png",     "./b.png",     "assets/data/b.png",   "/assets/data/b.png",
                                                "./assets/data/b.png", ".//b.png",    "././b.png",   "./././b.png",
                                                "assets/data/./b.png", ".///b.png",   "././/b.png",  "assets/data/.//b.png"};
    std::string library = "<library>";
    for (const auto& s : spellings) library += "<asset type=\"image\">" + s + "</asset>";
    readLibrary(library + "<asset type=\"image\">gfx/../b.png</asset></library>");
    const auto picture = ResourceHandler::readImageData("b.png");
    ASSERT_NE(picture, nullptr);
    for (const auto& s : spellings) {
        EXPECT_EQ(ResourceHandler::readImageData(s), picture) << s;
        EXPECT_EQ(ResourceHandler::getImageResource(s), ResourceHandler::getImageResource("b.png")) << s;
    }
    EXPECT_EQ(ResourceHandler::listImages(), (std::vector<std::string>{"b.png", "gfx/../b.png"}));
    EXPECT_EQ(latest().size(), spellings.size());
    EXPECT_EQ(codes(), (std::vector<std::string>{"RH05", "RH15"}));  // the one out of the folder
}

// A hundred palette tiles on one picture share its dark copies: one per
// checker phase, not one per tile.
TEST_F(HostileDefinitionsTest, PaletteTilesShareTheDarkCopiesOfTheirPicture) {
    writeImage("wall.png", 8, 8);
    std::string tiles;
    for (int i = 0; i < 100; ++i)
        tiles += "<tile id=\"" + std::to_string(i) + "\" type=\"tile\" structuretype=\"" +
                 (i % 2 ? "pillar" : "floor") + "\" palette=\"wall.png\" palettelib=\"walls\"/>";
    readLibrary(R"(<library><asset type="image">wall.png</asset>
        <asset type="palettelib" name="walls" description="Walls"/>
        <asset type="tileset" name="castle">)" + tiles + "</asset></library>");
    EXPECT_TRUE(codes().empty()) << ::testing::PrintToString(messages());
    const auto& palette = ResourceHandler::getPalette("walls")->tiles;
    ASSERT_EQ(palette.size(), 100u);
    auto wall = ResourceHandler::getImageResource("wall.png");
    for (std::size_t i = 0; i < palette.size(); ++i) {
        EXPECT_EQ(palette[i]->editorTile, wall->image);
        EXPECT_EQ(palette[i]->editorTile2, palette[i % 2]->editorTile2) << i;
    }
    EXPECT_NE(palette[0]->editorTile2, palette[1]->editorTile2);
    for (bool flag : {false, true}) {
        const auto fresh = wall->darken(flag);
        const auto& shared = palette[flag ? 1 : 0]->editorTile2;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) ASSERT_EQ(shared->getPixel32(x, y), fresh->getPixel32(x, y)) << x << "," << y;
    }
}

// A definition file of a gigabyte of holes (a few bytes of disk) is refused
// from its size, before it is read.
TEST_F(HostileDefinitionsTest, ADefinitionFileOfAGigabyteIsRefusedFromItsSize) {
    write("big.xml", "<library>");
    std::filesystem::resize_file(folder / "big.xml", std::uintmax_t(1) << 30);
    ResourceHandler::readAssets("big.xml");
    EXPECT_EQ(codes(), std::vector<std::string>{"RH01"});
    EXPECT_TRUE(traced("ERROR: File refused at: assets/data/big.xml: file too large")) << ::testing::PrintToString(traces);
}

// An index naming one library in several spellings lists it once, so it is
// read once.
TEST_F(HostileDefinitionsTest, ALibraryListedAgainIsReadOnce) {
    write("brenic.xml", R"(<index type="master"><library>lib.xml</library><library>./lib.xml</library>
        <library>other.xml</library><library>assets/data/lib.xml</library><library>lib.xml</library></index>)");
    write("lib.xml", R"(<library><asset type="palettelib" name="walls" description="Walls"/></library>)");
    write("other.xml", "<library/>");
    const auto libraries = ResourceHandler::readIndex("brenic.xml");
    EXPECT_EQ(libraries, (std::vector<std::string>{"lib.xml", "other.xml"}));
    EXPECT_TRUE(traced("Notice. Library \"./lib.xml\" is listed before in \"brenic.xml\"; it is read once."));
    for (const auto& l : libraries) ResourceHandler::readAssets(l);
    EXPECT_TRUE(codes().empty()) << ::testing::PrintToString(messages());  // no second "walls" (RHAV)
}

// A library of assets without a type fills the error log up to its bound
// and no further; the rest is counted.
TEST_F(HostileDefinitionsTest, AFloodOfFaultsFillsTheLogOnlyToItsBound) {
    std::string library = "<library>";
    for (std::size_t i = 0; i < DrawStack::MAX_ERRORS + 300; ++i) library += "<asset/>";
    readLibrary(library + "</library>");
    EXPECT_EQ(codes().size(), DrawStack::MAX_ERRORS);
    EXPECT_EQ(DrawStack::errorsDropped, 300);
}

}  // namespace hostile_definitions_test
