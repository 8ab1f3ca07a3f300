#pragma once
// The data tables of the login road: thirteen files loaded in one group and parsed in the order their joins need,
// then the server selection.
#include <array>

#include "platform/lifetime.h"

class LoadFilesGroup;
class LoadFile;

class PreLoadUI {
  public:
    static constexpr std::array<const char*, 13> TABLES = {
        "txt/roleImgConfig.txb", "txt/equip.txb", "txt/skill.txb",    "txt/item.txb",        "txt/dropgift.txb",
        "txt/pet.txb",           "txt/stage.txb", "txt/worldmap.txb", "txt/skilleffect.txb", "txt/hero_immolation.txb",
        "txt/farm.txb",          "txt/wboos.txb", "txt/war_city.txb"};

    static PreLoadUI& getInstance();

    // Releases the previous group and loads the tables in a new one.
    void addAllData();
    void loadAllDataComHandler(const Ref<LoadFile>& result);

  private:
    Ref<LoadFilesGroup> loadGroup1_;
};
