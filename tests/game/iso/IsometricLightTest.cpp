// The light system: the relight flags, the dispatch by mode, the per-light
// terms and face tests, the light-image modes 0 to 2 (opacities per plane
// and slot) and the animation-level modes 3 to 6.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/graphics/G.h"
#include "game/iso/IsoStage.h"
#include "game/iso/StageMap.h"
#include "platform/display/Graphics.h"

namespace {

using namespace iso_test;

constexpr double PI = 3.14159265358979323846;

struct Lighting : IsoStage {
    ActorTypePtr body, glow, levels;
    void SetUp() override {
        IsoStage::SetUp();
        body = type(1, 16, 16);
        glow = type(2, 16, 16, 0xFFFFFFFFu);
        std::vector<std::string> names;
        for (int i = 0; i <= 32; ++i) names.push_back(std::to_string(i));
        levels = type(3, 16, 16, 0xFF000000u, names);
    }
    /// A light without direction at the grid point, reach, fall-off
    /// exponent and power as given.
    ActorPtr lamp(double x, double y, double z, double reach = 100, double specular = 1, double power = 1) {
        ActorPtr l = actor(body, x, y);
        IsometricActor::makeIsometric(l, 0, nullptr);
        l->gridZ = z;
        l->lightReach = reach;
        l->lightSpecular = specular;
        l->lightPower = power;
        IsometricActor::registerLightF(l);
        return l;
    }
    /// A mode-0 actor (minimum light 0) with light actors on slots 0 to 4
    /// of the top face.
    ActorPtr litTop(double x, double y) {
        ActorPtr a = actor(body, x, y);
        IsometricActor::makeIsometric(a, 0, body);
        IsometricActor::registerIlluminable(a);
        a->lightLevel = 0;
        for (std::int32_t slot = 0; slot <= 4; ++slot) IsometricActor::setLightActor(a, glow, 2, slot);
        return a;
    }
    static std::vector<double> top(const ActorPtr& a) {
        std::vector<double> out;
        for (std::int32_t slot = 0; slot <= 4; ++slot) out.push_back(IsometricActor::getLightOpacity(a, 2, slot));
        return out;
    }
    /// An actor of a level mode: its image actor shows the light level.
    ActorPtr levelled(double x, double y, void (*registerMode)(const ActorPtr&)) {
        ActorPtr a = actor(body, x, y);
        IsometricActor::makeIsometric(a, 0, levels);
        registerMode(a);
        a->lightLevel = 0;
        return a;
    }
    static std::string shown(const ActorPtr& a) { return IsometricActor::getImageActor(a)->getAnimation(); }
};

void expectAll(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-12) << "slot " << i;
}

TEST_F(Lighting, FlagsForTheNextFrame) {
    IsometricLight::updateAllLights();
    EXPECT_TRUE(DrawStack::updateLights);

    DrawStack::setViewWidth(100);
    DrawStack::setCameraX(100);
    struct Case {
        double x;
        bool still, movingLeft;
    } cases[] = {{99, false, true}, {67, false, false}, {68, false, true}, {200, false, false},
                 {199, true, true}, {100, true, true}};
    std::vector<ActorPtr> actors;
    for (const Case& c : cases) {
        actors.push_back(actor(body, c.x, 10));
        IsometricActor::makeIsometric(actors.back(), 0, body);
    }
    ActorPtr hidden = actor(body, 150, 10);
    IsometricActor::makeIsometric(hidden, 0, body);
    IsometricActor::setSectorData(hidden, {3});

    for (bool moving : {false, true}) {
        SCOPED_TRACE(moving);
        for (const ActorPtr& a : IsometricActor::isometricRegistry) a->lightUpdateFlag = false;
        DrawStack::updateLights = false;
        DrawStack::movingCamera = moving;
        DrawStack::xDir = -0.5;
        IsometricLight::updateViewboxLights();
        EXPECT_TRUE(DrawStack::updateLights);
        for (std::size_t i = 0; i < actors.size(); ++i)
            EXPECT_EQ(actors[i]->lightUpdateFlag, moving ? cases[i].movingLeft : cases[i].still) << cases[i].x;
        EXPECT_FALSE(hidden->lightUpdateFlag);
    }
    // A move toward +x, or one of -0.01, widens nothing.
    for (double dir : {0.5, -0.01}) {
        actors[0]->lightUpdateFlag = false;
        DrawStack::xDir = dir;
        IsometricLight::updateViewboxLights();
        EXPECT_FALSE(actors[0]->lightUpdateFlag) << dir;
    }
    IsometricLight::updateAllLights();
    for (const ActorPtr& a : IsometricActor::isometricRegistry) EXPECT_TRUE(a->lightUpdateFlag);
}

