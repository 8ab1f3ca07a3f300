/*
 * Checks how the frame and bone clip lists reuse clips and forget free ones, and which cached
 * sheets the bulk releases drop. The fixture's frame() takes a clip, gives it a url, marks that
 * url cached and may dispose the clip; a test then runs a release and compares isCached() with the
 * list counts. Each test has its own pool, but the loader is a singleton, so TearDown() empties
 * its cache.
 */
#include <gtest/gtest.h>

#include "framework/pool/core_pool.h"
#include "framework/resources/load_manager.h"

namespace {

// Stand-ins for the widgets' clips: what the lists read of them is `active`, `res_url` and `resID`, which a clip
// keeps after its dispose().
struct FrameClip : BaseObject {
    // True marks a clip as free, so onDispose() turns it back on.
    bool active = true;
    std::string res_url;
    // Stays -1 until init(), which also stores -1 when getRoleResID() finds no id in the url.
    int resID = -1;
    void init(const std::string& url) {
        res_url = url;
        resID = CorePool::getRoleResID(url);
    }
    void onDispose() override { active = true; }
};
struct BoneClip : FrameClip {};

struct Clips : ::testing::Test {
    CorePool pool;
    LoadManager& loader = LoadManager::getInstance();
    std::vector<Ref<FrameClip>> held;
    std::vector<Ref<FrameClip>> setUp;

    Ref<FrameClip> frame(const std::string& url, bool giveBack) {
        Ref<FrameClip> clip = pool.getGFrameClip<FrameClip>();
        clip->init(url);
        loader.loadFileInfo[url] = url;
        if (giveBack) clip->dispose();
        (giveBack ? setUp : held).push_back(clip);  // set-up keeps the free ones from being taken again
        return clip;
    }
    void TearDown() override { loader.loadFileInfo.clear(); }
};

TEST_F(Clips, TakesWalkTheListAndThePurgeForgetsFreeClips) {
    Ref<FrameClip> a = pool.getGFrameClip<FrameClip>();
    Ref<FrameClip> b = pool.getGFrameClip<FrameClip>();
    FrameClip* rawA = a.get();
    a->dispose();
    // A free clip that is still referenced elsewhere is passed over, so this Ref must go before
    // the next take can return the object.
    a.reset();
    Ref<FrameClip> reused = pool.getGFrameClip<FrameClip>();
    EXPECT_EQ(reused.get(), rawA) << "the dropped Ref left it free";
    std::weak_ptr<FrameClip> weakFree;
    {
        Ref<FrameClip> freed = pool.getGFrameClip<FrameClip>();
        weakFree = freed;
        freed->dispose();
    }
    // Three, not four: a's object was taken again as reused, and b and freed are the other two.
    EXPECT_EQ(pool.frameClipCount(), 3u);
    pool.disposeGFrameClipPool();
    EXPECT_EQ(pool.frameClipCount(), 2u) << "only the free one goes";
    EXPECT_TRUE(weakFree.expired());
    EXPECT_EQ(pool.boneClipCount(), 0u);
}

TEST_F(Clips, DisposeEffectReleasesOnlyUnsparedSheets) {
    frame("effect/mag304.cconfig", false);
    frame("effect/mag304.cconfig", true);
    Ref<FrameClip> other = frame("effect/mag77.cconfig", false);
    frame("ui/game/loading.cconfig", true);
    std::weak_ptr<FrameClip> weakOther = other;
    other.reset();
    setUp.clear();

    pool.disposeEffect();
    EXPECT_TRUE(loader.isCached("effect/mag304.cconfig"));
    EXPECT_FALSE(loader.isCached("effect/mag77.cconfig"));
    EXPECT_TRUE(loader.isCached("ui/game/loading.cconfig")) << "not an effect sheet";
    // Of the four clips only mag77's leaves the list. Both mag304 clips stay, the taken one and
    // the free one, because 304 is kept even without a lineup.
    EXPECT_EQ(pool.frameClipCount(), 3u);
    ASSERT_FALSE(weakOther.expired()) << "a taken clip stays valid for its holder";
    EXPECT_EQ(held.back()->res_url, "effect/mag77.cconfig");
    held.pop_back();
    EXPECT_TRUE(weakOther.expired()) << "and is destroyed, not handed out again, once the holder lets go";

    pool.disposeEffect(false);
    EXPECT_FALSE(loader.isCached("effect/mag304.cconfig"));
    // With sparing off both mag304 clips go too, even the taken one, which leaves the ui clip.
    EXPECT_EQ(pool.frameClipCount(), 1u);
}

TEST_F(Clips, DisposeRoleSourceSparesTheLineup) {
    // The resID of 12 is what spares role/c12.fca in the first release below.
    pool.slots.currentLineup = [] {
        return TeamResList{std::vector<LineUpResources>{{.gameID = 1, .resID = 12, .urlIconID = 1, .skill = {}}}};
    };
    std::vector<Ref<BoneClip>> made;
    for (const char* url : {"role/c12.fca", "role/c13.fca", "map/map20.jpg"}) {
        Ref<BoneClip> clip = pool.getGBoneClip<BoneClip>();
        clip->init(url);
        loader.loadFileInfo[url] = std::string(url);
        clip->dispose();
        made.push_back(clip);
    }
    made.clear();
    pool.disposeRoleSource();
    EXPECT_TRUE(loader.isCached("role/c12.fca"));
    EXPECT_FALSE(loader.isCached("role/c13.fca"));
    EXPECT_TRUE(loader.isCached("map/map20.jpg"));
    EXPECT_EQ(pool.boneClipCount(), 2u);
    pool.disposeRoleSource(false);
    EXPECT_FALSE(loader.isCached("role/c12.fca"));
    EXPECT_EQ(pool.boneClipCount(), 1u);
}

}  // namespace
