// The temple's dark cellar played: the lamp found in the hall, the free
// actors of the hall (the lamp, the exit tile) on the screen, and the
// cellar in its own scene, lit only by its torches, its window and the
// lamp the player carries; its walls and floor are lit faces whose
// shadows move as the player walks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "LightTerms.h"
#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/Data.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/BitmapAnimation.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/Animation.h"
#include "com/corvex/models/actor/Sprite.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "game/actors/World.h"
#include "game/actors/YLight.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicEngine.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricLight.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/DrawStackWrapper.h"
#include "game/render/LayerDrawStack.h"
#include "game/render/MapDrawStack.h"
#include "game/render/SectorDrawStack.h"
#include "game/render/Shadow.h"
#include "game/render/SpritePlane.h"
#include "game/render/ActorRecord.h"
#include "game/resources/ResourceHandler.h"
#include "game/world/Wall.h"
#include "game/world/WallFace.h"
#include "game/world/WallIndexData.h"
#include "game/world/WallPlane.h"
#include "game/world/WindowGroup.h"
#include "platform/assets/Image.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Stage.h"
#include "runtime/List.h"
#include "scripts/world/IsoBehaviors.h"
#include "scripts/world/StatuePictures.h"

namespace {

using namespace temple_run;
using game::render::MapDrawStack;

/// The isometric layer's actors on the layers of the shown sector (every
/// actor there but the game's records), with the rectangle each covers on
/// the stage.
std::vector<platform::Rectangle> freeActorsOnScreen() {
    std::vector<platform::Rectangle> out;
    const auto& s = MapDrawStack::currentSectorStack;
    if (!s) return out;
    for (const auto& l : s->layers) {
        if (!l || !l->visible()) continue;
        for (const auto& a : l->population)
            if (a && !std::dynamic_pointer_cast<game::actors::YActor>(a->brenicData) && a->visible() && a->parent())
                out.push_back(a->getBounds(a->stage()));
    }
    return out;
}

/// Whether the picture holds a pixel of that colour (alpha ignored) inside
/// the rectangle.
bool shows(const platform::Image& picture, const platform::Rectangle& r, std::uint32_t rgb) {
    for (int y = std::max(0, int(r.y)); y < std::min(picture.height, int(r.y + r.height) + 1); ++y)
        for (int x = std::max(0, int(r.x)); x < std::min(picture.width, int(r.x + r.width) + 1); ++x)
            if ((picture.at(x, y) & 0xFFFFFF) == rgb) return true;
    return false;
}

/// Every shadow the light casts on the visible walls of the sector, as the
/// corners of its quads.
std::vector<double> shadowsOf(const game::map::Sector& sector, const game::actors::YLight& light) {
    std::vector<double> out;
    for (const auto& w : sector.walls) {
        if (!w || !w->visible || !w->illuminatedBy) continue;
        for (const auto& e : *w->illuminatedBy) {
            const auto copy = e.objectAs<game::actors::YLight>();
            if (!copy || copy->x != light.x || copy->y != light.y || copy->z != light.z) continue;
            for (const auto& s : copy->shadows)
                if (s)
                    for (int k = 0; k < 4; ++k) out.push_back(s->cornerX(k)), out.push_back(s->cornerY(k));
        }
    }
    return out;
}

class DarkRoom : public TempleRun {
protected:
    /// New Game into the hall, the lamp taken from its star.
    void withTheLamp() {
        newGameInTheHall();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(walkTo(1, 1)) << "to the lamp, " << where();
        enter();
        ASSERT_TRUE(flag("Has Lamp"));
    }
    /// Down into the cellar at the cell, as its stair leads there.
    void intoTheCellar(double row, double col) {
        const auto cellar = game::resources::ResourceHandler::getMapData(std::string("Cellar"));
        ASSERT_TRUE(cellar);
        game::actors::World::changeMap(cellar, (col + 0.5) * TILE, (row + 0.5) * TILE, 0);
        ASSERT_TRUE(runner->untilScene(CELLAR, 120)) << "the cellar's own scene";
        arrivedIn("Cellar");
    }
    std::shared_ptr<game::map::Sector> sector() const {
        const auto m = game::map::MapNode::currentMap;
        return m && !m->sectors.empty() ? m->sectors.front() : nullptr;
    }
};

// The lamp on its star in the hall and the gallery's exit tile are on the
// screen, each where the map draw stack puts its floor; the star gives the
// lamp, which the player carries as the current lamp.
TEST_F(DarkRoom, TheHallShowsItsFreeActorsAndTheLampsStarGivesTheLamp) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    const auto shown = freeActorsOnScreen();
    // The hall's lamp, chest, spring, door star, door and their kin.
    EXPECT_GE(shown.size(), 5u);
    const platform::Image frame = runner->screenshot();
    std::vector<platform::Rectangle> lamps;
    for (const auto& r : shown)
        if (shows(frame, r, 0xFFE08A)) lamps.push_back(r);
    ASSERT_EQ(lamps.size(), 1u) << "the lamp's yellow on the screen";

    ASSERT_TRUE(walkTo(1, 1)) << "to the lamp, " << where();
    enter();
    EXPECT_TRUE(flag("Has Lamp"));
    EXPECT_EQ(ScenarioRunner::gameAttribute("Current Lamp").toText(), "Oil Lamp");
    EXPECT_EQ(BrenicEngine::countInventoryByName("Oil Lamp"), 1);
    // In the player's hands, no longer on its star: gone from where it was
    // drawn, and nothing there offers it again.
    EXPECT_EQ(ScenarioRunner::actorCount("Oil Lamp"), 0);
    EXPECT_FALSE(shows(runner->screenshot(), lamps.front(), 0xFFE08A)) << "the lamp still drawn on its star";
    EXPECT_EQ(ScenarioRunner::sceneBehavior("HUD Behavior")->script->getFieldByName("_PromptString").toText(), "");

