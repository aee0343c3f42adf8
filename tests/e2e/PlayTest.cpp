// The sample game played through the scenario runner, as a player plays it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "SampleGame.h"
#include "OnSampleGame.h"
#include "ScenarioRunner.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/models/Region.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/models/scene/Tile.h"
#include "com/corvex/models/scene/TileLayer.h"
#include "com/corvex/models/scene/layers/RegularLayer.h"
#include "com/corvex/models/scene/AutotileFormat.h"
#include "com/corvex/models/scene/Corners.h"
#include "com/corvex/models/scene/Tileset.h"
#include "platform/assets/Image.h"
#include "platform/display/Event.h"
#include "platform/display/Point.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/storage/SharedObject.h"

namespace fs = std::filesystem;
using e2e::ScenarioRunner;

namespace {

/// A stand-in for a game: a red square on the stage that moves four
/// pixels right on every key-down of the right arrow and counts its frames.
struct Square {
    std::shared_ptr<platform::Sprite> sprite;
    int keyDowns = 0, frames = 0;

    void start(ScenarioRunner& runner) {
        sprite = std::make_shared<platform::Sprite>();
        sprite->graphics()->beginFill(0xFF0000);
        sprite->graphics()->drawRect(0, 0, 8, 8);
        auto stage = runner.host().stage();
        stage->addChild(sprite);
        stage->addEventListener(platform::KeyboardEvent::KEY_DOWN, [this](platform::Event& e) {
            auto* k = dynamic_cast<platform::KeyboardEvent*>(&e);
            if (k && k->keyCode == 39) {
                ++keyDowns;
                sprite->setX(sprite->x() + 4);
            }
        });
        sprite->addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { ++frames; });
    }
};

}  // namespace

TEST(ScenarioRunner, KeysGoThroughTheInputQueueAndFramesMoveTheClockByOnePeriodEach) {
    e2e::TempFolder folder;
    Square game;
    ScenarioRunner runner(folder.path(), [&](ScenarioRunner& r) { game.start(r); }, 64, 32, 50);
    EXPECT_EQ(fs::current_path(), fs::absolute(folder.path())) << "the game folder is the working folder";
    runner.frames(1);
    const int start = runner.application().getTimer();
    runner.frames(5);
    EXPECT_EQ(runner.application().getTimer() - start, 100) << "five frames at 50 per second";
    runner.tap("RIGHT", 3);
    runner.tap("RIGHT");
    runner.frames(1);
    EXPECT_EQ(game.keyDowns, 2);
    EXPECT_EQ(runner.frameCount(), 11);
    EXPECT_GE(game.frames, 9);
    const platform::Image shot = runner.screenshot();
    ASSERT_EQ(shot.width, 64);
    EXPECT_EQ(shot.at(8 + 3, 4) & 0xFFFFFF, 0xFF0000u) << "the square moved by 8 pixels";
    EXPECT_NE(shot.at(3, 4) & 0xFFFFFF, 0xFF0000u) << "and left its first place";
}

TEST(ScenarioRunner, GoldenPicturesMatchWithinTheTolerance) {
    e2e::TempFolder folder;
    platform::Image a(10, 10, 0xFF102030);
    const fs::path golden = folder.path() / "golden.png";
    ASSERT_FALSE(platform::writePng(golden, a.view()));
    EXPECT_TRUE(e2e::matchesGolden(a, golden, 0, 0));
    platform::Image near = a;
    near.at(3, 3) = 0xFF142030;  // 4 off in one channel
    EXPECT_TRUE(e2e::matchesGolden(near, golden, 8, 0));
    EXPECT_FALSE(e2e::matchesGolden(near, golden, 2, 0));
    EXPECT_TRUE(e2e::matchesGolden(near, golden, 2, 0.01)) << "one pixel of a hundred may differ";
    EXPECT_FALSE(e2e::matchesGolden(platform::Image(10, 9, 0xFF102030), golden, 255, 1)) << "another size";
}

