/*
 * Builds and runs a pop-up board in two halves: a column of activity names, and the title,
 * description and rewards of the selected one. listArrived reads the data member, so the new list
 * must be stored there before the call; it then starts the loading or redraws in place. Loading
 * leads to build, which draws both halves, and showOverHandler ties the taps. A tap on a name runs
 * through tabBtnHandler and setCurSelectAction to setCurSelectContent, while the go button hands
 * the entry's code to OpenModelByType. Plates and labels share the index of their entry in
 * data.actions, so the three must change together.
 */
#include "game/events/action_ui.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/config/game_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/events/exercise_handler.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/shop/web_shop_handler.h"
#include "game/tasks/task_handler.h"
#include "game/world_boss/boss_fight_handler.h"

namespace {
const std::string SELECTED = "ui/game/icons/a0.png";
const std::string PLATE = "ui/game/icons/a1.png";
const std::string GO = "ui/game/icons/a2.png";
const std::string CLOSE = "ui/game/icons/icon458.png";

// Places are in the board's own 800 by 520 space, except that PLATE_X counts from the list's left
// edge and the LABEL values from the entry's plate.
constexpr double LIST_X = 24, LIST_Y = 74, PLATE_X = 11, LABEL_CENTRE = 100, LABEL_DY = 10;
constexpr double SELECTED_DX = -10, SELECTED_DY = -1;
constexpr double RIGHT_X = 262, RIGHT_Y = 62, RIGHT_W = 514, RIGHT_H = 436;
// The boxes stand centred in the right well: they start 20 units in from its edge at 262, and 474
// + 2 * 20 makes its width of 514.
constexpr double BOX_X = 282, BOX_W = 474, TITLE_Y = 74, TITLE_H = 42, DESP_Y = 124, DESP_H = 160;
constexpr double DESP_W = 420, DESP_VIEW_H = 144, CAPTION_Y = 290, AWARD_Y = 322, AWARD_H = 100, GO_Y = 432;
// The strip is centred in its box: 282 + (474 - 450) / 2 gives x 294.
constexpr double STRIP_X = BOX_X + (BOX_W - ActionUI::STRIP_W) / 2, STRIP_Y = AWARD_Y + 5;
constexpr double PLATE_DX = 20, PLATE_DY = 50, WELL_PAD = 8, COUNT_PAD = 8;

Ref<GBitmap> image(const Ref<GTexture>& texture) {
    Ref<GBitmap> picture = GBitmap::getGBitmap(texture);
    picture->setTouchable(false);
    return picture;
}
}  // namespace

// The same object serves every showing, so what one showing changes must be undone in onDispose
// before the next.
ActionUI& ActionUI::getInstance() {
    static Ref<ActionUI> instance = makeRef<ActionUI>();
    return *instance;
}

double ActionUI::firstAwardX(size_t count) {
    // Up to five are centred in the strip; a longer row starts at its left edge so that the drag reaches its end.
    if (count > CENTRED_AWARDS) return 0;
    // The row's width is taken as count * 90 - 13, and half of it, cut to a whole number, goes
    // left of 226: one reward starts at 226 - 38 = 188, five start at 226 - 218 = 8.
    return 226 - static_cast<int32_t>((static_cast<double>(count) * AWARD_PITCH - 13) / 2);
}

int32_t ActionUI::stripDragWidth(size_t count) {
    if (count <= CENTRED_AWARDS) return 0;
    // Same row width as in firstAwardX: six rewards give 6 * 90 - 13 = 527, which is 77 more than
    // the strip's window of 450.
    return static_cast<int32_t>(static_cast<double>(count) * AWARD_PITCH - 13);
}

void ActionUI::listArrived() {
    if (initState == NO_INIT) {
        init();
        return;
    }
    // Still loading: the build reads the new list. Built: list and content are drawn again from entry 0.
    if (!built_) return;
    // The old content and list must go before buildList, which appends to plates_ and labels_ and
    // would otherwise leave the new entries behind the old ones, at the wrong indices.
    clearContent();
    clearList();
    buildList();
    curSelectIndex = 0;
    setCurSelectContent(0);
    // The new plates carry no listeners yet. Before the showing is finished they are left alone,
    // because showOverHandler will add the taps to whatever plates stand then.
    if (initLoadFinished) addListTaps();
}