    // The gallery's exit tile, once the camera shows the gallery.
    ASSERT_TRUE(walkTo(3, 2)) << where();
    ASSERT_TRUE(walkTo(3, 5)) << where();
    ASSERT_TRUE(walkTo(3, 8)) << where();
    runner->frames(40);
    const platform::Image gallery = runner->screenshot();
    bool exit = false;
    for (const auto& r : freeActorsOnScreen()) exit |= shows(gallery, r, 0x48D0A0);
    EXPECT_TRUE(exit) << "the exit tile's green on the screen";
}

// A lost life takes the game back to its last save: the lamp found after
// it lies on its star again and is found again; the lamp found before it
// stays in the player's hands, and its star stays bare, nothing drawn there
// and nothing offered, when the hall is made again after a death or after
// the save is read again by Continue.
TEST_F(DarkRoom, TheLampStaysTakenOnceSavedAndALostLifeBeforeThatGivesItBack) {
    const auto killed = [&] {
        // A blow past any life; the room is made again after the fade.
        com::corvex::behavior::Script::sayToScene(
            "HUD Behavior", "_customBlock_hud_dmgplayer",
            std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(99999.0)}));
        ASSERT_TRUE(runner->until([] { return ScenarioRunner::actorCount("Explorer") == 0; }, 100));
        runner->frames(400);
        madeInTheRoom();
        runner->frames(20);
    };
    const auto lampDrawn = [&] {
        for (const auto& r : freeActorsOnScreen())
            if (shows(runner->screenshot(), r, 0xFFE08A)) return true;
        return false;
    };
    withTheLamp();
    if (HasFatalFailure()) return;
    runner->frames(150);  // the find's pause
    killed();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(flag("Has Lamp")) << "found after the last save";
    EXPECT_EQ(BrenicEngine::countInventoryByName("Oil Lamp"), 0);
    EXPECT_EQ(ScenarioRunner::actorCount("Oil Lamp"), 1);
    EXPECT_TRUE(lampDrawn()) << "back on its star";
    ASSERT_TRUE(walkTo(1, 1)) << "to the lamp, " << where();
    enter();
    ASSERT_TRUE(flag("Has Lamp")) << "found again";
    runner->frames(150);

    // Saved at the atrium's shrine with the lamp, then a life lost.
    ASSERT_TRUE(walkTo(0, 1)) << where();
    leaveThrough("UP", "RIGHT", "Atrium");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(3, 4)) << "to the shrine, " << where();
    enter();
    ASSERT_FALSE(ScenarioRunner::gameAttribute("Load Bit").toBool()) << "saved";
    killed();
    if (HasFatalFailure()) return;
    ASSERT_EQ(mapName(), "Atrium") << "back at the shrine";
    ASSERT_TRUE(walkTo(5, 2)) << where();
    leaveThrough("DOWN", "LEFT", "Room A");
    if (HasFatalFailure()) return;
    // The bare star, after the death and after a reload of the save (out
    // to the title, Continue): nothing drawn on it, and on its cell no
    // prompt and no second lamp for Enter.
    const auto bareStar = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_TRUE(flag("Has Lamp"));
        EXPECT_EQ(BrenicEngine::countInventoryByName("Oil Lamp"), 1);
        EXPECT_EQ(ScenarioRunner::actorCount("Oil Lamp"), 0) << "its star offers the lamp again";
        EXPECT_FALSE(lampDrawn()) << "the lamp drawn on its star";
        ASSERT_TRUE(walkTo(1, 1)) << "onto the star, " << where();
        EXPECT_EQ(com::corvex::behavior::Script::getValueForScene("HUD Behavior", "_PromptString").toText(), "");
        enter();
        EXPECT_EQ(BrenicEngine::countInventoryByName("Oil Lamp"), 1);
        EXPECT_FALSE(hudSaid("You found a lamp!")) << "found again";
    };
    bareStar("after the death");
    toTheTitle();
    if (HasFatalFailure()) return;
    choose(true);
    if (HasFatalFailure()) return;
    arrivedIn("Atrium");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(5, 2)) << where();
    leaveThrough("DOWN", "LEFT", "Room A");
    if (HasFatalFailure()) return;
    runner->frames(20);
    bareStar("after a reload");
}

// The golden pictures tests/e2e/golden/cellar-lamp-1.png to -3.png were
// written by this test with BRENIC_UPDATE_GOLDEN set and looked at before
// they were kept (the HUD's lines at the foot blacked out): the cellar in the torches' and the window's light, the
// lamp's pool of light around the player at three places, the pillar's
// and the statue's shadows turning with it, the statue of Orvane standing
// on its cell, the old engine and the heavy crate by the north wall.
TEST_F(DarkRoom, TheLampLightsTheCellarAndItsShadowsMoveWithThePlayer) {
    withTheLamp();
    if (HasFatalFailure()) return;
    intoTheCellar(2, 3);
    if (HasFatalFailure()) return;
    const auto p = player();
    ASSERT_TRUE(p && p->light) << "the renderer lit the lamp";
    EXPECT_EQ(p->light->radius, 176) << "the lamp's reach";
    EXPECT_TRUE(flag("Using Lamp"));
    const auto s = sector();
    ASSERT_TRUE(s);
    // The cellar's map stores its wall order, which the game restores
    // instead of sorting its walls: the golden pictures, written from the
    // order the game sorted, show it the same.
    ASSERT_TRUE(s->wids);
    EXPECT_EQ(s->wids->size(), 56u);
    for (const auto& d : *s->wids) EXPECT_TRUE(d && !d->wall.expired());

    // The window's light: a light of the sector at the window, on the floor.
    ASSERT_EQ(s->windows.size(), 1u);
    bool windowLight = false;
    for (const auto& l : s->myLights) windowLight |= l && l->autoSun;
    EXPECT_TRUE(windowLight);

    const struct {
        double row, col;
        const char* golden;
    } places[] = {{2, 3, "cellar-lamp-1.png"}, {5, 3, "cellar-lamp-2.png"}, {2, 5, "cellar-lamp-3.png"}};
    std::vector<std::vector<double>> shadows;
    std::vector<platform::Image> pictures;
    for (const auto& at : places) {
        SCOPED_TRACE(at.golden);
        ASSERT_TRUE(walkTo(at.row, at.col)) << where();
        // At the middle of the cell, wherever the walk came to rest within it.
        p->set_gx((at.col + 0.5) * TILE);
        p->set_gy((at.row + 0.5) * TILE);
        runner->frames(10);
        shadows.push_back(shadowsOf(*s, *p->light));
        pictures.push_back(withoutHudLines(runner->screenshot()));
        EXPECT_TRUE(e2e::matchesGolden(pictures.back(), e2e::sourceTree() / "tests/e2e/golden" / at.golden));
        EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    }
    // The pillar and the statue cast the lamp's shadows anew at each place.
    EXPECT_FALSE(shadows[0].empty());
    EXPECT_NE(shadows[0], shadows[1]);
    EXPECT_NE(shadows[1], shadows[2]);
    EXPECT_FALSE(pictures[0].pixels == pictures[1].pixels);
}

