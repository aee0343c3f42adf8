// A projectile's hit on the small keep: the damage roll against armour,
// the player's shield block and parry inside the defence cone, the
// floating number, the target's hit points, a mobile killed, and a touch
// of an actor that has no character data. The rolls are made fixed by a
// uniform source that always gives 0.75: the polar method then draws
// u = v = 0.5, s = 0.5, and every standard deviate is 0.5 * sqrt(-2 ln s / s)
// = sqrt(ln 2).

#include "ActorsTestSupport.h"

#include <cmath>
#include <memory>
#include <string>

#include "ObjectBuilders.h"
#include "game/iso/IsometricUtils.h"
#include "game/player/CharacterData.h"
#include "game/player/Mobile.h"
#include "game/player/MobileIndexData.h"
#include "game/player/Player.h"
#include "game/player/Projectile.h"
#include "game/player/ProjectileType.h"
#include "game/ui/YLabel.h"

namespace {

using game::actors::YActorType;
using game::iso::IsometricUtils;
using game::player::Mobile;
using game::player::MobileIndexData;
using game::player::Player;
using game::player::Projectile;
using game::player::ProjectileType;
using game::ui::YLabel;

class ProjectileDamageTest : public actors_test::KeepStage {
protected:
    void SetUp() override {
        KeepStage::SetUp();
        IsometricUtils::uniformSource = [] { return 0.75; };
        hero = actorType("hero");
        hero->player = true;
        bolt = boltType();
        bolt->displayName = std::string("a bolt");
        bolt->mean = 5;
        bolt->criticalStd = bolt->missStd = 4;
    }
    void TearDown() override {
        IsometricUtils::uniformSource = nullptr;
        KeepStage::TearDown();
    }

    /// The player's game actor in the hall, facing along the direction code,
    /// with its states.
    void placePlayer(int direction) {
        Player::initialize();
        Player::yactor = place(hero, 16, 80, 0);
        ASSERT_NE(Player::yactor, nullptr);
        Player::yactor->isPlayer = true;
        Player::makeStates(Player::yactor);
        Player::yactor->direction = direction;
    }
    /// A projectile at rest east of the player.
    std::shared_ptr<Projectile> fire(int dmgVsArmor = 0) {
        bolt->dmgVsArmor = dmgVsArmor;
        const auto ya = Projectile::makeProjectile(bolt, 80, 80, 16);
        EXPECT_NE(ya, nullptr);
        return ya ? ya->projectile.lock() : nullptr;
    }
    static std::string lastLabel() {
        const auto& m = *YLabel::messages;
        if (m.empty()) return "none";
        const auto l = std::dynamic_pointer_cast<YLabel>(m.back().object());
        return l ? l->text : "none";
    }

