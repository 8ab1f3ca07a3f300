/*
 * Gives tests stateless static accessors that take a screen or manager by reference and hand back
 * one of its private members, or a small fact worked out from several of them. Overloading on the
 * argument type lets one name, such as closeButton or rowCount, serve many screens, so the class
 * passed in picks the accessor. A result is a borrowed pointer that may be null, a reference into
 * the screen, or a value taken at the call. Accessors that take a screen as non-const either run
 * one of its handlers or hand out a writable number. Nothing is cached here, so a test reads again
 * after a step that may rebuild the screen.
 */
#pragma once
// The one way tests read what a screen keeps private and the scene does not show as such (its state, a control
// to tap, a part's place). Each class that tests read declares `friend struct TestAccess;`; what the scene shows
// as text or pictures is read through `shows`, `textOf` and scene_texts.h instead.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/config/app_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/resources/restore_texture_manager.h"
#include "framework/screens/system_anouncement.h"
#include "framework/screens/system_prompt.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_frame_clip.h"
#include "framework/widgets/g_progress_bar.h"
#include "framework/widgets/g_select_button.h"
#include "framework/widgets/g_tab_button.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/scroll_controller.h"
#include "game/arena/hight_ladder_exchange_ui_view.h"
#include "game/arena/hight_ladder_rank_ui_view.h"
#include "game/arena/hight_ladder_ui_view.h"
#include "game/camp_war/country_buy_tip.h"
#include "game/camp_war/country_map.h"
#include "game/camp_war/one_country_pk.h"
#include "game/campaign/chapter_point.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/map_point.h"
#include "game/campaign/talk_ui2.h"
#include "game/campaign/up_level_ui.h"
#include "game/campaign/wipe_out.h"
#include "game/chat/chat_view.h"
#include "game/events/action_ui.h"
#include "game/events/activities_ui_view.h"
#include "game/events/all_fund.h"
#include "game/events/checkpoint_tip.h"
#include "game/events/cumulative_recharge.h"
#include "game/events/double_bonus.h"
#include "game/events/everyday_recharge.h"
#include "game/events/get_award.h"
#include "game/events/qian_dao_tip.h"
#include "game/events/splendid_activities_tip.h"
#include "game/explore/explore_boss_view.h"
#include "game/explore/explore_default_view.h"
#include "game/explore/explore_pet_tip.h"
#include "game/explore/explore_reward_tips.h"
#include "game/fight/effects/effect_manager.h"
#include "game/fight/engine/move_sign.h"
#include "game/fight/engine/role.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_player_element.h"
#include "game/fight/screen/fight_view.h"
#include "game/fight/screen/pause_board.h"
#include "game/fight/screen/talk_ui.h"
#include "game/friends/find_friend_ui_view.h"
#include "game/friends/friend_ui_view.h"
#include "game/friends/player_info_tip.h"
#include "game/friends/player_info_ui_view.h"
#include "game/friends/player_jin_tip.h"
#include "game/heroes/hero_side_panel.h"
#include "game/heroes/hero_star_up_tip.h"
#include "game/heroes/hero_ui_view.h"
#include "game/heroes/hero_value_tip.h"
#include "game/heroes/partner_ui_view.h"
#include "game/heroes/team_ui_view.h"
#include "game/home/buy_ap_tips.h"
#include "game/home/fankui_view.h"
#include "game/home/home_view.h"
#include "game/home/ling_qu_li_pin_ma.h"
#include "game/home/mobile_bind_tip.h"
#include "game/home/options_tips.h"
#include "game/home/player_information_tip.h"
#include "game/home/title_ui.h"
#include "game/items/exp_tip.h"
#include "game/items/pack_tip.h"
#include "game/items/pack_ui_view.h"
#include "game/items/pet_pack_ui_view.h"
#include "game/items/reward_tip.h"
#include "game/items/sacrifice_ui_view.h"
#include "game/items/synthesis_ui_view.h"
#include "game/items/tool_tip.h"
#include "game/login/announcement_tip.h"
#include "game/login/create_role_ui_view.h"
#include "game/login/login_platform_ui_view.h"
#include "game/login/pre_to_net_manager.h"
#include "game/login/select_server_ui_view.h"
#include "game/mail/mail_tip.h"
#include "game/mail/mail_tip1.h"
#include "game/ranking/achievement_ui.h"
#include "game/ranking/person_ach_element.h"
#include "game/ranking/ranking_ui.h"
#include "game/recruit/exchange_tips.h"
#include "game/recruit/exchange_view.h"
#include "game/recruit/show_hero_tip.h"
#include "game/recruit/sommon_tips.h"
#include "game/shop/buy_tip.h"
#include "game/shop/recharge_view.h"
#include "game/shop/vip_view.h"
#include "game/shop/web_shop_ui_view.h"
#include "game/tasks/new_task.h"
#include "game/tasks/task_reward_tips.h"
#include "game/tasks/task_tips.h"
#include "game/tower/clear_up_view.h"
#include "game/tutorial/guide.h"
#include "game/tutorial/guide_player.h"
#include "game/world_boss/check_boss_reward_tip.h"
#include "game/world_boss/world_boss_rank.h"
#include "game/world_boss/world_boss_view.h"

// Has only static members, so no instance is needed. Two accessors that share a name must differ
// in their parameter types, because C++ does not tell overloads apart by return type. Friendship
// is neither inherited nor passed on, so a base class whose private members are read here has to
// befriend this struct itself; befriending it in the derived class does not open the base.
struct TestAccess {
    // TopUI
    static const Ref<GSimpleButton>& leftButton(const TopUI& v) { return v.leftBtn_; }
    // The result refers to the view's own Ref and is not a copy. It shows whatever the view holds
    // at the moment of reading, so it follows a rebuild, and it must not be used after the view is
    // gone. This goes for the other accessors that return a const Ref reference too.
    static const Ref<GSimpleButton>& rightButton(const TopUI& v) { return v.rightBtn_; }
    static const Ref<GTextField>& bodyField(const TopUI& v) { return v.body_; }
    static const Ref<GSprite>& content(const TopUI& v) { return v.content_; }
    static double frameWidth(const TopUI& v) { return v.frameW_; }
    static double frameHeight(const TopUI& v) { return v.frameH_; }

    // SendNetLoadingUI
    static bool waitingTextShown(const SendNetLoadingUI& v) { return v.textBox_ != nullptr; }
    // Existence of the button is the whole test; its visible flag is not asked. The answer
    // therefore holds as long as the view drops button_ when it takes the button away, instead of
    // only hiding it.
    static bool reconnectShown(const SendNetLoadingUI& v) { return v.button_ != nullptr; }
    static const display::Node* reconnectButton(const SendNetLoadingUI& v) { return v.button_.get(); }

    // SystemElement, SystemPrompt and SystemAnouncement
    static int backgroundWidth(const SystemElement& v) { return v.bgWidth_; }
    // Counts queue_ alone. The toast in current_ is a separate member, so a test that wants to
    // know whether everything has been shown looks at currentToast as well.
    static size_t waiting(const SystemPrompt& v) { return v.queue_.size(); }
    static bool queueRunning(const SystemPrompt& v) { return v.queueRun_; }
    // Null while no toast is held. The pointer is borrowed, so it has to be fetched again after a
    // step that may move on to the next toast.
    static SystemElement* currentToast(const SystemPrompt& v) { return v.current_.get(); }
    static size_t waiting(const SystemAnouncement& v) { return v.queue_.size(); }

    // RestoreTextureManager: what the restore overlay shows, for the checks of a pass.
    static const Ref<display::TextField>& restoreText() { return RestoreTextureManager::text_; }
    // RestoreTextureManager keeps these parts in static members, so the accessors take no object.
    // The state is shared by the whole process, and a test sees what an earlier one left there
    // unless the overlay was taken down in between.
    static const Ref<display::Container>& restoreAnimation() { return RestoreTextureManager::animation_; }
    static const Ref<display::Container>& restoreBackdrop() { return RestoreTextureManager::backdrop_; }
    static const Ref<display::Container>& restoreSpinner() { return RestoreTextureManager::spinner_; }

    // PauseBoard
    static bool switchOn(const PauseBoard& v, int index) {
        // The caller passes an index that lies within switches_. A slot whose switch has not been
        // made reads as off, the same as a switch that is not selected.
        const Ref<GSelectButton>& s = v.switches_[static_cast<size_t>(index)];
        return s && s->isSelected;
    }

    // FightAccountView: each hero column's experience bar as it stands (value, maximum, still moving), in column
    // order.
    struct ResultBar {
        // The code of the column's entry. It lets a test match a bar to its hero even when columns
        // were left out and the positions have shifted.
        int32_t code = 0;
        // Copies taken at the call, so two snapshots can be compared to see whether the bar moved
        // between them.
        int64_t value = 0, max = 0;
        bool moving = false;
    };
    // Takes a snapshot of the columns instead of handing out the bars, so the result stays valid
    // after the view changes or goes away.
    static std::vector<ResultBar> resultBars(const FightAccountView& v) {
        std::vector<ResultBar> bars;
        for (const auto& col : v.columns_) {
            // A column without a bar or an entry adds nothing, not even a zero bar. With three
            // columns of which the second has no bar, the result has two elements and the third
            // column stands at index 1.
            if (!col.bar || !col.entry) continue;
            // A bar with state 0 can still have work ahead: when the column has levelled but its
            // second bar has not been set up, the fill is only half done. levelled true, secondBar
            // false and state 0 therefore give moving true, and a test waiting for moving to clear
            // does not stop between the two fills.
            bars.push_back({col.entry->code, col.bar->curValue, col.bar->maxValue,
                            col.bar->state != 0 || (col.levelled && !col.secondBar)});
        }
        return bars;
    }

    // TalkUI: the dialogue as it was opened.
    static const TalkRecord& shownPages(const TalkUI& v) { return v.pages_; }

