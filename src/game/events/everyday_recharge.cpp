/*
 * Draws two reward rows, a buy button and an explanation into the promotions panel from the page
 * held in data. init clears the old tab and loads the pictures; build runs once they are there,
 * places the pieces and lets setButtons choose which buttons show. A tap on a button sends a
 * request or leads to the recharge screen and changes nothing here itself; the buttons change
 * through updateBtn or a new init. The panel is a borrowed pointer, while the pooled pieces are
 * held in pieces_ until clear.
 */
#include "game/events/everyday_recharge.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_text_field.h"
#include "game/events/splendid_activities_tip.h"
#include "game/events/task_award_element.h"
#include "game/home/title_ui.h"
#include "game/shop/web_shop_handler.h"

namespace {

const std::string BUY = "ui/game/icons/0.png";
const std::string CLAIM = "ui/game/icons/1.png";
const std::string RECHARGE = "ui/game/icons/2.png";
const std::string ROW = "ui/game/icons/3.png";
const std::string HEAD0 = "ui/game/icons/4.png";
const std::string HEAD1 = "ui/game/icons/6.png";
const std::string EXPLAIN = "ui/game/icons/5.png";
// Tells the player that a small recharge each day brings a gift, and the lifetime card an extra
// one.
const std::string EXPLANATION = "每天冲一点小钱钱，就有好礼可领。如果有终身卡，还有额外奖励哟！";

constexpr double ROW_X = SplendidActivitiesTip::CONTENT.x + 4, ROW_Y = SplendidActivitiesTip::CONTENT.y + 8;
constexpr double REWARD_DX = 18, REWARD_DY = 48, BUTTON_GAP = 14, EXPLAIN_DY = 8, TEXT_W = 300;
}  // namespace

EverydayRecharge& EverydayRecharge::getInstance() {
    static EverydayRecharge instance;
    return instance;
}

// The old tab is cleared before the check, so a page for a hidden tab still removes what was
// drawn. container_ has to be set before load, since build gives up without it.
void EverydayRecharge::init(SplendidActivitiesTip& container) {
    clear();
    if (!container.showsTab(SplendidActivitiesTip::DAILY)) return;
    container_ = &container;
    pictures_.load({BUY, CLAIM, RECHARGE, ROW, HEAD0, HEAD1, EXPLAIN},
                   ATLAS + std::string(AppConfig::FILE_ATLAS_PNG_JPG), [this] { build(); });
}

void EverydayRecharge::build() {
    if (!container_) return;
    buildRow(0, data.oneItem);
    buildRow(1, data.twoItem);
    // The buy button stands where row 1's recharge button would.
    buy_ = pieces_.keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
    buy_->init2(pictures_.get(BUY));
    buy_->setPosition(rows_[1].recharge->x() + rows_[1].recharge->faceWidth() - buy_->faceWidth(),
                      rows_[1].recharge->y() + (rows_[1].recharge->faceHeight() - buy_->faceHeight()) / 2);
    container_->addChild(buy_);

    const double explainY = ROW_Y + 2 * ROW_PITCH + EXPLAIN_DY;
    Ref<GBitmap> explain = pieces_.keep(kit::picture(pictures_.get(EXPLAIN)));
    explain->setPosition(ROW_X + (SplendidActivitiesTip::CONTENT.width - 8 - explain->width()) / 2, explainY);
    container_->addChild(explain);
    Ref<GTextField> text = pieces_.keep(kit::text("F4", EXPLANATION, static_cast<int>(TEXT_W)));
    text->setPosition(explain->x() + (explain->width() - TEXT_W) / 2,
                      explainY + (explain->height() - text->textHeight()) / 2);
    container_->addChild(text);

    setButtons();
    kit::onTap(*rows_[0].claim, [] { WebShopHandler::getInstance().sendEverydayAward(); });
    kit::onTap(*rows_[1].claim, [] { WebShopHandler::getInstance().sendAllEverydayAward(); });
    for (const Ref<GBitmapSimpleButton>& road : {rows_[0].recharge, rows_[1].recharge, buy_}) {
        kit::onTap(*road, [] { SplendidActivitiesTip::toRecharge(); });
    }
    built_ = true;
}

