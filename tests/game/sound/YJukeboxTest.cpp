// The jukebox's effect channels: holding, releasing and repeat windows, the
// clock, master volumes, several tracks at once and playback by distance,
// heard on the null audio device.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/corvex/models/Sound.h"
#include "game/actors/YActor.h"
#include "game/map/MapNode.h"
#include "game/player/Player.h"
#include "game/render/DrawStack.h"
#include "game/resources/ResourceHandler.h"
#include "game/sound/YJukebox.h"
#include "game/sound/YSound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/audio/null/NullAudioDevice.h"
#include "sound/SoundTestSupport.h"

namespace {

using game::resources::ResourceHandler;
using game::sound::YJukebox;
using game::sound::YSound;
using TrackPtr = YJukebox::TrackPtr;

// The fixture adds two tracks to the running engine and starts the jukebox. Playing times turn
// into update steps as a tenth of the milliseconds plus one: the 1000 ms track is held for 101
// steps and the 50 ms track for 6. The expiry numbers in the tests below rest on these two
// lengths.
class YJukeboxTest : public sound_test::SoundFolderTest {
protected:
    void SetUp() override {
        SoundFolderTest::SetUp();
        writeTrack("second", 1000);
        writeTrack("tick", 50);
        // This must come after the base SetUp, which creates the engine and the listener list that
        // the jukebox adds its update to.
        YJukebox::initialize();
    }
    // Each call reads the file again and returns a resource of its own. Tests that depend on the
    // repeat window must therefore keep one pointer and pass it twice.
    TrackPtr track(const std::string& file) {
        auto t = YSound::readTrack(file);
        EXPECT_NE(t, nullptr) << file;
        return t;
    }
    /// Holds the effect channels of `numbers` with silent tracks.
    void hold(std::initializer_list<int> numbers) {
        // This starts a container on a chosen channel number, whereas playSFX picks the channel
        // itself, so a test can leave gaps in the row of held channels.
        for (int n : numbers) game::sound::YSoundContainer::start(track("tick"), n, 1, 100000);
    }
    // The numbers come out in ascending order, so a test can compare the whole vector and also
    // notice a channel that is held unexpectedly.
    std::vector<int> heldChannels() const {
        std::vector<int> out;
        for (std::size_t n = 0; n < YJukebox::channelsInUse.size(); ++n)
            if (YJukebox::channelsInUse[n]) out.push_back(static_cast<int>(n));
        return out;
    }
};

TEST_F(YJukeboxTest, ContainersHoldTheirChannelForTheSoundAndTheRepeatWindow) {
    EXPECT_EQ(traces, std::vector<std::string>{"Jukebox Initialized"});
    YJukebox::initialize();  // once only
    // A second listener here would make one engine step count the containers down twice.
    EXPECT_EQ(com::corvex::Engine::engine->whenUpdatedListeners->size(), 1u);
    EXPECT_EQ(YJukebox::nextChannel(), 0);
    // The engine has 32 channels, but effects get only 0 to 29. The last two, 30 and 31, follow
    // the music volume.
    EXPECT_EQ(YJukebox::channelsAvailable(), 30);

    // A repeat window below 1, such as -1 or 0.5, falls back to the length of the sound, 101
    // steps. A window of 50 leaves the channel held for the full 101 steps, while a window of 500
    // outlasts the sound and keeps the channel held for 500.
    struct Case {
        double repeatExpiry;
        int expiry, repeatWindow;
    } cases[] = {{-1, 101, 101}, {50, 101, 50}, {500, 500, 500}, {0.5, 101, 101}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.repeatExpiry);
        // Starting from a fresh jukebox makes each case begin with every channel free, which is
        // why channel 0 is expected each time.
        YJukebox::resetStatics();
        YJukebox::initialize();
        auto played = YJukebox::playSFX(track("second"), 1, c.repeatExpiry);
        ASSERT_NE(played, nullptr);
        EXPECT_EQ(played->channel, 0);
        EXPECT_EQ(played->expiry, c.expiry);
        EXPECT_EQ(played->repeatExpiry, c.repeatWindow);
        EXPECT_TRUE(playing(0));
        // The container is still there after as many ticks as its expiry and goes in the one
        // after: with 101 it survives tick 101 and is removed in tick 102. The loop calls update
        // directly, so the number of listeners on the engine doesn't matter.
        for (int tick = 1; tick <= c.expiry; ++tick) YJukebox::update();
        EXPECT_EQ(heldChannels(), std::vector<int>{0}) << "held through tick " << c.expiry;
        YJukebox::update();
        EXPECT_TRUE(heldChannels().empty()) << "released in tick " << c.expiry + 1;
        EXPECT_TRUE(YJukebox::channels.empty());
    }

