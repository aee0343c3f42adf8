#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioStream.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/sdl/SdlAudioDevice.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// SDL's "disk" driver writes the mixed output to a file: proof that the SDL
// backend really feeds the device from the mixer.
TEST(SdlAudioDevice, TheDiskDriverReceivesTheMix) {
    const fs::path dir = fs::temp_directory_path() / ("brenic-sdl-audio-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path out = dir / "disk.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "1", 1);
    Mixer mixer(44100);
    std::string err;
    auto device = openSdlAudioDevice(mixer, &err);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(device) << err;
    EXPECT_STREQ(device->name(), "sdl");
    EXPECT_EQ(device->rate(), 44100);
    auto pcm = std::make_shared<PcmData>(PcmData{44100, std::vector<float>(2 * 44100, 0.5f)});
    const uint64_t voice = mixer.start(std::make_unique<BufferStream>(pcm), 0, 0, 1.0f, 0.0f);
    ASSERT_NE(voice, 0u);
    // The device's thread may start late on a loaded machine: wait for it up
    // to ten seconds, not a fixed number of naps.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (mixer.positionMs(voice).value_or(0) < 200 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(mixer.positionMs(voice).value_or(0), 50);
    device.reset();  // closes the device and flushes the file
    ASSERT_TRUE(fs::exists(out));
    std::ifstream in(out, std::ios::binary);
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), {});
    std::vector<float> samples(raw.size() / sizeof(float));
    std::memcpy(samples.data(), raw.data(), samples.size() * sizeof(float));
    // The device may run a little before the sound starts: count the samples
    // that carry it, wherever they are. 50 ms of stereo at 44.1 kHz is 4410.
    int loud = 0;
    for (float v : samples) loud += std::abs(v - 0.5f) < 1e-3;
    EXPECT_GT(loud, 4000) << samples.size() << " samples written";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace platform