    // FightAccountView
    static bool dropsRevealed(const FightAccountView& v) { return v.dropsShown_; }
    static bool wonLayout(const FightAccountView& v) { return v.victory_; }
    static const Ref<GBitmapSimpleButton>& okButton(const FightAccountView& v) { return v.okBtn_; }
    // The two advice panels of a loss, left then right; empty after a win.
    static const std::vector<Ref<display::Node>>& advicePanels(const FightAccountView& v) { return v.advicePanels_; }
    // Where the banner, its title and the rating's stars stand on screen (none before the victory layout).
    static display::Rect bannerBounds(const FightAccountView& v) {
        // Passing nullptr measures against the screen and not against a parent, so these places
        // can be compared with parts of other containers. Without a banner a default Rect comes
        // back, so a test should make sure the banner exists before it trusts the position.
        return v.banner_ ? v.banner_->boundsIn(nullptr) : display::Rect{};
    }
    static display::Rect titleBounds(const FightAccountView& v) {
        return v.title_ ? v.title_->boundsIn(nullptr) : display::Rect{};
    }
    static std::vector<display::Rect> starBounds(const FightAccountView& v) {
        std::vector<display::Rect> bounds;
        // Relies on stars_ holding real stars only, since each is measured without a check. Before
        // the stars are made the list is empty and so is the result.
        for (const Ref<GBitmap>& star : v.stars_) bounds.push_back(star->boundsIn(nullptr));
        return bounds;
    }
    // Where the shown level-up marks stand on screen.
    static std::vector<display::Rect> levelMarkBounds(const FightAccountView& v) {
        std::vector<display::Rect> bounds;
        // Columns whose mark is missing or hidden add nothing, so an index in the result is not a
        // column index. If only the third hero has levelled, its mark stands at index 0.
        for (const FightAccountView::Column& col : v.columns_)
            if (col.levelMark && col.levelMark->visible()) bounds.push_back(col.levelMark->boundsIn(nullptr));
        return bounds;
    }

    // PreToNetManager: the replies' bodies.
    static void onAnnouncement(PreToNetManager& v, const std::string& body) { v.onAnnouncement(body); }
    // Hands a reply's body straight to the handler, as if it had just arrived. This call sends no
    // request, so a test can try a malformed or empty body without a server.
    static void onFeedBack(PreToNetManager& v, const std::string& body) { v.onFeedBack(body); }

    // WorldBossView
    static const Ref<GSimpleButton>& fightButton(const WorldBossView& v) { return v.fightBtn_; }
    static const Ref<GProgressBar>& lifeBar(const WorldBossView& v) { return v.lifeBar_; }
    static int32_t figureID(const WorldBossView& v) { return v.figureID_; }
    static const Ref<GBitmap>& timerBand(const WorldBossView& v) { return v.timerBand_; }
    // r counts from 0 and has to lie within rows_; the cast only turns it into the container's
    // index type and checks nothing.
    static const Ref<GTextField>& row(const WorldBossView& v, int r) { return v.rows_[static_cast<size_t>(r)]; }

    // TalkUI2
    static bool hasSweepPanel(const TalkUI2& v) { return v.sweepBtn_ != nullptr; }
    static int rewardIcons(const TalkUI2& v) { return static_cast<int>(v.rewardIcons_.size()); }
    static display::Node* rewardIcon(const TalkUI2& v, size_t i) {
        // The index is unsigned, so one comparison covers the whole range: a -1 passed in turns
        // into a huge number and gives null, like an index just past the last icon. The other
        // accessors with a size_t index and this check work the same way.
        return i < v.rewardIcons_.size() ? v.rewardIcons_[i].get() : nullptr;
    }
    static const Ref<GBitmapSimpleButton>& fightButton(const TalkUI2& v) { return v.fightBtn_; }
    static const Ref<GBitmapSimpleButton>& resetButton(const TalkUI2& v) { return v.resetBtn_; }
    // Typed as a plain bitmap while the two buttons above are button classes, so a test that taps
    // it cannot count on button members such as those of GBitmapSimpleButton.
    static const Ref<GBitmap>& closeButton(const TalkUI2& v) { return v.closeBtn_; }

    // UpLevelUI
    static bool goButtonShown(const UpLevelUI& v) { return v.goBtn_ && v.goBtn_->visible(); }
    // The pointer is checked before the flag, so a panel whose buttons are not made yet reads as
    // not shown instead of being read through an empty Ref. The same order is used throughout
    // these accessors.
    static bool confirmShown(const UpLevelUI& v) { return v.confirmBtn_ && v.confirmBtn_->visible(); }
    static const Ref<GBitmapSimpleButton>& goButton(const UpLevelUI& v) { return v.goBtn_; }
    static const Ref<GBitmapSimpleButton>& confirmButton(const UpLevelUI& v) { return v.confirmBtn_; }
    static int32_t builtFeature(const UpLevelUI& v) { return v.builtModelCode_; }
    static double rewardExtent(const UpLevelUI& v) { return v.rewardExtent_; }
    static const Ref<GBitmap>& lightBurst(const UpLevelUI& v) { return v.light_; }
    static size_t rewardIcons(const UpLevelUI& v) { return v.rewardIcons_.size(); }
    // Whether the first reward lies whole inside the area's clip.
    static bool firstRewardWhole(const UpLevelUI& v) {
        // With no reward or no area the answer is false. False alone therefore does not prove that
        // an icon is cut off; rewardIcons tells whether there was one to look at.
        if (v.rewardIcons_.empty() || !v.rewardArea_) return false;
        // Measured in the area's own coordinates, where the window runs from 0 to listWidth. The
        // place of the panel on the screen then has no part in the result.
        const display::Rect icon = v.rewardIcons_[0]->boundsIn(v.rewardArea_.get());
        // Only the horizontal range counts, and touching an edge is still whole. With a listWidth
        // of 300, an icon from 0 to 80 or from 220 to 300 passes, while one from -5 to 75 or from
        // 230 to 310 does not.
        return icon.x >= 0 && icon.right() <= v.rewardArea_->listWidth;
    }
    static double rewardX(const UpLevelUI& v, size_t i) {
        // Past the last icon this gives 0, which is also a place a real icon can have. A test
        // checks the number of icons first when the difference matters.
        return i < v.rewardIcons_.size() ? v.rewardIcons_[i]->x() : 0;
    }
    static double rewardY(const UpLevelUI& v, size_t i) {
        return i < v.rewardIcons_.size() ? v.rewardIcons_[i]->y() : 0;
    }

    // TitleUI
    // The bar's effect clips (recruitment, shop, diamonds), with what they must leave readable: the two buttons and
    // the diamond count.
    static std::vector<std::pair<Ref<GFrameClip>, display::Node*>> barGlints(const TitleUI& v) {
        // The pairs go by position in effects_: 0 belongs to the supply button, 1 to the shop
        // button and 2 to the gold text. If TitleUI fills the list in another order, these indices
        // have to follow. Each pair holds its own Ref to the clip but only borrows the node, so
        // the second half is good only while the bar keeps that node.
        return {{v.effects_.at(0), v.supplyBtn_.get()},
                {v.effects_.at(1), v.shopBtn_.get()},
                {v.effects_.at(2), v.goldText_.get()}};
    }
    // The recruitment and shop buttons, which feature screens' panels keep clear of.
    static const Ref<GBitmapSimpleButton>& supplyButton(const TitleUI& v) { return v.supplyBtn_; }
    static const Ref<GBitmapSimpleButton>& shopButton(const TitleUI& v) { return v.shopBtn_; }
    // Goes by whether the timer is pending and not by whether lifeTimer_ holds a value, since a
    // stored timer handle does not by itself show that a countdown is under way.
    static bool lifeCountdownRunning(const TitleUI& v) { return platform::timers::pending(v.lifeTimer_); }
    static int shownType(const TitleUI& v) { return v.isShowingType; }
    // Both conditions matter: a mask that was never made and one that was made but is hidden read
    // the same, as not shown.
    static bool maskShown(const TitleUI& v) { return v.mask_ && v.mask_->visible(); }
    // Whether the dot on that button shows.
    static bool dotShown(const TitleUI& v, TitleUI::Button which) {
        // tipShown() is asked of a GSprite, so the cast finds out whether this button is one. A
        // dynamic_cast of null gives null, so a missing button and a button of another class both
        // read as having no dot and need no separate check.
        auto* sprite = dynamic_cast<GSprite*>(v.button(which));
        return sprite && sprite->tipShown();
    }

    // ChapterPoint
    static const Ref<GBitmap>& lock(const ChapterPoint& v) { return v.lock_; }
    static const std::vector<Ref<GBitmap>>& nameGlyphs(const ChapterPoint& v) { return v.names_; }

    // FightWorldMapView
    static const Ref<GBitmap>& currentMarker(const FightWorldMapView& v) { return v.fightImg; }
    static const Ref<GBitmap>& chest(const FightWorldMapView& v) { return v.reward; }
    static const Ref<GBitmap>& doubleBadge(const FightWorldMapView& v) { return v.doubleBit; }
    static const Ref<GBitmap>& listBackdrop(const FightWorldMapView& v) { return v.fbg0; }
    static const Ref<GBitmap>& stagePanel(const FightWorldMapView& v) { return v.fbg; }
    // The tab of a kind: 0 normal, 1 hard.
    static const Ref<GSprite>& tab(const FightWorldMapView& v, int32_t kind) {
        // Only TYPE_BASE is compared, so each other kind gives the hard tab. A wrong kind does not
        // show up as an empty result.
        return kind == FightWorldMapView::TYPE_BASE ? v.genBtn : v.hardBtn;
    }
    // Taken from the existence of the controller and not from the chest's size, so the answer does
    // not depend on the moment of the pulse at which the test looks.
    static bool chestPulsing(const FightWorldMapView& v) { return v.rewardController != nullptr; }

