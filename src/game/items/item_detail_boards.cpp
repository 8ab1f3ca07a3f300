#include "game/items/item_detail_boards.h"

#include "game/shop/buy_tip.h"
#include "platform/log.h"

ItemDetailBoards& ItemDetailBoards::getInstance() {
    static ItemDetailBoards instance;
    return instance;
}

void ItemDetailBoards::openDetail(const ItemDetail&) {
    notBuiltYet("items");
}

void ItemDetailBoards::openPurchase(TemplateData& row, int objType) {
    BuyTip::getInstance().openWith(BuyDetail::fromRow(row, objType), objType);
}

void ItemDetailBoards::openSkillInfo(PetData&) {
    notBuiltYet("items");
}

void ItemDetailBoards::closeSkillInfo() {
    notBuiltYet("items");
}