void ActionUI::toInit() {
    id = ACTION_ID;
    addMaskBG(4);
    pictures_.load({SELECTED, PLATE, GO, CLOSE}, ATLAS, [this] {
        // The pictures can arrive after the board has been closed, and then nothing is built.
        if (isOpen()) build();
    });
}

void ActionUI::build() {
    built_ = true;
    frame_ = makeRef<display::Container>();
    addChild(frame_);
    closeBtn_ = kit::boardFrame(*frame_, W, H, "公告", true, pictures_.get(CLOSE)).closeBtn;
    kit::listWell(*frame_, LIST_X - WELL_PAD, RIGHT_Y, RIGHT_X - LIST_X - WELL_PAD, RIGHT_H);
    // The content's texts are dark letters: they stand on light wells.
    kit::well(*frame_, RIGHT_X, RIGHT_Y, RIGHT_W, RIGHT_H);
    // The order is fixed: setCurSelectContent addresses the title box as 0, the description box as
    // 1 and the reward box as 2.
    const std::pair<double, double> boxes[] = {{TITLE_Y, TITLE_H}, {DESP_Y, DESP_H}, {AWARD_Y, AWARD_H}};
    for (size_t i = 0; i < std::size(boxes); ++i) {
        boxes_[i] = kit::well(*frame_, BOX_X, boxes[i].first, BOX_W, boxes[i].second);
    }
    caption_ = kit::text("F682", "活动奖励");
    caption_->setPosition(BOX_X + (BOX_W - caption_->textWidth()) / 2, CAPTION_Y);
    frame_->addChild(caption_);
    goBtn_ = pictures_.image(GO, true);
    goBtn_->setPosition(RIGHT_X + (RIGHT_W - goBtn_->width()) / 2, GO_Y);
    addChild(goBtn_);
    // The close stands above the content, which is drawn after the frame.
    addChild(closeBtn_);
    // The boxes, the caption and the go button must exist by now, since setCurSelectContent uses
    // them without a test; it also needs the plates that buildList makes.
    buildList();
    curSelectIndex = 0;
    setCurSelectContent(0);
    setPosition(AppConfig::AppHALFW - W / 2, AppConfig::AppHALFH - H / 2);
    addToLayer(4);
    show();
}

// Makes the name's text anew in the given format and centres it on the entry's plate. The plate
// must already be in plates_ at this index, because the position is read from it.
Ref<GTextField> ActionUI::entryLabel(size_t index, std::string_view format) const {
    Ref<GTextField> label = kit::text(format, data.actions[index].name);
    const display::Node& plate = *plates_[index];
    label->setPosition(plate.x() + LABEL_CENTRE - label->textWidth() / 2, plate.y() + LABEL_DY);
    return label;
}

void ActionUI::buildList() {
    listContent_ = CorePool::getInstance().getInstanceFromPool<GSprite>();
    selectedPlate_ = pictures_.image(SELECTED);
    selectedPlate_->setVisible(false);
    // Added first, so that it lies beneath the plates and labels. One such picture serves the
    // whole list and is moved to the selected entry.
    listContent_->addChild(selectedPlate_);
    for (size_t i = 0; i < data.actions.size(); ++i) {
        Ref<GBitmap> plate = pictures_.image(PLATE, true);
        plate->setPosition(PLATE_X, static_cast<double>(i) * ENTRY_PITCH);
        listContent_->addChild(plate);
        plates_.push_back(plate);
        labels_.push_back(entryLabel(i, "F681"));
        listContent_->addChild(labels_.back());
    }
    // Up to six entries are placed directly; from the seventh on the column goes into a scroll
    // area.
    if (data.actions.size() > FIXED_ENTRIES) {
        listScroll_ = CorePool::getInstance().getInstanceFromPool<ScrollController>();
        listScroll_->isShowBar = false;
        display::Container* layer = sceneLayer(4);
        listScroll_->init(listContent_, LIST_W, LIST_H, layer ? layer->stage() : nullptr);
        listScroll_->updateScroll();
        // The column's own height: the drag ends at the last entry.
        const double column = static_cast<double>(data.actions.size() - 1) * ENTRY_PITCH + plates_.back()->height();
        listScroll_->setScrollContainerH(static_cast<int32_t>(column));
        listScroll_->setPosition(LIST_X, LIST_Y);
        addChild(listScroll_);
    } else {
        listContent_->setPosition(LIST_X, LIST_Y);
        addChild(listContent_);
    }
}

