#pragma once
#include "platform/lifetime.h"

// A point record, made directly or taken from the pool where pairs are made in numbers.
class GPoint : public BaseObject {
  public:
    bool active = true;
    double x = 0;
    double y = 0;

    GPoint() = default;
    GPoint(double px, double py) : x(px), y(py) {}

  protected:
    void onDispose() override {
        x = 0;
        y = 0;
        active = true;
    }
};
