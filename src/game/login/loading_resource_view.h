#pragma once
// The loading screens between the login answer and the first game screen: each preloads what follows, shows a bar
// and a tip, and calls its opener's callback once everything has arrived.
#include <functional>

#include "framework/screens/base_view.h"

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

    // Set by whoever opens the screen; cleared by dispose().
    std::function<void()> loadOverCoreHandler;

    void toInit() override;
    void update() override;

    // The resource group's progress: requests begun (the one in flight included) and requested.
    int started() const;
    int requested() const;
    // The bar's label.
    virtual std::string barLabel() const = 0;

  protected:
    void onDispose() override;
    virtual void showLoginPictures() = 0;
    virtual void fillGroup(LoadFilesGroup& group) = 0;
    void runCallbackOnce();

    Ref<LoadFilesGroup> firstGroup_;
    Ref<LoadFilesGroup> resGroup_;
    Ref<display::Node> bar_;
    Ref<display::TextField> barText_;
    bool called_ = false;

  private:
    void onBarBg(const Ref<BaseObject>& result);
    void build();
};

class LoadingResourceView : public LoadingResourceBase {
  public:
    static LoadingResourceView& getInstance();
    // The login answer after a reconnection: finish now if the last file has started loading.
    void dealBreakLine();
    void disposeResource() {}
    std::string barLabel() const override;

  protected:
    void onDispose() override;
    void showLoginPictures() override;
    void fillGroup(LoadFilesGroup& group) override;
};

// What the loading screens need of the screens that follow; the wiring fills these.
struct LoadingResourceSlots {
    std::function<void(LoadFilesGroup&)> titleFiles;        // the top bar's files
    std::function<void(LoadFilesGroup&)> worldMapFiles;     // the world map's
    std::function<void(LoadFilesGroup&)> fightImages;       // the fight screen's pictures
    std::function<void(LoadFilesGroup&)> fightNeeds;        // everything the coming fight needs
    std::function<void(LoadFilesGroup&)> guideFightImages;  // the tutorial's pictures of the introductory fight
    std::function<void(bool)> showLoginEffect;
    std::function<void(bool)> showLoginBG;
    std::function<void()> disposeLoginResource;
};
inline LoadingResourceSlots loadingResourceSlots;
