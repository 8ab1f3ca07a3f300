/*
 * Checks which detail board opens for an item code and which row that board shows. The fixture
 * fills the tables through the DataConfig parsers, then the tests ask chooseItemDetail for board
 * and row and pass the result on to the choice of equipment board. A hero card is shown as its
 * hero, so the row can be of another kind than the code suggests.
 */
#include "framework/config/game_config.h"
#include "store_fixture.h"

namespace {

// Extends the shared store fixture with a few linked rows: the pack 11030001 names drop group 7,
// which holds the sword 20010001, and the card 10010012 names hero 12. The card 10010013 names
// hero 13, who has no row.
class Detail : public DataStore {
  protected:
    void SetUp() override {
        // The base set-up comes first so that the rows below are parsed into the store it
        // prepares.
        DataStore::SetUp();
        // The x_initial cell of 300 appears as 3 where the description has an X.
        DataConfig::parseSkillDatas(table({{"id", "skill_id", "skill_name", "description", "x_initial"},
                                           {"1", "500", "斩击", "造成X点伤害", "300"}}));
        DataConfig::parseEquipDatas(table({{"id", "name", "armor_type", "att1", "att2", "att3", "att4", "att5"},
                                           {"20010001", "铁剑", "1", "-1", "-1", "-1", "-1", "-1"},
                                           {"20080001", "勇气徽章", "10", "-1", "-1", "-1", "-1", "-1"},
                                           {"29000001", "红晶", "21", "-1", "-1", "-1", "-1", "-1"}}));
        // Drop rows are parsed before the items because a pack is filled from them, just as the
        // skills come before the heroes that use them.
        DataConfig::parseDropGiftDatas(table({{"drop_group", "drop_id", "drop_num"}, {"7", "20010001", "1"}}));
        DataConfig::parseItemDatas(table({{"code", "name", "value1"},
                                          {"11030001", "礼包", "7"},
                                          {"10010012", "阿强卡", "12"},
                                          {"10010013", "无主卡", "13"},
                                          {"10020002", "药水", "0"}}));
        DataConfig::parsePetDatas(table({{"id", "name", "skill1", "skill2"}, {"12", "阿强", "500", "-1"}}));
    }
};

// The leading digit separates items (1) from equipment (2), and for items the first four digits
// refine it: 1103 is a pack, 1001 a hero card. The rest of the known items get the small board. A
// code without a row gives no detail, and neither does a card without its hero or a bare hero id
// such as 12.
TEST_F(Detail, TheBoardFollowsTheKindAndPrefixOfTheCode) {
    struct Case {
        int code;
        std::optional<DetailBoard> board;
        int rowType;
    } cases[] = {
        {11030001, DetailBoard::GiftPack, GameConfig::TYPE_ITEM},
        {10010012, DetailBoard::HeroPreview, GameConfig::TYPE_PET},
        {10020002, DetailBoard::ItemSmall, GameConfig::TYPE_ITEM},
        {20010001, DetailBoard::Equipment, GameConfig::TYPE_ANTIQUE},
        {29000001, DetailBoard::Equipment, GameConfig::TYPE_ANTIQUE},
        {10010013, std::nullopt, 0},  // a card without its hero
        {10019999, std::nullopt, 0},
        {20019999, std::nullopt, 0},
        {30000001, std::nullopt, 0},
        {12, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        std::optional<ItemDetail> detail = DataConfig::chooseItemDetail(c.code);
        ASSERT_EQ(detail.has_value(), c.board.has_value()) << c.code;
        // Reached for codes that are expected to have no board; there is no row to compare.
        if (!detail) continue;
        EXPECT_EQ(detail->board, *c.board) << c.code;
        // For the card this is the kind of the hero's row, which shows that the card's own row has
        // been replaced.
        EXPECT_EQ(detail->row->mainType, c.rowType) << c.code;
    }
}

// The boards need more than the bare row: the pack has its contents by name and the hero has skill
// texts with the number filled in. skillInfoHero goes from a card to the same hero object and
// gives null for a potion or a piece of equipment.
TEST_F(Detail, ContentsAndSkillsAreFilledForTheirBoards) {
    ItemData* pack = asItemData(DataConfig::chooseItemDetail(11030001)->row);
    ASSERT_EQ(pack->LiBao.size(), 1u);
    EXPECT_EQ(pack->LiBao[0].name, "铁剑");
    PetData* hero = asPetData(DataConfig::chooseItemDetail(10010012)->row);
    EXPECT_EQ(hero->skill[0].desp, "造成3点伤害");
    EXPECT_EQ(DataConfig::skillInfoHero(10010012), hero);
    EXPECT_EQ(DataConfig::skillInfoHero(10020002), nullptr);
    EXPECT_EQ(DataConfig::skillInfoHero(20010001), nullptr);
}

// The board depends on the item and on the open view together. The badge 20080001 gets a side
// panel on both the hero and the line-up screen, but on the latter other boards are closed first.
// The sword gets its panel on the hero screen only.
TEST_F(Detail, EquipmentBoardByCurrentView) {
    struct Case {
        int code;
        DetailView view;
        EquipmentBoard board;
    } cases[] = {
        {20010001, DetailView::HeroScreen, EquipmentBoard::SidePanel},
        {20080001, DetailView::HeroScreen, EquipmentBoard::SidePanel},
        {20080001, DetailView::LineUpScreen, EquipmentBoard::SidePanelAfterClosingBoards},
        {20080001, DetailView::Other, EquipmentBoard::ItemTip},
        {29000001, DetailView::LineUpScreen, EquipmentBoard::ItemTip},  // a crystal is no badge here
        {20010001, DetailView::LineUpScreen, EquipmentBoard::ItemTip},
    };
    for (const Case& c : cases) {
        std::optional<ItemDetail> detail = DataConfig::chooseItemDetail(c.code);
        // Stops the test before the dereference below if a code has no detail.
        ASSERT_TRUE(detail) << c.code;
        EXPECT_EQ(DataConfig::equipmentBoardFor(*detail, c.view), c.board) << c.code;
    }
}

// The purchase kind is not simply the row's main type. The pack is stored as TYPE_ITEM but bought
// as TYPE_GIFT, and the potion, also TYPE_ITEM, gives 0.
TEST_F(Detail, PurchaseKindOfARow) {
    struct Case {
        int code;
        int objType;
    } cases[] = {
        {11030001, GameConfig::TYPE_GIFT},
        {10020002, 0},
        {20010001, GameConfig::TYPE_ANTIQUE},
        {10010012, GameConfig::TYPE_PET},  // the hero row, not the card's
    };
    for (const Case& c : cases) {
        // The lookup already swaps a card for its hero, so shopObjType receives the hero row and
        // answers TYPE_PET.
        TemplateData* row = DataConfig::getItemData(c.code);
        ASSERT_NE(row, nullptr) << c.code;
        EXPECT_EQ(DataConfig::shopObjType(*row), c.objType) << c.code;
    }
}

}  // namespace