TEST_F(Lighting, TheDispatchByModeAndItsErrors) {
    ActorPtr odd = litTop(10, 10);
    odd->illuminableType = 7;
    IsometricLight::doOneLightUpdate(odd);
    ASSERT_EQ(codes(), std::vector<std::string>{"IL02"});
    EXPECT_EQ((*DrawStack::errorStrings)[0].toText(),
              "IL02: Actor " + odd->toString() + " is set as illuminable, but mode is invalid: 7");

    // The loop goes on after an actor of no mode.
    odd->illuminableType = -1;
    ActorPtr fine = litTop(60, 10);
    IsometricActor::setLightOpacity(fine, 2, 4, 0.3);
    IsometricLight::doLightUpdate();
    EXPECT_EQ(codes(), (std::vector<std::string>{"IL02", "IL05"}));
    EXPECT_EQ(IsometricActor::getLightOpacity(fine, 2, 4), 1);  // no light: 1 - level

    // Forced: a mode-3 actor is lit without its Lit member; a mode-0 actor
    // with no light image or actor is skipped without a report.
    DrawStack::resetErrors();
    ActorPtr level = levelled(100, 10, IsometricActor::registerIlluminable32);
    level->lightLevel = 0.5;
    EXPECT_FALSE(level->Lit);
    ActorPtr bare = actor(body, 120, 10);
    IsometricActor::makeIsometric(bare, 0, body);
    IsometricActor::registerIlluminable(bare);
    odd->illuminableType = 0;
    IsometricLight::forceLightUpdate();
    EXPECT_EQ(shown(level), "16");
    EXPECT_TRUE(codes().empty());

    IsometricLight::illuminateActor0(bare);
    IsometricLight::illuminateActor1(bare);
    IsometricLight::illuminateActor2(bare);
    IsometricLight::illuminateActor3(bare);
    IsometricLight::illuminateActor4(bare);
    IsometricLight::illuminateActor5(bare);
    IsometricLight::illuminateActor6(bare);
    EXPECT_EQ(codes(), (std::vector<std::string>{"IL04", "IL03", "IL01", "IL06", "IL07", "IL08", "IL09"}));
    EXPECT_EQ((*DrawStack::errorStrings)[0].toText(),
              "IL04: Actor " + bare->toString() + " is set as illuminable, but has no light planes.");

    for (std::int32_t i = 0; i < 18; ++i) IsometricActor::setLightOpacity(fine, i / 6, i % 6, 0.9);
    IsometricLight::resetLights(fine);
    EXPECT_EQ(fine->lightOpacity, std::vector<double>(18, 0.0));
}

TEST_F(Lighting, TheFrameRelightsTheFlaggedActorsItDraws) {
    auto g = std::make_shared<com::corvex::graphics::G>();
    g->graphics = std::make_shared<platform::Graphics>();
    engine->g = g;
    // Each lamp out of the other actor's reach.
    ActorPtr flagged = litTop(100, 100), unflagged = litTop(250, 100);
    lamp(100, 100, 50);
    lamp(250, 100, 50);
    IsometricLight::updateAllLights();
    unflagged->lightUpdateFlag = false;
    DrawStack::doDrawStack();
    expectAll(top(flagged), {0.5, 0.5, 0.5, 0.5, 0.5});
    expectAll(top(unflagged), {0, 0, 0, 0, 0});
    EXPECT_FALSE(flagged->lightUpdateFlag);
    EXPECT_FALSE(DrawStack::updateLights);
    // Flagged again, but no relight asked for this frame.
    flagged->lightUpdateFlag = true;
    flagged->lightLevel = 0.9;
    DrawStack::doDrawStack();
    EXPECT_TRUE(flagged->lightUpdateFlag);
    EXPECT_EQ(IsometricActor::getLightOpacity(flagged, 2, 0), 0.5);
    // Forced at once, whatever the flags.
    IsometricLight::forceLightUpdate();
    expectAll(top(flagged), {0.9, 0.9, 0.9, 0.9, 0.1});
    expectAll(top(unflagged), {0.5, 0.5, 0.5, 0.5, 0.5});
}

