// The frame animation: stepping by durations, frames, synchronised models,
// shared and own durations, filtered frames, placement and drawing.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/graphics/BitmapAnimation.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/actor/Animation.h"
#include "corvex/graphics/GFixtures.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BitmapFilter.h"
#include "platform/display/Graphics.h"
#include "runtime/ClassRegistry.h"

using com::corvex::Config;
using com::corvex::Engine;
using com::corvex::graphics::BitmapAnimation;
using com::corvex::graphics::G;
using com::corvex::models::actor::Animation;
using runtime::Dynamic;

namespace bitmap_animation_test {

// A filter that inverts the colour and counts its uses.
class CountingFilter : public platform::BitmapFilter {
public:
    // Mutable because applyStraight is const. The count goes up once per call, not once per pixel.
    mutable int uses = 0;
    // A clone starts with its own count of 0, so a test that reads uses needs the very object it
    // put in the filter list to be the one that runs.
    std::shared_ptr<platform::BitmapFilter> clone() const override { return std::make_shared<CountingFilter>(); }
    void applyStraight(uint32_t* pixels, size_t count) const override {
        ++uses;
        // The XOR flips the three colour bytes and leaves the alpha byte alone: 0xFF102030 becomes
        // 0xFFEFDFCF. A second pass restores the pixel.
        for (size_t i = 0; i < count; ++i) pixels[i] ^= 0x00FFFFFF;
    }
};

// Runs each test between a save and a restore of engine state, because tests here write statics
// such as Engine::SCALE and Config::antialias. The static helpers build a model with real frames
// and fetch those frames for comparison.
class BitmapAnimationTest : public ::testing::Test {
protected:
    void SetUp() override { saved.save(); }
    void TearDown() override { saved.restore(); }

