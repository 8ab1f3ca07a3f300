// What the top bar and the information board compute from the record and the stores.
#include <gtest/gtest.h>

#include <climits>

#include "framework/config/game_config.h"
#include "game/home/change_player_icon_tip.h"
#include "game/home/player_information_tip.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"

namespace {

// Sets up player, hero and item records in the shared singletons and checks what the bar and the
// information board derive from them: the hero dot, the line-up text, the summed power and the
// avatar choice dropped on logout. Heroes built here have all four partner places taken, so the
// partner rule cannot raise the dot until a test empties one.
Ref<HeroRecord> hero(int32_t gameID, int32_t level, int32_t inTeam, int32_t power = 0) {
    auto h = makeRef<HeroRecord>();
    h->gameID = gameID;
    h->level = level;
    h->isInTeam = inTeam;
    h->fightPower = power;
    h->petothercode = {1, 1, 1, 1};
    return h;
}

// The slot counts from 0 while stuffType counts from 1, hence the addition.
Ref<ItemRecord> gear(int32_t slot, int32_t requireLevel, int32_t quality) {
    auto item = makeRef<ItemRecord>();
    item->mainType = GameConfig::TYPE_ANTIQUE;
    item->stuffType = slot + 1;
    item->requireLevel = requireLevel;
    item->quality = quality;
    return item;
}

// Gives every dot test empty stores and partner slots that open at levels 10, 20, 30 and 40.
struct HeroDot : ::testing::Test {
    TitleUI& bar = TitleUI::getInstance();
    Inventory& store = PackUIView::getInstance().data;
    void SetUp() override {
        bar.data = PlayerRecord{};
        bar.data.petother = std::vector<int32_t>{10, 20, 30, 40};
        store.pets = std::vector<Ref<HeroRecord>>{};
        store.items = std::vector<Ref<ItemRecord>>{};
    }
};

// Pieces pile up in the pack from step to step, so each expectation also covers the earlier ones,
// and only the newest piece can turn the answer.
TEST_F(HeroDot, ALineUpHeroThatCouldWearBetterGearOrTakeAPartner) {
    Ref<HeroRecord> h = hero(1, 15, 0);
    h->equItemID[2] = {.code = 20030001, .imageID = 0, .quality = 3};
    store.pets->push_back(h);
    EXPECT_FALSE(bar.heroCondition()) << "no gear in the pack, every partner slot taken";
    store.items->push_back(gear(2, 20, 5));
    EXPECT_FALSE(bar.heroCondition()) << "better, but above the hero's level";
    store.items->push_back(gear(2, 10, 3));
    EXPECT_FALSE(bar.heroCondition()) << "not better than what the slot wears";
    store.items->push_back(gear(4, 99, 2));
    EXPECT_TRUE(bar.heroCondition()) << "an empty slot takes any piece, whatever its level";

    // Without gear, only the partner rule can light the dot from here on.
    store.items->clear();
    h->petothercode[1] = 0;
    EXPECT_FALSE(bar.heroCondition()) << "partner slot 1 opens at level 20";
    // Reaching the opening level exactly is enough.
    h->level = 20;
    EXPECT_TRUE(bar.heroCondition());
    // -1 means outside the line-up; the 0 used until now is a real position.
    h->isInTeam = -1;
    EXPECT_FALSE(bar.heroCondition()) << "only the line-up counts";
}

TEST(PlayerInformation, TheLineUpLineAndPowerCountOnlyHeroesInTheStore) {
    PlayerRecord record;
    record.expLevel = 25;
    record.inTeamResIDS = std::vector<TeamResEntry>(3);
    for (int i = 0; i < 3; ++i) (*record.inTeamResIDS)[static_cast<size_t>(i)].gameID = 7 + i;
    PackUIView::getInstance().data.pets = std::vector<Ref<HeroRecord>>{hero(7, 1, 0, 1000), hero(9, 1, 2, 250)};
    PlayerInformationTip& board = PlayerInformationTip::getInstance();
    // The board is a singleton that keeps a plain pointer to this local record, so the pointer is
    // cleared before the test returns.
    board.data = &record;
    EXPECT_EQ(board.lineUpText(), "可上阵英雄数量：3/4    英雄等级上限：25");
    EXPECT_EQ(board.linePower(), 1250) << "the missing hero 8 adds nothing";
    PackUIView::getInstance().data.pets =
        std::vector<Ref<HeroRecord>>{hero(7, 1, 0, INT32_MAX), hero(8, 1, 1, INT32_MAX), hero(9, 1, 2, 250)};
    // The sum is 4294967544, beyond 32 bits, so it has to be added up in 64 bits.
    EXPECT_EQ(board.linePower(), int64_t{INT32_MAX} * 2 + 250) << "huge powers from the server do not overflow";
    board.data = nullptr;
}

TEST(PlayerRecordLogout, ThePickedAvatarGoesWithTheAccount) {
    ChangePlayerIconTip::topitID = 105;
    ChangePlayerIconTip::topRes = "role/105.png";
    // The picked avatar lives in statics of another class, and resetting the bar's data must clear
    // those too, or the next account would start with the old pick.
    TitleUI::getInstance().updateData();
    EXPECT_EQ(ChangePlayerIconTip::topitID, 0);
    EXPECT_EQ(ChangePlayerIconTip::topRes, "");
}

}  // namespace