TEST_F(Lighting, TheFaceAndDirectionTests) {
    ActorPtr a = actor(body, 100, 100);
    IsometricActor::makeIsometric(a, 0, body);
    a->gridZ = 20;
    ActorPtr l = actor(body, 100, 100);
    l->gridZ = 20;
    // At the actor's point: plane 2 holds, planes 0 and 1 fail.
    EXPECT_FALSE(IsometricLight::checkPlaneOnly(a, l, 0));
    EXPECT_FALSE(IsometricLight::checkPlaneOnly(a, l, 1));
    EXPECT_TRUE(IsometricLight::checkPlaneOnly(a, l, 2));
    EXPECT_FALSE(IsometricLight::checkPlaneOnly(a, l, 3));
    EXPECT_TRUE(IsometricLight::checkXZDir(a, l, 0));
    EXPECT_TRUE(IsometricLight::checkXZDir(a, l, 2));
    for (auto check : {IsometricLight::checkXYDir, IsometricLight::checkXZDir, IsometricLight::checkYZDir}) {
        l->lightX = -50;
        l->lightY = 70;
        l->lightZ = -9;
        EXPECT_TRUE(check(a, l, 4));
        EXPECT_TRUE(check(a, l, 5));
        EXPECT_FALSE(check(a, l, 6));
        EXPECT_FALSE(check(a, l, -1));
    }
    // Light toward -x, +y, below: each slot by its table.
    struct Case {
        std::int32_t slot;
        bool xy, xz, yz;
    } cases[] = {{0, false, false, false}, {1, false, false, false}, {2, true, true, true}, {3, true, true, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsometricLight::checkXYDir(a, l, c.slot), c.xy) << c.slot;
        EXPECT_EQ(IsometricLight::checkXZDir(a, l, c.slot), c.xz) << c.slot;
        EXPECT_EQ(IsometricLight::checkYZDir(a, l, c.slot), c.yz) << c.slot;
    }
    EXPECT_TRUE(IsometricLight::checkPlane(a, l, 0, 3));  // ly > gy, then gx >= lx
    EXPECT_FALSE(IsometricLight::checkPlane(a, l, 1, 2));  // lx < gx
    EXPECT_FALSE(IsometricLight::checkPlane(a, l, 2, 3));  // lz < gz
    EXPECT_FALSE(IsometricLight::checkPlane(a, l, 5, 4));

    // The cone: straight down with 30 degrees.
    l->lightX = l->lightY = 0;
    l->lightZ = 50;
    l->directionX = l->directionY = 0;
    l->directionZ = -1;
    l->directionA = 30;
    EXPECT_NEAR(IsometricLight::checkDirectionalLight(a, 2, l), 1, 1e-12);
    l->lightX = 50 * std::tan(15 * PI / 180);
    EXPECT_NEAR(IsometricLight::checkDirectionalLight(a, 2, l), 0.5, 1e-9);
    l->directionA = 0.5;  // counts as 1 degree
    l->lightX = 50 * std::tan(0.5 * PI / 180);
    EXPECT_NEAR(IsometricLight::checkDirectionalLight(a, 2, l), 0.5, 1e-6);
    l->lightX = l->lightZ = 0;
    EXPECT_EQ(IsometricLight::checkDirectionalLight(a, 2, l), 1);  // at the actor's point
    l->directionZ = 0;
    EXPECT_EQ(IsometricLight::checkDirectionalLight(a, 2, l), -100);
}

