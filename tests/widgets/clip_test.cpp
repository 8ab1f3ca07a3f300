// Frame clips (stepping, wrapping, the frame shown for a counter) and skeleton clips (config, events, disposal).
#include <gtest/gtest.h>

#include "display/skeleton/armature.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/g_sheet.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_bone_clip.h"
#include "framework/widgets/g_frame_clip.h"

namespace {

// A sheet whose file numbers its ten frames 1 to 10: the loader doubles them to 2..20. Frame k is 10 x 12 at
// (10 k, 0) of a 100 x 12 picture, drawn at (k, 2 k) before the offsets.
Ref<GSheet> tenFrames(const std::string& url, std::optional<double> scale = std::nullopt) {
    // The offsets are negated when a clip takes them: 4 becomes -4, and -6.5 becomes 6.5, then 6.
    // The half is there to show that the clip cuts toward zero.
    GSheetConfig config{.description = {.w = 100, .h = 12, .f = {}, .offsetX = 4, .offsetY = -6.5, .scale = scale},
                        .bitmapFrameIndex = {},
                        .res_url = url};
    for (int k = 0; k < 10; ++k) {
        config.description.f.push_back(
            {.i = 2 * (k + 1), .x = 10.0 * k, .y = 0, .w = 10, .h = 12, .a = double(k), .b = 2.0 * k});
        // Must list the same numbers as the descriptions, in the same order.
        config.bitmapFrameIndex.push_back(2 * (k + 1));
    }
    // The picture is plain white, so frames can be told apart only by their texture coordinates.
    auto texture = GTexture::fromGTextrueByBitmapData(platform::Bitmap(100, 12, platform::rgba(255, 255, 255)));
    auto sheet = makeRef<GSheet>(texture, config, false, nullptr);
    // Clips look their sheet up by url in this shared factory, so a test that adds a sheet also
    // has to remove it.
    GSheetFactory::getInstance().addGSheet(sheet);
    return sheet;
}

// Gives each test a registered sheet and a clip from the pool that hasn't been initialised,
// leaving the test to call init. Stepping is set to one step per update call, since the expected
// counters depend on it.
struct FrameClips : ::testing::Test {
    const std::string url = "effect/mag12.cconfig";
    Ref<GFrameClip> clip;

