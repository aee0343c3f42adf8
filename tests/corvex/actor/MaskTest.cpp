// Masks: the box tests, the per-class dispatch, hitbox properties, mask
// lists with the collision table, and pixel masks.

#include <gtest/gtest.h>

#include <string>

#include "MaskTestSupport.h"
#include "com/corvex/models/collision/CollisionInfo.h"
#include "com/corvex/models/collision/Grid.h"
#include "com/corvex/models/collision/Hitbox.h"
#include "com/corvex/models/collision/Mask.h"
#include "com/corvex/models/collision/Masklist.h"
#include "com/corvex/models/collision/Pixelmask.h"
#include "platform/display/BitmapData.h"
#include "runtime/Failure.h"

using namespace com::corvex::models::collision;
using masktest::Box;
using masktest::boxActor;
using masktest::boxOf;
using masktest::CollisionTable;

namespace {

// Two boxes as corner and size. The corners are doubles so that fractions such as 9.75 can be
// tried; the sizes are whole numbers, because hitboxes take int32_t.
struct BoxCase {
    const char* what;
    double ax, ay, aw, ah;
    double bx, by, bw, bh;
    bool hit;
};

}  // namespace

// Touching edges do not count: a box ending at 10 misses one starting at 10, yet meets one
// starting at 9.75. A box of width 0 at x 5 still hits, as 5 lies strictly between 0 and 10, while
// at x 10 it misses.
TEST(MaskTest, HitboxesOverlapOnlyWithPositiveAreaOnBothAxes) {
    const BoxCase cases[] = {
        {"right edge on left edge", 0, 0, 10, 10, 10, 0, 10, 10, false},
        {"bottom edge on top edge", 0, 0, 10, 10, 0, 10, 10, 10, false},
        {"corner on corner", 0, 0, 10, 10, 10, 10, 5, 5, false},
        {"one pixel in", 0, 0, 10, 10, 9, 9, 10, 10, true},
        {"a fraction in", 0, 0, 10, 10, 9.75, 0, 10, 10, true},
        {"contained", 0, 0, 100, 100, 40, 40, 2, 2, true},
        {"apart", 0, 0, 10, 10, 30, 30, 10, 10, false},
        {"to the left", 0, 0, 10, 10, -10, 0, 10, 10, false},
        {"overlap left", 0, 0, 10, 10, -9, 0, 10, 10, true},
        {"zero width inside", 0, 0, 10, 10, 5, 5, 0, 3, true},
        {"zero width on the edge", 0, 0, 10, 10, 10, 5, 0, 3, false},
    };
    for (const auto& c : cases) {
        // The parents are 1 by 1 here, so an overlap beyond that must come from the hitboxes' own
        // sizes. The plain masks below get the full sizes through their parents instead.
        auto pa = boxActor(c.ax, c.ay, 1, 1);
        auto pb = boxActor(c.bx, c.by, 1, 1);
        auto a = Hitbox::create(static_cast<int32_t>(c.aw), static_cast<int32_t>(c.ah));
        auto b = Hitbox::create(static_cast<int32_t>(c.bw), static_cast<int32_t>(c.bh));
        a->assignTo(pa);
        b->assignTo(pb);
        EXPECT_EQ(a->collide(b), c.hit) << c.what;
        EXPECT_EQ(b->collide(a), c.hit) << c.what << " (other way)";
        // Plain masks use the parents' boxes.
        auto pa2 = boxActor(c.ax, c.ay, c.aw, c.ah);
        auto pb2 = boxActor(c.bx, c.by, c.bw, c.bh);
        auto m1 = Mask::create();
        auto m2 = Mask::create();
        m1->assignTo(pa2);
        m2->assignTo(pb2);
        EXPECT_EQ(m1->collide(m2), c.hit) << c.what << " (plain masks)";
    }
}