    // WipeOut
    static const Ref<GSimpleButton>& onceButton(const WipeOut& v) { return v.onceBtn_; }
    static const Ref<GSimpleButton>& tenButton(const WipeOut& v) { return v.tenBtn_; }
    // Looks at the once button and lets it stand for both. This holds as long as WipeOut switches
    // the two buttons on and off together; if they ever part ways, the ten button needs its own
    // check.
    static bool buttonsTakeTaps(const WipeOut& v) { return v.onceBtn_ && v.onceBtn_->mouseEnabled(); }
    static size_t blockCount(const WipeOut& v) { return v.blocks_.size(); }
    // The top of a missing block is given as 0, which a real block may have too, so blockCount is
    // the way to tell whether block i exists.
    static double blockTop(const WipeOut& v, size_t i) { return i < v.blocks_.size() ? v.blocks_[i].sprite->y() : 0; }
    // Works the height out from the tile count and WipeOut's own layout constants instead of
    // measuring the sprite. Added to blockTop, it gives the line above which the next block should
    // not begin.
    static double blockHeight(const WipeOut& v, size_t i) {
        if (i >= v.blocks_.size()) return 0;
        // Adding TILES_PER_ROW - 1 before the integer division rounds up to whole rows. If a row
        // held 5 tiles, 5 tiles would give (5 + 4) / 5 = 1 row and 6 tiles 10 / 5 = 2. A block
        // without tiles would give 4 / 5 = 0, and max raises that to one row.
        const size_t rows =
            std::max<size_t>(1, (v.blocks_[i].tiles + WipeOut::TILES_PER_ROW - 1) / WipeOut::TILES_PER_ROW);
        // One head plus the rows, so the least a block can measure is HEAD_H + ROW_H, even with no
        // tiles.
        return WipeOut::HEAD_H + WipeOut::ROW_H * static_cast<double>(rows);
    }

    // CheckpointTip
    static size_t buttons(const CheckpointTip& v) { return v.buttons_.size(); }
    static display::Node* closeButton(const CheckpointTip& v) { return v.closeBtn_.get(); }
    static display::Node* button(const CheckpointTip& v, size_t i) {
        return i < v.buttons_.size() ? v.buttons_[i].get() : nullptr;
    }
    // The index is checked against locks_ and not against buttons_. Null stands for an empty slot
    // as well as for an index past the end, so a test that expects no lock should also make sure
    // that button i exists.
    static display::Node* lock(const CheckpointTip& v, size_t i) {
        return i < v.locks_.size() ? v.locks_[i].get() : nullptr;
    }

    // SplendidActivitiesTip
    static size_t tabCount(const SplendidActivitiesTip& v) { return v.tabs_.size(); }
    static display::Node* tabButton(const SplendidActivitiesTip& v, size_t i) {
        return i < v.tabs_.size() ? v.tabs_[i].button.get() : nullptr;
    }
    static bool ballShown(const SplendidActivitiesTip& v, size_t i) {
        // A tab past the end reads as having no ball. For an existing tab the button is asked
        // directly, so each entry of tabs_ is expected to own one.
        return i < v.tabs_.size() && v.tabs_[i].button->tipShown();
    }
    static display::Node* closeButton(const SplendidActivitiesTip& v) { return v.closeBtn_.get(); }
    // Worth asking before drawing conclusions from a null button or a tab count of 0, which look
    // the same when the panel has not been built as when it was built without them.
    static bool built(const SplendidActivitiesTip& v) { return v.built_; }

    // EverydayRecharge
    static bool built(const EverydayRecharge& v) { return v.built_; }
    static display::Node* claimButton(const EverydayRecharge& v, int row) {
        // Uses the view's own shown() rule, so test and view agree on what counts as shown. A
        // button that fails it comes back as null, and the pointer alone tells a test whether a
        // claim is on offer. The row has to be one of rows_.
        return EverydayRecharge::shown(v.rows_[row].claim) ? v.rows_[row].claim.get() : nullptr;
    }
    static display::Node* rechargeButton(const EverydayRecharge& v, int row) {
        return EverydayRecharge::shown(v.rows_[row].recharge) ? v.rows_[row].recharge.get() : nullptr;
    }
    static display::Node* buyButton(const EverydayRecharge& v) {
        return EverydayRecharge::shown(v.buy_) ? v.buy_.get() : nullptr;
    }
    // The row must exist. Only the reward index is checked by reward() below, which gives null
    // once i reaches this count.
    static size_t rewardCount(const EverydayRecharge& v, int row) { return v.rows_[row].rewards.size(); }
    static TaskAwardElement* reward(const EverydayRecharge& v, int row, size_t i) {
        return i < v.rows_[row].rewards.size() ? v.rows_[row].rewards[i].get() : nullptr;
    }

    // CumulativeRecharge
    static bool built(const CumulativeRecharge& v) { return v.built_; }
    static size_t rowCount(const CumulativeRecharge& v) { return v.rows_.size(); }
    static display::Node* claimButton(const CumulativeRecharge& v, size_t row) {
        // The conditional operator binds more loosely than &&, so both tests belong to the
        // condition. The range check comes first and stops the evaluation for a row past the end,
        // before rows_[row] is touched.
        return row < v.rows_.size() && CumulativeRecharge::shown(v.rows_[row].claim) ? v.rows_[row].claim.get()
                                                                                     : nullptr;
    }
    static display::Node* rechargeButton(const CumulativeRecharge& v, size_t row) {
        return row < v.rows_.size() && CumulativeRecharge::shown(v.rows_[row].recharge) ? v.rows_[row].recharge.get()
                                                                                        : nullptr;
    }
    static bool stampShown(const CumulativeRecharge& v, size_t row) {
        // The stamp is taken to exist in each row, with its visible flag telling whether the
        // reward was collected. AllFund does it the other way: there the stamp's mere existence is
        // the answer.
        return row < v.rows_.size() && v.rows_[row].stamp->visible();
    }
    // Refers into the row itself, so the text must be copied if it is to be compared after the
    // rows are rebuilt. The row has to exist, because a reference leaves no way to answer that
    // there is none.
    static const std::string& amountShown(const CumulativeRecharge& v, size_t row) { return v.rows_[row].amount; }
    static size_t rewardCount(const CumulativeRecharge& v, size_t row) { return v.rows_[row].rewards.size(); }
    static TaskAwardElement* reward(const CumulativeRecharge& v, size_t row, size_t i) {
        // Here the row is checked as well as the reward, so null covers a missing row, a missing
        // reward and an empty slot alike.
        return row < v.rows_.size() && i < v.rows_[row].rewards.size() ? v.rows_[row].rewards[i].get() : nullptr;
    }
    static ScrollController* list(const CumulativeRecharge& v) { return v.scroll_.get(); }
    static int32_t listHeight(const CumulativeRecharge& v) { return v.listHeight_; }

    // DoubleBonus
    static const Ref<GTextField>& text(const DoubleBonus& v) { return v.text_; }
    static const Ref<GBitmap>& banner(const DoubleBonus& v) { return v.banner_; }

    // QianDaoTip
    static size_t shownRows(const QianDaoTip& v) {
        // rows_ also holds entries that are not on show, so its size would be too high. With five
        // entries of which two have the shown flag set, the result is 2.
        return static_cast<size_t>(
            std::count_if(v.rows_.begin(), v.rows_.end(), [](const auto& r) { return r.shown; }));
    }
    // The top of the row of entry i, or nothing when it is not shown.
    static std::optional<double> rowTop(const QianDaoTip& v, size_t index) {
        // An entry past the end is treated like one that is not shown. Nothing is returned instead
        // of 0 because 0 is a possible top, and a test could not tell the two apart.
        if (index >= v.rows_.size() || !v.rows_[index].shown) return std::nullopt;
        return v.rows_[index].panel->y();
    }
    static double markerTop(const QianDaoTip& v) { return v.markerTop_; }
    static display::Node* claimButton(const QianDaoTip& v) { return v.claimBtn_.get(); }
    static display::Node* closeButton(const QianDaoTip& v) { return v.closeBtn_.get(); }
    static int32_t dragHeight(const QianDaoTip& v) { return v.dragHeight_; }
    static ScrollController* list(const QianDaoTip& v) { return v.scroll_.get(); }
    // The index counts the entries of rows_, shown or not. It is the same index that rowTop takes
    // and not the position among the visible rows.
    static const Ref<display::Container>& dayNumber(const QianDaoTip& v, size_t row) { return v.rows_[row].digits; }
    static const Ref<GBitmap>& dayLabel(const QianDaoTip& v, size_t row) { return v.rows_[row].label; }

    // AllFund
    static bool built(const AllFund& v) { return v.built_; }
    static GTabButton* tabStrip(const AllFund& v) { return v.strip_.get(); }
    // Null when the button is hidden as well as when it was never made, so a non-null result
    // already says that it shows and needs no second check.
    static display::Node* buyButton(const AllFund& v) { return v.buy_ && v.buy_->visible() ? v.buy_.get() : nullptr; }
    static const std::string& countShown(const AllFund& v) { return v.countShown_; }
    static size_t rowCount(const AllFund& v) { return v.rows_.size(); }
    static display::Node* claimButton(const AllFund& v, size_t row) {
        // Gives the claim button without asking whether it is visible, unlike buyButton above.
        return row < v.rows_.size() ? v.rows_[row].claim.get() : nullptr;
    }
    static bool stampShown(const AllFund& v, size_t row) {
        return row < v.rows_.size() && v.rows_[row].stamp != nullptr;
    }
    static size_t rewardCount(const AllFund& v, size_t row) {
        return row < v.rows_.size() ? v.rows_[row].rewards.size() : 0;
    }
    static TaskAwardElement* reward(const AllFund& v, size_t row, size_t i) {
        // rewardCount gives 0 for a row past the end, and no unsigned i is below 0, so this single
        // comparison guards both subscripts. If rewardCount stopped checking its row, this line
        // would need a check of its own.
        return i < rewardCount(v, row) ? v.rows_[row].rewards[i].get() : nullptr;
    }
    static bool ballShown(const AllFund& v, int inner) {
        // built_ is asked first because the balls are used without a null check and can be relied
        // on only once the panel is built. The inner tabs are 0 and 1; another number reads as no
        // ball.
        return v.built_ && inner >= 0 && inner < 2 && v.balls_[inner]->visible();
    }
    static ScrollController* list(const AllFund& v) { return v.scroll_.get(); }
    static int32_t listHeight(const AllFund& v) { return v.listHeight_; }

