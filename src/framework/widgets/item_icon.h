#pragma once
// The icon of an icon id, with an optional count badge and optional status marks. Only the icon picture takes
// touches, so that owners can listen on it.
#include <cstdint>
#include <functional>

#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/g_text_field.h"

class ItemIcon : public GSprite {
  public:
    static constexpr int BADGE_X = 66, BADGE_Y = 94;
    static constexpr int BADGE_CENTRE_X = 67 + 27;
    static constexpr int MARK_X = 1, LOW_MARK_Y = 88, TOP_MARK_Y = 1;

    Ref<GBitmap> image;
    Ref<GBitmap> isInTeam;
    Ref<GBitmap> isInEqu;
    Ref<GBitmap> isInP;
    Ref<GBitmap> countImgBG;
    Ref<GTextField> countText;
    int32_t counts = 0;
    int32_t resIndex = -1;
    bool isT = false, isEqu = false, isPartner = false;
    bool isGray = false;
    bool isCache = true;

    // The texture of an icon id from the two shared icon atlases; the top bar's owner fills it (app/wiring.cpp).
    static inline std::function<Ref<GTexture>(int32_t iconId)> getIconGTexture;

    void init(int32_t iconId, double x, double y, int32_t count = 0, bool inTeam = false, bool equipped = false,
              bool partner = false);
    void setEquLable(bool on);
    void setInTeamLable(bool on);
    void setPartnerLable(bool on);

  protected:
    void onDispose() override;

  private:
    void setMark(Ref<GBitmap>& mark, bool on, const Ref<GTexture>& texture, int y);
};