    std::shared_ptr<YActorType> hero;
    std::shared_ptr<ProjectileType> bolt;
};

TEST_F(ProjectileDamageTest, TheRollArmourShieldBlockAndParry) {
    const double z = std::sqrt(std::log(2.0));
    ASSERT_EQ(int(5 + z * 4), 8);              // the plain roll
    ASSERT_LE(5 + ((0 - 40) * 0.25 + z) * 4, 0);  // a defence of skill 40 holds
    ASSERT_GT(5 + (0 + z) * 4, 0);              // one of skill 0 fails
    ASSERT_EQ(int(5 + (-1 + z) * 4), 4);       // a bolt of -1 against armour
    struct Row {
        const char* name;
        int direction;  // 3 faces the bolt, 7 turns away from it
        bool shield, weapon, attacking;
        int blockSkill, parrySkill, shieldHP, dmgVsArmor, armor;
        int damage;
    } rows[] = {
        {"no defence", 3, false, false, false, 0, 0, 0, 0, 0, 8},
        {"a shield held while idle blocks", 3, true, false, false, 40, 0, 3, 0, 0, 5},
        {"a block of more points than the damage leaves 0", 3, true, false, false, 40, 0, 10, 0, 0, 0},
        {"a failed block", 3, true, false, false, 0, 0, 3, 0, 0, 8},
        {"with a shield while idle no parry is tried", 3, true, true, false, 0, 40, 3, 0, 0, 8},
        {"facing away nothing is blocked", 7, true, false, false, 40, 0, 3, 0, 0, 8},
        {"a parry while attacking with a weapon", 3, false, true, true, 0, 40, 0, 0, 0, 0},
        {"no parry without a weapon", 3, false, false, true, 0, 40, 0, 0, 0, 8},
        {"no parry while idle", 3, false, true, false, 0, 40, 0, 0, 0, 8},
        {"no parry facing away", 7, false, true, true, 0, 40, 0, 0, 0, 8},
        {"a weak bolt", 3, false, false, false, 0, 0, 0, -1, 0, 4},
        {"armour takes up a weak bolt's weakness", 3, false, false, false, 0, 0, 0, -1, 3, 8},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        placePlayer(r.direction);
        const auto c = Player::charData;
        ASSERT_NE(c, nullptr);
        c->hp = c->max_hp = 20;
        c->armor = r.armor;
        c->setSkill("Projectile Block", r.blockSkill);
        c->setSkill("Parry", r.parrySkill);
        if (r.shield) {
            Player::shield = object_builders::thing(object_builders::kind("buckler", "shield"),
                                                    {{"Shield Block Projectile HP", runtime::Dynamic(r.shieldHP)}});
        }
        if (r.weapon) {
            const auto sword = object_builders::thing(object_builders::kind("sword", "weapon"));
            sword->equipped = true;
            Player::inventory.push_back(sword);
        }
        if (r.attacking) Player::yactor->stateQueue.insert(Player::yactor->stateQueue.begin(),
                                                             Player::yactor->getState("attack"));
        ASSERT_EQ(Player::yactor->getStateName(), r.attacking ? "attack" : "idle");
        const auto p = fire(r.dmgVsArmor);
        ASSERT_NE(p, nullptr);
        const auto ya = p->yactor;
        ya->projectileDamage(Player::yactor);
        EXPECT_EQ(c->hp, 20 - r.damage);
        EXPECT_EQ(lastLabel(), r.damage ? "-" + std::to_string(r.damage) : "0");
        // The projectile ends whatever it did.
        EXPECT_EQ(p->yactor, nullptr);
        EXPECT_TRUE(map->projectiles.empty());
        Player::yactor->killMe();
        Player::yactor = nullptr;
        YLabel::clear_messages();
    }
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
}

TEST_F(ProjectileDamageTest, AMobileIsHurtOrKilledAndAnActorWithoutCharacterDataIsPassed) {
    namedEngineType(3);
    const auto rat = actorType("rat");
    const auto index = MobileIndexData::create(std::string("rat"), std::string("T3"));
    ASSERT_NE(index, nullptr);
    index->yatname = std::string("rat");
    placePlayer(3);
    struct Row {
        const char* name;
        int hp;
        bool survives;
    } rows[] = {{"hurt", 20, true}, {"killed", 3, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto mob = Mobile::create(index);
        mob->putInMap(map, 2, 1, 0);
        mob->enable();
        ASSERT_NE(mob->yactor, nullptr);
        mob->charData->hp = r.hp;
        const auto target = mob->yactor;
        const auto p = fire();
        ASSERT_NE(p, nullptr);
        p->yactor->projectileDamage(target);
        EXPECT_EQ(mob->charData->hp, r.hp - 8);
        EXPECT_EQ(lastLabel(), "-8");
        EXPECT_EQ(p->yactor, nullptr);
        // A killed mobile's game actor is killed: the mobile leaves the scene.
        EXPECT_EQ(mob->yactor != nullptr, r.survives);
        if (mob->yactor) mob->yactor->killMe();
        YLabel::clear_messages();
    }

    // An actor of no mobile that is not the player's: the bolt goes on.
    const auto crate = place(rat, 48, 48, 0);
    ASSERT_NE(crate, nullptr);
    const auto p = fire();
    ASSERT_NE(p, nullptr);
    p->yactor->projectileDamage(crate);
    EXPECT_NE(p->yactor, nullptr);
    EXPECT_EQ(map->projectiles.size(), 1u);
    EXPECT_EQ(lastLabel(), "none");
    // The only reports: the rats have no brain kind (MB12).
    for (const auto& code : codes()) EXPECT_EQ(code, "MB12");
}

}  // namespace
