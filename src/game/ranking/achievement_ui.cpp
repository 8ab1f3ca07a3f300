/*
 * Shows the achievement screen and keeps the lists behind it. Opening loads the pictures, builds a
 * hidden container and asks for both lists; the arrival of the personal list draws the first page
 * and slides the screen in. From then on new lists, claim replies and tab changes all go through
 * loadCurTab(), which throws the page away and draws it afresh from PlayerAim or ServerAim.
 * All-server rows know their entry only by index, so a change in the order of ServerAim must be
 * followed by a redraw while that page is up.
 */
#include "game/ranking/achievement_ui.h"

#include "framework/config/app_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/g_tab_button.h"
#include "framework/widgets/scale_click_animation.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/data/data_config.h"
#include "game/home/title_ui.h"
#include "game/ranking/person_ach_element.h"
#include "game/ranking/ranking_handler.h"
#include "game/ranking/ranking_ui.h"
#include "game/shop/shop_parts.h"
#include "game/tasks/task_handler.h"

const std::string AchievementUI::ATLAS = "ui/game/icons/achieve0_p.apj";

namespace {
const std::string CLOSE = "ui/game/icons/icon458_achieve.png";
const std::string TAB_PERSON = "ui/game/icons/icon1_achieve.png";
const std::string TAB_SERVER = "ui/game/icons/icon2_achieve.png";
const std::string RANKINGS = "ui/game/icons/icon3_achieve.png";
const std::string BALL = "ui/game/icons/icon9_achieve.png";
const std::string UNFINISHED = "ui/game/icons/icon621_achieve.png";
const std::string FINISHED = "ui/game/icons/icon622_achieve.png";
const std::string DONE = "ui/game/icons/icon603_achieve.png";
// toInit() doesn't list this one by name: it gets loaded through rowPictures(), which holds the
// same path.
const std::string ROW = "ui/game/icons/icon459_achieve.png";
// The panel spans x 140 to 940 and y 64 to 624. The list, 630 by 500, ends at 922 and 618 and so
// stays inside it.
constexpr double PANEL_X = 140, PANEL_Y = 64, PANEL_W = 800, PANEL_H = 560, TABS_X = 158, TABS_Y = 110;
// The list starts under the close, which stands in the panel's corner.
constexpr double LIST_X = 292, LIST_Y = 118, ICON_SIDE = 80, TEXT_X = 108, STRIP_FRAMES = 8;
}  // namespace

AchievementUI& AchievementUI::getInstance() {
    static Ref<AchievementUI> instance = makeRef<AchievementUI>();
    return *instance;
}

void AchievementUI::open(BaseView* current) {
    NavigateManager::getInstance().setCurrentView(this, current);
}

void AchievementUI::setPlayerAim(std::vector<Achievement> list) {
    // Stored even when the screen is not built; the drawing below needs content_, which exists
    // only between build() and onDispose().
    PlayerAim = std::move(list);
    // The first list after opening shows the screen.
    if (content_ && (curTabIndex == TYPE_PERSON || firstShow_)) loadCurTab();
}

// Doesn't draw before the first show, because loadCurTab() would then slide the screen in ahead of
// the personal list. The flag tells an empty list that has arrived from one that has not come yet.
void AchievementUI::setServerAim(std::vector<AllServerAim> list) {
    ServerAim = arrangement(list);
    serverAimReceived_ = true;
    if (content_ && !firstShow_ && curTabIndex == TYPE_ALLSERVER) loadCurTab();
}

void AchievementUI::modifyAllServerInfor(int32_t id, int kind) {
    // A reply that comes while the screen is away can be dropped, since the next opening asks for
    // the whole list again.
    if (!shown) return;
    for (AllServerAim& aim : ServerAim) {
        if (aim.id != id) continue;
        if (kind == 1) aim.isAllServerGetted = true;
        if (kind == 2) aim.isAward2Getted = true;
        // A new flag can change the entry's place, so the list is arranged again and the rows,
        // which hold indexes, are redrawn. The assignment replaces the vector being looped over,
        // so the function has to return here and not go on with the loop.
        ServerAim = arrangement(ServerAim);
        if (curTabIndex == TYPE_ALLSERVER && content_) loadCurTab();
        return;
    }
}

