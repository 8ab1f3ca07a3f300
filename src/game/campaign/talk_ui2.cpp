/*
 * Builds and runs the stage challenge board as one shared instance. initData stores the stage and
 * starts the load, onLoaded builds the parts from the loaded pictures, and showOverHandler
 * connects the taps once the board is up. Fight, sweep and VIP taps do nothing but hide the board
 * with a code; hideOverHandler then acts on that code, so requests go out as the board leaves. A
 * reset instead keeps the board open and takes two steps, a question to the server and then a
 * confirmation. onDispose clears the fields so the next stage starts from nothing.
 */
#include "game/campaign/talk_ui2.h"

#include <cmath>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/game_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_files_group.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/system_prompt.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/util.h"
#include "game/campaign/my_home_handler.h"
#include "game/campaign/wipe_out.h"
#include "game/data/data_config.h"
#include "game/events/exercise_handler.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/shop/vip_view.h"

namespace {
// The board's pictures, in load order.
enum Picture {
    // These values index both FILES and the load result, so a new picture needs the same place in
    // the enum and in the array.
    CLOSE,
    SWEEP,
    ENERGY,
    HERO_EXP,
    RESET,
    PLAYER_EXP,
    TICKET,
    FIGHT,
    STAR,
    STAR_BACK,
    LOWER_PANEL,
    UPPER_PANEL,
    EXP_LABEL,
    FIRST_LABEL,
    SECOND_LABEL,
    // Sizes FILES. A path too many fails to compile, but one too few leaves a null pointer at the
    // end.
    PICTURES
};
// Matched by position, not by the number in the name: STAR is index 8 but loads icon16.
const char* const FILES[PICTURES] = {
    "ui/game/icons/icon0_task2.png",  "ui/game/icons/icon1_task2.png",  "ui/game/icons/icon2_task2.png",
    "ui/game/icons/icon3_task2.png",  "ui/game/icons/icon4_task2.png",  "ui/game/icons/icon5_task2.png",
    "ui/game/icons/icon6_task2.png",  "ui/game/icons/icon7_task2.png",  "ui/game/icons/icon16_task2.png",
    "ui/game/icons/icon17_task2.png", "ui/game/icons/icon18_task2.png", "ui/game/icons/icon19_task2.png",
    "ui/game/icons/icon9_task2.png",  "ui/game/icons/icon8_task2.png",  "ui/game/icons/icon10_task2.png"};

constexpr double PANEL_X = 22, UPPER_Y = 58, UPPER_H = 130, LOWER_Y = 192, PANEL_W = 713, LOWER_H = 294;
constexpr double INFO_X = 150, NAME_Y = 72, DESP_Y = 108, COST_Y = 146;
constexpr double STAR_GAP = 30, STAR_PITCH = 34, STAR_SCALE = 1.3;
constexpr double STRIP_Y = 246, REWARD_LABEL_Y = 290, REWARD_Y = 330, REWARD_X = 40, REWARD_AREA_W = 534;
constexpr double REWARD_PITCH = 90, REWARD_FIRST = 92;
constexpr double RIGHT_X = 596, SWEEP_PANEL_Y = 204, SWEEP_BTN_Y = 290, FIGHT_Y = 358;
constexpr double SWEEP_PANEL_W = 136, SWEEP_PANEL_H = 74;
constexpr double ICON = 87;

TextFormat* format(const char* key) {
    return AppConfig::getAppLanFormat().get(key);
}

Ref<GTextField> text(const char* key, const std::string& value, double x, double y, display::Container& parent) {
    Ref<GTextField> field =
        Util::getGTextField(static_cast<int32_t>(x), static_cast<int32_t>(y), 400, 30, format(key), &parent);
    field->setText(value);
    field->setTouchable(false);
    return field;
}

Ref<GBitmap> picture(const Ref<GTexture>& texture, double x, double y, display::Container& parent) {
    Ref<GBitmap> image = GBitmap::getGBitmap(texture);
    image->setPosition(x, y);
    // Decoration must not catch taps. The reward icons need them, so buildRewards makes those
    // without this helper.
    image->setTouchable(false);
    parent.addChild(image);
    return image;
}

// Pooled buttons are reused, so init2 has to set the texture before the button is placed;
// onDispose disposes them.
Ref<GBitmapSimpleButton> button(const Ref<GTexture>& texture, double x, double y, display::Container& parent) {
    Ref<GBitmapSimpleButton> b = CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>();
    b->init2(texture);
    b->setPosition(x, y);
    parent.addChild(b);
    return b;
}

}  // namespace

