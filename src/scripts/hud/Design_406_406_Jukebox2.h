#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of JUKEBOX2_ATTRIBUTES stand in
// Design_406_406_Jukebox2.attributes; the build makes this header of them.
#include "scripts/hud/Design_406_406_Jukebox2.attributes.h"

/// The scene behaviour "Jukebox": music on one channel ("Music Channel", 31
/// by default) with its track checks, fade and the two mutes, and short
/// sound effects on the effect channels 0 to 30, each entry of its playlist
/// holding a channel while its sound plays and blocking the same sound for
/// its no-repeat delay; effects may lose volume with their distance to the
/// player. Other behaviours reach it by name through its custom blocks.
class Design_406_406_Jukebox2 : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_406_406_Jukebox2, SceneScript)

    Design_406_406_Jukebox2(std::int32_t, runtime::Dynamic);

    static constexpr std::int32_t EFFECT_CHANNELS = 31;

    JUKEBOX2_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    // Music (the game's callers name no track for the play block, which
    // starts nothing).
    void _customBlock_jb2_fademusic(double seconds);
    void _customBlock_jb2_playmusic(const runtime::Dynamic& track);
    void _customEvent_CheckTrack();
    void _customEvent_OrvaneTrack();
    void _customEvent_JukeboxReset();

    // Sound effects.
    void _customBlock_jb2_playsfx(const SoundPtr& sound);
    void _customBlock_play_sfx2(const SoundPtr& sound, double delay);
    void _customBlock_jb_sfx_distance2(const SoundPtr& sound, double delay, double x1, double y1, double z1,
                                       double x2, double y2, double z2);
    void _customBlock_jb_distancesfx3(const SoundPtr& sound, double delay, double x, double y, double z);
    void _customBlock_jb_playsfx4(const SoundPtr& sound, double delay, const ActorPtr& actor);
    bool _customBlock_check_can_play(const SoundPtr& sound);
    std::int32_t _customBlock_jb_next_channel();
    void _customEvent_SFX_playerwalk();

    /// One tick of the 50 ms effect clock.
    void effectClock();

private:
    std::int32_t musicChannel() const;
    /// Plays an effect on a free channel at the volume (0..1) that `volume`
    /// gives once the sound may play.
    void playEffect(const SoundPtr& sound, double delay, const std::function<double()>& volume);
    /// The live player actor of "General Game Manager", or null.
    ActorPtr livePlayer();
    void setMutes(bool music, bool effects);
};

}  // namespace scripts
