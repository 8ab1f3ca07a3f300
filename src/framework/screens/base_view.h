#pragma once
// The base of every full screen. A view is a singleton of its own class; its display and files come and go, its
// data and its opener stay.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/screens/base_simple_init.h"
#include "framework/screens/build_scope.h"
#include "framework/screens/i_base_guide.h"

class GBitmap;
class GTextField;
class MoveController;

class BaseView : public BaseSimpleInit, public IBaseGuide {
  public:
    static constexpr int SLIDE_MS = 150;

    BaseView();
    ~BaseView() override;

    // Every view ever made, in order of construction.
    static std::vector<BaseView*>& baseViewClearVec();
    // The tutorial's receiver of armed views and boards; the game fills it.
    static inline std::function<void(IBaseGuide&)> guideReceiver;

    BaseView* preView = nullptr;
    Ref<MoveController> moveController;  // the running slide-in, from the pool
    Ref<GBitmap> modelBG;                // the optional title bar: its background and its text
    Ref<GTextField> modelTitle;
    int guideEventID = -1;

    virtual void initView(BaseView* previous);
    virtual bool isUpdate() { return false; }
    // Locks the navigator and slides the container in from (fromX, fromY); showOverHandler follows its end.
    virtual void toShow(double fromX, double fromY, double toX, double toY, const std::string& title = "",
                        bool tween = true);
    virtual void setModelTitle(const std::string& text);
    virtual void showOverHandler();
    virtual void update();
    void initLoadOver() override;
    void addGuideEvent(int id) override { guideEventID = id; }
    void removeGuideEvent() override { guideEventID = -1; }
    int getGuideID() override { return guideEventID; }
    void sendGuideEvent() override;
    // Logout and account switch: the view forgets what the server told it.
    virtual void updateData() {}

    // Whether a file group's answer still belongs to this building of the view.
    bool stillBuilding() const { return isOpen() && !initLoadFinished; }

  protected:
    // Ends what the view built (its scope first), then the title bar and the slide.
    void onDispose() override;
    virtual void buildTitle(const std::string& title);
    // Keeps a part the view built for this showing; onDispose disposes them all, newest first.
    template <class T>
    Ref<T> keep(Ref<T> part) {
        return buildScope.keep(std::move(part));
    }

    BuildScope buildScope;
};

// A view whose data record is a plain struct; updateData() puts back a fresh one.
template <class Data>
class DataView : public BaseView {
  public:
    Data data{};
    void updateData() override { data = Data{}; }
};