TalkUI2& TalkUI2::getInstance() {
    static Ref<TalkUI2> instance = makeRef<TalkUI2>();
    return *instance;
}

std::string TalkUI2::nameLine(const StagePoint& stage) {
    switch (stage.type) {
        case 0:
            return stage.mapName;
        case 1:
            return stage.mapName + "（困难）";
        case 2:
            return stage.mapName + "（活动）";
        default:
            return "";
    }
}

// A type 0 stage that can be fought, with wipeOrNot 1, allCount 1 and three stars passes; with two
// stars it fails. Tickets and the feature's opening level are not checked here; the level is
// checked in hideOverHandler.
bool TalkUI2::sweepAllowed(const StagePoint& stage) {
    return stage.wipeOrNot == 1 && stage.isCanFight && stage.allCount > 0 && stage.type != 2 && stage.starLevel == 3;
}

// For a type 0 stage with allCount 0 that can be fought, firstFight 0 gives true and firstFight -1
// gives false.
bool TalkUI2::showsFirstLabel(const StagePoint& stage) {
    return stage.type == 0 && stage.allCount <= 0 && !(stage.isCanFight && stage.firstFight == -1);
}

int32_t TalkUI2::ticketCount() {
    int32_t count = 0;
    // A missing inventory list counts as no tickets.
    if (const auto& items = PackUIView::getInstance().data.items) {
        for (const Ref<ItemRecord>& item : *items) {
            if (item->code == AUTO_ITEM) count = item->counts;
        }
    }
    return count;
}

void TalkUI2::initData(const Ref<StagePoint>& record) {
    if (initState != NO_INIT || !record) return;
    // Set before init, because onLoaded builds nothing while data is null. Refusing a null record
    // above lets the build methods use data unchecked.
    data = record;
    init();
}

void TalkUI2::toInit() {
    id = FIGHTTIP_ID;
    addMaskBG(3);
    // Kept so that onDispose can dispose the load group along with the board.
    group_ = LoadFilesGroup::startFor(*this, &TalkUI2::onLoaded, FILES, ATLAS);
}

void TalkUI2::onLoaded(const Ref<LoadFile>& result) {
    // The board may have been closed while the files loaded, so its state is checked again. The
    // result goes to overLoadFile either way, and after build, which takes its textures from it.
    if (isOpen() && data && !initLoadFinished && showState == SHOW_NO) build(result);
    overLoadFile(result);
}

void TalkUI2::build(const Ref<LoadFile>& result) {
    id = FIGHTTIP_ID;
    const kit::Frame frame = kit::boardFrame(*this, W, H, "挑战", true, result->result<GTexture>(CLOSE));
    // The page texture belongs to this board and not to the load result, so onDispose has to
    // dispose it.
    ownTextures_.push_back(frame.page->getGTextrue());
    closeBtn_ = frame.closeBtn;
    buildUpper(result);
    buildLower(result);
    buildRight(result);
    // Runs after buildUpper, which creates the reset button. The button returns just below for a
    // stage with isReset 1 and its attempts used up: curCount 3 of count 3 shows it, 2 of 3 does
    // not.
    setFightNum();
    // After setFightNum, which hides it.
    if (resetBtn_) resetBtn_->setVisible(data->curCount >= data->count && data->isReset == 1);
    // With the pivot in the middle, the position below centres the board on the screen.
    setPivot(W / 2, H / 2);
    setPosition(AppConfig::AppHALFW, AppConfig::AppHALFH);
    addToLayer(3);
    show();
}

