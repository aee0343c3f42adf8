// The world step on the small keep: the player, then every mobile, then the
// map's projectiles, objects and active tiles, each walked by position over
// the list as it stands; nothing while the engine is paused; a mobile's
// numbering; the map change that kills the projectiles in flight.

#include "ActorsTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>
#include <utility>

#include "com/corvex/Engine.h"
#include "game/actors/YObject.h"
#include "game/map/Sector.h"
#include "game/ai/ActiveAction.h"
#include "game/ai/YGraph.h"
#include "game/player/Mobile.h"
#include "game/player/MobileIndexData.h"
#include "game/player/Player.h"
#include "game/player/Projectile.h"
#include "game/player/ProjectileType.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"

namespace world_update_test {

/// What the step had done when a map object or an active tile's action ran.
struct Seen {
    std::string who;
    std::int32_t playerTicks, mobileTicks, projectileTicks;
};
std::vector<Seen> seen;
std::shared_ptr<game::player::Mobile> watchedMobile;
std::shared_ptr<game::player::Projectile> watchedProjectile;

/// A map object (its `update`) or an active tile's action (its
/// `do_action`) that notes the step's progress; the first one to run may
/// append another object to the map's list.
class Recorder : public game::actors::YObject {
    RUNTIME_CLASS(Recorder, game::actors::YObject)
public:
    Recorder() : YObject(nullptr) {}
    std::string name;
    std::shared_ptr<Recorder> appendOnce;
    void note() {
        seen.push_back({name, game::player::Player::ticks, watchedMobile ? watchedMobile->ticks : -1,
                        watchedProjectile ? watchedProjectile->ticks : -1});
    }
    void update() override {
        note();
        if (appendOnce) {
            game::map::MapNode::currentMap->objects.push_back(appendOnce);
            appendOnce = nullptr;
        }
    }
    void do_action() { note(); }
};

RUNTIME_CLASS_TABLE(Recorder, "test.actors.Recorder")
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(do_action)
RUNTIME_CLASS_TABLE_END(Recorder)

}  // namespace world_update_test

namespace {

using game::actors::World;
using game::player::Mobile;
using game::player::MobileIndexData;
using game::player::Player;
using game::player::Projectile;
using game::resources::ResourceHandler;
using world_update_test::Recorder;
using world_update_test::seen;

class WorldUpdateTest : public actors_test::KeepStage {
protected:
    void SetUp() override {
        KeepStage::SetUp();
        seen.clear();
        // The player's game actor in the hall.
        const auto hero = actorType("hero");
        hero->player = true;
        Player::initialize();
        Player::yactor = place(hero, 16, 80, 0);
        ASSERT_NE(Player::yactor, nullptr);
        // A mobile of the World (not in the scene: bookkeeping only).
        namedEngineType(3);
        index = MobileIndexData::create(std::string("rat"), std::string("T3"));
        ASSERT_NE(index, nullptr);
        world_update_test::watchedMobile = Mobile::create(index);
        // A projectile at rest in the stair.
        const auto type = boltType();
        const auto ya = Projectile::makeProjectile(type, 80, 80, 16);
        ASSERT_NE(ya, nullptr);
        world_update_test::watchedProjectile = ya->projectile.lock();
        // Two objects, the first appending a third during the walk, and an
        // active tile.
        auto a = std::make_shared<Recorder>(), b = std::make_shared<Recorder>(), c = std::make_shared<Recorder>();
        a->name = "object a", b->name = "object b", c->name = "object c (appended)";
        a->appendOnce = c;
        map->objects = {a, b};
        const auto node = map->nodeAtGrid(2, 2, 0);
        auto tileAction = game::ai::ActiveAction::create(node, nullptr);
        auto tile = std::make_shared<Recorder>();
        tile->name = "active tile";
        tileAction->active = true;
        tileAction->action = runtime::makeFunction([tile](const runtime::List&) { tile->do_action(); });
        node->activeActions.push_back(tileAction);
        map->activeTiles.push_back(node);
    }
    void TearDown() override {
        world_update_test::watchedMobile = nullptr;
        world_update_test::watchedProjectile = nullptr;
        seen.clear();
        KeepStage::TearDown();
    }
    std::shared_ptr<MobileIndexData> index;
};

TEST_F(WorldUpdateTest, ThePlayerThenMobilesProjectilesObjectsAndActiveTiles) {
    EXPECT_EQ(world_update_test::watchedMobile->vnum, 0);
    World::globalUpdate();
    // When the objects run, the player, the mobile and the projectile have
    // had their step; the object appended during the walk runs in it.
    struct Want {
        const char* who;
        std::int32_t player, mobile, projectile;
    } want[] = {{"object a", 1, 1, 1}, {"object b", 1, 1, 1}, {"object c (appended)", 1, 1, 1},
                {"active tile", 1, 1, 1}};
    ASSERT_EQ(seen.size(), std::size(want));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].who, want[i].who);
        EXPECT_EQ(seen[i].playerTicks, want[i].player) << want[i].who;
        EXPECT_EQ(seen[i].mobileTicks, want[i].mobile) << want[i].who;
        EXPECT_EQ(seen[i].projectileTicks, want[i].projectile) << want[i].who;
    }
    World::globalUpdate();
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(Player::ticks, 2);

    // Paused, a step changes nothing.
    com::corvex::Engine::paused = true;
    World::globalUpdate();
    com::corvex::Engine::paused = false;
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(Player::ticks, 2);
    EXPECT_EQ(world_update_test::watchedMobile->ticks, 2);
    EXPECT_EQ(world_update_test::watchedProjectile->ticks, 2);

    // Without the player's game actor the rest still runs.
    Player::yactor = nullptr;
    World::globalUpdate();
    EXPECT_EQ(Player::ticks, 2);
    EXPECT_EQ(world_update_test::watchedMobile->ticks, 3);
    EXPECT_EQ(seen.size(), 12u);
}

