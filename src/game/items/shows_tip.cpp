/*
 * Holds received rewards in DataInfo.AllData and draws them as scrolling rows on a centred board.
 * show() appends entries, then either redraws the rows of a list that exists or starts an opening:
 * toInit() loads the pictures, build() places board, rows and button, and showOverHandler() arms
 * the button. The single instance is reused for each opening, so onDispose() has to empty the
 * entries and drop the drawn parts. list_ doubles as the sign that the rows are drawn, which makes
 * resetting it to null part of the contract.
 */
#include "game/items/shows_tip.h"

#include <algorithm>
#include <cmath>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"

namespace {
constexpr const char* OK_PICTURE = "ui/game/icons/icon27.png";
constexpr const char* ROW_PICTURE = "ui/game/icons/icon473.png";
constexpr const char* BOARD_PICTURE = "ui/game/icons/icon265.png";
// The OK button stands where the tutorial frames it, centred at the foot of the board.
constexpr double BOARD_W = 520, BOARD_H = 496;
// The list's window ends at y 410 (40 + 370), which leaves the lowest 86 units of the board to the
// button. At a pitch of 100 it shows three rows and part of a fourth.
constexpr double LIST_X = 40, LIST_Y = 40, LIST_W = 440, LIST_H = 370, ROW_PITCH = 100;
constexpr double OK_BOTTOM = 10;
}  // namespace

ShowsTip& ShowsTip::getInstance() {
    static Ref<ShowsTip> instance = makeRef<ShowsTip>();
    return *instance;
}

// A type 1 entry with num 3 gives its name and a count line ending in 3. Another type with num 3
// gives one line, the name followed by " 3". buildRows() reads the empty second text as a one-line
// row.
std::pair<std::string, std::string> ShowsTip::rowTexts(const ReceivedReward& entry) {
    if (entry.type == 1) return {entry.name, "数量  " + std::to_string(entry.num)};
    return {entry.name + " " + std::to_string(entry.num), ""};
}

void ShowsTip::show(const std::vector<ReceivedReward>& entries) {
    DataInfo.AllData.insert(DataInfo.AllData.end(), entries.begin(), entries.end());
    // A message close behind the first can find the list drawn already (its pictures load within a frame): it
    // joins the rows there rather than being held unseen.
    if (list_) {
        buildRows();
        return;
    }
    init();
}

void ShowsTip::toInit() {
    addMaskBG(3);
    // The OK picture stands for all three: when it is missing, the queue is cleared and filled
    // again, so repeated openings do not add the same pictures twice.
    if (pictures_.get(OK_PICTURE) == nullptr) {
        pictures_.clear();
        for (const char* url : {OK_PICTURE, ROW_PICTURE, BOARD_PICTURE}) pictures_.add(url);
    }
    pictures_.start([this] {
        // The board may have been closed while the pictures loaded; building then would put a
        // closed board on the layer.
        if (isOpen()) build();
    });
}

void ShowsTip::build() {
    Ref<GBitmap> background = kit::pictureAt(*this, pictures_.get(BOARD_PICTURE), 0, 0);
    background->setWidth(BOARD_W);
    background->setHeight(BOARD_H);
    buildRows();
    okBtn_ = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    okBtn_->init2(pictures_.get(OK_PICTURE), kit::lanText("STR1019"), FormatConfig::table().get("F8"));
    // Measured from the drawn face: a face 120 wide and 50 high would stand at x 200, y 436.
    okBtn_->setPosition((BOARD_W - okBtn_->faceWidth()) / 2, BOARD_H - okBtn_->faceHeight() - OK_BOTTOM);
    addChild(okBtn_);
    setPosition(AppConfig::AppHALFW - BOARD_W / 2, AppConfig::AppHALFH - BOARD_H / 2);
    addToLayer(3);
    BasePopBoard::show();
}

void ShowsTip::buildRows() {
    // The inner list is disposed through list_ before list_ itself is released, the same order as
    // in onDispose().
    if (list_) {
        list_->list->dispose();
        Util::disposeObject(list_);
        list_ = nullptr;
    }
    Ref<GSprite> rows = CorePool::getInstance().getInstanceFromPool<GSprite>();
    for (size_t i = 0; i < DataInfo.AllData.size(); ++i) {
        const ReceivedReward& entry = DataInfo.AllData[i];
        const double y = i * ROW_PITCH;
        kit::pictureAt(*rows, pictures_.get(ROW_PICTURE), 0, y);
        item_parts::icon(entry.imageID, 8, y + 4, *rows);
        auto [first, second] = rowTexts(entry);
        // A single line sits at y + 32, near the row's middle; two lines take y + 16 and y + 52.
        kit::textAt(*rows, "F119", first, 110, y + (second.empty() ? 32 : 16));
        if (!second.empty()) kit::textAt(*rows, "F118", second, 110, y + 52);
    }
    // The board keeps its size (the tutorial frames its OK button): rows too few to fill the list stand in its
    // middle rather than leave the board's lower half bare.
    const double rowsH = ROW_PITCH * static_cast<double>(DataInfo.AllData.size());
    // Two rows give a window of 200 placed at y 125 (40 + 170 / 2). Five rows need 500, so the
    // window stays at 370 from y 40 and scrolls. With no rows it keeps the full height.
    const double windowH = rowsH > 0 ? std::min(LIST_H, rowsH) : LIST_H;
    list_ = item_parts::scrollList(rows, LIST_X, LIST_Y + std::round((LIST_H - windowH) / 2), LIST_W, windowH, rowsH,
                                   *this);
}

void ShowsTip::showOverHandler() {
    isActive = true;
    kit::onTap(*okBtn_, [this] { hide(); });
    initLoadOver();
}

// Returns false without closing while initLoadFinished is unset, so a caller can tell that the
// step did not happen.
bool ShowsTip::guideOkBtn() {
    if (!initLoadFinished) return false;
    hide();
    return true;
}

void ShowsTip::update() {
    BasePopBoard::update();
    if (isActive && list_) list_->update();
}

void ShowsTip::onDispose() {
    pictures_.dispose();
    if (list_) list_->list->dispose();
    Util::disposeObject(list_);
    Util::disposeObject(okBtn_);
    list_ = nullptr;
    okBtn_ = nullptr;
    removeChildren();
    DataInfo.AllData.clear();
    isActive = false;
    BasePopBoard::onDispose();
}
