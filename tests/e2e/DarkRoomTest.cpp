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
#include <vector>

#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/World.h"
#include "game/actors/YLight.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/LayerDrawStack.h"
#include "game/render/MapDrawStack.h"
#include "game/render/SectorDrawStack.h"
#include "game/render/Shadow.h"
#include "game/render/stack/ActorRecord.h"
#include "game/resources/ResourceHandler.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "game/render/DrawStackWrapper.h"
#include "game/world/Wall.h"
#include "game/world/WallFace.h"
#include "game/world/WindowGroup.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Stage.h"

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

/// The picture with the HUD's message lines at its foot blacked out: they
/// come and go with the game timer's words, which are no part of the room.
platform::Image withoutHudLines(platform::Image picture) {
    for (int y = std::max(0, picture.height - 30); y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) picture.at(x, y) = 0xFF000000u;
    return picture;
}

class DarkRoom : public TempleRun {
protected:
    /// New Game into the hall, the lamp taken from its star.
    void withTheLamp() {
        toTheTitle();
        if (HasFatalFailure()) return;
        choose(false);
        if (HasFatalFailure()) return;
        arrivedIn("Room A");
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
    toTheTitle();
    if (HasFatalFailure()) return;
    choose(false);
    if (HasFatalFailure()) return;
    arrivedIn("Room A");
    if (HasFatalFailure()) return;
    const auto shown = freeActorsOnScreen();
    // The hall's lamp, chest, spring, door star, door and their kin.
    EXPECT_GE(shown.size(), 5u);
    const platform::Image frame = runner->screenshot();
    bool lamp = false;
    for (const auto& r : shown) lamp |= shows(frame, r, 0xFFE08A);
    EXPECT_TRUE(lamp) << "the lamp's yellow on the screen";

    ASSERT_TRUE(walkTo(1, 1)) << "to the lamp, " << where();
    enter();
    EXPECT_TRUE(flag("Has Lamp"));
    EXPECT_EQ(ScenarioRunner::gameAttribute("Current Lamp").toText(), "Oil Lamp");
    EXPECT_EQ(BrenicEngine::countInventoryByName("Oil Lamp"), 1);
    enter();
    EXPECT_EQ(BrenicEngine::countInventoryByName("Oil Lamp"), 1) << "one lamp";

    // The gallery's exit tile, once the camera shows the gallery.
    ASSERT_TRUE(walkTo(3, 2)) << "round the pillar, " << where();
    ASSERT_TRUE(walkTo(3, 5)) << where();
    ASSERT_TRUE(walkTo(3, 8)) << where();
    runner->frames(40);
    const platform::Image gallery = runner->screenshot();
    bool exit = false;
    for (const auto& r : freeActorsOnScreen()) exit |= shows(gallery, r, 0x48D0A0);
    EXPECT_TRUE(exit) << "the exit tile's green on the screen";
}

// The golden pictures tests/e2e/golden/cellar-lamp-1.png to -3.png were
// written by this test with BRENIC_UPDATE_GOLDEN set and looked at before
// they were kept (the HUD's lines at the foot blacked out): the cellar in the torches' and the window's light, the
// lamp's pool of light around the player at three places, the pillar's
// and the statue's shadows turning with it.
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
// z-buffer: wherever one opaque picture lies clearly nearer than any other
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
            for (int y = 0; y < frame.height; ++y)
                for (int x = 0; x < frame.width; ++x)
                    if (const std::uint32_t px = alone.getPixel32(x, y); (px >> 24) != 0) z.put(x, y, rec.gridSum(), px);
            ++actors;
        }
    }
    EXPECT_GT(faces, 20);
    EXPECT_GE(actors, 3) << "the player, the engine, the chest's star";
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

// The cellar without the lamp stays dark: its renderer draws nothing, and
// the way back up returns to the rooms' scene.
TEST_F(DarkRoom, WithoutTheLampTheCellarIsDarkAndItsStairLeadsBack) {
    toTheTitle();
    if (HasFatalFailure()) return;
    choose(false);
    if (HasFatalFailure()) return;
    arrivedIn("Room A");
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