void TalkUI2::buildUpper(const Ref<LoadFile>& result) {
    Ref<GBitmap> panel = picture(result->result<GTexture>(UPPER_PANEL), PANEL_X, UPPER_Y, *this);
    panel->setWidth(PANEL_W);
    panel->setHeight(UPPER_H);
    // The icon is centred in the panel's height: 58 + (130 - 87) / 2 = 79.5.
    Ref<GBitmap> icon = picture(TitleUI::getIconGTexture(data->fightImgID), 40, UPPER_Y + (UPPER_H - ICON) / 2, *this);
    icon->setWidth(ICON);
    icon->setHeight(ICON);
    nameText_ = text("F118", nameLine(*data), INFO_X, NAME_Y, *this);
    if (data->starLevel > 0) {
        // Measured from the name's width, so the name must be set first. Three stars then stand at
        // x + 4, x + 38 and x + 72.
        const double x = INFO_X + nameText_->width() + STAR_GAP;
        Ref<GBitmap> back = picture(result->result<GTexture>(STAR_BACK), x, NAME_Y - 6, *this);
        for (int32_t i = 0; i < data->starLevel; ++i) {
            Ref<GBitmap> star = picture(result->result<GTexture>(STAR), x + 4 + STAR_PITCH * i, NAME_Y - 4, *this);
            star->setScale(STAR_SCALE);
        }
    }
    text("F118", data->desp, INFO_X, DESP_Y, *this);
    Ref<GTextField> cost = text("F629", "消耗", INFO_X, COST_Y, *this);
    Ref<GBitmap> energy = picture(result->result<GTexture>(ENERGY), INFO_X + cost->width() + 4, COST_Y - 4, *this);
    Ref<GTextField> value =
        text("F118", std::to_string(data->consumeEnergy), energy->x() + energy->width() + 4, COST_Y, *this);
    costEndX_ = value->x() + value->width() + 30;
    resetBtn_ = button(result->result<GTexture>(RESET), INFO_X + 380, COST_Y - 8, *this);
    resetBtn_->setScale(0.8);
}

void TalkUI2::buildLower(const Ref<LoadFile>& result) {
    Ref<GBitmap> panel = picture(result->result<GTexture>(LOWER_PANEL), PANEL_X, LOWER_Y, *this);
    panel->setWidth(PANEL_W);
    panel->setHeight(LOWER_H);
    picture(result->result<GTexture>(EXP_LABEL), 40, LOWER_Y + 10, *this);
    double x = 40;
    const std::pair<const char*, Ref<GTexture>> words[] = {{"经验", result->result<GTexture>(PLAYER_EXP)},
                                                           {"英雄经验", result->result<GTexture>(HERO_EXP)},
                                                           {"金币", Frames::getInstance().getGoldImg()}};
    // Paired with words by index, so both arrays must keep the same order: exp goes with the
    // player's label, obtainExp with the heroes'.
    const int32_t values[] = {data->exp, data->obtainExp, data->obtainGold};
    for (size_t i = 0; i < 3; ++i) {
        Ref<GTextField> word = text("F4", words[i].first, x, STRIP_Y, *this);
        Ref<GBitmap> icon = picture(words[i].second, word->x() + word->width() + 4, STRIP_Y - 2, *this);
        Ref<GTextField> value = text("F4", std::to_string(values[i]), icon->x() + icon->width() + 4, STRIP_Y, *this);
        // The next group starts 26 behind this value, so a long number pushes the rest along
        // instead of running into it.
        x = value->x() + value->width() + 26;
    }
    picture(result->result<GTexture>(showsFirstLabel(*data) ? FIRST_LABEL : SECOND_LABEL), 40, REWARD_LABEL_Y, *this);
    buildRewards();
}