/// The live actors of the actor type of that name.
std::vector<std::shared_ptr<com::corvex::models::Actor>> liveOfType(const std::string& name) {
    using com::corvex::behavior::Script;
    std::vector<std::shared_ptr<com::corvex::models::Actor>> out;
    const auto type = Script::getActorTypeByName(name);
    if (!type) return out;
    const auto list = Script::getActorsOfType(type);
    if (!list) return out;
    for (const auto& entry : *list)
        if (const auto a = entry.objectAs<com::corvex::models::Actor>(); a && !a->dead && !a->recycled)
            out.push_back(a);
    return out;
}

/// The mean brightness (the sum of the three channels) of the picture
/// within the rectangle, over the pixels that are not black.
double brightness(const platform::Image& picture, const platform::Rectangle& r) {
    double sum = 0;
    long n = 0;
    for (int y = std::max(0, int(r.y)); y < std::min(picture.height, int(r.y + r.height)); ++y)
        for (int x = std::max(0, int(r.x)); x < std::min(picture.width, int(r.x + r.width)); ++x) {
            const std::uint32_t c = picture.at(x, y);
            sum += double((c >> 16) & 0xFF) + double((c >> 8) & 0xFF) + double(c & 0xFF);
            ++n;
        }
    return n ? sum / double(n) : 0;
}

/// Expects the frame to show the pixel (x, y) of an actor's picture, of
/// colour `base` (0xRRGGBB), as its light pictures make it at the light v:
/// its shadow picture (all 050408) at 1 - v, its light picture's colour
/// `lit` at v.
void expectLit(const platform::Image& frame, const com::corvex::models::Actor& image, int x, int y,
               std::uint32_t base, std::uint32_t lit, double v, const std::string& what) {
    ASSERT_TRUE(image.currAnimation) << what;
    const platform::Point at = image.currAnimation->localToGlobal(platform::Point(0, 0));
    const std::uint32_t c = frame.at(int(std::lround(at.x)) + x, int(std::lround(at.y)) + y);
    const int shade[3] = {0x05, 0x04, 0x08};
    for (int k = 0; k < 3; ++k) {
        const int shift = 16 - 8 * k;
        EXPECT_NEAR(int((c >> shift) & 0xFF),
                    e2e::seenChannel(int((base >> shift) & 0xFF), int((lit >> shift) & 0xFF), shade[k], v), 3)
            << what << ", channel " << k << ", light " << v;
    }
}

