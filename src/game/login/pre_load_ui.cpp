/*
 * Loads the shared interface pieces at start, reloads them on restore, and later loads and parses
 * the data tables. init shows a text on layer 4, and preloadComplete installs the pieces while
 * initstate is 1. addAllData is called from the login road and opens the server choice when its
 * tables are parsed. Each of the three loads has its own group, and pieces and tables are read by
 * index, so the order of adding files matters.
 */
#include "game/login/pre_load_ui.h"

#include "framework/screens/board_kit.h"
#include "game/login/login_parts.h"

#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/config/game_config.h"
#include "framework/net/loading_ui.h"
#include "framework/net/platform_core.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"
#include "framework/resources/load_files_group.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/g_frame_clip.h"
#include "game/data/data_config.h"
#include "game/login/create_role_ui_view.h"
#include "game/login/loading_start_view.h"
#include "game/login/login_platform_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "game/tutorial/guide.h"

PreLoadUI& PreLoadUI::getInstance() {
    static PreLoadUI instance;
    return instance;
}

void PreLoadUI::init() {
    LoadingStartView::getInstance().removeTouchEveryHandler();
    // A second call still removes the touch handler but starts no second load.
    if (initstate != 0) return;
    initstate = 1;
    loadText_ = kit::label("F35", kit::lanText(LOADING_TEXT));
    loadText_->setPosition(static_cast<int>(AppConfig::AppHALFW - loadText_->width() * 0.5), AppConfig::AppHALFH - 20);
    if (Scene::getInstance().layer[4]) Scene::getInstance().layer[4]->addChild(loadText_);
    preGroup_ = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    loadResource(*preGroup_, [this](const Ref<LoadFile>& result) { preloadComplete(result); });
    preGroup_->startLoad();
}

void PreLoadUI::loadResource(LoadFilesGroup& group, const std::function<void(const Ref<LoadFile>&)>& handler) {
    const std::string folder = "ui/game/preload/";
    // installLibrary counts on this order: after the pieces come the clip, the background at
    // RES_INDEX + 2, the shadow, and the font at RES_INDEX + 4.
    for (const char* piece : PIECES) group.addOneLoadFile(folder + piece, handler, true, PRE_URL);
    group.addOneLoadFile(LOADING_CLIP, handler);
    group.addOneLoadFile(APP_BG, handler);
    group.addOneLoadFile(PRE_SHADOW_URL, handler, true, "", true);
    group.addOneLoadFile(BITMAP_FONT, handler);
}

void PreLoadUI::installLibrary(const Ref<LoadFile>& result) {
    // The static clip is shared, so the old one is disposed before it is replaced.
    if (LoadingUI::loadingClip) LoadingUI::loadingClip->dispose();
    Ref<GFrameClip> clip = CorePool::getInstance().getGFrameClip<GFrameClip>();
    clip->init(LOADING_CLIP);
    LoadingUI::loadingClip = clip;
    Frames::getInstance().initLib(result);
    // A missing background or font is skipped, and what was set before is left alone.
    if (Ref<GTexture> bg = result->result<GTexture>(RES_INDEX + 2))
        Engine::getInstance().initBG(GBitmap::getGBitmap(bg));
    if (Ref<GBitmapTextfieldConfig> font = result->result<GBitmapTextfieldConfig>(RES_INDEX + 4))
        GBitmapTextField::setConfig(font);
}

void PreLoadUI::preloadComplete(const Ref<LoadFile>& result) {
    // The result and this object's load state are disposed of even when initstate has moved on and
    // nothing is installed.
    if (initstate == 1) installLibrary(result);
    result->dispose();
    dispose();
}

void PreLoadUI::restore() {
    if (restoreGroup_) restoreGroup_->dispose();
    restoreGroup_ = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    loadResource(*restoreGroup_, [this](const Ref<LoadFile>& result) { restoreComplete(result); });
    restoreGroup_->startLoad();
}

void PreLoadUI::addAllData() {
    if (loadGroup1_) loadGroup1_->dispose();
    loadGroup1_ = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    auto done = [this](const Ref<LoadFile>& result) { loadAllDataComHandler(result); };
    // A table's place in TABLES is the number given to at() in loadAllDataComHandler.
    for (const char* table : TABLES) loadGroup1_->addOneLoadFile(table, done);
    loadGroup1_->startLoad();
}

void PreLoadUI::loadAllDataComHandler(const Ref<LoadFile>& result) {
    // A table without text reads as an empty view. The views point into strings reached through
    // result, so parsing must finish before result->dispose() below.
    auto at = [&](size_t i) -> std::string_view {
        const std::string* text = result->text(i);
        return text ? std::string_view(*text) : std::string_view();
    };
    GameConfig::parseRoleImgConfig(at(0));
    // Skills before equipment (names of gear skills), drop groups before items (gift contents).
    DataConfig::parseSkillDatas(at(2));
    DataConfig::parseEquipDatas(at(1));
    DataConfig::parseDropGiftDatas(at(4));
    DataConfig::parseItemDatas(at(3));
    DataConfig::parsePetDatas(at(5));
    DataConfig::parseMapPointDatas(at(6));
    DataConfig::parseWorldmapDatas(at(7));
    DataConfig::parseSkillEffectDatas(at(8));
    DataConfig::parseSacrificeDatas(at(9));
    DataConfig::parseFarmsDatas(at(10));
    DataConfig::parseWBossDatas(at(11));
    DataConfig::parseCountryFightDatas(at(12));
    result->dispose();
    // The group is dropped once its tables are read, so a later addAllData has no old group to
    // dispose.
    if (loadGroup1_) {
        loadGroup1_->dispose();
        loadGroup1_ = nullptr;
    }
    NavigateManager::getInstance().setCurrentView(&SelectServerUIView::getInstance(), nullptr);
}
