/*
 * Plays sound effects by finding a free engine channel and handing it to a container, which starts
 * the sound and holds the channel until update() has counted it down. The play methods lead into
 * one another: a sound given by name, distance or map position ends in multiPlaySFX(), which
 * checks the channel supply for the whole group, and then in playSFX(), which applies the repeat
 * limit per track. The container list and the in-use flags are shared with YSoundContainer, which
 * writes both when a sound starts and when it is done.
 */
#include "game/sound/YJukebox.h"

#include <algorithm>
#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Sound.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapNode.h"
#include "game/player/Player.h"
#include "game/resources/ResourceHandler.h"
#include "game/sound/YSound.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/List.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"

namespace game::sound {

using com::corvex::behavior::Script;

namespace {

// Both lie past the effect channels 0 to 29, so nextChannel() never hands them out.
constexpr std::int32_t MUSIC_A = 30, MUSIC_B = 31;

// A channel past the end of the list counts as free, so effects can be started while the list is
// still empty.
bool channelFree(std::int32_t n) {
    const auto& inUse = YJukebox::channelsInUse;
    return n < 0 || static_cast<std::size_t>(n) >= inUse.size() || !inUse[static_cast<std::size_t>(n)];
}

std::int32_t whole(double v) { return runtime::truncateToInt(v); }

std::string text(const YJukebox::TrackPtr& track) { return track ? track->toString() : std::string("null"); }

/// The tile size of the map the player is on: the current map's, else the
/// engine's grid settings.
std::int32_t currentMapTileSize() {
    const auto& m = map::MapNode::currentMap;
    // A map with a tile size of 0 or less falls back to the grid settings, because distancePlay()
    // divides by this value.
    return m && m->tileSize > 0 ? m->tileSize : facade::BrenicIsometric::tileSize;
}

/// How far a sound at grid (x, y, z) sounds to the current map's player: the
/// straight distance less eight tiles (at least 0), raised to the path cost
/// between the two sectors when they differ; none without a map or player.
std::optional<double> hearingDistance(double x, double y, double z) {
    const auto& m = map::MapNode::currentMap;
    const auto& p = player::Player::yactor;
    if (!m || !p) return std::nullopt;
    const double d = m->soundPathDistance(x, y, z, p->gx, p->gy, p->gz);
    // A distance that is no number is not heard.
    if (!(d >= 0)) return std::nullopt;
    return d;
}

}  // namespace

void YJukebox::initialize() {
    // Without this guard a second call would add another clock listener, and containers would
    // count down twice per tick.
    if (initialized) return;
    RUNTIME_TRACE("Jukebox Initialized");
    channelsInUse.assign(EFFECT_CHANNELS, false);
    enableClock();
    initialized = true;
}

void YJukebox::reset() {
    initialized = false;
    initialize();
}

void YJukebox::enableClock() {
    auto engine = com::corvex::Engine::engine;
    if (!engine || !engine->whenUpdatedListeners) return;
    engine->whenUpdatedListeners->push_back(runtime::makeFunction([](const runtime::List&) { update(); }));
}

void YJukebox::update() {
    // A snapshot: containers that finish leave the list while it is walked,
    // and each of the others is counted down exactly once.
    const std::vector<YSoundContainerPtr> snapshot = channels;
    for (const auto& c : snapshot) {
        if (!c) continue;
        --c->expiry;
        --c->repeatExpiry;
        // The test is below 0, not at 0: a container with expiry 3 goes 2, 1, 0, -1 and is done on
        // the fourth tick. The snapshot keeps the object alive while done() takes it off the list.
        if (c->expiry < 0) c->done();
    }
}

// This only finds a channel and reserves nothing. The channel is marked when a container starts on
// it, so two calls without a start between them give the same number.
std::int32_t YJukebox::nextChannel() {
    for (std::int32_t n = 0; n < EFFECT_CHANNELS; ++n)
        if (channelFree(n)) return n;
    return -1;
}

std::int32_t YJukebox::channelsAvailable() {
    std::int32_t free = 0;
    for (std::int32_t n = 0; n < EFFECT_CHANNELS; ++n)
        if (channelFree(n)) ++free;
    return free;
}

YSoundContainerPtr YJukebox::playSFX(const TrackPtr& track, double volume, double repeatExpiry, double maxRepeats) {
    // The channel is looked up before the repeat limit, so with all channels busy the trace
    // appears even for a track the limit would refuse. Null means that nothing was started, in
    // either case.
    const std::int32_t c = nextChannel();
    if (c == -1) {
        RUNTIME_TRACE("Could not playSFX( ) sfx " + text(track) + " out of channels.");
        return nullptr;
    }
    const std::int32_t limit = whole(maxRepeats);
    std::int32_t count = 0;
    // Counts the starts of this track whose repeat window is still open. With a limit of 0 one
    // such start refuses the call (1 > 0); with 2 the third one does, so up to three overlap.
    // Tracks are compared by pointer, so two resources made from the same file count separately.
    for (const auto& held : channels)
        if (held && held->track == track && held->repeatExpiry > 0 && ++count > limit) return nullptr;
    return YSoundContainer::start(track, c, volume, repeatExpiry, maxRepeats);
}

void YJukebox::multiPlaySFX(const Tracks& tracks, const Volumes& volumes, double repeatExpiry, double maxRepeats) {
    if (!tracks || !volumes || tracks->size() != volumes->size()) {
        facade::BrenicIsometric::brenicError("JB00", "Bad argument to multiPlaySFX( )");
        return;
    }
    // Checked before the first start, so a group is not cut short for lack of channels: three
    // tracks with two channels free play nothing.
    if (static_cast<std::size_t>(channelsAvailable()) < tracks->size()) {
        std::string listed = "[";
        for (std::size_t i = 0; i < tracks->size(); ++i) listed += (i ? "," : "") + text((*tracks)[i]);
        RUNTIME_TRACE("Could not multiPlaySFX( ) sfxs " + listed + "] insufficient channels.");
        return;
    }
    // Each start is listed before the next track is tried, so a track that appears twice is held
    // to the repeat limit within the group too.
    for (std::size_t i = 0; i < tracks->size(); ++i) playSFX((*tracks)[i], (*volumes)[i], repeatExpiry, maxRepeats);
}

void YJukebox::playPairSFX(const TrackPtr& trackA, const TrackPtr& trackB, double mix, double repeatExpiry,
                           double maxRepeats) {
    // The two volumes add up to 1: a mix of 0.25 plays the first track at 0.25 and the second at
    // 0.75.
    multiPlaySFX(std::vector<TrackPtr>{trackA, trackB}, std::vector<double>{mix, 1 - mix}, repeatExpiry, maxRepeats);
}

void YJukebox::playYSound(const std::shared_ptr<YSound>& sound, const Volumes& volumes, double repeatExpiry,
                          double maxRepeats) {
    if (sound) multiPlaySFX(sound->tracks, volumes, repeatExpiry, maxRepeats);
}

void YJukebox::playYSoundByName(const runtime::NullableText& name, const Volumes& volumes, double repeatExpiry,
                                double maxRepeats) {
    if (auto sound = resources::ResourceHandler::getSound(name)) playYSound(sound, volumes, repeatExpiry, maxRepeats);
}

void YJukebox::distancePlay(const std::shared_ptr<YSound>& sound, double distance, double range, double repeatExpiry,
                            double maxRepeats) {
    if (!sound) return;
    // The distance measured in ranges. With range 12, tile size 32 and distance 192 this is 192 /
    // 384 = 0.5, on the near curve; the distant curve takes over above 384, and beyond 1152 no
    // channel is taken.
    const double r = distance / (range * currentMapTileSize());
    if (r > 3) return;
    if (sound->tracks.empty()) return;
    std::vector<double> volumes;
    for (std::size_t i = 0; i < sound->tracks.size(); ++i) {
        const double factor = i < sound->volumefactors.size() ? sound->volumefactors[i] : 1.0;
        // The curve is clamped to 0..1 but the product with the factor is not. startVolume()
        // clamps after the master volume: 0.8 times a factor of 2 is 1.6, which a master of 0.5
        // brings to 0.8.
        volumes.push_back(sound->curveVolume(i, r) * factor);
    }
    multiPlaySFX(sound->tracks, volumes, repeatExpiry, maxRepeats);
}

void YJukebox::playToPlayer(const std::shared_ptr<YSound>& sound, double x, double y, double z, double repeatExpiry,
                            double maxRepeats) {
    if (!sound) return;
    const std::optional<double> d = hearingDistance(x, y, z);
    if (!d) return;
    // A range of 12 tiles with the cut-off at a ratio of 3 makes sounds audible up to a distance
    // of 36 tiles.
    distancePlay(sound, *d, 12, repeatExpiry, maxRepeats);
}

void YJukebox::setSFXVolume(double volume) {
    masterSFXVolume = volume;
    const std::vector<YSoundContainerPtr> snapshot = channels;
    // Containers keep their volume without the master, so a new master applies afresh: at 0.5 a
    // container of volume 0.8 goes to 0.4, whatever the master was before.
    for (const auto& c : snapshot)
        if (c) Script::setVolumeForChannel(volume * c->volume, c->channel);
}

void YJukebox::setMusicVolume(double volume) {
    masterMusicVolume = volume;
    Script::setVolumeForChannel(volume, MUSIC_A);
    Script::setVolumeForChannel(volume, MUSIC_B);
}

double YJukebox::startVolume(std::int32_t channel, double volume) {
    const double master = channel == MUSIC_A || channel == MUSIC_B ? masterMusicVolume : masterSFXVolume;
    const double v = master * volume;
    // Clamping follows the multiplication, so a volume of 1.5 under a master of 0.5 starts at 0.75
    // and not at 0.5.
    if (v < 0) return 0;
    if (v > 1) return 1;
    return v;
}

void YJukebox::resetStatics() {
    // The containers are dropped without done(), so the flags must be emptied with them or their
    // channels would stay taken.
    channels = {};
    channelsInUse = {};
    masterSFXVolume = 1.0;
    masterMusicVolume = 1.0;
    initialized = false;
    currentChannel = 0;
    musicTrackA = nullptr;
    musicTrackB = nullptr;
}

// The numbers after a method are the defaults of its last parameters for calls by name; keep them
// equal to those in the header.
RUNTIME_CLASS_TABLE(YJukebox, "game.sound.YJukebox")
    RUNTIME_STATIC_FIELD(channels)
    RUNTIME_STATIC_FIELD(channelsInUse)
    RUNTIME_STATIC_FIELD(masterSFXVolume)
    RUNTIME_STATIC_FIELD(masterMusicVolume)
    RUNTIME_STATIC_FIELD(initialized)
    RUNTIME_STATIC_FIELD(currentChannel)
    RUNTIME_STATIC_FIELD(musicTrackA)
    RUNTIME_STATIC_FIELD(musicTrackB)
    RUNTIME_STATIC_METHOD(initialize)
    RUNTIME_STATIC_METHOD(reset)
    RUNTIME_STATIC_METHOD(enableClock)
    RUNTIME_STATIC_METHOD(update)
    RUNTIME_STATIC_METHOD(nextChannel)
    RUNTIME_STATIC_METHOD(channelsAvailable)
    RUNTIME_STATIC_METHOD(playSFX, 1.0, -1.0, 0.0)
    RUNTIME_STATIC_METHOD(multiPlaySFX, -1.0, 0.0)
    RUNTIME_STATIC_METHOD(playPairSFX, -1.0, 0.0)
    RUNTIME_STATIC_METHOD(playYSound, -1.0, 0.0)
    RUNTIME_STATIC_METHOD(playYSoundByName, -1.0, 0.0)
    RUNTIME_STATIC_METHOD(distancePlay, -1.0, 0.0)
    RUNTIME_STATIC_METHOD(playToPlayer, -1.0, 0.0)
    RUNTIME_STATIC_METHOD(setSFXVolume)
    RUNTIME_STATIC_METHOD(setMusicVolume)
    RUNTIME_STATIC_METHOD(resetStatics)
RUNTIME_CLASS_TABLE_END(YJukebox)

RUNTIME_STATICS_RESET(YJukebox, 300)

}  // namespace game::sound
