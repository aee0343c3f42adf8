// Motors, gates and switches, the specials that set them up on a map's
// objects at game start, and the direction test of map exits.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "game/actors/YObject.h"
#include "game/map/MapExit.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/map/PGate.h"
#include "game/map/PMotor.h"
#include "game/map/PSwitch.h"
#include "game/map/Sector.h"
#include "game/resources/ResourceHandler.h"
#include "game/sound/YSound.h"
#include "resources/ResourcesTestSupport.h"
#include "runtime/ClassTable.h"

namespace mechanisms_test {

using game::map::MapNode;
using game::map::MapSpecial;
using game::map::PGate;
using game::map::PMotor;
using game::map::PSwitch;

using game::actors::YObject;

class MechanismsTest : public resources_test::DataFolderTest {
protected:
    /// A map 4 x 4 x 2 of tile size 32 and level height 16 in one sector.
    void SetUp() override {
        DataFolderTest::SetUp();
        map = MapNode::create("hall");
        map->width = map->height = 4;
        map->depth = 2;
        map->tileSize = 32;
        map->tileDepth = 16;
        map->initialize();
        map->addSector(game::map::Sector::create(0));
        for (int i = 0; i < 32; ++i) map->setSectorAt(0, i, 0, 0);
    }
    // An object without a template, listed by the map but in no sector.
    std::shared_ptr<YObject> thingAt(double gx, double gy, double gz) {
        auto t = std::make_shared<YObject>(nullptr);
        t->gx = gx, t->gy = gy, t->gz = gz;
        map->objects.push_back(t);
        return t;
    }
    std::shared_ptr<MapSpecial> special(const char* name, int row, int col, int lvl, runtime::List params) {
        auto s = MapSpecial::create(map, std::string(name), row, col, lvl);
        s->spriteSpecial = true;
        *s->parameters = std::move(params);
        return s;
    }
    std::shared_ptr<MapNode> map;
};

TEST_F(MechanismsTest, MotorSteps) {
    PMotor m(nullptr);
    m.setSteps(4);
    const std::vector<std::pair<double, bool>> forward{{0.25, false}, {0.5, false}, {0.75, false},
                                                       {1.0, false}, {1.0, true},   {1.0, true}};
    for (const auto& [t, arrived] : forward) {
        EXPECT_EQ(m.stepForward(), arrived);
        EXPECT_EQ(m.t, t);
    }
    EXPECT_EQ(m.currentStep, 4);
    EXPECT_TRUE(m.atEnd());
    PMotor b(nullptr);
    b.setSteps(4);
    EXPECT_TRUE(b.stepBackward());
    EXPECT_EQ(b.t, 0.0);
    b.setCurrentPosition(1.0);
    EXPECT_EQ(b.currentStep, 0);
    EXPECT_FALSE(b.stepForward());
    EXPECT_EQ(b.t, 0.25);
    // Zero steps arrive at once.
    PMotor z(nullptr);
    EXPECT_TRUE(z.stepForward());
    EXPECT_EQ(z.t, 1.0);
    // A direction of no length leaves the end on the start.
    z.setPosition(1, 2, 3);
    z.setDirection(0, 0, 0, 10);
    EXPECT_EQ(std::make_tuple(z.p1x, z.p1y, z.p1z, z.vx), std::make_tuple(1.0, 2.0, 3.0, 0.0));
    z.setTarget(4, 6, 3);
    EXPECT_EQ(std::make_tuple(z.vx, z.vy, z.vz), std::make_tuple(0.6, 0.8, 0.0));
    EXPECT_EQ(z.pos_x(), 4.0);  // t is 1 since its first step
}

TEST_F(MechanismsTest, DoorSpecialsSetTheirGatesUp) {
    // (dx, dy, dz) with tile size 32 and level height 16: the end point
    // lies `travel` further along the normalised direction.
    const struct {
        double dx, dy, dz;
        double ex, ey, ez;
    } cases[] = {
        {1, 0, 0, 32, 0, 0},
        {0, 0, 1, 0, 0, 16},
        {3, 4, 0, 96, 128, 0},
        {1, 0, 1, 48 / std::sqrt(2.0), 0, 48 / std::sqrt(2.0)},
    };
    // The opening sound is the library's "creak"; "bang" is not in it.
    auto creak = std::make_shared<game::sound::YSound>("creak");
    game::resources::ResourceHandler::sounds = {creak};
    for (const auto& c : cases) {
        map->objects.clear();
        auto door = thingAt(40, 8, 0);
        auto s = special("door", 0, 1, 0, {std::string("gate1"), c.dx, c.dy, c.dz, 0.29, 3, 0.85, std::string("creak"),
                                           std::string("bang"), std::string("closed")});
        s->use();
        auto gate = std::dynamic_pointer_cast<PGate>(door->gateControl);
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(gate->uid, std::optional<std::string>("gate1"));
        EXPECT_NEAR(gate->f_motor->p1x - 40, c.ex, 1e-9);
        EXPECT_NEAR(gate->f_motor->p1y - 8, c.ey, 1e-9);
        EXPECT_NEAR(gate->f_motor->p1z, c.ez, 1e-9);
        // 0.29 x 100 is 28.999...: 28 steps; 0.85 gives 85.
        EXPECT_EQ(gate->f_motor->steps, 28);
        EXPECT_EQ(gate->r_motor->steps, 85);
        EXPECT_EQ(gate->openWait, 3);
        EXPECT_TRUE(gate->closed);
        EXPECT_EQ(gate->r_motor->t, 1.0);
        EXPECT_EQ(gate->r_motor->p0x, gate->f_motor->p1x);
        EXPECT_EQ(gate->openSound, creak);
        EXPECT_EQ(gate->closeSound, nullptr);
    }
}

TEST_F(MechanismsTest, AGateOpensAndClosesItsObject) {
    auto door = thingAt(0, 0, 0);
    special("door", 0, 0, 0, {std::string("g"), 1, 0, 0, 0.04, 0, 0.04, std::string(), std::string(),
                              std::string("closed")})
        ->use();
    auto gate = std::dynamic_pointer_cast<PGate>(door->gateControl);
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->do_close());
    EXPECT_TRUE(gate->do_open());
    // Four steps move the object to 8, 16, 24, 32; the fifth update opens.
    for (double x : {8.0, 16.0, 24.0, 32.0}) {
        gate->update();
        EXPECT_EQ(door->gx, x);
        EXPECT_FALSE(gate->opened);
        EXPECT_FALSE(gate->closed);
    }
    gate->update();
    EXPECT_TRUE(gate->opened);
    EXPECT_FALSE(gate->opening);
    EXPECT_EQ(gate->r_motor->currentStep, 0);
    EXPECT_FALSE(gate->do_open());
    EXPECT_TRUE(gate->do_close());
    for (int i = 0; i < 5; ++i) gate->update();
    EXPECT_TRUE(gate->closed);
    EXPECT_EQ(door->gx, 0.0);
    // At rest nothing moves.
    door->gx = 5;
    gate->update();
    EXPECT_EQ(door->gx, 5.0);
}

