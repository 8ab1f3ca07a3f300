#pragma once
// Keeps exactly one view current. While a view slides in the navigator is locked, and requests are dropped.
class BaseView;

class NavigateManager {
  public:
    static NavigateManager& getInstance();

    void setCurrentView(BaseView* view, BaseView* previous = nullptr);
    BaseView* getCurrentView() const { return curView; }
    void setLastModel(BaseView* view) { lastModel = view; }
    BaseView* getLastModel() const { return lastModel; }
    bool back();
    bool closeCurModel();
    void lockView() { lockV = true; }
    void unLockView() { lockV = false; }
    bool isLocked() const { return lockV; }
    void disposeCurView();

  private:
    BaseView* curView = nullptr;
    BaseView* lastModel = nullptr;
    bool lockV = false;
};