// Gives null for an index outside the tabs, which lets loadCurTab() pass -1 for "no ball".
display::Node* AchievementUI::tab(int index) const {
    if (!tabs_ || index < 0 || static_cast<size_t>(index) >= tabs_->states.size()) return nullptr;
    return tabs_->states[static_cast<size_t>(index)].get();
}

void AchievementUI::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    // Stays up until firstShow() ends it, so it covers both the picture loading and the wait for
    // the personal list.
    LoadingUI::getInstance().show();
    std::vector<std::string> urls{CLOSE, TAB_PERSON, TAB_SERVER, RANKINGS, BALL, UNFINISHED, FINISHED, DONE};
    // The rows' pictures are loaded here too, so that rows can be built without a wait of their
    // own.
    for (const std::string& url : rowPictures()) urls.push_back(url);
    pictures_.load(urls, ATLAS, [this] {
        // The screen may have been left during the load; nothing is built in that case.
        if (stillBuilding()) build();
    });
}

void AchievementUI::build() {
    container = makeRef<display::Container>();
    // Hidden until firstShow(), so the empty panel isn't seen while the list is on its way.
    container->setVisible(false);
    panel_ = kit::panelBackground(*container, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, true);
    tabs_ = keep(CorePool::getInstance().getInstanceFromPool<GBitmapTabButton>());
    tabs_->init([this](int32_t index) { clickTabHandler(index); },
                {pictures_.get(TAB_PERSON), pictures_.get(TAB_SERVER)}, 14);
    tabs_->setPosition(TABS_X, TABS_Y);
    tabs_->setSelect(curTabIndex);
    container->addChild(tabs_);
    ball_ = pictures_.image(BALL);
    ball_->setVisible(false);
    container->addChild(ball_);

    // Besides holding the rows, a non-null content_ is the sign that the screen is built; the list
    // setters and loadCurTab() test it before drawing.
    content_ = makeRef<GSprite>();
    scroll_ = keep(makeRef<ScrollController>());
    scroll_->isShowBar = false;
    scroll_->init(content_, LIST_W, LIST_H, Scene::getInstance().displayStage);
    scroll_->updateScroll();
    kit::place(*container, scroll_, LIST_X, LIST_Y);
    closeBtn_ = pictures_.image(CLOSE, true);
    kit::place(*container, closeBtn_, PANEL_X + PANEL_W - closeBtn_->width() - 6, PANEL_Y + 6);

    // The strip slides on its own once the screen is in, so it stands outside the container.
    strip_ = makeRef<display::Container>();
    // Full height of the visible screen, bands above and below the design area included.
    auto shade = makeRef<display::Quad>(STRIP_W, AppConfig::AppH + AppConfig::App_TOP_2, 0x10141C);
    shade->setAlpha(0.8);
    shade->setPosition(0, AppConfig::App_TOP);
    strip_->addChild(shade);
    rankBtn_ = pictures_.image(RANKINGS, true);
    // The pulse scales about the button's centre.
    rankPulse_ = keep(makeRef<ScaleClickAnimation>());
    // Puts the button's centre on the origin of rankPulse_. The pulse is then moved down by half
    // the button's height, which leaves the button's top edge at 200 in the strip.
    rankBtn_->setPosition(-rankBtn_->width() / 2, -rankBtn_->height() / 2);
    rankPulse_->addChild(rankBtn_);
    rankPulse_->setPosition(STRIP_W / 2, 200 + rankBtn_->height() / 2);
    rankPulse_->setOrigitalScale();
    rankPulse_->setAbleClickScale(true);
    strip_->addChild(rankPulse_);
    // One full width left of the screen edge, so the strip is out of sight; with stripFrames_ at
    // -1, update() leaves it there until showOverHandler() starts the slide.
    strip_->setPosition(AppConfig::App_LEFT - STRIP_W, 0);
    strip_->setVisible(false);
    stripFrames_ = -1;

    Scene::getInstance().layer[2]->addChild(container);
    Scene::getInstance().layer[2]->addChild(strip_);
    firstShow_ = true;
    // The requests come last: their replies draw into content_ and rely on firstShow_ being set
    // for this opening.
    TaskHandler::getInstance().sendPlayerAchieve();
    RankingHandler::getInstance().sendServerAim();
}

void AchievementUI::firstShow() {
    // loadCurTab() ends here on every redraw, but the slide and the end of the loading display
    // belong to the first one only.
    if (!firstShow_) return;
    firstShow_ = false;
    container->setVisible(true);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::AppW + AppConfig::App_RIGHT, 0, 0, 0);
}

