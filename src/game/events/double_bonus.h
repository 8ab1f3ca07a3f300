#pragma once
// The double-activity tab of the promotions panel: a banner and the server's description of the running double
// activity, as the server wrote it.
#include "framework/screens/build_scope.h"
#include "framework/screens/screen_pictures.h"
#include "game/events/promotion_parts.h"

class SplendidActivitiesTip;
class GTextField;

class DoubleBonus {
  public:
    static inline const std::string BANNER = "ui/game/icons/icon92.png";
    static constexpr double TEXT_W = 420;

    static DoubleBonus& getInstance();

    void init(SplendidActivitiesTip& container);
    void dispose();

    friend struct TestAccess;

  private:
    void build();

    SplendidActivitiesTip* container_ = nullptr;
    ScreenPictures pictures_;
    BuildScope pieces_;
    Ref<GBitmap> banner_;
    Ref<GTextField> text_;
};
