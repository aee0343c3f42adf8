// A light's defaults, its spot direction with the refusals, and its copy.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/actors/YLight.h"
#include "game/render/DrawStack.h"
#include "runtime/Statics.h"

namespace {

using game::actors::YLight;

// Builds lights with YLight::create, changes them through setSpot and the public fields, then
// checks the fields and the error lists. The tests share static state: YLight::lastLightCreated
// names the newest light, and the lists in DrawStack gather a code and a message for a refused
// call. The fixture resets the statics before and after a test, so neither carries over. Copies
// are checked two ways, as a new light from copy() and as an existing light rewritten by
// renewCopy().
class YLightTest : public ::testing::Test {
protected:
    void SetUp() override { runtime::resetAllStatics(); }
    void TearDown() override { runtime::resetAllStatics(); }
    // Turns the error codes gathered so far into text. The list grows within a test, so callers
    // compare its size before and after a call.
    static std::vector<std::string> reports() {
        std::vector<std::string> out;
        for (const auto& c : *game::render::DrawStack::errorCodes) out.push_back(c.toText());
        return out;
    }
};

TEST_F(YLightTest, ANewLightsDefaults) {
    const auto l = YLight::create(1, 2, 3);
    EXPECT_EQ(YLight::lastLightCreated, l);
    EXPECT_EQ(l->radius, 384);
    EXPECT_EQ(l->sectorAmbient, 0.1);
    EXPECT_EQ(l->mapAmbient, 0);
    EXPECT_EQ(l->fRadius, 64);
    EXPECT_EQ(l->power, 1);
    EXPECT_EQ(l->redMultiplier + l->greenMultiplier + l->blueMultiplier, 3);
    EXPECT_EQ(l->spot, 0);
    EXPECT_EQ(l->dirx, 0);
    EXPECT_EQ(l->diry, 0);
    EXPECT_EQ(l->dirz, -1);
    EXPECT_TRUE(l->castShadows);
    EXPECT_FALSE(l->isAutoSun());
    EXPECT_FALSE(l->isDirLight());
}

TEST_F(YLightTest, TheSpotAndItsDirection) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* name;
        double spot, dx, dy, dz;
        // The light's state after the row, not the input: a call that is turned down must leave
        // the values of the row before it.
        double wantSpot, wantX, wantY, wantZ;
        bool refused;
    } rows[] = {
        {"normalised", 0.5, 3, 0, 4, 0.5, 0.6, 0, 0.8, false},
        {"a share above 1 is refused", 1.5, 1, 0, 0, 0.5, 0.6, 0, 0.8, true},
        {"a share below 0 is refused", -0.1, 1, 0, 0, 0.5, 0.6, 0, 0.8, true},
        {"a share that is no number is refused", nan, 1, 0, 0, 0.5, 0.6, 0, 0.8, true},
        {"a zero direction changes nothing", 0.25, 0, 0, 0, 0.5, 0.6, 0, 0.8, false},
        {"a direction that is no number changes nothing", 0.25, nan, 0, 1, 0.5, 0.6, 0, 0.8, false},
        {"spot 0 with a direction", 0, 1, 0, 0, 0, 1, 0, 0, false},
    };
    // One light serves the rows in order. The first row's direction 3, 0, 4 has length 5 and is
    // stored as 0.6, 0, 0.8 with spot 0.5; the five rows after it must still find exactly that.
    const auto l = YLight::create(0, 0, 0);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::size_t before = reports().size();
        l->setSpot(r.spot, r.dx, r.dy, r.dz);
        EXPECT_EQ(l->spot, r.wantSpot);
        EXPECT_NEAR(l->dirx, r.wantX, 1e-12);
        EXPECT_NEAR(l->diry, r.wantY, 1e-12);
        EXPECT_NEAR(l->dirz, r.wantZ, 1e-12);
        // A share out of range adds one code. A zero or NaN direction adds none, and its spot of
        // 0.25 is dropped along with the direction.
        EXPECT_EQ(reports().size(), before + (r.refused ? 1 : 0));
        if (r.refused) {
            EXPECT_EQ(reports().back(), "YL00");
        }
    }
    // The last row left spot 0 with direction 1, 0, 0: setting a direction does not by itself make
    // a directional light.
    EXPECT_FALSE(l->isDirLight());
    const auto& messages = *game::render::DrawStack::errorStrings;
    ASSERT_FALSE(messages.empty());
    // The front entry is the oldest, from the row with 1.5, which was the first to be refused.
    EXPECT_NE(messages.front().toText().find("setSpot spot out of range 1.5"), std::string::npos);
}

