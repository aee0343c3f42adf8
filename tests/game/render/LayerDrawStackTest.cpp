// A layer of a sector's draw stack: actors over walls, the one-pass depth
// sort of the actors whose boxes overlap (worked examples, and random
// layouts against a plain pass over every pair written here), wall images
// placed at their position, and the failures of taking entries off.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "com/corvex/Engine.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/models/Actor.h"
#include "corvex/actor/ActorFixture.h"
#include "game/render/DrawStackWrapper.h"
#include "game/render/LayerDrawStack.h"
#include "game/world/WallFace.h"
#include "runtime/Trace.h"

namespace {

using com::corvex::models::Actor;
using game::render::DrawStackWrapper;
using game::render::LayerDrawStack;
using render_test::drawStackCodes;
using ActorPtr = std::shared_ptr<Actor>;
using WrapperPtr = std::shared_ptr<DrawStackWrapper>;

/// A placed actor: its box on the screen, its grid sum and its flag.
struct Placed {
    // The whole sum is handed to one grid coordinate, so sum 9 becomes gx 9 with gy and gz 0. With
    // `record` false the actor gets no record at all, and the sort has no position or sum to go
    // by.
    double sx, sy, w, h, sum;
    bool bottom = false;
    bool record = true;
};

// Errors are kept in static state of DrawStack, so they are cleared on both sides of each test.
// Without that, a code left by one test would show up in the next one's list.
struct LayerTest : ::testing::Test {
    actorfixture::Stage stage;
    std::shared_ptr<LayerDrawStack> layer = LayerDrawStack::create(nullptr);

    void SetUp() override { game::render::DrawStack::resetErrors(); }
    void TearDown() override { game::render::DrawStack::resetErrors(); }

