/*
 * These tests follow a restore pass from a lost texture to a rebuilt game. A loss is noted with
 * addRestoreGTexture, and generateRestore starts the pass once the loader is idle, tearing the
 * game down through replaceable hooks. TimeManager::update then moves the pass on to its reload,
 * and pump() completes the files and with them the pass. The hooks write to a log, so the order of
 * steps can be compared. The manager's state is static and has to be reset between tests.
 */
#include <gtest/gtest.h>

#include "display/stage.h"
#include "display/text_field.h"
#include "display/texture.h"
#include "framework/resources/g_bone_part_atlas_manager.h"
#include "framework/resources/restore_texture_manager.h"
#include "framework/resources/skeleton_extend_factory.h"
#include "framework/screens/time_trigger.h"
#include "load_fixture.h"
#include "support/test_access.h"

namespace {

using loadtest::LoaderTest;

// Replaces the manager's hooks with recorders and supplies twenty boot files, so that a pass can
// run without the rest of the game.
struct Restore : LoaderTest {
    std::vector<std::string> log;
    // Read by the hook at each call, so a test can switch it after SetUp.
    bool ios = false;
    Ref<display::Stage> stage = makeRef<display::Stage>(nullptr, 960, 640);

    // A field without a parent counts as hidden, so text left in a removed field is not mistaken
    // for a visible one.
    std::string text() const {
        const auto& field = TestAccess::restoreText();
        return field && field->parent() ? field->text() : "<hidden>";
    }
    // Being on the overlay is not enough: the animation must be child 0, beneath everything else
    // there.
    bool spinning() const {
        const auto& animation = TestAccess::restoreAnimation();
        return animation && animation->parent() == &stage->overlay() && stage->overlay().childAt(0) == animation.get();
    }

