/*
 * Builds a notice board from tipStr and isShowBtn, which have to be set before toInit reads them.
 * toInit lays out the wrapped text in a scroll area and adds the button only when isShowBtn is 0;
 * showOverHandler then makes that button close the board, and update drives the scrolling.
 * onDispose resets both inputs, so they must be set again for each opening.
 */
#include "game/login/announcement_tip.h"

#include "framework/config/app_config.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/scene.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/scroll_controller.h"
#include "platform/numbers.h"

AnnouncementTip& AnnouncementTip::getInstance() {
    static Ref<AnnouncementTip> instance = makeRef<AnnouncementTip>();
    return *instance;
}

void AnnouncementTip::toInit() {
    id = ANNOUNCE_ID;
    addMaskBG(3);
    // The bulletin closes only through its button.
    panel_ = kit::boardFrame(*this, PANEL_W, PANEL_H, "公 告", false).page;
    // A long notice is dragged inside its area.
    Ref<GSprite> scrollContainer = makeRef<GSprite>();
    // "$" breaks the lines of server texts.
    std::string text = tipStr;
    for (char& c : text)
        if (c == '$') c = '\n';
    tips_ = kit::label("F205", text);
    tips_->setAutoSize(display::AutoSize::Vertical);
    // Width and word wrap are set before textHeight() is read for the scroll range, because
    // wrapping decides how many lines there are.
    tips_->setFieldSize(510, tips_->fieldHeight());
    tips_->setWordWrap(true);
    tips_->setPosition(40, 5);
    scrollContainer->addChild(tips_);
    scrollController_ = makeRef<ScrollController>();
    scrollController_->isShowBar = false;
    scrollController_->init(scrollContainer, AREA_W, AREA_H, Scene::getInstance().displayStage);
    scrollController_->updateScroll();
    // The label starts 5 below the container's top, so adding 10 leaves 5 under the text: a text
    // 400 high gives 410.
    scrollController_->setScrollContainerH(toInt32(tips_->textHeight() + 10));
    scrollController_->setPosition(15, 80);
    addChild(scrollController_);
    if (isShowBtn == 0) {
        cancleBtn_ = kit::button("确定", "F8", 184, 42);
        // At 184 wide, starting 92 left of the middle centres it: x runs from 208 to 392 of 600.
        cancleBtn_->setPosition(PANEL_W / 2 - 92, PANEL_H - 62);
        addChild(cancleBtn_);
    }
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(3);
    show();
}

void AnnouncementTip::showOverHandler() {
    if (cancleBtn_) {
        cancleBtn_->addTouchListener([this](display::TouchEvent& touch) {
            if (touch.phase != display::TouchPhase::Ended) return;
            touch.stopPropagation();
            hide(0);
        });
    }
    initLoadOver();
}

void AnnouncementTip::update() {
    BasePopBoard::update();
    if (scrollController_) scrollController_->update();
}

void AnnouncementTip::onDispose() {
    tipStr.clear();
    isShowBtn = 1;
    panel_ = nullptr;
    tips_ = nullptr;
    if (scrollController_) scrollController_->dispose();
    scrollController_ = nullptr;
    cancleBtn_ = nullptr;
    removeChildren();
    BasePopBoard::onDispose();
}
