// A pawn that hunts the player across the two halls of fixtures/hall.xml,
// in the running scene: the world steps move it along the sector path, the
// cell path to the doorway and the cells beyond, until it stands by the
// player, within a bounded number of steps.

#include "HallStage.h"

#include <cmath>
#include <memory>

#include "game/actors/YActor.h"
#include "game/ai/AIHandler.h"
#include "game/ai/GAStar.h"
#include "game/map/Sector.h"
#include "game/player/Mobile.h"
#include "game/player/Player.h"
#include "runtime/List.h"

namespace {

using namespace hall_stage;
using runtime::Dynamic;

class PawnHunt : public HallStage {
protected:
    void SetUp() override {
        HallStage::SetUp();
        if (HasFatalFailure()) return;
        // The player in the east hall's north-east corner, behind its
        // pillar; the pawn in the west hall's south-west corner.
        ASSERT_NE(placePlayer(7.5 * TILE, 0.5 * TILE), nullptr);
        pawn = mobile(npcType("pawn", "AIPawn"), 2, 0);
        ASSERT_NE(pawn->yactor, nullptr);
        ASSERT_NE(pawn->brain, nullptr);
        ASSERT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
    }
    double distanceToPlayer() const {
        const auto& a = *pawn->yactor;
        const auto& b = *Player::yactor;
        return std::hypot(a.gx - b.gx, a.gy - b.gy);
    }
    /// The pawn told to go where the player stands.
    void hunt() {
        const auto& brain = pawn->brain;
        auto at = std::make_shared<runtime::List>(
            runtime::List{Dynamic(Player::yactor->gx), Dynamic(Player::yactor->gy), Dynamic(Player::yactor->gz)});
        brain->think(brain->task("goto", 0, AIHandler::priorityFunction(&AIHandler::priority_important),
                                 brain->bound(&AIHandler::huntCheck), at),
                     true, true, false);
    }

    std::shared_ptr<Mobile> pawn;
};

TEST_F(PawnHunt, APawnHuntsThePlayerAcrossTwoSectorsAndReachesIt) {
    const auto westHall = map->sectors[0], eastHall = map->sectors[1];
    ASSERT_TRUE(pawn->sector.lock() == westHall);
    ASSERT_TRUE(Player::yactor->sector.lock() == eastHall);

    // Told to go where the player stands, the pawn plans the way through
    // the doorway: no straight walk, as the pillar hides the player.
    const auto& brain = pawn->brain;
    hunt();
    EXPECT_TRUE(brain->knows("sectorPath"));
    EXPECT_TRUE(brain->knows("stepPath"));

    // Seven cells and a step round the pillar at a walk (some two hundred
    // steps): within a thousand, through the doorway into the east hall.
    constexpr int LIMIT = 1000;
    const double start = distanceToPlayer();
    int steps = 0;
    bool enteredEastHall = false;
    for (; steps < LIMIT && distanceToPlayer() > 1.25 * map->tileSize; ++steps) {
        step();
        ASSERT_NE(pawn->yactor, nullptr);
        if (pawn->sector.lock() == eastHall) enteredEastHall = true;
    }
    EXPECT_LT(steps, LIMIT) << "still " << distanceToPlayer() << " pixels away, from " << start;
    EXPECT_TRUE(enteredEastHall);
    EXPECT_TRUE(pawn->sector.lock() == eastHall);
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
}

// A pawn that followed the player into the east hall comes back at its
// start in the west hall when its scene is made again (the room left and
// entered): it stands in the west hall's sector, as its game actor does,
// and plans its next hunt from there. It once kept the east hall's sector
// of its last life, and its cell path began on a cell of another sector's
// graph ("PF02: PF Graph Mismatch").
TEST_F(PawnHunt, APawnMadeAgainAtItsStartPlansFromItsStartSector) {
    const auto westHall = map->sectors[0], eastHall = map->sectors[1];
    hunt();
    for (int steps = 0; steps < 1000 && pawn->sector.lock() != eastHall; ++steps) step();
    ASSERT_TRUE(pawn->sector.lock() == eastHall) << "the pawn followed the player";

    pawn->disable();
    pawn->enable();
    ASSERT_NE(pawn->yactor, nullptr);
    EXPECT_TRUE(pawn->yactor->sector.lock() == westHall) << "made again at its start";
    EXPECT_TRUE(pawn->sector.lock() == westHall);
    EXPECT_TRUE(pawn->node.lock() == pawn->yactor->node.lock());
    hunt();
    EXPECT_TRUE(pawn->brain->knows("stepPath")) << "a walk planned from its start";
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
}

// A pawn carried off the way it planned, into the east hall before it
// reached the doorway (as a doorway whose far side lies in a third sector
// leaves it), finds no link from where it stands to the plan's next sector:
// its hunt ends, to be planned anew, with no engine error (AI05 once ended a
// room edited so in the error scene).
TEST_F(PawnHunt, APawnOffItsPlannedWayEndsItsHunt) {
    const auto eastHall = map->sectors[1];
    const auto& brain = pawn->brain;
    hunt();
    // Its walk to the doorway over, the east hall the plan's next sector,
    // and the pawn standing in it already.
    brain->remember("stepPath", Dynamic(std::make_shared<runtime::List>()));
    brain->remember("sectorPath", Dynamic(std::make_shared<runtime::List>(runtime::List{
                                      Dynamic(std::make_shared<game::ai::GAStep>(eastHall->sectorGraphNode, std::string(), 1.0))})));
    pawn->sector = eastHall;
    brain->remember("target_gx", Dynamic(pawn->yactor->gx));
    brain->remember("target_gy", Dynamic(pawn->yactor->gy));
    EXPECT_TRUE(brain->huntCheck()) << "the hunt ends";
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
}

}  // namespace
