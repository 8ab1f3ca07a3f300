#pragma once
// The data tables of the login road: thirteen files loaded in one group and parsed in the order their joins need,
// then the server selection.
#include <array>
#include <functional>

#include "platform/lifetime.h"

class LoadFilesGroup;
class LoadFile;

namespace display {
class TextField;
}

// The start road's preload of the shared library (atlas pieces, loading animation, background, shadow, bitmap
// font), then the login screen; and the data tables of the login road.
class PreLoadUI {
  public:
    static constexpr const char* PRE_URL = "ui/game/preload/embedlib.apj";
    static constexpr const char* PRE_SHADOW_URL = "ui/game/icons/icon23s.png";
    static constexpr int RES_INDEX = 40;
    static constexpr std::array<const char*, 41> PIECES = {
        "icon0.jpg",   "icon0.png",  "icon1.jpg",  "icon1.png",  "icon14.png", "icon113.png", "icon120.png",
        "icon15.png",  "icon16.png", "icon17.png", "icon2.png",  "icon20.png", "icon21.png",  "icon22.png",
        "icon232.png", "icon24.png", "icon3.png",  "icon4.png",  "icon45.png", "icon46.png",  "icon47.png",
        "icon48.png",  "icon7.png",  "icon5.png",  "icon6.png",  "icon70.png", "icon73.png",  "icon74.png",
        "icon75.png",  "icon12.png", "icon80.png", "icon8.png",  "icon10.png", "icon13.png",  "icon_lib0.png",
        "icon11.png",  "icon19.png", "icon18.png", "icon23.png", "icon25.png", "icon26.png"};
    static constexpr const char* LOADING_CLIP = "effect/loadingClip.cconfig";
    static constexpr const char* APP_BG = "ui/login/bg.jpg";
    static constexpr const char* BITMAP_FONT = "embeds/GBlankFont.tbm";
    static constexpr const char* LOADING_TEXT = "STR1095";  // "正在载入中..."

    int initstate = 0;

    // Starts the preload; ignored while one runs.
    void init();
    // The 45 requests of the preload, in their fixed order.
    void loadResource(LoadFilesGroup& group, const std::function<void(const Ref<LoadFile>&)>& handler);
    // Ends the preload and opens the login screen.
    void dispose();
    // The second preload, after a lost graphics context: the shared library again, then back to the right screen.
    void restore();
    // What the preload and the restore end with: the loading clip, the shared library, the application background
    // and the bitmap font, from the group's result.
    void installLibrary(const Ref<LoadFile>& result);

    static constexpr std::array<const char*, 13> TABLES = {
        "txt/roleImgConfig.txb", "txt/equip.txb", "txt/skill.txb",    "txt/item.txb",        "txt/dropgift.txb",
        "txt/pet.txb",           "txt/stage.txb", "txt/worldmap.txb", "txt/skilleffect.txb", "txt/hero_immolation.txb",
        "txt/farm.txb",          "txt/wboos.txb", "txt/war_city.txb"};

    static PreLoadUI& getInstance();

    // Releases the previous group and loads the tables in a new one.
    void addAllData();
    void loadAllDataComHandler(const Ref<LoadFile>& result);

  private:
    void preloadComplete(const Ref<LoadFile>& result);
    void restoreComplete(const Ref<LoadFile>& result);

    Ref<LoadFilesGroup> preGroup_;
    Ref<LoadFilesGroup> restoreGroup_;
    Ref<display::TextField> loadText_;
    Ref<LoadFilesGroup> loadGroup1_;
};