TEST(MaskTest, HitboxBoxIsParentCornerPlusOffsetWhateverTheParentSize) {
    auto pa = boxActor(100, 100, 500, 500);
    auto pb = boxActor(0, 0, 1, 1);
    auto a = Hitbox::create(10, 10, 5, -20);  // (105, 80, 10, 10)
    auto b = Hitbox::create(10, 10, 110, 85); // (110, 85, 10, 10)
    a->assignTo(pa);
    b->assignTo(pb);
    // The boxes share x 110 to 115 and y 85 to 90. The 500 by 500 parent must not enter into it.
    EXPECT_TRUE(a->collide(b));
    EXPECT_EQ(a->lastBounds->x, 105);
    EXPECT_EQ(a->lastBounds->y, 80);
    EXPECT_EQ(a->lastBounds->width, 10);
    // The hitbox that was asked records itself, not the mask it met.
    EXPECT_EQ(a->lastCheckedMask.lock(), a);
    // Box b now starts at 116, just past the right edge of a at 105 + 10 = 115.
    b->set_x(116);
    EXPECT_FALSE(a->collide(b));
    // A miss records nothing: the last hit stays.
    EXPECT_EQ(a->lastBounds->x, 105);
}

TEST(MaskTest, PlainMaskAgainstHitboxRecordsOnTheHitbox) {
    auto pa = boxActor(0, 0, 20, 20);
    auto pb = boxActor(10, 10, 1, 1);
    auto plain = Mask::create();
    auto box = Hitbox::create(8, 8, 2, 3);  // (12, 13, 8, 8)
    plain->assignTo(pa);
    box->assignTo(pb);
    EXPECT_TRUE(plain->collide(box));
    // The hitbox names itself although the plain mask was asked, and the plain mask keeps no
    // record of the hit.
    EXPECT_EQ(box->lastCheckedMask.lock(), box);
    EXPECT_TRUE(plain->lastCheckedMask.expired());
    // The hitbox records the box it tested, the edge a snapping move meets.
    EXPECT_EQ(box->lastBounds->x, 12);
    EXPECT_EQ(box->lastBounds->y, 13);
    EXPECT_EQ(box->lastBounds->width, 8);
    EXPECT_EQ(box->lastBounds->height, 8);
    EXPECT_EQ(plain->lastBounds->width, 0);
}

TEST(MaskTest, DispatchPicksTheTestForEachPairOfClasses) {
    // Masklists consult this table for their members. Hitboxes start in group 0 and grids in group
    // 1, so without these pairs the Masklist row and column would show misses despite the overlap.
    CollisionTable table(4, {{0, 0}, {0, 1}, {1, 1}});
    // Every parent box covers the scene's first cells, every mask overlaps.
    auto makeMask = [](const std::string& kind) -> MaskPtr {
        auto parent = boxActor(0, 0, 16, 16);
        MaskPtr m;
        if (kind == "Mask") m = Mask::create();
        if (kind == "Hitbox") m = Hitbox::create(16, 16);
        if (kind == "Grid") {
            auto g = Grid::create(64, 64, 16, 16);
            g->setTile(0, 0, true);
            m = g;
        }
        if (kind == "Pixelmask") m = Pixelmask::create(std::make_shared<platform::BitmapData>(16, 16));
        if (kind == "Masklist") m = Masklist::create({Hitbox::create(16, 16)}, parent);
        m->assignTo(parent);
        return m;
    };
    // The misses expected are Grid against Grid and whatever involves a Pixelmask. The matrix is
    // symmetric: which of the two masks is asked does not change the answer.
    const std::string kinds[] = {"Mask", "Hitbox", "Grid", "Pixelmask", "Masklist"};
    // Rows: the mask asked; columns: the other mask.
    const bool expected[5][5] = {
        {true, true, true, false, true},
        {true, true, true, false, true},
        {true, true, false, false, true},
        {false, false, false, false, false},
        {true, true, true, false, true},
    };
    // Both masks are made anew for each of the 25 pairs, so groups and records left by one pair
    // cannot colour the next.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(makeMask(kinds[i])->collide(makeMask(kinds[j])), expected[i][j]) << kinds[i] << " vs " << kinds[j];
}