    // ActionUI
    static display::Node* entryPlate(const ActionUI& v, size_t index) {
        return index < v.plates_.size() ? v.plates_[index].get() : nullptr;
    }
    static display::Node* goButton(const ActionUI& v) { return v.goBtn_.get(); }
    static display::Node* closeButton(const ActionUI& v) { return v.closeBtn_.get(); }
    static bool goShown(const ActionUI& v) { return v.goBtn_ && v.goBtn_->visible(); }
    static size_t awardIcons(const ActionUI& v) { return v.awardIcons_.size(); }
    // i has to be below awardIcons(v). The result is a reference to an existing Ref, so there is
    // no null to give for a missing icon.
    static const Ref<GBitmap>& awardIcon(const ActionUI& v, size_t i) { return v.awardIcons_[i]; }
    // Whether the title strip (0), the description box (1) or the reward box (2) shows.
    static bool boxShown(const ActionUI& v, size_t i) {
        // A box can be absent from the list, empty in its slot or hidden, and the three checks in
        // this order make all of these read as not shown.
        return i < v.boxes_.size() && v.boxes_[i] && v.boxes_[i]->visible();
    }
    static display::Node* countPlate(const ActionUI& v, size_t i) {
        return i < v.countPlates_.size() ? v.countPlates_[i].get() : nullptr;
    }
    static display::Node* countText(const ActionUI& v, size_t i) {
        return i < v.counts_.size() ? v.counts_[i].get() : nullptr;
    }
    static ScrollController* list(const ActionUI& v) { return v.listScroll_.get(); }
    static ScrollHorizontal* strip(const ActionUI& v) { return v.stripScroll_.get(); }

    // ActivitiesUIView
    static size_t cards(const ActivitiesUIView& v) { return v.cards_.size(); }
    static display::Node* closeButton(const ActivitiesUIView& v) { return v.closeBtn_.get(); }
    static display::Node* arrow(const ActivitiesUIView& v, bool right) {
        // Gives the arrow even while it is hidden; leftArrowShown and rightArrowShown tell whether
        // it can be seen.
        return right ? v.rightArrow_.get() : v.leftArrow_.get();
    }
    static display::Node* cardFrame(const ActivitiesUIView& v, size_t card) {
        return card < v.cards_.size() ? v.cards_[card].frame.get() : nullptr;
    }
    static display::Node* goButton(const ActivitiesUIView& v, size_t card) {
        return card < v.cards_.size() ? v.cards_[card].go.get() : nullptr;
    }
    static bool cardShowsDouble(const ActivitiesUIView& v, size_t card) {
        // The badge's existence decides, so a card that is not doubled is expected to have none at
        // all, not a hidden one.
        return card < v.cards_.size() && v.cards_[card].doubleBadge != nullptr;
    }
    static std::string countLine(const ActivitiesUIView& v, size_t card) {
        // An empty result means either that there is no such card or that its line is empty, so a
        // test for an empty line checks the number of cards as well.
        return card < v.cards_.size() ? v.cards_[card].count->text() : "";
    }
    static size_t descriptionLineCount(const ActivitiesUIView& v, size_t card) {
        return card < v.cards_.size() ? v.cards_[card].lines.size() : 0;
    }
    // 0 before the row exists, which may also be a resting place of the row. A test of the paging
    // first makes sure there are cards.
    static double rowX(const ActivitiesUIView& v) { return v.row_ ? v.row_->x() : 0; }
    // The row's drawn width, which the scroll area pages against.
    static double rowDrawnWidth(const ActivitiesUIView& v) { return v.row_ ? v.row_->width() : 0; }
    static bool leftArrowShown(const ActivitiesUIView& v) { return v.leftArrow_ && v.leftArrow_->visible(); }
    static bool rightArrowShown(const ActivitiesUIView& v) { return v.rightArrow_ && v.rightArrow_->visible(); }

    // ClearUpView
    static std::string actionLabel(const ClearUpView& v) { return v.actionLabel_; }
    static const Ref<GSimpleButton>& actionButton(const ClearUpView& v) { return v.actionBtn_; }
    static const Ref<GSimpleButton>& fightButton(const ClearUpView& v) { return v.fightBtn_; }
    // The floors of the four strip pictures (left, centre, right, beyond), 0 for an empty one.
    static std::array<int32_t, 4> stripFloors(const ClearUpView& v) { return v.stripFloors_; }
    // Index i names the same place as index i in stripFloors, so a picture can be held against the
    // floor it is meant to show. This one is a reference to the live strip, while stripFloors
    // hands out a copy.
    static const std::array<Ref<GBitmap>, 4>& stripPictures(const ClearUpView& v) { return v.strip_; }
    // A slide counts both while it is pending and once it has begun. Asking for only one of the
    // two would let a test read the strip as settled when it is about to move or already moving.
    static bool sliding(const ClearUpView& v) { return v.slideBegun_ || v.slidePending(); }
    static std::string plateText(const ClearUpView& v) { return v.plateText_; }
    // Copies the positions in the order of rewardIcons_, so a layout can be kept and compared with
    // the one after a rebuild.
    static std::vector<double> rewardXs(const ClearUpView& v) {
        std::vector<double> xs;
        for (const Ref<GBitmap>& icon : v.rewardIcons_) xs.push_back(icon->x());
        return xs;
    }

    // HomeView
    // The entry effects over exploration and purification, in that order, with the buttons they shine on.
    static std::vector<std::pair<Ref<GFrameClip>, display::Node*>> entryGlints(const HomeView& v) {
        // The clips in centerEff go by position, 0 with exploreBtn and 1 with clearBtn, the same
        // two buttons that entry() gives for true and false. A change of the order in HomeView has
        // to be made here as well.
        return {{v.centerEff.at(0), v.exploreBtn.get()}, {v.centerEff.at(1), v.clearBtn.get()}};
    }
    static int figureCount(const HomeView& v) { return v.figureCount(); }
    // Taken from owners_shadow, while figureCount asks the view. The two come from different
    // sources, so comparing them can show a figure left without a shadow or a shadow left behind.
    static int shadowCount(const HomeView& v) { return static_cast<int>(v.owners_shadow.size()); }
    static display::Node* figure(const HomeView& v, int index) { return v.figure(index); }
    static bool bubbleShown(const HomeView& v) { return v.talkBg && v.talkBg->visible(); }
    // A chatter tick's bubble for that figure and line, as the tick's random pick would show it.
    static void talk(HomeView& v, int index, int line) { v.setTalk(index, line); }
    // The bubble comes back even while it is hidden, so bubbleShown is the one to ask whether it
    // can be seen. Null means there is no bubble at all.
    static display::Node* bubble(const HomeView& v) { return v.talkBg.get(); }
    static display::Node* bubbleTextField(const HomeView& v) { return v.heroTalk.get(); }
    static display::Node* entry(const HomeView& v, bool explore) {
        return explore ? v.exploreBtn.get() : v.clearBtn.get();
    }
    // Reads the field whether or not the bubble is visible, so the text may be that of an earlier
    // line. Together with bubbleShown it tells what the player sees now.
    static std::string bubbleText(const HomeView& v) { return v.heroTalk ? v.heroTalk->text() : std::string(); }
    static bool exploreDotShown(const HomeView& v) { return v.exploreBtn && v.exploreBtn->tipShown(); }
    static display::Node* bindButton(const HomeView& v) { return v.bindPhoneBtn.get(); }
    static const std::vector<Ref<GBitmap>>& levelDigits(const HomeView& v, bool explore) {
        // lvNum belongs to the exploration entry and lvNum1 to the purification entry, the same
        // choice that entry() makes with its flag.
        return explore ? v.lvNum : v.lvNum1;
    }
    // The online-reward and seven-day icons, while shown.
    static GetAward* onlineIcon(const HomeView& v) { return v.getAward.get(); }
    static OpenSpecially* sevenDayIcon(const HomeView& v) { return v.openSpecially.get(); }
    static const std::vector<Ref<GFrameClip>>& fireLoops(const HomeView& v) { return v.fireEff; }

    // ExplorePetTip
    static std::vector<int32_t> shownCodes(const ExplorePetTip& v) {
        // The codes count only while content_ exists. Without it nothing is on show, and the list
        // comes back empty even if rowCodes_ still holds codes.
        return v.content_ ? v.rowCodes_ : std::vector<int32_t>{};
    }
    static std::vector<bool> selected(const ExplorePetTip& v) {
        std::vector<bool> on;
        // functionBtn has its toggles in row order, so element i answers for the row that
        // toggle(v, i) gives. The result is a copy, and a test can compare the state before a tap
        // with the state after it.
        for (const Ref<GSelectButton>& t : v.functionBtn) on.push_back(t->isSelected);
        return on;
    }
    static const display::Node* startButton(const ExplorePetTip& v) { return v.startBtn_.get(); }
    static const display::Node* toggle(const ExplorePetTip& v, size_t row) {
        return row < v.functionBtn.size() ? v.functionBtn[row].get() : nullptr;
    }

    static bool scrolling(const ExplorePetTip& v) { return v.scrolling(); }

    // ExploreBossView
    static bool fightShown(const ExploreBossView& v) { return v.fightBtn_ && v.fightBtn_->visible(); }
    // Given whether it is visible or not. A test that means to tap it asks fightShown first,
    // because a non-null pointer does not say that the button shows.
    static const display::Node* fightButton(const ExploreBossView& v) { return v.fightBtn_.get(); }
    static const display::Node* panel(const ExploreBossView& v) { return v.panel_.get(); }
    static bool finishedShown(const ExploreBossView& v) { return v.finished_ != nullptr; }
    // Counts the pictures made for the layer number, while layerText reads a string kept by the
    // view. Neither proves the other, so a test of the drawn number looks at both.
    static size_t layerDigits(const ExploreBossView& v) { return v.digits_.size(); }
    static std::string layerText(const ExploreBossView& v) { return v.layerText_; }
    static int32_t figureID(const ExploreBossView& v) { return v.figureID_; }

