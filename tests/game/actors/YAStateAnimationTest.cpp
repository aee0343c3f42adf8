// Directional animations: where each direction code loads its frames, the
// playback's ticks (looping or not, stopped, turned), and the codes and
// indices that name nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/actors/YAStateAnimation.h"
#include "game/player/ImageResource.h"
#include "resources/ResourcesTestSupport.h"

namespace {

using game::actors::YAStateAnimation;
using Strings = std::vector<std::string>;

struct YAStateAnimationTest : resources_test::DataFolderTest {
    /// An animation of "walk" whose frames of each code have those ticks.
    static std::shared_ptr<YAStateAnimation> walk(const std::vector<std::pair<int, std::vector<int>>>& codes,
                                                  bool looping = true) {
        auto a = YAStateAnimation::create(std::string("walk"));
        a->looping = looping;
        for (const auto& [code, ticks] : codes)
            a->loadFrames(std::string("anim/"), code, ticks, static_cast<std::int32_t>(ticks.size()));
        return a;
    }
};

TEST_F(YAStateAnimationTest, EachCodeLoadsIntoItsDirection) {
    writeImage("anim/walk-6-2.png");
    const struct {
        int code;
        int index;  // of `directions`, -1 for none
    } cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 7}, {12, 0}, {-3, 0}, {0, -1}, {5, -1}};
    for (const auto& c : cases) {
        clearErrors();
        auto a = walk({{c.code, {1, 2, 3}}});
        for (int d = 0; d < 8; ++d) EXPECT_EQ(a->directions[d]->frames.size(), d == c.index ? 3u : 0u) << c.code;
        if (c.index < 0) {
            EXPECT_EQ(codes(), Strings{"YS02"}) << c.code;
            EXPECT_TRUE(a->directionArray(c.code).empty());
            EXPECT_EQ(a->directionFrame(c.code, 0), nullptr);
        } else {
            EXPECT_EQ(a->directionFrame(c.code, 2)->expiry, 3);
            EXPECT_EQ(a->directionFrame(c.code, 3), nullptr);
            EXPECT_EQ(a->directionFrame(c.code, -1), nullptr);
        }
    }
    // File names: path + state + "-" + code + "-" + frame + ".png"; the one
    // picture written is found, the others are reported missing.
    clearErrors();
    auto a = walk({{6, {4, 4, 4}}});
    EXPECT_EQ(a->directionFrame(6, 2)->image->fileName, "anim/walk-6-2.png");
    EXPECT_NE(a->directionFrame(6, 2)->image->image, nullptr);
    EXPECT_EQ(a->directionFrame(6, 0)->image->image, nullptr);
    EXPECT_TRUE(codes().empty());  // pictures missing before were reported then
    // Frames add up over calls; a count that disagrees with the ticks loads
    // nothing.
    a->loadFrames(std::string("anim/"), 6, {1}, 1);
    EXPECT_EQ(a->directionArray(6).size(), 4u);
    a->loadFrames(std::string("anim/"), 6, {1, 2}, 3);
    a->loadFrames(std::string("anim/"), 6, {}, -2147483647 - 1);
    EXPECT_EQ(codes(), (Strings{"YS00", "YS00"}));
    EXPECT_EQ(a->directionArray(6).size(), 4u);
}

TEST_F(YAStateAnimationTest, PlaybackCountsTicksPerFrame) {
    const struct {
        bool looping;
        std::vector<bool> changes;
        std::vector<int> frames;
    } cases[] = {
        {true, {false, true, true, false, false, true, false, true}, {0, 1, 2, 2, 2, 0, 0, 1}},
        {false, {false, true, true, false, false, false, false, false}, {0, 1, 2, 2, 2, 2, 2, 2}},
    };
    for (const auto& c : cases) {
        auto a = walk({{2, {2, 1, 3}}}, c.looping);
        a->setDirection(2);
        EXPECT_FALSE(a->update());  // stopped: nothing moves
        a->play(true);
        for (std::size_t i = 0; i < c.changes.size(); ++i) {
            EXPECT_EQ(a->update(), c.changes[i]) << c.looping << " tick " << i;
            EXPECT_EQ(a->current_frame, c.frames[i]) << c.looping << " tick " << i;
        }
        EXPECT_TRUE(a->is_playing);
    }
    // Stopped and resumed, the frame keeps its remaining ticks; restarted, it
    // begins at frame 0.
    auto a = walk({{2, {3, 1}}});
    a->setDirection(2);
    a->play(true);
    a->update();
    a->stop();
    EXPECT_FALSE(a->update());
    EXPECT_EQ(a->expiry_ticks, 2);
    a->play(false);
    EXPECT_FALSE(a->update());
    EXPECT_TRUE(a->update());
    EXPECT_EQ(a->current_frame, 1);
    a->play(true);
    EXPECT_EQ(a->current_frame, 0);
    EXPECT_EQ(a->expiry_ticks, 3);
    // Turning keeps the frame; its next change reads the new direction.
    auto turn = walk({{2, {1, 1, 1}}, {8, {5, 7, 9}}});
    turn->setDirection(2);
    turn->play(true);
    turn->update();
    turn->setDirection(8);
    EXPECT_EQ(turn->current_frame, 1);
    EXPECT_TRUE(turn->update());
    EXPECT_EQ(turn->current_frame, 2);
    EXPECT_EQ(turn->expiry_ticks, 9);
    // A frame of 0 ticks, and a direction without frames, never change.
    auto still = walk({{2, {0}}});
    still->setDirection(2);
    still->play(true);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(still->update());
    EXPECT_EQ(still->expiry_ticks, -5);
    still->setDirection(5);
    still->setFrame(3);
    EXPECT_EQ(still->expiry_ticks, 0);
    EXPECT_FALSE(still->update());
    EXPECT_EQ(still->current_frame, 3);
}

}  // namespace
