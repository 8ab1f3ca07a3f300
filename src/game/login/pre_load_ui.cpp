#include "game/login/pre_load_ui.h"

#include "framework/config/game_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"
#include "framework/resources/load_files_group.h"
#include "framework/screens/navigate_manager.h"
#include "game/data/data_config.h"
#include "game/login/select_server_ui_view.h"

PreLoadUI& PreLoadUI::getInstance() {
    static PreLoadUI instance;
    return instance;
}

void PreLoadUI::addAllData() {
    if (loadGroup1_) loadGroup1_->dispose();
    loadGroup1_ = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    auto done = [this](const Ref<LoadFile>& result) { loadAllDataComHandler(result); };
    for (const char* table : TABLES) loadGroup1_->addOneLoadFile(table, done);
    loadGroup1_->startLoad();
}

void PreLoadUI::loadAllDataComHandler(const Ref<LoadFile>& result) {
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
    if (loadGroup1_) {
        loadGroup1_->dispose();
        loadGroup1_ = nullptr;
    }
    NavigateManager::getInstance().setCurrentView(&SelectServerUIView::getInstance(), nullptr);
}
