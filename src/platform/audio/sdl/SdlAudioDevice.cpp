/*
 * Connects the mixer to SDL's audio output. openSdlAudioDevice starts the audio subsystem, opens a
 * device and unpauses it; from then on SDL calls back from its own thread, and each call has the
 * mixer fill SDL's buffer. The mixer's lock is what keeps that thread apart from the main one.
 */
#include "platform/audio/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include "platform/audio/Mixer.h"

namespace platform {
namespace {

class SdlAudioDevice : public AudioDevice {
public:
    explicit SdlAudioDevice(Mixer& mixer) : mixer_(mixer) {}
    ~SdlAudioDevice() override {
        // The device closes first, which ends the callbacks that use this object. An id of 0 means
        // open failed and only the subsystem is given back.
        if (id_ != 0) SDL_CloseAudioDevice(id_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    const char* name() const override { return "sdl"; }
    int rate() const override { return mixer_.rate(); }

    bool open(std::string* error) {
        SDL_AudioSpec want{}, have{};
        want.freq = mixer_.rate();
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlAudioDevice::callback;
        want.userdata = this;
        // No allowed changes: SDL converts, and the callback always gets float
        // stereo at the mixer's rate.
        id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (id_ == 0) {
            if (error) *error = SDL_GetError();
            return false;
        }
        // SDL opens devices paused; without this the callback would not run.
        SDL_PauseAudioDevice(id_, 0);
        return true;
    }

private:
    static void callback(void* user, Uint8* stream, int len) {
        auto* self = static_cast<SdlAudioDevice*>(user);
        // SDL counts bytes and the mixer frames of two floats: 8192 bytes are 1024 frames.
        self->mixer_.mix(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
    }

    Mixer& mixer_;
    SDL_AudioDeviceID id_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> openSdlAudioDevice(Mixer& mixer, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    auto dev = std::make_unique<SdlAudioDevice>(mixer);
    // Destroying dev on this path also undoes the SDL_InitSubSystem above; the error text was
    // copied before that.
    if (!dev->open(error)) return nullptr;
    return dev;
}

}  // namespace platform
