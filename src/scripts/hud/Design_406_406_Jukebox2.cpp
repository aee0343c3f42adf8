/*
 * Runs a scene's sound: one channel carries the music, and short effects share a pool of channels.
 * An effect goes through playEffect, which picks a channel, asks whether the same sound is still
 * blocked, works out the volume, then records the sound in _SFXPlaylist and marks its channel in
 * _Channels. effectClock counts those records down and gives the channels back, so the two lists
 * have to change together. The music side reads the channel's position, taking 0 as nothing
 * playing, and keeps its state in game attributes.
 */
#include "scripts/hud/Design_406_406_Jukebox2.h"

#include <algorithm>
#include <cmath>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Sound.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;

Design_406_406_Jukebox2::Design_406_406_Jukebox2(std::int32_t, Dynamic) {
    nameMap = support::names({JUKEBOX2_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

std::int32_t Design_406_406_Jukebox2::musicChannel() const { return support::wholeOf(_MusicChannel); }

void Design_406_406_Jukebox2::init() {
    _MasterVolume = 100;
    _SFXPlaylist = std::make_shared<List>();
    _Channels = std::make_shared<List>();
    // One busy mark per effect channel, indexed by channel number, all free at the start.
    for (int i = 0; i < EFFECT_CHANNELS; ++i) _Channels->push_back(Dynamic(false));
    // At position 0 no music is taken to be running, so the remembered track name is dropped
    // before the comparison further down reads it.
    if (getPositionForChannel(musicChannel()) == 0) setGameAttribute("Current Track", Dynamic(std::string("restart")));
    if (_LoopMusic) {
        if (_LoopOnce) playSoundOnChannel(_AutoplayTrack, musicChannel());
        else loopSoundOnChannel(_AutoplayTrack, musicChannel());
        // Looped music ends the set-up here: the track check, the mute keys and the effect clock
        // below are registered only when _LoopMusic is off.
        return;
    }
    if (_PlayTrackonSceneLoad) {
        const std::string current = getGameAttribute("Current Track").toText();
        const std::string autoplay = Dynamic(_AutoplayTrack).toText(), backup = Dynamic(_BackupTrack).toText();
        // When the current track is already the autoplay or the backup one, the flags are set
        // without asking for a start, and _customEvent_CheckTrack takes over from there.
        if (autoplay == current || backup == current) {
            _LastTrack = _AutoplayTrack;
            _TrackRequested = true;
            _UsingBackupTrack = backup == current;
        } else {
            _customBlock_jb2_playmusic(Dynamic());
        }
    }
    // The rate is in seconds, so 2 gives a check every 2000 ms; 0 or less registers none.
    if (_RefreshTrackRate > 0)
        runPeriodically(_RefreshTrackRate * 1000, makeFunction([](const List&) {
                            sayToScene("Jukebox", "_customEvent_CheckTrack", nullptr);
                        }),
                        nullptr);
    addKeyStateListener("Mute Music", makeFunction([this](const List& args) {
                            if (!enabled(*this) || !support::pressed(args)) return;
                            // The new state goes into the game attribute as well as to the
                            // channel, because _customEvent_JukeboxReset sets the volumes from the
                            // attributes again.
                            const bool muted = !getGameAttribute("Music Mute").toBool();
                            setGameAttribute("Music Mute", Dynamic(muted));
                            setVolumeForChannel(muted ? 0 : 1, musicChannel());
                        }));
    addKeyStateListener("Mute SFX", makeFunction([this](const List& args) {
                            if (!enabled(*this) || !support::pressed(args)) return;
                            const bool muted = !getGameAttribute("SFX Mute").toBool();
                            setGameAttribute("SFX Mute", Dynamic(muted));
                            for (std::int32_t c = 0; c < CHANNELS; ++c)
                                if (c != musicChannel()) setVolumeForChannel(muted ? 0 : 1, c);
                        }));
    // This period has to equal the 50 that effectClock takes off its counts, or delays and sound
    // lengths would run too fast or too slow. While the behaviour is disabled the counts stand
    // still.
    runPeriodically(50, makeFunction([this](const List&) {
                        if (enabled(*this)) effectClock();
                    }),
                    nullptr);
}

// ---- music -----------------------------------------------------------------

void Design_406_406_Jukebox2::_customBlock_jb2_fademusic(double seconds) {
    fadeOutSoundOnChannel(musicChannel(), seconds);
}

void Design_406_406_Jukebox2::_customBlock_jb2_playmusic(const Dynamic&) {
    // No caller names a track to start: the only music the jukebox starts is
    // the looped music of its set-up, so a request for a track ends here.
}

void Design_406_406_Jukebox2::_customEvent_CheckTrack() {
    // Does nothing until a track has been requested and the music channel is back at position 0.
    // From then on a check flips between main and backup track if _UseBackupTrack is set, and
    // otherwise marks the current track as "restart".
    if (!_TrackRequested || getPositionForChannel(musicChannel()) != 0) return;
    if (_UseBackupTrack) {
        _UsingBackupTrack = !_UsingBackupTrack;
    } else {
        setGameAttribute("Current Track", Dynamic(std::string("restart")));
    }
    _customBlock_jb2_playmusic(Dynamic());
}

void Design_406_406_Jukebox2::_customEvent_OrvaneTrack() {
    RUNTIME_TRACE("OrvaneTrack");
    const double position = getPositionForChannel(musicChannel());
    // Music that is running under a real track name is left alone; a silent channel or the mark
    // "restart" leads to the restart below.
    if (position != 0 && getGameAttribute("Current Track").toText() != "restart") {
        RUNTIME_TRACE(support::numberText(position));
        return;
    }
    RUNTIME_TRACE("restart");
    setGameAttribute("Current Track", Dynamic(std::string("restart")));
    _customBlock_jb2_playmusic(Dynamic());
}

void Design_406_406_Jukebox2::setMutes(bool music, bool effects) {
    setVolumeForChannel(music ? 0 : 1, musicChannel());
    for (std::int32_t c = 0; c < CHANNELS; ++c)
        if (c != musicChannel()) setVolumeForChannel(effects ? 0 : 1, c);
}

void Design_406_406_Jukebox2::_customEvent_JukeboxReset() {
    setMutes(getGameAttribute("Music Mute").toBool(), getGameAttribute("SFX Mute").toBool());
}

// ---- sound effects -----------------------------------------------------------

std::int32_t Design_406_406_Jukebox2::_customBlock_jb_next_channel() {
    // A full playlist means that all effect channels are taken, so the search is skipped.
    // Otherwise the lowest free channel wins: with 0 and 1 busy and 2 free the result is 2.
    if (_SFXPlaylist && _SFXPlaylist->size() >= static_cast<std::size_t>(EFFECT_CHANNELS)) return -1;
    for (std::int32_t i = 0; i < EFFECT_CHANNELS; ++i) {
        // A channel without a mark, or with one that is not a boolean, counts as free; playEffect
        // lengthens the list when it takes such a channel.
        const bool busy = _Channels && static_cast<std::size_t>(i) < _Channels->size() &&
                          (*_Channels)[static_cast<std::size_t>(i)].isBool() &&
                          (*_Channels)[static_cast<std::size_t>(i)].toBool();
        if (!busy) return i;
    }
    return -1;
}

bool Design_406_406_Jukebox2::_customBlock_check_can_play(const SoundPtr& sound) {
    if (!_SFXPlaylist) return true;
    for (const Dynamic& entry : *_SFXPlaylist) {
        auto e = entry.list();
        if (!e || e->size() < 2) continue;
        if ((*e)[0].objectAs<com::corvex::models::Sound>() == sound && support::numberOf((*e)[1]) > 0) return false;
    }
    return true;
}

void Design_406_406_Jukebox2::playEffect(const SoundPtr& sound, double delay, const std::function<double()>& volume) {
    const std::int32_t ch = _customBlock_jb_next_channel();
    // Set before the test, so _ch holds -1 after an effect that found no channel.
    _ch = ch;
    if (ch < 0) {
        RUNTIME_TRACE("No available channels for SFX " + Dynamic(sound).toText());
        return;
    }
    if (!_customBlock_check_can_play(sound)) return;
    // The volume is worked out only now, so a refused effect leaves _Distance as it was.
    const double v = volume();
    // The volume comes before the start, or the sound would begin at the level its channel had
    // from the last effect.
    setVolumeForChannel(v, ch);
    playSoundOnChannel(sound, ch);
    // The order of the entry is fixed, as effectClock and _customBlock_check_can_play read it by
    // index: sound, blocking time left, playing time left (both in ms), channel.
    auto entry = std::make_shared<List>();
    entry->push_back(Dynamic(sound));
    entry->push_back(Dynamic(delay * 1000));
    entry->push_back(Dynamic(getSoundLength(sound)));
    entry->push_back(Dynamic(ch));
    _SoundData = entry;
    if (!_SFXPlaylist) _SFXPlaylist = std::make_shared<List>();
    _SFXPlaylist->push_back(Dynamic(entry));
    if (!_Channels) _Channels = std::make_shared<List>();
    while (_Channels->size() <= static_cast<std::size_t>(ch)) _Channels->push_back(Dynamic(false));
    (*_Channels)[static_cast<std::size_t>(ch)] = Dynamic(true);
}

void Design_406_406_Jukebox2::_customBlock_jb2_playsfx(const SoundPtr& sound) {
    playEffect(sound, _NoRepeatDelay, [this] { return _MasterVolume / 100; });
}

void Design_406_406_Jukebox2::_customBlock_play_sfx2(const SoundPtr& sound, double delay) {
    playEffect(sound, delay, [this] { return _MasterVolume / 100; });
}

void Design_406_406_Jukebox2::_customBlock_jb_sfx_distance2(const SoundPtr& sound, double delay, double x1,
                                                            double y1, double z1, double x2, double y2, double z2) {
    playEffect(sound, delay, [=, this] {
        // The straight distance in three dimensions, kept in _Distance for readers outside this
        // call.
        const double d = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2) + (z1 - z2) * (z1 - z2));
        _Distance = d;
        // With a master volume of 100 and a multiplier of 2, a distance of 30 gives (100 - 60) /
        // 100 = 0.4. From a distance of 50 on the result is 0, and the silent effect still takes a
        // channel and an entry.
        return std::max(0.0, (100 - d * _DistanceMultiplier) * (_MasterVolume / 100)) / 100;
    });
}

Design_406_406_Jukebox2::ActorPtr Design_406_406_Jukebox2::livePlayer() {
    // Looked up afresh on each call, so a player actor that was replaced is not kept. A dead one
    // stays in _Player, but callers get null and play nothing.
    _Player = getValueForScene("General Game Manager", "_Player").objectAs<com::corvex::models::Actor>();
    return _Player && _Player->isAlive() ? _Player : nullptr;
}

void Design_406_406_Jukebox2::_customBlock_jb_distancesfx3(const SoundPtr& sound, double delay, double x, double y,
                                                           double z) {
    auto player = livePlayer();
    if (!player) return;
    _customBlock_jb_sfx_distance2(sound, delay, x, y, z, BrenicEngine::gridActorPosition(0, player),
                                  BrenicEngine::gridActorPosition(1, player), BrenicEngine::gridActorPosition(2, player));
}

void Design_406_406_Jukebox2::_customBlock_jb_playsfx4(const SoundPtr& sound, double delay, const ActorPtr& actor) {
    auto player = livePlayer();
    if (!player || !actor) return;
    if (BrenicEngine::isIsometric(actor)) {
        _x = BrenicEngine::gridActorPosition(0, actor);
        _y = BrenicEngine::gridActorPosition(1, actor);
        _z = BrenicEngine::gridActorPosition(2, actor);
    } else {
        // Outside the isometric case the levels lie side by side along x, one scene width each.
        // With a width of 800, x = 1700 is level 2 at x = 100, and z is two tile heights. A width
        // of 0 counts as level 0, which avoids the division.
        const double width = BrenicEngine::getDimension(0);
        _y = actor->getY();
        _level = width > 0 ? std::floor(actor->getX() / width) : 0;
        _z = _level * BrenicEngine::getTileDimension(2);
        _x = actor->getX() - _level * width;
    }
    _customBlock_jb_sfx_distance2(sound, delay, _x, _y, _z, BrenicEngine::gridActorPosition(0, player),
                                  BrenicEngine::gridActorPosition(1, player), BrenicEngine::gridActorPosition(2, player));
}

void Design_406_406_Jukebox2::_customEvent_SFX_playerwalk() { _customBlock_play_sfx2(getSound(801), 0.5); }

void Design_406_406_Jukebox2::effectClock() {
    if (!_SFXPlaylist) return;
    // A snapshot: entries that end leave the playlist while it is walked.
    const List entries = *_SFXPlaylist;
    for (const Dynamic& entry : entries) {
        auto e = entry.list();
        if (!e || e->size() < 4) continue;
        (*e)[1] = Dynamic(support::numberOf((*e)[1]) - 50);
        (*e)[2] = Dynamic(support::numberOf((*e)[2]) - 50);
        // The entry goes once its playing time is below 0, not at 0: a sound of 100 ms counts 50,
        // 0, -50 and frees its channel on the third tick.
        if (support::numberOf((*e)[2]) >= 0) continue;
        // Searched by the identity of the entry's list, not by sound, since one sound can have
        // several entries once its delay has run out.
        auto at = std::find_if(_SFXPlaylist->begin(), _SFXPlaylist->end(),
                               [&](const Dynamic& d) { return d.list() == e; });
        if (at != _SFXPlaylist->end()) _SFXPlaylist->erase(at);
        const std::int32_t ch = support::wholeOf(support::numberOf((*e)[3]));
        if (_Channels && ch >= 0 && static_cast<std::size_t>(ch) < _Channels->size())
            (*_Channels)[static_cast<std::size_t>(ch)] = Dynamic(false);
    }
}

// init sends "_customEvent_CheckTrack" as text, so renaming that method means changing the string
// too.
RUNTIME_CLASS_TABLE(Design_406_406_Jukebox2, "scripts.Design_406_406_Jukebox2")
    JUKEBOX2_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customBlock_jb2_fademusic)
    RUNTIME_METHOD(_customBlock_jb2_playmusic)
    RUNTIME_METHOD(_customEvent_CheckTrack)
    RUNTIME_METHOD(_customEvent_OrvaneTrack)
    RUNTIME_METHOD(_customEvent_JukeboxReset)
    RUNTIME_METHOD(_customBlock_jb2_playsfx)
    RUNTIME_METHOD(_customBlock_play_sfx2)
    RUNTIME_METHOD(_customBlock_jb_sfx_distance2)
    RUNTIME_METHOD(_customBlock_jb_distancesfx3)
    RUNTIME_METHOD(_customBlock_jb_playsfx4)
    RUNTIME_METHOD(_customBlock_check_can_play)
    RUNTIME_METHOD(_customBlock_jb_next_channel)
    RUNTIME_METHOD(_customEvent_SFX_playerwalk)
    RUNTIME_METHOD(effectClock)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_406_406_Jukebox2)

}  // namespace scripts
