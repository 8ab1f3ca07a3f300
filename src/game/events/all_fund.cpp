/*
 * Draws the two fund pages inside a SplendidActivitiesTip panel and sends the purchase and claim
 * requests made from them. init starts three picture loads; the third answer runs build, which
 * makes the frame shared by both inner tabs and asks for the selected page. setContainer draws
 * typeObj0 or typeObj1 as curTabIndex picks, and does nothing until build has run and that page is
 * present. Pieces of the frame are kept in tabPieces_ and go in clear, while pieces of a page are
 * kept in pagePieces_ and go in rightDispose, before the next page is drawn.
 */
#include "game/events/all_fund.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_tab_button.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/events/exercise_handler.h"
#include "game/events/splendid_activities_tip.h"
#include "game/events/task_award_element.h"
#include "game/home/title_ui.h"
#include "game/tasks/task_tips.h"

namespace {

const std::string BUY = "ui/game/icons/0.png";
const std::string CLAIM = "ui/game/icons/1.png";
const std::string ROW = "ui/game/icons/2.png";
const std::string STAMP = "ui/game/icons/3.png";
const std::string EMBLEM = "ui/game/icons/4.png";
const std::string BANNER = "ui/game/icons/5.png";
const std::string DIGITS = "ui/game/icons/6.png";
const std::string DIAMOND = "ui/game/icons/icon460_task.png";
const std::string STRIP = "ui/game/icons/icon59.png";
const std::string LABELS = "全民基金,全民福利";

constexpr display::Rect AREA = SplendidActivitiesTip::FUND_CONTENT;
constexpr double STRIP_X = AREA.x + 6, STRIP_Y = SplendidActivitiesTip::CONTENT.y;
constexpr double BANNER_X = AREA.x + 4, BANNER_Y = AREA.y + 4, LIST_GAP = 4;
// These offsets, down to BUY_DY, are measured from the banner: the DX and DY values from its top
// left corner, BUY_RIGHT from its right edge.
constexpr double COUNT_DX = 16, COUNT_DY = 10, CLAIMED_DX = 16, CLAIMED_DY = 112;
constexpr double EMBLEM_DX = 268, EMBLEM_DY = 4, NOTE_DX = 184, NOTE_DY = 56, NOTE_W = 200;
constexpr double BUY_RIGHT = 10, BUY_DY = 44;
// Except for ROW_DX, which is taken off both sides of the list's width, these are measured inside
// one row, so drawRow adds the row's own top to the vertical ones.
constexpr double ROW_DX = 4, LINE_DX = 14, LINE_DY = 10, REWARD_LABEL_DY = 52, REWARD_GAP = 6, BUTTON_RIGHT = 12;
constexpr double BALL_DX = 22, BALL_DY = 4;

// The values index layers_, so the layer count passed in build has to match the number of entries
// here.
enum Layer { BACKGROUNDS, BUTTONS, TEXTS, ICONS };
}  // namespace

AllFund& AllFund::getInstance() {
    static AllFund instance;
    return instance;
}

// clear has to come before container_ is set, because it resets that pointer to null. The received
// pages, the red flags and curTabIndex are untouched by it, so a repeated init comes back on the
// same inner tab.
void AllFund::init(SplendidActivitiesTip& container) {
    clear();
    container_ = &container;
    answers_ = 0;
    auto answered = [this] {
        // The three loads below share this counter, so they may answer in any order and build runs
        // on the last one.
        if (++answers_ == 3) build();
    };
    pictures_.load({BUY, CLAIM, ROW, STAMP, EMBLEM, BANNER, DIGITS}, ATLAS + std::string(AppConfig::FILE_ATLAS_PNG_JPG),
                   answered);
    // The task board may hold the same atlas: it is released by hand in dispose, only when that board is closed.
    taskPictures_.load({DIAMOND}, TASK_ATLAS + std::string(AppConfig::FILE_ATLAS_PNG_JPG), answered, false);
    files_.load({STRIP}, "", answered);
}

