#pragma once
// The root of the scene graph: the background (grid style only, always first), then the eight layers.
#include "display/container.h"

class GameRoot : public display::Container {
  public:
    GameRoot();
    ~GameRoot() override;
    // Null before the scene graph has made the root.
    static GameRoot* getInstance();
};