// The sample game itself. These wait for the engine's start (the root
// display object creating the engine, Engine.begin loading the game data and
// the first scene) and for the actors, physics and behaviours of the scenes.

class SampleGame : public e2e::OnSampleGame {
protected:
    double heroX() { return ScenarioRunner::actorValue("Hero", "getX").toFloat(); }
    double heroY() { return ScenarioRunner::actorValue("Hero", "getY").toFloat(); }
    /// Holds `key` until `done` or `limit` frames have run.
    template <class F>
    void holdUntil(const std::string& key, long limit, F done) {
        runner->press(key);
        for (long i = 0; i < limit && !done(); ++i) runner->frames(1);
        runner->release(key);
        runner->frames(1);
    }
    /// A new run of the game in `folder`, as a player starts it again, that
    /// loads its save with F9 at once.
    void restartAndLoad(const fs::path& folder) {
        runner.reset();
        runner = std::make_unique<ScenarioRunner>(folder);
        runner->frames(2);
        runner->tap("F9");
        runner->frames(2);
    }
    /// Switches to test scene `id` and answers the tiles of its layer
    /// `name`; null, with a failure, where they are missing.
    std::shared_ptr<com::corvex::models::scene::TileLayer> testSceneTiles(int id, const char* name) {
        auto engine = com::corvex::Engine::engine;
        if (!engine) {
            ADD_FAILURE() << "no engine";
            return nullptr;
        }
        engine->switchScene(id);
        runner->frames(5);
        EXPECT_EQ(ScenarioRunner::sceneID(), id);
        auto layer = std::dynamic_pointer_cast<com::corvex::models::scene::Layer>(engine->getLayerByName(name));
        if (!layer || !layer->tiles) ADD_FAILURE() << "scene " << id << " has no tile layer " << name;
        return layer ? layer->tiles : nullptr;
    }
    /// The mean of the red, green and blue of every pixel, 0 to 255.
    static double brightness(const platform::Image& shot) {
        double sum = 0;
        for (std::uint32_t p : shot.pixels) sum += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
        return shot.pixels.empty() ? 0 : sum / (3.0 * static_cast<double>(shot.pixels.size()));
    }
};

// The application starts the engine inside a frame's event, once preloading
// has completed; the engine hears frame events from the next frame on. The
// first frame a player sees is still the scene as loaded: the meadow's tiles
// and the heads-up line stand in it. The golden picture,
// tests/e2e/golden/meadow-first-frame.png, was written with
// BRENIC_UPDATE_GOLDEN=1 after the frame had been checked by eye against the
// frames that follow it.
TEST(FirstFrame, AGameStartedInsideAFrameShowsItsSceneInThatFrame) {
    if (!fs::exists(e2e::sampleGame() / "assets/data/game.tdx")) GTEST_SKIP() << "the sample game is not built";
    ScenarioRunner runner(e2e::sampleGame(), [](ScenarioRunner& r) {
        r.host().stage()->addEventListener(platform::Event::ENTER_FRAME,
                                           [&r, started = false](platform::Event&) mutable {
                                               if (started) return;
                                               started = true;
                                               ScenarioRunner::startTheGame(r);
                                           });
    });
    runner.frames(1);
    ASSERT_EQ(ScenarioRunner::sceneID(), 0);
    EXPECT_TRUE(e2e::matchesGolden(runner.screenshot(), e2e::sourceTree() / "tests/e2e/golden/meadow-first-frame.png",
                                   8, 0));
}

