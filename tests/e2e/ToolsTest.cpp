// The developer tools of the isometric game, reached from the boot console as
// a map maker reaches them: the map viewer and the sector viewer on the
// game's maps, the sound-library editor on its sound library, the debug
// overlay in the room, and the test scenes, each entered by its command and
// left again.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "LightTerms.h"
#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/scene/Tile.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicEngine.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricLight.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/resources/ResourceHandler.h"
#include "game/sound/YSound.h"
#include "game/ui/InterfaceMGraph.h"
#include "game/ui/InterfaceManager.h"
#include "platform/assets/Image.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "runtime/List.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/console/Design_202_202_LoadGameBehavior.h"
#include "scripts/console/IsoTests.h"
#include "scripts/hud/Design_319_319_HUDBehavior.h"
#include "scripts/tools/DebugBehaviors.h"
#include "scripts/tools/Design_51_51_Test2.h"
#include "scripts/tools/GraphicsTest.h"
#include "scripts/tools/GridTests.h"
#include "scripts/tools/mapviewer/Design_700_700_MapViewerBehavior.h"
#include "scripts/tools/sectorviewer/Design_704_704_SectorViewerBehavior.h"
#include "scripts/tools/soundeditor/Design_732_732_YSoundEditorBehavior.h"

namespace fs = std::filesystem;
using e2e::ScenarioRunner;
using game::facade::BrenicEngine;

