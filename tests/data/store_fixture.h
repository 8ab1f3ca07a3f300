#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/data/data_config.h"

// Every table's rows gone, as before the program's first login pass.
inline void clearDataStore() {
    DataConfig::SkillDatas.clear();
    DataConfig::SkillEffectDatas.clear();
    DataConfig::EquipDatas.clear();
    DataConfig::GiftDatas.clear();
    DataConfig::ItemDatas.clear();
    DataConfig::PetDatas.clear();
    DataConfig::MapPointDatas.clear();
    DataConfig::WorldmapDatas.clear();
    DataConfig::SacrificeDatas.pets.clear();
    DataConfig::FarmsDatas.clear();
    DataConfig::WBossDatas.clear();
    DataConfig::CountryDatas.clear();
}

// Each test starts from an empty store, as the program does.
class DataStore : public testing::Test {
  protected:
    void SetUp() override { clearDataStore(); }
};

// A table from rows of cells: cells joined by TAB, every row ended by CR LF as the packer writes them.
inline std::string table(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i) text += '\t';
            text += row[i];
        }
        text += "\r\n";
    }
    return text;
}
