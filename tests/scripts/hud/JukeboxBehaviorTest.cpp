// The scene behaviour "Jukebox": the music channel with its simple loop
// mode, track requests and checks, the two mutes, and the sound effects on
// channels 0 to 30 with their no-repeat playlist, distance volumes and
// 50 ms clock, heard on the null audio device.

#include "BehaviorTestSupport.h"

#include <cmath>

#include "com/corvex/behavior/SceneScript.h"
#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicIsometric.h"
#include "runtime/ClassTable.h"
#include "scripts/hud/Design_406_406_Jukebox2.h"

namespace scripts_test {

/// The "General Game Manager" as the distance effects read it: its player.
class PlayerHolder : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(PlayerHolder, SceneScript)
    PlayerHolder(std::int32_t, runtime::Dynamic) {}
    std::shared_ptr<com::corvex::models::Actor> _Player;
};

RUNTIME_CLASS_TABLE(PlayerHolder, "scripts_test.PlayerHolder")
    RUNTIME_FIELD(_Player)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(PlayerHolder)

namespace {

using runtime::Dynamic;
using scripts::Design_406_406_Jukebox2;
using Jukebox = Design_406_406_Jukebox2;
using SoundPtr = std::shared_ptr<com::corvex::models::Sound>;

class JukeboxTest : public SceneTest {
protected:
    template <class Setup>
    std::shared_ptr<Jukebox> jukebox(Setup setup, bool enabled = true) {
        return add<Jukebox>("Jukebox", "scripts.Design_406_406_Jukebox2", setup, enabled);
    }
    std::shared_ptr<Jukebox> jukebox() {
        return jukebox([](Jukebox&) {});
    }
    Dynamic say(const std::string& msg, runtime::List args = {}) {
        return Script::sayToScene("Jukebox", msg, std::make_shared<runtime::List>(std::move(args)));
    }
    std::vector<int> busy(const Jukebox& j) const {
        std::vector<int> out;
        for (std::size_t i = 0; i < j._Channels->size(); ++i)
            if ((*j._Channels)[i].toBool()) out.push_back(static_cast<int>(i));
        return out;
    }
    std::string attribute(const std::string& name) { return Script::getGameAttribute(name).toText(); }
};

TEST_F(JukeboxTest, LoopMusicOnlyStartsTheTrackAndRegistersNothing) {
    for (bool once : {false, true}) {
        SCOPED_TRACE(once ? "once" : "looped");
        restart();
        auto track = sound(1, 200);
        auto effect = sound(2, 50);
        auto j = jukebox([&](Jukebox& s) {
            s._LoopMusic = true;
            s._LoopOnce = once;
            s._AutoplayTrack = track;
        });
        EXPECT_EQ(attribute("Current Track"), "restart");
        EXPECT_EQ(j->_MasterVolume, 100);
        EXPECT_EQ(j->_Channels->size(), 31u);
        EXPECT_TRUE(playing(31));
        EXPECT_TRUE(!engine->tasks || engine->tasks->empty());
        EXPECT_EQ(listenersOf("Mute Music") + listenersOf("Mute SFX"), 0u);
        run(500);
        EXPECT_EQ(playing(31), !once);
        // No clock: an effect keeps its channel and, with a delay, its sound.
        say("_customBlock_play_sfx2", {Dynamic(effect), Dynamic(0.25)});
        run(500);
        EXPECT_EQ(busy(*j), std::vector<int>{0});
        EXPECT_FALSE(j->_customBlock_check_can_play(effect));
    }
}

TEST_F(JukeboxTest, MutesToggleOnThePressAndSilenceTheirChannels) {
    struct Case {
        int musicChannel;
        int effectProbe;  // a channel the effect mute reaches
    } cases[] = {{31, 30}, {5, 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.musicChannel);
        restart();
        auto j = jukebox([&](Jukebox& s) { s._MusicChannel = c.musicChannel; });
        control("Mute Music", true);
        EXPECT_EQ(attribute("Music Mute"), "true");
        EXPECT_EQ(volume(c.musicChannel), 0);
        EXPECT_EQ(volume(c.effectProbe), 1);
        control("Mute Music", false);  // the release changes nothing
        EXPECT_EQ(volume(c.musicChannel), 0);
        control("Mute Music", true);
        EXPECT_EQ(attribute("Music Mute"), "false");
        EXPECT_EQ(volume(c.musicChannel), 1);

        control("Mute SFX", true);
        EXPECT_EQ(volume(0), 0);
        EXPECT_EQ(volume(c.effectProbe), 0);
        EXPECT_EQ(volume(c.musicChannel), 1);

        // The reset applies both without toggling.
        Script::setGameAttribute("Music Mute", Dynamic(true));
        Script::setGameAttribute("SFX Mute", Dynamic(false));
        say("_customEvent_JukeboxReset");
        EXPECT_EQ(volume(c.musicChannel), 0);
        EXPECT_EQ(volume(c.effectProbe), 1);
    }
    // A disabled jukebox hears no control.
    restart();
    jukebox([](Jukebox&) {}, false);
    control("Mute Music", true);
    EXPECT_EQ(attribute("Music Mute"), "null");
    EXPECT_EQ(volume(31), 1);
}

TEST_F(JukeboxTest, TrackRequestsChecksAndTheMusicChannelCheck) {
    auto track = sound(1, 100000);
    // Nothing plays on the music channel: "Current Track" becomes "restart",
    // which neither track matches, and the request is not taken.
    auto fresh = jukebox([](Jukebox& s) { s._PlayTrackonSceneLoad = true; });
    EXPECT_EQ(attribute("Current Track"), "restart");
    EXPECT_FALSE(fresh->_TrackRequested);

    // Something plays and no track is named: both sides are "null".
    restart();
    Script::playSoundOnChannel(track, 31);
    run(50);
    auto j = jukebox([](Jukebox& s) {
        s._PlayTrackonSceneLoad = true;
        s._UseBackupTrack = true;
        s._RefreshTrackRate = 0.1;
    });
    EXPECT_EQ(attribute("Current Track"), "null");
    EXPECT_TRUE(j->_TrackRequested);
    EXPECT_TRUE(j->_UsingBackupTrack);
    run(300);
    EXPECT_TRUE(j->_UsingBackupTrack) << "no check while the music plays";

    traces.clear();
    say("_customEvent_OrvaneTrack");
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_EQ(traces[0], "OrvaneTrack");
    EXPECT_NEAR(std::stod(traces[1]), 350, 20);
    Script::setGameAttribute("Current Track", Dynamic(std::string("restart")));
    traces.clear();
    say("_customEvent_OrvaneTrack");
    EXPECT_EQ(traces, (std::vector<std::string>{"OrvaneTrack", "restart"}));

    // The music fades out over the given time; then the periodic check
    // alternates the backup track while the channel is silent.
    say("_customBlock_jb2_fademusic", {Dynamic(0.2)});
    run(100);
    EXPECT_NEAR(channels[31]->currentSound->soundTransform().volume, 0.5, 0.1);
    run(150);
    EXPECT_EQ(channels[31]->currentSound->soundTransform().volume, 0);
    Script::stopSoundOnChannel(31);
    run(100);
    EXPECT_FALSE(j->_UsingBackupTrack);
    run(100);
    EXPECT_TRUE(j->_UsingBackupTrack);
}

TEST_F(JukeboxTest, EffectsHoldAChannelForTheirSoundAndBlockItForTheirDelay) {
    auto j = jukebox();
    EXPECT_EQ(j->_customBlock_jb_next_channel(), 0);
    auto shortSound = sound(1, 200);
    auto other = sound(2, 1000);
    EXPECT_TRUE(j->_customBlock_check_can_play(shortSound));

    say("_customBlock_jb2_playsfx", {Dynamic(shortSound)});
    say("_customBlock_jb2_playsfx", {Dynamic(shortSound)});
    EXPECT_EQ(busy(*j), std::vector<int>{0}) << "blocked within its delay";
    ASSERT_TRUE(j->_SoundData);
    EXPECT_EQ((*j->_SoundData)[1].toFloat(), 250);
    EXPECT_NEAR((*j->_SoundData)[2].toFloat(), 200, 1);
    say("_customBlock_play_sfx2", {Dynamic(other), Dynamic(0)});
    say("_customBlock_play_sfx2", {Dynamic(other), Dynamic(0)});
    EXPECT_EQ(busy(*j), (std::vector<int>{0, 1, 2})) << "a delay of 0 never blocks";
    run(400);
    // The short sound ended: its channel is free again and it may play.
    EXPECT_EQ(busy(*j), (std::vector<int>{1, 2}));
    EXPECT_TRUE(playing(1));
    say("_customBlock_play_sfx2", {Dynamic(shortSound), Dynamic(5)});
    EXPECT_EQ(busy(*j), (std::vector<int>{0, 1, 2}));
    run(300);
    EXPECT_TRUE(j->_customBlock_check_can_play(shortSound)) << "a long delay ends with its entry";

    // Thirty-one effects fill the pool; the next is refused with a trace.
    restart();
    auto full = jukebox();
    for (int i = 0; i < 31; ++i) full->_customBlock_jb2_playsfx(sound(10 + i, 1000));
    EXPECT_EQ(full->_customBlock_jb_next_channel(), -1);
    auto late = sound(99, 100);
    traces.clear();
    say("_customBlock_jb2_playsfx", {Dynamic(late)});
    EXPECT_EQ(traces, std::vector<std::string>{"No available channels for SFX " + Dynamic(late).toText()});
    EXPECT_EQ(full->_ch, -1);
    EXPECT_FALSE(playing(31));
}

TEST_F(JukeboxTest, DistanceScalesTheVolumeAndNeedsALivePlayer) {
    auto j = jukebox();
    struct Case {
        double distance, masterVolume, volume;
    } cases[] = {{192, 100, 0.50}, {400, 100, 0}, {0, 50, 0.5}, {100, 100, 0.7396}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        j->_MasterVolume = c.masterVolume;
        auto s = sound(1, 100);
        say("_customBlock_jb_sfx_distance2", {Dynamic(s), Dynamic(0), Dynamic(c.distance), Dynamic(0), Dynamic(0),
                                              Dynamic(0), Dynamic(0), Dynamic(0)});
        const int ch = static_cast<int>(j->_ch);
        EXPECT_NEAR(volume(ch), c.volume, 0.005);
        EXPECT_TRUE(playing(ch)) << "silent effects still take a channel";
        EXPECT_DOUBLE_EQ(j->_Distance, c.distance);
    }
    j->_MasterVolume = 100;

    // Without a live player the player-relative effects play nothing.
    auto effect = sound(2, 100);
    const int before = j->_customBlock_jb_next_channel();
    say("_customBlock_jb_distancesfx3", {Dynamic(effect), Dynamic(0), Dynamic(0), Dynamic(0), Dynamic(0)});
    auto holder = add<PlayerHolder>("General Game Manager", "scripts_test.PlayerHolder", [](PlayerHolder&) {});
    auto player = std::make_shared<com::corvex::models::Actor>();
    player->dead = true;
    holder->_Player = player;
    say("_customBlock_jb_distancesfx3", {Dynamic(effect), Dynamic(0), Dynamic(0), Dynamic(0), Dynamic(0)});
    EXPECT_EQ(j->_customBlock_jb_next_channel(), before);

    // A non-isometric actor at 2.5 grid widths stands on level 2.
    player->dead = false;
    game::facade::BrenicIsometric::gridWidth = 320;
    game::facade::BrenicIsometric::tileDepth = 32;
    auto source = std::make_shared<com::corvex::models::Actor>();
    source->realX = 800;
    source->realY = 40;
    say("_customBlock_jb_playsfx4", {Dynamic(effect), Dynamic(0), Dynamic(source)});
    EXPECT_EQ(j->_level, 2);
    EXPECT_EQ(j->_x, 160);
    EXPECT_EQ(j->_y, 40);
    EXPECT_EQ(j->_z, 64);
    EXPECT_NEAR(j->_Distance, std::sqrt(160.0 * 160 + 40 * 40 + 64 * 64), 1e-9);
    EXPECT_EQ(j->_Player, player);
}

}  // namespace
}  // namespace scripts_test