// Empties the page but keeps the lists. Listeners go and pooled rows are given back before the
// children are removed. It may be called twice in a row, as on a tab change, or before build():
// the row lists are then empty and content_ is checked.
void AchievementUI::disposePage() {
    for (const Ref<GBitmap>& row : serverRows_) row->removeTouchListeners();
    serverRows_.clear();
    for (const Ref<PersonAchElement>& row : personRows_) row->dispose();
    personRows_.clear();
    if (content_) {
        if (content_->isFlattened()) content_->unflatten();
        content_->removeChildren();
    }
    rowCount_ = 0;
}

void AchievementUI::loadCurTab() {
    if (!content_) return;
    disposePage();
    const bool person = curTabIndex == TYPE_PERSON;
    // The ball marks the other tab when it has something to collect, as the counts stand now.
    int ballTab = -1;
    if (!person && data.personAchieveCount > 0) ballTab = TYPE_PERSON;
    if (person && data.allServerAchieveCount > 0) ballTab = TYPE_ALLSERVER;
    if (const display::Node* t = tab(ballTab)) {
        // Centres the ball 4 left of the tab's right edge. Tab positions are relative to tabs_,
        // hence the added TABS_X and TABS_Y.
        ball_->setPosition(TABS_X + t->x() + t->width() - ball_->width() / 2 - 4, TABS_Y + t->y() + 2);
        ball_->setVisible(true);
    } else {
        ball_->setVisible(false);
    }
    if (person) {
        double y = 0;
        for (const Achievement& entry : PlayerAim) {
            Ref<PersonAchElement> row = CorePool::getInstance().getInstanceFromPool<PersonAchElement>();
            // The order matters: the row's build() takes its position as the home to scale around
            // and reads the entry for its contents, so both must be set before init().
            row->setPosition(0, y);
            row->setData(entry, scroll_.get());
            content_->addChild(row);
            row->init();
            personRows_.push_back(row);
            y += ROW_PITCH;
        }
        rowCount_ = PlayerAim.size();
    } else if (serverAimReceived_) {
        // Before the first all-server list of the run the page stays empty; the list redraws it when it comes.
        drawServerPage();
    }
    // Eight of each pitch of 112 is the gap below a row of 104. Four rows make 448 and fit the
    // window of 500, five make 560 and scroll. Without a list rowCount_ is still 0 from
    // disposePage().
    scroll_->setScrollContainerH(static_cast<int32_t>(ROW_PITCH * static_cast<double>(rowCount_)));
    firstShow();
}

void AchievementUI::drawServerPage() {
    // All backgrounds lie in one layer and everything drawn over them in another. The upper layer
    // takes no touches, so a tap on a text or icon reaches the row's background beneath.
    auto backs = makeRef<GSprite>(), texts = makeRef<GSprite>();
    content_->addChild(backs);
    content_->addChild(texts);
    texts->setTouchable(false);
    double y = 0;
    for (size_t i = 0; i < ServerAim.size(); ++i) {
        const AllServerAim& aim = ServerAim[i];
        Ref<GBitmap> back = pictures_.image(ROW, true);
        kit::place(*backs, back, 0, y);
        // The index is captured and not a reference, as entries move when the list is arranged or
        // replaced.
        onListTap(*back, [this, i] { tapServerRow(i); });
        serverRows_.push_back(back);
        kit::place(*texts, shop_parts::icon(aim.imageId, ICON_SIDE), 12, y + 12);
        kit::place(*texts, kit::text("F644", aim.name), TEXT_X, y + 10);
        kit::place(*texts, kit::text("F659", aim.content, 330), TEXT_X, y + 40);
        const AllServerAim::State state = aim.state();
        const std::string who =
            state == AllServerAim::State::Unfinished ? std::string("尚无人完成") : "完成人：" + aim.sAimname;
        kit::place(*texts, kit::text("F653", who), TEXT_X, y + 72);
        // ToCollect and ToWorship share the FINISHED picture and differ only in the label; Done
        // has a picture of its own and no label.
        const std::string& url = state == AllServerAim::State::Unfinished ? UNFINISHED
                                 : state == AllServerAim::State::Done     ? DONE
                                                                          : FINISHED;
        Ref<GBitmap> mark = pictures_.image(url);
        const double mx = PersonAchElement::ROW_W - mark->width() - 20,
                     my = y + (PersonAchElement::ROW_H - mark->height()) / 2;
        kit::place(*texts, mark, mx, my);
        const char* label = state == AllServerAim::State::Unfinished  ? "查看奖励"
                            : state == AllServerAim::State::ToCollect ? "领取奖励"
                            : state == AllServerAim::State::ToWorship ? "膜拜"
                                                                      : nullptr;
        if (label) {
            Ref<GTextField> t = kit::text("F135", label);
            kit::place(*texts, t, mx + (mark->width() - t->textWidth()) / 2, my + (mark->height() - t->height()) / 2);
        }
        y += ROW_PITCH;
    }
    rowCount_ = ServerAim.size();
    // Flattened only when the last row is in. The layer isn't edited later: a redraw discards it
    // and makes a new one.
    texts->flatten();
}