// The cellar's actors are lit by the lights near them: its two torches and
// the lamp the player carries. Far from the player the monster engine
// stands in the torches' glow; as the player comes near it brightens, each
// of its faces by the light on its side, its light picture over it and its
// shadow picture fading, as the light model's terms give, and so the chest's
// star on its top face; the seal's mosaic
// and the crates show their levels of light as the rows of their pictures.
TEST_F(DarkRoom, TheCellarsActorsAreLitByTheTorchesAndTheLampNearThem) {
    withTheLamp();
    if (HasFatalFailure()) return;
    intoTheCellar(5, 6);
    if (HasFatalFailure()) return;
    const auto engines = liveOfType("Monster Engine");
    ASSERT_EQ(engines.size(), 1u);
    const auto engine = engines.front();
    EXPECT_TRUE(engine->illuminable);
    EXPECT_EQ(engine->illuminableType, 1) << "lit on its faces by four samples each";
    EXPECT_TRUE(engine->XZLit && engine->YZLit && !engine->XYLit);
    EXPECT_FLOAT_EQ(float(engine->lightLevel), 0.1f);
    // The torches: lights standing on the floor, their flames on the screen.
    const auto torches = liveOfType("Torch");
    ASSERT_EQ(torches.size(), 2u);
    for (const auto& t : torches) EXPECT_TRUE(t->illuminates);
    // The seal's mosaic on the floor, lit in 32 levels on its top face, and
    // the crate by the wall on its south face alone: each the one of its
    // type, its level shown by its image actor.
    std::shared_ptr<com::corvex::models::Actor> mosaic, tiles, crate, boards, westCrate, westBoards;
    for (auto [type, mode, actor, image] :
         {std::tuple{"Seal Mosaic", 3, &mosaic, &tiles}, std::tuple{"Stacked Crate", 5, &crate, &boards},
          std::tuple{"Crate By The West Wall", 6, &westCrate, &westBoards}}) {
        const auto all = liveOfType(type);
        ASSERT_EQ(all.size(), 1u) << type;
        *actor = all.front();
        *image = (*actor)->imageActor.lock();
        ASSERT_TRUE(*image) << type;
        EXPECT_EQ((*actor)->illuminableType, mode) << type;
        EXPECT_EQ((*actor)->lightLevels, 32) << type;
    }
    EXPECT_TRUE(crate->XZLit && !crate->YZLit && !crate->XYLit);
    EXPECT_TRUE(!westCrate->XZLit && westCrate->YZLit && !westCrate->XYLit);
    // The crate stack, lit on both faces, each by a picture of its own.
    const auto stacks = liveOfType("Crate Stack");
    ASSERT_EQ(stacks.size(), 1u);
    const auto stack = stacks.front();
    const auto stackSouth = stack->imageActor.lock(), stackEast = stack->imageActor2.lock();
    ASSERT_TRUE(stackSouth && stackEast);
    EXPECT_EQ(stack->illuminableType, 4);
    EXPECT_TRUE(stack->XZLit && stack->YZLit && !stack->XYLit);
    // The chest's star on the floor, lit on its top face.
    const auto stars = liveOfType("Star Tile");
    ASSERT_EQ(stars.size(), 1u);
    const auto star = stars.front();
    EXPECT_EQ(star->illuminableType, 1);
    EXPECT_TRUE(star->XYLit && !star->XZLit && !star->YZLit);
    // The drain grate, a floor piece with light and shadow actors on its top.
    const auto grates = liveOfType("Drain Grate");
    ASSERT_EQ(grates.size(), 1u);
    const auto grate = grates.front();
    const auto iron = grate->imageActor.lock();
    ASSERT_TRUE(iron);
    EXPECT_EQ(grate->illuminableType, 1);
    EXPECT_TRUE(grate->XYLit && grate->lightActor[16].lock() && grate->lightActor[17].lock());
    const platform::Image first = runner->screenshot();
    bool flame = false;
    for (const auto& r : freeActorsOnScreen()) flame |= shows(first, r, 0xFFF0A0);
    EXPECT_TRUE(flame) << "a torch's flame on the screen";

    const auto p = player();
    ASSERT_TRUE(p);
    // The engine's picture on the stage: its top-left corner and its box.
    auto pictureAt = [&] {
        const auto& anim = engine->currAnimation;
        return anim ? anim->localToGlobal(platform::Point(0, 0)) : platform::Point(-1000, -1000);
    };
    // The player stands at the middle of a cell, and the lamp relights what
    // it lights there, as it does on every step into a cell.
    auto standAt = [&](double row, double col) {
        ASSERT_TRUE(walkTo(row, col)) << where();
        p->set_gx((col + 0.5) * TILE);
        p->set_gy((row + 0.5) * TILE);
        runner->frames(2);
        BrenicEngine::updateAllLights();
        runner->frames(4);
    };
    const struct {
        double row, col;
    } places[] = {{5, 6}, {4, 5}, {4, 7}};
    std::vector<double> seen;
    std::vector<double> light;
    std::vector<int> levels, crateLevels, westLevels;
    std::vector<std::pair<int, int>> stackLevels;
    for (const auto& at : places) {
        SCOPED_TRACE("row " + std::to_string(at.row) + ", column " + std::to_string(at.col));
        standAt(at.row, at.col);
        if (HasFatalFailure()) return;
        for (int face = 0; face < 2; ++face) {
            const double v = e2e::faceLight(engine, face);
            EXPECT_NEAR(engine->lightOpacity[std::size_t(face * 6 + 5)], v, 1e-9) << "face " << face;
            EXPECT_NEAR(engine->lightOpacity[std::size_t(face * 6 + 4)], 1 - v, 1e-9) << "face " << face;
        }
        light.push_back(e2e::faceLight(engine, 0) + e2e::faceLight(engine, 1));
        const double onTheStar = e2e::faceLight(star, 2);
        EXPECT_NEAR(star->lightOpacity[17], onTheStar, 1e-9);
        EXPECT_NEAR(star->lightOpacity[16], 1 - onTheStar, 1e-9);
        const double onTheGrate = e2e::faceLight(grate, 2);
        EXPECT_NEAR(grate->lightOpacity[17], onTheGrate, 1e-9);
        EXPECT_NEAR(grate->lightOpacity[16], 1 - onTheGrate, 1e-9);
        // The mosaic shows its level as its tiles' animation: the row of
        // its picture in that light (a row for every four levels), its red
        // heart at the middle of the cell's diamond.
        const int level = e2e::faceLevel(mosaic, 2);
        EXPECT_EQ(tiles->getAnimation(), std::to_string(level));
        levels.push_back(level);
        const int crateLevel = e2e::faceLevel(crate, 0);
        EXPECT_EQ(boards->getAnimation(), std::to_string(crateLevel));
        crateLevels.push_back(crateLevel);
        EXPECT_EQ(westBoards->getAnimation(), std::to_string(e2e::faceLevel(westCrate, 1)));
        westLevels.push_back(e2e::faceLevel(westCrate, 1));
        const int southLevel = e2e::faceLevel(stack, 0), eastLevel = e2e::faceLevel(stack, 1);
        EXPECT_EQ(stackSouth->getAnimation(), std::to_string(southLevel));
        EXPECT_EQ(stackEast->getAnimation(), std::to_string(eastLevel));
        stackLevels.push_back({southLevel, eastLevel});
        {
            const auto& anim = tiles->currAnimation;
            ASSERT_TRUE(anim);
            const platform::Point m0 = anim->localToGlobal(platform::Point(0, 0));
            const double f = 0.05 + 0.70 * (level / 4) / 8.0;
            const std::uint32_t heart = (std::uint32_t(0xa8 * f) << 16) | (std::uint32_t(0x40 * f) << 8) |
                                        std::uint32_t(0x30 * f);
            const platform::Image shot = runner->screenshot();
            EXPECT_EQ(shot.at(int(std::lround(m0.x)) + 32, int(std::lround(m0.y)) + 16) & 0xFFFFFF, heart)
                << "the mosaic's heart in level " << level;
            // A board of the crate's south face in its row of light.
            ASSERT_TRUE(boards->currAnimation);
            const platform::Point c0 = boards->currAnimation->localToGlobal(platform::Point(0, 0));
            const double g = 0.05 + 0.80 * (crateLevel / 4) / 8.0;
            const std::uint32_t board = (std::uint32_t(0x8a * g) << 16) | (std::uint32_t(0x5a * g) << 8) |
                                        std::uint32_t(0x30 * g);
            EXPECT_EQ(shot.at(int(std::lround(c0.x)) + 16, int(std::lround(c0.y)) + 44) & 0xFFFFFF, board)
                << "the crate's board in level " << crateLevel;
            // The crate stack's two pictures, a board of each face in its
            // face's row of light.
            for (const auto& [image, level, x, y, rgb] :
                 {std::tuple{stackSouth, southLevel, 16, 44, 0x8a5a30u}, std::tuple{stackEast, eastLevel, 48, 40, 0x6a4424u}}) {
                ASSERT_TRUE(image->currAnimation);
                const platform::Point p0 = image->currAnimation->localToGlobal(platform::Point(0, 0));
                const double f = 0.05 + 0.80 * (level / 4) / 8.0;
                const std::uint32_t expected = (std::uint32_t(((rgb >> 16) & 0xFF) * f) << 16) |
                                               (std::uint32_t(((rgb >> 8) & 0xFF) * f) << 8) |
                                               std::uint32_t((rgb & 0xFF) * f);
                EXPECT_EQ(shot.at(int(std::lround(p0.x)) + x, int(std::lround(p0.y)) + y) & 0xFFFFFF, expected)
                    << "the crate stack's face in level " << level;
            }
        }
        const platform::Point at0 = pictureAt();
        const platform::Image frame = runner->screenshot();
        seen.push_back(brightness(frame, platform::Rectangle(at0.x, at0.y, 24, 14)));
        // A pixel of each lit picture as the frame shows it, in the colours
        // of the picture and of its light picture: each face's metal of the
        // engine ('m' of its picture), the star's gold ('o'), a bar of the
        // grate, whose light and shadow actors lie over it.
        for (int face = 0; face < 2; ++face)
            expectLit(frame, *engine, face == 0 ? 6 : 12, 1, 0x6e6478, 0xaf9c91, e2e::faceLight(engine, face),
                      "the engine's face " + std::to_string(face));
        expectLit(frame, *star, 8, 3, 0xc08020, 0xe0ba78, onTheStar, "the star");
        expectLit(frame, *iron, 32, 16, 0x5a5458, 0xa49787, onTheGrate, "the grate");
        EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    }
    EXPECT_GT(light[1], light[0] + 0.2) << "the lamp nearer";
    EXPECT_GT(seen[1], seen[0] * 1.2) << "the engine brighter with the lamp beside it";
    EXPECT_NE(levels[0], levels[1]) << "the mosaic's light follows the lamp";
    EXPECT_LT(crateLevels[0], crateLevels[1]) << "and the crate's";
    EXPECT_NE(westLevels[0], westLevels[1]) << "and the west crate's";
    EXPECT_LT(stackLevels[1].second, stackLevels[2].second) << "the stack's east face lit from the east alone";
}

