/*
 * Shows the damage ranking as a view of its own, drawn from a stored state. applyRank fills the
 * state first; toInit then puts up the loading overlay and fetches the pictures, and their
 * callback runs build, which draws the panel, the player's own values and the rows before it
 * starts the slide-in. The buttons are connected in showOverHandler, when the view has arrived.
 * onDispose drops the drawn parts so that the shared instance can be built again.
 */
#include "game/world_boss/world_boss_rank.h"

#include "framework/config/app_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/item_parts.h"

namespace {
const std::string ATLAS = "ui/game/icons/worldBossRank_p";
const std::string ROW_BG = "ui/game/icons/icon0_worldBossRank.png";
const std::string DIGITS = "ui/game/icons/icon1_worldBossRank.png";
const std::string FIRST = "ui/game/icons/icon2_worldBossRank.png";
const std::string CLOSE = "ui/game/icons/icon30.png";
const std::string BACK = "ui/game/icons/icon33.png";
// Clear of the top bar's corner buttons at the bottom left.
constexpr double PANEL_X = 200, PANEL_Y = 80, PANEL_W = 700, PANEL_H = 540;
// The list covers 220 to 880 across and 164 to 604 down, inside a panel that ends at 900 and 620.
constexpr double LIST_X = PANEL_X + 20, LIST_Y = PANEL_Y + 84, LIST_W = 660, LIST_H = PANEL_H - 100;
constexpr double OWN_Y = PANEL_Y + 36, ICON = 80;
constexpr int DIGIT_CELL = 24;
}  // namespace

WorldBossRank& WorldBossRank::getInstance() {
    static Ref<WorldBossRank> instance = makeRef<WorldBossRank>();
    return *instance;
}

void WorldBossRank::applyRank(const std::vector<BossHurtRow>& rows, const std::string& myID) {
    // Rows that remain keep their objects: going from five to three drops the last two, and going
    // from two to four adds two null entries, which the loop fills.
    data.arr.resize(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!data.arr[i]) data.arr[i] = makeRef<BossHurtRow>();
        *data.arr[i] = rows[i];
    }
    data.size = static_cast<int32_t>(rows.size());
    data.Myrank.reset();
    data.MyHurt.reset();
    for (const BossHurtRow& row : rows) {
        // The search does not stop at a match, so if an ID came twice the later row would give the
        // own values.
        if (row.roleID != myID) continue;
        data.Myrank = row.rank;
        data.MyHurt = row.hurt;
    }
}

void WorldBossRank::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    LoadingUI::getInstance().show();
    pictures_.clear();
    // These three pictures are requested with the atlas name, the two button pictures by path
    // alone.
    for (const std::string* url : {&ROW_BG, &DIGITS, &FIRST}) pictures_.add(*url, ATLAS);
    pictures_.add(CLOSE);
    pictures_.add(BACK);
    pictures_.start(guarded(Handle<WorldBossRank>(this), [](WorldBossRank& view) {
        // The player may have left while the pictures were loading, and then no view is built.
        if (view.stillBuilding()) view.build();
    }));
}

void WorldBossRank::build() {
    container = makeRef<display::Container>();
    kit::panelBackground(*container, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, false);
    backBtn_ = keep(kit::labelButton(pictures_.get(BACK), "", "F35"));
    backBtn_->setPosition(PANEL_X - 10, PANEL_Y - 20);
    container->addChild(backBtn_);
    closeBtn_ = keep(item_parts::stripButton(pictures_.get(CLOSE), PANEL_X + PANEL_W - 46, PANEL_Y - 16, *container));
    // An unset rank means that the player is not in the list, and it is shown as 0.
    const std::string rank = data.Myrank ? std::to_string(*data.Myrank) : "0";
    kit::textAt(*container, "F3", "我的排行：" + rank, PANEL_X + 40, OWN_Y);
    kit::textAt(*container, "F3", "造成伤害 " + data.MyHurt.value_or("0"), PANEL_X + 320, OWN_Y);

    Ref<GSprite> content = makeRef<GSprite>();
    // The smaller of the two lengths is used, so the loop stays inside the vector. A negative size
    // becomes 0 before the cast, because -1 as size_t would be huge.
    const size_t count = std::min(data.arr.size(), static_cast<size_t>(std::max(0, data.size)));
    // Rows start at 0, 109, 218 and so on; three rows make a content height of 327.
    for (size_t i = 0; i < count; ++i) buildRow(*content, *data.arr[i], ROW_H * static_cast<double>(i));
    scroll_ = keep(item_parts::scrollList(content, LIST_X, LIST_Y, LIST_W, LIST_H, ROW_H * static_cast<double>(count),
                                          *container));
    // The message is added to the container and not to the scrolled content, so it stays in the
    // middle of the panel.
    if (count == 0) {
        Ref<GTextField> empty = kit::textAt(*container, "F35", EMPTY, 0, 0);
        empty->setPosition(PANEL_X + (PANEL_W - empty->width()) / 2, PANEL_Y + (PANEL_H - empty->height()) / 2);
    }
    Scene::getInstance().layer[2]->addChild(container);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::AppW + AppConfig::App_RIGHT, 0, 0, 0);
}