    // A track without a playable sound has length 0.
    auto silent = std::make_shared<com::corvex::models::Sound>(-1, "none", true, false, 0, 1, "ogg", 0);
    auto c = YJukebox::playSFX(silent);
    ASSERT_NE(c, nullptr);
    // A length of 0 still gives 0 / 10 + 1 = 1 step, so the container counts down like the others.
    EXPECT_EQ(c->expiry, 1);
    EXPECT_EQ(c->repeatExpiry, 1);
}

TEST_F(YJukeboxTest, ATrackInsideItsRepeatWindowIsNotStartedAgain) {
    const TrackPtr second = track("second");
    ASSERT_NE(YJukebox::playSFX(second), nullptr);
    // The refusal goes by the track resource, not by its file name, and is reported as a null
    // container.
    EXPECT_EQ(YJukebox::playSFX(second), nullptr);
    // another resource of the same file does not count
    EXPECT_NE(YJukebox::playSFX(track("second")), nullptr);

    YJukebox::resetStatics();
    YJukebox::initialize();
    // The last argument allows one repeat inside the window: the first and second start succeed
    // and the third is refused.
    EXPECT_NE(YJukebox::playSFX(second, 1, -1, 1), nullptr);
    EXPECT_NE(YJukebox::playSFX(second, 1, -1, 1), nullptr);
    EXPECT_EQ(YJukebox::playSFX(second, 1, -1, 1), nullptr);

    // A window of 50 steps: after 50 ticks it starts again, on another channel.
    YJukebox::resetStatics();
    YJukebox::initialize();
    ASSERT_NE(YJukebox::playSFX(second, 1, 50), nullptr);
    // After 49 ticks the window of 50 is still open, and the 50th tick ends it. The first sound
    // lasts 101 steps and still holds channel 0, so the new start lands on channel 1.
    for (int i = 0; i < 49; ++i) YJukebox::update();
    EXPECT_EQ(YJukebox::playSFX(second, 1, 50), nullptr);
    YJukebox::update();
    auto again = YJukebox::playSFX(second, 1, 50);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->channel, 1);
}

TEST_F(YJukeboxTest, ChannelsRunOutAllOrNone) {
    hold({0, 1, 2, 4});
    // The lowest free number is taken, so the gap at 3 comes before 5.
    EXPECT_EQ(YJukebox::nextChannel(), 3);
    EXPECT_EQ(YJukebox::channelsAvailable(), 26);
    // With the four from before, 29 of the 30 effect channels are now held and only 29 is free.
    hold({3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28});
    EXPECT_EQ(YJukebox::channelsAvailable(), 1);
    const TrackPtr second = track("second"), tick = track("tick");
    // Two tracks need two channels and one is left, so neither starts. Playing the first alone
    // would leave half of a layered sound.
    YJukebox::multiPlaySFX(std::vector<TrackPtr>{second, tick}, std::vector<double>{1, 1});
    EXPECT_FALSE(playing(29));
    EXPECT_EQ(traces.back(), "Could not multiPlaySFX( ) sfxs [-1,second.ogg,-1,tick.ogg] insufficient channels.");
    hold({29});
    // Clearing the traces lets the next check compare the full list: one message for the single
    // play and one for the group.
    traces.clear();
    EXPECT_EQ(YJukebox::playSFX(second), nullptr);
    YJukebox::multiPlaySFX(std::vector<TrackPtr>{second}, std::vector<double>{1});
    EXPECT_EQ(traces, (std::vector<std::string>{"Could not playSFX( ) sfx -1,second.ogg out of channels.",
                                                "Could not multiPlaySFX( ) sfxs [-1,second.ogg] insufficient channels."}));
    // A bad argument is an error of the engine.
    YJukebox::multiPlaySFX(std::vector<TrackPtr>{second, second, tick}, std::vector<double>{1, 1});
    // A missing track list is reported with the same code as the list above it, whose three tracks
    // came with two volumes.
    YJukebox::multiPlaySFX(std::nullopt, std::vector<double>{});
    EXPECT_EQ(codes(), (std::vector<std::string>{"JB00", "JB00"}));
    EXPECT_EQ(messages()[0], "Bad argument to multiPlaySFX( )");
}

