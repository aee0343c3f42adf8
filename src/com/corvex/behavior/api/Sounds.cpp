// Sounds on the 32 channels. Positions and lengths in milliseconds.

#include "com/corvex/behavior/Script.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex::behavior {

double Script::getPositionForChannel(std::int32_t) { CORVEX_UNBUILT(); }
Script::SoundPtr Script::getSound(std::int32_t) { CORVEX_UNBUILT(); }
Script::SoundPtr Script::getSoundByName(const std::string&) { CORVEX_UNBUILT(); }
double Script::getSoundLength(SoundPtr) { CORVEX_UNBUILT(); }
double Script::getSoundLengthForChannel(std::int32_t) { CORVEX_UNBUILT(); }
void Script::loopSound(SoundPtr) { CORVEX_UNBUILT(); }
void Script::loopSoundOnChannel(SoundPtr, std::int32_t) { CORVEX_UNBUILT(); }
void Script::mute() { CORVEX_UNBUILT(); }
void Script::pauseSoundOnChannel(std::int32_t) { CORVEX_UNBUILT(); }
void Script::playSound(SoundPtr) { CORVEX_UNBUILT(); }
void Script::playSoundOnChannel(SoundPtr, std::int32_t) { CORVEX_UNBUILT(); }
void Script::resumeSoundOnChannel(std::int32_t) { CORVEX_UNBUILT(); }
void Script::setPanningForChannel(double, std::int32_t) { CORVEX_UNBUILT(); }
void Script::setPositionForChannel(std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
void Script::setVolumeForAllSounds(double) { CORVEX_UNBUILT(); }
void Script::setVolumeForChannel(double, std::int32_t) { CORVEX_UNBUILT(); }
void Script::stopAllSounds() { CORVEX_UNBUILT(); }
void Script::stopSoundOnChannel(std::int32_t) { CORVEX_UNBUILT(); }
void Script::unmute() { CORVEX_UNBUILT(); }

}  // namespace com::corvex::behavior
