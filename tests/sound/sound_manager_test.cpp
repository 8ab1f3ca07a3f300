/*
 * Drives the sound manager against a fake backend, so that loads end and playback moves on exactly
 * when a test says so. A request reaches the backend's load(), which stores the callback; finish()
 * then answers it, and the manager may call play(), which records a channel for the test to
 * inspect. The manager is a process-wide singleton, so the fixture resets its fields and caches
 * before a test and detaches the backend afterwards.
 */
#include "framework/sound/sound_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A backend whose loads finish when the test says so, and whose channels play a clock the test advances.
struct FakeBackend : SoundBackend {
    struct Sound : LoadedSound {
        std::string path;
    };
    struct Channel : SoundChannel {
        std::string path;
        double start = 0;
        double played = 0;
        int loops = 0;
        bool on = true;
        double position() const override { return start + played; }
        bool playing() const override { return on; }
        void stop() override { on = false; }
    };
    // Callbacks by path, kept until finish() answers them. A path that is never finished stays in
    // loading, which is how the tests hold a load open.
    std::map<std::string, std::vector<std::function<void(std::shared_ptr<LoadedSound>)>>> pending;
    // Counts load() calls by path and is not lowered by finish(), so a value of 1 after several
    // requests proves that the manager's cache was used.
    std::map<std::string, int> reads;
    // Stopped channels stay in the list, so its size counts all playbacks so far and back() is the
    // latest one.
    std::vector<std::shared_ptr<Channel>> channels;

    void load(const std::string& path, std::function<void(std::shared_ptr<LoadedSound>)> done) override {
        ++reads[path];
        pending[path].push_back(std::move(done));
    }
    std::shared_ptr<SoundChannel> play(LoadedSound& sound, double startMs, int loops, double volume) override {
        auto c = std::make_shared<Channel>();
        // The cast holds because finish() hands out nothing but this backend's own Sound or null.
        // The volume is not recorded.
        c->path = static_cast<Sound&>(sound).path;
        c->start = startMs;
        c->loops = loops;
        channels.push_back(c);
        return c;
    }
    void finish(const std::string& path, bool ok = true) {
        // The callbacks are taken out and the entry erased before any of them runs, so a callback
        // that asks for the same path again adds a fresh entry that survives this call. A path
        // nobody asked for gives an empty list and does nothing.
        auto done = std::move(pending[path]);
        pending.erase(path);
        for (auto& fn : done) {
            auto s = std::make_shared<Sound>();
            s->path = path;
            fn(ok ? s : nullptr);
        }
    }
    std::vector<std::string> playingNow() const {
        std::vector<std::string> out;
        for (auto& c : channels)
            if (c->on) out.push_back(c->path);
        return out;
    }
};

// Each test runs in its own process (CTest), so the singleton starts fresh; gtest_filter runs may share it.
struct Sound : ::testing::Test {
    FakeBackend backend;
    bool music = true, effects = true;
    SoundManager& sm = SoundManager::getInstance();
    void SetUp() override {
        SoundManager::setBackend(&backend);
        // The manager asks through these functions, so a test that flips music or effects changes
        // the answer without installing anything again.
        SoundManager::musicOption = [this] { return music; };
        SoundManager::effectOption = [this] { return effects; };
        sm.soundOff_OnBG = sm.soundOff_OnEff = sm.activeOn = true;
        sm.curBGID = -1;
        sm.groundSound = nullptr;
        sm.BGSoundPool.clear();
        sm.effectSoundPool.clear();
    }
    // The backend is a member of the fixture and dies with it, while the singleton lives on, so
    // the pointer has to be withdrawn here.
    void TearDown() override { SoundManager::setBackend(nullptr); }
};

TEST_F(Sound, MusicRequestedWhileTheOptionIsOffStartsFromItsBeginningWhenSwitchedOn) {
    music = false;
    sm.playBackGroundSound(101);
    EXPECT_EQ(sm.curBGID, 101);
    EXPECT_TRUE(backend.reads.empty()) << "only recorded";
    music = true;
    sm.setBackGround(true);
    backend.finish("sound/101.mp3");
    ASSERT_EQ(backend.playingNow(), std::vector<std::string>{"sound/101.mp3"});
    EXPECT_EQ(backend.channels.back()->start, 0);
    EXPECT_EQ(backend.channels.back()->loops, SoundManager::MUSIC_LOOPS);
}

TEST_F(Sound, DeactivationSavesThePlaceAndActivationResumesThere) {
    sm.playBackGroundSound(101);
    backend.finish("sound/101.mp3");
    // The channel started at 0, so its position is now 0 + 4200. That is the place deactivation
    // has to save and the start the next channel has to get.
    backend.channels.back()->played = 4200;
    sm.setActiveOn(false);
    EXPECT_TRUE(backend.playingNow().empty());
    EXPECT_EQ(sm.groundSound->position, 4200);
    sm.setActiveOn(true);
    ASSERT_EQ(backend.playingNow().size(), 1u);
    EXPECT_EQ(backend.channels.back()->start, 4200);
    EXPECT_EQ(backend.reads["sound/101.mp3"], 1);
}

