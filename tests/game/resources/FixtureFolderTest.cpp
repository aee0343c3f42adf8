// A whole data folder read the way the boot console reads it: the index,
// then every library it names, among them a file that is cut short, one
// that is missing and one that would lie outside the folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "game/resources/Palette.h"
#include "game/render/SpritePlane.h"
#include "game/world/Tile.h"
#include "game/world/TilePlane.h"
#include "resources/ResourcesTestSupport.h"

namespace fixture_folder_test {

using game::resources::ResourceHandler;

// The fixture folder beside this test, found upward from the test binary.
std::filesystem::path fixtureFolder() {
    std::error_code ec;
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    for (; !at.empty() && at != at.root_path(); at = at.parent_path()) {
        std::filesystem::path candidate = at / "tests" / "game" / "resources" / "fixtures";
        if (std::filesystem::exists(candidate / "brenic.xml", ec)) return candidate;
    }
    return {};
}

class FixtureFolderTest : public resources_test::DataFolderTest {};

TEST_F(FixtureFolderTest, TheIndexAndItsLibrariesFillTheRegistries) {
    const std::filesystem::path fixtures = fixtureFolder();
    ASSERT_FALSE(fixtures.empty()) << "fixture folder not found";
    platform::DataFiles::get().setRoot(fixtures);

    const std::vector<std::string> libraries = ResourceHandler::readIndex("brenic.xml");
    EXPECT_EQ(libraries, (std::vector<std::string>{"images.xml", "planes.xml", "tilesets.xml", "broken.xml",
                                                   "missing.xml", "../outside.xml"}));
    std::vector<std::vector<std::string>> latestPerFile;
    for (const auto& l : libraries) {
        ResourceHandler::readAssets(l);
        latestPerFile.push_back(latest());
    }
    EXPECT_EQ(latestPerFile[0].size(), 6u);
    EXPECT_EQ(latestPerFile[2], std::vector<std::string>{"Tileset: castle"});
    // stone-L3 is not there (TP01); "roof" stops the second tileset; the
    // cut file, the missing one and the one outside are refused.
    EXPECT_EQ(codes(), (std::vector<std::string>{"TP01", "RH87", "RH0E", "RH01", "RH0G", "RH01"}));
    EXPECT_EQ(traces.front(), "Notice. Cancel flag set for \"images.xml.old\".");

    auto castle = ResourceHandler::getTileset("castle");
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(ResourceHandler::listTilesets(), std::vector<std::string>{"castle"});
    ASSERT_EQ(castle->tiles.size(), 5u);
    auto wall = castle->getTileID(2);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->xzPlane, ResourceHandler::getTilePlane("stoneXZ"));
    EXPECT_EQ(wall->xzPlane->images.size(), 4u);
    EXPECT_EQ(wall->xzPlane->normalXOffset, 0.25);
    EXPECT_TRUE(wall->yzPlaneOmit);
    EXPECT_EQ(wall->renderXZPlane(3), ResourceHandler::getImageResource("gfx/stone-L4.png")->image);
    EXPECT_EQ(ResourceHandler::getPalette("walls")->tiles, std::vector<std::shared_ptr<game::world::Tile>>{wall});
    EXPECT_NE(wall->editorTile2, nullptr);
    EXPECT_TRUE(castle->getTileID(3)->noCastXZ);
    EXPECT_EQ(castle->getTileID(3)->xzPlane->images.size(), 3u);
    EXPECT_EQ(castle->getTileID(4)->stairsDirection(), 6);
    EXPECT_EQ(castle->getTileID(4)->stairsSegment(), 2);
    EXPECT_EQ(castle->getTileID(5)->spritePlane, ResourceHandler::getSpritePlaneByName("bust"));
    EXPECT_EQ(castle->getTileID(5)->capHeight, 0.5);
    EXPECT_EQ(ResourceHandler::listNormals(),
              (std::vector<std::string>{"1: [up] = (0,0,1)", "2: [south] = (0,1,0)"}));
    // every file read is registered once, the failed ones too
    EXPECT_EQ(ResourceHandler::listTexts(),
              (std::vector<std::string>{"brenic.xml", "images.xml", "planes.xml", "tilesets.xml", "broken.xml",
                                        "missing.xml", "../outside.xml"}));
}

}  // namespace fixture_folder_test