// Attributes of the kinds region, scene, sound, font and actor type reach
// the behaviours as the objects they name, not as their IDs.
TEST_F(SampleGame, TheBehavioursHoldTheObjectsTheirAttributesName) {
    using namespace com::corvex::models;
    auto engine = com::corvex::Engine::engine;
    ASSERT_TRUE(engine && engine->behaviors);
    auto scene = [&](const char* behavior, const char* attribute) {
        return engine->behaviors->getAttribute(behavior, attribute);
    };
    auto door = scene("SceneDoor", "Region").objectAs<Region>();
    ASSERT_TRUE(door);
    EXPECT_EQ(door->getName(), "Door");
    auto cave = scene("SceneDoor", "Scene").objectAs<Scene>();
    ASSERT_TRUE(cave);
    EXPECT_EQ(cave->ID, 1);
    auto shrine = scene("SaveShrine", "Region").objectAs<Region>();
    ASSERT_TRUE(shrine);
    EXPECT_EQ(shrine->getName(), "Shrine");
    auto font = scene("Hud", "Font").objectAs<Font>();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->name, "Pixel");
    auto player = scene("PlaceAtEntrance", "Player Type").objectAs<actor::ActorType>();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->name, "Hero");
    std::shared_ptr<Actor> coin;
    for (const auto& [id, value] : *engine->allActors)
        if (auto a = value.objectAs<Actor>(); a && a->getType() && a->getType()->name == "Coin") coin = a;
    ASSERT_TRUE(coin && coin->behaviors);
    auto chime = coin->behaviors->getAttribute("Pickup", "Sound").objectAs<Sound>();
    ASSERT_TRUE(chime);
    EXPECT_EQ(chime->name, "Chime");
}

TEST_F(SampleGame, TheHeroWalksLeftIntoTheWallAndStopsThere) {
    const double startX = heroX();
    holdUntil("LEFT", 120, [] { return false; });
    EXPECT_LT(heroX(), startX);
    // The stone wall is the first column of tiles (its right side at 16);
    // the hero's collision box begins 3 pixels into its frame.
    EXPECT_NEAR(heroX(), 13.0, 1.0) << "the hero stops at the wall";
    EXPECT_EQ(ScenarioRunner::actorValue("Hero", "getAnimation").toText(), "Idle");
}

// The coin is a static body with a sensor circle: the contact with the
// hero reaches the coin's collision listener, which counts and removes it.
TEST_F(SampleGame, WalkingTakesTheWalkAnimationAndCollectsACoin) {
    runner->press("RIGHT");
    runner->frames(3);
    EXPECT_EQ(ScenarioRunner::actorValue("Hero", "getAnimation").toText(), "Walk");
    runner->release("RIGHT");
    const int coins = ScenarioRunner::actorCount("Coin");
    // The first coins lie up and to the right of the start.
    holdUntil("UP", 200, [this] { return heroY() <= 150; });
    holdUntil("RIGHT", 300, [&] { return ScenarioRunner::actorCount("Coin") < coins; });
    EXPECT_EQ(ScenarioRunner::gameAttribute("Coins").toInt(), 1);
}

// The door is a region in the gap of the right wall: the hero entering it
// switches to the cave with a fade and arrives where the door says.
TEST_F(SampleGame, EnteringTheDoorRegionChangesTheSceneWithAFade) {
    // Down to the path, then right through the gap in the wall.
    holdUntil("DOWN", 200, [this] { return heroY() >= 200; });
    // The frames near the door until the meadow goes hold the fade out.
    double darkest = brightness(runner->screenshot());
    runner->press("RIGHT");
    for (int i = 0; i < 600 && ScenarioRunner::sceneID() == 0; ++i) {
        runner->frames(1);
        if (heroX() > 440) darkest = std::min(darkest, brightness(runner->screenshot()));
    }
    runner->release("RIGHT");
    runner->frames(100);
    const double shown = brightness(runner->screenshot());
    EXPECT_LT(darkest, shown * 0.25) << "the screen faded to black between the scenes";
    EXPECT_EQ(ScenarioRunner::sceneID(), 1) << "the cave";
    EXPECT_EQ(ScenarioRunner::gameAttribute("Visits").toInt(), 1);
    EXPECT_NEAR(heroX(), 24, 2) << "placed at the cave's entrance";
}