    // A model of frames w x h, one colour each, with the given durations.
    static std::shared_ptr<Animation> model(std::vector<int> durations, bool looping, int w = 32, int h = 32,
                                            bool sync = false) {
        auto list = std::make_shared<runtime::List>();
        for (int d : durations) list->push_back(Dynamic(d));
        // The width passed is that of the whole strip, frame width times number of frames: three
        // frames of 32 give 96. The image arguments are null, so the frames are filled in by hand
        // below.
        auto m = std::make_shared<Animation>(0, "anim", nullptr, nullptr, nullptr, looping, sync,
                                             w * int(durations.size()), h, 0.0, 0.0, list,
                                             int(durations.size()), int(durations.size()), 1);
        m->frameWidth = w;
        m->frameHeight = h;
        m->frames = std::make_shared<runtime::List>();
        // The blue byte starts at 0x10 and rises by one per frame, so neighbouring frames differ
        // in colour as well as in identity.
        for (std::size_t i = 0; i < durations.size(); ++i)
            m->frames->push_back(Dynamic(std::make_shared<platform::BitmapData>(w, h, true, 0xFF000010u + i)));
        return m;
    }
    // Returns the model's own bitmap pointer, so comparing with it checks that the very same
    // object is shown, not just equal pixels.
    static std::shared_ptr<platform::BitmapData> frameOf(const Animation& m, int i) {
        return (*m.frames)[std::size_t(i)].objectAs<platform::BitmapData>();
    }
    g_fixtures::SavedEngineState saved;
};

TEST_F(BitmapAnimationTest, ConstructionCentresTheFirstFrame) {
    Config::antialias = true;
    auto m = model({100, 100, 100}, true, 32, 20);
    BitmapAnimation a(m);
    // Half the frame size, negated: 32 x 20 gives (-16, -10), which puts the centre of the frame
    // on the object's origin.
    EXPECT_DOUBLE_EQ(a.x(), -16);
    EXPECT_DOUBLE_EQ(a.y(), -10);
    EXPECT_EQ(a.bitmapData(), frameOf(*m, 0));
    EXPECT_TRUE(a.smoothing());
    EXPECT_EQ(a.getNumFrames(), 3);
    EXPECT_FALSE(a.isFinished());
    EXPECT_EQ(a.getFrameDurations(), m->durations);  // shared, not a copy
    // No filter has been set yet, so neither of the lists used for filtering exists.
    EXPECT_FALSE(a.frames);
    EXPECT_FALSE(a.filteredFrames);
}

TEST_F(BitmapAnimationTest, OneFrameCountsAsFinished) {
    for (bool looping : {false, true}) {
        auto m = model({100}, looping);
        BitmapAnimation a(m);
        // True straight after construction, even for a looping model. reset() clears it, and then
        // 150 passes the duration of 100: the non-looping one finishes again, while the looping
        // one wraps to frame 0 and does not.
        EXPECT_TRUE(a.isFinished());
        a.reset();
        EXPECT_FALSE(a.isFinished());
        a.update(150);
        EXPECT_EQ(a.isFinished(), !looping);
        EXPECT_EQ(a.getCurrentFrame(), 0);
        EXPECT_EQ(a.bitmapData(), frameOf(*m, 0));
    }
}

TEST_F(BitmapAnimationTest, StepsAtMostOneFramePerUpdate) {
    auto m = model({100, 100}, true);
    BitmapAnimation a(m);
    struct Step {
        double elapsed;
        int frame;
        double timer;
    };
    // A frame ends only when the timer exceeds its duration, so exactly 100 stays on frame 0.
    // Adding 0.5 gives 100.5, which steps to frame 1 with 0.5 left over. Adding 250 gives 250.5,
    // yet one step is taken and 150.5 remains; the next update of 0 uses up another 100, and the
    // last finds 50.5, too little to step.
    const Step steps[] = {{100, 0, 100}, {0, 0, 100}, {0.5, 1, 0.5}, {250, 0, 150.5}, {0, 1, 50.5}, {0, 1, 50.5}};
    for (const auto& s : steps) {
        a.update(s.elapsed);
        EXPECT_EQ(a.getCurrentFrame(), s.frame) << s.elapsed;
        EXPECT_DOUBLE_EQ(a.timer, s.timer) << s.elapsed;
        EXPECT_EQ(a.bitmapData(), frameOf(*m, s.frame));
    }
}

TEST_F(BitmapAnimationTest, ANonLoopingAnimationStopsOnItsLastFrame) {
    auto m = model({10, 10, 10}, false);
    BitmapAnimation a(m);
    // Two updates are enough to reach frame 2: 11 leaves 1, then 12 leaves 2. The other three
    // would wrap to frame 0 if the model looped.
    for (int i = 0; i < 5; ++i) a.update(11);
    EXPECT_EQ(a.getCurrentFrame(), 2);
    EXPECT_TRUE(a.isFinished());
    // Going back to an earlier frame also clears the finished state, so the animation can run
    // again.
    a.setFrame(1);
    EXPECT_EQ(a.getCurrentFrame(), 1);
    EXPECT_FALSE(a.isFinished());
    EXPECT_EQ(a.bitmapData(), frameOf(*m, 1));
}

TEST_F(BitmapAnimationTest, SetFrameOutOfRangeShowsTheFirst) {
    auto m = model({10, 10, 10}, true);
    BitmapAnimation a(m);
    for (int frame : {-1, 3, 99}) {
        // Frame 2 and a timer of 5 are set up first, so that falling back to frame 0 and timer 0
        // shows as a change on each pass.
        a.setFrame(2);
        a.update(5);
        a.setFrame(frame);
        EXPECT_EQ(a.getCurrentFrame(), 0) << frame;
        EXPECT_DOUBLE_EQ(a.timer, 0);
    }
    a.update(5);
    // The frame is already 0, but setting it again still restarts its timer.
    a.setFrame(0);
    EXPECT_DOUBLE_EQ(a.timer, 0);
    EXPECT_EQ(a.bitmapData(), frameOf(*m, 0));
}

TEST_F(BitmapAnimationTest, MissingImagesAndDurations) {
    auto m = model({10, 10, 10}, true);
    // Both lists are cut to one entry after the model was built for three, and the animation's
    // count follows the lists.
    m->frames->resize(1);
    m->durations->resize(1);
    BitmapAnimation a(m);
    EXPECT_EQ(a.getNumFrames(), 1);
    m->durations->clear();  // a missing duration counts as 0
    // The model's durations list is shared, so clearing it above reaches this animation too.
    // Raising the count to 3 lets it step to frame 1, which has no image, and the bitmap becomes
    // null instead of keeping frame 0.
    a.numFrames = 3;
    a.update(0.1);
    EXPECT_EQ(a.getCurrentFrame(), 1);
    EXPECT_FALSE(a.bitmapData());
    // A frame index written by name beyond the frames shows nothing, filtered or not.
    a.set_filter(std::make_shared<runtime::List>(runtime::List{Dynamic(std::make_shared<CountingFilter>())}));
    // setField stores the index without the range check of setFrame, so updateBitmap has to cope
    // with it. The filtered list must stay at numFrames entries, 3, and not grow to reach index
    // 1000000.
    a.setField("frameIndex", Dynamic(1000000));
    a.updateBitmap();
    EXPECT_FALSE(a.bitmapData());
    EXPECT_EQ(a.frames->size(), 3u);
}

TEST_F(BitmapAnimationTest, SynchronisedLoopingModelsShareTheirClock) {
    auto m = model({10, 10, 10}, true, 8, 8, true);
    BitmapAnimation a(m), b(m);
    m->sharedTimer = 7;
    m->sharedFrameIndex = 2;
    // The elapsed 1000 is ignored: both animations take the frame from the model, and the timer
    // reads the model's 7. An update therefore does not advance the shared clock itself.
    a.update(1000);
    b.update(0);
    EXPECT_EQ(a.getCurrentFrame(), 2);
    EXPECT_EQ(b.getCurrentFrame(), 2);
    EXPECT_DOUBLE_EQ(a.timer, 7);
    EXPECT_EQ(a.bitmapData(), frameOf(*m, 2));
    // Synchronised without looping: the object's own timer.
    auto once = model({10, 10}, false, 8, 8, true);
    BitmapAnimation c(once);
    once->sharedFrameIndex = 1;
    c.update(5);
    EXPECT_EQ(c.getCurrentFrame(), 0);
    EXPECT_DOUBLE_EQ(c.timer, 5);
}

TEST_F(BitmapAnimationTest, DurationsAreCopiedOnTheFirstChange) {
    auto m = model({100, 100, 100}, true);
    BitmapAnimation a(m), b(m);
    // The first write gives this animation its own list. The model's entry stays 100, and b still
    // points at the model's list.
    a.setFrameDuration(0, 50);
    EXPECT_EQ((*m->durations)[0].toInt(), 100);
    EXPECT_EQ(b.getFrameDurations(), m->durations);
    EXPECT_EQ((*a.getFrameDurations())[0].toInt(), 50);
    EXPECT_TRUE(a.individualDurations);
    // Index 5 is outside the three entries: the private copy is made all the same, but nothing in
    // it changes and it does not grow.
    b.setFrameDuration(5, 50);
    EXPECT_NE(b.getFrameDurations(), m->durations);
    EXPECT_EQ(b.getFrameDurations()->size(), 3u);
    EXPECT_EQ((*b.getFrameDurations())[2].toInt(), 100);
    BitmapAnimation c(m);
    // Writes 30 to all entries of a private copy, so an update of 31 is just enough to leave frame
    // 0.
    c.setFrameDurations(30);
    EXPECT_NE(c.getFrameDurations(), m->durations);
    for (const auto& d : *c.getFrameDurations()) EXPECT_EQ(d.toInt(), 30);
    c.update(31);
    EXPECT_EQ(c.getCurrentFrame(), 1);
}

TEST_F(BitmapAnimationTest, FiltersRunOncePerFrameUntilTheNextList) {
    auto m = model({10, 10}, true, 4, 4);
    BitmapAnimation a(m);
    auto first = std::make_shared<CountingFilter>(), second = std::make_shared<CountingFilter>();
    auto filters = std::make_shared<runtime::List>(runtime::List{Dynamic(first), Dynamic(second)});
    // The setter returns its argument and filters the frame on show at once; frame 1 waits until
    // it is first shown.
    EXPECT_EQ(a.set_filter(filters), filters);
    EXPECT_EQ(first->uses, 1);
    EXPECT_EQ(second->uses, 1);
    // Inverted twice: the colours come back, in a copy of the frame.
    ASSERT_NE(a.bitmapData(), frameOf(*m, 0));
    EXPECT_EQ(a.bitmapData()->getPixel32(0, 0), frameOf(*m, 0)->getPixel32(0, 0));
    // With durations of 10, each update of 11 steps once and leaves one more in the timer, from 1
    // up to 6. The frames run 1, 0, 1, 0, 1, 0, so both are revisited after being filtered.
    for (int i = 0; i < 6; ++i) a.update(11);
    EXPECT_EQ(first->uses, 2);  // frame 1 once, then both from the cache
    EXPECT_EQ(a.bitmapData(), (*a.frames)[std::size_t(a.getCurrentFrame())].objectAs<platform::BitmapData>());

    // A null list goes back to the model's own bitmaps.
    a.set_filter(nullptr);
    EXPECT_EQ(a.bitmapData(), frameOf(*m, a.getCurrentFrame()));
    // A new list drops the cached results: frame 0 is filtered again, bringing the count to 3, and
    // a single inversion now shows in the pixel.
    a.set_filter(std::make_shared<runtime::List>(runtime::List{Dynamic(first)}));
    EXPECT_EQ(first->uses, 3);
    EXPECT_EQ(a.bitmapData()->getPixel32(0, 0), frameOf(*m, a.getCurrentFrame())->getPixel32(0, 0) ^ 0xFFFFFFu);

    // By name the filter property runs the setter.
    a.setProperty("filter", Dynamic());
    EXPECT_EQ(a.bitmapData(), frameOf(*m, a.getCurrentFrame()));
    EXPECT_EQ(a.filteredFrames->size(), 2u);
}

TEST_F(BitmapAnimationTest, ApplyFiltersMakesItsTargetAtTheSourcesSize) {
    BitmapAnimation a(model({10}, true, 3, 5));
    auto source = std::make_shared<platform::BitmapData>(3, 5, true, 0xFF102030);
    // A null target makes applyFilters create one, here 3 x 5 like the source. The last pixel is
    // checked so that the whole area is known to be covered.
    auto out = a.applyFilters(nullptr, source, std::make_shared<runtime::List>(
                                                   runtime::List{Dynamic(std::make_shared<CountingFilter>())}));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->width(), 3);
    EXPECT_EQ(out->height(), 5);
    EXPECT_EQ(out->getPixel32(2, 4), 0xFFEFDFCFu);
    auto none = a.applyFilters(nullptr, source, std::make_shared<runtime::List>());
    EXPECT_EQ(none->getPixel32(0, 0), 0xFFFFFFFFu);  // made with the kit's defaults, nothing drawn
}

