#pragma once
// The activities screen. Here so far: the activity stage last picked, which a fight there returns to.
#include <cstdint>

class ActivitiesUIView {
  public:
    static ActivitiesUIView& getInstance() {
        static ActivitiesUIView instance;
        return instance;
    }
    int32_t curSelectNpcID = 0;
};
