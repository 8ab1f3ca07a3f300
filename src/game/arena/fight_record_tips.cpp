/*
 * Lists the ladder fights stored in data, one row each, inside a scroll area. The data has to be
 * set before the board is initialised; the rows are built once the pictures arrive, if the board
 * is still open. Being shown also clears the red-ball flag in the title data and the state of the
 * ladder's record button. The scroller exists only between building and closing, which update
 * allows for.
 */
#include "game/arena/fight_record_tips.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/arena/hight_ladder_ui_view.h"
#include "game/home/title_ui.h"
#include "game/shop/shop_parts.h"

namespace {
const std::string WON = "ui/game/icons/icon475.png";
const std::string LOST = "ui/game/icons/icon476.png";
const std::string CLOSE = "ui/game/icons/icon458.png";
const std::string FALL = "ui/game/icons/icon479.png";
const std::string RISE = "ui/game/icons/icon480.png";
constexpr double BG_W = 394, BG_H = 541, ROW_W = 335, ROW_H = 115;
}  // namespace

FightRecordTips& FightRecordTips::getInstance() {
    static Ref<FightRecordTips> instance = makeRef<FightRecordTips>();
    return *instance;
}

std::string FightRecordTips::rankLine(const FightRecord& record) {
    return record.rankState == 0 ? "排名保持不变" : "排名变化  " + std::to_string(record.rank);
}

void FightRecordTips::toInit() {
    id = PVPRERECORD_ID;
    addMaskBG(3);
    pictures_.load({WON, LOST, CLOSE, FALL, RISE}, "", [this] {
        if (isOpen()) build();
    });
}

void FightRecordTips::build() {
    closeBtn_ = kit::boardFrame(*this, BG_W, BG_H, "", true, pictures_.get(CLOSE)).closeBtn;
    Ref<GSprite> rows = makeRef<GSprite>();
    const std::vector<FightRecord> records = data.value_or(std::vector<FightRecord>{});
    TextFormat* value = FormatConfig::table().get("F10");
    for (size_t i = 0; i < records.size(); ++i) {
        const FightRecord& r = records[i];
        // Rows are 115 high at a pitch of 118, which leaves 3 between them; the third row starts
        // at 236.
        const double y = ROW_PITCH * static_cast<double>(i);
        Ref<GBitmap> shade =
            GBitmap::getGBitmap(Util::getActionWhiteTopBG(static_cast<int>(ROW_W), static_cast<int>(ROW_H)));
        shade->setTouchable(false);
        kit::place(*rows, shade, 0, y);
        kit::place(*rows, shop_parts::icon(r.imageID, 80), 10, y + 18);
        // The rank change decides first, and isSuccess counts only when the rank stayed. rankState
        // 1 shows the won picture and the rise arrow, 0 with isSuccess shows the won picture and
        // no arrow, and a state other than 0 or 1 shows lost and fall.
        const bool won = r.rankState == 1 || (r.rankState == 0 && r.isSuccess);
        const double x = kit::place(*rows, pictures_.image(won ? WON : LOST), 100, y + 10, 6);
        kit::place(*rows, kit::text("F10", r.name), x, y + 14);
        const std::string rank = rankLine(r);
        Ref<GTextField> rankText = kit::text("F209", rank);
        // The 6 is the length of rankLine's prefix, four characters and two spaces, so the two
        // must change together. The line for an unchanged rank has no number and keeps its format.
        if (r.rankState != 0) rankText->setTextFormat(value, 6, static_cast<int32_t>(rank.size()));
        const double end = kit::place(*rows, rankText, 100, y + 50, 6);
        if (r.rankState != 0) kit::place(*rows, pictures_.image(r.rankState == 1 ? RISE : FALL), end, y + 46);
        const std::string time = "挑战时间 " + r.time;
        Ref<GTextField> timeText = kit::text("F209", time);
        // Here the prefix is four characters and one space, hence 5.
        timeText->setTextFormat(value, 5, static_cast<int32_t>(time.size()));
        kit::place(*rows, timeText, 100, y + 82);
    }
    scroll_ = makeRef<ScrollController>();
    scroll_->isShowBar = false;
    scroll_->init(rows, LIST_W, LIST_H, Scene::getInstance().displayStage);
    scroll_->updateScroll();
    // The height covers all rows: four need 472 and fit in LIST_H, five need 590 and scroll.
    scroll_->setScrollContainerH(static_cast<int32_t>(ROW_PITCH * static_cast<double>(records.size())));
    kit::place(*this, scroll_, (BG_W - LIST_W) / 2 + 11, 34);
    setPosition(AppConfig::AppHALFW - BG_W / 2, AppConfig::AppHALFH - BG_H / 2);
    addToLayer(3);
    show();
}

void FightRecordTips::showOverHandler() {
    initLoadOver();
    kit::onTap(*closeBtn_, [this] { hide(); });
    TitleUI::getInstance().data.pvpRecordRedBall = false;
    HightLadderUIView::getInstance().setRecordBtn(false);
}

void FightRecordTips::update() {
    BasePopBoard::update();
    // There is no scroller until the pictures have answered, nor after the close.
    if (scroll_) scroll_->update();
}

void FightRecordTips::onDispose() {
    pictures_.dispose();
    if (scroll_) scroll_->dispose();
    scroll_ = nullptr;
    closeBtn_ = nullptr;
    removeChildren();
    BasePopBoard::onDispose();
}