void AchievementUI::tapServerRow(size_t index) {
    // A tap that ends a scroll must not claim anything, and the index is checked against the list
    // as it is now.
    if (index >= ServerAim.size() || (scroll_ && scroll_->isMoving())) return;
    const AllServerAim& aim = ServerAim[index];
    switch (aim.state()) {
        case AllServerAim::State::Unfinished:
            DataConfig::getEquipByCode(aim.award1id);
            break;
        case AllServerAim::State::ToCollect:
            // Only the request goes out here; the row keeps its state until modifyAllServerInfor()
            // gets the reply.
            RankingHandler::getInstance().sendAchieveAllServerGiftRequest(aim.id);
            break;
        case AllServerAim::State::ToWorship:
            RankingHandler::getInstance().sendAchieveAllMoBaiGiftRequest(aim.id);
            break;
        case AllServerAim::State::Done:
            break;
    }
}

void AchievementUI::clickTabHandler(int32_t index) {
    // A tap on the open tab would otherwise rebuild the same page for nothing.
    if (index == curTabIndex) return;
    disposePage();
    curTabIndex = index;
    loadCurTab();
}

void AchievementUI::tapRankings() {
    // The last screen stays: the ranking screen's close goes back to where this screen came from.
    NavigateManager::getInstance().setCurrentView(&RankingUI::getInstance(), this);
}

void AchievementUI::tapClose() {
    NavigateManager::getInstance().closeCurModel();
}

void AchievementUI::showOverHandler() {
    BaseView::showOverHandler();
    // From here on claim replies are applied, and update() begins to move the strip.
    shown = true;
    strip_->setVisible(true);
    stripFrames_ = 0;
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*rankBtn_, [this] {
        rankPulse_->clicked();
        tapRankings();
    });
    initLoadOver();
}

void AchievementUI::update() {
    BaseView::update();
    if (scroll_) scroll_->update();
    if (rankPulse_) rankPulse_->update();
    if (strip_ && stripFrames_ >= 0 && stripFrames_ < STRIP_FRAMES) {
        // Moves the strip by 124 / 8 = 15.5 a frame: the first step puts it at App_LEFT - 108.5,
        // the eighth at App_LEFT, and after that the condition stops it.
        ++stripFrames_;
        // Ends at the screen's left edge, which lies left of the design area on a wide screen.
        strip_->setPosition(AppConfig::App_LEFT - STRIP_W + STRIP_W * stripFrames_ / STRIP_FRAMES, 0);
    }
}

// Forgets what was received, counts included. Clearing the flag makes the all-server tab wait for
// a new list and not show the old one as empty. Nothing is redrawn here.
void AchievementUI::updateData() {
    data = {};
    PlayerAim.clear();
    ServerAim.clear();
    serverAimReceived_ = false;
}

void AchievementUI::onDispose() {
    // Must run while content_ and scroll_ still exist: rows hold a plain pointer to the scroll
    // controller, and the assignment below releases both.
    disposePage();
    pictures_.dispose();
    // The strip was added to the layer itself and not to the container, so it has to be taken off
    // separately.
    if (strip_) strip_->removeFromParent();
    // Also sets firstShow_ back to true and stripFrames_ to -1 for the next opening. PlayerAim and
    // ServerAim stay.
    static_cast<AchievementShowing&>(*this) = {};
    shown = false;
    curTabIndex = TYPE_PERSON;
    BaseView::onDispose();
}
