/*
 * Draws a scrolling list of recharge gifts from obj into the promotions panel and sends claims or
 * opens the recharge screen. init loads one atlas, build makes the scroll area and its layers, and
 * setContainer fills it with rows and wires their buttons. The scroll area belongs to tabPieces_
 * and lasts until dispose; the rows belong to rowPieces_ and are replaced whenever setContainer
 * runs.
 */
#include "game/events/cumulative_recharge.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/events/exercise_handler.h"
#include "game/events/splendid_activities_tip.h"
#include "game/events/task_award_element.h"
#include "game/home/title_ui.h"
#include "platform/utf8_text.h"

namespace {

const std::string ROW = "ui/game/icons/0.png";
const std::string PLATE = "ui/game/icons/1.png";
const std::string CLAIM = "ui/game/icons/2.png";
const std::string STAMP = "ui/game/icons/3.png";
const std::string RECHARGE = "ui/game/icons/4.png";
const std::string DIGITS = "ui/game/icons/5.png";

constexpr display::Rect AREA = SplendidActivitiesTip::CONTENT;
constexpr double PLATE_PAD = 6, LIST_DX = 4, LIST_DY = 6, PLATE_DX = 8, REWARDS_DX = 176, REWARD_DY = 30,
                 BUTTON_RIGHT = 12;

// Indexes into layers_, so build has to ask for as many layers as there are entries here.
enum Layer { PLATES, BUTTONS, ICONS };
}  // namespace

CumulativeRecharge& CumulativeRecharge::getInstance() {
    static CumulativeRecharge instance;
    return instance;
}

void CumulativeRecharge::init(SplendidActivitiesTip& container) {
    // This comes before the tab check, so the old drawing goes even when the new page is not
    // drawn. It also nulls container_, which is why the pointer is set afterwards; obj is left as
    // it is.
    dispose();
    if (!container.showsTab(SplendidActivitiesTip::CUMULATIVE)) return;
    container_ = &container;
    pictures_.load({ROW, PLATE, CLAIM, STAMP, RECHARGE, DIGITS}, ATLAS + std::string(AppConfig::FILE_ATLAS_PNG_JPG),
                   [this] { build(); });
}

void CumulativeRecharge::build() {
    if (!container_) return;
    content_ = tabPieces_.keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
    layers_ = promotion_parts::layers(*content_, 3, tabPieces_);
    scroll_ = tabPieces_.keep(CorePool::getInstance().getInstanceFromPool<ScrollController>());
    scroll_->isShowBar = false;
    display::Container* layer = BasePopBoard::sceneLayer(3);
    scroll_->init(content_, AREA.width - 2 * LIST_DX, AREA.height - 2 * LIST_DY, layer ? layer->stage() : nullptr);
    scroll_->updateScroll();
    scroll_->setPosition(AREA.x + LIST_DX, AREA.y + LIST_DY);
    container_->addChild(scroll_);
    // setContainer returns while this is false, so it is set before the call.
    built_ = true;
    setContainer();
}

// Replaces all the rows from the present obj and returns the list to its top. An empty list leaves
// no rows and a scroll height of 0.
void CumulativeRecharge::setContainer() {
    if (!built_) return;
    rightDispose();
    for (size_t i = 0; i < obj.RewardS.size(); ++i) drawRow(obj.RewardS[i], i);
    listHeight_ = static_cast<int32_t>(ROW_PITCH * static_cast<double>(obj.RewardS.size()));
    scroll_->setScrollContainerH(listHeight_);
    scroll_->setContentY(0);
    for (size_t i = 0; i < rows_.size(); ++i) {
        const int32_t id = obj.RewardS[i].id;
        // Every row has both buttons, but at most one is visible, and only a visible one gets a
        // handler.
        if (shown(rows_[i].claim)) {
            onListTap(*rows_[i].claim, [this, id] {
                // Taps made while the list is moving are ignored; the id was copied, so the
                // handler does not read obj later.
                if (!scroll_->isMoving()) ExerciseHandler::getInstance().sendGetRecharge(id);
            });
        }
        if (shown(rows_[i].recharge)) {
            onListTap(*rows_[i].recharge, [this] {
                if (!scroll_->isMoving()) SplendidActivitiesTip::toRecharge();
            });
        }
    }
}