void WorldBossRank::buildRow(display::Container& parent, const BossHurtRow& row, double y) {
    Ref<GBitmap> bg = kit::pictureAt(parent, pictures_.get(ROW_BG), 0, y);
    bg->setWidth(LIST_W);
    // The rank sent by the server picks the first-place picture, not the position of the row in
    // the list.
    if (row.rank == 1) {
        firstPlace_ = kit::pictureAt(parent, pictures_.get(FIRST), 24, y + (ROW_H - 64) / 2 - 4);
    } else {
        auto digits = makeRef<display::Container>();
        // Each row gets a list of its own for its digit images, which lets onDispose give them
        // back row by row.
        digits_.emplace_back();
        Util::getImgNumbers(pictures_.get(DIGITS), DIGIT_CELL, std::to_string(row.rank), digits, digits_.back());
        // The number is centred on x = 56: rank 7 is 24 wide and starts at 44, rank 12 is 48 wide
        // and starts at 32.
        const double w = DIGIT_CELL * static_cast<double>(std::to_string(row.rank).size());
        digits->setPosition(56 - w / 2, y + 36);
        digits->setTouchable(false);
        parent.addChild(digits);
    }
    // The avatar answers no tap.
    Ref<GBitmap> avatar = item_parts::icon(row.imageID, 110, y + (ROW_H - ICON) / 2 - 4, parent);
    avatar->setWidth(ICON);
    avatar->setHeight(ICON);
    kit::textAt(parent, "F35", row.name + "  VIP " + std::to_string(row.vipLv), 220, y + 18);
    kit::textAt(parent, "F50", "造成伤害：" + row.hurt, 220, y + 56);
}

void WorldBossRank::showOverHandler() {
    BaseView::showOverHandler();
    // Both buttons exist by now, since build makes them before it starts the slide-in. Connecting
    // them here keeps a tap from leaving the view while it is still moving.
    kit::onTap(*backBtn_, [this] { tapBack(); });
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    initLoadOver();
    // The home screen keeps its heroes quiet meanwhile.
    HomeView::getInstance().isMoving = false;
}

void WorldBossRank::tapBack() {
    NavigateManager::getInstance().back();
}

void WorldBossRank::tapClose() {
    NavigateManager::getInstance().closeCurModel();
}

void WorldBossRank::update() {
    BaseView::update();
    // There is no list before build has run or after disposal, so an update at such a time must
    // skip it.
    if (scroll_) scroll_->update();
}

void WorldBossRank::onDispose() {
    pictures_.dispose();
    backBtn_ = closeBtn_ = nullptr;
    scroll_ = nullptr;
    // The images are handed back before the outer list is cleared, since clearing it drops the
    // references to them.
    for (auto& list : digits_) Util::disposeVec(list);
    digits_.clear();
    firstPlace_ = nullptr;
    // The flag is saved before the base class is disposed. The home screen is woken again if
    // showOverHandler had quieted it, and left alone if the view was closed earlier.
    const bool built = initLoadFinished;
    DataView<WorldBossRankState>::onDispose();
    if (built) HomeView::getInstance().isMoving = true;
}