    void SetUp() override {
        tenFrames(url);
        clip = CorePool::getInstance().getGFrameClip<GFrameClip>();
        Scene::forcePart40S = false;  // one step per call, as in a fight
    }
    void TearDown() override {
        // Also runs after tests whose callback has already disposed the clip, so a second dispose
        // has to be harmless. The sheet and the static flag are shared with later tests and are
        // put back here.
        clip->dispose();
        GSheetFactory::getInstance().removeGSheet(url);
        Scene::forcePart40S = true;
        releaseFrameKeeps();
    }
    // The frame shown, by its picture's column.
    int shownFrame() const { return int(clip->bitmap->texCoords(0).x * 10 + 0.5); }
};

TEST_F(FrameClips, InitTakesTheSheetAndShowsItsFirstFrame) {
    clip->init(url);
    EXPECT_EQ(clip->maxf, 20);
    EXPECT_EQ(clip->resID, 12);
    EXPECT_EQ(clip->res_url, url);
    EXPECT_EQ(clip->offsetx, -4);
    EXPECT_EQ(clip->offsety, 6) << "the offset is cut toward zero";
    ASSERT_TRUE(clip->bitmap);
    EXPECT_EQ(clip->bitmap->parent(), clip.get());
    EXPECT_EQ(shownFrame(), 0);
    EXPECT_EQ(clip->curFIndex, 0);
    // Corner 3 lies opposite corner 0: one frame is a tenth of the picture's width and its full
    // height.
    EXPECT_FLOAT_EQ(clip->bitmap->texCoords(3).x, 0.1f);
    EXPECT_DOUBLE_EQ(clip->bitmap->texCoords(3).y, 1);
    EXPECT_EQ(clip->bitmap->quadWidth(), 10);
    EXPECT_EQ(clip->bitmap->quadHeight(), 12);
    EXPECT_EQ(clip->getCurFrame(), 1);
    EXPECT_FALSE(clip->isStop);
    EXPECT_EQ(clip->scaleX(), 1);
    clip->setScale(3);
    EXPECT_EQ(clip->scaleX(), 1) << "a sheet without a scale ignores setScale";

    // Moves the clip off its start, so that the second init has something to reset.
    clip->stopAtFrame(8);
    clip->init(url);
    EXPECT_EQ(clip->numChildren(), 1) << "a second init replaces the image";
    EXPECT_EQ(shownFrame(), 0);
}

TEST_F(FrameClips, TheCounterRunsOneToNineteenAndTheLastFrameIsNeverShown) {
    clip->init(url);
    std::vector<int> shown;
    for (int call = 0; call < 21; ++call) {
        // The frame for a counter value is its half, cut, minus 1, and at least 0: 3 gives 0, 4
        // and 5 give 1, 19 gives 8. Frame 9 would need the value 20, and that is where the counter
        // wraps.
        clip->update();
        shown.push_back(shownFrame());
    }
    // Counter values 1, 2, 3 show frame 0; frames 1 to 8 take two values each; at 20 it wraps and 1 shows frame 0.
    std::vector<int> expected{0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 0, 0};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(clip->bitmap->x(), 0 - 4) << "frame 0 stands at its a, moved by the offset";
    // An update shows the current value and then advances it. Call 20 wraps to 1, shows frame 0
    // and leaves 2; call 21 leaves 3.
    EXPECT_EQ(clip->getCurFrame(), 3);
}

TEST_F(FrameClips, APassCallbackRunsAtEachWrapAndThatStepShowsNothing) {
    clip->init(url);
    int passes = 0;
    clip->playOnceFunc = [&passes] { ++passes; };
    // 19 calls bring the counter from 1 to 20 without wrapping. The wrap, and with it the
    // callback, belongs to the next call.
    for (int call = 0; call < 19; ++call) clip->update();
    EXPECT_EQ(clip->getCurFrame(), 20);
    EXPECT_EQ(passes, 0);
    clip->update();
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(clip->getCurFrame(), 1);
    EXPECT_EQ(shownFrame(), 8) << "the wrapping step shows nothing";
    clip->update();
    EXPECT_EQ(shownFrame(), 0) << "an idle callback lets it play on";

    // A callback that disposes the clip ends it there.
    for (int call = 0; call < 18; ++call) clip->update();
    // The dispose happens inside update, which must not touch the picture after the callback
    // returns, as bitmap is null by then. active reads true once a clip has been given back.
    clip->playOnceFunc = [this] { clip->dispose(); };
    clip->update();
    EXPECT_TRUE(clip->active);
    EXPECT_EQ(clip->bitmap, nullptr);
    EXPECT_EQ(clip->res_url, url) << "the url and id stay for the pool";
    EXPECT_EQ(clip->resID, 12);
}

TEST_F(FrameClips, StopAtTheLastFrameShowsItAndReadsAsTheEndAtOnce) {
    clip->init(url);
    // Half of 20 minus 1 is 9, the frame that normal playing skips. A caller waiting for
    // getCurFrame to reach maxf sees the end without another update.
    clip->stopAtFrame(clip->maxf);
    EXPECT_EQ(shownFrame(), 9);
    EXPECT_GE(clip->getCurFrame(), clip->maxf);
    clip->update();
    EXPECT_EQ(shownFrame(), 9) << "stopped";
    clip->play();
    // The counter still stands at 20, so the first step after play wraps and shows frame 0,
    // leaving the counter at 2.
    clip->update();
    EXPECT_EQ(shownFrame(), 0);
    clip->stop();
    clip->update();
    EXPECT_EQ(clip->getCurFrame(), 2);
}

TEST_F(FrameClips, OutsideFightsTheStepsFallOnEverySecondCallFromTheThird) {
    Scene::forcePart40S = true;
    clip->init(url);
    std::vector<int> counters;
    for (int call = 1; call <= 7; ++call) {
        clip->update();
        counters.push_back(clip->getCurFrame());
    }
    EXPECT_EQ(counters, (std::vector<int>{1, 1, 2, 2, 3, 3, 4}));

    // A step that ends early (stopped) puts the next one three calls later.
    clip->update();  // the 8th call only counts
    clip->stop();
    clip->update();  // the 9th is a step, and ends early
    // The ninth call left the counter at 4. Calls 10 and 11 only count and call 12 steps to 5, the
    // same wait of three calls that a fresh clip has.
    clip->play();
    std::vector<int> after;
    for (int call = 0; call < 4; ++call) {
        clip->update();
        after.push_back(clip->getCurFrame());
    }
    EXPECT_EQ(after, (std::vector<int>{4, 4, 5, 5}));
}

TEST_F(FrameClips, ASheetScaleScalesTheClipAndAnUnknownUrlLeavesItEmpty) {
    tenFrames("effect/mag7.cconfig", 2);
    clip->init("effect/mag7.cconfig");
    EXPECT_EQ(clip->scaleX(), 2);
    clip->setScale(1.5);
    // The argument multiplies the sheet's own scale: 1.5 * 2 = 3.
    EXPECT_EQ(clip->scaleY(), 3);
    clip->setMouseEnable(true);
    EXPECT_TRUE(clip->bitmap->touchable());
    clip->setMouseEnable(false);
    EXPECT_FALSE(clip->bitmap->touchable());
    EXPECT_FALSE(clip->touchable());
    GSheetFactory::getInstance().removeGSheet("effect/mag7.cconfig");

    Ref<GFrameClip> lost = CorePool::getInstance().getGFrameClip<GFrameClip>();
    lost->init("effect/none.cconfig");
    // Without a sheet there is no picture, and update has to cope with that.
    lost->update();
    EXPECT_EQ(lost->bitmap, nullptr);
    lost->dispose();
}

TEST(ResourceIds, AreReadFromEffectAndRoleUrls) {
    struct Case {
        const char* url;
        int32_t id;
    };
    // -1 means the url isn't of a known form, which includes a role url without an extension. 0
    // means the form fits but no number follows the prefix, as in magx. Both clip classes must
    // agree on every case.
    for (const Case& c :
         {Case{"effect/mag12.cconfig", 12}, Case{"role/c101.fca", 101}, Case{"ui/game/preload/embedlib.apj", -1},
          Case{"effect/magx.cconfig", 0}, Case{"role/c101", -1}}) {
        EXPECT_EQ(GFrameClip::getRoleResID(c.url), c.id) << c.url;
        EXPECT_EQ(GBoneClip::getRoleResID(c.url), c.id) << c.url;
    }
}

// A role with a looping "idle" of 1 s and an "attack" played once over 0.5 s.
skeleton::SkeletonData role(const std::string& name) {
    skeleton::SkeletonData d;
    d.name = name;
    d.bones = {{.name = "root", .parent = -1, .rest = {}, .part = "", .drawOrder = 0}};
    d.animations = {{.name = "idle", .frames = 10, .frameRate = 10, .loop = true, .tracks = {}},
                    {.name = "attack", .frames = 5, .frameRate = 10, .loop = false, .tracks = {}}};
    // The tests look only at timing and configuration, so an atlas without parts and a tiny blank
    // image are enough.
    d.atlas = {.name = name, .subTextures = {}};
    d.atlasImage = platform::Bitmap(4, 4, 0);
    return d;
}

struct BoneClips : ::testing::Test {
    Ref<SkeletonExtendFactory> factory = makeRef<SkeletonExtendFactory>();
    Ref<GBoneClip> clip = CorePool::getInstance().getGBoneClip<GBoneClip>();

