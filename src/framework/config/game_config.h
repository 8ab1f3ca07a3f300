#pragma once
// Codes shared with the server and the data tables, the role image offsets and the career icon rules.
#include <array>
#include <string_view>
#include <vector>

#include "framework/config/table_text.h"
#include "platform/lifetime.h"

class GBitmap;
class GBitmapTextField;
class GTexture;
class GTextField;
namespace display {
class Container;
}

class GameConfig {
  public:
    // Item qualities.
    static constexpr int GREEN_COLOR = 2;
    static constexpr int BLUE_COLOR = 3;
    static constexpr int VIOLET_COLOR = 4;
    static constexpr int ORANGE_COLOR = 5;
    static constexpr int RED_COLOR = 6;

    // Item kinds (mainType).
    static constexpr int TYPE_ITEM = 1;
    static constexpr int TYPE_ANTIQUE = 2;
    static constexpr int TYPE_JEWEL = 3;
    static constexpr int TYPE_PROPHET = 4;
    static constexpr int TYPE_GIFT = 5;
    static constexpr int TYPE_PET = 99;
    static constexpr int TYPE_PET_CARD = 1001;

    // Career bits.
    static constexpr int CAREER1 = 1;  // gunner, ranged
    static constexpr int CAREER2 = 2;  // warrior
    static constexpr int CAREER4 = 4;  // guardian
    static constexpr int CAREER8 = 8;  // mage, ranged
    static constexpr int CAREER15 = 15;
    static constexpr int CAREER100 = 100;

    // Feature codes.
    static constexpr int FUN_NO = -1;
    static constexpr int USE_OPEN_RECHARGE = 0;
    static constexpr int FUN_TASK = 1;
    static constexpr int FUN_CALL = 2;
    static constexpr int FUN_GOLD = 3;
    static constexpr int FUN_PVP = 4;
    static constexpr int FUN_WORLDBOSS = 5;
    static constexpr int FUN_SHOP = 6;
    static constexpr int FUN_XZ = 7;
    static constexpr int FUN_PACK = 8;
    static constexpr int FUN_TEAM = 9;
    static constexpr int FUN_DESCOVER = 10;
    static constexpr int FUN_CLEAN = 11;
    static constexpr int FUN_SHOP_ENGINE = 12;
    static constexpr int FUN_GEN = 13;
    static constexpr int FUN_HARD = 14;
    static constexpr int FUN_ACTION = 15;
    static constexpr int FUN_OFFER = 16;
    static constexpr int FUN_EXTEND = 17;
    static constexpr int USE_OPEN_VIP = 18;
    static constexpr int USE_EQU_COMP = 19;
    static constexpr int USE_CALL_EXCHANGE = 20;
    static constexpr int USE_ACHIEVEMENT = 21;
    static constexpr int USE_PVP_EXCHANGE = 22;
    static constexpr int USE_SIGN = 23;
    static constexpr int USE_ACHIEVEMENT_SORT = 24;
    static constexpr int FUN_OTHERPET = 25;
    static constexpr int FUN_TRIAL = 26;
    static constexpr int FUN_EQUIPUP = 27;
    static constexpr int FUN_TEAM4 = 28;
    static constexpr int FUN_AUTOFIGHT = 29;
    static constexpr int FUN_UPCARD = 30;
    static constexpr int FUN_FRIEND = 31;
    static constexpr int FUN_ACTION2 = 32;
    static constexpr int FUN_ACTION3 = 33;
    static constexpr int USE_OPEN_EXP = 34;
    static constexpr int FUN_BADGE = 35;
    static constexpr int FUN_DESCOVER2 = 36;
    static constexpr int FUN_COUNTRY = 37;

    // Equipment slot kinds; slot position n of a hero takes kind n + 1.
    static constexpr int TYPE_WEAPON = 1;
    static constexpr int TYPE_HEAD = 2;
    static constexpr int TYPE_SHELL_UP = 3;
    static constexpr int TYPE_SHELL_DOWN = 4;
    static constexpr int TYPE_SHOE = 5;
    static constexpr int TYPE_TRINKET = 6;
    static constexpr int TYPE_NECKLACE = 7;
    static constexpr int TYPE_BADGE = 8;

    // Server states of the login reply, and the text appended to a server's name for each.
    static constexpr int SERVER_STATE_FULL = 1;
    static constexpr int SERVER_STATE_RECOMMEND = 2;
    static constexpr int SERVER_STATE_UNIMPEDED = 3;
    static constexpr std::array<std::string_view, 4> SERVER_STATE_NAMES = {"", " 爆满", " 推荐", " 畅通"};
    // The entry for a state, or "" for a state outside 0..3.
    static std::string_view serverStateName(int state);

    // Rows of "txt/roleImgConfig.txb"; empty until the data load at login.
    static inline TableRecords ROLE_IMG_CONFIG;
    static void parseRoleImgConfig(std::string_view text) { ROLE_IMG_CONFIG = parseTableText(text); }

    struct Offset {
        int x = 0;
        int y = 0;
    };
    // One shared point, overwritten by every call: the last row of the id wins, (0, 0) without one.
    static const Offset& getOffsetByImgID(int imgID);

    static bool isFarCarrer(int career) { return career == CAREER1 || career == CAREER8; }
    static bool getSuitCareer(int mask, int career) { return (mask & career) != 0; }
    // The career bits of a mask, lowest first.
    static std::vector<int> getMoreCareer(int mask);

    // Entry 0..3 of the four career icons for a career 1, 2, 4, 8; -1 for any other value.
    static int careerIconIndex(int career);
    // The caller's icon for a career, or null.
    template <class Texture>
    static Texture* getCareerLogoIndexByGTextures(int career, const std::array<Texture*, 4>& textures) {
        int i = careerIconIndex(career);
        return i < 0 ? nullptr : textures[static_cast<size_t>(i)];
    }

    // What the career icon operations draw for a mask: the all-careers text (result 7), one icon of the lowest
    // career bit (result 1), or nothing (result 0). The all-careers text stands 40 points left of x.
    struct CareerLogo {
        int result = 0;
        int iconCareer = 0;  // the one icon drawn when result is 1
    };
    static constexpr int ALL_CAREERS_TEXT_SHIFT = 40;
    static constexpr std::string_view ALL_CAREERS_TEXT = "STR1171";
    static constexpr std::string_view ALL_CAREERS_FORMAT = "F3";
    static CareerLogo careerLogo(int mask);

    // The shared library's icon of a career 1, 2, 4 or 8; null for any other value.
    static Ref<GTexture> getCareerLogoIndex(int career);
    // Draws a mask's career into the container and returns careerLogo's result. The one icon becomes entry 0 of
    // the list; the all-careers mask gets a text of its own (a text field passed in is not used).
    static int setCareerLogo(const Ref<display::Container>& container, std::vector<Ref<GBitmap>>& images, double x,
                             double y, int mask, GTextField* unused = nullptr);
    // The same with the caller's four icons, and the caller's text put into its container for the all-careers mask.
    static int setCareerLogobyGTexture(const Ref<display::Container>& container, std::vector<Ref<GBitmap>>& images,
                                       const std::array<Ref<GTexture>, 4>& textures, double x, double y, int mask,
                                       GBitmapTextField* text = nullptr,
                                       const Ref<display::Container>& textContainer = nullptr);
};