void TalkUI2::buildRewards() {
    // Rewards without item data are dropped before the layout, so they leave no gap in the row.
    // The pointers lead into data->rewards and must not outlive this call.
    std::vector<const StageReward*> shown;
    for (const StageReward& reward : data->rewards) {
        if (DataConfig::getItemData(reward.itemCode)) shown.push_back(&reward);
    }
    const size_t n = shown.size();
    double first = REWARD_X + REWARD_FIRST;
    // Up to three icons are centred: two make a row of 90 + 87 = 177 and start at 40 + (534 - 177)
    // / 2 = 218.5. From four on, the row starts at 132.
    if (n >= 1 && n <= 3) {
        const double row = REWARD_PITCH * static_cast<double>(n - 1) + ICON;
        first = REWARD_X + (REWARD_AREA_W - row) / 2;
    }
    for (size_t i = 0; i < n; ++i) {
        Ref<GBitmap> icon = GBitmap::getGBitmap(TitleUI::getIconGTexture(shown[i]->itemImageID.value_or(0)));
        icon->setWidth(ICON);
        icon->setHeight(ICON);
        icon->setPosition(first + REWARD_PITCH * static_cast<double>(i), REWARD_Y);
        icon->setTouchable(true);
        addChild(icon);
        rewardIcons_.push_back(icon);
        // The code is captured by value, since shown is gone by the time of a tap.
        kit::onTap(*icon, [code = shown[i]->itemCode] { DataConfig::getEquipByCode(code); });
    }
}

void TalkUI2::buildRight(const Ref<LoadFile>& result) {
    // Otherwise sweepBtn_ and ticketText_ stay null, which showOverHandler and onDispose allow
    // for.
    if (sweepAllowed(*data)) {
        // Light, under the board's dark text format.
        auto backing = makeRef<display::Quad>(SWEEP_PANEL_W, SWEEP_PANEL_H, 0xDCD2BA);
        backing->setPosition(RIGHT_X - 8, SWEEP_PANEL_Y);
        backing->setTouchable(false);
        addChild(backing);
        ticketText_ = text("F118", "扫荡券    " + std::to_string(ticketCount()), RIGHT_X, SWEEP_PANEL_Y + 8, *this);
        // Replaces the y given above, now that the text's height is known: a height of 24 gives
        // 204 + (74 - 24) / 2 = 229. Rounding keeps the text on a whole pixel.
        ticketText_->setY(std::round(SWEEP_PANEL_Y + (SWEEP_PANEL_H - ticketText_->textHeight()) / 2));
        // The text leaves its gap for the ticket.
        kit::pictureInGap(*this, *ticketText_, "F118", result->result<GTexture>(TICKET));
        sweepBtn_ = button(result->result<GTexture>(SWEEP), RIGHT_X + 4, SWEEP_BTN_Y, *this);
    }
    fightBtn_ = button(result->result<GTexture>(FIGHT), RIGHT_X + 4, FIGHT_Y, *this);
}

void TalkUI2::setFightNum() {
    // The line is made anew on each call, so the old one has to go first or both would show.
    if (attemptsText_) {
        attemptsText_->removeFromParent();
        attemptsText_ = nullptr;
    }
    // A count of -1 or 999 shows no line. Otherwise count 3 with curCount 1 reads 2/3.
    if (data && data->count != -1 && data->count != 999) {
        attemptsText_ = text(
            "F629", "剩余挑战次数 " + std::to_string(data->count - data->curCount) + "/" + std::to_string(data->count),
            INFO_X + 160, COST_Y, *this);
    }
    if (resetBtn_) resetBtn_->setVisible(false);
}

void TalkUI2::tapReset() {
    // Resets nothing yet; the reset itself is sent from the confirmation in resetTip.
    if (data) MyHomeHandler::getInstance().sendResetData(data->npcID);
}