    // ExploreDefaultView
    static const GSimpleButton* regionButton(const ExploreDefaultView& v, int index) {
        // REGIONS is the number of regions, so 0 to REGIONS - 1 are valid. Both ends are tested
        // while the index is still signed, because the cast to size_t below would turn -1 into a
        // huge index. The other region accessors keep the same order.
        if (index < 0 || index >= ExploreDefaultView::REGIONS) return nullptr;
        return v.regions_[static_cast<size_t>(index)].button.get();
    }
    static std::string countdownText(const ExploreDefaultView& v, int index) {
        if (index < 0 || index >= ExploreDefaultView::REGIONS) return "";
        const auto& r = v.regions_[static_cast<size_t>(index)];
        // A region without a countdown gives the same empty text as an index out of range, so an
        // empty result means only that no time can be read there.
        return r.countdown ? r.countdown->text() : "";
    }
    static bool regionTextShown(const ExploreDefaultView& v, int index) {
        if (index < 0 || index >= ExploreDefaultView::REGIONS) return false;
        const auto& r = v.regions_[static_cast<size_t>(index)];
        // An empty field counts as not shown, because it draws nothing even while its visible flag
        // is set. All three conditions are needed for text the player can read.
        return r.text && r.text->visible() && !r.text->text().empty();
    }
    static bool exploringShown(const ExploreDefaultView& v, int index) {
        if (index < 0 || index >= ExploreDefaultView::REGIONS) return false;
        const auto& r = v.regions_[static_cast<size_t>(index)];
        return r.exploring && r.exploring->visible();
    }
    static bool doubleShown(const ExploreDefaultView& v, int index) {
        if (index < 0 || index >= ExploreDefaultView::REGIONS) return false;
        // Goes by the badge's existence, while exploringShown also asks for visible(). The
        // exploring mark may stay in its region hidden, so its pointer alone would say too much.
        return v.regions_[static_cast<size_t>(index)].doubled != nullptr;
    }
    static bool lockShown(const ExploreDefaultView& v) { return v.lockCover_ != nullptr; }
    static const display::Node* lockCover(const ExploreDefaultView& v) { return v.lockCover_.get(); }
    static size_t heroIcons(const ExploreDefaultView& v, int index) {
        if (index < 0 || index >= ExploreDefaultView::REGIONS) return 0;
        const auto& r = v.regions_[static_cast<size_t>(index)];
        // Counts the direct children of the icon container, so the number is that of the heroes
        // only as long as the view puts exactly one child there for each. No container reads as 0.
        return r.icons ? static_cast<size_t>(r.icons->numChildren()) : 0;
    }
    static std::string layerText(const ExploreDefaultView& v) { return v.layerText_; }
    static const display::Node* layerBossButton(const ExploreDefaultView& v) { return v.bossBtn_.get(); }
    static const display::Node* helpButton(const ExploreDefaultView& v) { return v.helpBtn_.get(); }

    // ExploreRewardTips
    static size_t cells(const ExploreRewardTips& v) { return v.cells_.size(); }
    // The count under a cell, "" for none.
    static std::string cellCount(const ExploreRewardTips& v, size_t index) {
        // counts_ runs parallel to cells_, so this one check covers both lists. A cell without a
        // count must still have a slot in counts_, holding an empty Ref; leaving the slot out
        // would shift the counts of the cells after it.
        if (index >= v.cells_.size()) return "";
        return v.counts_[index] ? v.counts_[index]->text() : "";
    }
    static double cellY(const ExploreRewardTips& v, size_t index) {
        // -1 stands for a missing cell. Being less than 0 it would pass for a place above the
        // others, so a test that compares positions first makes sure the cell exists.
        return index < v.cells_.size() ? v.cells_[index]->y() : -1;
    }
    // Uses the same -1 as cellY for a line that does not exist. A check that the cells stand below
    // the line would pass without a line, so rule that out first.
    static double lineY(const ExploreRewardTips& v) { return v.line_ ? v.line_->y() : -1; }
    static double contentHeight(const ExploreRewardTips& v) { return v.contentH_; }
    static const display::Node* collectButton(const ExploreRewardTips& v) { return v.collectBtn_.get(); }

    // WebShopUIView
    static const std::vector<WebShopUIView::Cell>& cells(const WebShopUIView& v) { return v.cells_; }
    static ScrollController* grid(const WebShopUIView& v) { return v.scroll_.get(); }
    static bool showsStrip(const WebShopUIView& v) { return v.strip_ != nullptr; }
    static const Ref<GBitmap>& strip(const WebShopUIView& v) { return v.strip_; }
    static const std::vector<Ref<GBitmap>>& awardIcons(const WebShopUIView& v) { return v.awardIcons_; }
    // 0 the world-boss coin, 1 the purification coin.
    static const Ref<GBitmap>& coinIcon(const WebShopUIView& v, int which) {
        // Only 0 is compared, so each other number gives the purification coin.
        return which == 0 ? v.bossIcon_ : v.purifyIcon_;
    }

    // RechargeView
    static const std::vector<RechargeView::Card>& cards(const RechargeView& v) { return v.cards_; }
    static ScrollController* list(const RechargeView& v) { return v.scroll_.get(); }
    static const Ref<GSimpleButton>& vipButton(const RechargeView& v) { return v.vipBtn_; }
    static const std::vector<Ref<GBitmap>>& rewardIcons(const RechargeView& v) { return v.rewardIcons_; }
    static display::Node* strip(const RechargeView& v) { return v.strip_.get(); }
    static GProgressBar* progressBar(const RechargeView& v) { return v.bar_.get(); }
    static display::Node* barFrame(const RechargeView& v) { return v.barFrame_.get(); }
    static const Ref<GBitmap>& closeButton(const RechargeView& v) { return v.closeBtn_; }

    // HightLadderRankUIView
    static size_t rowCount(const HightLadderRankUIView& v) { return v.rows_.size(); }
    // A number kept by the view and not the size of a list, unlike rowCount, so the two can be
    // checked against each other.
    static size_t badgeCount(const HightLadderRankUIView& v) { return v.badges_; }
    static double scrollLength(const HightLadderRankUIView& v) { return v.scrollLength_; }
    static ScrollController* list(const HightLadderRankUIView& v) { return v.scroll_.get(); }
    static display::Node* rowFrame(const HightLadderRankUIView& v, size_t index) {
        return index < v.rows_.size() ? v.rows_[index].frame.get() : nullptr;
    }
    static const display::Node* backButton(const HightLadderRankUIView& v) { return v.backBtn_.get(); }
    static const display::Node* headerStrip(const HightLadderRankUIView& v) { return v.header_.get(); }
    // The digits drawn for a row, as text; empty for the first place.
    static const std::vector<std::string>& rankTexts(const HightLadderRankUIView& v) { return v.rankTexts; }

    // SacrificeUIView
    static const GTextField* targetName(const SacrificeUIView& v) { return v.targetName_.get(); }
    // The three lines of the left half while no target is chosen.
    static const std::vector<Ref<GTextField>>& hintLines(const SacrificeUIView& v) { return v.hintLines_; }
    static const GBitmap* targetFrame(const SacrificeUIView& v) { return v.targetFrame_.get(); }

    // CountryMap
    static const GTextField* regainLine(const CountryMap& v) { return v.regain_.get(); }
    static const GTextField* restValue(const CountryMap& v) { return v.rest_.get(); }
    static const GTextField* moneyText(const CountryMap& v) { return v.money_.get(); }
    static const std::vector<Ref<GBitmap>>& cityPictures(const CountryMap& v) { return v.cityImages_; }
    static const std::vector<Ref<GBitmap>>& cityPlates(const CountryMap& v) { return v.plates_; }
    static const GBitmap* mapPicture(const CountryMap& v) { return v.map_.get(); }
    // Hands out the view's own number for writing, so a test can bring the time close to its end
    // instead of waiting. The write alone redraws nothing; the view shows the new value only once
    // it next works with it.
    static int32_t& timeS(CountryMap& v) { return v.timeS; }
    static int32_t& allFTimeIndex(CountryMap& v) { return v.allFTimeIndex; }

    // OneCountryPK
    static size_t rowCount(const OneCountryPK& v) { return v.rows_.size(); }
    // Asks the plate and not the text field. cooldownText may still hold a string while the plate
    // is hidden, so the text alone does not say that a cooldown is on show.
    static bool cooldownShown(const OneCountryPK& v) { return v.cdPlate_ && v.cdPlate_->visible(); }
    static const GTextField* cooldownText(const OneCountryPK& v) { return v.cdText_.get(); }
    static bool dotShown(const OneCountryPK& v) { return v.recordBtn_ && v.recordBtn_->tipShown(); }
    static double scrollLength(const OneCountryPK& v) { return v.scrollLength_; }
    static ScrollController* list(const OneCountryPK& v) { return v.scroll_.get(); }
    static const display::Node* fightButton(const OneCountryPK& v, size_t row) {
        return row < v.rows_.size() ? v.rows_[row].fight.get() : nullptr;
    }
    static const display::Node* clearButton(const OneCountryPK& v) { return v.clearBtn_.get(); }
    static const display::Node* recordButton(const OneCountryPK& v) { return v.recordBtn_.get(); }
    static const display::Node* mapButton(const OneCountryPK& v) { return v.mapBtn_.get(); }
    static const display::Node* closeButton(const OneCountryPK& v) { return v.close_.get(); }
    static const std::string& countryNameStr(const OneCountryPK& v) { return v.countryNameStr; }
    // Writable, so that a test can shorten the cooldown. Setting it changes the number alone: the
    // plate and its text stay as they were until the view updates them.
    static int32_t& cdValue(OneCountryPK& v) { return v.cdValue; }
    static int32_t& allFTimeIndex(OneCountryPK& v) { return v.allFTimeIndex; }

    // countryBuyTip
    static bool buyShown(const countryBuyTip& v) { return v.buyBtn_ && v.buyBtn_->visible(); }
    static bool goShown(const countryBuyTip& v) { return v.goBtn_ && v.goBtn_->visible(); }
    static const display::Node* buyButton(const countryBuyTip& v) { return v.buyBtn_.get(); }
    static const display::Node* goButton(const countryBuyTip& v) { return v.goBtn_.get(); }
    static const display::Node* plusButton(const countryBuyTip& v) { return v.plus_.get(); }
    static const display::Node* minusButton(const countryBuyTip& v) { return v.minus_.get(); }
    static bool refusalShown(const countryBuyTip& v) { return v.refusal_ && v.refusal_->visible(); }
    // A write here goes round the plus and minus buttons together with whatever limits they keep,
    // and does not refresh the shown number. Use the buttons to test the limits, and this to start
    // from a chosen count.
    static int32_t& count(countryBuyTip& v) { return v.count; }
    static int& objType(countryBuyTip& v) { return v.objType; }
    static const std::vector<std::string>& detailLines(const countryBuyTip& v) { return v.detailLines; }
    // The nodes of the details, beside detailLines, which holds strings. A test of the wording
    // reads the strings, and one of places or overlaps measures these.
    static const std::vector<Ref<display::Node>>& detailParts(const countryBuyTip& v) { return v.details_; }