// Takes down the left column so that buildList can start from empty vectors. It can run before
// anything was built, hence the tests for null.
void ActionUI::clearList() {
    for (const Ref<GBitmap>& plate : plates_) plate->removeTouchListeners();
    plates_.clear();
    labels_.clear();
    selectedPlate_ = nullptr;
    if (listScroll_) listScroll_->dispose();
    // Must end as null: buildList leaves this member alone for a short list, and update and
    // tabBtnHandler would go on using the old scroll area.
    listScroll_ = nullptr;
    if (listContent_) {
        listContent_->removeFromParent();
        listContent_->dispose();
    }
    listContent_ = nullptr;
}

// Takes down the selected entry's title, description and rewards. It runs before every redraw and
// on close, so each part is tested for null and set back to it.
void ActionUI::clearContent() {
    if (contentTitle_) contentTitle_->removeFromParent();
    contentTitle_ = nullptr;
    despText_ = nullptr;
    if (despScroll_) despScroll_->dispose();
    despScroll_ = nullptr;
    if (despContent_) despContent_->dispose();
    despContent_ = nullptr;
    awardIcons_.clear();
    countPlates_.clear();
    counts_.clear();
    if (stripScroll_) stripScroll_->dispose();
    stripScroll_ = nullptr;
    if (stripContent_) stripContent_->dispose();
    stripContent_ = nullptr;
}