TEST_F(Lighting, LightImageModeZeroOnTheTopFace) {
    ActorPtr a = litTop(100, 100);
    for (std::int32_t slot = 0; slot < 6; ++slot) {
        IsometricActor::setLightOpacity(a, 0, slot, 0.77);
        IsometricActor::setLightOpacity(a, 1, slot, 0.77);
    }
    // No light: the minimum, slot 4 its complement; other planes unchanged.
    IsometricLight::illuminateActor0(a);
    expectAll(top(a), {0, 0, 0, 0, 1});
    a->lightLevel = 0.2;
    IsometricLight::illuminateActor0(a);
    expectAll(top(a), {0.2, 0.2, 0.2, 0.2, 0.8});
    // A minimum that is no number is taken as it is.
    a->lightLevel = std::nan("");
    IsometricLight::illuminateActor0(a);
    EXPECT_TRUE(std::isnan(IsometricActor::getLightOpacity(a, 2, 0)));
    EXPECT_TRUE(std::isnan(IsometricActor::getLightOpacity(a, 2, 4)));
    a->lightLevel = 0;
    for (std::int32_t slot = 0; slot < 6; ++slot) EXPECT_EQ(IsometricActor::getLightOpacity(a, 1, slot), 0.77);

    struct Case {
        const char* name;
        double height, reach, specular, sceneReach;
        std::vector<double> want;
    } cases[] = {
        {"50 above", 50, 100, 1, 4096, {0.5, 0.5, 0.5, 0.5, 0.5}},
        {"quadratic", 50, 100, 2, 4096, {0.25, 0.25, 0.25, 0.25, 0.75}},
        {"at the reach", 100, 100, 1, 4096, {0, 0, 0, 0, 1}},
        {"past the reach", 100.5, 100, 1, 4096, {0, 0, 0, 0, 1}},
        {"the scene's reach bounds", 80, 100, 1, 80, {0.2, 0.2, 0.2, 0.2, 0.8}},
        {"beyond the scene's reach", 81, 100, 1, 80, {0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IsometricLight::resetLightSystem();
        IsometricLight::sceneLightReach = c.sceneReach;
        lamp(100, 100, c.height, c.reach, c.specular);
        IsometricLight::illuminateActor0(a);
        expectAll(top(a), c.want);
    }
    IsometricLight::sceneLightReach = 4096;

    // Two lights adding to 1.3 give 1.
    IsometricLight::resetLightSystem();
    lamp(100, 100, 50, 100, 1, 1.6);
    lamp(100, 100, 50, 100, 1, 1);
    IsometricLight::illuminateActor0(a);
    expectAll(top(a), {1, 1, 1, 1, 0});

    // A light toward +x lights slot 1, not slot 3 (the edge away from it).
    IsometricLight::resetLightSystem();
    ActorPtr side = lamp(100, 100, 50);
    side->lightX = 30;
    IsometricLight::illuminateActor0(a);
    expectAll(top(a), {0.5, 0.5, 0.5, 0, 0.5});
    // Mode 2 samples toward the edges and tests the plane only.
    IsometricLight::illuminateActor2(a);
    expectAll(top(a), {0.5, 0.5, 0.5, 0.5, 0.5});
    // A light below the top face lights none of it.
    side->lightX = 0;
    side->gridZ = -20;
    IsometricLight::illuminateActor0(a);
    expectAll(top(a), {0, 0, 0, 0, 1});
}

TEST_F(Lighting, ShadowsOfLightBlockersAndFloorsBetween) {
    ActorPtr a = litTop(100, 100);
    lamp(100, 100, 50);
    const auto blocker = [&](double z, double multiplier) {
        ActorPtr b = actor(body, 100, 100);
        IsometricActor::makeIsometric(b, 0, body);
        b->gridZ = z;
        b->shadowMultiplier = multiplier;
        IsometricActor::setLightBlocker(b, true);
        return b;
    };
    ActorPtr first = blocker(20, 0.5);
    IsometricLight::illuminateActor0(a);
    expectAll(top(a), {0.25, 0.25, 0.25, 0.25, 0.75});
    ActorPtr second = blocker(30, 0.5);
    IsometricLight::illuminateActor0(a);
    expectAll(top(a), {0, 0, 0, 0, 1});
    // Out of the way it blocks nothing; a blocker no longer blocks.
    second->setXY(200, 100, false, true);
    IsometricActor::setLightBlocker(first, false);
    IsometricLight::illuminateActor0(a);
    expectAll(top(a), {0.5, 0.5, 0.5, 0.5, 0.5});
    // A floor crossed on the way up closes the light.
    IsometricFloor::setFloor(3, 3, 1, true);
    IsometricLight::illuminateActor0(a);
    expectAll(top(a), {0, 0, 0, 0, 1});
}

TEST_F(Lighting, ModeOneAveragesFourSamples) {
    // The actor straddles columns 0 and 1: two of its samples lie over
    // column 0, two over column 1.
    ActorPtr a = actor(body, 24, 4);
    IsometricActor::makeIsometric(a, 0, body);
    IsometricActor::registerIlluminableK(a);
    a->lightLevel = 0;
    IsometricActor::setLightActor(a, glow, 2, 5);
    IsometricActor::setLightActor(a, glow, 2, 4);
    lamp(24, 4, 200, 400);
    IsometricLight::illuminateActor1(a);
    EXPECT_NEAR(IsometricActor::getLightOpacity(a, 2, 5), 0.5, 1e-12);
    EXPECT_NEAR(IsometricActor::getLightOpacity(a, 2, 4), 0.5, 1e-12);
    IsometricFloor::setFloor(0, 0, 1, true);
    IsometricLight::illuminateActor1(a);
    EXPECT_NEAR(IsometricActor::getLightOpacity(a, 2, 5), 0.25, 1e-12);
    EXPECT_NEAR(IsometricActor::getLightOpacity(a, 2, 4), 0.75, 1e-12);
    // Slots without an image keep their value.
    EXPECT_EQ(IsometricActor::getLightOpacity(a, 2, 0), 0);
}

TEST_F(Lighting, LevelModesShowTheLightAsAnAnimation) {
    ActorPtr a = levelled(100, 100, IsometricActor::registerIlluminable32);
    IsometricLight::illuminateActor3(a);
    EXPECT_EQ(shown(a), "0");
    a->lightLevel = 0.5;
    IsometricLight::illuminateActor3(a);
    EXPECT_EQ(shown(a), "16");
    a->lightLevel = -3;
    IsometricLight::illuminateActor3(a);
    EXPECT_EQ(shown(a), "0");
    a->lightLevel = std::nan("");
    IsometricLight::illuminateActor3(a);
    EXPECT_EQ(shown(a), "0");
    a->lightLevel = 0;

    ActorPtr l = lamp(100, 100, 51);  // term 0.49: 15.68 levels
    IsometricLight::illuminateActor3(a);
    EXPECT_EQ(shown(a), "15");
    lamp(100, 100, 10);
    IsometricLight::illuminateActor3(a);
    EXPECT_EQ(shown(a), "32");
    IsometricLight::resetLightSystem();
    l = lamp(100, 100, -10);  // below the top face
    IsometricLight::illuminateActor3(a);
    EXPECT_EQ(shown(a), "0");

    // No shadows of actors here; the map's line of sight decides.
    l->gridZ = 0;
    l->setXY(100 + 5 * 32, 100, false, true);
    l->lightReach = 400;
    ActorPtr wall = actor(body, 100 + 2 * 32, 100);
    IsometricActor::makeIsometric(wall, 0, body);
    IsometricActor::setLightBlocker(wall, true);
    IsometricLight::illuminateActor3(a);
    const std::string open = shown(a);
    EXPECT_NE(open, "0");
    auto map = std::make_shared<StageMap>();
    map->blockers = {{3, 5}};
    DrawStack::currentMap = map;
    IsometricLight::illuminateActor3(a);
    EXPECT_EQ(shown(a), "0");
    DrawStack::currentMap = nullptr;
    IsometricLight::illuminateActor3(a);
    EXPECT_EQ(shown(a), open);
    EXPECT_TRUE(codes().empty());
}

TEST_F(Lighting, ModeFourLightsTwoFacesEachByItsFlag) {
    ActorPtr a = levelled(100, 100, IsometricActor::registerIlluminable33);
    IsometricLight::illuminateActor4(a);
    EXPECT_EQ(codes(), std::vector<std::string>{"IL10"});
    EXPECT_EQ((*DrawStack::errorStrings)[0].toText(), "IL10: Actor " + a->toString() + " null imageActor2.");

    IsometricActor::setImageActor2(a, levels);
    ActorPtr second = IsometricActor::getImageActor2(a);
    second->setAnimation("7");
    IsometricActor::getImageActor(a)->setAnimation("7");
    // A light on the +y side only: 40 away, a term of 0.6.
    lamp(100, 140, 0);
    a->YZLit = false;
    IsometricLight::illuminateActor4(a);
    EXPECT_EQ(shown(a), "19");
    EXPECT_EQ(second->getAnimation(), "7");
    a->YZLit = true;
    IsometricLight::illuminateActor4(a);
    EXPECT_EQ(second->getAnimation(), "0");  // the +x face sees no light
    // Modes 5 and 6: the +y face, the +x face.
    a->illuminableType = 5;
    IsometricLight::illuminateActor6(a);
    EXPECT_EQ(shown(a), "0");
    IsometricLight::illuminateActor5(a);
    EXPECT_EQ(shown(a), "19");
    EXPECT_EQ(codes().size(), 1u);
}

}  // namespace
