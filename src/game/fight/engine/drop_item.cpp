/*
 * Shows a dropped item's icon and carries it through two tweens in a row: a rise, then a flight to
 * the chest counter. init must come before runMove; the end of each tween calls the next stage,
 * and the last stage counts the item and disposes the icon. The tweens move only while update is
 * called.
 */
#include "game/fight/engine/drop_item.h"

#include "framework/tween/move_controller.h"
#include "framework/widgets/g_bitmap.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fight_records.h"
#include "game/home/title_ui.h"

void DropItem::init() {
    // Drops an earlier picture first, so that init can run again on the same icon.
    if (imageBit) imageBit->dispose();
    imageBit = GBitmap::getGBitmap(TitleUI::getIconGTexture(imageID));
    imageBit->setScale(ICON_SCALE);
    imageBit->setTouchable(false);
    addChild(imageBit);
    setTouchable(false);
}

void DropItem::runMove() {
    // Kept in a field because fly needs the end height again: from y 300 the icon rises to 200.
    this_y = y() - RISE;
    dropItemUpDown = takeRecord<MoveController>();
    dropItemUpDown->isBuff = false;
    dropItemUpDown->isAlpha = false;
    dropItemUpDown->addMoveController(selfRef<display::Node>(this), x(), this_y, RISE_MS,
                                      guarded(Handle<DropItem>(this), [](DropItem& d) { d.fly(); }));
}

void DropItem::fly() {
    // Puts the icon exactly on the end of the rise, so the flight starts from there.
    setPosition(x(), this_y);
    // The spring's tween has given itself back to the pool.
    dropItemUpDown = nullptr;
    dropItemMoves = takeRecord<MoveController>();
    dropItemMoves->isBuff = true;
    dropItemMoves->isAlpha = false;
    dropItemMoves->addMoveController(selfRef<display::Node>(this), CHEST_X, CHEST_Y, FLIGHT_MS,
                                     guarded(Handle<DropItem>(this), [](DropItem& d) { d.arrive(); }));
}

void DropItem::arrive() {
    dropItemMoves = nullptr;
    // Without a host nothing is counted, but the icon still goes away.
    if (FightHost* host = FightManager::getInstance().host) host->addChestCount();
    // Holds the icon until dispose has finished, as removing it from its parent may drop the last
    // other reference.
    Ref<DropItem> keep = selfRef(this);
    dispose();
}

void DropItem::update() {
    // A callback may end this icon, which drops both tweens: step each from a copy.
    if (Ref<MoveController> up = dropItemUpDown) up->update();
    if (Ref<MoveController> moves = dropItemMoves) moves->update();
}

void DropItem::onDispose() {
    // An icon ended in mid-flight stops its tweens too, so neither is left running for a released
    // icon.
    if (dropItemUpDown) dropItemUpDown->dispose();
    if (dropItemMoves) dropItemMoves->dispose();
    dropItemUpDown = dropItemMoves = nullptr;
    if (imageBit) imageBit->dispose();
    imageBit = nullptr;
    imageID = -1;
    num = 0;
    this_y = 0;
    removeFromParent();
    GSprite::onDispose();
}