/// The statues the room's renderer shows.
const scripts::world::StatuePictures* statuesShown() {
    const auto r = sceneBehavior<scripts::Design_208_208_IsometricRenderer>("Isometric Renderer");
    return r ? &r->statues() : nullptr;
}

/// Where the grid point (gx, gy, gz) of the current map stands on the stage,
/// by the projection alone: the grid origin where the draw stack's layer
/// puts it, a pixel of gx right and half a pixel down, of gy left and half
/// down, of gz up.
platform::Point onStage(double gx, double gy, double gz) {
    const auto& map = *game::map::MapNode::currentMap;
    const auto& layer = MapDrawStack::currentSectorStack->layers.front();
    const platform::Point origin = layer->actors->localToGlobal(
        platform::Point(map.tileSize * map.height + map.margin_x, map.tileDepth * map.depth + map.margin_y));
    return platform::Point(origin.x + gx - gy, origin.y + 0.5 * (gx + gy) - gz);
}

// The statue of Orvane stands on its cell in the lit cellar: its picture
// (the statue's unlit stone, two cells wide with the figure in the middle)
// on the screen centred over the middle of its cell, its foot on the
// cell's floor, as the projection alone puts it. What stands nearer covers
// it: the sides of its plinth its foot, the crate stack east of it the
// right of its lower half (the depth order test below holds the whole
// frame to that); its head and its left side above the plinth are seen
// as the player walks about the room before it. Its own wall casts its
// shadow.
TEST_F(DarkRoom, TheStatueOfOrvaneStandsInTheCellar) {
    withTheLamp();
    if (HasFatalFailure()) return;
    intoTheCellar(2, 3);
    if (HasFatalFailure()) return;
    runner->frames(5);
    const auto* statues = statuesShown();
    ASSERT_TRUE(statues);
    ASSERT_EQ(statues->shown().size(), 1u) << "the statue of Orvane";
    const auto statue = statues->shown().front().statue.lock();
    ASSERT_TRUE(statue && statue->diffuse);
    const auto cell = statue->node.lock();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->gridr, 3);
    EXPECT_EQ(cell->gridc, 6);
    EXPECT_TRUE(statue->spwall) << "the statue's own wall, which casts its shadow";
    const auto& picture = *statue->diffuse;
    for (const auto& at : {std::pair{2.0, 3.0}, std::pair{5.0, 3.0}, std::pair{4.0, 5.0}}) {
        SCOPED_TRACE("the player at row " + std::to_string(at.first) + ", column " + std::to_string(at.second));
        ASSERT_TRUE(walkTo(at.first, at.second)) << where();
        runner->frames(10);
        const platform::Image frame = runner->screenshot();
        // The middle of the cell's floor, where the statue's foot stands.
        const platform::Point foot = onStage((cell->gridc + 0.5) * TILE, (cell->gridr + 0.5) * TILE, cell->gridl * TILE);
        const int left = int(std::lround(foot.x)) - picture.width() / 2, top = int(std::lround(foot.y)) - picture.height();
        // The figure's pixels left of its middle, above the height of its
        // plinth's sides at its left edge (three quarters of a cell's depth
        // above its foot).
        long figure = 0, seen = 0;
        for (int y = 0; y < picture.height() - 3 * TILE / 4; ++y)
            for (int x = 0; x < picture.width() / 2; ++x) {
                const std::uint32_t px = picture.getPixel32(x, y);
                if ((px >> 24) != 0xFF) continue;
                ++figure;
                if (left + x >= 0 && top + y >= 0 && left + x < frame.width && top + y < frame.height)
                    seen += (frame.at(left + x, top + y) & 0xFFFFFF) == (px & 0xFFFFFF);
            }
        EXPECT_GT(figure, 120) << "the figure's left half";
        EXPECT_GT(double(seen), 0.95 * double(figure)) << seen << " of " << figure << " pixels of the statue";
        EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    }
}

