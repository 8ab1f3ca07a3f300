#pragma once
// What the promotions panel's tabs share: the pieces a tab drew, disposed together, and the layers that keep a row's
// backgrounds, buttons, texts and icons in that order.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"

namespace promotion_parts {

// Every piece a tab drew; dispose() ends them all, newest first.
class Pieces {
  public:
    template <class T>
    Ref<T> keep(Ref<T> piece) {
        pieces_.push_back(piece);
        return piece;
    }
    void dispose();
    bool empty() const { return pieces_.empty(); }

  private:
    std::vector<Ref<BaseObject>> pieces_;
};

// The owning reference of a container that lives in one.
Ref<display::Container> refOf(display::Container& container);
// So many pooled sprites stacked in the parent, bottom first.
std::vector<Ref<GSprite>> layers(display::Container& parent, int count, Pieces& pieces);
// The digits of a count as the banners show it: at least four, with leading zeros.
std::string paddedCount(int32_t count);
// Shows or removes the red ball at the top right corner of a button of this width.
void redBall(GSprite& button, double width, bool shown);

}  // namespace promotion_parts
