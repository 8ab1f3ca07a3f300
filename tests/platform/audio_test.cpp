/*
 * Runs the audio module against SDL's dummy driver, with tones encoded on the spot so that no
 * sound files are needed. Each test decodes such a tone, plays it and compares the channel's
 * position and state with real elapsed time, so limits are wide where the test sleeps. The device
 * and the SDL_AUDIODRIVER variable are shared by the whole process: the fixture opens and closes
 * the one, and the last test has to restore the other.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>
#include <lame/lame.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using namespace platform;

// A tone of the given length as MP3 bytes.
std::vector<uint8_t> toneMp3(double seconds) {
    lame_t lame = lame_init();
    // The settings have to be made before lame_init_params, which fixes them for the encoder.
    lame_set_in_samplerate(lame, 44100);
    lame_set_out_samplerate(lame, 44100);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 64);
    lame_init_params(lame);
    std::vector<short> pcm(size_t(seconds * 44100));
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = short(8000 * std::sin(i * 2 * M_PI * 440 / 44100));
    // LAME's stated worst case is 1.25 times the sample count plus 7200 bytes; one second gives
    // 55125 + 7200 = 62325.
    std::vector<uint8_t> out(pcm.size() * 5 / 4 + 7200);
    int n = lame_encode_buffer(lame, pcm.data(), nullptr, int(pcm.size()), out.data(), int(out.size()));
    // The encoder holds back samples for its last frames. The flush appends them after the n bytes
    // already written; without it the tone would end early.
    n += lame_encode_flush(lame, out.data() + n, int(out.size()) - n);
    lame_close(lame);
    out.resize(size_t(n));
    return out;
}

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class Audio : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before open, as SDL reads the variable when its audio starts. A driver chosen by the
        // caller is kept.
        if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(audio::open()) << "the dummy driver is a device";
    }
    void TearDown() override { audio::close(); }
};

TEST_F(Audio, DecodesMp3BytesAndRefusesOthers) {
    auto sound = audio::decode(toneMp3(1.0));
    ASSERT_TRUE(sound);
    // The encoder adds a little padding at both ends.
    EXPECT_NEAR(sound->lengthMs(), 1000, 80);
    const std::vector<uint8_t> junk(4000, 0x42);
    EXPECT_FALSE(audio::decode(junk));
    EXPECT_FALSE(audio::decode({}));
}

TEST_F(Audio, PlaysFromAStartPositionAndStopKeepsThePosition) {
    auto sound = audio::decode(toneMp3(2.0));
    ASSERT_TRUE(sound);
    auto channel = audio::play(sound, 1000, 0, 1.0);
    ASSERT_TRUE(channel->playing());
    EXPECT_GE(channel->positionMs(), 1000);
    sleepMs(300);
    const double during = channel->positionMs();
    // About 1300 is expected after 300 ms; the wide limits allow for a late wake-up and for sound
    // mixed in blocks.
    EXPECT_GT(during, 1100);
    EXPECT_LT(during, 1900);
    channel->stop();
    EXPECT_FALSE(channel->playing());
    const double stoppedAt = channel->positionMs();
    EXPECT_GE(stoppedAt, during);
    sleepMs(100);
    EXPECT_EQ(channel->positionMs(), stoppedAt) << "a stopped sound stays where it stopped";
    // Resuming where it stopped, as the music does after deactivation.
    auto resumed = audio::play(sound, stoppedAt, 0, 1.0);
    EXPECT_NEAR(resumed->positionMs(), stoppedAt, 1);
    resumed->stop();
}

TEST_F(Audio, EffectsOverlapAndEndOnTheirOwn) {
    auto sound = audio::decode(toneMp3(0.2));
    ASSERT_TRUE(sound);
    auto a = audio::play(sound, 0, 0, 1.0);
    auto b = audio::play(sound, 0, 0, 0.5);
    // A playback at volume 0 still takes a channel and counts as playing.
    auto c = audio::play(sound, 0, 0, 0.0);
    EXPECT_TRUE(a->playing());
    EXPECT_TRUE(b->playing());
    EXPECT_TRUE(c->playing());
    EXPECT_EQ(audio::playingCount(), 3);
    // Polls for at most 2 seconds, ten times the sound's length, and stops as soon as the channels
    // are free.
    for (int i = 0; i < 100 && audio::playingCount() > 0; ++i) sleepMs(20);
    EXPECT_FALSE(a->playing());
    EXPECT_EQ(audio::playingCount(), 0);
    EXPECT_NEAR(a->positionMs(), sound->lengthMs(), 1) << "an ended sound is at its end";
    // The freed channels serve new playbacks, and the old objects do not claim them.
    auto d = audio::play(sound, 0, 0, 1.0);
    EXPECT_TRUE(d->playing());
    EXPECT_FALSE(a->playing());
    a->stop();  // stopping an ended playback must not cut the new one
    EXPECT_TRUE(d->playing());
}

TEST_F(Audio, RepeatsLoopFromTheStartPosition) {
    auto sound = audio::decode(toneMp3(0.3));
    ASSERT_TRUE(sound);
    auto looping = audio::play(sound, 100, -1, 1.0);
    auto once = audio::play(sound, 100, 0, 1.0);
    // From 100 ms, one pass of the 300 ms tone lasts about 200 ms, so 700 ms ends the single
    // playback and takes the other through several rounds.
    sleepMs(700);
    EXPECT_TRUE(looping->playing()) << "for ever outlasts three lengths";
    EXPECT_FALSE(once->playing());
    const double at = looping->positionMs();
    EXPECT_GE(at, 100);
    EXPECT_LE(at, sound->lengthMs());
    looping->stop();
}

// Does not use the fixture, whose SetUp demands that a device opens.
TEST(AudioWithoutDevice, IsSilenceNotAnError) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    audio::close();
    EXPECT_FALSE(audio::open());
    EXPECT_FALSE(audio::available());
    auto sound = audio::decode(toneMp3(0.2));
    ASSERT_TRUE(sound) << "the file still loads";
    auto channel = audio::play(sound, 250, -1, 1.0);
    ASSERT_TRUE(channel);
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(channel->positionMs(), 250);
    channel->setVolume(0.5);
    channel->stop();
    EXPECT_EQ(audio::playingCount(), 0);
    audio::close();
    // The fixture keeps a driver that is already set, so leaving the bad name here would fail any
    // Audio test that runs later in this process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
