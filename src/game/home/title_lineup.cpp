/*
 * Turns the line-up in the player record into the pool's own shape and, from that, into the list
 * of files to load. lineupFiles converts the record once through lineupOf and asks the pool three
 * times for ids, each of which becomes a path. Neither function changes the record.
 */
#include "game/home/title_lineup.h"

#include "framework/resources/load_file.h"
#include "game/fight/engine/role.h"

TeamResList lineupOf(const PlayerRecord& record) {
    // A line-up that has not arrived yet gives nullopt, while one that arrived without heroes
    // gives an empty list.
    if (!record.inTeamResIDS) return std::nullopt;
    std::vector<LineUpResources> list;
    for (const TeamResEntry& hero : *record.inTeamResIDS) {
        LineUpResources entry{.gameID = hero.gameID,
                              .resID = static_cast<int16_t>(hero.resID),
                              .urlIconID = static_cast<int16_t>(hero.urlIconID),
                              .skill = std::vector<LineUpResources::Skill>{}};
        for (const TeamSkill& skill : hero.skill) {
            LineUpResources::Skill s{.attackEffID = static_cast<int16_t>(skill.attackEffID),
                                     .attackProcessEffID = static_cast<int16_t>(skill.attackProcessEffID),
                                     .effect = std::vector<LineUpResources::SkillEffect>{}};
            for (const TeamSkillEffect& effect : skill.effect) {
                s.effect->push_back({.resID = static_cast<int16_t>(effect.resID),
                                     .isEffectID = static_cast<int16_t>(effect.isEffectID),
                                     .isAttackEffID = static_cast<int16_t>(effect.isAttackEffID)});
            }
            // Moved only after its effects are filled in; s is not used again.
            entry.skill->push_back(std::move(s));
        }
        list.push_back(std::move(entry));
    }
    return list;
}

std::vector<std::string> lineupFiles(const PlayerRecord& record) {
    CorePool& pool = CorePool::getInstance();
    const TeamResList lineup = lineupOf(record);
    std::vector<std::string> urls;
    // The order is skeletons, icons, effects, so the returned list keeps these groups together.
    for (int32_t id : pool.getRoleIDByTitlePlayerData(lineup)) urls.push_back(Role::skeletonUrl(id));
    for (int32_t id : pool.getRoleIconIDByTitlePlayerData(lineup))
        urls.push_back("icon/" + std::to_string(id) + ".png");
    for (int32_t id : pool.getEffectIDByTitlePlayerData(lineup)) {
        urls.push_back("effect/mag" + std::to_string(id) + LoadFile::FILE_CCONFIG);
    }
    // Loaded into the cache only: the home screen's background.
    urls.push_back("map/map20" + LoadFile::FILE_JPG);
    return urls;
}
