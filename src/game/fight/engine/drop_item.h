#pragma once
// A drop marker: the icon of an item that a dying monster lets fall and that flies to the chest counter.
#include "framework/widgets/g_sprite.h"

class DropItem : public GSprite {
  public:
    int imageID = -1;
    int num = 0;

    void init();
    void runMove();
};