void AllFund::build() {
    // container_ is null once clear has run, and then there is no panel to build into.
    if (!container_) return;
    SplendidActivitiesTip& panel = *container_;
    strip_ = tabPieces_.keep(CorePool::getInstance().getInstanceFromPool<GTabButton>());
    strip_->selectedIndex = curTabIndex;
    strip_->init(STRIP, FormatConfig::table().get("F4"), LABELS, [this](int32_t index) { switchInner(index); });
    strip_->setPosition(STRIP_X, STRIP_Y);
    panel.addChild(strip_);
    for (Ref<GBitmap>& ball : balls_) {
        ball = tabPieces_.keep(kit::picture(TitleUI::getInstance().tipRedBallTexture));
        panel.addChild(ball);
    }

    banner_ = tabPieces_.keep(kit::picture(pictures_.get(BANNER)));
    banner_->setPosition(BANNER_X, BANNER_Y);
    panel.addChild(banner_);

    content_ = tabPieces_.keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
    layers_ = promotion_parts::layers(*content_, 4, tabPieces_);
    scroll_ = tabPieces_.keep(CorePool::getInstance().getInstanceFromPool<ScrollController>());
    scroll_->isShowBar = false;
    // The list takes the height left under the banner. With AREA.y 100, AREA.height 500 and a
    // banner 150 high, BANNER_Y is 104, listY is 258 and the view is 600 - 258 = 342 high.
    const double listY = BANNER_Y + banner_->height() + LIST_GAP;
    display::Container* layer = BasePopBoard::sceneLayer(3);
    scroll_->init(content_, AREA.width - 2 * ROW_DX, AREA.y + AREA.height - listY, layer ? layer->stage() : nullptr);
    scroll_->updateScroll();
    scroll_->setPosition(BANNER_X, listY);
    panel.addChild(scroll_);
    // This has to be set before the three calls below, since each of them returns at once while it
    // is false.
    built_ = true;

    setSend();
    placeBalls();
    setRed();
}

void AllFund::placeBalls() {
    if (!built_) return;
    // The faces of the strip are half its picture; the selected tab's label stands higher, and so does its ball.
    const double face = strip_->selectState ? strip_->selectState->width() : 0;
    // With a face 200 wide the balls stand at STRIP_X + 178 and STRIP_X + 378, just inside the
    // right end of their tabs.
    for (int i = 0; i < 2; ++i) {
        const double raise = i == curTabIndex ? GTabButton::UNSELECTED_DROP : 0;
        balls_[i]->setPosition(STRIP_X + face * (i + 1) - BALL_DX, STRIP_Y - BALL_DY - raise);
    }
}

void AllFund::setRed() {
    if (!built_) return;
    balls_[0]->setVisible(isRed1);
    balls_[1]->setVisible(isRed2);
}

void AllFund::setSend() {
    if (!built_) return;
    if (curTabIndex == 0) {
        ExerciseHandler::getInstance().sendAllFund0();
    } else {
        ExerciseHandler::getInstance().sendAllFund1();
    }
}

// The index has to change before the two calls below: placeBalls raises the ball of curTabIndex
// and setSend picks its request by it.
void AllFund::switchInner(int32_t index) {
    lastTabIndex = curTabIndex;
    curTabIndex = index;
    placeBalls();
    // The other page stays drawn until this one comes.
    setSend();
}

void AllFund::setContainer() {
    if (!built_) return;
    const std::optional<FundPage>& page = curTabIndex == 0 ? typeObj0 : typeObj1;
    // With no page received for this tab, the method leaves before rightDispose, so whatever is
    // drawn stays.
    if (!page) return;
    rightDispose();
    demoNum = page->buyNum;
    drawCount(demoNum);
    drawBanner(*page);
    for (size_t i = 0; i < page->RewardS.size(); ++i) drawRow(page->RewardS[i], i);
    // The scroll range is the number of rows times the pitch: 5 rewards give 480. The list then
    // starts again from the top.
    listHeight_ = static_cast<int32_t>(ROW_PITCH * static_cast<double>(page->RewardS.size()));
    scroll_->setScrollContainerH(listHeight_);
    scroll_->setContentY(0);
    // buy_ is null unless drawBanner made the button for this page.
    if (buy_) kit::onTap(*buy_, [this] { buyTap(); });
    for (size_t i = 0; i < rows_.size(); ++i) {
        // drawRow appends one entry per reward in order, so rows_[i] belongs to RewardS[i]. Rows
        // that are claimed or not yet open have no claim button.
        if (!rows_[i].claim) continue;
        // The id is copied into the handler, so a tap does not depend on the page object, which a
        // later reply may replace.
        const int32_t id = page->RewardS[i].id;
        onListTap(*rows_[i].claim, [this, id] { claimTap(id); });
    }
}

void AllFund::drawCount(int32_t count) {
    // The sprite is made once per page. updateBuy comes here again and redraws the digits in the
    // same sprite, while rightDispose nulls it so that the next page gets a new one.
    if (!count_) {
        count_ = pagePieces_.keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
        count_->setTouchable(false);
        count_->setPosition(BANNER_X + COUNT_DX, BANNER_Y + COUNT_DY);
        container_->addChild(count_);
    }
    countShown_ = promotion_parts::paddedCount(count);
    Util::getImgNumbers(pictures_.get(DIGITS), DIGIT_W, countShown_, count_, digits_);
}

