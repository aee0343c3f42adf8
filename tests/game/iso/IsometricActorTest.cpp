// The isometric actor layer: making actors isometric by kind and layout,
// the companions a kill gives back (and the live actors over a reload),
// the grid position and bucket of an actor, its image actors, the light
// slots, and the per-sector lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/iso/IsoStage.h"
#include "game/map/MetaActor.h"
#include "runtime/Statics.h"

namespace {

using namespace iso_test;

// Drives the isometric actor layer over a small real engine and checks the state it leaves on
// actors, in the draw-stack buckets and in the shared class lists. An actor is taken from the
// engine's pool, made isometric, and given companions: an image actor that is filed in a bucket in
// its place, and optional light actors. Later calls move it, light it or assign it to sectors, and
// recycling it must undo all of this. Refused calls leave a code in DrawStack's error log, which
// grows through a test, so expected lists repeat the earlier codes.
struct IsometricActors : IsoStage {
    ActorTypePtr body, picture, light;
    // The base set-up has to run first: type() stores its sprite in the resources map that
    // IsoStage::SetUp creates. The three types are made anew for each test, as the map is.
    void SetUp() override {
        IsoStage::SetUp();
        body = type(1, 16, 16);
        picture = type(2, 32, 48);
        light = type(3, 32, 16);
    }
    // Looks the actor up by pointer identity in the shared registry, so another actor of the same
    // type does not count.
    bool registered(const ActorPtr& a) const {
        return std::count(IsometricActor::isometricRegistry.begin(), IsometricActor::isometricRegistry.end(), a) > 0;
    }
};

TEST_F(IsometricActors, MadeIsometricByKindAndLayout) {
    // In mode 0 the x position carries the level as strips of 10 x 32 = 320 pixels. So 650 is
    // strip 2 with 10 left over, giving a grid z of 2 x 16 = 32. The wall's 399 is strip 1 with 79
    // left over, which is column 2 at z 16, and the floor's 69 is column 2 on level 0.
    struct Case {
        std::int32_t kind, mode;
        double x;
        double gridZ;
        std::int32_t xOffset, yOffset, plane;
        bool wall, floor;
    } cases[] = {
        {0, 0, 650, 32, 32, -16, 0, false, false},  // strip 2 of a Stacked Map
        {0, 1, 650, 0, 32, -16, 0, false, false},   // Layer Map: 0 and a trace
        {1, 0, 330 + 64 + 5, 16, 0, -16, 1, true, false},
        {2, 0, 64 + 5, 0, 32, 0, 0, false, true},
        {7, 0, 10, 0, 0, 0, 0, false, false},       // any other kind: nothing more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.mode));
        // The floor and wall counts below run over whole tables, so marks from the case before
        // must be gone: otherwise the wall case would still be counted in the floor case. The
        // traces are emptied for the same reason.
        IsometricFloor::initFloors(700);
        traces.lines.clear();
        // The mode must be set before makeIsometric, which uses it to work out the grid z.
        BrenicIsometric::conversionMode = c.mode;
        // The y of 3 x 32 + 7 = 103 lies in row 3; the extra 7 shows that a position inside a cell
        // is rounded down to it.
        ActorPtr a = actor(body, c.x, 3 * 32 + 7);
        IsometricActor::makeIsometric(a, c.kind, picture);
        EXPECT_TRUE(a->isometricActor);
        EXPECT_EQ(a->gridZ, c.gridZ);
        EXPECT_EQ(a->xOffset, c.xOffset);
        EXPECT_EQ(a->yOffset, c.yOffset);
        ActorPtr image = IsometricActor::getImageActor(a);
        ASSERT_TRUE(image);
        EXPECT_NE(image, a);
        EXPECT_EQ(IsometricActor::getOwner(image), a);
        EXPECT_EQ(image->plane, c.plane);
        EXPECT_FALSE(image->drawsImage()) << "companions do not draw themselves";
        EXPECT_FALSE(a->drawsImage());
        // 18 slots are 3 faces of 6 each. A slot's flat index is face x 6 + the second index, as
        // the light slot test below shows.
        EXPECT_EQ(image->lightOpacity.size(), 18u);
        EXPECT_EQ(a->redrawFlagSector.size(), 100u);
        EXPECT_EQ(a->zBoundMax, 16);
        EXPECT_EQ(a->lightReach, 256);
        EXPECT_EQ(a->shadowMultiplier, 1);
        EXPECT_TRUE(registered(a));
        // Comparing with a list of one entry proves two things at once: the image stands in the
        // actor's own bucket, and it stands nowhere else or twice.
        EXPECT_EQ(bucketsHolding(image), std::vector<std::int32_t>{IsometricActor::bucketOf(a)});
        // Exactly the actor's cell is marked (row 3, column 2 of level 1 for
        // the wall; row 3, column 2 of level 0 for the floor).
        int walls = 0, floors = 0;
        for (bool w : IsometricFloor::wallTiles) walls += w;
        for (bool f : IsometricFloor::floorTiles) floors += f;
        EXPECT_EQ(walls, c.wall ? 1 : 0);
        EXPECT_EQ(floors, c.floor ? 1 : 0);
        if (c.wall) {
            EXPECT_TRUE(IsometricFloor::getWall(3, 2, 1));
        }
        if (c.floor) {
            EXPECT_TRUE(IsometricFloor::getFloor(3, 2, 0));
        }
        const bool traced = std::count(traces.lines.begin(), traces.lines.end(), "LAYER MODE INIT NOT IMPLEMENTED");
        EXPECT_EQ(traced, c.mode == 1);
    }
}

// With a raw image the actor is its own image actor and its own owner, so giving back the
// companions on a kill comes round to the actor itself. It has to leave the registry and the
// buckets just like an actor with a separate image.
TEST_F(IsometricActors, ARawActorIsItsOwnImageAndItsKillRecyclesItOnce) {
    image("stone.png", solid(8, 8, 0xFF112233u));
    ActorPtr a = actor(body, 40, 40);
    IsometricActor::makeIsometricRaw(a, 0, std::string("stone.png"));
    EXPECT_TRUE(a->usesRawImage);
    EXPECT_EQ(IsometricActor::getImageActor(a), a);
    EXPECT_EQ(IsometricActor::getOwner(a), a);
    ASSERT_TRUE(a->diffuse);
    EXPECT_EQ(a->diffuse->getPixel32(0, 0), 0xFF112233u);
    Script::recycleActor(a);
    EXPECT_TRUE(a->recycled);
    EXPECT_FALSE(registered(a));
    EXPECT_TRUE(bucketsHolding(a).empty());

    ActorPtr b = actor(body, 40, 40);
    // The image lookup fails without throwing, and the failure is logged as IA60. The quoted part
    // of the message is the actor's text, not the file name.
    IsometricActor::makeIsometricRaw(b, 0, std::string("missing.png"));
    EXPECT_EQ(codes(), std::vector<std::string>{"IA60"});
    EXPECT_EQ((*DrawStack::errorStrings)[0].toText(), "IA60: setDiffuse: null image \"" + b->toString() + "\".");
}

TEST_F(IsometricActors, AKillGivesBackEveryCompanionAndAReloadEveryActor) {
    // Taken before any actor is made, as the base line for the check at the end. The inner block
    // matters for that check: it drops the shared pointers in a, b and companions, which would
    // otherwise keep those actors alive past the reload.
    const long before = Actor::liveCount();
    {
        ActorPtr a = actor(body, 100, 100);
        IsometricActor::makeIsometric(a, 0, picture);
        IsometricActor::setImageActor2(a, picture);
        IsometricActor::setLightActor(a, light, 1, 2);
        IsometricActor::setLightActor(a, light, 2, 5);
        IsometricActor::registerLightF(a);
        IsometricActor::registerIlluminable(a);
        IsometricActor::setLightBlocker(a, true);
        // The pointers are collected before the kill, because afterwards the actor can no longer
        // be asked for its companions.
        std::vector<ActorPtr> companions{IsometricActor::getImageActor(a), IsometricActor::getImageActor2(a),
                                         IsometricActor::getLightActor(a, 1, 2),
                                         IsometricActor::getLightActor(a, 2, 5)};
        for (const auto& c : companions) ASSERT_TRUE(c);
        const std::int32_t bucket = a->bucket;
        // Both image actors are filed in the actor's bucket; the two light actors are not, which
        // makes 2 and not 4.
        ASSERT_EQ(DrawStack::buckets[bucket]->size(), 2u);

        Script::recycleActor(a);
        for (const auto& c : companions) EXPECT_TRUE(c->recycled);
        EXPECT_FALSE(registered(a));
        EXPECT_TRUE(DrawStack::buckets[bucket]->empty());
        EXPECT_TRUE(DrawStack::drawRegistry.empty());
        EXPECT_TRUE(IsometricLight::illuminates.empty());
        EXPECT_TRUE(IsometricLight::illuminable.empty());
        EXPECT_TRUE(IsometricActor::lightBlockers.empty());

        // Taken from the pool again, the companions serve a new actor.
        ActorPtr b = actor(body, 100, 100);
        IsometricActor::makeIsometric(b, 0, picture);
        EXPECT_EQ(IsometricActor::getImageActor(b), companions[0]) << "the pooled image actor comes back";
        // A second actor lives on until the reload.
        IsometricActor::registerLightD(b);
    }
    // A reload: the scene's engine goes, the engine's classes are reset as
    // the application resets them, then every registered class.
    engine.reset();
    Script::resetStatics();
    // SetUp stored the same engine here as in the fixture, so the engine and its pools would stay
    // alive if only the fixture's pointer were dropped.
    Engine::engine = nullptr;
    runtime::resetAllStatics();
    // Every actor made here is gone; the reset may free what earlier tests of
    // the same process left in the game's statics too.
    EXPECT_LE(Actor::liveCount(), before);
}

TEST_F(IsometricActors, GridPositionAndItsBucket) {
    ActorPtr a = actor(body, 650, 64);  // strip 2: grid z 32
    IsometricActor::makeIsometric(a, 0, picture);
    // Grid x is counted inside the strip, so on level 2 a grid x of 40 becomes the scene x 2 x 320
    // + 40 = 680.
    IsometricActor::setGridActorX(a, 40);
    EXPECT_EQ(a->getX(true), 680);
    EXPECT_EQ(IsometricActor::gridActorX(a), 40);
    // Changing z moves the actor to another strip and keeps its grid x. With levels 16 high, z 10
    // is level 0 and x 40, while z 20 and z 30 are both level 1 and x 320 + 40 = 360.
    IsometricActor::setGridActorZ(a, 10);
    EXPECT_EQ(a->getX(true), 40);
    IsometricActor::setGridActorZ(a, 20);
    EXPECT_EQ(a->getX(true), 360);
    IsometricActor::setGridActorZ(a, 30);
    EXPECT_EQ(a->getX(true), 360);
    // Refused: no number, no end.
    IsometricActor::setGridActorZ(a, NAN);
    IsometricActor::setGridActorX(a, INFINITY);
    EXPECT_EQ(a->gridZ, 30);
    EXPECT_EQ(a->getX(true), 360);
    EXPECT_EQ(IsometricActor::gridActorDepth(a), 16);
    EXPECT_EQ(IsometricActor::gridActorDepth(nullptr), 16);

    // A kind-0 actor is left to the frame; a wall is re-filed at once.
    ActorPtr image = IsometricActor::getImageActor(a);
    const std::int32_t was = a->bucket;
    IsometricActor::setGridActorY(a, 200);
    EXPECT_EQ(a->bucket, was);
    EXPECT_EQ(bucketsHolding(image), std::vector<std::int32_t>{was});
    // For this kind setGridActorY changes only the position, so the image is still filed in the
    // old bucket until updateBucket works out the new one and moves it.
    IsometricActor::updateBucket(a);
    EXPECT_EQ(a->bucket, DrawStack::safeBucketIndex(40, 200, 30, 0));
    EXPECT_EQ(bucketsHolding(image), std::vector<std::int32_t>{a->bucket});

    ActorPtr w = actor(body, 64, 64);
    IsometricActor::makeIsometric(w, 1, picture);
    // The origin counts towards the bucket position: 64 + 40 = 104. A wall is moved to its new
    // bucket by this call, with no updateBucket needed.
    IsometricActor::setOriginX(w, 40);
    EXPECT_EQ(w->bucket, DrawStack::safeBucketIndex(104, 64, 0, 0));
    EXPECT_EQ(bucketsHolding(IsometricActor::getImageActor(w)), std::vector<std::int32_t>{w->bucket});
    IsometricActor::setDrawStackOffset(w, 7);
    // The y is the one the wall already has. The write still files it again, and the bucket now
    // includes the offset of 7.
    IsometricActor::setGridActorY(w, 64);
    EXPECT_EQ(w->bucket, DrawStack::safeBucketIndex(104, 64, 0, 7));

    // An actor never made isometric that would change bucket: IA50.
    ActorPtr plain = actor(body, 300, 300);
    IsometricActor::setGridActorY(plain, 100);
    EXPECT_EQ(codes(), std::vector<std::string>{"IA50"});
    EXPECT_EQ((*DrawStack::errorStrings)[0].toText(), "IA50: updateBucket: " + plain->toString() + " is not isometric");
}

TEST_F(IsometricActors, ImageActorsReplacedAndSwitchedOff) {
    ActorPtr w = actor(body, 64, 64);
    IsometricActor::makeIsometric(w, 1, picture);
    ActorPtr first = IsometricActor::getImageActor(w);
    // Replacing the first image recycles the old companion and files the new one in the same
    // bucket. The second image behaves differently: passing null below takes it out of the bucket
    // but keeps the companion attached.
    IsometricActor::setImageActor(w, light);
    ActorPtr second = IsometricActor::getImageActor(w);
    EXPECT_TRUE(first->recycled);
    EXPECT_EQ(second->plane, 1);
    EXPECT_EQ(bucketsHolding(second), std::vector<std::int32_t>{w->bucket}) << "the new image takes the old's place";
    EXPECT_TRUE(bucketsHolding(first).empty());

    IsometricActor::setImageActor2(w, picture);
    ActorPtr two = IsometricActor::getImageActor2(w);
    EXPECT_EQ(two->plane, 2);
    EXPECT_TRUE(w->secondaryImageEnabled);
    EXPECT_EQ(bucketsHolding(two), std::vector<std::int32_t>{w->bucket});
    IsometricActor::setImageActor2(w, nullptr);
    EXPECT_FALSE(w->secondaryImageEnabled);
    EXPECT_EQ(IsometricActor::getImageActor2(w), two) << "kept, switched off";
    EXPECT_FALSE(two->recycled);
    EXPECT_TRUE(bucketsHolding(two).empty());
    EXPECT_EQ(bucketsHolding(second), std::vector<std::int32_t>{w->bucket});
}

TEST_F(IsometricActors, LightsLitActorsAndTheirModes) {
    ActorPtr a = actor(body, 10, 10);
    IsometricActor::makeIsometric(a, 0, picture);
    IsometricActor::registerLightD(a);
    // Registering the same light twice leaves one entry in the list, so one removeLight is enough;
    // the second removal further down finds nothing and does no harm.
    IsometricActor::registerLightD(a);
    EXPECT_EQ(IsometricLight::illuminates, std::vector<ActorPtr>{a});
    EXPECT_TRUE(a->direction);
    EXPECT_EQ(a->directionZ, -1);
    EXPECT_EQ(a->directionA, 30);
    a->directionX = 0.25;
    // Switching to the other kind of light clears the direction flag but leaves the direction
    // values as they were, as the 0.25 written just before shows.
    IsometricActor::registerLightF(a);
    EXPECT_EQ(IsometricLight::illuminates, std::vector<ActorPtr>{a});
    EXPECT_FALSE(a->direction);
    EXPECT_EQ(a->directionX, 0.25);
    IsometricActor::removeLight(a);
    IsometricActor::removeLight(a);
    EXPECT_TRUE(IsometricLight::illuminates.empty());

    struct Mode {
        void (*registration)(const ActorPtr&);
        std::int32_t mode, levels;
        bool xy, xz, yz;
    } modes[] = {{&IsometricActor::registerIlluminable32, 3, 32, true, false, false},
                 {&IsometricActor::registerIlluminable33, 4, 32, false, true, true},
                 {&IsometricActor::registerIlluminable34, 5, 32, false, true, false},
                 {&IsometricActor::registerIlluminable35, 6, 32, false, false, true}};
    for (const Mode& m : modes) {
        // The same actor goes through all four registrations, so each must set the face flags
        // afresh: the first turns XYLit on and the second has to turn it off again.
        m.registration(a);
        EXPECT_EQ(a->illuminableType, m.mode);
        EXPECT_EQ(a->lightLevels, m.levels);
        EXPECT_EQ(a->XYLit, m.xy);
        EXPECT_EQ(a->XZLit, m.xz);
        EXPECT_EQ(a->YZLit, m.yz);
        EXPECT_TRUE(IsometricActor::isLit(a));
    }
    EXPECT_EQ(IsometricLight::illuminable.size(), 4u) << "no test for an earlier registration";
    // Takes out a single entry per call, so an actor registered four times is still listed three
    // times. Unlike the lights above, lit actors need as many removals as registrations.
    IsometricActor::removeIlluminable(a);
    EXPECT_EQ(IsometricLight::illuminable.size(), 3u);
}

// What the lighting behaviours give an actor before its set-up makes it
// isometric stays with it: a lit actor keeps its light actors, its level
// and its shadow, a light its reach, fall-off and power; an actor that is
// neither takes the fresh values.
TEST_F(IsometricActors, LightingGivenBeforeTheSetUpStays) {
    struct Case {
        const char* what;
        bool lit, light;
    } cases[] = {{"lit", true, false}, {"a light", false, true}, {"neither", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActorPtr a = actor(body, 10, 10);
        // Stays null unless the case is lit, so the comparison after makeIsometric also proves
        // that the other two cases have no light actor in that slot.
        ActorPtr companion;
        if (c.lit) {
            IsometricActor::registerIlluminableK(a);
            IsometricActor::setLightActor(a, light, 1, 5);
            companion = IsometricActor::getLightActor(a, 1, 5);
            ASSERT_TRUE(companion);
        }
        if (c.light) IsometricActor::registerLightF(a);
        // All three cases get the same values, so what survives depends only on the earlier
        // registration. The lit actor keeps level 0.3 and shadow 0.5 but has its reach go from 100
        // to 256; the light keeps its reach of 100 but returns to level 1.
        a->lightLevel = 0.3, a->shadowMultiplier = 0.5;
        a->lightReach = 100, a->lightSpecular = 1, a->lightPower = 0.75;
        IsometricActor::makeIsometric(a, 0, picture);
        EXPECT_EQ(IsometricActor::getLightActor(a, 1, 5), companion);
        EXPECT_EQ(a->lightActor.size(), 18u);
        EXPECT_EQ(a->lightLevel, c.lit ? 0.3 : 1);
        EXPECT_EQ(a->shadowMultiplier, c.lit ? 0.5 : 1);
        EXPECT_EQ(a->lightReach, c.light ? 100 : 256);
        EXPECT_EQ(a->lightSpecular, c.light ? 1 : 2);
        EXPECT_EQ(a->lightPower, c.light ? 0.75 : 1);
    }
}

TEST_F(IsometricActors, TheTwoFaceNumberingsAndTheLightSlots) {
    ActorPtr a = actor(body, 10, 10);
    IsometricActor::makeIsometric(a, 0, picture);
    // The two queries number the faces differently: XY is face 0 for isFaceLit but plane 2 for
    // isPlaneLit. Numbers outside the range are answered with false.
    a->XYLit = true;
    EXPECT_TRUE(IsometricActor::isFaceLit(a, 0));
    EXPECT_FALSE(IsometricActor::isPlaneLit(a, 0));
    EXPECT_TRUE(IsometricActor::isPlaneLit(a, 2));
    EXPECT_FALSE(IsometricActor::isFaceLit(a, 3));
    EXPECT_FALSE(IsometricActor::isPlaneLit(a, -1));
    IsometricActor::setFaceLit(a, 5, false);
    EXPECT_TRUE(a->XYLit);
    a->XYLit = false;

    // The light slots follow the plane numbering: 0 is XZ, 1 is YZ and 2 is XY. Face 1 with index
    // 2 is therefore slot 1 x 6 + 2 = 8, and filling it also lights the YZ face. The slot holds a
    // weak pointer, hence the lock() below.
    IsometricActor::setLightActor(a, light, 1, 2);
    ActorPtr first = a->lightActor[8].lock();
    ASSERT_TRUE(first);
    EXPECT_EQ(IsometricActor::getOwner(first), a);
    EXPECT_TRUE(a->YZLit);
    EXPECT_TRUE(a->Lit);
    // The second call hands the first back before taking one from the
    // pool: the pool still holds one actor of the type, live, in the slot.
    IsometricActor::setLightActor(a, light, 1, 2);
    ActorPtr second = IsometricActor::getLightActor(a, 1, 2);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->recycled);
    EXPECT_EQ(engine->getRecycledActorsOfType(light)->size(), 1u);

    IsometricActor::setLightActor(a, light, 0, 3);
    // Removing the light actor clears the flag of its own face only. YZ still has the one set
    // above, and Lit stays on.
    IsometricActor::deleteLightActor(a, 0, 3);
    EXPECT_FALSE(IsometricActor::getLightActor(a, 0, 3));
    EXPECT_FALSE(a->XZLit);
    EXPECT_TRUE(a->Lit);

    image("glow.png", solid(4, 4, 0x80FFFFFFu));
    ActorPtr b = actor(body, 10, 10);
    IsometricActor::makeIsometric(b, 0, picture);
    IsometricActor::setLightImage(b, std::string("glow.png"), 2, 4);
    EXPECT_TRUE(b->XYLit);
    EXPECT_TRUE(b->Lit);
    // Reads the same slot by its flat index: 2 x 6 + 4 = 16.
    EXPECT_TRUE(IsometricActor::getLightImage2(b, 16));
    IsometricActor::setLightImage(b, std::string("nothing.png"), 0, 0);
    // The missing file is reported by the resources first.
    EXPECT_EQ(codes(), (std::vector<std::string>{"RH05", "IA41"}));

    // Reads outside give null and 0; writes past the end extend, at a
    // negative index do nothing.
    EXPECT_FALSE(IsometricActor::getLightActor2(b, 40));
    EXPECT_EQ(IsometricActor::getLightOpacity(b, 9, 0), 0);
    // Face 4 with index 0 is slot 24, past the 18 there are, so the list grows to 25. The read of
    // face 9 just before gave 0 and must not have grown it.
    IsometricActor::setLightOpacity(b, 4, 0, 0.5);
    EXPECT_EQ(b->lightOpacity.size(), 25u);
    EXPECT_EQ(IsometricActor::getLightOpacity2(b, 24), 0.5);
    IsometricActor::setLightOpacity(b, -1, 0, 0.5);
    EXPECT_EQ(b->lightOpacity.size(), 25u);

    // An actor drawn from its own image takes no light actor.
    ActorPtr raw = actor(body, 10, 10);
    IsometricActor::makeIsometric(raw, 0, nullptr);
    IsometricActor::setLightActor(raw, light, 0, 0);
    EXPECT_EQ(codes(), (std::vector<std::string>{"RH05", "IA41", "IA40"}));
    EXPECT_EQ((*DrawStack::errorStrings)[2].toText(),
              "IA40: setLightActor: " + raw->toString() + " uses raw image files");
}

TEST_F(IsometricActors, TheLightLevelShownAsAnAnimation) {
    std::vector<std::string> names;
    for (int i = 0; i <= 32; ++i) names.push_back(std::to_string(i));
    ActorTypePtr levels = type(9, 8, 8, 0xFF000000u, names);
    ActorPtr a = actor(body, 10, 10);
    IsometricActor::makeIsometric(a, 0, levels);
    IsometricActor::registerIlluminable32(a);
    ActorPtr image = IsometricActor::getImageActor(a);
    // The opacity is multiplied by the 32 levels, cut down to a whole number and held between 0
    // and 32: 0.49 x 32 = 15.68 shows animation 15. No number at all counts as 0, and infinity as
    // full light. The animations are named 0 to 32, hence 33 of them.
    for (auto [v, shown] : std::vector<std::pair<double, const char*>>{
             {0.5, "16"}, {2, "32"}, {-1, "0"}, {0.49, "15"}, {NAN, "0"}, {INFINITY, "32"}}) {
        // The call takes the image actor, which carries the animations, while the number of levels
        // was set on its owner by the registration.
        IsometricActor::setLightOpacityA(image, v);
        EXPECT_EQ(image->getAnimation(), shown) << v;
    }
}

TEST_F(IsometricActors, SectorLists) {
    ActorPtr a = actor(body, 10, 10);
    IsometricActor::makeIsometric(a, 0, picture);
    IsometricActor::setSectorVisible(a, false);
    EXPECT_TRUE(a->sectorVisible) << "an actor in no sector keeps its flag";
    // Assigning the actor to sector 3 is enough to turn the flag off here; setSectorVisible is not
    // called again.
    IsometricActor::setSectorData(a, {3});
    EXPECT_FALSE(a->sectorVisible);
    // A read past the end gives false and leaves the list at its length; if it had grown, the size
    // checked after the write to 120 could not be 121.
    EXPECT_FALSE(IsometricActor::getSectorRedrawFlag(a, 250));
    IsometricActor::setSectorRedrawFlag(a, 120, true);
    EXPECT_EQ(a->redrawFlagSector.size(), 121u);
    EXPECT_TRUE(IsometricActor::getSectorRedrawFlag(a, 120));
    IsometricActor::setSectorRedrawFlag(a, -3, true);
    EXPECT_EQ(a->redrawFlagSector.size(), 121u);
    IsometricActor::addSector(a, 4);
    // The same sector is stored twice, and deleteSector removes one entry at a time, so the actor
    // leaves sector 4 only after the second deletion.
    IsometricActor::addSector(a, 4);
    IsometricActor::deleteSector(a, 4);
    EXPECT_TRUE(IsometricActor::hasSector(a, 4));
    IsometricActor::deleteSector(a, 4);
    EXPECT_FALSE(IsometricActor::hasSector(a, 4));
    IsometricActor::setSectorFace(a, 1, 7, true);
    EXPECT_TRUE(IsometricActor::hasSectorFace(a, 1, 7));
    EXPECT_FALSE(IsometricActor::hasSectorFace(a, 2, 7));
    // There are three faces, 0 to 2; asking for face 3 is answered with false.
    EXPECT_FALSE(IsometricActor::hasSectorFace(a, 3, 7));
}

TEST_F(IsometricActors, MetaActorsByName) {
    ActorPtr a = actor(body, 10, 10);
    // The two calls stop at different steps: a name without a meta actor ends in IA0A, while a
    // meta actor handed over directly gets as far as its nodes and ends in IA0B, because the actor
    // has no behavior called Mover.
    IsometricActor::setDataFromMeta(a, std::string("Nobody"), std::string("go"));
    ASSERT_EQ(codes(), std::vector<std::string>{"IA0A"});
    EXPECT_EQ((*DrawStack::errorStrings)[0].toText(),
              "IA0A: setDataFromMeta: no asset \"Nobody\" for \"" + a->toString() + "\".");
    auto meta = std::make_shared<game::map::MetaActor>(std::string("actor"), std::nullopt, std::string("M"));
    meta->addNode(std::string("Mover"), std::string("Speed"), std::string("number"), std::string("3"));
    IsometricActor::setDataFromMeta2(a, meta, std::string("go"));
    ASSERT_EQ(codes(), (std::vector<std::string>{"IA0A", "IA0B"}));
    EXPECT_EQ((*DrawStack::errorStrings)[1].toText(),
              "IA0B: setDataFromMeta: no behavior \"Mover\" for \"" + a->toString() + "\".");
}

TEST_F(IsometricActors, ZAwareCollisionListenersAreCounted) {
    ActorPtr a = actor(body, 10, 10), b = actor(body, 10, 10);
    IsometricActor::makeIsometric(a, 0, picture);
    // The listeners are counted as a difference from this point, so those the actor already has do
    // not matter. The list may still be null here, which is read as 0.
    const std::int32_t count = a->collisionListenerCount;
    const std::size_t listeners = a->collisionListeners ? a->collisionListeners->size() : 0;
    IsometricActor::zCollisionListenerAC(a, runtime::Dynamic(b), std::string("hit"), std::string("B"));
    // This one listens for an actor type, where the call before it listens for one given actor;
    // both raise the count and the list by one.
    IsometricActor::zCollisionListenerAG(a, runtime::Dynamic(body), std::string("hit"), std::string("B"));
    EXPECT_EQ(a->collisionListenerCount, count + 2);
    EXPECT_EQ(a->collisionListeners->size(), listeners + 2);
}

}  // namespace