TEST_F(YLightTest, ACopyIsTheLastLightMadeAndNoAutomaticSun) {
    const auto l = YLight::create(10, 20, 30);
    l->radius = 100;
    l->sectorAmbient = 0.5;
    // Already of length 1, so the copy's diry can be compared exactly with 1.
    l->setSpot(0.5, 0, 1, 0);
    l->setRedMultiplier(0.25);
    l->autoSun = true;
    l->rel_x = 7;
    const auto c = l->copy();
    EXPECT_EQ(YLight::lastLightCreated, c);
    EXPECT_NE(c, l);
    EXPECT_EQ(c->x + c->y + c->z, 60);
    EXPECT_EQ(c->radius, 100);
    EXPECT_EQ(c->sectorAmbient, 0.5);
    EXPECT_EQ(c->spot, 0.5);
    EXPECT_EQ(c->diry, 1);
    EXPECT_EQ(c->redMultiplier, 0.25);
    EXPECT_FALSE(c->isAutoSun());
    // The original's rel_x of 7 is not carried over; a copy starts at 0, just as it starts without
    // shadows.
    EXPECT_EQ(c->rel_x, 0);
    EXPECT_TRUE(c->shadows.empty());
}

TEST_F(YLightTest, ACopyRenewedInPlaceIsWhatANewCopyIs) {
    // A wall's pass of casts renews the copies it keeps in place, off the
    // main thread: the copy must come out as copy() makes one, whatever was
    // done to it, and no light is made.
    const auto l = YLight::create(10, 20, 30);
    l->radius = 100, l->sectorAmbient = 0.5, l->mapAmbient = 0.25, l->fRadius = 12, l->power = 3;
    l->setSpot(0.5, 0, 1, 0);
    l->setRedMultiplier(0.25), l->setGreenMultiplier(0.5), l->setBlueMultiplier(0.75);
    l->autoSun = true, l->castShadows = false, l->rel_x = 7;
    const auto fresh = l->copy();
    const auto c = YLight::create(0, 0, 0);
    // The target is given values a copy of l would not have, such as power 9 against 3 and rel_y 4
    // against 0, so a field the renewal skipped would show.
    c->autoSun = true, c->castShadows = false, c->rel_y = 4, c->power = 9;
    c->shadows.resize(3), c->temp_shadows.resize(2);
    const auto made = YLight::lastLightCreated;
    // Flattens a light into numbers for one comparison. The two shadow counts are added, so the 0
    // of a fresh copy is met only when both lists are empty.
    const auto fields = [](const YLight& y) {
        return std::vector<double>{y.x, y.y, y.z, y.radius, y.sectorAmbient, y.mapAmbient, y.fRadius, y.power,
                                   y.redMultiplier, y.greenMultiplier, y.blueMultiplier, y.spot, y.dirx, y.diry,
                                   y.dirz, y.rel_x, y.rel_y, y.rel_z, double(y.castShadows), double(y.autoSun),
                                   double(y.shadows.size() + y.temp_shadows.size()), double(y.lightImage != nullptr)};
    };
    l->renewCopy(*c);
    EXPECT_EQ(fields(*c), fields(*fresh));
    EXPECT_EQ(YLight::lastLightCreated, made);
    // A light renewed as its own copy reads itself before it is written.
    l->renewCopy(*l);
    // Renewed onto itself, l loses its automatic sun and its rel_x of 7 but keeps its radius,
    // colours and spot, as the fresh copy did.
    EXPECT_EQ(fields(*l), fields(*fresh));
}

}  // namespace
