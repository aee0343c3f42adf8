/*
 * Exercises sounds, channels and the mixer with tones and constant samples made on the spot, so
 * the expected peaks, lengths and end times can be worked out beforehand. Time is simulated: the
 * fixture hands Audio a growing clock value and the null device mixes as much sound as the clock
 * has advanced. Completion listeners run from Audio's frame or pump, not from the mixing itself,
 * so a test can mix by hand and see that nothing has been reported yet. Audio is shared static
 * state, which the fixture resets before and after each test.
 */
#include <gtest/gtest.h>

#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/Sound.h"
#include "platform/audio/null/NullAudioDevice.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A sine tone of `ms` milliseconds at `rate` Hz, mono.
std::vector<float> tone(int rate, int ms, float amp = 0.5f) {
    // The cast makes the product a size_t before the division: 22050 Hz for 500 ms gives 11025000
    // / 1000 = 11025 samples.
    std::vector<float> s(static_cast<size_t>(rate) * ms / 1000);
    for (size_t i = 0; i < s.size(); ++i) s[i] = amp * std::sin(2 * M_PI * 440.0 * i / rate);
    return s;
}

void writeFile(const fs::path& p, int format, int rate, const std::vector<float>& mono) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = format;
    SNDFILE* f = sf_open(p.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    // sf_writef_float counts frames, not samples; with one channel the two are equal, so the
    // vector's size can be passed as it is.
    sf_writef_float(f, mono.data(), static_cast<sf_count_t>(mono.size()));
    sf_close(f);
}

