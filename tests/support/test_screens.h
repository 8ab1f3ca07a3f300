#pragma once
// Full screens made for journeys: each loads its files as one group, builds a panel with a title and buttons once
// they arrive, slides in from the screen's right edge and only then listens to its buttons, as the game's screens
// do. A button is a labelled plate; tapping its label reaches it.
#include <functional>
#include <string>
#include <vector>

#include "framework/screens/base_view.h"

struct TestButton {
    std::string label;
    std::function<void()> onTap;
};

class TestScreen : public BaseView {
  public:
    TestScreen(std::string title, uint32_t colour, std::vector<std::string> files);

    std::vector<TestButton> buttons;
    // One of its files, a picture, shown as the panel's banner.
    std::string picture;
    // Counts for the journeys.
    int builds = 0;
    int taps = 0;

    void toInit() override;
    void showOverHandler() override;

  protected:
    void onDispose() override;

  private:
    void build();
    std::string title_;
    uint32_t colour_;
    std::vector<std::string> files_;
    std::vector<Ref<display::Node>> plates_;
};