void CumulativeRecharge::drawRow(const ChargeGift& gift, size_t index) {
    const double top = ROW_PITCH * static_cast<double>(index);
    Row row;
    Ref<GBitmap> background = rowPieces_.keep(kit::picture(pictures_.get(ROW)));
    background->setPosition(0, top);
    layers_[PLATES]->addChild(background);
    Ref<GBitmap> plate = rowPieces_.keep(kit::picture(pictures_.get(PLATE)));
    plate->setPosition(PLATE_DX, top + (background->height() - plate->height()) / 2);
    layers_[PLATES]->addChild(plate);

    row.amount = std::to_string(gift.money) + "元";
    Ref<GSprite> amount = rowPieces_.keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
    amount->setTouchable(false);
    // Centred on the plate, and narrowed when the amount is too long for it.
    const double cells = static_cast<double>(charCount(row.amount));
    // On a plate 132 wide, 120 is left between the pads. "100元" needs 4 * 30 = 120 and keeps scale
    // 1, while "1000元" needs 150 and shrinks to 0.8. A short amount is never enlarged.
    const double scale = std::min(1.0, (plate->width() - 2 * PLATE_PAD) / (DIGIT_W * cells));
    Util::getImgNumbers(pictures_.get(DIGITS), DIGIT_W, row.amount, amount, row.digits, scale);
    const Ref<GTexture> strip = pictures_.get(DIGITS);
    // With no digit texture the height counts as 0, which keeps the position defined.
    const double digitH = (strip && strip->texture ? strip->texture->height() : 0) * scale;
    const double width = DIGIT_W * cells * scale;
    amount->setPosition(plate->x() + (plate->width() - width) / 2, plate->y() + (plate->height() - digitH) / 2);
    layers_[PLATES]->addChild(amount);

    // Rewards stand 80 apart from x 176, so the third is at 336.
    for (size_t i = 0; i < gift.Items.size(); ++i) {
        Ref<TaskAwardElement> element =
            rowPieces_.keep(CorePool::getInstance().getInstanceFromPool<TaskAwardElement>());
        element->init(layers_[ICONS], TitleUI::getIconGTexture(gift.Items[i].imageID), gift.Items[i].num,
                      {REWARDS_DX + REWARD_PITCH * static_cast<double>(i), top + REWARD_DY});
        row.rewards.push_back(element);
    }

    const double right = background->width() - BUTTON_RIGHT;
    // Both buttons are placed by their right edge and centred in the row's height, so they share
    // one spot whatever their widths.
    auto button = [&](const std::string& url) {
        Ref<GBitmapSimpleButton> b =
            rowPieces_.keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
        b->init2(pictures_.get(url));
        b->setPosition(right - b->faceWidth(), top + (background->height() - b->faceHeight()) / 2);
        layers_[BUTTONS]->addChild(b);
        return b;
    };
    row.claim = button(CLAIM);
    row.recharge = button(RECHARGE);
    row.stamp = rowPieces_.keep(kit::picture(pictures_.get(STAMP)));
    row.stamp->setPosition(right - row.stamp->width(), top + (background->height() - row.stamp->height()) / 2);
    layers_[BUTTONS]->addChild(row.stamp);
    // The three conditions exclude each other, so one control shows per row: the stamp once
    // claimed, whatever isCanGet says, then the claim button if it can be claimed, otherwise the
    // recharge button.
    row.stamp->setVisible(gift.isGet);
    row.claim->setVisible(!gift.isGet && gift.isCanGet);
    row.recharge->setVisible(!gift.isGet && !gift.isCanGet);
    rows_.push_back(std::move(row));
}

void CumulativeRecharge::update() {
    if (built_ && scroll_) scroll_->update();
}

// The digits are held by the rows and not by rowPieces_, so they have to be disposed before rows_
// is cleared.
void CumulativeRecharge::rightDispose() {
    rowPieces_.dispose();
    for (Row& row : rows_) {
        for (const Ref<GBitmap>& digit : row.digits) digit->dispose();
    }
    rows_.clear();
    listHeight_ = 0;
}

// Also runs at the start of init, so it has to work with nothing built. obj is kept, and a later
// init can draw the same page again.
void CumulativeRecharge::dispose() {
    rightDispose();
    pictures_.dispose();
    tabPieces_.dispose();
    scroll_ = nullptr;
    content_ = nullptr;
    layers_.clear();
    container_ = nullptr;
    built_ = false;
}

// A missing button counts as not shown, so callers may dereference it after a true result.
bool CumulativeRecharge::shown(const Ref<GBitmapSimpleButton>& button) {
    return button && button->visible();
}