TEST_F(YJukeboxTest, TheClockCountsEveryContainerOncePerTickAndPerListener) {
    const TrackPtr a = track("tick"), b = track("tick"), c = track("second");
    // 50 ms: 6 steps; the two short ones finish in the same tick, the long
    // one after them is counted down once in it.
    YJukebox::playSFX(a);
    YJukebox::playSFX(b);
    auto longer = YJukebox::playSFX(c);
    for (int i = 0; i < 7; ++i) step();
    // Both short containers are removed in tick 7, in the middle of the walk over the list. The
    // long one behind them must be neither skipped nor counted twice, so it stands at 101 - 7 =
    // 94.
    EXPECT_EQ(heldChannels(), std::vector<int>{2});
    EXPECT_EQ(longer->expiry, 101 - 7);
    // Enabling the clock again adds a second listener, so a single step now takes two off: 7 + 2 =
    // 9 in total.
    YJukebox::enableClock();
    step();
    EXPECT_EQ(longer->expiry, 101 - 9);
}

TEST_F(YJukeboxTest, VolumesPositionsAndFadesReachTheEngineChannels) {
    // The container keeps the volume 2 it was given, although the engine channel starts at 1.
    // Later master changes multiply the kept value: 2 x 1 = 2, then 2 x 0.25 = 0.5.
    auto c = YJukebox::playSFX(track("second"), 2);
    ASSERT_NE(c, nullptr);
    auto& channel = *channels[0];
    EXPECT_EQ(channel.volume, 1) << "clamped at the start";
    platform::Audio::get().frame(0);
    platform::Audio::get().frame(250);
    EXPECT_NEAR(com::corvex::behavior::Script::getPositionForChannel(0), 250, 1);
    YJukebox::setSFXVolume(1);
    EXPECT_EQ(channel.volume, 2) << "passed on unclamped";
    YJukebox::setSFXVolume(0.25);
    EXPECT_DOUBLE_EQ(channel.volume, 0.5);
    EXPECT_DOUBLE_EQ(channel.currentSound->soundTransform().volume, 0.5);
    auto next = YJukebox::playSFX(track("tick"), 0.5);
    // A new sound starts under the master volume already set: 0.5 x 0.25 = 0.125.
    EXPECT_DOUBLE_EQ(channels[1]->volume, 0.125);

    YJukebox::setMusicVolume(0.5);
    EXPECT_EQ(channels[30]->volume, 0.5);
    EXPECT_EQ(channels[31]->volume, 0.5);
    EXPECT_DOUBLE_EQ(channel.volume, 0.5) << "music leaves the effects alone";
    EXPECT_TRUE(next->isMusic() == false);
    // Channel 31 is a music channel, so the music master applies: 0.8 x 0.5 = 0.4.
    EXPECT_DOUBLE_EQ(YJukebox::startVolume(31, 0.8), 0.4);
}

