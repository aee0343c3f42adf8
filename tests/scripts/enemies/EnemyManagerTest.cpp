#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "RoomStage.h"
#include "com/corvex/behavior/SceneScript.h"
#include "com/corvex/models/actor/Group.h"
#include "game/actors/StateManager.h"
#include "runtime/ClassTable.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/enemies/Design_423_423_EnemyManager.h"

namespace room_test {

/// The HUD's message and damage blocks, noted.
class HudLines : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(HudLines, SceneScript)
    HudLines(std::int32_t, runtime::Dynamic) {}
    std::vector<std::string> heard;
    void forwardMessage(const std::string&) override {}
    void _customBlock_hud_setmessage(const std::string& text) { heard.push_back(text); }
    void _customBlock_hud_dmgplayer(double d) { heard.push_back("dmg " + scripts::support::numberText(d)); }
};

RUNTIME_CLASS_TABLE(HudLines, "room_test.HudLines")
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_METHOD(_customBlock_hud_setmessage)
    RUNTIME_METHOD(_customBlock_hud_dmgplayer, 0.0)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(HudLines)

using EM = scripts::Design_423_423_EnemyManager;

struct EnemyStage : RoomStage {
    std::shared_ptr<HudLines> hud;
    ActorPtr enemy, player;
    std::shared_ptr<EM> em;

    void SetUp() override {
        RoomStage::SetUp();
        hud = attach<HudLines>(nullptr, "HUD Behavior", "room_test.HudLines", [](HudLines&) {});
        enemy = actor(type(9, 16, 16), 100, 100);
        em = attach<EM>(enemy, "Enemy Manager", "scripts.Design_423_423_EnemyManager",
                        [](EM& e) { e._MonsterName = "guard"; });
    }
    void awake() {
        em->_WalktoPlayer = true;
        em->_customEvent_awaken();
        run(10);
    }
    std::string state() const { return game::actors::StateManager::getState(enemy); }
};

// Blows to the enemy: below 1 fails, a blow that leaves HP below 1 kills
// (recycled without a death handler), any other hits with the amount
// written as "%.15g"; a NaN blow fails too.
TEST_F(EnemyStage, BlowsFailHitOrKill) {
    awake();
    const struct {
        double hp, blow;
        const char* line;
        bool dead;
    } cases[] = {
        {6, 0.99, "You fail to damage the guard.", false}, {6, NAN, "You fail to damage the guard.", false},
        {6, 2.5, "You hit the guard for 2.5.", false},     {6, 3, "You hit the guard for 3.", false},
        {1.5, 1, "You killed the guard.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        em->_HP = c.hp;
        em->_StunResistance = 1e9;  // no stun here
        hud->heard.clear();
        em->_customBlock_em_damage(c.blow);
        EXPECT_EQ(std::count(hud->heard.begin(), hud->heard.end(), std::string(c.line)), 1);
        EXPECT_EQ(enemy->recycled, c.dead);
    }
}

// With no resistance every blow stuns: the stun lasts the smaller of
// ceil(sqrt(D) x 2.846) + 1 and floor(D / 8) + 1 ticks in "dmg".
TEST_F(EnemyStage, ABlowStunsForItsTicks) {
    awake();
    const struct {
        double blow, ticks;
    } cases[] = {{1, 1}, {7, 1}, {8, 2}, {16, 3}, {100, 13}};
    for (const auto& c : cases) {
        em->_HP = 1e6;
        em->_StunResistance = 0;
        em->_customBlock_em_damage(c.blow);
        EXPECT_EQ(em->_StunTimer, c.ticks) << c.blow;
        EXPECT_EQ(state(), "dmg");
        game::actors::StateManager::forceState(enemy, std::string("idle"));
    }
}

}  // namespace room_test
