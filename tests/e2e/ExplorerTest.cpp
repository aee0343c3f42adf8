// The explorer walked about the hall as a player steers it: it turns toward
// each way it walks and stands facing it, its picture on the screen the
// frame of its state and direction, which its definition's frames of that
// direction hold too.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/graphics/BitmapAnimation.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/StateManager.h"
#include "game/actors/YAStateAnimation.h"
#include "game/player/ImageResource.h"
#include "game/player/Player.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Point.h"

namespace {

using namespace temple_run;
using game::actors::StateManager;

class Explorer : public TempleRun {
protected:
    std::shared_ptr<com::corvex::models::Actor> body() const {
        const auto p = player();
        return p ? p->owner.lock() : nullptr;
    }
    /// The definition's frame of the state toward the direction.
    static std::shared_ptr<platform::BitmapData> definitionFrame(const std::string& state, int direction, int frame) {
        const auto it = game::player::Player::animations.find(state);
        if (it == game::player::Player::animations.end() || !it->second) return nullptr;
        const auto f = it->second->directionFrame(direction, frame);
        return f && f->image ? f->image->image : nullptr;
    }
    /// The explorer's picture as the screen shows it: every opaque pixel of
    /// the frame it shows, where the frame stands on the stage.
    ::testing::AssertionResult seenAsShown(const platform::Image& screen) const {
        const auto a = body();
        if (!a || !a->currAnimation) return ::testing::AssertionFailure() << "no explorer";
        const auto picture = a->getCurrentImage();
        if (!picture) return ::testing::AssertionFailure() << "no picture";
        const platform::Point at = a->currAnimation->localToGlobal(platform::Point(0, 0));
        const int x0 = int(std::lround(at.x)), y0 = int(std::lround(at.y));
        int opaque = 0, wrong = 0;
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x) {
                const std::uint32_t c = picture->getPixel32(x, y);
                if ((c >> 24) != 0xFF || x0 + x < 0 || y0 + y < 0 || x0 + x >= screen.width || y0 + y >= screen.height)
                    continue;
                ++opaque;
                wrong += (screen.at(x0 + x, y0 + y) & 0xFFFFFF) != (c & 0xFFFFFF);
            }
        if (opaque < 40 || wrong > 0)
            return ::testing::AssertionFailure() << wrong << " of " << opaque << " pixels differ";
        return ::testing::AssertionSuccess();
    }
};

// Held, each arrow key walks the explorer toward its way: the animation is
// "walk-" and the direction's code, its two frames stepping by, each the
// definition's frame of that direction; let go, it stands facing that way.
// The four ways give four pictures.
TEST_F(Explorer, ItTurnsTowardEachWayItWalksAndStandsFacingIt) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    const auto a = body();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getAnimation(), "idle-" + StateManager::getDirection(a)) << "at rest at the start";
    // The definition holds a sequence for each of the eight directions.
    for (const int d : {1, 2, 3, 4, 6, 7, 8, 9}) {
        EXPECT_TRUE(definitionFrame("idle", d, 0)) << d;
        EXPECT_TRUE(definitionFrame("walk", d, 1)) << d;
    }
    std::set<std::string> directions;
    std::set<std::vector<std::uint8_t>> pictures;
    for (const char* key : {"RIGHT", "DOWN", "LEFT", "UP"}) {
        SCOPED_TRACE(key);
        runner->press(key);
        std::set<int> frames;
        for (int i = 0; i < 40; ++i) {
            runner->frames(1);
            const std::string d = StateManager::getDirection(a);
            ASSERT_EQ(a->getAnimation(), "walk-" + d);
            frames.insert(a->getCurrentFrame());
            const auto shown = a->getCurrentImage();
            const auto frame = definitionFrame("walk", std::stoi(d), a->getCurrentFrame());
            ASSERT_TRUE(shown && frame);
            ASSERT_EQ(shown->getPixels(shown->rect()), frame->getPixels(frame->rect())) << "frame " << a->getCurrentFrame();
        }
        EXPECT_EQ(frames.size(), 2u) << "both steps of the walk";
        EXPECT_TRUE(seenAsShown(runner->screenshot()));
        runner->release(key);
        runner->frames(30);
        const std::string d = StateManager::getDirection(a);
        EXPECT_EQ(a->getAnimation(), "idle-" + d);
        const auto standing = definitionFrame("idle", std::stoi(d), 0);
        ASSERT_TRUE(standing);
        EXPECT_EQ(a->getCurrentImage()->getPixels(standing->rect()), standing->getPixels(standing->rect()));
        EXPECT_TRUE(seenAsShown(runner->screenshot()));
        directions.insert(d);
        pictures.insert(standing->getPixels(standing->rect()));
    }
    EXPECT_EQ(directions.size(), 4u);
    EXPECT_GE(pictures.size(), 3u) << "facing down, right, left and up: the front serves down";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

}  // namespace