    void SetUp() override {
        factory->parseSkeleton(role("c101"));
        // Stored under the same name as the skeleton, which is also the name the clip takes from
        // role/c101.fca. mattack counts the ma entries, 0 to 2 here; there is no such count for
        // jumps, so that list stays empty.
        factory->addAnimationConfig("c101", {{"offsetX", 40},
                                             {"offsetY", 90},
                                             {"topy", 120},
                                             {"width", 60},
                                             {"height", 110},
                                             {"mattack", 3},
                                             {"ma0", 200},
                                             {"ma1", 450},
                                             {"ma2", 700}});
    }
    void TearDown() override {
        // An armature is on the shared world clock while its clip is in use. Without this,
        // advancing time in a later test would still run the figure.
        clip->dispose();
        releaseFrameKeeps();
    }
};

TEST_F(BoneClips, InitBuildsTheFigureFromItsConfig) {
    clip->init(factory, "role/c101.fca");
    EXPECT_EQ(clip->resName, "c101");
    EXPECT_EQ(clip->resID, 101);
    ASSERT_TRUE(clip->armature);
    EXPECT_TRUE(skeleton::WorldClock::clock().contains(clip->armature.get()));
    EXPECT_EQ(clip->getAnimation()->current(), "idle");
    EXPECT_EQ(clip->getDisplay()->x(), -40);
    EXPECT_EQ(clip->getDisplay()->y(), -90);
    EXPECT_EQ(clip->getInnerPosYDis(), 120);
    EXPECT_EQ(clip->getInnerWidth(), 60);
    EXPECT_EQ(clip->getInnerHeight(), 110);
    EXPECT_EQ(clip->getMoreAttack(), (std::vector<int32_t>{200, 450, 700}));
    EXPECT_TRUE(clip->getMoreJump().empty()) << "no jump count";

    clip->stop();
    EXPECT_FALSE(clip->getAnimation()->isPlaying());
    clip->play();
    EXPECT_TRUE(clip->getAnimation()->isPlaying());

    // Holding the old armature keeps its address from being reused by the new one, which would
    // make the check below meaningless.
    Ref<skeleton::Armature> first = clip->armature;
    clip->init(factory, "role/c101.fca");
    EXPECT_FALSE(skeleton::WorldClock::clock().contains(first.get())) << "a second init drops the first figure";
    EXPECT_TRUE(skeleton::WorldClock::clock().contains(clip->armature.get()));
}

TEST_F(BoneClips, LoopAndCompleteEventsReachTheCallbacksThatAreSet) {
    int loops = 0, ends = 0;
    clip->playOnceFunc = [&loops] { ++loops; };
    clip->init(factory, "role/c101.fca");
    // Just past the 1 s loop of idle, so its end is crossed exactly once. The 0.6 used below
    // passes the 0.5 s of attack in the same way.
    skeleton::WorldClock::clock().advanceTime(1.05);
    EXPECT_EQ(loops, 1);

    clip->playOverFunc = [&ends] { ++ends; };
    clip->playOnceFunc = nullptr;
    // The callbacks have changed since init, so the events are hooked up again before attack
    // plays.
    clip->addPlayOnceEvent();
    clip->getAnimation()->play("attack", 1);
    skeleton::WorldClock::clock().advanceTime(0.6);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(loops, 1);

    // An end that gives the clip back: the clip is reset and the armature leaves the clock.
    clip->playOverFunc = [this] { clip->dispose(); };
    clip->addPlayOnceEvent();
    // The clip drops its armature inside the callback, and this reference keeps the object alive
    // to ask the clock about it.
    Ref<skeleton::Armature> figure = clip->armature;
    clip->getAnimation()->play("attack", 1);
    skeleton::WorldClock::clock().advanceTime(0.6);
    EXPECT_TRUE(clip->active);
    EXPECT_EQ(clip->armature, nullptr);
    EXPECT_FALSE(skeleton::WorldClock::clock().contains(figure.get()));
    EXPECT_EQ(clip->res_url, "role/c101.fca");
    EXPECT_EQ(clip->resName, "c101");
    EXPECT_EQ(clip->getDisplay(), nullptr);
    EXPECT_EQ(clip->getAnimation(), nullptr);
    clip->play();  // without an armature nothing happens
}

TEST_F(BoneClips, WithoutSkeletonDataTheClipHasNoFigure) {
    clip->init(factory, "role/c999.fca");
    EXPECT_EQ(clip->armature, nullptr);
    EXPECT_EQ(clip->getDisplay(), nullptr);
    EXPECT_TRUE(clip->getMoreAttack().empty());
    // The id comes from the url alone, so it is set even though no figure could be built.
    EXPECT_EQ(clip->resID, 999);
}

}  // namespace
