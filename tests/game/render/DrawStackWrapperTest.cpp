// The entries of the draw stacks: what an actor or a wall-face entry holds
// and answers, and the pairwise tests as tables of cases.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "com/corvex/models/Actor.h"
#include "corvex/actor/ActorFixture.h"
#include "game/iso/IsometricActor.h"
#include "game/render/DrawStackWrapper.h"
#include "game/world/WallFace.h"

namespace {

using game::render::DrawStackWrapper;
using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;
using WrapperPtr = std::shared_ptr<DrawStackWrapper>;

// Gives the full text of the reports in the order they were made, so a comparison with a list also
// fails on an extra or misplaced report. The bare codes are kept apart, in errorCodes.
std::vector<std::string> errors() {
    std::vector<std::string> out;
    for (const auto& c : *game::render::DrawStack::errorStrings) out.push_back(c.toText());
    return out;
}

// Builds actor and wall entries with just the values the rules read. Faces refer to their wall
// weakly, so the fixture's list keeps each wall alive until the test ends.
struct WrapperTest : ::testing::Test {
    actorfixture::Stage stage;
    std::vector<std::shared_ptr<game::world::Wall>> walls;

    // The reports are static and shared by all tests. Clearing them on both sides keeps one test's
    // reports out of the next test's exact comparison.
    void SetUp() override { game::render::DrawStack::resetErrors(); }
    void TearDown() override { game::render::DrawStack::resetErrors(); }

