#pragma once
// What a summon brought: SommonTips reveals the rewards one after another and pauses on each hero, which
// ShowHeroTip shows full screen as new or as an owned hero turned into evolution points. The sacrifice's answer also
// opens ShowHeroTip, whose OK then leads back to a fresh sacrifice screen.
#include <cstdint>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "game/items/item_parts.h"
#include "game/recruit/huan_ling_messages.h"

class GBitmapSimpleButton;
class GFrameClip;
class Role;
class ScaleCenterShowController;

// The one hero that the hero-obtained board shows; from a sacrifice only quality, figure and isPackExist are known.
struct ShownHero {
    int32_t quality = 0;
    int32_t figure = 0;
    bool isPackExist = false;
    int32_t starLv = 0;
    RewardEntry reward;
    static ShownHero of(const SummonReward& r);
};

class SommonTips : public BasePopBoard {
  public:
    static SommonTips& getInstance();
    static constexpr double BOARD_W = 700, BOARD_H = 420;

    SummonResult data;
    int32_t type = 0;
    int32_t revealIndex = -1;
    bool running = true;

    void setData(const SummonResult& record, int32_t supply);
    void setSpend();
    // Goes on after a hero's board was closed.
    void showIcon();
    // The reveal's length for a supply, in ms.
    static int32_t revealTime(int32_t supply) { return supply == 2 ? 2100 : 300; }
    bool buttonsTouchable() const;
    bool countsShown() const { return countsShown_; }

    void tapOK();
    void tapAgain();

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    void build();
    void revealed();
    void endStep();
    item_parts::Pictures pictures_;
    Ref<GBitmapSimpleButton> okBtn_, againBtn_;
    Ref<GBitmap> costIcon_;
    Ref<GTextField> costText_;
    std::vector<Ref<GSprite>> icons_;
    std::vector<Ref<display::Container>> counts_;
    Ref<ScaleCenterShowController> reveal_;
    bool countsShown_ = false;
};

class ShowHeroTip : public BasePopBoard {
  public:
    static ShowHeroTip& getInstance();

    ShownHero data;
    int32_t type = 0;
    bool Mark = false;

    void setData(const ShownHero& record, int32_t kind, bool sacrifice = false);
    bool hasBuyAgain() const { return againBtn_ != nullptr; }
    const Ref<GBitmapSimpleButton>& okButton() const { return okBtn_; }
    std::string statusText() const;
    // The hero stands on the board in its running action.
    bool heroRunning() const;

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
    void build();
    std::string figureUrl() const;
    std::string effectUrl() const;
    item_parts::Pictures pictures_;
    Ref<GBitmapSimpleButton> okBtn_, againBtn_;
    Ref<GFrameClip> effect_;
    Ref<Role> figure_;
    bool runStarted_ = false;
    std::string loadedFigure_;
};
