#pragma once

// The map editor's test stage: the small keep of the map tests read into its
// own data folder, the 19 editor images registered, an engine without a game
// whose five scene layers (ids 0 to 4) hold display containers, a scene and
// a screen of 480 x 432, and a stand-in for the game's light class while that
// class is not registered.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/scene/Layer.h"
#include "game/actors/YLight.h"
#include "game/editor/MapEditor.h"
#include "game/map/Links.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/resources/Palette.h"
#include "game/resources/ResourceHandler.h"
#include "game/world/Tile.h"
#include "map/MapTestSupport.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "runtime/ClassRegistry.h"
#include "runtime/ClassTable.h"

namespace editor_test {

using game::editor::MapEditor;

/// The 19 editor image files.
inline const std::vector<std::string>& editorImageNames() {
    static const std::vector<std::string> names{
        MapEditor::CURSOR_IMG_NAME,       MapEditor::GRID_IMG_NAME,          MapEditor::NONE_SECTOR_NAME,
        MapEditor::NONE2_SECTOR_NAME,     MapEditor::GRID_SECTOR_NAME1,      MapEditor::GRID_SECTOR_NAME2,
        MapEditor::DIR_LIGHT_ICON_NAME,   MapEditor::FLOOD_LIGHT_ICON_NAME,  MapEditor::DIR_LIGHT2_ICON_NAME,
        MapEditor::FLOOD_LIGHT2_ICON_NAME, MapEditor::DIR_LIGHT3_ICON_NAME,  MapEditor::FLOOD_LIGHT3_ICON_NAME,
        MapEditor::DOOR_DIR_2_NAME,       MapEditor::DOOR_DIR_4_NAME,        MapEditor::DOOR_DIR_6_NAME,
        MapEditor::DOOR_DIR_8_NAME,       MapEditor::DOOR_DIR_U_NAME,        MapEditor::DOOR_DIR_D_NAME,
        MapEditor::SPECIALTAG_NAME};
    return names;
}

/// The fixture folder beside the editor tests.
inline std::string editorFixture(const std::string& name) {
    auto keep = map_test::fixtureFolder();
    std::ifstream in(keep.parent_path().parent_path() / "editor" / "fixtures" / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class EditorTest : public map_test::KeepTest {
protected:
    void SetUp() override {
        KeepTest::SetUp();
        if (HasFatalFailure()) return;
        using com::corvex::Engine;
        Engine::engine = engine;
        com::corvex::behavior::Script::engine = engine;
        Engine::SCALE = 1;
        Engine::screenWidth = 480;
        Engine::screenHeight = 432;
        engine->actorsPerLayer = std::make_shared<runtime::IntMap>();
        for (int id = 0; id < 5; ++id) {
            layers.push_back(std::make_shared<platform::Sprite>());
            (*engine->actorsPerLayer)[id] = runtime::Dynamic(layers.back());
        }
        engine->topLayer =
            std::make_shared<com::corvex::models::scene::Layer>(3, "cursor", 3, 1, 1, 1, std::nullopt, nullptr);
        engine->scene = std::make_shared<com::corvex::models::Scene>(7, "editor");
        engine->scene->sceneWidth = 640;
        engine->scene->sceneHeight = 480;
    }
    void TearDown() override {
        using com::corvex::Engine;
        Engine::engine = nullptr;
        com::corvex::behavior::Script::engine = nullptr;
        Engine::screenWidth = Engine::screenHeight = 0;
        Engine::sceneWidth = Engine::sceneHeight = 0;
        KeepTest::TearDown();
    }

    void declareEditorImages() { declareImages(editorImageNames()); }
    /// The keep read and opened in the editor.
    std::shared_ptr<game::map::MapNode> openKeep(const std::string& text = std::string()) {
        auto m = readMap(text.empty() ? keepText : text);
        EXPECT_NE(m, nullptr);
        EXPECT_TRUE(MapEditor::setCurrentMap("keep"));
        return m;
    }
    /// A new map of that size (rows, columns, levels) and tile size, open
    /// in the editor, every cell in sector 0 when `sector`.
    std::shared_ptr<game::map::MapNode> newMap(int rows, int columns, int levels, int ts, int td, bool sector = false) {
        MapEditor::closeMap();
        EXPECT_TRUE(MapEditor::setNewMap("crypt"));
        EXPECT_TRUE(MapEditor::setName("crypt"));
        EXPECT_TRUE(MapEditor::setMapDimensions(rows, columns, levels));
        EXPECT_TRUE(MapEditor::setMapTileDimensions(ts, td));
        auto m = MapEditor::currentMap;
        if (sector) {
            m->addSector(game::map::Sector::create(0));
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c)
                    for (int l = 0; l < levels; ++l) m->setSectorAt(r, c, l, 0);
        }
        return m;
    }
    /// The editor's building tiles: tileset "stone" of ytiles (floor 1,
    /// pillar 2, partial pillar 3, the two helper tiles 8 and 9), read once
    /// per test, and a palette "stone tiles" of them (and of the props'
    /// tiles when read), chosen.
    void chooseStonePalette() {
        using game::resources::ResourceHandler;
        if (!ResourceHandler::getTileset("stone"))
            readLibrary("<library><asset type=\"tileset\" name=\"stone\">"
                        "<tile id=\"1\" type=\"ytile\" structuretype=\"floor\" xy=\"flagstones\" name=\"floor\"/>"
                        "<tile id=\"2\" type=\"ytile\" structuretype=\"pillar\" xy=\"flagstones\" xz=\"stoneXZ\" "
                        "yz=\"stoneYZ\" name=\"pillar\"/>"
                        "<tile id=\"3\" type=\"ytile\" structuretype=\"partialpillar\" xy=\"flagstones\" "
                        "xz=\"stoneXZ\" yz=\"stoneYZ\" name=\"low wall\"/>"
                        "<tile id=\"8\" type=\"ytile\" structuretype=\"air\" name=\"Orvanegb Air Tile\"/>"
                        "<tile id=\"9\" type=\"ytile\" structuretype=\"invisiblepillar\" "
                        "name=\"Orvanegb Invisible Pillar\"/>"
                        "</asset></library>",
                        "stone.xml");
        auto p = game::resources::Palette::create("stone palette", "stone tiles");
        for (const char* name : {"stone", "props"})
            if (auto tileset = ResourceHandler::getTileset(name))
                for (const auto& t : tileset->tiles) p->tiles.push_back(t);
        ASSERT_EQ(p->tiles.size() >= 5, true);
        ResourceHandler::palettelibs.push_back(p);
        ASSERT_TRUE(MapEditor::setPaletteByDescription("stone tiles"));
    }
    /// The editor scene's start: the five layers, then the start-up.
    void startEditor() {
        MapEditor::setRenderingLayer(0);
        MapEditor::setSpriteLayer(1);
        MapEditor::setGridLayer(2);
        MapEditor::setCursorLayer(3);
        MapEditor::setfxLayer(4);
        MapEditor::initDrawingLayer();
    }
    /// The image a view array shows at a view cell.
    static MapEditor::BitmapPtr shown(const runtime::ListPtr& images, int vr, int vc, int vl) {
        const std::size_t i = std::size_t((vl * MapEditor::view_height + vr) * MapEditor::view_width + vc);
        if (!images || i >= images->size()) return nullptr;
        auto w = std::dynamic_pointer_cast<com::corvex::graphics::BitmapWrapper>((*images)[i].object());
        return w && w->img ? w->img->bitmapData() : nullptr;
    }
    /// The editor image's file name for an image, "" for another image.
    static std::string nameOf(const MapEditor::BitmapPtr& image) {
        const MapEditor::BitmapPtr* all[] = {
            &MapEditor::image_cursor,      &MapEditor::image_grid,        &MapEditor::image_none,
            &MapEditor::image_none2,       &MapEditor::image_sector1,     &MapEditor::image_sector2,
            &MapEditor::image_dir_light,   &MapEditor::image_flood_light, &MapEditor::image_dir_light2,
            &MapEditor::image_flood_light2, &MapEditor::image_dir_light3, &MapEditor::image_flood_light3,
            &MapEditor::image_door_dir_2,  &MapEditor::image_door_dir_4,  &MapEditor::image_door_dir_6,
            &MapEditor::image_door_dir_8,  &MapEditor::image_door_dir_u,  &MapEditor::image_door_dir_d,
            &MapEditor::image_specialtag};
        const char* names[] = {"cursor", "grid", "none", "none2", "sector1", "sector2", "dir", "flood", "dir2",
                               "flood2", "dir3", "flood3", "door2", "door4", "door6", "door8", "doorU", "doorD",
                               "tag"};
        if (!image) return "(null)";
        for (std::size_t i = 0; i < std::size(all); ++i)
            if (*all[i] == image) return names[i];
        return "";
    }
    /// The text of a file of the data folder.
    std::string fileText(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    std::shared_ptr<com::corvex::Engine> engine = std::make_shared<com::corvex::Engine>();
    std::vector<std::shared_ptr<platform::Sprite>> layers;
};

}  // namespace editor_test
