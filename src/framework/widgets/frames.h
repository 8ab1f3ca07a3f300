#pragma once
// Frames: the small pictures that screens share, filled from the preload group. Texture getters give pieces of the
// shared atlas (or none before initLib); bitmap getters give private pixel copies that the slicing stretches into
// panels, frames and bars. Callers only show the textures and only read the bitmaps.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/widgets/g_texture.h"
#include "platform/bitmap.h"

class LoadFile;

class Frames {
  public:
    static inline const std::string ChINAGBK = "ChinaGBK";
    static inline const std::string GBLANK_F = "GblankFont";
    static inline const std::string EMBED_LIB = "ui/game/preload/embedlib.apj";

    // The preload group, in request order: the atlas pieces, then the loading sheet, the login background, the role
    // shadow and the bitmap font.
    static constexpr int LIB_PIECES = 41;
    static constexpr int ENTRY_LOADING_CLIP = 41;
    static constexpr int ENTRY_LOGIN_BG = 42;
    static constexpr int ENTRY_ROLE_SHADOW = 43;
    static constexpr int ENTRY_BITMAP_FONT = 44;
    static constexpr int ENTRY_COUNT = 45;
    static const std::array<const char*, LIB_PIECES> LIB_FILES;
    static inline const std::string LOADING_CLIP_URL = "effect/loadingClip.cconfig";
    static inline const std::string LOGIN_BG_URL = "ui/login/bg.jpg";
    static inline const std::string ROLE_SHADOW_URL = "ui/game/icons/icon23s.png";
    static inline const std::string BITMAP_FONT_URL = "embeds/GBlankFont.tbm";

    // The colour blocks: 16 x 16 squares in one row of entry 29, one pixel apart.
    static constexpr int BLOCK_ENTRY = 29;
    static constexpr int BLOCK_SIZE = 16;
    static constexpr int BLOCK_PITCH = 17;
    // What each block shows (0xAARRGGBB where it has an alpha byte); only the count is used.
    static constexpr std::array<uint32_t, 13> colors = {0x336F00,   0xFFCC00,   0x880D0E0E, 0xA1D000, 0x0,
                                                        0xEB2700,   0x4F2B0A,   0x0,        0x0B74DF, 0xFFFFFF,
                                                        0x11000000, 0x88FF0000, 0x1E000000};

    // The embedded font that start-up registers with the runtime.
    std::string ChinaGBK = "fonts/wqy-microhei.ttc";
    Ref<platform::Bitmap> embedlibData;  // the whole atlas picture

    static Frames& getInstance();

    // Takes the preload group's result (entries by position; a failed entry is skipped, never taken for another).
    void initLib(const Ref<LoadFile>& result);
    // How many times the library was installed: who installed it can tell whether another has since.
    uint64_t installs() const { return installs_; }

    Ref<GTexture> getBlueBarImg() const { return texture(3); }
    Ref<GTexture> getYellowBarImg() const { return texture(4); }
    Ref<GTexture> getCountImg() const { return texture(5); }
    Ref<GTexture> getGoldImg() const { return texture(6); }
    Ref<GTexture> getStar() const { return texture(8); }
    Ref<GTexture> getLock() const { return texture(10); }
    Ref<GTexture> getSward() const { return texture(12); }
    Ref<GTexture> getDiamondImg() const { return texture(14); }
    Ref<GTexture> getHandImg() const { return texture(15); }
    Ref<GTexture> getInTeamImg() const { return texture(19); }
    Ref<GTexture> getInEquImg() const { return texture(20); }
    Ref<GTexture> getInLieutenantImg() const { return texture(21); }
    Ref<GTexture> getTopTitleBG() const { return texture(22); }
    Ref<GTexture> getItemFrame0() const { return texture(23); }
    Ref<GTexture> getCareerImg0() const { return texture(25); }
    Ref<GTexture> getCareerImg1() const { return texture(26); }
    Ref<GTexture> getCareerImg2() const { return texture(27); }
    Ref<GTexture> getCareerImg3() const { return texture(28); }
    Ref<GTexture> getIconLVNum() const { return texture(31); }
    Ref<GTexture> getIconLV() const { return texture(32); }
    Ref<GTexture> getRedBarImg() const { return texture(33); }
    Ref<GTexture> getBarTextImg() const { return texture(34); }
    Ref<GTexture> getIconScore() const { return texture(35); }
    Ref<GTexture> getRoleShadow() const { return texture(ENTRY_ROLE_SHADOW); }

