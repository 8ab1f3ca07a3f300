/*
 * Shows the owned heroes' icons in a scrolling grid and makes the tapped one the player's avatar.
 * toInit sorts the heroes, then builds a picture and a hidden highlight for each; showOverHandler
 * connects the taps, which end in pick. pick stores the choice in the static topitID and topRes
 * and passes it on to the information board and the top bar. icons, frames and imageIDs_ share one
 * index, so they must be filled and cleared together.
 */
#include "game/home/change_player_icon_tip.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/home/player_information_tip.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"

namespace {
// As large as the information board under it, which would otherwise show its corners.
// Wider and taller than the information board under it, so that its page hides that board's close on the corner
// whole rather than leave a sliver of it showing.
constexpr double PANEL_W = 560, PANEL_H = 460, LIST_X = 70, LIST_Y = 72, LIST_W = 420, LIST_H = 290;
// Four columns of 105 fill LIST_W exactly, so change CELL, COLUMNS and LIST_W together.
constexpr double CELL = 105, ICON = 87, CONFIRM_W = 150, CONFIRM_H = 46;
constexpr uint32_t LIST_FILL = 0x1D2A38, LIST_BORDER = 0x4A5A6E, FRAME_COLOUR = 0xFFD54F;
}  // namespace

ChangePlayerIconTip& ChangePlayerIconTip::getInstance() {
    static Ref<ChangePlayerIconTip> instance = makeRef<ChangePlayerIconTip>();
    return *instance;
}

display::Node* ChangePlayerIconTip::icon(int index) const {
    return index >= 0 && index < iconCount() ? icons[static_cast<size_t>(index)].get() : nullptr;
}

void ChangePlayerIconTip::toInit() {
    id = TOPCHANGE_ID;
    addMaskBG(4);
    // The removal below takes the last child, so nothing may be added between it and this call.
    kit::boardFrame(*this, PANEL_W, PANEL_H, "更换头像");
    // The panel's own close stays out of the way: the confirm button closes the picker.
    removeChildAt(numChildren() - 1);
    Ref<display::Container> list = kit::plainBox(LIST_W, LIST_H, LIST_FILL, LIST_BORDER);
    list->setPosition(LIST_X, LIST_Y);
    addChild(list);
    // Must come before the loop, because the grid follows the store's order.
    sortHeroDataByQuality();
    const auto& pets = PackUIView::getInstance().data.pets;
    content = keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
    if (pets) {
        for (size_t i = 0; i < pets->size(); ++i) {
            // Column is the remainder, row the quotient, and each icon is centred in its cell with
            // 9 to spare on each side. Hero 5 lands in column 1, row 1, at (114, 114).
            const double x = (i % COLUMNS) * CELL + (CELL - ICON) / 2, y = (i / COLUMNS) * CELL + (CELL - ICON) / 2;
            Ref<GBitmap> picture = GBitmap::getGBitmap(TitleUI::getIconGTexture((*pets)[i]->imageID));
            picture->id = static_cast<int32_t>(i);
            picture->setWidth(ICON);
            picture->setHeight(ICON);
            picture->setPosition(x, y);
            picture->setTouchable(true);
            content->addChild(picture);
            icons.push_back(keep(picture));
            imageIDs_.push_back((*pets)[i]->imageID);
            // The highlight lies over the icon at the same place and size. It takes no touches, so
            // a tap still reaches the picture, and it stays hidden until pick shows it.
            Ref<GBitmap> frame = GBitmap::getGBitmap(Frames::getInstance().getWhite());
            frame->sampleCentre();
            frame->setColor(FRAME_COLOUR);
            frame->setAlpha(0.35);
            frame->setWidth(ICON);
            frame->setHeight(ICON);
            frame->setPosition(x, y);
            frame->setTouchable(false);
            frame->setVisible(false);
            content->addChild(frame);
            frames.push_back(keep(frame));
        }
    }
    // Rounds up so that a partly filled last row counts: 9 heroes give 3 rows, 315 high against a
    // 290 window, and no heroes give 0.
    const size_t rows = (icons.size() + COLUMNS - 1) / COLUMNS;
    scroll = keep(CorePool::getInstance().getInstanceFromPool<ScrollController>());
    scroll->isShowBar = false;
    // The layer can be null, in which case the scroller gets a null stage.
    display::Container* layer = sceneLayer(4);
    scroll->init(content, LIST_W, LIST_H, layer ? layer->stage() : nullptr);
    scroll->updateScroll();
    scroll->setScrollContainerH(static_cast<int32_t>(rows * CELL));
    scroll->setPosition(LIST_X, LIST_Y);
    addChild(scroll);
    confirmBtn = kit::button("确定", "F8", CONFIRM_W, CONFIRM_H);
    confirmBtn->setPosition((PANEL_W - CONFIRM_W) / 2, LIST_Y + LIST_H + 16);
    addChild(confirmBtn);
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(4);
    show();
}

void ChangePlayerIconTip::showOverHandler() {
    for (size_t i = 0; i < icons.size(); ++i) {
        // A touch that became a scroll picks nothing.
        onListTap(*icons[i], [this, i] {
            if (!scroll->isMoving()) pick(static_cast<int>(i));
        });
    }
    kit::onTap(*confirmBtn, [this] { hide(); });
    initLoadOver();
}

void ChangePlayerIconTip::sortHeroDataByQuality() {
    auto& pets = PackUIView::getInstance().data.pets;
    // With no hero list yet there is nothing to sort, and the grid stays empty.
    if (!pets) return;
    std::stable_sort(pets->begin(), pets->end(),
                     [](const Ref<HeroRecord>& a, const Ref<HeroRecord>& b) { return a->quality > b->quality; });
}

void ChangePlayerIconTip::pick(int index) {
    // Pushes re-sort and delete the store's heroes while the picker stands: the icon keeps the id it shows.
    if (index < 0 || index >= static_cast<int>(imageIDs_.size())) return;
    topitID = imageIDs_[static_cast<size_t>(index)];
    topRes = "role/" + std::to_string(topitID) + ".png";
    // Clearing every highlight first leaves just the new pick marked, whichever one was marked
    // before.
    for (const Ref<GBitmap>& frame : frames) frame->setVisible(false);
    if (index < static_cast<int>(frames.size())) frames[static_cast<size_t>(index)]->setVisible(true);
    // Called after topitID and topRes are set, so that the new pick is already in place for both
    // screens.
    PlayerInformationTip::getInstance().changeTopit();
    // Id 0 stands for no pick, so the top bar keeps its present picture.
    if (topitID != 0) TitleUI::getInstance().setTopit(topRes);
}

void ChangePlayerIconTip::update() {
    BasePopBoard::update();
    // scroll is null before toInit builds it and again after onDispose.
    if (scroll) scroll->update();
}

void ChangePlayerIconTip::onDispose() {
    // Assigning an empty record drops all references and lists of this showing at once; otherwise
    // the next toInit would append to the old icons. topitID and topRes lie outside that record
    // and survive.
    static_cast<ChangePlayerIconShowing&>(*this) = {};
    removeChildren();
    BasePopBoard::onDispose();
}
