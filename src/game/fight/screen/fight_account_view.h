#pragma once
// The result screen after every fight: a victory layout (stars, hero columns with experience bars, the rewards and
// the drops) or two advice panels after a loss; its OK leads back to the screen of the fight kind.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/screens/base_view.h"
#include "game/fight/screen/fight_account_data.h"

class GBitmap;
class GProgressBar;
class GBitmapSimpleButton;
class GTexture;
class LoadFile;
class LoadFilesGroup;
class ScaleCenterShowController;
namespace display {
class Container;
class Node;
}  // namespace display

// What one showing of the result builds; the release starts the next from a fresh record.
struct FightAccountShowing {
    struct Column {
        const FightTeamExp* entry = nullptr;
        Ref<GProgressBar> bar;
        Ref<GBitmap> levelMark;
        bool levelled = false;
        bool secondBar = false;
        int markFrames = 0;
        int64_t exp = 0;
        int64_t maxExp = 0;
        bool known = false;
    };

    Ref<LoadFilesGroup> group_;
    std::vector<std::string> requested_;
    std::map<std::string, Ref<GTexture>> pics_;
    std::vector<Ref<display::Container>> layers_;
    Ref<GBitmap> light_;
    Ref<GBitmap> banner_;
    Ref<GBitmap> title_;
    std::vector<Ref<GBitmap>> stars_;
    Ref<GBitmapSimpleButton> okBtn_;
    Ref<ScaleCenterShowController> starPopIn_;
    Ref<ScaleCenterShowController> dropPopIn_;
    std::vector<Column> columns_;
    std::vector<Ref<display::Node>> dropCounts_;
    std::vector<Ref<display::Node>> advicePanels_;
    int dropFrames_ = 0;
    bool victory_ = false;
    bool dropsShown_ = false;
    bool countsShown_ = false;
};

class FightAccountView : public DataView<FightAccountData>, private FightAccountShowing {
  public:
    static constexpr int MAP_INDEX = 3;
    static constexpr int BAR_W = 105;
    static constexpr int COLUMN_STEP = 132;
    static constexpr int DROP_STEP = 100;
    static constexpr int STAR_SPACING = 38;

    static FightAccountView& getInstance();

    int curMapUrlIndex = 0;
    int rewardTimeIndex = 0;
    bool centerMove = false;

    void toInit() override;
    void showOverHandler() override;
    bool isUpdate() override { return true; }
    void update() override;
    void OKHanlder();
    bool guideFinOK() const { return initLoadFinished && data.isSuccess; }
    bool guideFightBtn();
    // The result record outlives the screen.
    void updateData() override {}

    // Advice panels of a loss; the conditions are asked again on a tap.
    enum class Advice { Recruit, Sacrifice, StarUp, Partner, Skill };
    static Advice leftAdvice();
    static Advice rightAdvice(int32_t& heroGameID);
    // The reveal frame of the drops, or none without drops or heroes.
    int revealFrame() const;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;
    void build(const Ref<LoadFile>& result);
    void buildVictory(bool worldBoss);
    void buildDefeat();
    void buildColumns();
    // How many stars the banner carries: the rated kinds only, none for a rating of -1.
    int shownStars() const;
    void buildStars();
    void revealDrops();
    void tapAdvice(bool left);
    Ref<GTexture> pic(const std::string& url) const;
    Ref<display::Container> subLayer(bool touchable);
    void addText(display::Container& to, const std::string& text, const std::string& format, double x, double y,
                 double width = 0);
};
