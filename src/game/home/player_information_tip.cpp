/*
 * Shows one player record on a pop-up board and carries an avatar choice back to the rest of the
 * client. setData stores the record and opens the board, toInit draws everything from that record,
 * and showOverHandler then attaches the taps. The picked avatar lives in
 * ChangePlayerIconTip::topitID, where 0 means no pick, and takes precedence over the record's
 * avatar. The portrait can be redrawn while the board stands, and the pick is sent to the server
 * and copied to the top bar when the board closes.
 */
#include "game/home/player_information_tip.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/net/core_manager.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_progress_bar.h"
#include "framework/widgets/g_text_field.h"
#include "game/campaign/my_home_handler.h"
#include "game/friends/find_friend_ui_view.h"
#include "game/home/change_player_icon_tip.h"
#include "game/home/home_view.h"
#include "game/home/ling_qu_li_pin_ma.h"
#include "game/home/options_tips.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "platform/utf8_text.h"

namespace {
constexpr double PANEL_W = 540, PANEL_H = 430, PORTRAIT_Y = 54, PORTRAIT_SIZE = 87;
constexpr double CHANGE_Y = 146, NAME_Y = 180, LEVEL_Y = 214, BAR_Y = 252, BAR_W = 320, ID_Y = 284, LINEUP_Y = 316;
// The buttons sit 70 from each side: the left one spans 70 to 220 and the right one 320 to 470.
constexpr double BUTTON_Y = 362, BUTTON_W = 150, BUTTON_H = 46, BUTTON_INSET = 70, LABEL_X = 110, VALUE_GAP = 8;
// The count with its "/4" and the blank after it, and the level at the end, stand out.
constexpr int32_t COUNT_FROM = 8, COUNT_TAIL = 3, LEVEL_FROM = 22;

// Several callers pass x = 0 and move the returned field afterwards, because its width is known
// only once the text is set.
Ref<GTextField> line(display::Container& board, std::string_view format, const std::string& text, double x, double y) {
    Ref<GTextField> field = kit::text(format, text);
    field->setTouchable(false);
    field->setPosition(x, y);
    board.addChild(field);
    return field;
}

// The node must already have its final text and size, since its width is read here.
void centre(display::Node& node, double y) {
    node.setPosition((PANEL_W - node.width()) / 2, y);
}
}  // namespace

PlayerInformationTip& PlayerInformationTip::getInstance() {
    static Ref<PlayerInformationTip> instance = makeRef<PlayerInformationTip>();
    return *instance;
}

// The board keeps a pointer to the record, not a copy, so the record must outlive the showing. The
// pointer is set before init because toInit reads it without a null check.
void PlayerInformationTip::setData(const PlayerRecord& record) {
    if (initState != NO_INIT) return;
    data = &record;
    init();
}

// With no pick the record is read, so data must then be set. An avatar that no message has written
// yet counts as 0.
int32_t PlayerInformationTip::portraitID() const {
    return ChangePlayerIconTip::topitID != 0 ? ChangePlayerIconTip::topitID : data->imageID.value_or(0);
}

// Answers 0 when there is no record or no line-up yet.
int64_t PlayerInformationTip::linePower() const {
    int64_t sum = 0;
    if (!data || !data->inTeamResIDS) return sum;
    for (const TeamResEntry& hero : *data->inTeamResIDS) {
        // A hero missing from the store adds nothing.
        if (Ref<HeroRecord> found = PackUIView::getInstance().getDataObjectByID(hero.gameID)) sum += found->fightPower;
    }
    return sum;
}

// Missing data is shown as zeros: without a record the text reads 0/4 heroes and level 0.
// buildTexts styles parts of this text by character position, so a change of wording here must be
// matched in COUNT_FROM, COUNT_TAIL and LEVEL_FROM.
std::string PlayerInformationTip::lineUpText() const {
    const size_t heroes = data && data->inTeamResIDS ? data->inTeamResIDS->size() : 0;
    return "可上阵英雄数量：" + std::to_string(heroes) + "/4" + "    英雄等级上限：" +
           std::to_string(data ? data->expLevel.value_or(0) : 0);
}