TEST_F(BitmapAnimationTest, FramesUpdatedCentresAgainWithTheScale) {
    auto m = model({10}, true);
    BitmapAnimation a(m);
    EXPECT_DOUBLE_EQ(a.x(), -16);
    Engine::SCALE = 2;
    // The offset is half the frame size times the scale, 32 / 2 * 2 = 32. framesUpdated works it
    // out again, and it also picks up a replaced frame bitmap, as the second call shows.
    a.framesUpdated();
    EXPECT_DOUBLE_EQ(a.x(), -32);
    EXPECT_DOUBLE_EQ(a.y(), -32);
    (*m->frames)[0] = Dynamic(std::make_shared<platform::BitmapData>(64, 64));
    a.framesUpdated();
    EXPECT_EQ(a.bitmapData(), frameOf(*m, 0));
}

TEST_F(BitmapAnimationTest, DrawsTheCurrentFrameThroughTheContext) {
    auto m = model({10, 10}, true, 6, 4);
    BitmapAnimation a(m);
    auto g = std::make_shared<G>();
    g->graphics = std::make_shared<platform::Graphics>();
    g->scaleX = g->scaleY = 2;
    g->translate(1, 1);
    a.draw(g, 3, 4, 0);
    // The translation is 1 * 2 = 2, so the corner lies at 3 * 2 + 2 = 8 and 4 * 2 + 2 = 10. The
    // size stays at 6 x 4 because the context's scale applies to positions, not to the image.
    EXPECT_EQ(g_fixtures::commandsOf(*g->graphics), (std::vector<std::string>{"bitmap", "rect 8 10 6 4", "end"}));
    auto fill = std::get<platform::Graphics::BitmapFill>(g->graphics->commands()[0]);
    EXPECT_EQ(fill.bitmap, frameOf(*m, 0));
    g->graphics->clear();
    a.draw(g, 0, 0, 1.0);
    auto rect = std::get<platform::Graphics::Rect>(g->graphics->commands()[1]);
    // A rotated frame is drawn from a copy with a one pixel border on each side, so 6 x 4 becomes
    // 8 x 6. The square's side is the diagonal of that, 10.
    EXPECT_DOUBLE_EQ(rect.w, std::floor(std::sqrt(8.0 * 8 + 6.0 * 6)));
    EXPECT_EQ(a.getCurrentImage(), frameOf(*m, 0));
}

TEST_F(BitmapAnimationTest, ByName) {
    auto m = model({10, 10}, true);
    auto made = runtime::classes::create("com.corvex.graphics.BitmapAnimation", {Dynamic(m)});
    // The registry returns a base pointer; the cast gives null for another type, and the assertion
    // stops the test before it is used.
    auto a = std::dynamic_pointer_cast<BitmapAnimation>(made);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getField("model").objectAs<Animation>(), m);
    // A method read as a field comes back as a callable bound to this object, with arguments and
    // results passed as Dynamic.
    a->getField("setFrame").call({Dynamic(1)});
    EXPECT_EQ(a->getField("getCurrentFrame").call().toInt(), 1);
    EXPECT_FALSE(a->getField("isFinished").call().toBool());
}

}  // namespace bitmap_animation_test
