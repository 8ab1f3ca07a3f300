#pragma once
// The eased show-and-hide slide with a fade, used by the top bar's drawer of buttons.
#include "display/node.h"
#include "platform/lifetime.h"

class MoveAndBackController : public BaseObject {
  public:
    static constexpr int KEEP_PLACE = -10000;

    bool active = true;
    int state = 0;  // 0 hidden, 1 showing, 2 hiding, 3 shown

    void addController(const Ref<display::Node>& node, int travelX, int travelY, int startX = KEEP_PLACE,
                       int startY = KEEP_PLACE, int boxX = 1000, int boxY = 1000);
    int getShowState() const { return state; }
    void show();
    void hide();
    void update();

  protected:
    void onDispose() override;

  private:
    Handle<display::Node> target;
    int startX = 0, startY = 0;
    int travelX = 0, travelY = 0;
    int goalX = 0, goalY = 0;
    int boxX = 1000, boxY = 1000;
};