TEST(MaskTest, AnUnattachedMaskFailsBeforeAnyLookup) {
    // Against a Pixelmask an attached mask simply answers false. Getting a failure instead shows
    // that the parent is checked before the test for the pair of classes is looked up.
    auto other = Pixelmask::create(std::make_shared<platform::BitmapData>(2, 2));
    other->assignTo(boxActor(0, 0, 1, 1));
    // A braced list in a range-for needs a single element type, so the derived pointers are
    // converted to MaskPtr explicitly.
    for (MaskPtr m : {Mask::create(), MaskPtr(Hitbox::create()), MaskPtr(Grid::create(16, 16, 16, 16))}) {
        try {
            m->collide(other);
            ADD_FAILURE() << m->_class << " did not fail";
        } catch (const runtime::Failure& f) {
            EXPECT_EQ(f.text(), "Mask must be attached to a parent Entity");
        }
    }
    // An unattached mask passed as the other one is a miss, not a crash.
    auto attached = Hitbox::create(4, 4);
    attached->assignTo(boxActor(0, 0, 4, 4));
    EXPECT_FALSE(attached->collide(Hitbox::create(4, 4)));
    EXPECT_FALSE(attached->collide(nullptr));
}

TEST(MaskTest, HitboxDefaultsCloneAndAccessors) {
    auto h = Hitbox::create();
    EXPECT_EQ(h->_width, 1);
    EXPECT_EQ(h->_height, 1);
    EXPECT_EQ(h->_x, 0);
    EXPECT_TRUE(h->solid);
    EXPECT_EQ(h->groupID, 0);
    EXPECT_EQ(h->_class, "com.corvex.models.collision.Hitbox");
    EXPECT_EQ(boxOf(*h->lastBounds), (Box{0, 0, 1, 1}));
    EXPECT_EQ(h->lastColID, -1);

    auto parent = boxActor(0, 0, 10, 10, 3);
    auto a = Hitbox::create(4, 6, 1, 2, false, 7);
    auto list = Masklist::create({a}, parent);
    list->assignTo(parent);
    // A value other than the default, so that the -1 found in the clone proves the record was left
    // behind.
    a->lastColID = 9;
    // Size, offset, solidity and group carry over; the parent, the list and the collision records
    // do not, so a clone has to be attached before it can be asked to collide.
    auto c = a->clone();
    EXPECT_EQ(c->_width, 4);
    EXPECT_EQ(c->_height, 6);
    EXPECT_EQ(c->_x, 1);
    EXPECT_EQ(c->_y, 2);
    EXPECT_FALSE(c->solid);
    EXPECT_EQ(c->groupID, 7);
    EXPECT_TRUE(c->parent.expired());
    EXPECT_TRUE(c->list.expired());
    EXPECT_TRUE(c->lastCheckedMask.expired());
    EXPECT_EQ(c->lastColID, -1);
    // The fresh bounds take the size 4 by 6 but not the offset (1, 2).
    EXPECT_EQ(boxOf(*c->lastBounds), (Box{0, 0, 4, 6}));

    // A new width in a list recomputes the list's box; the same one does not.
    EXPECT_EQ(list->_width, 4);
    EXPECT_EQ(a->set_width(20), 20);
    EXPECT_EQ(list->_width, 20);
    list->_width = 99;  // a stale box shows whether an update ran
    a->set_width(20);
    EXPECT_EQ(list->_width, 99);
    // By name, through the accessors.
    a->setProperty("height", runtime::Dynamic(12));
    EXPECT_EQ(a->_height, 12);
    EXPECT_EQ(a->getProperty("width").toInt(), 20);
}