void PlayerInformationTip::toInit() {
    id = PLAYINFO_ID;
    addMaskBG(3);
    // The friend finder's text is hidden while this board stands, and onDispose shows it again.
    // The finder may not have built it, hence the test.
    if (auto& find = FindFriendUIView::getInstance().findTxt) find->setVisible(false);
    closeBtn = kit::boardFrame(*this, PANEL_W, PANEL_H, "玩家信息").closeBtn;
    changeTopit();
    buildTexts();
    buildButtons();
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(3);
    show();
}

void PlayerInformationTip::buildTexts() {
    changeText = kit::label("F629", "更换头像");
    // This label acts as a button: it opens the avatar picker, just as the portrait does.
    changeText->setTouchable(true);
    centre(*changeText, CHANGE_Y);
    addChild(changeText);
    Ref<GTextField> name = line(*this, "F614", data->name.value_or(""), 0, NAME_Y);
    Ref<GTextField> vip = line(*this, "F613", "VIP " + std::to_string(data->vipLevel.value_or(0)), 0, NAME_Y);
    // Name and VIP are centred as a pair with a gap of 16. With widths 100 and 60 the name starts
    // at (540 - 176) / 2 = 182 and the VIP text at 182 + 100 + 16 = 298.
    name->setX((PANEL_W - name->width() - vip->width() - 16) / 2);
    vip->setX(name->x() + name->width() + 16);
    Ref<GTextField> levelLabel = line(*this, "F614", "玩家等级", LABEL_X, LEVEL_Y);
    line(*this, "F615", std::to_string(data->expLevel.value_or(0)), LABEL_X + levelLabel->width() + VALUE_GAP, LEVEL_Y);
    Ref<GTextField> powerLabel = line(*this, "F614", "战力", PANEL_W / 2 + 40, LEVEL_Y);
    line(*this, "F615", std::to_string(linePower()), powerLabel->x() + powerLabel->width() + VALUE_GAP, LEVEL_Y);

    kit::barTrough(*this, (PANEL_W - BAR_W) / 2, BAR_Y, BAR_W);
    expBar = keep(CorePool::getInstance().getInstanceFromPool<GProgressBar>());
    expBar->init(GProgressBar::TYPE1, static_cast<int32_t>(BAR_W));
    const int64_t cur = data->cur_exp.value_or(0), max = data->max_exp.value_or(0);
    // Experience above the maximum is drawn as a full bar: 1200 of 1000 becomes 1000 of 1000. When
    // neither value has arrived, both are 0.
    expBar->setBar(cur >= max ? max : cur, max);
    expBar->setPosition((PANEL_W - BAR_W) / 2, BAR_Y);
    addChild(expBar);

    Ref<GTextField> idLine = line(*this, "F10", "玩家ID：" + data->newPlayerID.value_or(""), 0, ID_Y);
    centre(*idLine, ID_Y);
    const std::string lineUp = lineUpText();
    Ref<GTextField> limits = line(*this, "F128", lineUp, 0, LINEUP_Y);
    const size_t heroes = data->inTeamResIDS ? data->inTeamResIDS->size() : 0;
    TextFormat* strong = AppConfig::getAppLanFormat().get("F129");
    const auto digits = static_cast<int32_t>(std::to_string(heroes).size());
    // With 3 heroes the range runs from 8 to 8 + 3 + 1 = 12, the end not included, and covers the
    // count, "/4" and one blank.
    limits->setTextFormat(strong, COUNT_FROM, COUNT_FROM + COUNT_TAIL + digits);
    // 22 is the sum of 8 label characters, a one-digit count, "/4", four blanks and 7 more label
    // characters. The end is counted in characters because the string's size() would give UTF-8
    // bytes, three for each Chinese character.
    limits->setTextFormat(strong, LEVEL_FROM, static_cast<int32_t>(charCount(lineUp)));
    // Centred after the styling, so that the width measured is that of the finished line.
    centre(*limits, LINEUP_Y);
}