// The shrine is a walled hut with its way in at the bottom: the hero walks
// up, right under the hut (taking the two coins on the way) and up through
// the gap into the shrine's region.
namespace {

/// The process's save store moved to a folder of the test's own for the
/// test's length: `folder` in the test's temporary folder.
struct TestSaves {
    e2e::TempFolder temp;
    const fs::path folder = temp.path() / "saves";
    platform::SharedObjectStore& store = platform::SharedObjectStore::get();
    const fs::path before = store.sharedDirectory();
    TestSaves() { store.setDirectory(folder); }
    ~TestSaves() { store.setDirectory(before); }
    /// The save "mySave" of the game the store is kept for now, once the
    /// store's writes have reached the disk.
    fs::path mySave() const {
        store.settle();
        return store.directory() / platform::SharedObjectStore::fileNameFor("mySave");
    }
};

}  // namespace

TEST_F(SampleGame, TheShrineSavesAndARestartedGameLoadsTheAttributes) {
    TestSaves saves;
    auto& store = saves.store;
    holdUntil("UP", 200, [this] { return heroY() <= 150; });
    holdUntil("RIGHT", 600, [this] { return heroX() >= 334; });
    holdUntil("UP", 200, [] { return ScenarioRunner::gameAttribute("Saved").toBool(); });
    ASSERT_TRUE(ScenarioRunner::gameAttribute("Saved").toBool());
    const int coins = ScenarioRunner::gameAttribute("Coins").toInt();
    EXPECT_EQ(coins, 2);
    // In the folder of the game, named by its configuration's package.
    EXPECT_EQ(store.directory(), saves.folder / "brenic.sample");
    EXPECT_TRUE(fs::exists(saves.mySave()));
    // A new run of the game starts from the initial attributes; F9 loads the
    // save from the file (the store forgets what it held).
    runner.reset();
    store.setDirectory(saves.folder);
    runner = std::make_unique<ScenarioRunner>(e2e::sampleGame());
    runner->frames(2);
    EXPECT_FALSE(ScenarioRunner::gameAttribute("Saved").toBool());
    runner->tap("F9");
    runner->frames(2);
    EXPECT_TRUE(ScenarioRunner::gameAttribute("Saved").toBool());
    EXPECT_EQ(ScenarioRunner::gameAttribute("Coins").toInt(), coins);
}

// F9 puts the player back where F5 saved, with the attributes.
TEST_F(SampleGame, LoadingPutsThePlayerWhereTheSaveWasMade) {
    TestSaves saves;
    holdUntil("UP", 200, [this] { return heroY() <= 150; });
    runner->frames(10);
    const double savedX = heroX(), savedY = heroY();
    runner->tap("F5");
    runner->frames(2);
    ASSERT_TRUE(ScenarioRunner::gameAttribute("Saved").toBool());
    holdUntil("RIGHT", 60, [] { return false; });
    holdUntil("DOWN", 40, [] { return false; });
    runner->frames(10);
    ASSERT_GT(std::hypot(heroX() - savedX, heroY() - savedY), 20) << "the player walked away";
    runner->tap("F9");
    runner->frames(60);
    EXPECT_NEAR(heroX(), savedX, 1);
    EXPECT_NEAR(heroY(), savedY, 1);
    EXPECT_EQ(ScenarioRunner::actorCount("Hero"), 1);
    EXPECT_EQ(ScenarioRunner::sceneID(), 0) << "still the meadow";
}

// F5 tells the player the game was saved: "SAVED" under the heads-up line
// for two seconds, then the band is as it was.
TEST_F(SampleGame, SavingShowsItsNoticeUnderTheLineForTwoSeconds) {
    TestSaves saves;
    runner->frames(10);
    // The band under the line, where the notice stands: white pixels counted.
    const auto whiteInBand = [this] {
        const platform::Image shot = runner->screenshot();
        int white = 0;
        for (int y = 24; y < 44 && y < shot.height; ++y)
            for (int x = 8; x < 160 && x < shot.width; ++x)
                if ((shot.pixels[std::size_t(y) * std::size_t(shot.width) + std::size_t(x)] & 0xFFFFFF) == 0xFFFFFF)
                    ++white;
        return white;
    };
    const int before = whiteInBand();
    runner->tap("F5");
    runner->frames(2);
    ASSERT_TRUE(ScenarioRunner::gameAttribute("Saved").toBool());
    EXPECT_GT(whiteInBand(), before + 40) << "no notice under the line";
    runner->frames(140);
    EXPECT_EQ(whiteInBand(), before) << "the notice stayed";
}