void AllFund::drawBanner(const FundPage& page) {
    SplendidActivitiesTip& panel = *container_;
    auto put = [&](const Ref<display::Node>& piece, double x, double y) {
        piece->setPosition(x, y);
        panel.addChild(piece);
    };
    // The welfare banner carries just this note; returning here leaves buy_ null, so that page has
    // no buy button.
    if (curTabIndex == 1) {
        put(pagePieces_.keep(kit::text("F117", "全服玩家共享豪华大礼人越多,奖励越多", static_cast<int>(NOTE_W))),
            BANNER_X + NOTE_DX, BANNER_Y + NOTE_DY);
        return;
    }
    Ref<GBitmap> emblem = pagePieces_.keep(kit::picture(pictures_.get(EMBLEM)));
    put(emblem, BANNER_X + EMBLEM_DX, BANNER_Y + EMBLEM_DY);
    const std::string total = std::to_string(page.CDiamond) + "钻石购买全民基金总计可获" +
                              std::to_string(static_cast<int64_t>(page.CDiamond) * 10) + "钻石";
    put(pagePieces_.keep(kit::text("F117", total, static_cast<int>(NOTE_W))), BANNER_X + NOTE_DX, BANNER_Y + NOTE_DY);

    // "您已领取 n 钻石,还可领取 m 钻石", each piece right after the one before.
    double x = BANNER_X + CLAIMED_DX;
    const double y = BANNER_Y + CLAIMED_DY;
    // Widened to 64 bits before the multiplication, so a large price cannot overflow 32 bits. A
    // price of 1000 with 2500 already received leaves 10000 - 2500 = 7500.
    const int64_t left = static_cast<int64_t>(page.CDiamond) * 10 - page.getVcoin;
    for (const auto& [format, words] :
         std::vector<std::pair<std::string, std::string>>{{"F117", "您已领取"},
                                                          {"F623", std::to_string(page.getVcoin)},
                                                          {"F117", "钻石,还可领取"},
                                                          {"F623", std::to_string(left)},
                                                          {"F117", "钻石"}}) {
        x = kit::place(panel, pagePieces_.keep(kit::text(format, words)), x, y);
    }

    // The button needs an unbought fund and a VIP level that reaches page.vip; an equal level is
    // enough. Otherwise buy_ stays null, which setContainer and updateBuy both check.
    if (!page.isBuy && TitleUI::getInstance().data.vipLevel >= page.vip) {
        buy_ = pagePieces_.keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
        buy_->init2(pictures_.get(BUY));
        put(buy_, BANNER_X + banner_->width() - BUY_RIGHT - buy_->faceWidth(), BANNER_Y + BUY_DY);
    }
}

// Builds one row at index times the pitch, so index 2 starts at 192. The same layout serves both
// pages: curTabIndex selects the wording and the kind of reward.
void AllFund::drawRow(const FundReward& reward, size_t index) {
    const double top = ROW_PITCH * static_cast<double>(index);
    Row row;
    Ref<GBitmap> background = pagePieces_.keep(kit::picture(pictures_.get(ROW)));
    background->setPosition(0, top);
    layers_[BACKGROUNDS]->addChild(background);

    const bool fund = curTabIndex == 0;
    double x = LINE_DX;
    x = kit::place(*layers_[TEXTS], pagePieces_.keep(kit::text("F205", fund ? "等级达到" : "购买人数达到")), x,
                   top + LINE_DY);
    x = kit::place(*layers_[TEXTS],
                   pagePieces_.keep(kit::text("F647", std::to_string(reward.lev) + (fund ? "级" : ""))), x,
                   top + LINE_DY);
    kit::place(*layers_[TEXTS], pagePieces_.keep(kit::text("F205", fund ? "即可领取" : "即可获得")), x, top + LINE_DY);
    Ref<GTextField> label = pagePieces_.keep(kit::text("F685", "奖励:"));
    const double rewardsX = kit::place(*layers_[TEXTS], label, LINE_DX, top + REWARD_LABEL_DY, REWARD_GAP);

    // Adds one reward icon with its count to the row. It writes to the local row by reference, so
    // the awards have to be made before row is moved into rows_.
    auto award = [&](const Ref<GTexture>& texture, int32_t count, double at, double scale) {
        Ref<TaskAwardElement> element =
            pagePieces_.keep(CorePool::getInstance().getInstanceFromPool<TaskAwardElement>());
        element->init(layers_[ICONS], layers_[ICONS], texture, count, {at, top + REWARD_LABEL_DY - 2}, scale);
        row.rewards.push_back(element);
    };
    // The fund pays a single diamond amount at full scale. A welfare row has one icon per item at
    // scale 0.4, 80 apart, so the third stands 160 right of the first; an empty item list draws
    // none.
    if (fund) {
        award(taskPictures_.get(DIAMOND), reward.Vcoin, rewardsX, 1);
    } else {
        for (size_t i = 0; i < reward.Items.size(); ++i) {
            award(TitleUI::getIconGTexture(reward.Items[i].imageID), reward.Items[i].num,
                  rewardsX + WELFARE_PITCH * static_cast<double>(i), 0.4);
        }
    }

    const double right = background->width() - BUTTON_RIGHT;
    // isGet is tested first, so a claimed reward shows the stamp even if isCanGet is also set.
    // With neither flag the right end of the row stays empty.
    if (reward.isGet) {
        row.stamp = pagePieces_.keep(kit::picture(pictures_.get(STAMP)));
        row.stamp->setPosition(right - row.stamp->width(), top + (background->height() - row.stamp->height()) / 2);
        layers_[BUTTONS]->addChild(row.stamp);
    } else if (reward.isCanGet) {
        row.claim = pagePieces_.keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
        row.claim->init2(pictures_.get(CLAIM));
        row.claim->setPosition(right - row.claim->faceWidth(),
                               top + (background->height() - row.claim->faceHeight()) / 2);
        layers_[BUTTONS]->addChild(row.claim);
    }
    rows_.push_back(std::move(row));
}