// Draws the right side for an entry and marks it in the list. It neither stores curSelectIndex nor
// restores the entry marked before; the caller does both, or rebuilds the list.
void ActionUI::setCurSelectContent(size_t index) {
    clearContent();
    goBtn_->setVisible(false);
    // With no entry the right side keeps only the rewards' caption over its box: no empty title or body boxes.
    for (const Ref<display::Container>& box : boxes_) box->setVisible(false);
    caption_->setVisible(data.actions.empty());
    boxes_[2]->setVisible(data.actions.empty());
    // An empty list stops here, before selectedPlate_ and the vectors are indexed.
    if (index >= data.actions.size()) return;
    const ActionEntry& entry = data.actions[index];
    boxes_[0]->setVisible(true);
    boxes_[1]->setVisible(true);
    // The marker is shifted against the plate it replaces: entry 2 has its plate at 11, 148, so
    // the marker goes to 1, 147.
    selectedPlate_->setPosition(plates_[index]->x() + SELECTED_DX, plates_[index]->y() + SELECTED_DY);
    selectedPlate_->setVisible(true);
    plates_[index]->setVisible(false);
    // The label is made again rather than recoloured, because a different format can change the
    // text's width and so its centred place.
    labels_[index]->removeFromParent();
    labels_[index] = entryLabel(index, "F16");
    listContent_->addChild(labels_[index]);

    contentTitle_ = kit::text("F134", entry.name);
    contentTitle_->setPosition(BOX_X + (BOX_W - contentTitle_->textWidth()) / 2,
                               TITLE_Y + (TITLE_H - contentTitle_->textHeight()) / 2);
    addChild(contentTitle_);

    display::Container* layer = sceneLayer(4);
    display::Stage* stage = layer ? layer->stage() : nullptr;
    despContent_ = CorePool::getInstance().getInstanceFromPool<GSprite>();
    despText_ = kit::text("F134", Util::parseStr(entry.desp), static_cast<int>(DESP_W));
    despContent_->addChild(despText_);
    despScroll_ = CorePool::getInstance().getInstanceFromPool<ScrollController>();
    despScroll_->isShowBar = false;
    despScroll_->init(despContent_, DESP_W, DESP_VIEW_H, stage);
    despScroll_->updateScroll();
    // The drag height leaves 10 units below the last line of text.
    despScroll_->setScrollContainerH(static_cast<int32_t>(despText_->textHeight() + 10));
    despScroll_->setPosition(BOX_X + (BOX_W - DESP_W) / 2, DESP_Y + (DESP_H - DESP_VIEW_H) / 2);
    addChild(despScroll_);

    stripContent_ = CorePool::getInstance().getInstanceFromPool<GSprite>();
    const double firstX = firstAwardX(entry.awards.size());
    const Ref<GTexture> plateTexture = Frames::getInstance().getCountImg();
    for (size_t j = 0; j < entry.awards.size(); ++j) {
        const ActionAward& award = entry.awards[j];
        const double x = firstX + static_cast<double>(j) * AWARD_PITCH;
        Ref<GBitmap> icon = image(TitleUI::getIconGTexture(award.imageID));
        icon->setScale(AWARD_SCALE);
        icon->setPosition(x, 0);
        stripContent_->addChild(icon);
        awardIcons_.push_back(icon);
        Ref<GBitmap> plate = image(plateTexture);
        plate->setScale(AWARD_SCALE);
        plate->setPosition(x + PLATE_DX, PLATE_DY);
        stripContent_->addChild(plate);
        countPlates_.push_back(plate);
        Ref<GTextField> count = kit::text("F42", std::to_string(award.count));
        // A missing plate texture counts as width 0 instead of being read.
        const double plateW = plateTexture && plateTexture->texture ? plateTexture->texture->width() : 0;
        const double countW = count->textWidth();
        // Scaled as the plate, so that the shift ends the number at the plate's right edge.
        count->setScale(AWARD_SCALE);
        // Aligns the number to the right. With a plate 40 wide and a number 30 wide, unscaled, the
        // shift is 0.87 * 10 = 8.7, and the number ends at 8.7 + 26.1 = 34.8, the plate's scaled
        // width.
        count->setPosition(plate->x() + AWARD_SCALE * (plateW - countW), plate->y() + 2);
        // The plate holds the whole count, its right edge kept, so that a long number stays on it.
        const double right = plate->x() + plate->width();
        const double plateShownW = std::max(plate->width(), AWARD_SCALE * (countW + COUNT_PAD));
        // The added 4 leaves 2 units above the number, where it was placed, and 2 below.
        const double plateShownH = std::max(plate->height(), AWARD_SCALE * count->textHeight() + 4);
        plate->setWidth(plateShownW);
        plate->setHeight(plateShownH);
        // ... and ends at the icon's right edge, where the shared plate's width at +20 would run past it.
        const double shift = std::max(0.0, right - (icon->x() + icon->width()));
        plate->setPosition(right - plateShownW - shift, std::min(plate->y(), count->y() - 2));
        // Moved by the same shift as the plate, which keeps the number in its place on it.
        count->setX(count->x() - shift);
        stripContent_->addChild(count);
        counts_.push_back(count);
    }
    stripScroll_ = CorePool::getInstance().getInstanceFromPool<ScrollHorizontal>();
    stripScroll_->init(stripContent_, STRIP_W, STRIP_H, stage);
    // Zero means that the row fits, and the scroll area's width is then left as init set it.
    if (const int32_t width = stripDragWidth(entry.awards.size())) stripScroll_->setScrollContainerW(width);
    stripScroll_->setPosition(STRIP_X, STRIP_Y);
    addChild(stripScroll_);

    caption_->setVisible(!entry.awards.empty());
    boxes_[2]->setVisible(!entry.awards.empty());
    // A code of zero or less means that the entry leads nowhere, so it gets no button.
    goBtn_->setVisible(entry.toType > 0);
    // The go button and the close button stay above the content.
    addChild(goBtn_);
    addChild(closeBtn_);
}