    // playerInfoUIView
    static const std::vector<Ref<ChatElement>>& rows(const playerInfoUIView& v) { return v.rows_; }
    static bool groupShown(const playerInfoUIView& v) { return v.group_ && v.group_->visible(); }
    // The button's own flag is not enough, since it can stay set while the group is hidden, so the
    // group has to show as well. groupShown also answers false when there is no group.
    static bool blockShown(const playerInfoUIView& v) { return v.blockBtn_ && v.blockBtn_->visible() && groupShown(v); }
    static display::Node* deleteButton(const playerInfoUIView& v) { return v.deleteBtn_.get(); }
    static display::Node* blockButton(const playerInfoUIView& v) { return v.blockBtn_.get(); }
    static display::Node* writeButton(const playerInfoUIView& v) { return v.writeBtn_.get(); }
    static display::Node* blacklistButton(const playerInfoUIView& v) { return v.blackBtn_.get(); }

    // FriendUIView
    static const std::vector<FriendUIView::Row>& rows(const FriendUIView& v) { return v.rows_; }
    static display::TextField* searchField(const FriendUIView& v) { return v.searchField_.get(); }
    static display::Node* tab(const FriendUIView& v, int index) {
        // Only TYPE_FRIEND is compared, so each other index gives the search tab and not null.
        return index == FriendUIView::TYPE_FRIEND ? v.friendTab_.get() : v.searchTab_.get();
    }
    static display::Node* closeButton(const FriendUIView& v) { return v.closeBtn_.get(); }
    static display::Node* searchButton(const FriendUIView& v) { return v.searchBtn_.get(); }
    static display::Node* changeButton(const FriendUIView& v) { return v.changeBtn_.get(); }
    static ScrollController* list(const FriendUIView& v) { return v.list_.get(); }

    // ChatView
    static display::TextField* input(const ChatView& v) { return v.input_.get(); }
    // The field's background, whose middle lies in the field's window.
    static display::Node* inputBackground(const ChatView& v) { return v.inputBG_.get(); }
    static display::Node* sendButton(const ChatView& v) { return v.sendBtn_.get(); }
    // A node of its own beside the send button. Neither accessor asks visible(), so a test that
    // wants the one the player sees has to ask the nodes.
    static display::Node* greyButton(const ChatView& v) { return v.greyBtn_.get(); }
    static display::Node* closeButton(const ChatView& v) { return v.closeBtn_.get(); }
    static display::Node* panel(const ChatView& v) { return v.panel_.get(); }
    static display::Node* avatar(const ChatView& v, size_t row) {
        return row < v.avatars_.size() ? v.avatars_[row].get() : nullptr;
    }
    static display::Node* tabButton(const ChatView& v, int tab) {
        // Only TYPE_WORLD is compared; each other value gives the private tab.
        return tab == ChatView::TYPE_WORLD ? v.worldTab_.get() : v.privateTab_.get();
    }
    static const std::vector<std::string>& headers(const ChatView& v) { return v.headers_; }
    // The drawn header and message of a row.
    static std::pair<display::Node*, display::Node*> rowTexts(const ChatView& v, size_t row) {
        // Header and message are stored as one pair, so a single check serves both, and a row past
        // the end gives two nulls instead of a half-filled pair.
        if (row >= v.rowTexts_.size()) return {nullptr, nullptr};
        return {v.rowTexts_[row].first.get(), v.rowTexts_[row].second.get()};
    }
    static std::string counterText(const ChatView& v) { return v.counter_ ? v.counter_->text() : ""; }
    static bool showsDiamond(const ChatView& v) { return v.diamond_ != nullptr; }
    static std::string targetLabel(const ChatView& v) { return v.target_ ? v.target_->text() : ""; }
    // The width of the window the input field is seen through, which need not be the width of the
    // field itself; a test of long text compares the two.
    static double inputWindowWidth(const ChatView& v) { return v.inputWindowW_; }
    static ScrollController* list(const ChatView& v) { return v.list_.get(); }

    // AchievementUI
    static size_t rowCount(const AchievementUI& v) { return v.rowCount_; }
    // Whether the red ball stands beside that tab.
    static bool ballOn(const AchievementUI& v, int tab) {
        // One ball serves all the tabs and is placed beside the one concerned, so the answer has
        // to come from its position. Without a ball, with a hidden one or before the tabs are
        // built, no tab has it.
        if (!v.ball_ || !v.ball_->visible() || !v.tabs_) return false;
        // Null for an index that has no tab. The top is still worked out with 0 in that case, and
        // the test of t in the return makes the answer false before the height is read.
        const display::Node* t = v.tab(tab);
        // The tab's y counts from the strip, so the strip's own y is added to bring it into the
        // coordinates of the ball. This needs the ball and the strip to stand in the same parent.
        const double top = v.tabs_->y() + (t ? t->y() : 0);
        // The top edge belongs to the tab and the bottom edge does not, so a ball on the border of
        // two adjoining tabs counts for the lower one only. With the strip at 100 and a tab at 60
        // that is 50 high, the tab owns 160 up to but not including 210.
        return t && v.ball_->y() >= top && v.ball_->y() < top + t->height();
    }
    static const std::vector<Ref<PersonAchElement>>& personRows(const AchievementUI& v) { return v.personRows_; }
    static const std::vector<Ref<GBitmap>>& serverRows(const AchievementUI& v) { return v.serverRows_; }
    static display::Node* rankingsButton(const AchievementUI& v) { return v.rankBtn_.get(); }
    static display::Node* closeButton(const AchievementUI& v) { return v.closeBtn_.get(); }
    static display::Node* tab(const AchievementUI& v, int index) { return v.tab(index); }
    static ScrollController* scroll(const AchievementUI& v) { return v.scroll_.get(); }
    static double stripX(const AchievementUI& v) {
        // Before the strip exists, this gives the place where its right edge would just meet the
        // left edge of the screen. With App_LEFT at 0 and STRIP_W at 120 that is -120, so a check
        // that the strip is out of sight holds before the build too.
        return v.strip_ ? v.strip_->x() : AppConfig::App_LEFT - AchievementUI::STRIP_W;
    }

    // RankingUI
    static std::string ownLine(const RankingUI& v) { return v.ownLine_; }
    static size_t rowCount(const RankingUI& v) { return v.rowCount_; }
    static display::Node* closeButton(const RankingUI& v) { return v.closeBtn_.get(); }
    // The digits drawn beside a row (empty for the first row, which has the badge).
    static std::string rowMark(const RankingUI& v, size_t row) {
        // A row past the end gives an empty string as the first row does, so rowCount has to
        // confirm the row before an empty mark is taken for the badge.
        return row < v.marks_.size() ? v.marks_[row] : std::string();
    }
    static display::Node* tab(const RankingUI& v, int index) {
        // Without the strip there are no states to index, so that is tested first. The negative
        // index is ruled out before the cast, which would otherwise make it a huge positive one.
        if (!v.tabs_ || index < 0 || static_cast<size_t>(index) >= v.tabs_->states.size()) return nullptr;
        return v.tabs_->states[static_cast<size_t>(index)].get();
    }

    // NewTask
    static int shownDay(const NewTask& v) { return v.day_; }
    static int selectedType(const NewTask& v) { return v.type_; }
    // rows_ is itself the count here and in TaskTips, not a list of rows as in many of the other
    // screens, so there are no row nodes to reach through it.
    static size_t rowCount(const NewTask& v) { return v.rows_; }

    // TaskRewardTips: the queued toasts not yet shown.
    static size_t waiting(const TaskRewardTips& v) { return v.queue_.size(); }

    // TaskTips
    static size_t rowCount(const TaskTips& v) { return v.rows_; }

    // FightView
    static const display::Node* maskDespText(const FightView& v) { return v.pvpText_.get(); }

    // EffectManager: the live effects, for the checks at a fight's end.
    static int liveCount(const EffectManager& v) {
        int n = 0;
        // A slot may be empty, so the length of effects can be more than the number still alive.
        // Each filled slot adds 1: slots holding an effect, nothing and an effect give 2.
        for (const Ref<Effect>& slot : v.effects) n += slot ? 1 : 0;
        return n;
    }

    // MoveSign
    static bool isBuilt(const MoveSign& v) { return static_cast<bool>(v.signBit); }

    // FightPlayerElement: what the step drew last.
    static double coverHeight(const FightPlayerElement& v) { return v.coverH_; }
    static int shownSeconds(const FightPlayerElement& v) { return v.seconds_; }
    // 0 can mean an empty bar as well as no bar at all, so a test for a dead role needs a second
    // sign beside the width.
    static double lifeBarWidth(const FightPlayerElement& v) { return v.bar_ ? v.bar_->width() : 0; }
    static bool isGrey(const FightPlayerElement& v) { return v.grey_; }
    static bool silencedShown(const FightPlayerElement& v) { return v.silenced_; }

    // playerJinTip: the blacklist.
    static const std::vector<Ref<display::Container>>& rows(const playerJinTip& v) { return v.rows_; }
    static bool removeShown(const playerJinTip& v) { return v.removeBtn_ && v.removeBtn_->visible(); }
    static display::Node* removeButton(const playerJinTip& v) { return v.removeBtn_.get(); }
    static display::Node* closeButton(const playerJinTip& v) { return v.closeBtn_.get(); }

    // playerInfoTip: the write board.
    static display::TextField* field(const playerInfoTip& v) { return v.field_.get(); }
    static display::Node* sendButton(const playerInfoTip& v) { return v.sendBtn_.get(); }
    static display::Node* closeButton(const playerInfoTip& v) { return v.closeBtn_.get(); }