// The parent's box is shifted back by its offset and projected on the axis. With size 10 by 4 and
// offset (2, 1), x runs from -2 to 8 and y from -1 to 3; the axis (0, -1) flips the latter to -3
// to 1. The second call must overwrite info, or the old maximum 8 would survive over 1.
TEST(MaskTest, ProjectMaskSpansTheOffsetBox) {
    auto parent = boxActor(0, 0, 10, 4);
    parent->currOffset = std::make_shared<platform::Point>(2, 1);
    auto m = Mask::create();
    m->assignTo(parent);
    auto info = std::make_shared<CollisionInfo>();
    m->projectMask(std::make_shared<platform::Point>(1, 0), info);
    EXPECT_EQ(info->min, -2);
    EXPECT_EQ(info->max, 8);
    m->projectMask(std::make_shared<platform::Point>(0, -1), info);
    EXPECT_EQ(info->min, -3);
    EXPECT_EQ(info->max, 1);
}

TEST(MaskTest, MasklistTestsOnlyMembersTheTableLetsMeetTheOtherGroup) {
    // The pair 4 and 5 is the one let through. Both members cover the same box and overlap the
    // other mask, so the table alone decides that m3 is passed over and m4 hits.
    CollisionTable table(6, {{4, 5}});
    auto owner = boxActor(0, 0, 1, 1, 3);
    auto m3 = Hitbox::create(10, 10, 0, 0, true, 3);
    auto m4 = Hitbox::create(10, 10, 0, 0, true, 4);
    auto list = Masklist::create({m3, m4}, owner);
    auto other = Hitbox::create(10, 10, 0, 0, true, 5);
    other->assignTo(boxActor(5, 5, 1, 1));
    EXPECT_TRUE(list->collide(other));
    EXPECT_EQ(list->lastCheckedMask.lock(), m4);
    // This is the group of the mask that was met, while lastCheckedMask holds the list's own
    // member that met it.
    EXPECT_EQ(list->lastColID, 5);
    EXPECT_TRUE(m3->lastCheckedMask.expired());  // never tested
    EXPECT_EQ(boxOf(*list->lastBounds), boxOf(*m4->lastBounds));

    // The regions group and other lists are tested whatever the table says.
    other->groupID = -2;
    m4->lastCheckedMask.reset();
    EXPECT_TRUE(list->collide(other));
    // Now that m3 is tested too, it is the one recorded, being first in the list.
    EXPECT_EQ(list->lastCheckedMask.lock(), m3);
}

TEST(MaskTest, MasklistGroupsOffTheTableCollideWithNothing) {
    // The table covers groups 0 to 3. A pair counts both ways round, as the case of 3 against 2
    // shows, and group 4 is the first one past the end. A group off the table must give a miss
    // without being used as an index.
    CollisionTable table(4, {{0, 1}, {1, 1}, {2, 3}});
    auto owner = boxActor(0, 0, 1, 1, 0);
    auto other = Hitbox::create(10, 10);
    other->assignTo(boxActor(0, 0, 1, 1));
    struct Case {
        int32_t member, other;
        bool hit;
    };
    const Case cases[] = {{0, 1, true}, {1, 1, true}, {3, 2, true}, {0, 0, false},
                          {-1, 1, false}, {1, -1, false}, {4, 1, false}, {1, 4, false},
                          {-5, -5, false}, {100000, 0, false}, {1, 2147483647, false}};
    for (const auto& c : cases) {
        // Member and other mask both sit at the origin, so they overlap in each case and the
        // groups alone decide.
        auto list = Masklist::create({Hitbox::create(10, 10, 0, 0, true, c.member)}, owner);
        other->groupID = c.other;
        EXPECT_EQ(list->collide(other), c.hit) << c.member << " vs " << c.other;
    }
    // No table at all: nothing meets.
    runtime::ListPtr none;
    // The swap parks the table in the local pointer and leaves the static null until the swap
    // back.
    std::swap(none, com::corvex::models::GameModel::collisionMap);
    auto list = Masklist::create({Hitbox::create(10, 10, 0, 0, true, 0)}, owner);
    // Groups 0 and 1 would meet by the table above, so the miss is due to its absence.
    other->groupID = 1;
    EXPECT_FALSE(list->collide(other));
    // A failed EXPECT does not leave the test, so the table is put back here in that case too; an
    // ASSERT in between could skip this.
    std::swap(none, com::corvex::models::GameModel::collisionMap);
}

