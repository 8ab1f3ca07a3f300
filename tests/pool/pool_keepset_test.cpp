/*
 * Checks how the pool decides which cached urls to keep: the ids it collects from a lineup, the id
 * it reads out of a url, and the release decision that combines them. The collectors return their
 * ids but can also change the keep-set stored in the pool, so the order of calls affects a later
 * isAbleDispose(). The Unloading tests share the singleton loader and clear its cache after each
 * test.
 */
#include <gtest/gtest.h>

#include "framework/pool/core_pool.h"
#include "framework/resources/load_manager.h"

namespace {

using Ids = std::vector<int32_t>;

LineUpResources hero(int16_t resID, int16_t icon,
                     std::optional<std::vector<LineUpResources::Skill>> skills = std::nullopt) {
    return {.gameID = 1, .resID = resID, .urlIconID = icon, .skill = std::move(skills)};
}

TEST(KeepSet, CollectorsKeepFirstAppearanceAndSkipAbsentIds) {
    CorePool pool;
    // Effect ids, traced: the first skill gives 5, its -1 is skipped, and its effect adds 8 and 7
    // while repeating 5; the second skill adds 9 and repeats 7. The effect's braces follow the
    // order of declaration, not the order in which the fields are read.
    TeamResList lineup = std::vector<LineUpResources>{
        hero(12, 400,
             std::vector<LineUpResources::Skill>{{.attackEffID = 5,
                                                  .attackProcessEffID = -1,
                                                  .effect = std::vector<LineUpResources::SkillEffect>{{7, 5, 8}}},
                                                 {.attackEffID = 9, .attackProcessEffID = 7, .effect = std::nullopt}}),
        hero(-1, 400), hero(13, 401), hero(12, -1)};
    // The resIDs 12, -1, 13, 12 shrink to 12, 13; an entry without a role still contributes its
    // icon.
    EXPECT_EQ(pool.getRoleIDByTitlePlayerData(lineup), (Ids{12, 13}));
    EXPECT_EQ(pool.getRoleIconIDByTitlePlayerData(lineup), (Ids{400, 401}));
    // attackEffID, attackProcessEffID, then isEffectID, isAttackEffID, resID of each effect; last 200 and 304.
    EXPECT_EQ(pool.getEffectIDByTitlePlayerData(lineup), (Ids{5, 8, 7, 9, 200, 304}));
    EXPECT_EQ(pool.getEffectIDByTitlePlayerData(std::nullopt), (Ids{200, 304}));
    EXPECT_EQ(pool.getRoleIDByTitlePlayerData(std::nullopt), Ids{});
}

TEST(KeepSet, ResourceIdOfAUrl) {
    struct Case {
        const char* url;
        int32_t id;
    };
    // The folder and the letters before the number must both match, or the id is -1. When the
    // pattern occurs twice the later one counts, giving 23, and "role/cx.fca" gives 0 rather than
    // -1.
    for (const Case& c :
         {Case{"effect/mag304.cconfig", 304}, Case{"role/c12.fca", 12}, Case{"ui/c12.fca", -1}, Case{"role/12.png", -1},
          Case{"effect/mag", -1}, Case{"effect/mag1/effect/mag23.cconfig", 23}, Case{"role/cx.fca", 0}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(CorePool::getRoleResID(c.url), c.id);
    }
}

struct Unloading : ::testing::Test {
    CorePool pool;
    LoadManager& loader = LoadManager::getInstance();
    void cache(const std::string& url) { loader.loadFileInfo[url] = url; }
    void TearDown() override { loader.loadFileInfo.clear(); }
};

TEST_F(Unloading, DisposeOneSourceByFilterSparesTheLineupAndTheFixedEffects) {
    pool.slots.currentLineup = [] { return TeamResList{std::vector<LineUpResources>{hero(12, 400)}}; };
    struct Case {
        const char* url;
        bool keep;
        bool released;
    };
    // A url without a role or effect id is released even with keep set, unlike in disposeEffect(),
    // which leaves ui urls cached.
    for (const Case& c :
         {Case{"effect/mag304.cconfig", true, false}, Case{"effect/mag304.cconfig", false, true},
          Case{"effect/mag77.cconfig", true, true}, Case{"role/c12.fca", true, false}, Case{"role/c13.fca", true, true},
          Case{"ui/c12.fca", true, true}, Case{"ui/login/bg.jpg", true, true}}) {
        SCOPED_TRACE(std::string(c.url) + (c.keep ? " keep" : ""));
        cache(c.url);
        pool.disposeOneSourceByFilter(c.url, c.keep);
        EXPECT_EQ(!loader.isCached(c.url), c.released);
        loader.loadFileInfo.clear();
    }
}

TEST_F(Unloading, IsAbleDisposeReadsTheKeepSetAsLastFilled) {
    pool.findNotDispose();
    EXPECT_FALSE(pool.isAbleDispose("effect/mag200.cconfig"));
    EXPECT_TRUE(pool.isAbleDispose("effect/mag201.cconfig"));
    // Collecting roles from no lineup replaces the stored keep-set, so 200 loses its protection
    // until the set is filled again.
    pool.getRoleIDByTitlePlayerData(std::nullopt);
    EXPECT_TRUE(pool.isAbleDispose("effect/mag200.cconfig"));
}

}  // namespace