// Beside the old engine by the north wall stands a heavy crate, a light
// blocker. With the player east of them the lamp stands on the side of both
// of the engine's faces, within reach, but the crate stands between: the
// faces show only the engine's own dim level. Taken out of the blockers,
// the crate lets the lamp's light through, and the faces show it as the
// light model's terms give. The old engine's light pictures are given
// before its set-up makes it an actor of the room (its meta actor lists
// "Lit Two Faces" first): it keeps them, and its own level.
TEST_F(DarkRoom, AHeavyCrateKeepsTheLampsLightFromTheOldEngineBehindIt) {
    withTheLamp();
    if (HasFatalFailure()) return;
    intoTheCellar(2, 3);
    if (HasFatalFailure()) return;
    const auto olds = liveOfType("Old Engine");
    ASSERT_EQ(olds.size(), 1u);
    const auto old = olds.front();
    const auto crates = liveOfType("Heavy Crate");
    ASSERT_EQ(crates.size(), 1u);
    const auto crate = crates.front();
    EXPECT_TRUE(BrenicEngine::isLightBlocker(crate)) << "its blocker kept after its set-up";
    EXPECT_EQ(old->illuminableType, 1);
    EXPECT_FLOAT_EQ(float(old->lightLevel), 0.1f) << "its own level kept through its set-up";
    for (int face = 0; face < 2; ++face)
        for (int slot : {4, 5})
            EXPECT_TRUE(game::iso::IsometricActor::getLightImage(old, face, slot))
                << "face " << face << ", slot " << slot << ": its pictures kept through its set-up";
    const auto p = player();
    ASSERT_TRUE(p);
    ASSERT_TRUE(walkTo(2, 5)) << where();
    ASSERT_TRUE(walkTo(2, 7)) << where();
    p->set_gx(7.5 * TILE);
    p->set_gy(2.5 * TILE);
    auto relight = [&] {
        runner->frames(2);
        BrenicEngine::updateAllLights();
        runner->frames(4);
    };
    relight();
    // The engine's metal on each face ('m' of its picture: its left face at
    // x 6, its right at x 12).
    const int pixelOf[2] = {6, 12};
    const char* faceName[2] = {"south", "east"};
    for (int face = 0; face < 2; ++face)
        EXPECT_GT(e2e::faceSum(old, face), 0.3) << "the lamp on the " << faceName[face] << " face's side, within reach";
    for (const bool blocking : {true, false, true}) {
        SCOPED_TRACE(blocking ? "the crate a light blocker" : "the crate no light blocker");
        BrenicEngine::setLightBlocker(crate, blocking);
        relight();
        const platform::Image frame = runner->screenshot();
        for (int face = 0; face < 2; ++face) {
            const double v = blocking ? old->lightLevel : e2e::faceLight(old, face);
            EXPECT_NEAR(old->lightOpacity[std::size_t(face * 6 + 5)], v, 1e-9) << faceName[face];
            expectLit(frame, *old, pixelOf[face], 1, 0x6e6478, 0xaf9c91, v,
                      std::string("the old engine's ") + faceName[face] + " face");
        }
    }
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

/// What an independent drawing of the frame puts at each stage pixel: the
/// nearest opaque pixel of every wall face and actor drawn, nearness being
/// x + y + z of the pixel's grid point (the view looks along -(1, 1, 1));
/// a face's pixel at the point of its plane, an actor's at its grid point.
struct ZBuffer {
    int width, height;
    std::vector<double> depth, second;
    std::vector<std::uint32_t> colour;
    ZBuffer(int w, int h)
        : width(w), height(h), depth(std::size_t(w) * h, -1e300), second(std::size_t(w) * h, -1e300),
          colour(std::size_t(w) * h, 0) {}
    void put(int x, int y, double d, std::uint32_t c) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        const std::size_t i = std::size_t(y) * width + x;
        if (d > depth[i]) {
            second[i] = depth[i];
            depth[i] = d;
            colour[i] = c;
        } else if (d > second[i]) {
            second[i] = d;
        }
    }
};