// Two games side by side: the sample game and a copy of it under another
// package. Each keeps its saves in a folder of its own: the second game
// neither loads the first one's save nor writes over it.
TEST_F(SampleGame, TwoGamesSaveSideBySide) {
    TestSaves saves;
    runner->tap("F5");
    runner->frames(2);
    ASSERT_TRUE(ScenarioRunner::gameAttribute("Saved").toBool());
    const fs::path first = saves.mySave();
    const std::string firstSave = e2e::fileText(first);
    ASSERT_FALSE(firstSave.empty());

    const fs::path copy = saves.temp.path() / "another-game";
    fs::copy(e2e::sampleGame(), copy, fs::copy_options::recursive);
    std::string config = e2e::fileText(copy / "config/game-config.json");
    const std::string package = "\"package\": \"brenic.sample\"";
    ASSERT_NE(config.find(package), std::string::npos);
    config.replace(config.find(package), package.size(), "\"package\": \"another.game\"");
    std::ofstream(copy / "config/game-config.json", std::ios::binary) << config;

    restartAndLoad(copy);
    EXPECT_FALSE(ScenarioRunner::gameAttribute("Saved").toBool()) << "the other game loaded the first one's save";
    runner->tap("F5");
    runner->frames(2);
    EXPECT_TRUE(ScenarioRunner::gameAttribute("Saved").toBool());
    EXPECT_EQ(saves.mySave(), saves.folder / "another.game" / "mySave.json");
    EXPECT_TRUE(fs::exists(saves.mySave()));
    EXPECT_EQ(e2e::fileText(first), firstSave) << "the other game wrote over the first one's save";

    // The first game still loads its own.
    restartAndLoad(e2e::sampleGame());
    EXPECT_TRUE(ScenarioRunner::gameAttribute("Saved").toBool());
}

// The golden picture, tests/e2e/golden/meadow-start.png, was written by a
// run with BRENIC_UPDATE_GOLDEN=1 after the frame had been checked by eye:
// the title and the coin count in the pixel font over the meadow.
TEST_F(SampleGame, TheTitleIsDrawnInTheBitmapFont) {
    runner->frames(10);
    EXPECT_TRUE(e2e::matchesGolden(runner->screenshot(), e2e::sourceTree() / "tests/e2e/golden/meadow-start.png"));
}

// Test scene 90: the first tile layer's block ends with bytes that hold no
// whole run; the second block is read from where the stated length ends, so
// its tiles stand where the source puts them.
TEST_F(SampleGame, ATileLayerAfterABlockWithTrailingBytesLoadsWhole) {
    auto after = testSceneTiles(90, "After");
    ASSERT_TRUE(after);
    for (auto [row, col] : {std::pair{0, 0}, {0, 3}, {2, 0}, {2, 3}}) {
        auto tile = after->getTileAt(row, col);
        ASSERT_TRUE(tile) << row << "," << col;
        EXPECT_EQ(tile->tileID, 3);
    }
    EXPECT_FALSE(after->getTileAt(1, 1));
}