// The player's step slows its game actor outside walking only when the
// actor runs its own keyed states; without them another controller (the
// room's state manager behaviour) walks and slows it, and the step keeps
// out of its way.
TEST_F(WorldUpdateTest, ThePlayerStepSlowsOnlyAGameActorWithItsOwnKeyedStates) {
    const auto p = Player::yactor;
    p->freeze = true;  // the move itself apart
    ASSERT_EQ(p->idleState, nullptr);
    p->vx = 4, p->vy = -2;
    Player::update();
    EXPECT_EQ(std::make_pair(p->vx, p->vy), std::make_pair(4.0, -2.0)) << "without keyed states";

    Player::makeStates(p);
    Player::update();
    EXPECT_EQ(std::make_pair(p->vx, p->vy), std::make_pair(4 * Player::STOP_FACTOR, -2 * Player::STOP_FACTOR))
        << "idle";
    p->forceState("walk");
    Player::update();
    EXPECT_EQ(std::make_pair(p->vx, p->vy), std::make_pair(4 * Player::STOP_FACTOR, -2 * Player::STOP_FACTOR))
        << "walking";
}

TEST_F(WorldUpdateTest, NumbersPendingMobilesAndAMapChangeKillsTheProjectilesInFlight) {
    // Made before the game begins, mobiles wait unnumbered.
    World::currentWorld = nullptr;
    const auto first = Mobile::create(index), second = Mobile::create(index);
    EXPECT_EQ(first->vnum, -1);
    EXPECT_EQ(World::mob_registry_0.size(), 2u);
    World::initialize();
    EXPECT_EQ(first->vnum, 0);
    EXPECT_EQ(second->vnum, 1);
    EXPECT_TRUE(World::mob_registry_0.empty());
    const auto third = Mobile::create(index);
    EXPECT_EQ(third->vnum, 2);
    const auto waiting = Mobile::create(index, false);
    EXPECT_EQ(waiting->vnum, -1);
    EXPECT_EQ(World::mob_registry_0.size(), 1u);

    World::currentWorld->map = map;
    ASSERT_EQ(map->projectiles.size(), 1u);
    auto type = ResourceHandler::projectileTypes.front();
    for (double x : {16.0, 48.0, 72.0}) ASSERT_NE(Projectile::makeProjectile(type, x, 90, 16), nullptr);
    ASSERT_EQ(map->projectiles.size(), 4u);
    const std::vector<std::shared_ptr<Projectile>> flying = map->projectiles;
    traces.clear();
    World::changeMap(map, 3, 4.5, 0);
    EXPECT_TRUE(map->projectiles.empty());
    for (const auto& p : flying) EXPECT_EQ(p->yactor, nullptr);
    EXPECT_EQ(Player::yactor, nullptr);
    EXPECT_TRUE(Player::save_state_transition);
    EXPECT_EQ(Player::save_gy, 4.5);
    ASSERT_FALSE(traces.empty());
    EXPECT_EQ(traces.front(), "Transition to 3,4.5,0");
}

// The map's own records (an enemy's, which no mobile steps) whose engine
// actor ended with its scene: the step passes them over, and the map's next
// loading takes them out of its sectors and solver. A live one steps on.
TEST_F(WorldUpdateTest, RecordsOfEndedActorsAreNotSteppedAndTheLoadingDropsThem) {
    World::currentWorld->map = map;
    const auto guard = actorType("guard");
    // Both in the air over the floor: a step lets a record fall.
    const auto ended = place(guard, 48, 80, 0), live = place(guard, 48, 48, 0);
    ASSERT_NE(ended, nullptr);
    ASSERT_NE(live, nullptr);
    ended->gz = live->gz = 12;
    ended->owner.lock()->destroy();
    World::globalUpdate();
    EXPECT_EQ(ended->gz, 12) << "not stepped";
    EXPECT_LT(live->gz, 12) << "stepped";
    const auto sector = ended->sector.lock();
    ASSERT_NE(sector, nullptr);
    auto inSector = [&](const std::shared_ptr<game::actors::YActor>& r) {
        return std::find(sector->population.begin(), sector->population.end(), r) != sector->population.end();
    };
    EXPECT_TRUE(inSector(ended));
    World::dropEndedRecords(*map);
    EXPECT_FALSE(inSector(ended));
    EXPECT_TRUE(inSector(live));
}

}  // namespace
