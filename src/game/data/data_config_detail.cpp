/*
 * Turns a code into the board that should show it and the row that board needs. The choosing
 * functions return their answer without opening anything, though they may fill the shared gift or
 * hero row on the way. getEquipByCode, getShop and getSkillInfoByCode pass the result to
 * ItemDetailBoards and do nothing when no row is found.
 */
#include "framework/config/game_config.h"
#include "game/data/data_config.h"
#include "game/items/item_detail_boards.h"

namespace {

// The hero that a hero card grants, skills filled; null for any other code.
PetData* cardHero(ItemData& card) {
    // For a card, drop holds the hero's code; both callers test the card prefix before they come
    // here.
    PetData* hero = DataConfig::getPetByID(card.drop);
    return hero ? DataConfig::setSkill(hero) : nullptr;
}

}  // namespace

std::optional<ItemDetail> DataConfig::chooseItemDetail(int code) {
    switch (getTypeByCode(code)) {
        case GameConfig::TYPE_ITEM: {
            ItemData* item = findItemRow(code);
            if (!item) return std::nullopt;
            // Code 11030005 has type 1 and prefix 1103, so it becomes a gift pack; an item with
            // neither special prefix falls through to the small board.
            int prefix = getPrefixByCode(code);
            if (prefix == GIFT_PREFIX) return ItemDetail{DetailBoard::GiftPack, getGiftByID(item), false};
            if (prefix == PET_CARD_PREFIX) {
                PetData* hero = cardHero(*item);
                if (!hero) return std::nullopt;
                return ItemDetail{DetailBoard::HeroPreview, hero, false};
            }
            return ItemDetail{DetailBoard::ItemSmall, item, false};
        }
        case GameConfig::TYPE_ANTIQUE: {
            EquipData* equip = findEquipRow(code);
            if (!equip) return std::nullopt;
            return ItemDetail{DetailBoard::Equipment, equip, equip->stuffType == BADGE_STUFF_TYPE};
        }
        default:
            return std::nullopt;
    }
}

EquipmentBoard DataConfig::equipmentBoardFor(const ItemDetail& detail, DetailView current) {
    // Tested first, so on the hero screen a badge gets the plain side panel too.
    if (current == DetailView::HeroScreen) return EquipmentBoard::SidePanel;
    // Only a badge counts here, not a crystal.
    if (detail.isBadge && current == DetailView::LineUpScreen) return EquipmentBoard::SidePanelAfterClosingBoards;
    return EquipmentBoard::ItemTip;
}

int DataConfig::shopObjType(const TemplateData& row) {
    switch (row.mainType) {
        case GameConfig::TYPE_ITEM:
            // A hero card doesn't reach this case, because getItemData has already replaced it
            // with the hero's row, which carries TYPE_PET.
            return getPrefixByCode(row.code) == GIFT_PREFIX ? GameConfig::TYPE_GIFT : 0;
        case GameConfig::TYPE_ANTIQUE:
            return GameConfig::TYPE_ANTIQUE;
        case GameConfig::TYPE_PET:
            return GameConfig::TYPE_PET;
        default:
            return 0;
    }
}

PetData* DataConfig::skillInfoHero(int code) {
    if (getTypeByCode(code) != GameConfig::TYPE_ITEM) return nullptr;
    ItemData* item = findItemRow(code);
    if (!item || getPrefixByCode(code) != PET_CARD_PREFIX) return nullptr;
    return cardHero(*item);
}

void DataConfig::getEquipByCode(int code) {
    if (std::optional<ItemDetail> detail = chooseItemDetail(code)) ItemDetailBoards::getInstance().openDetail(*detail);
}

void DataConfig::getShop(int code) {
    // Unlike chooseItemDetail, this path doesn't call setSkill on a hero.
    TemplateData* row = getItemData(code);
    if (!row) return;
    ItemDetailBoards::getInstance().openPurchase(*row, shopObjType(*row));
}

void DataConfig::getSkillInfoByCode(int code) {
    if (PetData* hero = skillInfoHero(code)) ItemDetailBoards::getInstance().openSkillInfo(*hero);
}
