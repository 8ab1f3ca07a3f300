#pragma once
// The base of the loading screens between the login answer and the first game screen: each preloads what follows, shows
// a bar and a tip, and calls its opener's callback once everything has arrived.
#include <functional>
#include <string>
#include <vector>

#include "framework/screens/base_view.h"

class GProgressBar;
class LoadFilesGroup;
class LoadFile;
namespace display {
class Node;
class TextField;
}  // namespace display

class LoadingResourceBase : public BaseView {
  public:
    static constexpr const char* BAR_BG = "ui/game/icons/icon465.png";
    static constexpr const char* TIP = "小提示：战场上的英雄可以通过移动来攻击指定敌人。";
    // The plate the tip stands on over the login background; the update screen's lines stand on the same.
    static constexpr uint32_t PANEL_COLOUR = 0x2B3440;

    // Set by whoever opens the screen; cleared by dispose().
    std::function<void()> loadOverCoreHandler;

    void toInit() override;
    void update() override;

    // The resource group's progress: requests begun (the one in flight included) and requested.
    int started() const;
    int requested() const;
    // The bar's label; the default text lets the bar show its own counts.
    virtual std::string barLabel() const = 0;
    const Ref<GProgressBar>& bar() const { return bar_; }

  protected:
    void onDispose() override;
    virtual void showLoginPictures() = 0;
    virtual std::vector<std::string> preloadFiles() = 0;
    void runCallbackOnce();

    Ref<LoadFilesGroup> firstGroup_;
    Ref<LoadFilesGroup> resGroup_;
    Ref<GProgressBar> bar_;
    bool called_ = false;

  private:
    void onBarBg(const Ref<LoadFile>& result);
    void build();
    void onResources(const Ref<LoadFile>& result);
};

// What the loading screens need of the screens that follow; the wiring fills these.
struct LoadingResourceSlots {
    using Files = std::function<std::vector<std::string>()>;
    Files titleFiles;        // the top bar's files
    Files worldMapFiles;     // the world map's
    Files fightImages;       // the fight screen's pictures
    Files fightNeeds;        // everything the coming fight needs
    Files guideFightImages;  // the tutorial's pictures of the introductory fight
    std::function<void(bool)> showLoginEffect;
    std::function<void(bool)> showLoginBG;
    std::function<void()> disposeLoginResource;
};
inline LoadingResourceSlots loadingResourceSlots;