// Moves the selection. A repeated tap on the selected entry or an index past the list changes
// nothing.
void ActionUI::setCurSelectAction(size_t index) {
    if (index >= data.actions.size() || index == static_cast<size_t>(curSelectIndex)) return;
    const auto previous = static_cast<size_t>(curSelectIndex);
    if (previous < plates_.size()) {
        // The old entry gets its plate and plain label back before the new one is marked. Its
        // plate was hidden, not rebuilt, so the listener from addListTaps is still on it.
        plates_[previous]->setVisible(true);
        labels_[previous]->removeFromParent();
        labels_[previous] = entryLabel(previous, "F681");
        listContent_->addChild(labels_[previous]);
    }
    curSelectIndex = static_cast<int32_t>(index);
    setCurSelectContent(index);
}

void ActionUI::tabBtnHandler(size_t index) {
    // A touch that drags the list must not also select the entry under it.
    if (listScroll_ && listScroll_->isMoving()) return;
    setCurSelectAction(index);
}

void ActionUI::goToBtnHandler() {
    const auto index = static_cast<size_t>(curSelectIndex);
    // With an empty list curSelectIndex is 0, which this test turns away.
    if (index >= data.actions.size()) return;
    OpenModelByType(data.actions[index].toType);
}

void ActionUI::closeBtnHandler() {
    hide();
}

// Sends the request that belongs to the code and closes the board. A refused feature returns
// before hide, so the board stays open under the message; an unknown code does nothing.
void ActionUI::OpenModelByType(int32_t code) {
    TitleUI& title = TitleUI::getInstance();
    // Returns true when the feature is still locked, after telling the player the level;
    // getModelOpen gives -1 for an open one.
    auto refused = [&title](int32_t feature) {
        const int32_t level = title.getModelOpen(feature);
        if (level == -1) return false;
        SystemPrompt::getInstance().addOneMessage(TitleUI::openLevelText(level), 1, false);
        return true;
    };
    switch (code) {
        case GameConfig::USE_OPEN_RECHARGE:
            ExerciseHandler::getInstance().SendVip();
            WebShopHandler::getInstance().vipboo = 0;
            WebShopHandler::getInstance().SendCheckCharge();
            hide();
            break;
        case GameConfig::FUN_TASK:
            if (refused(GameConfig::FUN_TASK)) return;
            TaskHandler::getInstance().sendOpen();
            hide();
            break;
        case GameConfig::FUN_WORLDBOSS:
            if (refused(GameConfig::FUN_WORLDBOSS)) return;
            BossFightHandler::getInstance().sendOpenWorldBossUI();
            hide();
            break;
        default:
            break;
    }
}

void ActionUI::addListTaps() {
    // Each listener holds its index by value, which stays right because the plates are replaced
    // whenever the list is. Call this once per set of plates.
    for (size_t i = 0; i < plates_.size(); ++i) onListTap(*plates_[i], [this, i] { tabBtnHandler(i); });
}

void ActionUI::showOverHandler() {
    kit::onTap(*closeBtn_, [this] { closeBtnHandler(); });
    kit::onTap(*goBtn_, [this] { goToBtnHandler(); });
    addListTaps();
    initLoadOver();
    // Held false while the board is up; onDispose sets it to true again.
    HomeView::getInstance().isMoving = false;
}

void ActionUI::update() {
    BasePopBoard::update();
    if (!initLoadFinished) return;
    if (listScroll_) listScroll_->update();
    if (despScroll_) despScroll_->update();
    if (stripScroll_) stripScroll_->update();
}

// Also runs for a board closed while loading, when the buttons and lists are still null or empty.
void ActionUI::onDispose() {
    if (closeBtn_) closeBtn_->removeTouchListeners();
    if (goBtn_) goBtn_->removeTouchListeners();
    // Both clears must come before the record is reset, which would drop the scroll areas and
    // pooled sprites without disposing of them.
    clearContent();
    clearList();
    pictures_.dispose();
    // Assigns to the base part alone, so built_ and the widgets start afresh while data keeps its
    // list.
    static_cast<ActionShowing&>(*this) = {};
    curSelectIndex = 0;
    removeChildren();
    HomeView::getInstance().isMoving = true;
    BasePopBoard::onDispose();
}