    Ref<GTexture> getGreen0() const { return block(0); }
    Ref<GTexture> getYellow0() const { return block(1); }
    Ref<GTexture> getMaskData() const { return block(2); }
    Ref<GTexture> getGreen1() const { return block(3); }
    Ref<GTexture> getAlpha() const { return block(4); }
    Ref<GTexture> getGuideMask() const { return block(4); }
    Ref<GTexture> getRed0() const { return block(5); }
    Ref<GTexture> getBrown() const { return block(6); }
    Ref<GTexture> getBlack() const { return block(7); }
    Ref<GTexture> getBlue() const { return block(8); }
    Ref<GTexture> getWhite() const { return block(9); }
    Ref<GTexture> getBlank_A_10() const { return block(10); }
    Ref<GTexture> getRed_A_50() const { return block(11); }

    // The top bar's red notification dot, none until the top bar's files have loaded.
    Ref<GTexture> getRedBall() const { return slots.redBall ? slots.redBall() : nullptr; }
    // The screen base then shows an empty image.
    Ref<GTexture> getModelBG() const { return nullptr; }
    Ref<GTexture> getMilitarys(int) const { return nullptr; }

    Ref<platform::Bitmap> getOtherLifeBarImg() const { return bitmap(0); }
    Ref<platform::Bitmap> getSystemPromptBG() const { return bitmap(1); }
    Ref<platform::Bitmap> getOwnerLifeBarImg() const { return bitmap(2); }
    Ref<platform::Bitmap> getPanelBG() const { return bitmap(7); }
    Ref<platform::Bitmap> getChatImg() const { return bitmap(9); }
    Ref<platform::Bitmap> getTopFrame1() const { return bitmap(11); }
    Ref<platform::Bitmap> getGuideFrame() const { return bitmap(13); }
    Ref<platform::Bitmap> getProgressBarOn() const { return bitmap(16); }
    Ref<platform::Bitmap> getProgressPreBarImg() const { return bitmap(17); }
    Ref<platform::Bitmap> getTopFrame0() const { return bitmap(18); }
    Ref<platform::Bitmap> getProgressBarBG() const { return bitmap(24); }
    Ref<platform::Bitmap> getScrollData() const { return bitmap(29); }
    Ref<platform::Bitmap> getActionBG() const { return bitmap(36); }
    Ref<platform::Bitmap> getActionWhiteBG() const { return bitmap(37); }
    Ref<platform::Bitmap> getYellowWBGImg() const { return bitmap(38); }
    Ref<platform::Bitmap> getBlankABGImg() const { return bitmap(39); }
    Ref<platform::Bitmap> getYellowWBGImg2() const { return bitmap(40); }

    // The library lives for the whole run.
    void dispose() {}

    // What the library asks of the layers above it; app/wiring.cpp fills it.
    struct Slots {
        std::function<Ref<GTexture>()> redBall;  // tipRedBallTexture of the top bar
    };
    Slots slots;

  private:
    Frames() = default;
    Ref<GTexture> texture(int entry) const { return textures_[static_cast<size_t>(entry)]; }
    Ref<GTexture> block(int i) const { return blocks_[static_cast<size_t>(i)]; }
    Ref<platform::Bitmap> bitmap(int entry) const { return bitmaps_[static_cast<size_t>(entry)]; }

    std::array<Ref<GTexture>, ENTRY_COUNT> textures_{};
    uint64_t installs_ = 0;
    std::array<Ref<platform::Bitmap>, LIB_PIECES> bitmaps_{};
    std::array<Ref<GTexture>, colors.size()> blocks_{};
};