void TalkUI2::resetTip(const std::string& joined) {
    if (!data) return;
    // Copied out so that the confirm handler does not depend on data, which may be cleared while
    // the prompt is open.
    const int32_t npcID = data->npcID;
    // A missing VIP level counts as 0. Such a player gets the VIP hint in place of the joined
    // texts, and its right button closes this board with CODE_VIP.
    if (TitleUI::getInstance().data.vipLevel.value_or(0) <= 0) {
        Util::showCommonPopBoard2({.text = "今日已重置困难关卡次数0,提升VIP等级可获得更多次数",
                                   .leftLabel = "取消",
                                   .rightLabel = "查看特权",
                                   .rightHandler = [] { TalkUI2::getInstance().hide(CODE_VIP); }});
        return;
    }
    Util::showCommonPopBoard0({.text = joined, .leftLabel = "取消", .rightLabel = "确认", .rightHandler = [npcID] {
                                   MyHomeHandler::getInstance().sendReset(npcID);
                               }});
}

// Does what a tap on the fight button does, playing the sound itself as there is no tap. False
// means the board was not ready and nothing happened.
bool TalkUI2::guideFightBtn() {
    if (!guideTalkOK() || !fightBtn_) return false;
    fightBtn_->playCustomSound(202);
    hide(CODE_FIGHT);
    return true;
}

void TalkUI2::showOverHandler() {
    // The close and fight buttons exist on any built board, so they need no check, unlike the
    // sweep button.
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*fightBtn_, [this] { tapFight(); });
    if (sweepBtn_) kit::onTap(*sweepBtn_, [this] { tapSweep(); });
    if (resetBtn_) kit::onTap(*resetBtn_, [this] { tapReset(); });
    initLoadOver();
}

void TalkUI2::hideOverHandler(int code) {
    // An own reference keeps the stage alive even if data is cleared during the calls below.
    // CODE_CLOSE matches no branch, so closing sends nothing.
    Ref<StagePoint> stage = data;
    if (!stage) return;
    if (code == CODE_FIGHT) {
        if (stage->type == 2) {
            // The engine reports the activity fight under these.
            FightView& fight = FightView::getInstance();
            fight.exerciseID = stage->id;
            fight.exercisePointID = stage->pointID;
            ExerciseHandler::getInstance().sendFight(stage->id, stage->pointID);
        } else {
            MyHomeHandler::getInstance().sendEnterFight(stage->npcID);
        }
    } else if (code == CODE_SWEEP) {
        // -1 means the feature is open; any other value is the level handed to openLevelText for
        // the message.
        const int32_t level = TitleUI::getInstance().getModelOpen(GameConfig::FUN_AUTOFIGHT);
        if (level == -1) {
            WipeOut& sweep = WipeOut::getInstance();
            // The attempts left: count 10 with curCount 4 gives 6.
            sweep.fightCounts = stage->count - stage->curCount;
            sweep.consumeValue = stage->consumeEnergy;
            sweep.setData(stage->npcID);
        } else {
            SystemPrompt::getInstance().addOneMessage(TitleUI::openLevelText(level));
        }
    } else if (code == CODE_VIP) {
        VipView::getInstance().vipMark = 1;
        ExerciseHandler::getInstance().SendVip();
    }
}

void TalkUI2::onDispose() {
    if (group_) group_->dispose();
    group_ = nullptr;
    closeBtn_ = nullptr;
    // Loops over the members' addresses so that they can be nulled too. A sweep button left from
    // one stage would otherwise be connected again on the next stage's board.
    for (Ref<GBitmapSimpleButton>* b : {&fightBtn_, &sweepBtn_, &resetBtn_}) {
        if (*b) (*b)->dispose();
        *b = nullptr;
    }
    Util::disposeVec(rewardIcons_);
    nameText_ = attemptsText_ = ticketText_ = nullptr;
    // The children go before the textures, so nothing on the board still refers to a disposed one.
    removeChildren();
    for (const Ref<GTexture>& texture : ownTextures_) texture->dispose();
    ownTextures_.clear();
    // Drops just this board's reference; the stage record lives on with its opener.
    data = nullptr;
    BasePopBoard::onDispose();
}