    // FindFriendUIView
    static const std::vector<Ref<GBitmap>>& addButtons(const FindFriendUIView& v) { return v.addButtons_; }
    static display::Node* searchButton(const FindFriendUIView& v) { return v.searchBtn_.get(); }
    static display::Node* closeButton(const FindFriendUIView& v) { return v.closeBtn_.get(); }
    // Returned as a Container, so a test can reach the button's children as well as tap it.
    static display::Container* backButton(const FindFriendUIView& v) { return v.backBtn_.get(); }

    // MailTip
    // The records in display order: unread first, each group in the server's order.
    static const std::vector<Ref<MailRecord>>& shownMails(const MailTip& v) { return v.shown_; }
    static display::Node* closeButton(const MailTip& v) { return v.closeBtn_.get(); }
    static display::Node* row(const MailTip& v, size_t index) {
        return index < v.rows_.size() ? v.rows_[index].get() : nullptr;
    }

    // MailTip1
    static display::Node* closeButton(const MailTip1& v) { return v.closeBtn_.get(); }

    // VipView
    static const Ref<GBitmap>& leftArrow(const VipView& v) { return v.leftArrow_; }
    static const Ref<GBitmap>& rightArrow(const VipView& v) { return v.rightArrow_; }
    static const Ref<GBitmap>& closeButton(const VipView& v) { return v.closeBtn_; }
    static const Ref<GBitmap>& backButton(const VipView& v) { return v.backBtn_; }

    // LingQuLiPinMa
    static display::TextField* field(const LingQuLiPinMa& v) { return v.inputTxt.get(); }

    // HightLadderExchangeUIView
    static const Ref<GTextField>& meritLine(const HightLadderExchangeUIView& v) { return v.meritLine_; }
    static const Ref<display::Container>& meritWell(const HightLadderExchangeUIView& v) { return v.meritWell_; }
    static size_t cellCount(const HightLadderExchangeUIView& v) { return v.cells_.size(); }
    // at() throws for an index past the last cell. The result is a reference, which leaves no null
    // to give, so the test stops here instead of reading on from a wrong place.
    static const Ref<GBitmap>& cellAt(const HightLadderExchangeUIView& v, size_t index) { return v.cells_.at(index); }
    static const Ref<GBitmap>& backButton(const HightLadderExchangeUIView& v) { return v.backBtn_; }

    // HightLadderUIView
    static const Ref<GTextField>& cdLine(const HightLadderUIView& v) { return v.cdText_; }
    static const Ref<GSimpleButton>& resetButton(const HightLadderUIView& v) { return v.resetBtn_; }
    static const Ref<GSimpleButton>& recordButton(const HightLadderUIView& v) { return v.recordBtn_; }

    // CountryMap
    static const Ref<GSimpleButton>& goButton(const CountryMap& v) { return v.goBtn_; }

    // ChapterPoint
    static bool hasRewardBadge(const ChapterPoint& v) { return v.rewardBadge_ != nullptr; }

    // MapPoint
    static int32_t starCount(const MapPoint& v) { return static_cast<int32_t>(v.stars_.size()); }

    // FightWorldMapView
    // The chapter index shown, -1 before a build.
    static int32_t shownChapter(const FightWorldMapView& v) { return v.shownIndex_; }
    static const std::vector<Ref<MapPoint>>& stageTiles(const FightWorldMapView& v) { return v.mapPoints; }
    static const std::vector<Ref<ChapterPoint>>& chapterTiles(const FightWorldMapView& v) { return v.chapterPoints; }

    // GetAward
    static const Ref<GBitmap>& awardPicture(const GetAward& v) { return v.award_; }

    // HeroUIView
    // The six gear slots, in slot order; empty until built.
    static const Ref<display::Container>& gearSlots(const HeroUIView& v) { return v.gearLayer_; }
    // The hero's own icon beside the star-up materials (none once the stars are full), and the model's tap area.
    static const Ref<display::Container>& evolveIcon(const HeroUIView& v) { return v.evolveIcon_; }
    static const Ref<display::Container>& modelArea(const HeroUIView& v) { return v.modelArea_; }
    // The star-up button: its glow, then its face.
    static const Ref<display::Container>& starButton(const HeroUIView& v) { return v.starBtn_; }

    // HeroValueTip
    // How far the rows stand scrolled: 0 at the top, 84 points up at the bottom.
    static double contentY(const HeroValueTip& v) { return v.content_ ? v.content_->y() : 0; }
    // The arrow under the rows that scrolls the last ones in; null until the panel has slid in.
    static const Ref<display::Container>& downArrow(const HeroValueTip& v) { return v.arrow_; }

    // PartnerUIView
    static display::Node* tapOf(const std::array<Ref<display::Node>, 4>& taps, int k) {
        // Shared by slotTap and skillTap. k is signed, so both ends are tested before the cast.
        // The 4 has to match the length in the parameter's array type: if the number of slots
        // changes, both change together.
        return k >= 0 && k < 4 ? taps[static_cast<size_t>(k)].get() : nullptr;
    }
    // What a tap on slot k reaches: the partner's portrait or the empty frame, and the partner's skill; null for a
    // locked slot or before the slots are built.
    static display::Node* slotTap(const PartnerUIView& v, int k) { return tapOf(v.slotTaps_, k); }
    static display::Node* skillTap(const PartnerUIView& v, int k) { return tapOf(v.skillTaps_, k); }

    // TeamUIView
    static bool awaitingReply(const TeamUIView& v) { return v.awaitingReply_; }

    // PlayerInformationTip
    static display::Node* closeButton(const PlayerInformationTip& v) { return v.closeBtn.get(); }

    // BuyAPTips
    static display::Container* buyButton(const BuyAPTips& v) { return v.buyBtn.get(); }

    // FankuiView
    static bool isChosen(const FankuiView& v, int cell) { return v.chosen[static_cast<size_t>(cell)]; }
    static display::TextField* infoTxt(const FankuiView& v) { return v.infoTxt_.get(); }
    static display::Node* page(const FankuiView& v) { return v.page.get(); }

    // MobileBindTip
    static display::TextField* inputPhone(const MobileBindTip& v) { return v.inputPhone_.get(); }
    static display::TextField* inputIdentCode(const MobileBindTip& v) { return v.inputIdentCode_.get(); }

    // OptionsTips
    static bool userDotShown(const OptionsTips& v) { return v.userDot && v.userDot->visible(); }

    // ExpTip
    // The row of a hero, for a tap; null past the last.
    static display::Node* rowNode(const ExpTip& v, size_t row) {
        return row < v.rows_.size() ? v.rows_[row].root.get() : nullptr;
    }
    // Points at the live bar, so its value can be read again while it fills. It has to be fetched
    // anew after the rows are rebuilt.
    static GProgressBar* rowBar(const ExpTip& v, size_t row) {
        return row < v.rows_.size() ? v.rows_[row].bar.get() : nullptr;
    }
    static display::Node* rowTrough(const ExpTip& v, size_t row) {
        return row < v.rows_.size() ? v.rows_[row].trough.get() : nullptr;
    }

    // RewardTip
    static int skillPanels(const RewardTip& v) { return v.skillPanels_; }

    // SacrificeUIView
    // The icon of the first target in the list, for a tap; null before the list is built.
    static display::Node* firstTargetIcon(const SacrificeUIView& v) {
        // Takes child 0 of the grid, which is the first target only while the icons are the grid's
        // direct children, in list order, with nothing put in front of them. A grid without
        // children gives null as well.
        return v.grid_ && v.grid_->numChildren() > 0 ? v.grid_->childAt(0) : nullptr;
    }

    // PackUIView
    static bool rebuildPending(const PackUIView& v) { return platform::timers::pending(v.reloadTimer_); }
    // Answers for a different wait than rebuildPending, which asks about a timer, while this is a
    // flag the view keeps. A test that needs the settled grid waits until both are false.
    static bool tabLoading(const PackUIView& v) { return v.tabLoading_; }
    // The gameIDs of the cells on show, in grid order.
    static const std::vector<int32_t>& cellIDs(const PackUIView& v) { return v.cellIDs_; }
    // Whether the selection ring stands on the cell of that stack.
    static bool selectionShownAt(const PackUIView& v, int32_t gameID) {
        // One ring serves the whole grid, so its visibility does not say which cell it marks;
        // selectedID_ does. The ring's position is not measured here.
        return v.selection_ && v.selection_->visible() && v.selectedID_ == gameID;
    }
    static bool backBtnShown(const PackUIView& v) { return v.backBtn_ && v.backBtn_->visible(); }

    // PetPackUIView
    static const std::vector<Ref<HeroRecord>>& shown(const PetPackUIView& v) { return v.shown_; }
    static const Ref<GBitmap>& sacrificeButton(const PetPackUIView& v) { return v.sacrificeBtn_; }
    // The icon a tap on the hero at that index of the shown list lands on, or null.
    static const display::Node* heroCell(const PetPackUIView& v, size_t index) {
        // Looks the hero up in cells_, whose order has to match the list that shown() gives. A
        // null may also mean that the index is valid there while its cell has not been made.
        return index < v.cells_.size() ? v.cells_[index].get() : nullptr;
    }
    // Whether the selection ring stands on the cell of that hero.
    static bool selectionShownAt(const PetPackUIView& v, int32_t gameID) {
        return v.selection_ && v.selection_->visible() && v.selectedID_ == gameID;
    }
    // The tab of that index in the strip, or null.
    static const display::Node* tabButton(const PetPackUIView& v, int tab) {
        if (!v.tabs_ || tab < 0 || static_cast<size_t>(tab) >= v.tabs_->states.size()) return nullptr;
        return v.tabs_->states[static_cast<size_t>(tab)].get();
    }

    // ToolTip
    static bool shown(const ToolTip& v) { return v.field_ != nullptr; }

    // PackTip
    // The sale count and its bound.
    static int32_t saleCount(const PackTip& v) { return v.count_; }
    // The sale count's plus button, for a press; null until the sale shows.
    static display::Node* plusButton(const PackTip& v) { return v.plusBtn_.get(); }

    // SynthesisUIView
    static bool effectPlaying(const SynthesisUIView& v) { return v.effect_ != nullptr; }
    // Empty whenever effectPlaying is false, since both read the same member. Being a reference,
    // it turns empty as soon as the view lets the clip go; a test that wants to follow the clip to
    // its end copies the Ref.
    static const Ref<GFrameClip>& effectClip(const SynthesisUIView& v) { return v.effect_; }

