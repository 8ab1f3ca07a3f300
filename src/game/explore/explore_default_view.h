#pragma once
// The exploration screen: three regions with their state, the heroes out on each, the time to the end of each
// exploration and the texts of the current layer; a lock on the second region; the layer number and the layer lord's
// button. Only the region view reply opens or refreshes it. Its countdowns run on after it closes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/resources/picture_group.h"
#include "framework/screens/base_view.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_sprite.h"
#include "game/data/data_config.h"

class MoveController;

// One region of the record; an entry keeps a field that a later view does not send.
struct JungleRegion {
    int32_t jungleID = 0;
    int32_t jungleState = 0;
    int32_t timeCD = 0;  // seconds, written only while exploring
};

// The exploration record, reused from reply to reply.
struct ExploreRecord {
    bool isDouble = false;
    int32_t curLayer = 0;  // from 0; shown one higher
    int32_t jungleNum = 0;
    std::vector<Ref<JungleRegion>> jungle;
    // The heroes of the last exploring region read.
    int32_t saveHeroNum = 0;
    std::vector<int32_t> saveHero;
};

class ExploreDefaultView : public DataView<ExploreRecord> {
  public:
    static constexpr int REGIONS = 3;  // places on the screen
    static constexpr int PLACES = 4;   // hero icons of one region
    static constexpr double REGION_X = 470, REGION_Y = 96, REGION_W = 470, REGION_H = 170, REGION_PITCH = 176;
    static inline const std::array<std::string, REGIONS> REGION_NAMES = {"溪流峡谷", "幽暗洞窟", "符能工厂"};
    static inline const std::string DISPATCH = "派遣英雄";
    static inline const std::string VIEW_REWARD = "查看奖励";
    static inline const std::string NO_HERO = "当前没有符合条件的英雄可上阵";
    static inline const std::string NO_CHANGE = "不可对指派的英雄进行更改";
    static inline const std::string OPENS_AT = "级开启";
    static inline const std::string HELP_TITLE = "帮助";
    static inline const std::array<std::string, 3> HELP_LINES = {
        "1.每个探索区域可派遣1-4个英雄进行探索", "2.派遣的英雄总战力越高，挑战的层主层数越高，探索获得的资源奖励越好",
        "3.一次探索持续时间为24小时，每1小时可以收取一次奖励，也可以24小时候一次性收取"};

    static ExploreDefaultView& getInstance();

    // The per-region lists, by position; every region view resets them before it is read.
    std::array<int64_t, REGIONS> cdValue{};  // countdown in ms, -1 none
    std::array<int, REGIONS> cdIndex{};      // the time left read in the last frame, -1 until read
    std::array<std::vector<int32_t>, REGIONS> saveCode;
    std::array<std::array<int32_t, PLACES>, REGIONS> saveIndex{};  // icon ids, -1 for an empty place
    // The rows of the layer table; row r is layer r's.
    const RowList<FarmData>& object = DataConfig::FarmsDatas;
    // False when a region countdown was last started, true when one ended or had no time; nothing reads it.
    bool isRedTip = false;

    ExploreDefaultView();
    void resetRegionLists();

    void setExploreInfo();
    void startUpdateCD(int index, bool force);
    void setTeamIcon(int index);
    // Starts the exploration of a region with the heroes in its lists.
    void setBtn(int index);
    bool isInTeam(int32_t imageID) const;
    static int32_t searchImageID(int32_t code);
    // The whole seconds left on a region's countdown: -1 with none, -2 before the screen has loaded.
    int sendExploreRewardTimeOne() const { return secondsLeft(0); }
    int sendExploreRewardTimeTwo() const { return secondsLeft(1); }

    // Tutorial hooks.
    bool guideFinOK() const { return initLoadFinished; }
    bool guideGoHero(int index = 0);

    // Taps.
    void tapDispatch(int index);
    void tapReward(int index);
    void tapLock();
    void tapLayerBoss();
    void tapHelp();
    void tapClose();

    friend struct TestAccess;

    void toInit() override;
    void showOverHandler() override;
    void update() override;
    // The logout's reset: the record, the lists and the countdowns, whose ends must not run for the next account.
    void updateData() override;

  protected:
    void onDispose() override;

  private:
    struct RegionParts {
        Ref<display::Container> layer;
        Ref<GSimpleButton> button;
        Ref<GTextField> countdown, text;
        Ref<GBitmap> exploring, doubled;
        Ref<display::Container> icons;
    };
    void build();
    void buildLeftPanel();
    void buildRegion(int index);
    void buildLock(display::Container& layer);
    void disposeRegions();
    void dispatch(int index, bool checks);
    int32_t openLevel2() const;
    int secondsLeft(int index) const;

    PictureGroup pictures_;
    BuildScope regionScope_;  // built again by every region view; the rest is in the view's scope
    Ref<display::Container> regionsLayer_, leftPanel_;
    std::array<RegionParts, REGIONS> regions_;
    Ref<display::Container> lockCover_;
    Ref<GSimpleButton> bossBtn_, closeBtn_, helpBtn_;
    Ref<MoveController> leftSlide_;
    std::string layerText_;
};
