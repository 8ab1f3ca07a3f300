#pragma once
// The home screen: the line-up standing on the camp background, the exploration and purification entries and the
// top row of optional buttons.
#include "framework/screens/base_view.h"

class HomeView : public BaseView {
  public:
    static HomeView& getInstance();

    // The heroes' chatter counts only while this is true; boards that cover home clear it and set it again.
    bool isMoving = true;

    // The phone binding succeeded: it is offered no more.
    void hideBindBtn();
};
