// Music stops when the application goes to the background and resumes where it stopped when it comes back.
#include <chrono>
#include <thread>

#include "framework/sound/sound_manager.h"
#include "game/home/options_tips.h"
#include "platform/audio.h"
#include "support/journey.h"

namespace {

class Music : public Journey {};

TEST_F(Music, ResumesInPlaceAfterDeactivation) {
    // The player's music option, as the server's game settings give it.
    OptionsTips::selectSound = true;
    start({.firstScreen = [] { SoundManager::getInstance().playBackGroundSound(101); }});
    SoundManager& sound = SoundManager::getInstance();
    until([&] { return sound.groundSound && sound.groundSound->soundChannel; }, "track 101 plays");
    ASSERT_TRUE(platform::audio::available()) << "the dummy driver is a sound device";
    EXPECT_EQ(sound.curBGID, 101);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    frame();
    const double before = sound.groundSound->soundChannel->position();
    EXPECT_GT(before, 100);

    deactivate();
    EXPECT_FALSE(sound.activeOn);
    EXPECT_EQ(sound.groundSound->soundChannel, nullptr);
    const double saved = sound.groundSound->position;
    EXPECT_GE(saved, before);
    EXPECT_EQ(platform::audio::playingCount(), 0);
    // In the background nothing plays, however long it stays there.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    waitMs(2000);
    EXPECT_EQ(platform::audio::playingCount(), 0);

    activate();
    ASSERT_NE(sound.groundSound->soundChannel, nullptr);
    EXPECT_EQ(platform::audio::playingCount(), 1);
    const double resumed = sound.groundSound->soundChannel->position();
    EXPECT_GE(resumed, saved - 1);
    EXPECT_LT(resumed, saved + 250) << "it goes on from where it stopped, not from the start";
    EXPECT_EQ(sound.BGSoundPool.size(), 1u) << "the track's file is read once";
}

}  // namespace