TEST_F(YJukeboxTest, SoundsPlayAlongTheirCurvesByDistance) {
    // The first track has the default curve, 1 minus the ratio when near and silent when distant.
    // The second is silent when near; beyond a ratio of 1 it follows 0.5 + 0.5 x ratio, is clamped
    // to 1 and then doubled by its factor. At 768 pixels the ratio is 2, so 1.5 becomes 1 and then
    // 2.
    readLibrary(R"(<library>
        <asset type="sound" name="pair">
            <track filename="second"/>
            <track filename="tick" coeff="0,0,0,0.5,0.5,0" volumefactor="2"/>
        </asset>
    </library>)");
    auto pair = ResourceHandler::getSound("pair");
    ASSERT_NE(pair, nullptr);
    // tile size 32, range 12: a ratio of 1 is 384 pixels
    struct Case {
        double distance;
        bool plays;
        double first, second;
    } cases[] = {{0, true, 1, 0}, {96, true, 0.75, 0}, {768, true, 0, 2}, {1152, true, 0, 2}, {1153, false, 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.distance);
        YJukebox::resetStatics();
        YJukebox::initialize();
        // The engine channels outlive the jukebox reset. This value, which no case expects, shows
        // that the volume read below was set by the play in this case.
        for (auto& ch : channels) ch->setVolume(-7);
        YJukebox::distancePlay(pair, k.distance, 12);
        // The sound is still played at exactly three times the range, 3 x 384 = 1152, even where a
        // track's volume is 0. One pixel further starts no container.
        ASSERT_EQ(YJukebox::channels.size(), k.plays ? 2u : 0u);
        if (!k.plays) continue;
        EXPECT_DOUBLE_EQ(YJukebox::channels[0]->volume, k.first);
        EXPECT_DOUBLE_EQ(YJukebox::channels[1]->volume, k.second);
        // The container keeps the factor's 2, while the engine channel is limited to 1 when the
        // sound starts.
        EXPECT_DOUBLE_EQ(channels[1]->volume, k.second > 1 ? 1 : k.second);
    }
    // Without a player on a map nothing is heard.
    YJukebox::resetStatics();
    YJukebox::initialize();
    YJukebox::playToPlayer(pair, 0, 0, 0);
    YJukebox::playYSound(nullptr, std::vector<double>{1});
    YJukebox::playYSoundByName("nothing", std::vector<double>{1});
    EXPECT_TRUE(YJukebox::channels.empty());
    // Volumes given directly bypass both the curves and the volume factor of 2, so the second
    // track plays at 0.25.
    YJukebox::playYSoundByName("pair", std::vector<double>{0.5, 0.25});
    ASSERT_EQ(YJukebox::channels.size(), 2u);
    EXPECT_EQ(YJukebox::channels[1]->volume, 0.25);
    // The second track gets the complement of the first volume: 1 - 0.25 = 0.75.
    YJukebox::playPairSFX(track("tick"), track("tick"), 0.25);
    ASSERT_EQ(YJukebox::channels.size(), 4u);
    EXPECT_EQ(YJukebox::channels[2]->volume, 0.25);
    EXPECT_EQ(YJukebox::channels[3]->volume, 0.75);
}


TEST_F(YJukeboxTest, APlayerOnTheMapHearsASoundFromEightTilesLessThanItsDistance) {
    readLibrary(R"(<library>
        <asset type="sound" name="pair">
            <track filename="second"/>
            <track filename="tick" coeff="0,0,0,0.5,0.5,0" volumefactor="2"/>
        </asset>
    </library>)");
    auto pair = ResourceHandler::getSound("pair");
    ASSERT_NE(pair, nullptr);
    auto map = game::map::MapNode::create(std::string("m"));
    map->tileSize = 32;
    game::map::MapNode::currentMap = map;
    game::player::Player::yactor = std::make_shared<game::actors::YActor>();
    // With the player at 10, a sound at 362 is 352 pixels away. Eight tiles less is 96, a ratio of
    // 0.25, which gives 0.75. A sound at 110 is 100 away, less than eight tiles, so the ratio is 0
    // and the volume 1.
    game::player::Player::yactor->gx = 10;
    // 8 x 32 + 96 pixels away sounds as 96 do (a quarter of the 384 of the
    // range), and within eight tiles as near as can be.
    for (const auto& [x, volume] : std::vector<std::pair<double, double>>{{10 + 8 * 32 + 96, 0.75}, {10 + 100, 1}}) {
        SCOPED_TRACE(x);
        YJukebox::resetStatics();
        YJukebox::initialize();
        YJukebox::playToPlayer(pair, x, 0, 0);
        ASSERT_EQ(YJukebox::channels.size(), 2u);
        EXPECT_DOUBLE_EQ(YJukebox::channels[0]->volume, volume);
    }
    // The map and the player are static, so they are cleared here to keep later tests without a
    // listener on a map.
    game::map::MapNode::currentMap = nullptr;
    game::player::Player::yactor = nullptr;
}

}  // namespace
