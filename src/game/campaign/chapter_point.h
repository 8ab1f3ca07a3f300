#pragma once
// A chapter tile of the world map: its picture, its two name lines in glyph pictures, the selection frame with its
// zoom, and the ready badge of its chest. Pooled.
#include <cstdint>
#include <vector>

#include "framework/widgets/g_sprite.h"

class GBitmap;
class ScaleCenterController;
struct ChapterRecord;

class ChapterPoint : public GSprite {
  public:
    static constexpr double PIVOT_X = 77, PIVOT_Y = 45;

    void setProperty(const ChapterRecord& chapter, bool selected);
    void setRewardShow(int32_t state);
    void setSelected(bool selected);
    void update();

    bool isOpen() const { return open_; }
    bool selected() const { return selected_; }

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;
    Ref<GBitmap> picture_, frame_, lock_, rewardBadge_;
    std::vector<Ref<GBitmap>> names_;
    Ref<ScaleCenterController> zoom_;
    bool open_ = false;
    bool selected_ = false;
};