    // The whole sum goes into gx. With record false the actor gets no brenicData, the case that
    // the actor rule reports instead of comparing.
    ActorPtr actor(double sum, bool bottom = false, bool record = true) {
        ActorPtr a = stage.plain(0);
        a->drawBottom = bottom;
        if (record) {
            auto r = std::make_shared<render_test::ActorRecord>();
            r->gx = sum;
            a->brenicData = r;
        }
        return a;
    }
    WrapperPtr ofActor(const ActorPtr& a) { return render_test::actorEntry(a); }
    /// A face of a wall at the draw position, in the plane y = 50 facing +y.
    WrapperPtr ofWall(std::int32_t position, bool visible = true) {
        auto wall = game::world::Wall::create(nullptr);
        wall->visible = visible;
        wall->drawStackPosition = position;
        // Ten apart from the draw position, so a mix-up of the two shows: position 4 must answer
        // layer 14.
        wall->layerIndex = position + 10;
        wall->ny = 1;
        walls.push_back(wall);
        auto face = std::make_shared<game::world::WallFace>();
        face->wall = wall;
        // One corner fixes the plane. With the normal along y only its y of 50 should count.
        face->v2_x = 30, face->v2_y = 50, face->v2_z = 10;
        auto w = std::make_shared<DrawStackWrapper>(DrawStackWrapper::DS_WALL);
        w->setWall(face);
        return w;
    }
};

TEST_F(WrapperTest, WhatTheEntriesHold) {
    ActorPtr a = actor(3);
    auto actorEntry = ofActor(a);
    EXPECT_EQ(actorEntry->name_id, a->toString());
    EXPECT_EQ(actorEntry->layerIndex(), -9);  // no layer yet
    auto wallEntry = ofWall(4);
    EXPECT_EQ(wallEntry->name_id, "");
    EXPECT_EQ(wallEntry->layerIndex(), 14);
    EXPECT_TRUE(errors().empty());

    // Type 5 is neither actor nor wall. Asking its layer answers -1 with a report, while show,
    // hide and the pairwise test pass in silence, the last with 0.
    auto odd = std::make_shared<DrawStackWrapper>(5);
    EXPECT_EQ(odd->layerIndex(), -1);
    odd->show();
    odd->hide();
    EXPECT_EQ(DrawStackWrapper::abProximity(odd, actorEntry), 0);
    // A setter of the wrong kind leaves the entry as it was and reports the entry's own type: 0
    // for the actor entry, 1 for the wall entry.
    actorEntry->setWall(wallEntry->wall);
    EXPECT_EQ(actorEntry->wall, nullptr);
    wallEntry->setActor(a);
    EXPECT_TRUE(wallEntry->actor.expired());
    wallEntry->show();
    EXPECT_EQ(errors(), (std::vector<std::string>{"DS37: Cannot layerIndex, DS Type not defined 5",
                                                  "DS31: Cannot setWall, DS Type Mismatch=0",
                                                  "DS30: Cannot setActor, DS Type Mismatch=1",
                                                  "DS32: show( ) not supported for wall must use SectorRenderer"}));
}

TEST_F(WrapperTest, TheActorRule) {
    const struct {
        const char* what;
        double sa;
        bool ba;
        double sb;
        bool bb;
        // 1 when the first is in front, -1 when it is behind, 0 when undecided. The bottom flag
        // decides before the sums, which count only when both flags agree. NaN compares false both
        // ways and so ends as 0.
        std::int32_t want;
    } rows[] = {
        {"the larger sum in front", 5, false, 3, false, 1},
        {"the smaller behind", 3, false, 5, false, -1},
        {"equal sums", 4, false, 4, false, 0},
        {"at the bottom, whatever the sums", 9, true, 1, false, -1},
        {"the other at the bottom", 1, false, 9, true, 1},
        {"both at the bottom: the sums", 9, true, 1, true, 1},
        {"a sum that is no number", std::nan(""), false, 1, false, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Held in locals for the whole row, because an entry keeps only a weak reference to its
        // actor.
        ActorPtr a = actor(r.sa, r.ba), b = actor(r.sb, r.bb);
        EXPECT_EQ(DrawStackWrapper::actorInFrontOfActor(a, b), r.want);
        EXPECT_EQ(DrawStackWrapper::actorProximity(ofActor(a), ofActor(b)), r.want);
        EXPECT_EQ(DrawStackWrapper::abProximity(ofActor(a), ofActor(b)), r.want);
    }
    EXPECT_TRUE(errors().empty());
    // The code tells which side lacks its record: DS38 for the first, DS39 for the second. Both
    // answer 0.
    ActorPtr bare = actor(0, false, false), other = actor(1);
    EXPECT_EQ(DrawStackWrapper::actorInFrontOfActor(bare, other), 0);
    EXPECT_EQ(DrawStackWrapper::actorInFrontOfActor(other, bare), 0);
    EXPECT_EQ(DrawStackWrapper::actorProximity(ofActor(other), ofWall(1)), 0);
    EXPECT_EQ(errors(), (std::vector<std::string>{"DS38: Cannot proximity check " + bare->toString() + " no YActor",
                                                  "DS39: Cannot proximity check " + bare->toString() + " no YActor",
                                                  "DS34: actorProximity( ) on DrawStackWrapper not an actor."}));
}

TEST_F(WrapperTest, TheDrawPositionAndPlaneRules) {
    const struct {
        std::int32_t pa, pb;
        bool va, vb;
        // The sort goes by position alone and ignores visibility. The rule answers 0 with a report
        // for equal positions or when either wall is invisible, so positions 1 and 2 with the
        // first hidden give 0 by rule but -1 by sort.
        std::int32_t byRule, bySort;
        std::vector<std::string> codes;
    } rows[] = {
        {1, 2, true, true, -1, -1, {}},
        {2, 1, true, true, 1, 1, {}},
        {3, 3, true, true, 0, 1, {"DS35"}},  // the sort never answers equal
        {1, 2, false, true, 0, -1, {"DS36"}},
        {2, 1, true, false, 0, 1, {"DS36"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.pa) + " " + std::to_string(r.pb));
        game::render::DrawStack::resetErrors();
        const auto a = ofWall(r.pa, r.va), b = ofWall(r.pb, r.vb);
        // Called first, so the empty list after it proves that the sort reports nothing.
        EXPECT_EQ(DrawStackWrapper::wallProximity2(a, b), r.bySort);
        EXPECT_TRUE(errors().empty());
        EXPECT_EQ(DrawStackWrapper::wallProximity(a, b), r.byRule);
        EXPECT_EQ(DrawStackWrapper::wallInFrontOfWall(a->wall, b->wall), r.byRule);
        EXPECT_EQ(DrawStackWrapper::abProximity(a, b), r.byRule);
        std::vector<std::string> want;
        // The three calls above each report once, so the row 3, 3 expects DS35 three times.
        for (const auto& c : r.codes) want.insert(want.end(), 3, c);
        std::vector<std::string> got;
        for (const auto& c : *game::render::DrawStack::errorCodes) got.push_back(c.toText());
        EXPECT_EQ(got, want);
    }
    // The last row leaves its DS36 reports behind, and they would spoil the exact list below.
    game::render::DrawStack::resetErrors();
    const auto face = ofWall(0), actorOnly = ofActor(actor(1));
    // Both refusals carry the same text, so only the code shows which function refused.
    EXPECT_EQ(DrawStackWrapper::wallProximity2(face, actorOnly), 0);
    EXPECT_EQ(DrawStackWrapper::wallProximity(actorOnly, face), 0);
    EXPECT_EQ(errors(), (std::vector<std::string>{"DS40: wallProximity( ) on DrawStackWrapper not a wall.",
                                                  "DS33: wallProximity( ) on DrawStackWrapper not a wall."}));

    // The plane y = 50 facing +y: an actor beyond it is in front.
    game::render::DrawStack::resetErrors();
    const struct {
        double y;
        std::int32_t want;
    } sides[] = {{80, 1}, {20, -1}, {50, 0}};
    for (const auto& s : sides) {
        ActorPtr a = actor(0);
        a->setY(s.y);
        const double y = game::iso::IsometricActor::gridActorY(a);
        // Stops the test if the grid y differs, since the expected sides are worked out from the
        // scene y.
        ASSERT_EQ(y, s.y) << "the actor's grid y is its scene y here";
        EXPECT_EQ(DrawStackWrapper::actorInFrontOfWall(a, face->wall), s.want) << s.y;
        EXPECT_EQ(DrawStackWrapper::abProximity(ofActor(a), face), s.want);
        // Swapping the entries turns the sign: at y = 80 the actor is in front, 1, and the face
        // asked first answers -1.
        EXPECT_EQ(DrawStackWrapper::abProximity(face, ofActor(a)), -s.want);
    }
    EXPECT_TRUE(errors().empty());
}

// Edges are compared strictly: boxes spanning 0 to 10 and 10 to 20 share only x = 10 and do not
// overlap.
TEST_F(WrapperTest, BoxesOverlapOnlyWhenTheyCross) {
    const struct {
        double ax, ay, aw, ah, bx, by, bw, bh;
        bool want;
    } rows[] = {
        {0, 0, 10, 10, 5, 5, 10, 10, true},
        {0, 0, 10, 10, 10, 0, 10, 10, false},  // touching along an edge
        {0, 0, 10, 10, 0, 10, 10, 10, false},
        {0, 0, 10, 10, 2, 2, 1, 1, true},      // inside
        {0, 0, 0, 0, 0, 0, 10, 10, false},     // no extent
    };
    for (const auto& r : rows) {
        // The entries hold no actor, as the test needs only their place and size.
        auto a = std::make_shared<DrawStackWrapper>(0), b = std::make_shared<DrawStackWrapper>(0);
        a->sx = r.ax, a->sy = r.ay, a->width = r.aw, a->height = r.ah;
        b->sx = r.bx, b->sy = r.by, b->width = r.bw, b->height = r.bh;
        EXPECT_EQ(DrawStackWrapper::AABBOverlapTest(a, b), r.want) << r.bx << "," << r.by;
        // The answer must not depend on which box comes first.
        EXPECT_EQ(DrawStackWrapper::AABBOverlapTest(b, a), r.want);
    }
}

}  // namespace