    void SetUp() override {
        LoaderTest::SetUp();
        auto& s = RestoreTextureManager::slots();
        s = {};
        // The returned hook keeps only the pointer, so what must outlive it; the string literals
        // passed here do. It also keeps this, which is why TearDown has to clear the slots.
        auto note = [this](const char* what) { return [this, what] { log.push_back(what); }; };
        s.handlesLostContext = [this] { return !ios; };
        s.pauseGame = note("pause");
        s.unPauseGame = note("unpause");
        s.setEnabledMouse = [this](bool on) { log.push_back(on ? "touch on" : "touch off"); };
        s.disposeCurrentView = note("view");
        // True stands for a game past login; the login test overrides it after SetUp.
        s.topBarInited = [] { return true; };
        s.disposeLoginEffects = note("login effects");
        s.clearGuideFrame = note("guide");
        s.disposePrompts = note("prompts");
        s.disposeTopBar = note("top bar");
        s.disposeNetWait = note("net wait");
        s.disposeAllBoards = note("boards");
        s.disposeLoadingUI = note("loading");
        s.restoreGlyphCache = note("glyphs");
        s.preloadRestore = note("preload");
        for (int i = 0; i < 20; ++i) packageFile("boot/" + std::to_string(i) + ".txt", "x");
        // Queues the same names that were packaged above, so every boot file is found during the
        // reload.
        loader.slots.addBootFiles = [](const Ref<LoadFilesGroup>& group, const LoadHandler& handler) {
            for (int i = 0; i < 20; ++i) group->addOneLoadFile("boot/" + std::to_string(i) + ".txt", handler);
        };
    }
    // The slots, the flag and the atlas contents outlive the fixture. Hooks left in place would
    // write to a destroyed log, and a leftover flag or atlas would change the next test.
    void TearDown() override {
        RestoreTextureManager::slots() = {};
        RestoreTextureManager::isRestore = false;
        GBonePartAtlasManager::getInstance().contents.clear();
        LoaderTest::TearDown();
    }
};

TEST_F(Restore, NoPassOnIosOrForTexturesNotMadeFromFiles) {
    // Neither "no" nor an absent url names a file to reload, so generateRestore finds nothing to
    // do.
    RestoreTextureManager::addRestoreGTexture("no");
    RestoreTextureManager::addRestoreGTexture(std::nullopt);
    RestoreTextureManager::generateRestore();
    EXPECT_TRUE(log.empty());
    // With ios set, handlesLostContext returns false, and even a real url starts no pass.
    ios = true;
    RestoreTextureManager::addRestoreGTexture("ui/login/bg.jpg");
    RestoreTextureManager::generateRestore();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(RestoreTextureManager::isReStoring);
}

TEST_F(Restore, APassWaitsForTheLoaderTearsDownReloadsAndRebuilds) {
    packageFile("txt/a.txt", "alpha");
    Ref<LoadFile> pending = CorePool::getInstance().getInstanceFromPool<LoadFile>();
    pending->url = "txt/a.txt";
    pending->loadCompHandler = [](const Ref<LoadFile>& r) { r->dispose(); };
    loader.addLoadFile(pending);
    // Drops the test's own reference, leaving the request to the loader and its handler.
    pending.reset();

    // A packed role is put in place beforehand so that the end of the pass has something to pack
    // again; "c5" is looked up there.
    auto role = makeRef<GBonePartAtlas>();
    role->name = "c5";
    role->content = std::make_shared<platform::Bitmap>(4, 4);
    role->originAtlasData = skeleton::AtlasData{"c5", {{"head", 0, 0, 4, 4}}};
    role->copyTargetPartAtlasData();
    GBonePartAtlasManager::getInstance().addContent(role);

    // Two losses before the pass: one pass, and not while a file is loading.
    RestoreTextureManager::addRestoreGTexture("ui/login/bg.jpg");
    RestoreTextureManager::addRestoreGTexture("map/map20.jpg");
    // txt/a.txt is still queued, so the pass is put off. The losses are remembered, and the call
    // after pump() starts it.
    RestoreTextureManager::generateRestore();
    EXPECT_TRUE(log.empty());
    pump();
    RestoreTextureManager::generateRestore();
    // A repeated call during a pass changes nothing: the log below holds one teardown, not two.
    RestoreTextureManager::generateRestore();
    // "login effects" is missing because topBarInited returned true.
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "touch off", "view", "guide", "prompts", "top bar", "net wait",
                                             "boards", "loading"}));
    EXPECT_TRUE(spinning()) << "the animation is the overlay's bottom child";
    EXPECT_EQ(TestAccess::restoreText()->x(), 360);
    EXPECT_EQ(TestAccess::restoreText()->y(), 486);
    const double turned = TestAccess::restoreSpinner()->rotation();
    // Only the manager is updated here, not TimeManager, so the spinner turns without the timers
    // advancing.
    RestoreTextureManager::update();  // a paused frame
    EXPECT_GT(TestAccess::restoreSpinner()->rotation(), turned);
    EXPECT_EQ(text(), "正在恢复游戏  1%");
    EXPECT_TRUE(RestoreTextureManager::isReStoring);
    // isReStoring marks the running pass, while isRestore is already down and can announce a new
    // loss.
    EXPECT_FALSE(RestoreTextureManager::isRestore);

    // The three time steps add up to 1000 + 1000 + 3000 = 5000, the amount the other tests pass in
    // a single update to reach the reload.
    TimeManager::update(1000);
    EXPECT_EQ(text(), "正在恢复游戏  0%");
    pumpCompletions(1000);
    TimeManager::update(1000);
    EXPECT_EQ(text(), "正在恢复游戏  1%");
    pumpCompletions(1000);
    // Cleared so that the next log check sees only the steps that finish the pass.
    log.clear();
    TimeManager::update(3000);  // the reload: every cached file goes, the boot files come back
    EXPECT_FALSE(loader.isCached("txt/a.txt"));
    ASSERT_TRUE(RestoreTextureManager::loadGroup);
    RestoreTextureManager::update();
    EXPECT_EQ(text(), "正在恢复游戏  10%") << "the first of 20 files";
    pump();
    // Touch comes back, then the glyphs, and the preload is last; other tests take "preload" as
    // the sign of a finished pass.
    EXPECT_EQ(log, (std::vector<std::string>{"touch on", "glyphs", "preload"}));
    EXPECT_FALSE(spinning());
    EXPECT_EQ(text(), "<hidden>");
    EXPECT_EQ(GBonePartAtlasManager::getInstance().packTextures().size(), 1u) << "the roles are packed again";
    EXPECT_TRUE(loader.factory->atlas("c5"));
    EXPECT_FALSE(RestoreTextureManager::isReStoring);
    EXPECT_FALSE(RestoreTextureManager::isRestore);
    EXPECT_FALSE(RestoreTextureManager::loadGroup);
    EXPECT_TRUE(loader.isCached("boot/19.txt"));
    log.clear();
    // A timer left running would have ample time to log something here.
    TimeManager::update(10000);
    EXPECT_TRUE(log.empty()) << "both timers are gone";
}