    // CreateRoleUIView
    static display::TextField* nameField(const CreateRoleUIView& v) { return v.inputText_.get(); }
    static display::Container* nameFrame(const CreateRoleUIView& v) { return v.selectIconSp_.get(); }
    static const Ref<display::Container>& enterGameBtn(const CreateRoleUIView& v) { return v.enterGameBtn_; }
    static const Ref<display::Container>& randomNameBtn(const CreateRoleUIView& v) { return v.randomNameBtn_; }

    // LoginPlatformUIView
    static const Ref<class GFrameClip>& burstClip(const LoginPlatformUIView& v) { return v.eff0_; }
    static const Ref<display::Container>& loginBtn(const LoginPlatformUIView& v) { return v.loginBtn_; }
    static const Ref<display::Container>& protoBtn(const LoginPlatformUIView& v) { return v.protoBtn_; }

    // AnnouncementTip
    static const Ref<display::Container>& cancleBtn(const AnnouncementTip& v) { return v.cancleBtn_; }
    static const Ref<ScrollController>& scrollController(const AnnouncementTip& v) { return v.scrollController_; }

    // SelectServerUIView
    static const Ref<display::Container>& userCenterButton(const SelectServerUIView& v) { return v.userCenterBtn_; }
    static const std::vector<Ref<display::Container>>& serverListButton(const SelectServerUIView& v) {
        return v.serverListButton_;
    }
    // The list's existence is the test, so closing has to drop list_; a list that was only hidden
    // would still count as open.
    static bool listOpen(const SelectServerUIView& v) { return v.list_ != nullptr; }
    static const Ref<display::Node>& listBack(const SelectServerUIView& v) { return v.listBackImg_; }
    static const Ref<display::Container>& serverButton(const SelectServerUIView& v) { return v.serverBtn_; }
    static const Ref<display::Container>& enterButton(const SelectServerUIView& v) { return v.enterBtn_; }

    // PersonAchElement
    static display::Node* claimButton(const PersonAchElement& v) { return v.claimBtn_.get(); }
    static display::Node* goButton(const PersonAchElement& v) { return v.goBtn_.get(); }
    // How many award pictures and counts stand after the label.
    static int awardPictures(const PersonAchElement& v) { return v.awardPictures_; }
    // Pictures and counts are tallied separately, so comparing the two can show a picture left
    // without its number.
    static int awardCounts(const PersonAchElement& v) { return v.awardCounts_; }

    // ExchangeTips
    // The count's buttons, for a tap; null where the board shows no count.
    static display::Node* countButton(const ExchangeTips& v, bool add) {
        // The conditional chooses between the two members before get() is called, which needs both
        // Refs to be of one type.
        return (add ? v.plusBtn_ : v.minusBtn_).get();
    }

    // ShowHeroTip
    static bool hasBuyAgain(const ShowHeroTip& v) { return v.againBtn_ != nullptr; }
    static const Ref<GBitmapSimpleButton>& okButton(const ShowHeroTip& v) { return v.okBtn_; }

    // SommonTips
    static bool countsShown(const SommonTips& v) { return v.countsShown_; }

    // BuyTip
    static const Ref<GSimpleButton>& plusButton(const BuyTip& v) { return v.plusBtn_; }
    static const Ref<GSimpleButton>& minusButton(const BuyTip& v) { return v.minusBtn_; }

    // Guide
    static const Ref<GSprite>& tutorialLayer(const Guide& v) { return v.layer_; }
    static const Ref<GBitmap>& tutorialFrame(const Guide& v) { return v.frame_; }
    // A handle of 0 means that no listener is registered. A test reads this to see whether the
    // guide has let go of the root, where a listener left behind would go on receiving input.
    static bool rootListening(const Guide& v) { return v.rootListener_ != 0; }
    static bool maskShown(const Guide& v) { return static_cast<bool>(v.mask_); }
    static const Ref<JianTou>& arrow(const Guide& v) { return v.arrow_; }

    // GuidePlayer
    static bool bubbleShown(const GuidePlayer& v) { return v.state == GuidePlayer::SHOWN && v.text_ != nullptr; }
    // Text and marker may remain set while the player is in another state, so SHOWN is asked first
    // here and in bubbleShown. Without it, leftovers of an earlier step would count as being on
    // screen.
    static bool markerShown(const GuidePlayer& v) { return v.state == GuidePlayer::SHOWN && v.floating_; }

    // CheckBossRewardTip
    // The codes of the items shown, last hit first, then band by band: what a tap opens.
    static const std::vector<int32_t>& shownCodes(const CheckBossRewardTip& v) { return v.codes_; }
    static const std::vector<Ref<GBitmap>>& itemIcons(const CheckBossRewardTip& v) { return v.itemIcons_; }

    // WorldBossRank
    static bool firstPlaceShown(const WorldBossRank& v) { return v.firstPlace_ != nullptr; }

    // ShowHeroTip
    static const std::vector<Ref<GBitmap>>& stars(const ShowHeroTip& v) { return v.stars_; }
    static display::Node* figure(const ShowHeroTip& v) { return v.figure_.get(); }
    // The hero stands on the board in its running action.
    static bool heroRunning(const ShowHeroTip& v) {
        // Three things have to agree: the figure exists, the board has started the run, and the
        // role is still in RUN. runStarted_ alone would go on holding after the role had changed
        // to another action.
        return v.figure_ && v.runStarted_ && v.figure_->getAction() == Role::RUN;
    }

    // SommonTips
    static bool buttonsTouchable(const SommonTips& v) { return v.okBtn_ && v.okBtn_->touchable(); }

    // ExchangeView
    static display::Node* cellAt(const ExchangeView& v, int32_t pos) {
        // Looks for the cell's pos and not its index, because the place in cells_ need not equal
        // the position on the board. The first match is taken, so positions are expected to be
        // unique.
        for (const ExchangeView::Cell& c : v.cells_) {
            if (c.pos == pos) return c.root.get();
        }
        // No cell has this position. A cell that was found but has an empty root gives null too.
        return nullptr;
    }
    static std::vector<int32_t> cellPositions(const ExchangeView& v) {
        std::vector<int32_t> positions;
        // Keeps the order of cells_. A test that only cares which positions are filled sorts the
        // result before comparing.
        for (const ExchangeView::Cell& cell : v.cells_) positions.push_back(cell.pos);
        return positions;
    }

    // TeamUIView
    // The tappable cell of halo slot i; null before the slots are built.
    static display::Node* haloSlot(const TeamUIView& v, int i) {
        // Uses the first halo layer alone: its children are the slots, child i being slot i.
        // Anything the view adds to that layer in front of the slots would shift the numbering.
        const auto& layer = v.haloLayers_[0];
        // Before the slots are built the layer is empty or has no children, and both lead to null.
        // The signed i is tested at both ends, as the child count is the only bound.
        return layer && i >= 0 && i < layer->numChildren() ? layer->childAt(i) : nullptr;
    }

    // ExploreRewardTips
    static bool redTipOf(const ExploreRewardTips& v, int32_t jungleID) {
        // Jungle IDs count from 1 and the cases from 0, so ID 1 reads isRedTip and ID 2 reads
        // isRedTip1.
        switch (jungleID - 1) {
            case 0:
                return v.isRedTip;
            case 1:
                return v.isRedTip1;
            // Takes ID 3 and also each ID outside 1 to 3: 0 becomes -1 and 4 becomes 3, and both
            // end here. The caller therefore has to pass a real jungle ID for the answer to mean
            // anything.
            default:
                return v.isRedTip2;
        }
    }

    // HeroSidePanel
    // The button of a list row, in the order the rows were built; null past the last.
    static display::Node* listButton(const HeroSidePanel& v, size_t row) {
        return row < v.listButtons_.size() ? v.listButtons_[row].get() : nullptr;
    }

    // HeroStarUPTip
    // Every star of both rows lies inside the board's inner frame, none over its neighbour.
    static bool starsInside(const HeroStarUPTip& v) {
        // Without the frame or the stars the answer is false, so a board that is not built yet
        // cannot pass for one that is laid out well.
        if (!v.inner_ || v.starRows_.empty()) return false;
        // Frame and stars are both measured in the tip's own coordinates, so their edges can be
        // compared even when they have different parents.
        const display::Rect frame = v.inner_->boundsIn(&v);
        // The stars of both rows lie in one flat list, so the element before star i is its left
        // neighbour, except at the start of the second row.
        for (size_t i = 0; i < v.starRows_.size(); ++i) {
            const display::Rect star = v.starRows_[i]->boundsIn(&v);
            // Left and right edges are what is compared, and touching the frame is allowed. With a
            // frame from 20 to 320, a star from 20 to 50 passes and one from 300 to 330 fails.
            if (star.x < frame.x || star.right() > frame.right()) return false;
            // Neighbours in a row stand apart; a row's last star and the next row's first are far apart anyway.
            const auto& before = v.starRows_[i > 0 ? i - 1 : 0];
            // For the first star, before is that star itself, and i > 0 keeps it from being
            // compared with itself. Neighbours whose edges only touch pass: right edge 50 against
            // left edge 50 is not an overlap, 51 against 50 is.
            if (i > 0 && before->boundsIn(&v).right() > star.x && before->y() == star.y) return false;
        }
        return true;
    }

    // OptionsTips
    // What the check box of a row shows; it follows the switch only at the opening and at the row's taps.
    static bool checkShown(const OptionsTips& v, int row) {
        // The rows are 0, 1 and 2. Another number reads as unchecked, and so does a row whose box
        // has not been made.
        if (row < 0 || row > 2) return false;
        const Ref<GSelectButton>& box = v.selectBtn[static_cast<size_t>(row)];
        return box && box->getCurSelected();
    }

    // ExpTip
    static std::string gainText(const ExpTip& v, size_t row) {
        // Past the last row the text is empty. For an existing row the field is read directly, so
        // each entry of rows_ is expected to have its gain field.
        return row < v.rows_.size() ? v.rows_[row].gain->text() : "";
    }
};
