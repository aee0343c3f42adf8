// The light registrations: the light source's flag and modes, the lit
// wall's face images and 32-level modes, the floor's, the blocker, and the
// lit actors of named light images.

#include "RoomStage.h"

#include "scripts/world/LightBehaviors.h"

namespace room_test {
namespace {

using namespace scripts;

// Each test here builds its actors through lit and then reads back what the registration wrote on
// the engine actor. The two types serve as the drawn body and the light image.
struct Lights : RoomStage {
    ActorTypePtr body, glow;
    void SetUp() override {
        RoomStage::SetUp();
        body = type(1, 16, 16);
        glow = type(2, 32, 32);
    }
    // Returns the behaviour after its Initialize event has run. Callers reach the actor through
    // the behaviour's weak reference, so they lock it before reading.
    template <class T, class Setup>
    std::shared_ptr<T> lit(const char* classname, Setup setup) {
        // Drawn through an image actor: companion images need one.
        ActorPtr a = actor(body, 40, 40);
        BrenicEngine::makeActorIsometric(a, 0, glow, false);
        auto b = attach<T>(a, "Light", classname, setup);
        // Called by hand after the set-up, because the event reads the fields that the set-up has
        // just filled in.
        b->_customEvent_Initialize();
        return b;
    }
};

TEST_F(Lights, LightSourceByFlagAndMode) {
    struct Case {
        const char* name;
        std::string flag;
        runtime::Dynamic value;
        double mode;
        bool light, direction;
        std::size_t errors;
    } cases[] = {
        {"no flag, flood", "", runtime::Dynamic(), 0, true, false, 0},
        {"flag 1, directional", "Torches", runtime::Dynamic(1), 1, true, true, 0},
        {"flag text 1", "Torches", runtime::Dynamic(std::string("1")), 0, true, false, 0},
        {"flag 0", "Torches", runtime::Dynamic(0), 0, false, false, 0},
        {"flag true", "Torches", runtime::Dynamic(true), 0, false, false, 1},
        {"flag missing", "Missing", runtime::Dynamic(), 0, false, false, 1},
        {"mode 2", "", runtime::Dynamic(), 2, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrenicEngine::resetErrors();
        // A null value leaves the attribute unset, which is how the "flag missing" row gets a name
        // with nothing stored under it.
        if (!c.value.isNull()) set(c.flag, c.value);
        auto b = lit<Design_59_59_Illuminate>("scripts.Design_59_59_Illuminate", [&](Design_59_59_Illuminate& l) {
            l._FlagName = c.flag;
            l.Mode = c.mode;
            l.Radius = 100;
        });
        ActorPtr a = b->actor.lock();
        EXPECT_EQ(a->illuminates, c.light);
        EXPECT_EQ(a->direction, c.direction);
        EXPECT_EQ(BrenicEngine::errors()->size(), c.errors);
        // The number 1 and the text "1" both switch the light on and 0 keeps it off quietly, but a
        // boolean true is reported just like a missing flag.
        if (c.errors) { EXPECT_EQ(BrenicEngine::errors()->at(0).toText(), "Illuminate: General flag uninitialized"); }
        // Values are stored in every mode once the flag lets the event on.
        const bool stored = c.light || c.mode == 2;
        // 256 is the reach seen when Radius was not stored. Mode 2 with its flag passed stores 100
        // and still lights nothing, whereas flag 0 leaves 256.
        EXPECT_EQ(a->lightReach, stored ? 100 : 256);
        if (c.direction) {
            EXPECT_EQ(a->directionA, 60);
            EXPECT_EQ(a->directionZ, -1);
        }
    }
}

TEST_F(Lights, WallAndFloorFacesAnd32LevelModes) {
    // Defaults without types: mode 1 and four FD03 reports.
    auto wall = lit<Design_56_56_WallLighting>("scripts.Design_56_56_WallLighting", [](Design_56_56_WallLighting&) {});
    EXPECT_EQ(wall->actor.lock()->illuminableType, 1);
    // The count is exact, so a default that gains or loses a report shows up here.
    EXPECT_EQ(BrenicEngine::errors()->size(), 4u);
    EXPECT_EQ(wall->actor.lock()->lightLevel, 0.2);

    struct Case {
        bool xz, yz, xy;
        std::int32_t mode;
    } cases[] = {{true, true, false, 5}, {false, true, true, 6}, {false, false, true, 3}, {false, false, false, 4}};
    // The axis flags choose the mode: XZ with YZ gives 5, YZ with XY gives 6, XY alone gives 3 and
    // no flag gives 4. No image types are set, yet these modes report nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        BrenicEngine::resetErrors();
        auto w = lit<Design_56_56_WallLighting>("scripts.Design_56_56_WallLighting", [&](Design_56_56_WallLighting& s) {
            s._32LightLevelStatic = true;
            s._XZOnly = c.xz;
            s._YZOnly = c.yz;
            s._XYOnly = c.xy;
            s.ShadowStrength = 0.5;
        });
        EXPECT_EQ(w->actor.lock()->illuminableType, c.mode);
        EXPECT_EQ(w->actor.lock()->shadowMultiplier, 0.5);
        EXPECT_TRUE(BrenicEngine::errors()->empty());
    }

    BrenicEngine::resetErrors();
    // With UseShadow off, the shadow type can stay unset without a report; the ambient type alone
    // is enough for mode 1.
    auto floor = lit<Design_66_66_FloorLighting>("scripts.Design_66_66_FloorLighting", [&](Design_66_66_FloorLighting& s) {
        s.Ambient = glow;
        s.UseShadow = false;
    });
    ActorPtr f = floor->actor.lock();
    EXPECT_EQ(f->illuminableType, 1);
    EXPECT_TRUE(f->XYLit);
    EXPECT_TRUE(BrenicEngine::errors()->empty());
    // The 32-level flag alone gives the floor mode 3, the same number as the wall's XY row above.
    auto flat = lit<Design_66_66_FloorLighting>("scripts.Design_66_66_FloorLighting",
                                                [&](Design_66_66_FloorLighting& s) { s._32LightLevelStatic = true; });
    EXPECT_EQ(flat->actor.lock()->illuminableType, 3);

    // Attached directly and not through lit: the blocker needs no image actor and no Initialize
    // call from the test.
    ActorPtr blocker = actor(body, 0, 0);
    attach<Design_688_688_LightBlocking>(blocker, "Blocks", "scripts.Design_688_688_LightBlocking",
                                         [](Design_688_688_LightBlocking&) {});
    EXPECT_TRUE(BrenicEngine::isLightBlocker(blocker));
}

TEST_F(Lights, NamedLightImagesFillTheirSlotsAndTheFlagsFollowTheNames) {
    image("shade", solid(8, 8, 0xFF000000u));
    image("sun", solid(8, 8, 0xFFFFFFFFu));
    auto none = lit<Design_198_198>("scripts.Design_198_198", [](Design_198_198& s) { s.DefaultAmbient = 0.9; });
    EXPECT_EQ(none->actor.lock()->illuminableType, 0) << "no names: not registered";
    EXPECT_FALSE(none->UseLeft);
    // Without a light image the whole registration is skipped, so DefaultAmbient is not written
    // either.
    EXPECT_NE(none->actor.lock()->lightLevel, 0.9);

    auto right = lit<Design_198_198>("scripts.Design_198_198",
                                     [](Design_198_198& s) { s.RightShadow = std::string("shade"); });
    ActorPtr a = right->actor.lock();
    EXPECT_EQ(a->illuminableType, 1);
    ASSERT_GT(a->lightImage.size(), 10u);
    // Slot 10 belongs to the right shadow. Every other slot must stay empty, so a name landing in
    // a wrong slot fails with that slot's index.
    for (std::size_t i = 0; i < a->lightImage.size(); ++i) EXPECT_EQ(bool(a->lightImage[i]), i == 10) << i;
    EXPECT_TRUE(a->YZLit);
    EXPECT_FALSE(a->XZLit);

    // One name resolves and one does not: slot 17 is filled, slot 16 stays empty, and the actor is
    // still registered as lit in XY.
    auto single = lit<Design_197_197>("scripts.Design_197_197", [](Design_197_197& s) {
        s.Ambient = std::string("sun");
        s.Shadow = std::string("nowhere");
    });
    ActorPtr b = single->actor.lock();
    EXPECT_TRUE(b->lightImage.at(17));
    EXPECT_FALSE(b->lightImage.at(16));
    EXPECT_TRUE(b->XYLit);
    // The image reader's report, then the slot's.
    ASSERT_EQ(BrenicEngine::errors()->size(), 2u);
    // Nothing clears the log within this test, so the count of two also means that the two earlier
    // set-ups reported nothing.
    EXPECT_EQ(BrenicEngine::errors()->at(1).toText().substr(0, 4), "IA41");
}

}  // namespace
}  // namespace room_test
