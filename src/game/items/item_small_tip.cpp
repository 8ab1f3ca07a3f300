/*
 * Shows one prop record as a centred pop-up. toInit puts up the mask and asks for the close
 * picture, and its callback runs build only while the board is open. build lays out the content,
 * fits the frame round it and stores the close button, which showOverHandler then wires up, so
 * build has to come first.
 */
#include "game/items/item_small_tip.h"

#include "framework/config/app_config.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/util.h"

namespace {
constexpr double ICON_X = 20, ICON_Y = 20, NAME_X = 120, NAME_Y = 40, AREA_X = 30, TEXT_W = 260;
}  // namespace

ItemSmallTip& ItemSmallTip::getInstance() {
    static Ref<ItemSmallTip> instance = makeRef<ItemSmallTip>();
    return *instance;
}

void ItemSmallTip::toInit() {
    addMaskBG(3);
    pictures_.clear();
    pictures_.add(kit::CLOSE_URL);
    pictures_.start([this] {
        if (isOpen()) build();
    });
}

void ItemSmallTip::build() {
    const ItemRecord record = data.value_or(ItemRecord{});
    kit::pictureAt(*this, Util::getTopBG4(BOARD_W - 20, 100), 10, 10);
    item_parts::icon(record.imageID, ICON_X, ICON_Y, *this);
    kit::textAt(*this, "F200", record.name, NAME_X, NAME_Y);
    double y = 130;
    // Each piece moves y down by the height of its own field, so a piece that wraps to two lines
    // pushes the later ones down instead of overlapping them.
    for (const std::string& piece : item_parts::splitDollar(record.descrip)) {
        y += kit::textAt(*this, "F118", piece, AREA_X, y, TEXT_W - 20)->height();
    }
    // A long description makes the page longer rather than run past it.
    const kit::Frame frame = kit::fittedFrame(*this, BOARD_W, MIN_H, "", true, pictures_.get(kit::CLOSE_URL));
    closeBtn_ = frame.closeBtn;
    setPosition(AppConfig::AppHALFW - BOARD_W / 2, static_cast<int>(AppConfig::AppHALFH - frame.page->height() / 2));
    addToLayer(3);
    show();
}

void ItemSmallTip::showOverHandler() {
    kit::onTap(*closeBtn_, [this] { hide(); });
    initLoadOver();
}

void ItemSmallTip::onDispose() {
    pictures_.dispose();
    closeBtn_ = nullptr;
    removeChildren();
    DataBoard<ItemRecord>::onDispose();
}
