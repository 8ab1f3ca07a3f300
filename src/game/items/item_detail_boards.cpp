/*
 * Opens the board that fits a thing known by its table row, converting the row to the data that
 * board takes. openDetail branches on the kind of board; only equipment needs a second choice,
 * which depends on the current view and leads to ItemTip or the side panel. The remaining methods
 * each serve a single board.
 */
#include "game/items/item_detail_boards.h"

#include "game/data/data_config.h"
#include "game/items/item_small_tip.h"
#include "game/items/item_tip.h"
#include "game/items/pack_tip.h"
#include "game/items/reward_tip.h"
#include "game/items/skill_info_tips.h"
#include "game/recruit/exchange_tips.h"
#include "game/shop/buy_tip.h"
#include "game/shop/pack_age_tip.h"
#include "platform/log.h"

namespace {
// The gift-pack board reads the contents of a table row, names and pictures already looked up.
GiftContents giftContentsOf(const ItemData& gift) {
    GiftContents contents;
    for (const GiftContent& c : gift.LiBao) {
        contents.LiBao.push_back(
            {.imageID = c.imageID, .name = c.name, .quality = c.quality, .code = c.code, .counts = c.counts});
    }
    return contents;
}
}  // namespace

ItemDetailBoards& ItemDetailBoards::getInstance() {
    static ItemDetailBoards instance;
    return instance;
}

void ItemDetailBoards::openDetail(const ItemDetail& detail) {
    if (!detail.row) return;
    switch (detail.board) {
        case DetailBoard::GiftPack:
            // A row that is not of the expected kind gives a null pointer, and no board opens.
            if (ItemData* gift = asItemData(detail.row))
                PackAgeTip::getInstance().initTip(giftContentsOf(*gift), PackAgeTip::TYPE3);
            return;
        case DetailBoard::HeroPreview:
            if (PetData* hero = asPetData(detail.row)) RewardTip::getInstance().initData(*hero);
            return;
        case DetailBoard::ItemSmall:
            ItemSmallTip::getInstance().initData(itemRecordOf(*detail.row));
            return;
        case DetailBoard::Equipment:
            break;
    }
    const DetailView view = currentView ? currentView() : DetailView::Other;
    const EquipmentBoard board = DataConfig::equipmentBoardFor(detail, view);
    if (board == EquipmentBoard::ItemTip) {
        ItemTip::getInstance().initData(itemRecordOf(*detail.row));
        return;
    }
    // The hook runs once before the panel changes and once after it is filled. The ItemTip branch
    // has already returned, so the hook does not run for it.
    if (aroundSidePanel) aroundSidePanel(board, false);
    PackTip& panel = PackTip::getInstance();
    // The panel is one shared instance, so its button texts are set on each opening, before the
    // record is handed over.
    panel.functionTxt1 = std::string(SIDE_PANEL_REPLACE);
    panel.functionTxt = std::string(SIDE_PANEL_TAKE_OFF);
    // The record is built from the table row and is no stack of the player's, so inventory pushes
    // do not change it. No hero wears it.
    const PackTip::Record record{.item = makeRef<ItemRecord>(itemRecordOf(*detail.row)), .hero = nullptr};
    // initData starts a panel that has not begun; one already under way gets the record through
    // setData.
    if (panel.initState == PackTip::NO_INIT) {
        panel.initData(record, PackTip::TYPE1);
    } else {
        panel.setData(record, PackTip::TYPE1);
    }
    if (aroundSidePanel) aroundSidePanel(board, true);
}

void ItemDetailBoards::openPurchase(TemplateData& row, int objType) {
    BuyTip::getInstance().openWith(BuyDetail::fromRow(row, objType), objType);
}

void ItemDetailBoards::openSkillInfo(PetData& hero) {
    SkillInfoTips::getInstance().open(hero);
}

void ItemDetailBoards::closeSkillInfo() {
    SkillInfoTips::getInstance().close();
}

void ItemDetailBoards::openExchange(const Ref<MeritGoods>& goods) {
    // Null goods open nothing. The entry must be in curInfo before init starts the board.
    if (!goods) return;
    ExchangeTips& board = ExchangeTips::getInstance();
    board.curInfo = ExchangeEntry::ofMerit(*goods);
    board.init();
}