// Test scene 91: the shore autotile as the game draws it. Each cell shows the
// four quarter tiles that the autotile format gives its neighbour mask, cut
// from the autotile's template picture; the masks of these cells were worked
// out by hand (a bit is set where that neighbour differs, and a neighbour
// outside the grid sets none). The golden picture of the patch,
// tests/e2e/golden/shore-autotiles.png, was written with
// BRENIC_UPDATE_GOLDEN=1 after the frame had been checked by eye: one pond
// with its shore, not a grid of lone patches.
TEST_F(SampleGame, EachShoreCellShowsTheQuartersOfItsNeighbourMask) {
    using com::corvex::models::scene::Corners;
    auto water = testSceneTiles(91, "Water");
    ASSERT_TRUE(water);
    auto& layer = *water;
    auto shore = layer.getTileAt(0, 0);
    ASSERT_TRUE(shore && shore->autotileFormat);
    const auto& format = *shore->autotileFormat;
    auto variantAt = [&](int row, int col) { return (*(*layer.autotileData)[row].list())[col].toInt(); };

    // The variant the scene file holds is the one the layer works out.
    for (int row = 0; row < layer.numRows; ++row)
        for (int col = 0; col < layer.numCols; ++col) {
            if (!layer.getTileAt(row, col)) continue;
            const int stored = variantAt(row, col);
            layer.updateAutotile(row, col);
            EXPECT_EQ(variantAt(row, col), stored) << "cell " << row << ", " << col;
        }

    auto tileset = shore->parent.lock();
    ASSERT_TRUE(tileset);
    auto picture = platform::decodeImage(e2e::fileBytes(e2e::sampleGame() / "assets/graphics/1x" /
                                                        ("tileset-" + std::to_string(tileset->ID) + "-" +
                                                         std::to_string(shore->tileID) + ".png")));
    ASSERT_TRUE(picture);
    const platform::Image shot = runner->screenshot();
    constexpr int tile = 16, half = 8;
    struct Worked {
        int row, col, mask;
        const char* where;
    };
    const Worked cells[] = {
        {0, 0, 196, "alone in the grid's corner: right, bottom and bottom-right differ"},
        {1, 2, 59, "the block's top-left: the three corners above and left, left and top differ"},
        {2, 3, 0, "the block's middle: all eight neighbours are shore"},
        {2, 7, 255, "alone inside the grid: all eight differ"},
        {3, 4, 142, "beside the spur, under the inner corner: top-right and the three below differ"},
        {2, 4, 66, "above the spur: top-right and right differ"},
    };
    for (const Worked& cell : cells) {
        ASSERT_LT(static_cast<std::size_t>(cell.mask), format.animIndex->size());
        const int variant = (*format.animIndex)[static_cast<std::size_t>(cell.mask)].toInt();
        EXPECT_EQ(variantAt(cell.row, cell.col), variant) << cell.where;
        auto corners = (*format.animCorners)[static_cast<std::size_t>(variant)].objectAs<Corners>();
        ASSERT_TRUE(corners) << cell.where;
        const std::pair<std::shared_ptr<platform::Point>, std::pair<int, int>> quarters[] = {
            {corners->tl, {0, 0}}, {corners->tr, {half, 0}}, {corners->bl, {0, half}}, {corners->br, {half, half}}};
        int wrong = 0;
        for (const auto& [from, to] : quarters)
            for (int y = 0; y < half; ++y)
                for (int x = 0; x < half; ++x) {
                    const std::uint32_t want = picture->at(static_cast<int>(from->x) * half + x,
                                                           static_cast<int>(from->y) * half + y);
                    const std::uint32_t got = shot.at(cell.col * tile + to.first + x, cell.row * tile + to.second + y);
                    if ((want & 0xFFFFFF) != (got & 0xFFFFFF)) ++wrong;
                }
        EXPECT_EQ(wrong, 0) << cell.where << " (mask " << cell.mask << ")";
    }

    platform::Image patch(layer.numCols * tile, layer.numRows * tile);
    for (int y = 0; y < patch.height; ++y)
        for (int x = 0; x < patch.width; ++x) patch.at(x, y) = shot.at(x, y);
    EXPECT_TRUE(e2e::matchesGolden(patch, e2e::sourceTree() / "tests/e2e/golden/shore-autotiles.png", 0, 0));
}