TEST(MaskTest, MasklistMembersOfTheOwnGroupTakeTheParentsGroup) {
    CollisionTable table(6, {{3, 5}});
    auto owner = boxActor(0, 0, 1, 1, 3);
    auto own = Hitbox::create(10, 10, 0, 0, true, -1000);
    auto list = Masklist::create({}, owner);
    // Group -1000 means the parent's own group, and add replaces it at once with the owner's 3.
    list->add(own);
    EXPECT_EQ(own->groupID, 3);
    // One that is set back later is resolved by the test.
    own->groupID = -1000;
    auto other = Hitbox::create(10, 10, 0, 0, true, 5);
    other->assignTo(boxActor(0, 0, 1, 1));
    // The table has no entry for -1000. The hit needs the member's group turned into 3 before the
    // lookup, which then finds the pair 3 and 5.
    EXPECT_TRUE(list->collide(other));
    EXPECT_EQ(own->groupID, 3);
}

TEST(MaskTest, MasklistSolidityCountAndMembers) {
    auto owner = boxActor(0, 0, 1, 1);
    auto sensor = Hitbox::create(1, 1, 0, 0, false);
    auto wall = Hitbox::create(1, 1, 0, 0, true);
    auto sensors = Masklist::create({sensor}, owner);
    EXPECT_FALSE(sensors->solid);
    // The sensor already belongs to the first list; joining this one moves its back link here, as
    // checked below.
    auto list = Masklist::create({sensor}, owner);
    list->add(wall);
    EXPECT_TRUE(list->solid);
    list->remove(wall);
    EXPECT_TRUE(list->solid);  // solidity only grows
    EXPECT_TRUE(wall->list.expired());
    EXPECT_TRUE(wall->parent.expired());
    EXPECT_EQ(sensor->list.lock(), list);

    auto a = Hitbox::create(1, 1, 0, 0);
    auto b = Hitbox::create(2, 2, 0, 0);
    auto c = Hitbox::create(3, 3, 0, 0);
    auto abc = Masklist::create({a, b, c}, owner);
    EXPECT_EQ(abc->get_count(), 3);
    // An index past the end gives the last member, a negative one gives null.
    EXPECT_EQ(abc->getMask(5), c);
    EXPECT_EQ(abc->getMask(-1), nullptr);
    // The order of the remaining members is not kept: a, b, c becomes c, a. An index held across a
    // removal may therefore name another mask afterwards.
    abc->removeAt(1);
    ASSERT_EQ(abc->get_count(), 2);
    EXPECT_EQ(abc->getMask(0), c);
    EXPECT_EQ(abc->getMask(1), a);
    EXPECT_TRUE(b->list.expired());
    // Unlike remove, which clears both links, removeAt clears the link to the list and leaves the
    // parent set.
    EXPECT_FALSE(b->parent.expired());

    // Every occurrence leaves, and the count follows the members.
    auto twice = Masklist::create({a, b, a}, owner);
    twice->remove(a);
    EXPECT_EQ(twice->get_count(), 1);
    EXPECT_EQ(twice->_masks.size(), 1u);
    EXPECT_EQ(twice->getMask(0), b);
    // A mask that is no member changes nothing.
    EXPECT_EQ(twice->remove(c), c);
    EXPECT_EQ(twice->get_count(), 1);

    twice->removeAll();
    EXPECT_EQ(twice->get_count(), 0);
    EXPECT_EQ(twice->getMask(0), nullptr);
    twice->removeAt(0);  // empty: nothing to do
    // With no members the box keeps the starting values of the search: left at 100000 and right at
    // 0, so the width is 0 - 100000. Check the count before using the box of a list that may be
    // empty.
    EXPECT_EQ(twice->_x, 100000);
    EXPECT_EQ(twice->_width, -100000);
}