// A frame of the lit cellar against the same walls and actors drawn into a
// z-buffer (an actor's picture upright on its grid point, a floor piece's
// flat on its floor, a wall piece's on its cell's box): wherever one opaque picture lies clearly nearer than any other
// (by more than a third of a cell), the frame shows its pixel; where a
// translucent one is nearest (the window's glass) nothing is compared.
TEST_F(DarkRoom, AFrameShowsTheNearestOfItsWallsAndActorsAsAZBufferDrawsThem) {
    withTheLamp();
    if (HasFatalFailure()) return;
    intoTheCellar(2, 3);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(4, 4)) << where();
    runner->frames(10);
    const platform::Image frame = runner->screenshot();
    const auto& stack = MapDrawStack::currentSectorStack;
    ASSERT_TRUE(stack);
    ZBuffer z(frame.width, frame.height);
    int faces = 0, actors = 0;
    for (const auto& layer : stack->layers) {
        if (!layer || !layer->visible()) continue;
        for (const auto& w : stack->wallWrappers) {
            const auto face = w && w->wall ? w->wall : nullptr;
            if (!face || !face->instance || face->instance->parent() != layer->walls.get() || !face->image_light)
                continue;
            const platform::Point at = face->instance->img->localToGlobal(platform::Point(0, 0));
            const auto& img = *face->image_light;
            for (int r = 0; r < img.height(); ++r)
                for (int c = 0; c < img.width(); ++c) {
                    const std::uint32_t px = img.getPixel32(c, r);
                    if ((px >> 24) == 0) continue;
                    const double X = c + face->x, Y = r + face->y;
                    const double u = face->reverse_s(X, Y), v = face->reverse_t(X, Y);
                    const double d = face->v0_x + face->v0_y + face->v0_z + u * (face->gb1_x + face->gb1_y + face->gb1_z) +
                                     v * (face->gb2_x + face->gb2_y + face->gb2_z);
                    z.put(int(std::floor(at.x + 0.5)) + c, int(std::floor(at.y + 0.5)) + r, d, px);
                }
            ++faces;
        }
        for (const auto& a : layer->population) {
            game::render::stack::ActorRecord rec;
            if (!a || !a->visible() || !a->parent() || !game::render::stack::readRecord(*a, rec)) continue;
            const platform::Point at = a->localToGlobal(platform::Point(0, 0));
            platform::BitmapData alone(frame.width, frame.height, true, 0u);
            const platform::Matrix m(1, 0, 0, 1, at.x, at.y);
            alone.draw(*a, &m);
            // Where the grid point stands on the stage: an upright picture's
            // pixel h rows above it shows the point h above the grid point; a
            // floor piece's pixel lies on the floor, nearer by two for every
            // row down the screen (just above the floor beneath it); a wall
            // piece's pixel lies on the front of its cell's box, the nearest
            // point of the box along the view.
            const auto& map = *game::map::MapNode::currentMap;
            const platform::Point origin = layer->actors->localToGlobal(
                platform::Point(map.tileSize * map.height + map.margin_x, map.tileDepth * map.depth + map.margin_y));
            const double footY = origin.y + 0.5 * (rec.gx + rec.gy) - rec.gz;
            const auto owner = a->owner.lock();
            const std::int32_t kind = owner ? owner->isometricType : game::iso::IsometricActor::ACTOR;
            auto depthAt = [&](int x, int y) {
                if (kind == game::iso::IsometricActor::FLOOR) return rec.gridSum() + 2 * (y - footY) + 1;
                if (kind != game::iso::IsometricActor::WALL) return rec.gridSum() + (footY - y);
                // The point of the pixel at z 0, then along (1, 1, 1) to the box's front.
                const double u = x - origin.x, v = 2 * (y - origin.y);
                const double p[3] = {0.5 * (v + u), 0.5 * (v - u), 0};
                const double low[3] = {rec.gx, rec.gy, rec.gz},
                             high[3] = {rec.gx + map.tileSize, rec.gy + map.tileSize, rec.gz + map.tileDepth};
                double from = -1e300, to = 1e300;
                for (int k = 0; k < 3; ++k) from = std::max(from, low[k] - p[k]), to = std::min(to, high[k] - p[k]);
                return from <= to ? p[0] + p[1] + p[2] + 3 * to : rec.gridSum();
            };
            for (int y = 0; y < frame.height; ++y)
                for (int x = 0; x < frame.width; ++x)
                    if (const std::uint32_t px = alone.getPixel32(x, y); (px >> 24) != 0) z.put(x, y, depthAt(x, y), px);
            ++actors;
        }
    }
    // The statues, upright pictures standing on the middle of their cells.
    const auto* statues = statuesShown();
    ASSERT_TRUE(statues);
    for (const auto& shown : statues->shown()) {
        const auto statue = shown.statue.lock();
        const auto cell = statue ? statue->node.lock() : nullptr;
        if (!cell || !statue->diffuse) continue;
        const double gx = (cell->gridc + 0.5) * TILE, gy = (cell->gridr + 0.5) * TILE, gz = cell->gridl * TILE;
        const platform::Point foot = onStage(gx, gy, gz);
        const auto& picture = *statue->diffuse;
        const int left = int(std::lround(foot.x)) - picture.width() / 2, top = int(std::lround(foot.y)) - picture.height();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (const std::uint32_t px = picture.getPixel32(x, y); (px >> 24) != 0)
                    z.put(left + x, top + y, gx + gy + gz + (foot.y - (top + y)), px);
        ++actors;
    }
    EXPECT_GT(faces, 20);
    EXPECT_GE(actors, 4) << "the player, the engine, the chest's star, the statue";
    // The heads-up lines stand over the world at the top and the foot.
    long checked = 0, wrong = 0;
    for (int y = 40; y < frame.height - 30; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const std::size_t i = std::size_t(y) * frame.width + x;
            // A translucent nearest picture (the window's glass) blends.
            if (z.depth[i] < -1e299 || z.depth[i] - z.second[i] < TILE / 3 || (z.colour[i] >> 24) != 0xFF) continue;
            ++checked;
            wrong += (frame.at(x, y) & 0xFFFFFF) != (z.colour[i] & 0xFFFFFF);
        }
    EXPECT_GT(checked, 20000);
    EXPECT_LT(double(wrong), 0.002 * double(checked)) << wrong << " of " << checked << " pixels";
}