// A loss during the reload ends the pass unfinished: the display stays up and touch off, and a new pass follows on
// the next frame at which the loader is idle, also when the new loss asked for nothing itself.
TEST_F(Restore, ALossDuringTheReloadStartsANewPass) {
    // The picture is queued before the text file, which lets the test stop between the two with
    // the reload half done.
    loader.slots.addBootFiles = [](const Ref<LoadFilesGroup>& group, const LoadHandler& handler) {
        group->addOneLoadFile("map/map20.jpg", handler);
        group->addOneLoadFile("boot/0.txt", handler);
    };
    packageFile("map/map20.jpg", loadtest::container(loadtest::prefixed(""), [] {
                    // A real PNG is needed, since the loaded picture has to become a texture that
                    // can be lost again.
                    std::vector<uint8_t> png = platform::encodePng(platform::Bitmap(4, 4, platform::rgba(1, 2, 3)));
                    return std::string(png.begin(), png.end());
                }()));
    RestoreTextureManager::addRestoreGTexture("map/map20.jpg");
    RestoreTextureManager::generateRestore();
    TimeManager::update(5000);
    pumpCompletions(1000);  // the picture is in; the text file is with the loader
    ASSERT_TRUE(loader.isCached("map/map20.jpg"));
    // Simulates the second loss in the middle of the reload, while boot/0.txt is outstanding.
    display::Texture::recreateAllAfterLoss();
    RestoreTextureManager::isRestore = false;  // as if only textures that ask for nothing had been lost
    log.clear();
    pump();
    // An unfinished pass only unpauses; "touch on", "glyphs" and "preload" must not appear.
    EXPECT_EQ(log, std::vector<std::string>{"unpause"});
    EXPECT_TRUE(spinning()) << "the display stays up";
    EXPECT_FALSE(RestoreTextureManager::isReStoring);
    // The pass raised the flag itself, as the test had set it to false. This is what lets the next
    // generateRestore start over.
    EXPECT_TRUE(RestoreTextureManager::isRestore);
    EXPECT_FALSE(RestoreTextureManager::loadGroup);
    log.clear();
    RestoreTextureManager::generateRestore();
    EXPECT_EQ(log.front(), "pause");
    EXPECT_EQ(text(), "正在恢复游戏  1%");
    TimeManager::update(5000);
    pump();
    EXPECT_EQ(log.back(), "preload");
    EXPECT_FALSE(spinning());
    EXPECT_FALSE(RestoreTextureManager::isRestore);
}

TEST_F(Restore, ALoginPhaseRestoreReleasesTheLoginEffects) {
    // Must follow SetUp, which installs a hook returning true.
    RestoreTextureManager::slots().topBarInited = [] { return false; };
    RestoreTextureManager::addRestoreGTexture("ui/login/loginBG.jpg");
    RestoreTextureManager::generateRestore();
    // Guards the index below, since reading past the end of the log would be undefined.
    ASSERT_GE(log.size(), 4u);
    // Entries 0 to 2 are "pause", "touch off" and "view"; in a pass after login "guide" stands at
    // index 3 instead.
    EXPECT_EQ(log[3], "login effects");
    TimeManager::update(5000);
    pump();
    EXPECT_FALSE(RestoreTextureManager::isReStoring);
}

}  // namespace