void PlayerInformationTip::buildButtons() {
    giftBtn = kit::button("礼品兑换", "F8", BUTTON_W, BUTTON_H);
    optionBtn = kit::button("系统设置", "F8", BUTTON_W, BUTTON_H);
    giftBtn->setPosition(BUTTON_INSET, BUTTON_Y);
    optionBtn->setPosition(PANEL_W - BUTTON_INSET - BUTTON_W, BUTTON_Y);
    // iOS has no gift code: the settings button takes the middle.
    if (AppConfig::PLATFORM_OS == AppConfig::IOS) {
        // The gift button is hidden rather than left out, because showOverHandler attaches a tap
        // to it on every platform. The settings button then stands at (540 - 150) / 2 = 195.
        giftBtn->setVisible(false);
        optionBtn->setX((PANEL_W - BUTTON_W) / 2);
    }
    addChild(giftBtn);
    addChild(optionBtn);
    setShowOptionTip(CoreManager::isHalvoraChannel() && SelectServerUIView::getInstance().hasUseCenterTip);
}

// Serves both the first build, when there is no old portrait, and a redraw after a pick. The old
// bitmap has to be released before the handle is overwritten, as nothing else here would release
// it.
void PlayerInformationTip::changeTopit() {
    if (portrait) {
        portrait->removeTouchListeners();
        portrait->dispose();
    }
    portrait = GBitmap::getGBitmap(TitleUI::getIconGTexture(portraitID()));
    portrait->setWidth(PORTRAIT_SIZE);
    portrait->setHeight(PORTRAIT_SIZE);
    portrait->setPosition((PANEL_W - PORTRAIT_SIZE) / 2, PORTRAIT_Y);
    portrait->setTouchable(true);
    addChild(portrait);
    // During the build the loading is not finished, and showOverHandler attaches the tap later. On
    // a redraw the old tap went away with the old bitmap, so the new one gets its own here.
    if (initLoadFinished) kit::onTap(*portrait, [] { ChangePlayerIconTip::getInstance().init(); });
}

// Does nothing while the board is closed. The dot is made on the first call of each showing and
// from then on is only shown or hidden, so repeated calls never stack up dots.
void PlayerInformationTip::setShowOptionTip(bool show) {
    if (!optionBtn) return;
    if (!optionDot_) {
        optionDot_ = GBitmap::getGBitmap(Frames::getInstance().getRedBall());
        optionDot_->setPosition(BUTTON_W - 14, -6);
        optionDot_->setTouchable(false);
        optionBtn->addChild(optionDot_);
    }
    optionDot_->setVisible(show);
}

void PlayerInformationTip::showOverHandler() {
    kit::onTap(*closeBtn, [this] { hide(); });
    kit::onTap(*optionBtn, [this] {
        // The settings take this board's place, whereas the gift code and the avatar picker open
        // without hiding it. Using this after the hide is sound because getInstance keeps a
        // reference to the instance.
        hide();
        OptionsTips::getInstance().init();
    });
    kit::onTap(*giftBtn, [] { LingQuLiPinMa::getInstance().init(); });
    kit::onTap(*portrait, [] { ChangePlayerIconTip::getInstance().init(); });
    kit::onTap(*changeText, [] { ChangePlayerIconTip::getInstance().init(); });
    initLoadOver();
    HomeView::getInstance().isMoving = false;
}

void PlayerInformationTip::onDispose() {
    // The pick reaches the server, the bar and the record when the board closes.
    if (const int32_t picked = ChangePlayerIconTip::topitID; picked != 0) {
        MyHomeHandler::getInstance().sendSetTopit(picked);
        // The top bar's picture name and its record are updated here directly, without waiting for
        // a reply from the server.
        TitleUI::getInstance().topID = "role/" + std::to_string(picked) + ".png";
        TitleUI::getInstance().data.imageID = picked;
    }
    // The portrait is redrawn in place, so it is not kept in the scope.
    if (portrait) portrait->dispose();
    // Must follow the portrait's release, since it drops the last handle this board has to it.
    static_cast<PlayerInformationShowing&>(*this) = {};
    removeChildren();
    if (auto& find = FindFriendUIView::getInstance().findTxt) find->setVisible(true);
    HomeView::getInstance().isMoving = true;
    // With the pointer cleared, linePower and lineUpText fall back to their zero answers, and no
    // stale record is read after the close.
    data = nullptr;
    BasePopBoard::onDispose();
}