// The cellar's loading reads the sprites its placements' actors will show
// ahead of them: a lit piece's 33 pictures of light levels come over frames
// of their own, a bounded number a frame, not with the piece's placement and
// its image actors; a sprite is filed (where actors find it) complete, one a
// frame at most.
TEST_F(DarkRoom, TheCellarsLoadingReadsItsPiecesSpritesAheadOneAFrame) {
    using game::resources::ResourceHandler;
    newGameInTheHall();
    if (HasFatalFailure()) return;
    const auto data = com::corvex::Data::instance;
    ASSERT_TRUE(data && data->resources && data->resources->map);
    const auto& filed = *data->resources->map;
    const auto sprites = [&filed] {
        std::vector<std::shared_ptr<com::corvex::models::actor::Sprite>> out;
        for (const auto& [id, v] : filed)
            if (auto s = v.objectAs<com::corvex::models::actor::Sprite>()) out.push_back(s);
        return out;
    };
    const std::size_t before = sprites().size();
    const auto cellar = ResourceHandler::getMapData(std::string("Cellar"));
    ASSERT_TRUE(cellar);
    game::actors::World::changeMap(cellar, 2.5 * TILE, 1.5 * TILE, 0);
    ASSERT_TRUE(runner->until([] { return ScenarioRunner::actorCount("Explorer") == 0; }, 120)) << "the room left";
    std::size_t last = before, most = 0, aheadFrames = 0, inSteps = 0;
    std::int32_t lastIndex = ResourceHandler::cIndex;
    // The frames after which a sprite was still being read, by its ID.
    std::map<std::int32_t, std::size_t> partFrames;
    int frames = 0;
    for (; frames < 400 && ScenarioRunner::actorCount("Explorer") == 0; ++frames) {
        const auto was = sprites();
        runner->frames(1);
        const auto now = sprites();
        const std::int32_t index = ResourceHandler::cIndex;
        most = std::max(most, now.size() - last);
        if (const std::int32_t part = ResourceHandler::spriteInStepsID(); part >= 0) {
            ++partFrames[part];
            EXPECT_EQ(index, lastIndex) << "placement " << lastIndex << " made while sprite " << part << " was read";
        }
        if (index != lastIndex) {
            EXPECT_EQ(now.size(), last) << "the frame of placement " << lastIndex << " read its own sprites";
        } else if (now.size() > last) {
            ++aheadFrames;
            for (const auto& s : now) {
                if (std::find(was.begin(), was.end(), s) != was.end()) continue;
                const std::size_t pictures = s->animations ? s->animations->size() : 0;
                const std::size_t steps = std::max<std::size_t>(
                    1, (pictures + ResourceHandler::MOST_PICTURES_A_FRAME - 1) / ResourceHandler::MOST_PICTURES_A_FRAME);
                inSteps += steps > 1;
                EXPECT_EQ(partFrames[s->ID] + 1, steps) << "the frames that read sprite " << s->name << " ("
                                                         << pictures << " pictures)";
            }
        }
        last = now.size(), lastIndex = index;
    }
    ASSERT_LT(frames, 400) << "the cellar loaded";
    arrivedIn("Cellar");
    EXPECT_EQ(most, 1u) << "one sprite a frame at most";
    // The monster engine, the torch, the mosaic, the crates and their boards,
    // the grate with its light and shadow, the old engine: read here, ahead.
    EXPECT_GE(last - before, 8u);
    EXPECT_EQ(aheadFrames, last - before);
    // The lit pieces' sprites of 33 pictures: the mosaic, the crate stack,
    // the crates' boards.
    EXPECT_GE(inSteps, 3u);
}

// A sprite that the registry reads whole while the loading is reading it in
// steps (an actor of its type made meanwhile) is filed once, the registry's:
// the loading lets its own reading go and goes on.
TEST_F(DarkRoom, ASpriteReadWholeWhileTheLoadingReadsItInStepsIsFiledOnce) {
    using game::resources::ResourceHandler;
    newGameInTheHall();
    if (HasFatalFailure()) return;
    const auto data = com::corvex::Data::instance;
    ASSERT_TRUE(data && data->resources && data->resources->map);
    const auto cellar = ResourceHandler::getMapData(std::string("Cellar"));
    ASSERT_TRUE(cellar);
    game::actors::World::changeMap(cellar, 2.5 * TILE, 1.5 * TILE, 0);
    ASSERT_TRUE(runner->until([] { return ResourceHandler::spriteInStepsID() >= 0; }, 400)) << "no sprite in steps";
    const std::int32_t id = ResourceHandler::spriteInStepsID();
    EXPECT_FALSE(data->resources->exists(id)) << "filed half read";
    const auto whole = data->resources->get(id).objectAs<com::corvex::models::actor::Sprite>();
    ASSERT_TRUE(whole && whole->animations);
    for (const auto& [animID, v] : *whole->animations) {
        const auto a = v.objectAs<com::corvex::models::actor::Animation>();
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->graphicsLoaded) << whole->name << " " << animID;
    }
    runner->frames(1);
    EXPECT_NE(ResourceHandler::spriteInStepsID(), id);
    ASSERT_TRUE(runner->until([] { return ScenarioRunner::actorCount("Explorer") == 1; }, 400)) << "the cellar loaded";
    arrivedIn("Cellar");
    EXPECT_EQ(data->resources->get(id).objectAs<com::corvex::models::actor::Sprite>(), whole);
}

// The cellar without the lamp stays dark: its renderer draws nothing, and
// the way back up returns to the rooms' scene.
TEST_F(DarkRoom, WithoutTheLampTheCellarIsDarkAndItsStairLeadsBack) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    intoTheCellar(1, 2);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(player()->light);
    const auto renderer = ScenarioRunner::sceneBehavior("Isometric Renderer");
    ASSERT_TRUE(renderer);
    EXPECT_TRUE(renderer->script->getProperty("_InDark").toBool());
    ASSERT_TRUE(walkTo(0, 2)) << where();
    runner->press("UP");
    runner->press("RIGHT");
    runner->until([] { return mapName() == "Atrium"; }, 300);
    runner->release("UP");
    runner->release("RIGHT");
    arrivedIn("Atrium");
    if (HasFatalFailure()) return;
    EXPECT_EQ(ScenarioRunner::sceneID(), ROOM);
}

}  // namespace
