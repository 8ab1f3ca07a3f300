#pragma once
// The world boss screen: the boss with its figure, life and description, the three highest damage rows, the player's
// own rank and damage, the challenges left, the cooldown and the countdown until the challenges come back. Only the
// boss view reply opens it. Its two countdowns run on after it closes and feed the top bar's activity dot.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/resources/picture_group.h"
#include "framework/screens/base_view.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_sprite.h"
#include "game/world_boss/world_boss_messages.h"

class GProgressBar;
class MoveController;
class Role;

// The world boss record. The post-login state fills the challenges and the cooldown before any boss view arrives.
struct WorldBossState {
    int32_t init = 1;  // 1 until the screen's own reply has filled it
    std::string bossDesp;
    int32_t bossID = 0;
    int32_t curNum = 0;
    int32_t maxNum = 0;
    int32_t numCD = 0;     // seconds
    int32_t coldTime = 0;  // seconds; the last message's value, it does not count down
    std::string BossName;
    int32_t BossIcon = 0;
    int32_t BossAvaterbr = 0;
    std::string BossCurhp;
    std::string BossMaxhp;
    int32_t size = 0;
    std::vector<Ref<BossHurtRow>> arr;  // reused in place, cut to size
    int32_t Myrank = 0;
    std::string MyHurt;

    int32_t challengesLeft() const { return maxNum - curNum; }
};

// What one showing of the screen holds: its parts' handles and what they show. Its release resets it by one assignment.
struct WorldBossShowing {
    std::vector<Ref<display::Container>> layers_;
    Ref<GSprite> sideStrip_;
    Ref<MoveController> stripSlide_;
    Ref<GSimpleButton> rankBtn_, teamBtn_, rewardBtn_, fightBtn_;
    Ref<GSprite> closeBtn_;
    Ref<display::Node> buttonGroup_;
    Ref<Role> figure_;
    int32_t figureID_ = 0;  // the skeleton whose parts are packed
    Ref<GTextField> name_, desp_;
    std::vector<Ref<GTextField>> rows_;
    Ref<GBitmap> timerBand_;
    std::vector<Ref<GTextField>> damage_;
    Ref<GProgressBar> lifeBar_;
    std::optional<double> lifeTextY_;  // where the bar put its text, before any shrinking
    bool fightUsable_ = true;
};

class WorldBossView : public DataView<WorldBossState>, private WorldBossShowing {
  public:
    static constexpr int REFRESH_FRAMES = 900;
    // The life digits keep this far off each rounded end of the bar.
    static constexpr double BAR_TEXT_MARGIN = 14;
    static inline const std::string ATLAS = "ui/game/icons/worldBoss_p";
    static inline const std::string NO_RANK = "暂未有玩家排名";
    static inline const std::string BUSY = "正在发奖中，无法挑战";

    static WorldBossView& getInstance();

    int32_t bossID = -1;
    int64_t cdValue = 0;   // milliseconds of the cooldown, written before startUpdateCD4
    int64_t cdValue1 = 0;  // milliseconds until the challenges come back, written before startUpdateCD
    bool isRedTip = false;

    // hours * 100 + minutes of the device's local time from 20:50 to 21:20: the rewards are being handed out.
    static bool isRewardTime(int hhmm) { return hhmm >= 2050 && hhmm <= 2120; }

    // Writes a boss view into the record, rows reused in place.
    void applyBossView(const BossViewWire& view);
    void setBossInfo();
    void startUpdateCD(bool force);
    void startUpdateCD4(bool force);
    std::vector<int32_t> getBossRoleID(std::vector<int32_t> list) const;

    // Taps.
    void tapClose();
    void tapRank();
    void tapTeam();
    void tapReward();
    void tapFight();

    friend struct TestAccess;

    void toInit() override;
    void showOverHandler() override;
    void update() override;
    // The logout's reset: the record, the countdowns and the attention flag, none of which may reach the next account.
    void updateData() override;

    enum Row { MY_RANK, MY_HURT, COUNTS, CD_LABEL, CD_VALUE, NUM_CD, ROW_COUNT };

  protected:
    void onDispose() override;

  private:
    void build();
    void buildBoss();
    void buildRows();
    void buildButtons();
    void buildSideStrip();
    void showFigure();
    void makeFigure();
    void drawDamageLines();
    void setFightUsable(bool usable);
    void setLifeBar(int64_t cur, int64_t max);
    Ref<GSimpleButton> button(const std::string& picture);

    PictureGroup pictures_;
    PictureGroup figureFiles_;  // another boss's skeleton, asked for by a refresh
    int32_t loadedRole_ = 0;    // the skeleton that the open group holds
    int frameCount_ = 0;        // lasts across openings
};
