#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace platform {

class Mixer;

/// Opens SDL's default audio output (the driver SDL_AUDIODRIVER names) and
/// feeds it from the mixer, float stereo at the mixer's rate, from SDL's
/// audio thread; null with `error` set when no device opens. The mixer must
/// outlive the device.
std::unique_ptr<AudioDevice> openSdlAudioDevice(Mixer& mixer, std::string* error = nullptr);

}  // namespace platform
