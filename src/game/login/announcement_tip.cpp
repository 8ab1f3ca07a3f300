#include "game/login/announcement_tip.h"

#include "framework/config/app_config.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/scene.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/scroll_controller.h"
#include "game/login/login_parts.h"
#include "platform/numbers.h"

AnnouncementTip& AnnouncementTip::getInstance() {
    static Ref<AnnouncementTip> instance = makeRef<AnnouncementTip>();
    return *instance;
}

void AnnouncementTip::toInit() {
    id = ANNOUNCE_ID;
    addMaskBG(3);
    panel_ = kit::plainBox(PANEL_W, PANEL_H, 0xF2EEE2, 0x9C8F6E);
    addChild(panel_);
    // The shared title ribbon straddles the panel's top edge, the title on it.
    titleBG_ = GBitmap::getGBitmap(Frames::getInstance().getTopTitleBG());
    titleBG_->setTouchable(false);
    titleBG_->setPosition((PANEL_W - titleBG_->width()) / 2, -16);
    addChild(titleBG_);
    auto title = login_parts::centredText("F61", "公 告", PANEL_W / 2, 0);
    title->setY(titleBG_->y() + (titleBG_->height() - title->textHeight()) / 2);
    addChild(title);
    // A long notice is dragged inside its area.
    Ref<GSprite> scrollContainer = makeRef<GSprite>();
    // "$" breaks the lines of server texts.
    std::string text = tipStr;
    for (char& c : text)
        if (c == '$') c = '\n';
    tips_ = kit::label("F205", text);
    tips_->setAutoSize(display::AutoSize::Vertical);
    tips_->setFieldSize(510, tips_->fieldHeight());
    tips_->setWordWrap(true);
    tips_->setPosition(40, 5);
    scrollContainer->addChild(tips_);
    scrollController_ = makeRef<ScrollController>();
    scrollController_->isShowBar = false;
    scrollController_->init(scrollContainer, AREA_W, AREA_H, Scene::getInstance().displayStage);
    scrollController_->setScrollContainerH(toInt32(tips_->textHeight() + 10));
    scrollController_->setPosition(15, 80);
    addChild(scrollController_);
    if (isShowBtn == 0) {
        cancleBtn_ = kit::button("确定", "F8", 184, 42);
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
    if (titleBG_) titleBG_->dispose();
    titleBG_ = nullptr;
    tips_ = nullptr;
    if (scrollController_) scrollController_->dispose();
    scrollController_ = nullptr;
    cancleBtn_ = nullptr;
    removeChildren();
    BasePopBoard::onDispose();
}