TEST_F(MechanismsTest, TheGatesStatesAndTheirEvents) {
    // From a door special of 4 steps each way set up in `start`, the events
    // in turn: 'o' do_open, 'c' do_close (each with the answer it must give,
    // '+' accepted, '-' refused), 'u' an update. Then the flags, the forward
    // motor's t and, once an update has moved it, the object's x (0 closed,
    // 32 open).
    const struct {
        const char* start;
        const char* events;
        bool opening, closing, opened, closed;
        double t;
    } cases[] = {
        {"closed", "c-", false, false, false, true, 0},
        {"closed", "o+uuuu", true, false, false, false, 1},            // open at the 4th, not yet opened
        {"closed", "o+uuuuu", false, false, true, false, 1},           // the 5th update opens it
        {"closed", "o+o+", true, false, false, true, 0},                // twice before an update: both taken
        {"closed", "o+c-", true, false, false, true, 0},                // still closed: the closing refused
        {"closed", "o+uc+uuu", true, true, false, false, 1},           // the closing waits for the opening
        {"closed", "o+uc+uuuuuuuuu", false, false, false, true, 0},    // then runs
        {"open", "o-", false, false, true, false, 1},
        {"open", "c+uu", false, true, false, false, 0.5},
        {"open", "c+uo+u", true, true, false, false, 0.25},            // the opening runs first, from step 0
        {"open", "c+uuuuuc-o+", true, false, false, true, 0},          // closed again, it opens again
        {"closed", "o+uuuuuc+uuuuuo+uc-", true, false, false, false, 0.25},  // after both, no turning back
        {"Open", "c+u", false, true, false, false, 0.75},              // unset: the closing from 1/4 short of open
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.events);
        map->objects.clear();
        auto door = thingAt(0, 0, 0);
        clearErrors();
        special("door", 0, 0, 0, {std::string("g"), 1, 0, 0, 0.04, 0, 0.04, std::string(), std::string(),
                                  std::string(c.start)})
            ->use();
        auto gate = std::dynamic_pointer_cast<PGate>(door->gateControl);
        ASSERT_NE(gate, nullptr);
        for (const char* e = c.events; *e; ++e) {
            if (*e == 'u') {
                gate->update();
                continue;
            }
            const bool taken = *e == 'o' ? gate->do_open() : gate->do_close();
            ++e;
            EXPECT_EQ(taken, *e == '+') << "event " << (e - c.events);
        }
        EXPECT_EQ(std::make_tuple(gate->opening, gate->closing, gate->opened, gate->closed),
                  std::make_tuple(c.opening, c.closing, c.opened, c.closed));
        EXPECT_DOUBLE_EQ(gate->f_motor->t, c.t);
        if (std::string(c.events).find('u') != std::string::npos) {
            EXPECT_DOUBLE_EQ(door->gx, 32 * gate->f_motor->t);
        }
    }
    // A gate of no opening time never opens.
    map->objects.clear();
    auto stuck = thingAt(0, 0, 0);
    special("door", 0, 0, 0, {std::string("g"), 1, 0, 0, 0.001, 0, 1, std::string(), std::string(),
                              std::string("closed")})
        ->use();
    EXPECT_FALSE(std::dynamic_pointer_cast<PGate>(stuck->gateControl)->do_open());
}

