/*
 * Starts a sound on an engine channel, works out for how many update steps it holds that channel,
 * and gives the channel back. start() and done() are counterparts: one sets the flag and joins the
 * jukebox's list, the other undoes both. The countdown between them runs in YJukebox::update().
 */
#include "game/sound/YSoundContainer.h"

#include <algorithm>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Sound.h"
#include "game/sound/YJukebox.h"
#include "runtime/ClassTable.h"

namespace game::sound {

using com::corvex::behavior::Script;

YSoundContainerPtr YSoundContainer::start(const TrackPtr& track, std::int32_t channel, double volume,
                                          double repeatExpiry, double maxRepeats) {
    auto c = std::make_shared<YSoundContainer>();
    c->track = track;
    c->channel = channel;
    c->volume = volume;
    c->maxRepeats = runtime::truncateToInt(maxRepeats);
    const double steps = 1 + Script::getSoundLength(track) / Script::getStepSize();
    // For a length of 505 and a step size of 10, steps is 51.5. A repeatExpiry of -1 gives 51 for
    // both counters, 20 gives a window of 20 with the channel held for 51, and 80 gives 80 for
    // both.
    c->repeatExpiry = runtime::truncateToInt(repeatExpiry >= 1 ? repeatExpiry : steps);
    c->expiry = runtime::truncateToInt(std::max(repeatExpiry, steps));
    Script::playSoundOnChannel(track, channel);
    Script::setVolumeForChannel(YJukebox::startVolume(channel, volume), channel);
    auto& inUse = YJukebox::channelsInUse;
    if (channel >= 0) {
        // The list is empty before initialize() and has 30 entries after it, so channel 30 makes
        // it grow to 31.
        if (inUse.size() <= static_cast<std::size_t>(channel)) inUse.resize(static_cast<std::size_t>(channel) + 1, false);
        inUse[static_cast<std::size_t>(channel)] = true;
    }
    YJukebox::channels.push_back(c);
    return c;
}

void YSoundContainer::done() {
    auto& inUse = YJukebox::channelsInUse;
    if (channel >= 0 && static_cast<std::size_t>(channel) < inUse.size()) inUse[static_cast<std::size_t>(channel)] = false;
    auto& list = YJukebox::channels;
    auto it = std::find_if(list.begin(), list.end(), [this](const YSoundContainerPtr& p) { return p.get() == this; });
    // Erasing can drop the last reference to this container, so the caller must hold one of its
    // own, and no member may be used after this line.
    if (it != list.end()) list.erase(it);
}

bool YSoundContainer::isMusic() const { return channel == 30 || channel == 31; }

// Construction by name goes through start(), so creating a container that way also plays its sound
// and takes the channel.
RUNTIME_CLASS_TABLE(YSoundContainer, "game.sound.YSoundContainer")
    RUNTIME_FIELD(track)
    RUNTIME_FIELD(channel)
    RUNTIME_FIELD(expiry)
    RUNTIME_FIELD(repeatExpiry)
    RUNTIME_FIELD(volume)
    RUNTIME_FIELD(maxRepeats)
    RUNTIME_METHOD(done)
    RUNTIME_METHOD(isMusic)
    RUNTIME_CONSTRUCTOR_VIA(start, TrackPtr, std::int32_t, double, double, double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(1.0, -1.0, 0.0)
RUNTIME_CLASS_TABLE_END(YSoundContainer)

}  // namespace game::sound