TEST(MaskTest, MasklistBoxIsTheUnionReachingTheOrigin) {
    auto owner = boxActor(0, 0, 1, 1);
    // The members span x 10 to 14 and 30 to 32, y 20 to 24 and 5 to 7. The union runs from 10 to
    // 32 and from 5 to 24, giving 22 by 19.
    auto list = Masklist::create({Hitbox::create(4, 4, 10, 20), Hitbox::create(2, 2, 30, 5)}, owner);
    EXPECT_EQ(list->_x, 10);
    EXPECT_EQ(list->_y, 5);
    EXPECT_EQ(list->_width, 22);
    EXPECT_EQ(list->_height, 19);
    auto negative = Masklist::create({Hitbox::create(4, 4, -10, -10)}, owner);
    EXPECT_EQ(negative->_x, -10);
    EXPECT_EQ(negative->_width, 10);  // the right side reaches offset 0
}

TEST(MaskTest, TwoListsMeetMemberByMemberAndRecordOnTheOther) {
    auto pa = boxActor(0, 0, 1, 1, 3);
    auto pb = boxActor(100, 0, 1, 1, 4);
    auto a1 = Hitbox::create(10, 10, 0, 0, true, 3);
    auto b1 = Hitbox::create(10, 10, 0, 0, true, 4);
    auto a = Masklist::create({a1}, pa);
    auto b = Masklist::create({b1}, pb);
    // No collision table is set up in this test, as two lists are compared without it. Here the
    // members are apart, 0 to 10 against 100 to 110.
    EXPECT_FALSE(a->collideMasklist(b));
    // The parent's position is read at the time of the test, so moving the actor is enough: b1 now
    // spans 5 to 15.
    pb->colX = 5;
    EXPECT_TRUE(a->collideMasklist(b));
    // The hit is written on the list passed in, with its own member b1 and the group 3 of the
    // member it met; the list that was asked stays without a record.
    EXPECT_EQ(b->lastCheckedMask.lock(), b1);
    EXPECT_EQ(b->lastColID, 3);
    EXPECT_TRUE(a->lastCheckedMask.expired());
}

TEST(MaskTest, PixelmasksNeverCollide) {
    try {
        Pixelmask::create(nullptr);
        ADD_FAILURE() << "no failure";
    } catch (const runtime::Failure& f) {
        EXPECT_EQ(f.text(), "Invalid Pixelmask source image.");
    }
    auto image = std::make_shared<platform::BitmapData>(8, 6);
    auto pm = Pixelmask::create(image, 1, 2);
    EXPECT_EQ(pm->_width, 8);
    EXPECT_EQ(pm->_height, 6);
    EXPECT_EQ(pm->threshold, 1);
    pm->assignTo(boxActor(0, 0, 8, 6));
    auto h = Hitbox::create(8, 8);
    // The pixel mask, offset by (1, 2), and this hitbox overlap widely, so the two misses below
    // come from the class and not from the position.
    h->assignTo(boxActor(0, 0, 8, 8));
    EXPECT_FALSE(pm->collide(h));
    EXPECT_FALSE(h->collide(pm));
    EXPECT_TRUE(pm->lastCheckedMask.expired());
    // A new image brings its own size, so the mask's box changes with it.
    pm->set_data(std::make_shared<platform::BitmapData>(3, 4));
    EXPECT_EQ(pm->_width, 3);
    EXPECT_EQ(pm->_height, 4);
}
