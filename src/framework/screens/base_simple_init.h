#pragma once
// The base of what builds itself once and can be torn down and built again (views, the top bar).
#include "display/container.h"
#include "platform/lifetime.h"

class BaseSimpleInit : public BaseObject {
  public:
    static constexpr int NO_INIT = 0;
    static constexpr int INITED = 1;

    int initState = NO_INIT;
    bool isOpen() const { return initState == INITED; }
    bool initLoadFinished = false;
    Ref<display::Container> container;

    virtual void init();
    virtual void toInit() {}
    virtual void initLoadOver() { initLoadFinished = true; }
    // Load handlers call this once they have used the result, whether they built or not.
    virtual void overLoadFile(const Ref<BaseObject>& loadResult);

  protected:
    void onDispose() override;
};
