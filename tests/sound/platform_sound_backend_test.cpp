// The sound manager's backend over the platform's audio, with the packaged sounds.
#include "framework/sound/platform_sound_backend.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/audio.h"
#include "platform/completions.h"
#include "platform/files.h"

namespace {

// Both tests share this fixture and, when run in one process, the same folder name, since that
// name ends in the process id. The folder therefore has to be gone between tests: copy_file throws
// when its target already exists, and TearDown's remove_all clears the way for the next SetUp.
class SoundBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* package = std::getenv("LASTLANE_PACKAGE");
        if (!package || !*package) GTEST_SKIP() << "LASTLANE_PACKAGE names no content package";
        // The package's own sounds, and a file beside them that is no sound.
        root_ = std::filesystem::temp_directory_path() / ("lastlane-sound-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "sound");
        std::filesystem::copy_file(std::filesystem::path(package) / "sound/101.mp3", root_ / "sound/101.mp3");
        std::ofstream(root_ / "sound/999.mp3") << "not a sound";
        platform::Files::setPackageRoot(root_);
        platform::audio::open();
    }
    void TearDown() override {
        platform::audio::close();
        std::filesystem::remove_all(root_);
    }

    // Loads a file and pumps until its answer comes; the answer never comes inside the call.
    std::shared_ptr<LoadedSound> load(const std::string& path) {
        bool answered = false;
        std::shared_ptr<LoadedSound> result;
        backend.load(path, [&](std::shared_ptr<LoadedSound> sound) {
            answered = true;
            result = std::move(sound);
        });
        // The answer has to come from a later pump, so a callback run inside load() fails here.
        EXPECT_FALSE(answered);
        while (!answered && pendingCompletions() > 0) pumpCompletions(100);
        // The loop also ends when the queue runs dry, so an answer that never comes fails here
        // instead of hanging the test.
        EXPECT_TRUE(answered);
        return result;
    }

    PlatformSoundBackend backend;
    std::filesystem::path root_;
};

TEST_F(SoundBackendTest, MissingOrBrokenFilesLoadAsNothing) {
    EXPECT_EQ(load("sound/404.mp3"), nullptr);
    EXPECT_EQ(load("sound/999.mp3"), nullptr);
    // This path climbs out of the package root to a place beside it, where the fixture puts
    // nothing.
    EXPECT_EQ(load("../sound/101.mp3"), nullptr);
}

TEST_F(SoundBackendTest, PlaysFromTheStartPositionAndStops) {
    std::shared_ptr<LoadedSound> music = load("sound/101.mp3");
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(platform::audio::available()) << "the dummy driver is a sound device";
    std::shared_ptr<SoundChannel> channel = backend.play(*music, 2000, 0, 1);
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->playing());
    // The position may read 1 ms below the start, and the upper bound leaves 500 ms for playback
    // to run on before the check.
    EXPECT_GE(channel->position(), 2000 - 1);
    EXPECT_LT(channel->position(), 2500);
    channel->stop();
    EXPECT_FALSE(channel->playing());
    // The channel is still held here, so the count has to fall through stop() and not through the
    // channel's destruction.
    EXPECT_EQ(platform::audio::playingCount(), 0);
}

}  // namespace