namespace {

using temple_run::aroundGridPoint;
using temple_run::lastConsoleLine;
using temple_run::sceneBehavior;

/// The tile of layer 0 of the running scene at a cell, -1 for none.
int tileAt(int row, int column) {
    auto engine = com::corvex::Engine::engine;
    auto tile = com::corvex::behavior::Script::getTileAt(row, column, engine ? engine->getLayerById(0) : nullptr);
    return tile ? tile->tileID : -1;
}

class Tools : public temple_run::TempleRun {
protected:
    /// A copy of the game started on the console, booted, at its prompt.
    void toTheConsole() {
        if (game.empty()) game = e2e::copyStartingOn(copies.path(), 6);
        runner = std::make_unique<ScenarioRunner>(game, ScenarioRunner::startTheGame, 480, 272);
        runner->frames(2);
        ASSERT_EQ(ScenarioRunner::sceneID(), 6);
        ASSERT_TRUE(untilPrompt()) << BrenicEngine::errorCodes();
    }
    /// The pointer moved to the point, then a click there, as a hand does.
    void clickAt(double x, double y) {
        runner->moveMouse(x, y);
        runner->frames(2);
        runner->click(x, y);
        runner->frames(2);
    }
    /// Frames until the scene's entering transition is over: the engine
    /// takes no switch while one runs.
    void settle() {
        runner->until([] { return !com::corvex::behavior::Script::isTransitioning(); }, 120);
        runner->frames(2);
    }
    /// A command that opens a scene: its loading line, then the scene.
    void open(const std::string& line, int scene, const std::string& label) {
        command(line);
        EXPECT_EQ(lastConsoleLine(), "Loading \"" + label + "\"") << line;
        ASSERT_TRUE(runner->untilScene(scene, 120)) << line << ": " << lastConsoleLine();
        settle();
    }
    /// Escape, and the console comes back without a second boot.
    void escapeToTheConsole() {
        settle();
        runner->tap("ESCAPE");
        ASSERT_TRUE(runner->untilScene(6, 120));
        ASSERT_TRUE(untilPrompt(60));
    }
};

// The golden picture tests/e2e/golden/tools-map-viewer.png was written by a
// run of this test with BRENIC_UPDATE_GOLDEN set and looked at before it was
// kept: the atrium's walkable cells as dots of its one sector's colour, the
// walk links between them, the header and the filter line.
// With every sector shown, as the map viewer opens, Space opens the sector
// viewer on the map's first sector, its walls to outline.
TEST_F(Tools, TheMapViewerOpensTheSectorViewerOnTheFirstSectorWhenAllAreShown) {
    ASSERT_NO_FATAL_FAILURE(toTheConsole());
    ASSERT_NO_FATAL_FAILURE(open("vmap Atrium", 20, "Map Viewer"));
    auto viewer = sceneBehavior<scripts::Design_700_700_MapViewerBehavior>("Map Viewer Behavior");
    ASSERT_TRUE(viewer && viewer->_Ready);
    EXPECT_LT(viewer->_sector, 0) << "every sector shown";
    runner->tap("SPACE");
    ASSERT_TRUE(runner->untilScene(21, 120));
    runner->frames(10);
    auto sector = sceneBehavior<scripts::Design_704_704_SectorViewerBehavior>("Sector Viewer Behavior");
    ASSERT_TRUE(sector);
    auto atrium = game::resources::ResourceHandler::getMapData("Atrium");
    ASSERT_TRUE(atrium && !atrium->sectors.empty());
    EXPECT_EQ(sector->_Sector, 0);
    EXPECT_EQ(sector->_Faces, double(atrium->sectors[0]->walls.size()));
    EXPECT_GT(sector->_Faces, 0) << "walls to outline";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

TEST_F(Tools, TheMapViewerDrawsAMapsGraphAndOpensTheSectorViewer) {
    ASSERT_NO_FATAL_FAILURE(toTheConsole());
    ASSERT_NO_FATAL_FAILURE(open("vmap Atrium", 20, "Map Viewer"));
    auto viewer = sceneBehavior<scripts::Design_700_700_MapViewerBehavior>("Map Viewer Behavior");
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(viewer->_Ready);
    auto atrium = game::resources::ResourceHandler::getMapData("Atrium");
    ASSERT_TRUE(atrium && atrium->mapGraph);
    ASSERT_TRUE(viewer->_YGraphData);
    EXPECT_EQ(viewer->_YGraphData->size(), std::size_t(atrium->mapGraph->size()));
    EXPECT_EQ(viewer->_width, atrium->width);
    EXPECT_EQ(viewer->_depth, atrium->depth);
    runner->moveMouse(0, 0);
    runner->frames(2);
    EXPECT_TRUE(e2e::matchesGolden(runner->screenshot(), e2e::sourceTree() / "tests/e2e/golden/tools-map-viewer.png"));
    // A map smaller than the screen does not scroll.
    runner->press("RIGHT");
    runner->press("DOWN");
    runner->frames(10);
    runner->release("RIGHT");
    runner->release("DOWN");
    EXPECT_EQ(viewer->_cx, 0);
    EXPECT_EQ(viewer->_cy, 0);
    // Shift with "1" and "2": the filters step on.
    runner->press("SHIFT");
    runner->tap("NUMBER_1");
    runner->tap("NUMBER_2");
    runner->release("SHIFT");
    runner->frames(1);
    EXPECT_EQ(viewer->_mode, 3);
    EXPECT_EQ(viewer->_cmode, 2);
    // Two characters choose a sector: 0 then 0 is sector 0.
    runner->type("0");
    EXPECT_EQ(viewer->_Keypresses, "0");
    runner->frames(1);
    EXPECT_EQ(viewer->_m, "Change sector: 0");
    runner->type("0");
    runner->frames(1);
    EXPECT_EQ(viewer->_sector, 0);
    EXPECT_EQ(viewer->_m, "nodes: air (3)[s0] cons: fall (2)");

    // "visible" opens the sector viewer on that sector.
    runner->tap("SPACE");
    ASSERT_TRUE(runner->untilScene(21, 120));
    settle();
    auto sector = sceneBehavior<scripts::Design_704_704_SectorViewerBehavior>("Sector Viewer Behavior");
    ASSERT_TRUE(sector);
    ASSERT_FALSE(atrium->sectors.empty());
    const auto& s0 = *atrium->sectors[0];
    EXPECT_EQ(sector->_MapName, "Atrium");
    EXPECT_EQ(sector->_Faces, double(s0.walls.size()));
    EXPECT_EQ(sector->_OVs, double(s0.subsectors.size()));
    runner->frames(70);
    EXPECT_NEAR(sector->_FPS, 65, 1) << "the frames of the last second";
    EXPECT_EQ(sector->_m, scripts::support::numberText(sector->_FPS));
    // Through the modes: the ambient picture, then the walls one at a time.
    runner->tap("RIGHT");
    runner->frames(1);
    EXPECT_EQ(sector->modeLine(), "[Ambient]");
    runner->tap("RIGHT");
    runner->tap("RIGHT");
    runner->frames(1);
    EXPECT_EQ(sector->_Mode, 3);
    EXPECT_TRUE(sector->_WallFacesShowing);
    EXPECT_EQ(sector->modeLine().substr(0, 8), "[Walls] ");
    runner->press("SHIFT");
    runner->tap("RIGHT");
    runner->release("SHIFT");
    EXPECT_EQ(sector->_Face, 1);
    EXPECT_EQ(sector->_Fx, BrenicEngine::getWallX("Atrium", 0, 1));
    // Back to the left: the subsectors, last of the cycle.
    for (int i = 0; i < 4; ++i) runner->tap("LEFT");
    EXPECT_EQ(sector->_Mode, 6);
    EXPECT_EQ(sector->modeLine(), "[Subsector] 0/" + std::to_string(s0.subsectors.size() - 1) + " (ID " +
                                      std::to_string(BrenicEngine::getOVFloorID("Atrium", 0, 0)) + ")");
    // Escape: the map viewer, and escape again the console.
    runner->tap("ESCAPE");
    ASSERT_TRUE(runner->untilScene(20, 120));
    ASSERT_NO_FATAL_FAILURE(escapeToTheConsole());
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();

    // A map of no graph: the dark red screen, its warning, no graph.
    ASSERT_NO_FATAL_FAILURE(open("vmap Nowhere", 20, "Map Viewer"));
    viewer = sceneBehavior<scripts::Design_700_700_MapViewerBehavior>("Map Viewer Behavior");
    ASSERT_TRUE(viewer);
    EXPECT_FALSE(viewer->_Ready);
    EXPECT_EQ(runner->screenshot().at(400, 200), 0xFF660000u);
    ASSERT_NO_FATAL_FAILURE(escapeToTheConsole());
    // A name that leads out of the data folder is refused at the console.
    command("vmap ../Atrium");
    EXPECT_EQ(lastConsoleLine(1), "A name of a file or map may hold no \"/\", \"\\\" or \"..\": \"../Atrium\" is refused.");
    EXPECT_EQ(ScenarioRunner::sceneID(), 6);
}

TEST_F(Tools, TheTestBenchesRunAndReturnToTheConsole) {
    ASSERT_NO_FATAL_FAILURE(toTheConsole());

    // The graphics test: the picture mirrored by the pixel pass, a thousand
    // images more, ordered by their y.
    ASSERT_NO_FATAL_FAILURE(open("gtest", 18, "Graphics Test"));
    auto bench = sceneBehavior<scripts::Design_696_696_GraphicsTestBehavior>("Graphics Test Behavior");
    ASSERT_TRUE(bench);
    auto shown = bench->_DLit.objectAs<platform::BitmapData>();
    auto original = bench->_D.objectAs<platform::BitmapData>();
    ASSERT_TRUE(shown && original);
    EXPECT_EQ(shown->getPixel32(100, 50), original->getPixel32(50, 100)) << "above the diagonal: its mirror";
    EXPECT_EQ(shown->getPixel32(50, 100), original->getPixel32(50, 100)) << "below it: as it was";
    EXPECT_NE(original->getPixel32(100, 50), original->getPixel32(50, 100));
    const platform::Image screen = runner->screenshot();
    EXPECT_EQ(screen.at(100, 50), screen.at(50, 100)) << "the screen shows it";
    runner->tap("NUMBER_5");
    runner->tap("NUMBER_6");
    ASSERT_TRUE(bench->_SortedChildren);
    ASSERT_EQ(bench->_SortedChildren->size(), 1000u);
    double lastY = -1;
    for (const auto& v : *bench->_SortedChildren) {
        const double y = v.objectAs<platform::DisplayObject>()->y();
        EXPECT_LE(lastY, y);
        lastY = y;
    }
    ASSERT_NO_FATAL_FAILURE(escapeToTheConsole());

    // The squares test: the scene's shape partitioned into its rectangles.
    ASSERT_NO_FATAL_FAILURE(open("stest", 22, "Squares Test"));
    auto squares = sceneBehavior<scripts::Design_706_706_GrowingSquaresBehavior>("Growing Squares Behavior");
    ASSERT_TRUE(squares);
    EXPECT_EQ(tileAt(4, 6), 11);
    clickAt(16 * 2 + 8, 16 * 2 + 8);  // a cell of its own
    EXPECT_EQ(tileAt(2, 2), 11);
    runner->tap("ENTER");
    runner->frames(1);
    // Labelled row by row: the clicked cell, the block, the small block, two
    // cells touching at a corner, the column below the block.
    EXPECT_EQ(squares->_NumberofColors, 6);
    EXPECT_EQ(tileAt(2, 2), 0);
    EXPECT_EQ(tileAt(4, 6), 1);
    EXPECT_EQ(tileAt(8, 11), 1);
    EXPECT_EQ(tileAt(4, 21), 2);
    EXPECT_EQ(tileAt(6, 16), 3);
    EXPECT_EQ(tileAt(7, 17), 4);
    EXPECT_EQ(tileAt(9, 6), 5);
    EXPECT_EQ(tileAt(12, 7), 5);
    runner->tap("R");
    runner->frames(40);
    EXPECT_EQ(tileAt(2, 2), -1) << "restart: the stored tiles again";
    EXPECT_EQ(tileAt(4, 6), 11);
    ASSERT_NO_FATAL_FAILURE(escapeToTheConsole());

    // The line cover: a start, an end and the cells between.
    ASSERT_NO_FATAL_FAILURE(open("bresenham", 17, "Bresenham Super Test"));
    clickAt(1 * 32 + 16, 1 * 32 + 16);
    clickAt(9 * 32 + 16, 4 * 32 + 16);
    runner->frames(1);
    EXPECT_EQ(tileAt(1, 1), 3);
    EXPECT_EQ(tileAt(4, 9), 4);
    EXPECT_EQ(tileAt(2, 4), 2);
    EXPECT_EQ(tileAt(0, 5), 0);
    const platform::Image line = runner->screenshot();
    // The line from the start's centre (48, 48) to the end's (304, 144)
    // passes (176, 96).
    EXPECT_EQ(line.at(176, 96) & 0xFFFFFF, 0xFFC800u) << "the line over the covered cells";
    ASSERT_NO_FATAL_FAILURE(escapeToTheConsole());
}

TEST_F(Tools, TheIsometricTestScenesRun) {
    ASSERT_NO_FATAL_FAILURE(toTheConsole());
    // The physics test: its test actor expires and tells the scene.
    ASSERT_NO_FATAL_FAILURE(open("ptest", 43, "Physics Test"));
    EXPECT_EQ(BrenicEngine::getDimension(5), 3);
    EXPECT_EQ(BrenicEngine::getIsometricGravity(2), 60);
    EXPECT_EQ(ScenarioRunner::actorCount("Test Spark"), 1);
    runner->frames(110);
    EXPECT_EQ(ScenarioRunner::actorCount("Test Spark"), 0);
    ASSERT_NO_FATAL_FAILURE(escapeToTheConsole());
    // The relighting test: one level, relit every two seconds.
    ASSERT_NO_FATAL_FAILURE(open("rtest", 44, "Light Refresh Test"));
    EXPECT_EQ(BrenicEngine::getDimension(5), 1);
    ASSERT_NO_FATAL_FAILURE(escapeToTheConsole());
    // The camera test: the arrows move the camera in eased steps.
    ASSERT_NO_FATAL_FAILURE(open("ctest", 45, "Camera Test"));
    auto camera = sceneBehavior<scripts::Design_146_146_Test3>("Camera Test");
    ASSERT_TRUE(camera);
    const platform::Image before = runner->screenshot();
    runner->tap("RIGHT");
    runner->tap("RIGHT");
    runner->tap("DOWN");
    runner->frames(40);
    EXPECT_EQ(camera->_x, 128);
    EXPECT_EQ(camera->_y, 64);
    EXPECT_EQ(BrenicEngine::getCameraX(), 128);
    EXPECT_EQ(BrenicEngine::getCameraY(), 0) << "the hall is no higher than the view";
    EXPECT_NE(runner->screenshot().pixels, before.pixels) << "the view moved";
    ASSERT_NO_FATAL_FAILURE(escapeToTheConsole());
    // The lighting test: the panel's values change by the keys; escape ends
    // the program.
    ASSERT_NO_FATAL_FAILURE(open("ltest", 42, "Lighting Test"));
    auto lights = sceneBehavior<scripts::Design_51_51_Test2>("Lighting Test");
    ASSERT_TRUE(lights);
    ASSERT_TRUE(lights->_Light);
    EXPECT_DOUBLE_EQ(lights->_Ambient, 0.2);
    // The light circles its point; 4 stops it there, and 4 again sets it
    // going.
    ASSERT_TRUE(lights->_Light->isBehaviorEnabled("Rotate Around Point"));
    const double circling = lights->_Light->getX(false);
    runner->frames(10);
    EXPECT_NE(lights->_Light->getX(false), circling) << "the light moves round its point";
    runner->tap("NUMBER_4");
    EXPECT_FALSE(lights->_Light->isBehaviorEnabled("Rotate Around Point"));
    const double stopped = lights->_Light->getX(false);
    runner->frames(10);
    EXPECT_EQ(lights->_Light->getX(false), stopped);
    runner->tap("NUMBER_4");
    runner->frames(10);
    EXPECT_NE(lights->_Light->getX(false), stopped);
    runner->tap("NUMBER_4");
    const double x = BrenicEngine::gridActorPosition(0, lights->_Light);
    runner->tap("NUMBER_2");
    runner->tap("RIGHT");
    runner->tap("NUMBER_5");
    runner->frames(2);
    EXPECT_DOUBLE_EQ(lights->_Ambient, 0.25);
    EXPECT_EQ(BrenicEngine::gridActorPosition(0, lights->_Light), x + 64);
    EXPECT_TRUE(lights->_DirectionLight);
    EXPECT_EQ(lights->_m, "Light Arc: 45 deg");
    runner->press("ESCAPE");
    EXPECT_EQ(runner->frames(30), 0) << "escape ends the program";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The console's view opens the image viewer on the picture named, drawn at
// the top left of its screen as the file holds it; a name the game has no
// picture of shows "Image not found."; Escape returns to the console.
TEST_F(Tools, TheImageViewerShowsTheNamedPictureOrSaysItIsNotFound) {
    ASSERT_NO_FATAL_FAILURE(toTheConsole());
    const auto file = platform::decodeImage(e2e::fileBytes(game / "assets/data/gfx/engine.png"));
    ASSERT_TRUE(file && file->width > 8 && file->height > 8);
    ASSERT_NO_FATAL_FAILURE(open("view gfx/engine.png", 19, "Image Viewer"));
    {
        const platform::Image shot = runner->screenshot();
        int opaque = 0, same = 0;
        for (int y = 0; y < file->height; ++y)
            for (int x = 0; x < file->width; ++x) {
                const std::uint32_t c = file->at(x, y);
                if ((c >> 24) != 0xFF) continue;
                ++opaque;
                same += (shot.at(x, y) & 0xFFFFFFu) == (c & 0xFFFFFFu);
            }
        ASSERT_GT(opaque, 20);
        EXPECT_EQ(same, opaque) << "the picture's opaque pixels on the screen";
        EXPECT_EQ(temple_run::pixelsIn(shot, {file->width, 0, shot.width, shot.height},
                                       [](std::uint32_t c) { return (c & 0xFFFFFFu) != 0; }),
                  0)
            << "nothing beside it";
    }
    ASSERT_NO_FATAL_FAILURE(escapeToTheConsole());
    ASSERT_NO_FATAL_FAILURE(open("view gfx/nothing.png", 19, "Image Viewer"));
    {
        const platform::Image shot = runner->screenshot();
        EXPECT_GT(temple_run::pixelsIn(shot, {0, 0, 120, 16}, [](std::uint32_t c) { return (c & 0xFFFFFFu) != 0; }),
                  20)
            << "\"Image not found.\" at the top left";
        EXPECT_EQ(temple_run::pixelsIn(shot, {0, 20, shot.width, shot.height},
                                       [](std::uint32_t c) { return (c & 0xFFFFFFu) != 0; }),
                  0);
    }
    ASSERT_NO_FATAL_FAILURE(escapeToTheConsole());
}

// The light-refresh test leaves at the engine's first report: the screen
// fades to red, the console comes back and waits on the error until Enter,
// and its errors command shows the report.
TEST_F(Tools, TheLightRefreshTestLeavesForTheConsoleOnAnEngineError) {
    ASSERT_NO_FATAL_FAILURE(toTheConsole());
    ASSERT_NO_FATAL_FAILURE(open("rtest", 44, "Light Refresh Test"));
    runner->frames(10);
    ASSERT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    BrenicEngine::userError("LR99", "a report in the light refresh");
    int reddest = 0;
    ASSERT_TRUE(runner->until([&] {
        const platform::Image shot = runner->screenshot();
        reddest = std::max(reddest, temple_run::pixelsIn(shot, {0, 0, shot.width, shot.height}, [](std::uint32_t c) {
                               const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
                               return r > 0x60 && g < 0x30 && b < 0x30;
                           }));
        return ScenarioRunner::sceneID() == 6;
    }, 120)) << "back to the console";
    EXPECT_GT(reddest, 480 * 272 / 2) << "the screen red on the way";
    runner->frames(120);
    EXPECT_NE(lastConsoleLine(), ">> ") << "the console waits on the error";
    runner->tap("ENTER");
    ASSERT_TRUE(untilPrompt(60));
    command("errors");
    std::string shown;
    for (const auto& line : temple_run::consoleLines()) shown += line + "\n";
    EXPECT_NE(shown.find("LR99: a report in the light refresh"), std::string::npos) << shown;
}

// The lighting test's bucketed view draws its blocks lit by its light: each
// block's south face gets the light the model's terms give, and the frame
// shows the face's stone under its shadow picture at 1 - v and its light
// picture at v; moved nearer, the light brightens it.
TEST_F(Tools, TheLightingTestsViewShowsItsBlocksInTheLightOfItsLight) {
    ASSERT_NO_FATAL_FAILURE(toTheConsole());
    ASSERT_NO_FATAL_FAILURE(open("ltest", 42, "Lighting Test"));
    auto lights = sceneBehavior<scripts::Design_51_51_Test2>("Lighting Test");
    ASSERT_TRUE(lights && lights->_Light);
    runner->tap("NUMBER_4");  // the light stays where it is moved
    const auto type = com::corvex::behavior::Script::getActorTypeByName("Test Block");
    ASSERT_TRUE(type);
    const auto blocks = scripts::support::liveActors(com::corvex::behavior::Script::getActorsOfType(type));
    ASSERT_EQ(blocks.size(), 2u);
    const auto& block = blocks.front();
    EXPECT_TRUE(block->illuminable);
    EXPECT_EQ(block->illuminableType, 1);
    EXPECT_TRUE(block->XZLit && !block->YZLit);
    // The stone of the face ('l' of wall-stone.txt) and of its light and
    // shadow pictures.
    const int stone[3] = {0x6a, 0x64, 0x88}, lit[3] = {0xad, 0x9f, 0xa1}, shade[3] = {0x05, 0x04, 0x08};
    auto stonePixels = [&](const platform::Image& frame, double v) {
        long n = 0;
        for (const std::uint32_t c : frame.pixels) {
            bool same = true;
            for (int k = 0; k < 3; ++k)
                same &= std::abs(int((c >> (16 - 8 * k)) & 0xFF) - e2e::seenChannel(stone[k], lit[k], shade[k], v)) <= 3;
            n += same;
        }
        return n;
    };
    std::vector<double> faceLights;
    // A step away from the blocks, then two toward them.
    const struct {
        const char* key;
        int steps;
    } moves[] = {{"DOWN", 1}, {"UP", 2}};
    for (const auto& move : moves) {
        for (int i = 0; i < move.steps; ++i) runner->tap(move.key);
        runner->frames(2);
        const double v = e2e::faceLight(block, 0);
        EXPECT_NEAR(block->lightOpacity[5], v, 1e-9);
        EXPECT_NEAR(block->lightOpacity[4], 1 - v, 1e-9);
        faceLights.push_back(v);
        EXPECT_GT(stonePixels(runner->screenshot(), v), 200) << "the face's stone in the light " << v;
    }
    EXPECT_GT(faceLights[1], faceLights[0] + 0.1) << "the light nearer";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

/// The middle of an element of the interface toolkit on the screen; (-1, -1)
/// for no element of that name.
std::pair<double, double> middleOf(const std::string& name) {
    auto e = game::ui::InterfaceManager::getInterfaceByName(name);
    if (!e) return {-1, -1};
    return {e->screenX() + e->width / 2.0, e->screenY() + e->height / 2.0};
}

/// The element whose name ends so, for the menu's entries.
std::string elementEndingIn(const std::string& end) {
    for (const auto& e : game::ui::InterfaceManager::interfaceElements)
        if (e && e->id.size() >= end.size() && e->id.compare(e->id.size() - end.size(), end.size(), end) == 0)
            return e->id;
    return "";
}

/// The opaque pixels of the element's picture that the screen does not show
/// as drawn (covered, or drawn elsewhere); -1 without the element.
int hiddenPixels(const platform::Image& shot, const std::string& name) {
    auto e = game::ui::InterfaceManager::getInterfaceByName(name);
    if (!e || !e->image) return -1;
    const int x0 = e->screenX(), y0 = e->screenY();
    int n = 0;
    for (int y = 0; y < e->image->height(); ++y)
        for (int x = 0; x < e->image->width(); ++x) {
            const std::uint32_t drawn = e->image->getPixel32(x, y);
            if ((drawn >> 24) != 0xFF) continue;
            const int sx = x0 + x, sy = y0 + y;
            if (sx < 0 || sy < 0 || sx >= shot.width || sy >= shot.height ||
                (shot.at(sx, sy) & 0xFFFFFF) != (drawn & 0xFFFFFF))
                ++n;
        }
    return n;
}

// The sound editor on the chime of the game's sound library, as a map maker
// uses it with the mouse: the graphs seen whole beside the coefficients; a
// coefficient typed and stored by "<< Update", its graph drawn again beneath
// the captions and fields; the menu, the export dialog's field and buttons
// and the quit dialog's Yes taking their clicks alone, over the graphs'
// column; the export refusing the names the map editor refuses, with its
// alert, and writing the game's own "sounds.xml", which the next boot reads;
// a click into the graphs playing the sound at its distance; and nothing of
// the editor left on the console's screen.
TEST_F(Tools, TheSoundEditorStoresAndExportsACoefficientThatTheNextBootReads) {
    using game::ui::InterfaceManager;
    ASSERT_NO_FATAL_FAILURE(toTheConsole());
    command("ysedit nothing");
    EXPECT_EQ(lastConsoleLine(1), "Sound data not found or unreadable.");
    command("ysedit chime");
    EXPECT_EQ(lastConsoleLine(1), "Loading \"YSEdit\"");
    ASSERT_TRUE(runner->untilScene(28, 120));
    settle();
    auto editor = sceneBehavior<scripts::Design_732_732_YSoundEditorBehavior>("YSound Editor Behavior");
    ASSERT_TRUE(editor);
    ASSERT_TRUE(InterfaceManager::showingInterfaceByName("graph0"));
    ASSERT_TRUE(InterfaceManager::showingInterfaceByName("graph1"));
    EXPECT_FALSE(InterfaceManager::isInterfaceByName("graph2"));
    EXPECT_EQ(InterfaceManager::getInterfaceByName("graph1F")->title, "Filename: sfx/drip");
    EXPECT_EQ(InterfaceManager::getValue("graph1ca").toText(), "0.5");
    EXPECT_EQ(InterfaceManager::getValue("graph1cb").toText(), "-0.001");
    const std::string instructions = "Click graph to play samples at near (t=0...1) or distant (t=1...3)";
    EXPECT_EQ(InterfaceManager::getInterfaceByName("helplabel")->title, instructions);
    // Each track's graph, its captions and its fields, every pixel seen.
    const char* parts[] = {"G", "cl1", "cl2", "cl3", "ca", "cb", "cc", "cd", "ce", "cf", "cbtn", "F"};
    auto seenWhole = [&](const std::string& track) {
        const platform::Image shot = runner->screenshot();
        for (const char* part : parts) EXPECT_EQ(hiddenPixels(shot, track + part), 0) << track << part;
    };
    seenWhole("graph0");
    seenWhole("graph1");

    // A coefficient typed into track 1's first field and stored by "<< Update":
    // the graph drawn anew, still beneath everything beside it.
    const platform::Image before = runner->screenshot();
    auto [fx, fy] = middleOf("graph1ca");
    clickAt(fx, fy);
    for (int i = 0; i < 3; ++i) runner->tap("BACKSPACE");
    runner->type("0.25x");  // the field takes no letter
    EXPECT_EQ(InterfaceManager::getValue("graph1ca").toText(), "0.25");
    auto [bx, by] = middleOf("graph1cbtn");
    clickAt(bx, by);
    runner->frames(2);
    EXPECT_EQ(BrenicEngine::ysedit_getCoefficient("a", 1), 0.25);
    EXPECT_EQ(editor->_TN, 1);
    seenWhole("graph1");
    EXPECT_GT(hiddenPixels(before, "graph1G"), 100) << "the graph drawn anew: its near curve lower";

    // None of the clicks that follow, until the graph's own, plays.
    auto nothingPlayed = [&](const char* what) {
        runner->frames(2);
        EXPECT_EQ(editor->_t, -1) << what;
        auto label = InterfaceManager::getInterfaceByName("helplabel");
        EXPECT_TRUE(label && label->title == instructions) << what;
    };
    // File > Export Library, whose item lies over the graphs' column.
    const fs::path library = game / "assets/data/sounds.xml";
    const fs::path index = game / "assets/data/brenic.xml";
    const std::string libraryBefore = e2e::fileText(library), indexBefore = e2e::fileText(index);
    auto [mx, my] = middleOf("Menu.FileMenu");
    ASSERT_GE(mx, 0) << "the menu's File entry";
    clickAt(mx, my);
    auto [ex, ey] = middleOf(elementEndingIn(".Export"));
    ASSERT_GE(ex, 0) << "the menu's Export Library entry";
    ASSERT_LE(ex, scripts::Design_732_732_YSoundEditorBehavior::GRAPH_RIGHT);
    clickAt(ex, ey);
    ASSERT_TRUE(InterfaceManager::showingInterfaceByName("SaveDialog"));
    nothingPlayed("the menu's item");
    // The field, clicked in the column, and each name the map editor refuses:
    // its alert over the dialog, the dialog kept with what was typed, nothing
    // written; the alert's OK.
    const auto field = middleOf("SaveDialog.TIF1");
    ASSERT_LE(field.first, scripts::Design_732_732_YSoundEditorBehavior::GRAPH_RIGHT);
    auto [sx, sy] = middleOf("SaveDialog.SaveButton");
    auto typeName = [&](const std::string& name) {
        clickAt(field.first, field.second);
        for (int i = 0; i < 12; ++i) runner->tap("BACKSPACE");
        runner->type(name);
        EXPECT_EQ(InterfaceManager::getValue("SaveDialog.TIF1").toText(), name);
    };
    const std::pair<const char*, const char*> refused[] = {
        {"brenic.xml", "Library not exported: \"brenic.xml\" is another file of the game."},
        {".sx.xml", "Library not exported: \".sx.xml\" begins with \".\" (a hidden file)."},
        {"Atrium.xml", "Library not exported: \"Atrium.xml\" is another file of the game."},
        {"..", "Library not exported: \"...xml\" begins with \".\" (a hidden file)."},
        {"../x.xml", "Library not exported: \"../x.xml\" is no plain file name (a file is saved in the data folder "
                     "itself)."},
    };
    for (const auto& [name, alert] : refused) {
        typeName(name);
        nothingPlayed("the field");
        clickAt(sx, sy);
        auto box = InterfaceManager::getShowingInterfaceByName("alertbox");
        ASSERT_TRUE(box) << name;
        EXPECT_EQ(box->body, alert);
        EXPECT_TRUE(InterfaceManager::showingInterfaceByName("SaveDialog")) << name;
        EXPECT_EQ(InterfaceManager::getValue("SaveDialog.TIF1").toText(), name) << "what was typed is kept";
        auto [ox, oy] = middleOf("alertboxbutton");
        clickAt(ox, oy);
        EXPECT_FALSE(InterfaceManager::isInterfaceByName("alertbox")) << name;
        nothingPlayed("the alert's OK");
    }
    EXPECT_EQ(e2e::fileText(index), indexBefore);
    EXPECT_EQ(e2e::fileText(library), libraryBefore);
    EXPECT_FALSE(fs::exists(game / "assets/data/.sx.xml"));
    // The game's own library is written, and the dialog goes.
    typeName("sounds.xml");
    clickAt(sx, sy);
    nothingPlayed("Save");
    EXPECT_FALSE(InterfaceManager::showingInterfaceByName("SaveDialog"));
    const std::string written = e2e::fileText(library);
    EXPECT_NE(written.find("<track coeff=\"0.25,-0.001,0,0,0,0\" filename=\"sfx/drip\" volumefactor=\"0.6\">"),
              std::string::npos)
        << written;
    // Each export said on the screen; a name typed without ".xml" gains it,
    // as the boot reads a library.
    auto exported = [&](const std::string& file) {
        auto box = InterfaceManager::getShowingInterfaceByName("alertbox");
        ASSERT_TRUE(box) << file;
        EXPECT_EQ(box->body, "Library exported to " + file + ".");
        auto [ox, oy] = middleOf("alertboxbutton");
        clickAt(ox, oy);
        nothingPlayed("the alert's OK");
    };
    ASSERT_NO_FATAL_FAILURE(exported("sounds.xml"));
    clickAt(mx, my);
    clickAt(ex, ey);
    ASSERT_TRUE(InterfaceManager::showingInterfaceByName("SaveDialog"));
    typeName("my sounds");
    clickAt(sx, sy);
    ASSERT_NO_FATAL_FAILURE(exported("my sounds.xml"));
    EXPECT_NE(e2e::fileText(game / "assets/data/my sounds.xml").find("<track coeff=\"0.25,-0.001,0,0,0,0\""),
              std::string::npos);
    EXPECT_FALSE(fs::exists(game / "assets/data/my sounds"));

    // A click into the graphs' column plays the sound at t = 1.05.
    clickAt(100, 60);
    runner->frames(2);
    EXPECT_NEAR(editor->_t, 1.05, 1e-9);
    EXPECT_EQ(InterfaceManager::getInterfaceByName("helplabel")->title, "Played sample at t=1.05");

    // Escape asks; Yes, over the column, leaves for the console and plays
    // nothing; nothing of the editor stays on the console's screen.
    runner->tap("ESCAPE");
    runner->frames(1);
    ASSERT_TRUE(InterfaceManager::showingInterfaceByName("Quit Dialog"));
    EXPECT_FALSE(editor->_CanPlay);
    auto [yx, yy] = middleOf("Yes Button");
    ASSERT_LE(yx, scripts::Design_732_732_YSoundEditorBehavior::GRAPH_RIGHT);
    clickAt(yx, yy);
    ASSERT_TRUE(runner->untilScene(6, 120));
    ASSERT_TRUE(untilPrompt(60));
    runner->frames(30);
    EXPECT_NEAR(editor->_t, 1.05, 1e-9) << "Yes played nothing";
    EXPECT_TRUE(InterfaceManager::interfaceElements.empty()) << "every element goes with the editor";
    {
        // Where the label stood, the console's own background.
        const platform::Image console = runner->screenshot();
        const std::uint32_t ground = console.at(console.width - 1, console.height - 1) & 0xFFFFFF;
        EXPECT_EQ(temple_run::pixelsIn(console, {120, console.height - 18, console.width, console.height},
                                       [&](std::uint32_t c) { return (c & 0xFFFFFF) != ground; }),
                  0)
            << "the bottom right of the console's screen is bare";
    }

    // After a reboot the editor opens again on graphs without the last
    // run's play line.
    ASSERT_GE(game::ui::InterfaceMGraph::obar, 0) << "the line of the click above";
    command("reboot");
    ASSERT_TRUE(runner->untilScene(25, 100));
    runner->frames(5);
    runner->tap("ENTER");
    ASSERT_TRUE(runner->untilScene(6));
    ASSERT_TRUE(untilPrompt(400));
    command("ysedit chime");
    ASSERT_TRUE(runner->untilScene(28, 120));
    settle();
    EXPECT_LT(game::ui::InterfaceMGraph::obar, 0);
    const temple_run::ScreenBox graphs{0, 0, int(scripts::Design_732_732_YSoundEditorBehavior::GRAPH_RIGHT), 272};
    EXPECT_EQ(temple_run::pixelsIn(runner->screenshot(), graphs,
                                   temple_run::colourIs(std::uint32_t(game::ui::InterfaceMGraph::obar_color))),
              0)
        << "no play line drawn";

    // The next boot reads the edited library.
    runner.reset();
    ASSERT_NO_FATAL_FAILURE(toTheConsole());
    auto chime = game::resources::ResourceHandler::getSound("chime");
    ASSERT_TRUE(chime);
    ASSERT_EQ(chime->a.size(), 2u);
    EXPECT_EQ(chime->a[1], 0.25);
    EXPECT_EQ(chime->volumefactors, (std::vector<double>{1, 0.6}));
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// In Lab Mode (the console's switch "lanternfish") the room, here the test
// map "Lab Loft", is played by the debug cursor: the room drawn round it,
// its picture on its cell, the overlay writing its cell at the top left and
// following it as the arrows move it; the tool cards' sight graph, LOD test,
// sight-map export and rebuild answer on the HUD's line, and none of them
// ends play.
TEST_F(Tools, TheDebugOverlayFollowsTheCursorInTheRoom) {
    game = e2e::copyStartingOn(copies.path(), 6);
    ASSERT_TRUE(e2e::startOnMap(game, "Lab Loft"));
    ASSERT_NO_FATAL_FAILURE(toTheConsole());
    command("lanternfish");
    EXPECT_TRUE(ScenarioRunner::gameAttribute("Lab Mode").toBool());
    ASSERT_NO_FATAL_FAILURE(launchToTheTitle(120));
    ASSERT_NO_FATAL_FAILURE(choose(false));
    ASSERT_TRUE(runner->until([] { return ScenarioRunner::actorCount("Lab Cursor") == 1; }, 400))
        << BrenicEngine::errorCodes();
    runner->frames(30);
    ASSERT_EQ(ScenarioRunner::sceneID(), 30) << BrenicEngine::errorCodes();
    auto overlay = sceneBehavior<scripts::Design_558_558_DebugBehavior>("Debug Behavior");
    ASSERT_TRUE(overlay);
    auto cursor = ScenarioRunner::firstOf("Lab Cursor");
    ASSERT_TRUE(cursor);
    // The room drawn: most of the view is no longer the scene's black ground;
    // the cursor's picture on the floor of its cell.
    auto cursorOnItsCell = [&](const platform::Image& shot) {
        const double gx = BrenicEngine::gridActorPosition(0, cursor), gy = BrenicEngine::gridActorPosition(1, cursor);
        const double tile = BrenicEngine::getTileDimension(0);
        const double cx = (std::floor(gx / tile) + 0.5) * tile, cy = (std::floor(gy / tile) + 0.5) * tile;
        return temple_run::pixelsIn(shot, aroundGridPoint(cx, cy, BrenicEngine::gridActorPosition(2, cursor), 18),
                                    temple_run::colourIs(0xF8E080));
    };
    {
        const platform::Image shot = runner->screenshot();
        const std::uint32_t ground = shot.at(2, shot.height - 2) & 0xFFFFFF;
        EXPECT_GT(temple_run::pixelsIn(shot, {0, 30, shot.width, shot.height - 30},
                                       [&](std::uint32_t c) { return (c & 0xFFFFFF) != ground; }),
                  shot.width * (shot.height - 60) / 10)
            << "the room drawn";
        EXPECT_GT(cursorOnItsCell(shot), 20) << "the cursor on its cell";
        EXPECT_GT(temple_run::pixelsIn(shot, {3, 3, 40, 12}, temple_run::colourIs(0xE8ECF0)), 10)
            << "the cursor's cell at the top left";
    }

    // The tools are the cards of the inventory's last type (the items), in
    // order: Enter on one runs its event and closes the inventory.
    auto hud = sceneBehavior<scripts::Design_319_319_HUDBehavior>("HUD Behavior");
    ASSERT_TRUE(hud);
    auto useTool = [&](int card) {
        runner->tap("I", 2), runner->frames(10);
        for (int i = 0; i < 7; ++i) runner->tap("DOWN", 2), runner->frames(5);
        for (int i = 0; i < card; ++i) runner->tap("RIGHT", 2), runner->frames(5);
        runner->tap("ENTER", 2), runner->frames(30);
    };
    auto line = [&] { return hud->shownLines().empty() ? std::string() : hud->shownLines().front(); };
    runner->tap("I", 2), runner->frames(10);
    for (int i = 0; i < 7; ++i) runner->tap("DOWN", 2), runner->frames(5);
    for (const char* card : {"Sight Graph Card", "LOD Test Card", "Sight Export Card", "Sight Rebuild Card", "Reload Card"})
        EXPECT_EQ(ScenarioRunner::actorCount(card), 1) << card << " among the items";
    runner->tap("I", 2), runner->frames(10);

    // The sight graph: the HUD's line, and the cells the cursor sees.
    ASSERT_NO_FATAL_FAILURE(useTool(0));
    EXPECT_EQ(line(), "Draw Sight Graph bit is now true");
    EXPECT_GE(overlay->_CursorRow, 0);
    ASSERT_TRUE(overlay->_DrawPoints);
    EXPECT_FALSE(overlay->_DrawPoints->empty());
    // An arrow released moves the cursor a tile of the scene (16 pixels, half
    // a cell of the map), and the overlay with it; its picture stays on its
    // cell.
    const double column = overlay->_CursorColumn;
    const double x = ScenarioRunner::actorValue("Lab Cursor", "getX").toFloat();
    runner->tap("RIGHT");
    runner->frames(2);
    EXPECT_EQ(ScenarioRunner::actorValue("Lab Cursor", "getX").toFloat(), x + 16);
    runner->tap("RIGHT");
    runner->frames(2);
    EXPECT_EQ(overlay->_CursorColumn, column + 1);
    EXPECT_GT(cursorOnItsCell(runner->screenshot()), 20) << "the cursor on its new cell";

    // The LOD test, the cursor raised onto the ledge above its start: the door
    // below is out of its sight behind the ledge's floor and vanishes from
    // the screen, the door across the loft at the ledge's level stays; both
    // are seen again when the test is off.
    runner->tap("LEFT"), runner->frames(2);
    runner->tap("LEFT"), runner->frames(2);
    runner->press("SHIFT");
    runner->tap("UP");
    runner->release("SHIFT");
    runner->frames(2);
    ASSERT_NO_FATAL_FAILURE(useTool(0));
    ASSERT_NO_FATAL_FAILURE(useTool(0));  // the sight graph off and on: the cursor's cell read anew
    EXPECT_EQ(overlay->_CursorLevel, 1);
    std::shared_ptr<com::corvex::models::Actor> below, across;
    for (const auto& a : ScenarioRunner::actorsOf("Door"))
        (BrenicEngine::gridActorPosition(2, a) < 16 ? below : across) = a;
    ASSERT_TRUE(below && across);
    auto boxOf = [&](const std::shared_ptr<com::corvex::models::Actor>& a) {
        return aroundGridPoint(BrenicEngine::gridActorPosition(0, a), BrenicEngine::gridActorPosition(1, a),
                               BrenicEngine::gridActorPosition(2, a), 10);
    };
    const platform::Image seen = runner->screenshot();
    ASSERT_NO_FATAL_FAILURE(useTool(1));
    EXPECT_EQ(line(), "LOD Test bit is now true");
    const platform::Image lod = runner->screenshot();
    EXPECT_FALSE(game::iso::IsometricActor::isVisible(below));
    EXPECT_GT(temple_run::changedPixels(seen, lod, boxOf(below)), 20) << "the door below gone from the screen";
    EXPECT_TRUE(game::iso::IsometricActor::isVisible(across));
    EXPECT_EQ(temple_run::changedPixels(seen, lod, boxOf(across)), 0) << "the door across stays";
    ASSERT_NO_FATAL_FAILURE(useTool(1));
    EXPECT_EQ(line(), "LOD Test bit is now false");
    EXPECT_TRUE(game::iso::IsometricActor::isVisible(below));
    EXPECT_EQ(temple_run::changedPixels(seen, runner->screenshot(), boxOf(below)), 0) << "the door below seen again";

    // The sight-map export, retired: the HUD's line says so, and play goes on.
    ASSERT_NO_FATAL_FAILURE(useTool(2));
    EXPECT_EQ(line(), scripts::Design_558_558_DebugBehavior::EXPORT_RETIRED);
    EXPECT_EQ(overlay->_edata, "[]");
    runner->frames(30);
    EXPECT_EQ(ScenarioRunner::sceneID(), 30);
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();

    // The sight-map rebuild: "Wait...", the room's walls built again, and the
    // room with its actors and the cursor as they were.
    const platform::Image before = runner->screenshot();
    ASSERT_NO_FATAL_FAILURE(useTool(3));
    const auto shown = hud->shownLines();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Wait..."), shown.end());
    runner->frames(200);
    EXPECT_EQ(ScenarioRunner::sceneID(), 30);
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    EXPECT_EQ(ScenarioRunner::actorCount("Lab Cursor"), 1);
    EXPECT_LT(temple_run::changedPixels(before, runner->screenshot(), {0, 30, before.width, before.height - 40}), 500)
        << "the room as it was, its actors and the cursor drawn";
}

}  // namespace