void AllFund::updateBuy() {
    // The count goes up on whichever page is drawn: both banners show the same buyers.
    if (!built_ || !count_) return;
    // The button is hidden but not released, since it belongs to pagePieces_ and goes with the
    // page.
    if (buy_) buy_->setVisible(false);
    // demoNum itself is not changed: with 41 on the page this draws 42, and a second call draws 42
    // again. The next page drawn sets the number afresh.
    drawCount(demoNum + 1);
}

// Asks for confirmation with the price of the fund page held now. The purchase request is sent
// from the right button's handler, so opening the board spends nothing.
void AllFund::buyTap() {
    if (!typeObj0) return;
    const int32_t price = typeObj0->CDiamond;
    Util::showCommonPopBoard2({.text = "您确定消耗" + std::to_string(price) + "钻石购买全民基金",
                               .leftLabel = "取消",
                               .rightLabel = "确定",
                               .rightHandler = [] { ExerciseHandler::getInstance().sendBuyFund(); }});
}

void AllFund::claimTap(int32_t id) {
    // A tap that lands while the list is still moving is dropped, so scrolling does not claim a
    // reward.
    if (scroll_ && scroll_->isMoving()) return;
    if (curTabIndex == 0) {
        ExerciseHandler::getInstance().sendGetFund(id);
    } else {
        ExerciseHandler::getInstance().sendGetAllFund(id);
    }
}

void AllFund::update() {
    if (built_ && scroll_) scroll_->update();
}

// Can run with nothing drawn, as it does at the start of init. The digit bitmaps are filled in by
// Util::getImgNumbers and are not kept in pagePieces_, so they are disposed by hand. The
// references are dropped too, because drawCount, updateBuy and setContainer test them for null.
void AllFund::rightDispose() {
    pagePieces_.dispose();
    rows_.clear();
    for (const Ref<GBitmap>& digit : digits_) digit->dispose();
    digits_.clear();
    count_ = nullptr;
    buy_ = nullptr;
    countShown_.clear();
    listHeight_ = 0;
}

// Takes down the page, the pictures and the frame, and puts the build state back to its start.
// built_ turning false makes setSend, setContainer, setRed and update do nothing until the next
// build.
void AllFund::clear() {
    rightDispose();
    pictures_.dispose();
    taskPictures_.dispose();
    files_.dispose();
    tabPieces_.dispose();
    strip_ = nullptr;
    balls_[0] = balls_[1] = nullptr;
    banner_ = nullptr;
    scroll_ = nullptr;
    content_ = nullptr;
    layers_.clear();
    container_ = nullptr;
    built_ = false;
    answers_ = 0;
}

void AllFund::dispose() {
    // Read before clear, which nulls container_. A dispose with no init since the last one
    // therefore does not release the task atlas again.
    const bool held = container_ != nullptr;
    clear();
    if (held && TaskTips::getInstance().initState == BasePopBoard::NO_INIT) {
        LoadManager::getInstance().disposeByUrl(TASK_ATLAS + std::string(AppConfig::FILE_ATLAS_PNG_JPG));
    }
    // Reset here and not in clear, so closing the tab returns to the fund page while a repeated
    // init keeps the selection.
    curTabIndex = 0;
    lastTabIndex = -1;
}
