/*
 * Drives one sound channel through playing, looping, pausing, stopping and fading, using sounds
 * generated in memory. Time passes only when a test moves it, on two separate clocks: run advances
 * the audio device, and tween advances the volume fades. Both systems keep static state, which is
 * reset before and after a test.
 */
#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/SoundChannel.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "com/corvex/utils/motion/TweenManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"

namespace sound_channel_test {
namespace {

using namespace game_data_fixture;
using com::corvex::models::Sound;
using com::corvex::models::SoundChannel;
using com::corvex::utils::motion::TweenManager;

// Channels on the null audio device, with sounds of a given length.
class SoundChannelTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        putGame(R"({"$type": "TdxGame"})");
        platform::Audio::resetStatics();
        TweenManager::resetStatics();
        // The channel is created after the resets, so it starts on fresh audio and tween state.
        channel = std::make_shared<SoundChannel>(nullptr, 3);
    }
    void TearDown() override {
        TweenManager::resetStatics();
        platform::Audio::resetStatics();
        GameDataTest::TearDown();
    }
    // Builds a clip without a file. At a rate of 1000 one frame lasts a millisecond and takes two
    // samples, so 200 ms needs 400 samples.
    std::shared_ptr<Sound> sound(int id, double ms) {
        auto s = std::make_shared<Sound>(id, "s" + std::to_string(id), false, false, 0, 1, "ogg", -1);
        auto pcm = std::make_shared<platform::PcmData>();
        pcm->rate = 1000;
        pcm->samples.assign(static_cast<std::size_t>(ms) * 2, 0.1f);
        s->src = platform::Sound::fromPcm(pcm);
        return s;
    }
    void run(double ms) {
        // The first call reports time 0, giving the device a starting point from which the 10 ms
        // steps are measured.
        if (now == 0) platform::Audio::get().frame(now);
        for (double t = 0; t < ms; t += 10) platform::Audio::get().frame(now += 10);
    }
    // Moves fades alone. The audio clock stands still meanwhile, so a sound does not approach its
    // end during a fade.
    void tween(int ms) {
        for (int t = 0; t < ms; t += 10) TweenManager::update(10);
    }
    std::shared_ptr<SoundChannel> channel;
    double now = 0;
};

TEST_F(SoundChannelTest, PlayingOnceEndsIdle) {
    SoundChannel::masterVolume = 0.5;
    channel->volume = 0.8;
    auto clip = sound(1, 200);
    ASSERT_TRUE(channel->playSound(clip));
    // Channel and master volume are multiplied, 0.8 * 0.5 = 0.4, and the result reaches both the
    // clip and its playback.
    EXPECT_DOUBLE_EQ(clip->volume, 0.4);
    EXPECT_DOUBLE_EQ(channel->currentSound->soundTransform().volume, 0.4);
    EXPECT_FALSE(channel->looping);
    EXPECT_EQ(channel->currentSource, clip->src);
    // Twice the clip's length, which leaves room for the end to be noticed and reported.
    run(400);
    EXPECT_EQ(channel->currentSound, nullptr);  // finished and reported
    EXPECT_EQ(channel->currentClip, clip);
    channel->stopSound();  // nothing left to stop
    // Stopping an idle channel leaves the source in place, whereas stopping a paused sound, in the
    // next test, clears it.
    EXPECT_EQ(channel->currentSource, clip->src);
}

TEST_F(SoundChannelTest, PauseResumeAndStop) {
    auto clip = sound(1, 3000);
    channel->loopSound(clip);
    EXPECT_TRUE(channel->looping);
    run(1500);
    channel->setPause(true);
    EXPECT_TRUE(channel->paused);
    // The tolerance of 30 ms allows for three steps of the clock.
    EXPECT_NEAR(channel->position, 1500, 30);
    const double paused = channel->position;
    channel->setPause(true);  // a second pause keeps the first position
    EXPECT_DOUBLE_EQ(channel->position, paused);
    channel->setPause(false);
    EXPECT_FALSE(channel->paused);
    EXPECT_TRUE(channel->looping);
    EXPECT_NEAR(channel->currentSound->position(), paused, 30);

    // A new sound on a paused channel clears the pause: a resume does nothing.
    channel->setPause(true);
    auto other = sound(2, 500);
    channel->loopSound(other);
    EXPECT_FALSE(channel->paused);
    auto playing = channel->currentSound;
    channel->setPause(false);
    // The same playback object shows that nothing was restarted.
    EXPECT_EQ(channel->currentSound, playing);

    // Stopping must also discard the pause and its position, or a later resume could bring the
    // stopped sound back.
    channel->setPause(true);
    channel->stopSound();
    EXPECT_EQ(channel->currentSound, nullptr);
    EXPECT_EQ(channel->currentSource, nullptr);
    EXPECT_FALSE(channel->paused);
    EXPECT_DOUBLE_EQ(channel->position, 0);
}

TEST_F(SoundChannelTest, PlayingNothingStopsAndAnUnplayableClipIsForgotten) {
    auto clip = sound(1, 1000);
    auto first = channel->playSound(clip);
    EXPECT_EQ(channel->playSound(nullptr), first);  // the stopped playback
    EXPECT_FALSE(channel->looping);
    // This sound is not built by the helper above and gets no src, so there is nothing to play.
    auto silent = std::make_shared<Sound>(9, "none", false, false, 0, 1, "ogg", -1);
    EXPECT_EQ(channel->loopSound(silent), nullptr);
    EXPECT_EQ(channel->currentClip, nullptr);
}

TEST_F(SoundChannelTest, FadesTweenTheChannelVolume) {
    auto clip = sound(1, 10000);
    channel->fadeOutSound(2);  // no sound: nothing happens
    EXPECT_FALSE(channel->tweenVolume->active);
    SoundChannel::masterVolume = 0.5;
    channel->playSound(clip);
    channel->fadeOutSound(2);
    EXPECT_EQ(channel->tweenVolume->duration, 2000);
    // The fade starts from a value that already includes the master volume of 0.5, so halfway
    // through the channel's volume is 0.25.
    EXPECT_DOUBLE_EQ(channel->tweenVolume->startValue, 0.5);
    tween(1000);
    EXPECT_NEAR(channel->volume, 0.25, 1e-9);
    tween(1000);
    EXPECT_DOUBLE_EQ(channel->volume, 0);
    EXPECT_DOUBLE_EQ(channel->currentSound->soundTransform().volume, 0);
    ASSERT_TRUE(channel->currentSound->playing());  // a faded-out sound plays on, silently

    channel->fadeSound(0.0015, 0.5);
    // Seconds become whole milliseconds with the fraction cut off: 0.0015 s is 1.5 ms and gives 1.
    EXPECT_EQ(channel->tweenVolume->duration, 1);
    // One 10 ms step overshoots the 1 ms fade, which must still end exactly on its target.
    tween(10);
    EXPECT_DOUBLE_EQ(channel->volume, 0.5);
    EXPECT_DOUBLE_EQ(channel->transform.volume, 0.25);
}

}  // namespace
}  // namespace sound_channel_test