struct AudioTest : ::testing::Test {
    fs::path dir;
    double now = 0;
    void SetUp() override {
        Audio::resetStatics();
        dir = fs::temp_directory_path() / ("brenic-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        Audio::resetStatics();
        fs::remove_all(dir);
    }
    // Runs frames of `frame` ms on the frame clock, as the frame loop does.
    void run(double ms, double frame = 10) {
        if (now == 0) Audio::get().frame(now);  // the first frame only starts the count
        // now moves forward before each call, so run(100) with steps of 10 makes ten frames, and a
        // later run goes on from where this one ended.
        for (double t = 0; t < ms; t += frame) Audio::get().frame(now += frame);
    }
    // Mixes `ms` straight from the mixer, as a device's own thread does.
    static void mixOnDeviceThread(double ms) {
        // The buffer needs two floats a frame because the mix is stereo. At a rate of 44100, 150
        // ms come to 6615 frames and 13230 floats.
        const int frames = static_cast<int>(ms * Audio::get().mixer().rate() / 1000);
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        Audio::get().mixer().mix(out.data(), frames);
    }
};

TEST_F(AudioTest, WavAndOggDecodeWholeAndStreamWithTheirLength) {
    writeFile(dir / "a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, tone(22050, 500));
    writeFile(dir / "a.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, tone(44100, 750));
    // The files differ in rate as well as format, while length() is in milliseconds and must
    // depend on neither: 11025 samples at 22050 Hz are 500 ms, and 33075 at 44100 Hz are 750 ms.
    for (auto [file, ms] : {std::pair{"a.wav", 500.0}, std::pair{"a.ogg", 750.0}}) {
        std::string err;
        auto whole = Sound::load((dir / file).string(), &err);
        ASSERT_TRUE(whole) << file << ": " << err;
        EXPECT_NEAR(whole->length(), ms, 1.0) << file;
        EXPECT_FALSE(whole->streaming());
        auto streamed = Sound::stream((dir / file).string(), &err);
        ASSERT_TRUE(streamed) << err;
        EXPECT_TRUE(streamed->streaming());
        EXPECT_NEAR(streamed->length(), ms, 1.0);
        std::ifstream in(dir / file, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        auto mem = Sound::fromBytes(bytes, &err);
        ASSERT_TRUE(mem) << err;
        EXPECT_NEAR(mem->length(), ms, 1.0);
    }
    std::string err;
    std::ofstream(dir / "junk.ogg") << "not a sound";
    EXPECT_FALSE(Sound::load((dir / "junk.ogg").string(), &err));
    EXPECT_FALSE(err.empty());
    EXPECT_FALSE(Sound::stream((dir / "missing.ogg").string()));
    EXPECT_FALSE(Sound::fromBytes({1, 2, 3}));
}

TEST_F(AudioTest, PositionAdvancesByTheClockAndCompletionComesFromPump) {
    writeFile(dir / "t.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, tone(44100, 300));
    for (bool streamed : {false, true}) {
        auto s = streamed ? Sound::stream((dir / "t.ogg").string()) : Sound::load((dir / "t.ogg").string());
        ASSERT_TRUE(s);
        // position() counts from the start of the sound, not from where play began. Starting at
        // 100 in a sound of 300 ms, 100 ms of frames lead to 200, and the 150 ms mixed by hand
        // afterwards run past the remaining 100.
        auto ch = s->play(100);
        ASSERT_TRUE(ch);
        int completions = 0;
        ch->addCompleteListener([&] { ++completions; });
        EXPECT_NEAR(ch->position(), 100, 1);
        run(100);
        EXPECT_NEAR(ch->position(), 200, 2) << streamed;
        // Finished in the mixer, but the listener waits for the pump.
        mixOnDeviceThread(150);
        EXPECT_EQ(completions, 0);
        Audio::get().pump();
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(ch->playing());
        EXPECT_NEAR(ch->position(), s->length(), 1);
        run(100);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(AudioTest, TheFrameClockDrivesTheNullDevice) {
    // At 1000 Hz a frame lasts one millisecond and takes two floats, so 2 * 100 values make the
    // 100 ms.
    auto s = Sound::fromPcm(std::make_shared<PcmData>(PcmData{1000, std::vector<float>(2 * 100, 0.25f)}));  // 100 ms
    auto ch = s->play();
    bool done = false;
    ch->addCompleteListener([&] { done = true; });
    Audio::get().frame(5000);  // the first frame only starts the count
    EXPECT_NEAR(ch->position(), 0, 1);
    Audio::get().frame(5060);
    EXPECT_NEAR(ch->position(), 60, 1);
    EXPECT_FALSE(done);
    Audio::get().frame(5120);
    EXPECT_TRUE(done);
}

TEST_F(AudioTest, LoopsRepeatFromTheStartOffsetThenComplete) {
    auto s = Sound::fromPcm(std::make_shared<PcmData>(PcmData{1000, std::vector<float>(2 * 1000, 0.25f)}));  // 1 s
    auto ch = s->play(500, 2);
    int done = 0;
    ch->addCompleteListener([&] { ++done; });
    run(1400);  // 500 ms first pass, then 500 ms per repeat: ends at 1500
    EXPECT_EQ(done, 0);
    // 1400 ms are two whole passes and 400 ms of the third. No pass goes back before the offset of
    // 500, so the position can't be lower.
    EXPECT_GE(ch->position(), 500);
    run(200);
    EXPECT_EQ(done, 1);
}

TEST_F(AudioTest, StopSilencesWithoutCompletionAndVoicesAreLimited) {
    auto s = Sound::fromPcm(std::make_shared<PcmData>(PcmData{44100, std::vector<float>(2 * 44100, 0.01f)}));
    std::vector<SoundChannelPtr> chans;
    for (int i = 0; i < Mixer::kMaxVoices; ++i) chans.push_back(s->play());
    for (auto& c : chans) ASSERT_TRUE(c);
    EXPECT_GE(Mixer::kMaxVoices, 32);
    EXPECT_FALSE(s->play());  // every voice taken
    int completions = 0;
    for (auto& c : chans) c->addCompleteListener([&] { ++completions; });
    run(100);
    double at = chans[0]->position();
    chans[0]->stop();
    EXPECT_FALSE(chans[0]->playing());
    // The returned channel is dropped at once and has no listener, so it adds nothing to the
    // completions counted below.
    EXPECT_TRUE(s->play());  // a voice is free again
    run(2000);
    // The stopped channel has a listener too, but stopping is not completing. The others last one
    // second and end within the 2000 ms.
    EXPECT_EQ(completions, Mixer::kMaxVoices - 1);
    EXPECT_DOUBLE_EQ(chans[0]->position(), at);
    s->close();
    EXPECT_FALSE(s->play());
}

TEST_F(AudioTest, VolumeAndPanScaleTheMix) {
    auto s = Sound::fromPcm(std::make_shared<PcmData>(PcmData{44100, std::vector<float>(2 * 44100, 0.5f)}));
    // Volume 0.5 with the pan in the middle gives 0.5 * 0.5 = 0.25 on both sides; the middle
    // position takes nothing further off.
    auto ch = s->play(0, 0, {0.5, 0});
    auto* dev = Audio::get().nullDevice();
    ASSERT_NE(dev, nullptr);
    // A single frame of 20 ms, so the device mixes once between a change of the transform and the
    // reading of the peaks.
    run(20, 20);
    EXPECT_NEAR(dev->lastPeakLeft(), 0.25, 1e-4);
    EXPECT_NEAR(dev->lastPeakRight(), 0.25, 1e-4);
    ch->setSoundTransform({1.0, 1.0});  // hard right
    run(20, 20);
    EXPECT_NEAR(dev->lastPeakLeft(), 0.0, 1e-4);
    EXPECT_NEAR(dev->lastPeakRight(), 0.5, 1e-4);
    EXPECT_DOUBLE_EQ(ch->soundTransform().pan, 1.0);
}

TEST_F(AudioTest, ListenersMayDropTheChannelWhileCompleting) {
    auto s = Sound::fromPcm(std::make_shared<PcmData>(PcmData{1000, std::vector<float>(2 * 10, 0.1f)}));
    auto ch = s->play();
    bool ran = false;
    // This drops the test's own pointer to the channel from inside the channel's listener, so the
    // code that calls listeners must keep the channel alive until the call has returned.
    ch->addCompleteListener([&] { ch.reset(); ran = true; });
    int second = ch->addCompleteListener([] { FAIL() << "removed listener ran"; });
    ch->removeCompleteListener(second);
    run(50);
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace platform