TEST_F(Sound, SwitchingTracksReusesTheCacheAndStartsTheOldTrackAgainFromZero) {
    sm.playBackGroundSound(101);
    backend.finish("sound/101.mp3");
    backend.channels.back()->played = 3000;
    sm.playBackGroundSound(100);
    backend.finish("sound/100.mp3");
    EXPECT_EQ(backend.playingNow(), std::vector<std::string>{"sound/100.mp3"});
    sm.playBackGroundSound(101);
    EXPECT_EQ(backend.playingNow(), std::vector<std::string>{"sound/101.mp3"});
    // Track 101 had reached 3000 ms before the switch, so a start of 0 shows that changing tracks
    // drops the saved place, unlike deactivation.
    EXPECT_EQ(backend.channels.back()->start, 0);
    EXPECT_EQ(backend.reads["sound/101.mp3"], 1);
}

TEST_F(Sound, RequestingThePlayingTrackAgainChangesNothingUnlessForced) {
    sm.playBackGroundSound(101);
    backend.finish("sound/101.mp3");
    backend.channels.back()->played = 800;
    sm.playBackGroundSound(101);
    EXPECT_EQ(backend.channels.size(), 1u);
    sm.playBackGroundSound(101, true);
    ASSERT_EQ(backend.channels.size(), 2u);
    EXPECT_EQ(backend.channels.back()->start, 800) << "forced, it goes on from where it was";
    // Two channels were made but one is on, so the forced restart stopped the first.
    EXPECT_EQ(backend.playingNow().size(), 1u);
}

TEST_F(Sound, ATrackStillLoadingStaysSilentWhenItIsNoLongerWanted) {
    struct Case {
        const char* name;
        std::function<void(SoundManager&)> meanwhile;
    };
    for (const Case& c : {Case{"music off", [](SoundManager& s) { s.setBackGround(false); }},
                          Case{"background", [](SoundManager& s) { s.setActiveOn(false); }},
                          Case{"replaced", [](SoundManager& s) { s.playBackGroundSound(100); }}}) {
        // The three cases share one test body, so the fixture's reset is run by hand to clear the
        // track, switches and caches that the case before left behind.
        SetUp();
        backend.channels.clear();
        backend.pending.clear();
        sm.playBackGroundSound(101);
        c.meanwhile(sm);
        // In the "replaced" case track 100 is still pending, so nothing at all may play, neither
        // the old track nor the new one.
        backend.finish("sound/101.mp3");
        EXPECT_TRUE(backend.playingNow().empty()) << c.name;
    }
}

TEST_F(Sound, ALoadedTrackRequestedInTheBackgroundWaitsForActivation) {
    sm.playBackGroundSound(100);
    backend.finish("sound/100.mp3");
    sm.playBackGroundSound(101);
    backend.finish("sound/101.mp3");
    sm.setActiveOn(false);
    sm.playBackGroundSound(100);  // loaded already: must not sound while inactive
    EXPECT_TRUE(backend.playingNow().empty());
    EXPECT_EQ(sm.curBGID, 100);
    sm.setActiveOn(true);
    EXPECT_EQ(backend.playingNow(), std::vector<std::string>{"sound/100.mp3"});
}

TEST_F(Sound, EffectsObeyTheOptionTheSwitchAndTheForeground) {
    effects = false;
    sm.playEffectSound(204);
    EXPECT_TRUE(backend.reads.empty());
    effects = true;
    sm.setEffect(false);
    sm.playEffectSound(204);
    EXPECT_TRUE(backend.reads.empty());
    sm.setEffect(true);
    sm.playEffectSound(204);
    sm.playEffectSound(204);
    backend.finish("sound/204.mp3");
    // finish() answers all stored callbacks, so two callbacks that each played would show up here
    // as two channels.
    EXPECT_EQ(backend.channels.size(), 1u) << "requests while loading give one playback";
    EXPECT_EQ(backend.channels.back()->loops, 0);
    sm.playEffectSound(204);
    EXPECT_EQ(backend.channels.size(), 2u);
    sm.setActiveOn(false);
    sm.playEffectSound(204);
    EXPECT_EQ(backend.channels.size(), 2u);
}

TEST_F(Sound, UnreadableFileIsNeverReadAgainAndPlaysNothing) {
    sm.playEffectSound(999);
    backend.finish("sound/999.mp3", false);
    sm.playEffectSound(999);
    // The failed load has to be remembered: the second request neither reads the file again nor
    // plays.
    EXPECT_EQ(backend.reads["sound/999.mp3"], 1);
    EXPECT_TRUE(backend.channels.empty());
}

TEST_F(Sound, EffectIdsGoThroughTheTableFirstRowWins) {
    sm.playSoundByEffect(7);  // no table yet: silent
    // Id 7 has two rows, and the lookup has to give 210 from the first and not 212 from the last.
    sm.setSoundData({{"7", "210"}, {"8", "211"}, {"7", "212"}});
    EXPECT_EQ(sm.getSoundID("7"), "210");
    EXPECT_EQ(sm.getSoundID("9"), "-1");
    sm.playSoundByEffect(9);
    // Covers both silent calls above: the one made before a table was set and the one for id 9,
    // which has no row and maps to "-1".
    EXPECT_TRUE(backend.reads.empty());
    sm.playSoundByEffect(7);
    EXPECT_EQ(backend.reads["sound/210.mp3"], 1);
}

}  // namespace
