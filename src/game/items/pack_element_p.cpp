/*
 * Gives a pooled cell its toggle on request, and on disposal gives up the four parts and empties
 * their references before the base class's turn, so that a reused cell does not keep old parts.
 */
#include "game/items/pack_element_p.h"

#include "framework/pool/core_pool.h"
#include "framework/widgets/g_select_button.h"
#include "framework/widgets/item_icon.h"
#include "framework/widgets/util.h"

void PackElementP::showSelectBtn(display::Point at) {
    selectBtn = CorePool::getInstance().getInstanceFromPool<GSelectButton>();
    selectBtn->init("48.png");
    selectBtn->setPosition(at.x, at.y);
    addChild(selectBtn);
}

void PackElementP::onDispose() {
    Util::disposeObject(imageBG);
    Util::disposeObject(image);
    Util::disposeObject(pname);
    Util::disposeObject(selectBtn);
    imageBG = nullptr;
    image = nullptr;
    pname = nullptr;
    selectBtn = nullptr;
    GSprite::onDispose();
}
