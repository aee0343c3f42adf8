// Choosing a sound channel and reading channels by number.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/SoundChannel.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundChannel.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace {

using com::corvex::Engine;
using com::corvex::behavior::Script;
using com::corvex::models::SoundChannel;

// Checks how Script looks for a channel to play on and how it treats channel numbers. The same
// SoundChannel objects sit in the fixture's vector and in engine->channels, so a test can set a
// channel's state directly and watch the effect through the static calls. A channel counts as
// taken while its currentSound is set, and playback() supplies such a sound without going through
// a clip. Traces are collected because a play call that finds no channel reports it there.
struct ScriptApi2Sounds : ::testing::Test {
    std::vector<std::string> traces;
    std::vector<std::shared_ptr<SoundChannel>> channels;
    void SetUp() override {
        Script::engine = std::make_shared<Engine>();
        Script::engine->channels = std::make_shared<runtime::List>();
        for (int i = 0; i < Script::CHANNELS; ++i) {
            // Index and channel number have to agree, since the tests use channels[3] and channel
            // 3 for the same object.
            channels.push_back(std::make_shared<SoundChannel>(Script::engine, i));
            Script::engine->channels->push_back(runtime::Dynamic(channels.back()));
        }
        runtime::setTraceSink([this](const runtime::TracePosition&, const std::string& text, const std::string&) {
            traces.push_back(text);
        });
    }
    void TearDown() override {
        // The sink captures this and must not outlive the fixture.
        runtime::setTraceSink(nullptr);
        Script::engine = nullptr;
    }
    static std::shared_ptr<platform::SoundChannel> playback(double lengthMs) {
        return std::make_shared<platform::SoundChannel>(platform::Audio::get(), 0, 0, lengthMs,
                                                        platform::SoundTransform{});
    }
};

TEST_F(ScriptApi2Sounds, WhenEveryChannelIsTakenNothingPlays) {
    // Fills each channel, so the search for a free one comes up empty.
    for (auto& sc : channels) sc->currentSound = playback(1000);
    auto clip = std::make_shared<com::corvex::models::Sound>(1, "beep", false, false, 0, 1, "ogg", -1);
    Script::playSound(clip);
    Script::loopSound(clip);
    // A null clip leaves no trace, so the list holds just the two messages for clip.
    Script::playSound(nullptr);
    EXPECT_EQ(traces, (std::vector<std::string>{"No channels available to play sound",
                                                "No channels available to loop sound"}));
}

TEST_F(ScriptApi2Sounds, ChannelNumbersOutsideTheRangeReadAsSilence) {
    channels[3]->currentSound = playback(1000);
    channels[3]->paused = true;
    // A paused channel reports this stored position.
    channels[3]->position = 250;
    EXPECT_EQ(Script::getPositionForChannel(3), 250);
    Script::setPositionForChannel(3, 400);  // paused: remembered for the resume
    EXPECT_EQ(Script::getPositionForChannel(3), 400);
    // One number below the range and two above it. Reads give 0, and the writing calls just have
    // to return.
    for (int n : {-1, 32, 1000}) {
        EXPECT_EQ(Script::getPositionForChannel(n), 0);
        EXPECT_EQ(Script::getSoundLengthForChannel(n), 0);
        Script::setPositionForChannel(n, 10);
        Script::stopSoundOnChannel(n);
        // The volume comes first here and the channel second, the reverse of
        // setPositionForChannel.
        Script::setVolumeForChannel(0.5, n);
    }
    EXPECT_EQ(Script::getPositionForChannel(4), 0);  // free
    EXPECT_EQ(Script::getSoundLength(nullptr), 0);
    Script::mute();
    Script::unmute();
}

}  // namespace