// Adds from back to front: background, heading, rewards, buttons. An empty item list leaves the
// row without rewards but with its buttons. The third reward (i = 2) stands at ROW_X + 18 + 90 *
// 2, that is 198 to the right of the row's edge.
void EverydayRecharge::buildRow(int index, const std::vector<RewardEntry>& items) {
    Row& row = rows_[index];
    const double top = ROW_Y + ROW_PITCH * index;
    Ref<GBitmap> background = pieces_.keep(kit::picture(pictures_.get(ROW)));
    background->setPosition(ROW_X, top);
    container_->addChild(background);
    Ref<GBitmap> heading = pieces_.keep(kit::picture(pictures_.get(index == 0 ? HEAD0 : HEAD1)));
    heading->setPosition(ROW_X, top);
    container_->addChild(heading);

    const Ref<display::Container> panel = promotion_parts::refOf(*container_);
    for (size_t i = 0; i < items.size(); ++i) {
        Ref<TaskAwardElement> reward = pieces_.keep(CorePool::getInstance().getInstanceFromPool<TaskAwardElement>());
        reward->init(panel, TitleUI::getIconGTexture(items[i].imageID), items[i].num,
                     {ROW_X + REWARD_DX + REWARD_PITCH * static_cast<double>(i), top + REWARD_DY});
        row.rewards.push_back(reward);
    }

    const double right = ROW_X + background->width() - BUTTON_GAP;
    // Claim and recharge share the right edge and the vertical middle, so they overlap; setButtons
    // must keep at most one of them visible.
    row.claim = pieces_.keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
    row.claim->init2(pictures_.get(CLAIM));
    row.claim->setPosition(right - row.claim->faceWidth(), top + (background->height() - row.claim->faceHeight()) / 2);
    container_->addChild(row.claim);
    row.recharge = pieces_.keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
    row.recharge->init2(pictures_.get(RECHARGE), "充值", FormatConfig::table().get("F121"));
    row.recharge->setPosition(right - row.recharge->faceWidth(),
                              top + (background->height() - row.recharge->faceHeight()) / 2);
    container_->addChild(row.recharge);
}

// Needs both rows and buy_ to be built. Row 0 shows claim while oneGet is false and oneCanGet
// true, and no button once oneGet is true. Row 1 shows buy alone while isBuy is false, whatever
// twoGet and twoCanGet say.
void EverydayRecharge::setButtons() {
    rows_[0].claim->setVisible(!data.oneGet && data.oneCanGet);
    rows_[0].recharge->setVisible(!data.oneGet && !data.oneCanGet);
    buy_->setVisible(!data.isBuy);
    rows_[1].claim->setVisible(data.isBuy && !data.twoGet && data.twoCanGet);
    rows_[1].recharge->setVisible(data.isBuy && !data.twoGet && !data.twoCanGet);
}

// Before build the buttons are null, so an early call is dropped, like a row other than 0 and 1.
// data stays as it was.
void EverydayRecharge::updateBtn(int row) {
    if (!built_ || row < 0 || row > 1) return;
    rows_[row].claim->setVisible(false);
}

// Leaves data alone, because init calls this after the new page was written; dispose resets data
// as well.
void EverydayRecharge::clear() {
    pictures_.dispose();
    pieces_.dispose();
    for (Row& row : rows_) row = Row{};
    buy_ = nullptr;
    container_ = nullptr;
    built_ = false;
}

void EverydayRecharge::dispose() {
    clear();
    data = DailyRecharge{};
}

bool EverydayRecharge::shown(const Ref<GBitmapSimpleButton>& button) {
    return button && button->visible();
}
