#pragma once
// One hero full screen, as new or as an owned hero turned into evolution points. The sacrifice's answer also
// opens it, whose OK then leads back to a fresh sacrifice screen.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/resources/picture_group.h"
#include "framework/screens/base_pop_board.h"
#include "game/recruit/huan_ling_messages.h"

class GBitmap;
class GBitmapSimpleButton;
class GFrameClip;
class Role;

// The one hero that the hero-obtained board shows; from a sacrifice only quality, figure and isPackExist are known.
struct ShownHero {
    int32_t quality = 0;
    int32_t figure = 0;
    bool isPackExist = false;
    int32_t starLv = 0;
    RewardEntry reward;
    static ShownHero of(const SummonReward& r);
};

class ShowHeroTip : public BasePopBoard {
  public:
    static ShowHeroTip& getInstance();

    ShownHero data;
    int32_t type = 0;
    bool Mark = false;

    void setData(const ShownHero& record, int32_t kind, bool sacrifice = false);
    std::string statusText() const;

    void tapOK();
    void tapAgain();
    bool guideFinOK() const;
    bool guideOK();

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    std::string figureUrl() const;
    std::string effectUrl() const;
    PictureGroup pictures_;
    Ref<GBitmapSimpleButton> okBtn_, againBtn_;
    Ref<GFrameClip> effect_;
    Ref<Role> figure_;
    std::vector<Ref<GBitmap>> stars_;
    bool runStarted_ = false;
    std::string loadedFigure_;
};