TEST_F(MechanismsTest, SpecialsFindTheirObjectsAndReport) {
    // gx = -1 lies in column 0 (truncation toward zero).
    auto chestThing = thingAt(-1, 40, 0);
    auto lever = thingAt(100, 100, 20);
    const struct {
        const char* name;
        int row, col, lvl;
        runtime::List params;
        std::vector<std::string> codes;
    } cases[] = {
        {"chest", 1, 0, 0, {std::string()}, {}},  // an empty chest
        {"chest", 1, 0, 0, {std::string("key,,rope")}, {"SP04"}},
        {"chest", 2, 2, 0, {std::string("key")}, {"SP03"}},
        {"door", 2, 2, 0, {}, {"SP05"}},
        {"switch", 2, 2, 0, {}, {"SP06"}},
        {"switch", 3, 3, 1, {std::string("s1"), std::string("gate"), std::string("g"), 7}, {}},
        {"door", 3, 3, 1, {std::string("g"), 1, 0, 0, 1, 0, 1, std::string(), std::string(), std::string("Open")},
         {"SP07"}},
        {"Chest", 1, 0, 0, {}, {}},
        {"chest ", 1, 0, 0, {}, {}},
    };
    for (const auto& c : cases) {
        clearErrors();
        auto s = special(c.name, c.row, c.col, c.lvl, c.params);
        s->use();
        EXPECT_TRUE(s->used) << c.name;
        EXPECT_EQ(codes(), c.codes) << c.name << c.row;
        clearErrors();
        s->use();
        EXPECT_TRUE(codes().empty());
    }
    // The chest's contents were replaced by an empty list before the item
    // search met no object of that name.
    EXPECT_TRUE(chestThing->contents.empty());
    auto sw = std::dynamic_pointer_cast<PSwitch>(lever->switchControl);
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->type, std::optional<std::string>("gate"));
    EXPECT_EQ(sw->target_uid, std::optional<std::string>("g"));
    EXPECT_EQ(sw->key_name, std::optional<std::string>("7"));
    auto gate = std::dynamic_pointer_cast<PGate>(lever->gateControl);
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->opened || gate->closed);
    EXPECT_EQ(map->gatesWithUID(std::string("g")), std::vector<std::shared_ptr<YObject>>{lever});
    EXPECT_EQ(messages().size(), 0u);
}

TEST_F(MechanismsTest, SpecialsOutsideSectorsAndTheirLinks) {
    clearErrors();
    map->setSectorAt(0, 0, 1, -1);
    auto s = MapSpecial::create(map, std::string("x"), 0, 0, 1);
    EXPECT_EQ(codes(), std::vector<std::string>{"SP00"});
    EXPECT_EQ(messages().front(), "No sector at RCL=(0,0,1) for map special");
    EXPECT_EQ(MapSpecial::allSpecials.back(), s);
    clearErrors();
    s->link();
    EXPECT_EQ(codes(), std::vector<std::string>{"SP01"});
    clearErrors();
    s->tileSpecial = true;
    s->link();
    EXPECT_EQ(codes(), std::vector<std::string>{"SP02"});
}

TEST_F(MechanismsTest, MapExitsOpenWhereNoSectorLies) {
    // The sector map: sector 0 everywhere but row 1 of level 0, column 0.
    map->setSectorAt(1, 0, 0, -1);
    const struct {
        int r0, c0, l0, r1, c1, l1;
        int dr, dc, dl;
        bool open;
    } cases[] = {
        {0, 0, 0, 0, 3, 0, -1, 0, 0, true},   // row 0: row -1 is outside the grid
        {0, 0, 0, 0, 3, 0, 1, 0, 0, true},    // (1, 0, 0) has no sector
        {0, 1, 0, 0, 3, 0, 1, 0, 0, false},   // (1, 1, 0) has one
        {0, 0, 0, 0, 0, 0, 0, 1, 0, false},   // thin along rows and columns: rows decide
        {0, 0, 0, 3, 0, 1, 0, -1, 0, true},   // thin along columns only
        {0, 0, 0, 3, 3, 1, 1, 1, 1, false},   // thick along all three
        {0, 0, 1, 3, 3, 1, 0, 0, 1, true},    // level 2 lies outside
    };
    for (const auto& c : cases) {
        auto e = game::map::MapExit::create(c.r0, c.c0, c.l0, c.r1, c.c1, c.l1);
        e->map = map;
        EXPECT_EQ(e->isDirection(c.dr, c.dc, c.dl), c.open) << c.r0 << c.c0 << c.l0 << c.r1 << c.c1 << c.l1;
    }
    auto e = game::map::MapExit::create(1, 2, 3, 4, 5, 6);
    EXPECT_FALSE(e->referenceName.has_value());
    EXPECT_EQ(e->targetMap.lock(), nullptr);
    EXPECT_EQ(e->max_lvl, 6);
}

}  // namespace mechanisms_test
