// The gallery's villagers who come up to the player stand beside him, where
// the screen shows them, and stay there through a visit to the inventory:
// walked on to the place where he stood, each stood inside his figure and
// the player saw them vanish one by one.
//
// The brains' random turns and scan delays come from a seeded source, so
// each run plays the same.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "game/actors/YActor.h"
#include "game/ai/AIHandler.h"
#include "game/map/MapNode.h"
#include "game/player/Mobile.h"

namespace {

using namespace temple_run;
using game::ai::AIHandler;
using game::player::Mobile;

class VillagersSeen : public TempleRun {
protected:
    void SetUp() override {
        TempleRun::SetUp();
        AIHandler::uniformSource = [this] { return std::uniform_real_distribution<double>(0, 1)(random); };
    }
    void TearDown() override {
        TempleRun::TearDown();
        AIHandler::uniformSource = nullptr;
    }
    /// The villagers of the map being played.
    static std::vector<std::shared_ptr<Mobile>> villagers() {
        std::vector<std::shared_ptr<Mobile>> out;
        if (const auto m = game::map::MapNode::currentMap)
            for (const auto& o : m->mobiles)
                if (o && o->name == "villager" && o->yactor) out.push_back(o);
        return out;
    }
    /// The villagers' coat (its art's brown) in the screen's box about the
    /// player: how much of those who came up the player sees.
    int coatsAboutThePlayer() {
        const auto explorer = player() ? player()->ownerActor() : nullptr;
        if (!explorer) return 0;
        return pixelsIn(runner->screenshot(), screenBoxOf(explorer, 48, 40), colourNear(0x7a5a2e, 24));
    }

    std::mt19937 random{44};
};

TEST_F(VillagersSeen, ThoseWhoComeUpStandBesideThePlayerAndStayThroughTheInventory) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(3, 7, 600)) << "through the gallery's doorway, " << where();
    runner->frames(500);
    const auto p = player();
    const auto cameUp = [&] {
        int n = 0;
        for (const auto& v : villagers()) {
            const double d = std::hypot(v->yactor->gx - p->gx, v->yactor->gy - p->gy);
            if (d >= 1.5 * TILE) continue;
            ++n;
            EXPECT_GE(d, 0.4 * TILE) << "a villager stands in the player's place, hidden by him: " << where();
        }
        return n;
    };
    const int before = cameUp();
    EXPECT_GE(before, 5) << "the villagers come up to the player";
    const int seen = coatsAboutThePlayer();
    // One villager's coat shows about 40 pixels: those who came up are seen.
    EXPECT_GT(seen, 4 * 40) << "villagers' coats about the player";

    // The inventory, and back to the gallery.
    runner->tap("I", 2);
    runner->frames(30);
    runner->tap("I", 2);
    runner->frames(30);
    EXPECT_EQ(cameUp(), before) << "all of them are still there";
    EXPECT_GT(coatsAboutThePlayer(), seen * 3 / 4) << "and seen";
}

}  // namespace