    ActorPtr actor(const Placed& p) {
        ActorPtr a = stage.plain(0, 0, 0, p.w, p.h);
        a->cacheWidth = p.w, a->cacheHeight = p.h;
        a->drawBottom = p.bottom;
        if (p.record) {
            auto r = std::make_shared<render_test::ActorRecord>();
            r->sx = p.sx, r->sy = p.sy, r->gx = p.sum, r->gy = 0, r->gz = 0, r->layerIndex = 0;
            a->brenicData = r;
        }
        return a;
    }
    WrapperPtr entry(const ActorPtr& a) { return render_test::actorEntry(a); }
    /// The actors in display order, bottom to top, as indexes into `list`.
    std::vector<int> shown(const std::vector<ActorPtr>& list) const {
        // A child that is not in `list` adds no index and an actor missing from the layer leaves a
        // gap, so either shows up as a wrong list in the comparison.
        std::vector<int> out;
        for (int c = 0; c < layer->actors->numChildren(); ++c) {
            const auto child = layer->actors->getChildAt(c);
            for (std::size_t k = 0; k < list.size(); ++k)
                if (list[k] == child) out.push_back(int(k));
        }
        return out;
    }
};

// Example of the last sorting row, with sums 3, 2, 1 in display order 0, 1, 2: pair (0, 1) gives
// 1, 0, 2, pair (0, 2) gives 1, 2, 0, and pair (1, 2) gives 2, 1, 0. The touching row has 0 + 10 >
// 10 false, so its larger sum does not matter.
TEST_F(LayerTest, TheWorkedExamples) {
    const struct {
        const char* what;
        std::vector<Placed> actors;  // added in this order: bottom to top
        std::vector<int> after;
    } rows[] = {
        {"one actor", {{0, 0, 10, 10, 5}}, {0}},
        {"touching boxes keep their order", {{0, 0, 10, 10, 9}, {10, 0, 10, 10, 1}}, {0, 1}},
        {"equal sums keep their order", {{0, 0, 10, 10, 4}, {5, 5, 10, 10, 4}}, {0, 1}},
        {"the larger sum goes in front", {{0, 0, 10, 10, 9}, {5, 5, 10, 10, 1}}, {1, 0}},
        {"drawn at the bottom goes behind, whatever its sum",
         {{5, 5, 10, 10, 1}, {0, 0, 10, 10, 9, true}}, {1, 0}},
        {"both at the bottom: the sums decide", {{0, 0, 10, 10, 9, true}, {5, 5, 10, 10, 1, true}}, {1, 0}},
        {"an actor without record is passed over",
         {{0, 0, 10, 10, 9, false, false}, {5, 5, 10, 10, 1}}, {0, 1}},
        {"front, middle, back become back, middle, front",
         {{0, 0, 10, 10, 3}, {2, 2, 10, 10, 2}, {4, 4, 10, 10, 1}}, {2, 1, 0}},
        {"apart on one axis", {{0, 0, 10, 10, 9}, {5, 20, 10, 10, 1}}, {0, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh layer for each row, because the population of the previous one would otherwise
        // take part in the sort.
        layer = LayerDrawStack::create(nullptr);
        std::vector<ActorPtr> list;
        for (const auto& p : row.actors) {
            list.push_back(actor(p));
            layer->addActor(entry(list.back()));
            // Each arrival must land on top; the expected orders rely on the display order before
            // the sort being the order of the list.
            EXPECT_EQ(layer->actors->getChildAt(layer->actors->numChildren() - 1), list.back());  // on top
        }
        layer->sortActorsByStack();
        EXPECT_EQ(shown(list), row.after);
        EXPECT_EQ(layer->population, list);  // the order of arrival stays
    }
    EXPECT_TRUE(drawStackCodes().empty());
}

/// The pass over every pair as the rule reads, on the display order given
/// as a list of actors (bottom to top).
void plainPass(const std::vector<ActorPtr>& population, std::vector<Actor*>& order) {
    // Pairs are taken in order of arrival, while swaps are made in `order`. The two sequences must
    // stay separate, since the result depends on the order in which the pairs are visited.
    const std::size_t n = population.size();
    if (n < 2) return;
    const auto record = [](const ActorPtr& a) { return static_cast<render_test::ActorRecord*>(a->brenicData.get()); };
    const auto place = [&](const Actor* a) {
        for (std::size_t k = 0; k < order.size(); ++k)
            if (order[k] == a) return int(k);
        return -1;
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const ActorPtr& a = population[i];
        const auto* ra = record(a);
        if (!ra) continue;
        for (std::size_t j = i + 1; j < n; ++j) {
            const ActorPtr& b = population[j];
            const auto* rb = record(b);
            if (!rb) continue;
            // Strict comparisons, so boxes that only share an edge do not overlap. The negated
            // form also passes over a NaN position: its comparisons are false, so the pair is
            // skipped.
            if (!(ra->sx + a->getWidth() > rb->sx && rb->sx + b->getWidth() > ra->sx &&
                  ra->sy + a->getHeight() > rb->sy && rb->sy + b->getHeight() > ra->sy))
                continue;
            int o = 0;
            // Here o is -1 when a belongs behind b and 1 when it belongs in front. The flag
            // decides only when exactly one of the two has it; otherwise the sums do, and equal
            // sums leave o at 0, which never swaps.
            if (a->drawBottom && !b->drawBottom) o = -1;
            else if (b->drawBottom && !a->drawBottom) o = 1;
            else {
                const double sa = ra->gx + ra->gy + ra->gz, sb = rb->gx + rb->gy + rb->gz;
                o = sa > sb ? 1 : sa < sb ? -1 : 0;
            }
            // Places are looked up again for each pair because earlier swaps have moved the
            // actors. An actor that is in the population but no longer displayed has place -1 and
            // is left alone.
            const int ia = place(a.get()), ib = place(b.get());
            if (ia < 0 || ib < 0) continue;
            // The two actors trade places directly and those between them stay put, so this is a
            // single pass and not a full sort. An actor that arrived twice meets itself with equal
            // places and is not moved.
            if ((ia > ib && o < 0) || (ia < ib && o > 0)) std::swap(order[std::size_t(ia)], order[std::size_t(ib)]);
        }
    }
}

TEST_F(LayerTest, RandomLayoutsAgainstAPlainPass) {
    // A fixed seed and a plain modulo give the same layouts on each run; the results of the
    // standard distributions may differ between libraries.
    std::mt19937 random(311);
    const auto uniform = [&](int n) { return int(random() % unsigned(n)); };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    int swapped = 0;
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        layer = LayerDrawStack::create(nullptr);
        const int n = 2 + uniform(30);
        std::vector<ActorPtr> list;
        for (int k = 0; k < n; ++k) {
            // Small ranges on purpose of the comparison: sums run from 0 to 5 and boxes up to 30
            // by 40 lie on a field of 100 by 100, so ties and overlaps both occur. The braces fix
            // the order of the draws from left to right.
            Placed p{double(uniform(100)), double(uniform(100)), double(1 + uniform(30)), double(1 + uniform(40)),
                     double(uniform(6)), uniform(8) == 0, uniform(15) != 0};
            if (uniform(40) == 0) p.sx = nan;
            list.push_back(actor(p));
            layer->addActor(entry(list.back()));
        }
        // Some actors arrive twice (they stand once, at the top), one may
        // be taken out of the layer by other code, and the display order
        // is shuffled.
        for (int k = 0; k < 2; ++k)
            if (uniform(3) == 0) layer->addActor(entry(list[std::size_t(uniform(n))]));
        // This leaves the population untouched, so the sort meets an actor that has no place among
        // the children.
        if (uniform(4) == 0) layer->actors->removeChild(list[std::size_t(uniform(n))].get());
        for (int k = 0; k < n; ++k) {
            const int c = layer->actors->numChildren();
            if (c > 1) layer->actors->swapChildrenAt(uniform(c), uniform(c));
        }
        std::vector<Actor*> want;
        for (int c = 0; c < layer->actors->numChildren(); ++c)
            want.push_back(static_cast<Actor*>(layer->actors->getChildAt(c).get()));
        // The order is copied before the layer sorts, because the sort changes the children in
        // place and both passes must start from the same display order.
        const std::vector<Actor*> before = want;
        plainPass(layer->population, want);
        swapped += want != before;
        layer->sortActorsByStack();
        std::vector<Actor*> got;
        for (int c = 0; c < layer->actors->numChildren(); ++c)
            got.push_back(static_cast<Actor*>(layer->actors->getChildAt(c).get()));
        ASSERT_EQ(got, want);
    }
    // Guards against a test that compares nothing: more than 100 of the 150 rounds must really
    // change the order.
    EXPECT_GT(swapped, 100);
}

TEST_F(LayerTest, WallImagesAndTakingEntriesOff) {
    // A wall entry placed without a position: -1 on both axes, scaled.
    const double scale = com::corvex::Engine::SCALE;
    // A scale of 2 makes the scaling visible: the default -1 becomes -2 and a position of 7
    // becomes 14. The value is static, so the old one is put back further down.
    com::corvex::Engine::SCALE = 2;
    auto face = std::make_shared<game::world::WallFace>();
    face->image_light = std::make_shared<platform::BitmapData>(4, 4, true, 0xFF00FF00u);
    face->setWrapper(face->image_light);
    ASSERT_NE(face->instance, nullptr);
    auto wall = std::make_shared<DrawStackWrapper>(DrawStackWrapper::DS_WALL);
    wall->setWall(face);
    layer->add(wall);
    EXPECT_EQ(face->instance->parent(), layer->walls.get());
    EXPECT_EQ(face->instance->get_imgX(), -2);
    EXPECT_EQ(face->instance->get_imgY(), -2);
    EXPECT_EQ(wall->on_layer.lock(), layer);
    // Adding the same entry again moves its image to the new position.
    layer->add(wall, 7, 3);
    EXPECT_EQ(face->instance->get_imgX(), 14);
    com::corvex::Engine::SCALE = scale;
    layer->remove(wall);
    EXPECT_EQ(face->instance->parent(), nullptr);
    EXPECT_EQ(wall->on_layer.lock(), nullptr);
    // The image has already lost its parent, so this second removal is the one that reports; the
    // list also shows that the calls before it reported nothing.
    layer->removeWall(wall);
    EXPECT_EQ(drawStackCodes(), std::vector<std::string>{"LD02"});

    // An actor in no container is traced and reported, and stays counted.
    game::render::DrawStack::resetErrors();
    ActorPtr a = actor({0, 0, 4, 4, 3});
    auto record = std::static_pointer_cast<render_test::ActorRecord>(a->brenicData);
    // Three different values, so that the traced line shows which coordinate stands where.
    record->gx = 1, record->gy = 2, record->gz = 0.5;
    auto e = entry(a);
    layer->addActor(e);
    // Taken out past the layer, so the actor has no parent while the population and the entry
    // still refer to the layer.
    layer->actors->removeChild(a.get());
    std::vector<std::string> lines;
    // The sink holds a reference to `lines` and must be unset before that vector goes out of
    // scope.
    runtime::setTraceSink([&](const runtime::TracePosition&, const std::string& text, const std::string&) {
        lines.push_back(text);
    });
    layer->removeActor(e);
    layer->removeActor(nullptr);
    layer->removeActor(std::make_shared<DrawStackWrapper>(DrawStackWrapper::DS_ACTOR));
    auto odd = std::make_shared<DrawStackWrapper>(5);
    layer->add(odd);
    layer->remove(odd);
    runtime::setTraceSink(nullptr);
    // Reading the front of an empty vector is undefined, hence an assertion that ends the test
    // here.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "removeActor " + a->toString() + " from ???? 1 2 0.5");
    EXPECT_EQ(drawStackCodes(), (std::vector<std::string>{"LD03", "LD04", "LD05", "LD00", "LD01"}));
    EXPECT_EQ(layer->population.size(), 1u);
    EXPECT_EQ(e->on_layer.lock(), layer);

    // Taken off properly: out of the layer and of its population.
    layer->addActor(e);
    // The second arrival brought the population to two entries for the same actor, and one removal
    // takes away just one of them.
    layer->removeActor(e);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(layer->population.size(), 1u);  // the first of its two arrivals went
    EXPECT_EQ(e->on_layer.lock(), nullptr);
}

}  // namespace
