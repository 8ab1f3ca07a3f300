#pragma once
// A reward icon with "x" and its count beside it. Pooled; it puts both pieces into the container its user gives, so
// that they share that container's layers, and takes them out again on dispose.
#include <cstdint>

#include "display/geometry.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_bitmap_text_field.h"

class TaskAwardElement : public BaseObject {
  public:
    static constexpr double COUNT_GAP = 5;

    bool active = true;

    // The icon at point, scaled; the count 5 points right of the scaled icon and 5 below its top.
    void init(const Ref<display::Container>& container, const Ref<GTexture>& texture, int32_t count,
              display::Point point, double scale = 0.4);
    // The count may go into a layer of its own, above the icons.
    void init(const Ref<display::Container>& iconLayer, const Ref<display::Container>& countLayer,
              const Ref<GTexture>& texture, int32_t count, display::Point point, double scale = 0.4);

    const Ref<GBitmap>& icon() const { return image_; }
    const Ref<GBitmapTextField>& countText() const { return count_; }

  protected:
    void onDispose() override;

  private:
    Ref<GBitmap> image_;
    Ref<GBitmapTextField> count_;
};
