// The sound classes, and the facade's sound operations, answer by name the
// members that behaviours and the sound editor reach them by.

#include "support/ByNameTables.h"

namespace {

const ByNameRow soundRows[] = {
    {"game.sound.YSound", "name library tracks volumefactors resources a b c d e f addTrack copy",
     "readTrack volumeCopy"},
    {"game.sound.YSoundContainer", "track channel expiry repeatExpiry volume maxRepeats done isMusic", ""},
    {"game.sound.YJukebox", "",
     "channels channelsInUse masterSFXVolume masterMusicVolume initialized currentChannel musicTrackA musicTrackB "
     "initialize reset enableClock update nextChannel channelsAvailable playSFX multiPlaySFX playPairSFX "
     "playYSound playYSoundByName distancePlay playToPlayer setSFXVolume setMusicVolume"},
    {"game.sound.YSEdit", "", "sound numTracks getFilename getCoefficient setCoefficient playYS export"},
    {"ResourceHandler", "", "sounds getSound listSounds readSound"},
    {"game.facade.BrenicEngine", "",
     "jukebox_enableClock setCurrentSound ysedit_numTracks ysedit_getFilename ysedit_getCoefficient "
     "ysedit_setCoefficient ysedit_playYS ysedit_export soundTest soundEvent"},
};

TEST(SoundByName, TheSoundClassesAnswerTheirMembers) { expectByNameRows(soundRows); }

}  // namespace
