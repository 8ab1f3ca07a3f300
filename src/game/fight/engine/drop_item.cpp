#include "game/fight/engine/drop_item.h"

#include "platform/log.h"

void DropItem::init() {
    notBuiltYet("game/fight/engine");
}

void DropItem::runMove() {
    notBuiltYet("game/fight/engine");
}
