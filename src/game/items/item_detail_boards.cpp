#include "game/items/item_detail_boards.h"

#include "platform/log.h"

ItemDetailBoards& ItemDetailBoards::getInstance() {
    static ItemDetailBoards instance;
    return instance;
}

void ItemDetailBoards::openDetail(const ItemDetail&) {
    notBuiltYet("items");
}

void ItemDetailBoards::openPurchase(TemplateData&, int) {
    notBuiltYet("items");
}

void ItemDetailBoards::openSkillInfo(PetData&) {
    notBuiltYet("items");
}
