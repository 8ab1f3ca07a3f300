#pragma once
// One hero's icon in the hero bar: portrait, life bar and, in PVE fights, the state of the active skill (cooldown
// cover and seconds, ready effect, silenced mark), plus the dead mark. It reads the hero's live record every frame.
#include <string>
#include <vector>

#include "display/geometry.h"
#include "framework/screens/build_scope.h"
#include "framework/widgets/scale_click_animation.h"

class GBitmap;
class GFrameClip;
class GTexture;
class IntelligentPojo;
namespace display {
class Container;
class Node;
}  // namespace display

// What one use of the icon holds; the release starts the next from a fresh record.
struct FightIconShowing {
    Ref<IntelligentPojo> hero_;
    Ref<GTexture> hud_;
    bool pve_ = true;
    Ref<GBitmap> portrait_;
    Ref<GFrameClip> ready_;
    Ref<GBitmap> barBg_;
    Ref<GBitmap> bar_;
    Ref<display::Container> coverClip_;
    Ref<GBitmap> cover_;
    Ref<GBitmap> dead_;
    Ref<GBitmap> silence_;
    std::vector<Ref<display::Node>> digits_;
    bool diedShown_ = false;
    bool silenced_ = false;
    bool grey_ = false;
    double coverH_ = 0;
    int seconds_ = 0;
    bool secondsShown_ = false;
};

class FightPlayerElement : public ScaleClickAnimation, private FightIconShowing {
  public:
    static constexpr int BAR_W = 73;
    static constexpr double COVER_SIZE = 85;

    void setProperty(const Ref<IntelligentPojo>& hero, const Ref<GTexture>& hud, const display::Rect& portraitCell,
                     const std::vector<Ref<GTexture>>& bgTextures, const std::string& readySheet, bool pve);
    void update();
    void setIsDied();
    bool getIsDiedShow() const { return diedShown_; }
    void setNoSkill(bool flag);
    bool getEffShow() const;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    Ref<GBitmap> piece(const display::Rect& rect);
    void setGrey(bool grey);
    void hideEffect();
    void drawSeconds(int seconds);
    void removeSeconds();

    // The parts setProperty builds; onDispose ends them all, newest first.
    BuildScope parts_;
};
