// The player module's fight set-up and fight result readers, which every fight kind shares, and the campaign
// stage's fight replies.
#include <algorithm>

#include "framework/config/game_config.h"
#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "game/arena/high_ladder_handler.h"
#include "game/arena/pvp_extrareward.h"
#include "game/campaign/fight_result_messages.h"
#include "game/campaign/fight_setup_messages.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/my_home_handler.h"
#include "game/campaign/team_fight_handler.h"
#include "game/data/data_config.h"
#include "game/events/activities_ui_view.h"
#include "game/events/exercise_handler.h"
#include "game/explore/explore_handler.h"
#include "game/fight/engine/drop_item.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/role.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_view.h"
#include "game/fight/screen/talk_ui.h"
#include "game/home/title_ui.h"
#include "game/tower/purification_handler.h"
#include "game/world_boss/boss_fight_handler.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace {
constexpr int HATE_DIS = 95;
// Caps the markers of one drop entry: a count of 8 gives five markers, a count of 3 gives three.
// Each marker has num 1, so the markers on the monsters do not add up to the amount dropped.
constexpr int MAX_MARKERS_PER_ENTRY = 5;
// Scales travel as ten-thousandths: a scaleRaw of 12500 becomes 1.25. The constant is a double so
// that the division keeps the fraction.
constexpr double SCALE = 10000;

// Copies the table's columns onto a pooled skill. It writes id and type too, so values that must
// win over the table, such as the wire's id or the badge type, have to be set after this call.
void copyRow(SkillPojo& s, const SkillData& r) {
    s.id = r.id;
    s.skillID = r.skillID;
    s.skillName = r.skillName;
    s.imageID = r.imageID;
    s.type = r.type;
    s.triggerType = r.triggerType;
    s.skillRate = r.skillRate;
    s.attackTargetType = r.attackTargetType;
    s.skillAttackDis = r.skillAttackDis;
    s.releaseCountsMax = r.releaseCountsMax;
    s.toCDDelayTime = r.toCDDelayTime;
    s.maxSkillCD = r.maxSkillCD;
    s.attackAction = r.attackAction;
    s.attackEffID = r.attackEffID;
    s.attackProcessEffID = r.attackProcessEffID;
    s.chantTime = r.chantTime;
    s.skillAttackArea = r.skillAttackArea;
    s.attackTargetCounts = r.attackTargetCounts;
    s.isPiercing = r.isPiercing;
    s.specialType = r.specialType;
    s.actionLoop = r.actionLoop;
    s.lastReleaseCounts = r.lastReleaseCounts;
    s.lastReleaseEveryTime = r.lastReleaseEveryTime;
    s.isCanBreak = r.isCanBreak;
    s.priority_type = r.priority_type;
    s.priority_target = r.priority_target;
    s.eggSpeed = r.eggSpeed;
    s.skillShock = r.skillShock;
}

// Puts the table's starting values into parame0 and parame1 together with their grow columns.
// Growth to a level must come after this copy, which would otherwise overwrite the grown values.
void copyRow(EffectPojo& e, const SkillEffectData& r) {
    e.orderId = r.orderId;
    e.id = r.id;
    e.name = r.name;
    e.desp = r.desp;
    e.attackTargetType = r.attackTargetType;
    e.type = r.type;
    e.parame0 = r.parame0;
    e.parame1 = r.parame1;
    e.grow0 = r.grow0;
    e.grow1 = r.grow1;
    e.lastTime = r.lastTime;
    e.skillAttackArea = r.skillAttackArea;
    e.skillAttackArea1 = r.skillAttackArea1;
    e.attackTargetCounts = r.attackTargetCounts;
    e.attackRate = r.attackRate;
    e.orderIndex = r.orderIndex;
    e.withAttackRate = r.withAttackRate;
    e.addID = r.addID;
    e.attackParam = r.attackParam;
    e.resID = r.resID;
    e.isEffectID = r.isEffectID;
    e.isEffectDesp = r.isEffectDesp;
    e.effectType = r.effectType;
    e.endEffectID = r.endEffectID;
    e.endEffectDesp = r.endEffectDesp;
    e.isEffInQueue = r.isEffInQueue;
    e.isAttackEffID = r.isAttackEffID;
    e.intelvalTrigger = r.intelvalTrigger;
    e.buffID = r.buffID;
}

// Builds the fighter a summoning effect brings in and registers its numbered copies with the
// fight. The effect must already be grown, since parame1 is the number of copies. The summon is
// built through buildFighter, whose own skills may summon again, so the recursion goes as deep as
// the wire data is nested.
void registerSummons(const EffectPojo& effect, const FightEffectWire& wire) {
    // A zero code or an empty list means that the effect summons nothing. Of a longer list only
    // the first entry is used.
    if (wire.summonCode == 0 || wire.summon.empty()) return;
    FightManager& fight = FightManager::getInstance();
    Ref<IntelligentPojo> first = MyHomeHandler::buildFighter(wire.summon.front());
    // Copies are numbered from 0 while below the grown count: 2.5 gives three.
    int number = 0;
    for (; number < effect.parame1; ++number) {
        Ref<IntelligentPojo> copy;
        if (number == 0) {
            copy = first;
        } else if (IntelligentPojo* known = fight.findSummonPojo(wire.summonCode)) {
            // Copy 0 is the fighter built above; later ones are duplicated from what the fight
            // manager finds under summonCode. Copy 0 therefore has to be added before copy 1 is
            // looked up.
            copy = known->getDuplicate();
        }
        // A failed lookup ends the numbering early; the copies added so far stay registered.
        if (!copy) break;
        copy->summonID = number;
        fight.addSummonPojo(copy);
    }
    // Reached with number still 0 when parame1 is zero or less. The fighter was then never handed
    // to the fight manager, so it is released here.
    if (number == 0) first->dispose();
}

// Joins three sources in a fixed order: the table row, then the wire's id and level, then the
// starting counters derived from the copied columns. Without a table row the copy is skipped and
// the building goes on. Fighters' skills and badges both come from here.
Ref<SkillPojo> buildSkill(const FightSkillWire& wire) {
    Ref<SkillPojo> skill = CorePool::getInstance().getInstanceFromPool<SkillPojo>();
    if (const SkillData* row = DataConfig::getSkillByID(wire.id)) copyRow(*skill, *row);
    skill->id = wire.id;
    skill->curLevel = wire.curLevel;
    // The counters come from columns copyRow has just filled, so they cannot move above it. The
    // starting cooldown is toCDDelayTime, while fixedSkillCD holds the full maxSkillCD.
    skill->setReleaseCounts(skill->releaseCountsMax);
    skill->fixedSkillCD = skill->maxSkillCD;
    skill->curSkillCD = skill->toCDDelayTime;
    for (const FightEffectWire& e : wire.effects) {
        Ref<EffectPojo> effect = CorePool::getInstance().getInstanceFromPool<EffectPojo>();
        // Effect rows are looked up by orderId, not by the effect's id, which is itself a column
        // of the row.
        if (const SkillEffectData* row = DataConfig::getSkillEffectDataByID(e.orderId)) copyRow(*effect, *row);
        effect->orderId = e.orderId;
        effect->level = e.level;
        // Growth follows the skill's level, not the effect's own level stored just above. It has
        // to run before registerSummons, which takes the grown parame1 as its count.
        effect->growToLevel(skill->curLevel);
        registerSummons(*effect, e);
        skill->effects.push_back(effect);
    }
    return skill;
}

// Keeps empty parts, so the result has one part more than there are separators: "a,,b" gives "a",
// "" and "b", and an empty text gives a single empty part.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == sep) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

bool fightScreenIsCurrent() {
    return NavigateManager::getInstance().getCurrentView() == &FightView::getInstance();
}

void hideWaiting() {
    SendNetLoadingUI::getInstance().hide();
}
}  // namespace

// Turns one wire fighter into a pooled record; heroes, monsters and summons all pass through here.
// The steps depend on each other: the skills must be listed before a current one is chosen, the
// attack distance comes from that choice, and resetParame runs last, on the filled record.
Ref<IntelligentPojo> MyHomeHandler::buildFighter(const FighterWire& w) {
    Ref<IntelligentPojo> p = CorePool::getInstance().getInstanceFromPool<IntelligentPojo>();
    p->code = w.code;
    p->name = w.name;
    p->level = w.level;
    p->career = w.career;
    p->posNum = w.posNum;
    // Attribute codes start at 1 and the wire's array at 0: code 1 takes element 0 and code 34
    // takes element 33. The array must therefore hold at least 34 values.
    for (int code = 1; code <= 34; ++code) p->setAttribute(code, w.attributes[static_cast<size_t>(code - 1)]);
    p->resID = w.resID;
    p->res_url = Role::skeletonUrl(w.resID);
    // Scale and boss mark are set for monsters only, the icon for heroes only; the other kind's
    // fields are not written here.
    if (w.monster) {
        p->scaleRate = w.scaleRaw / SCALE;
        p->isBoss = w.isBoss;
    } else {
        p->urlIconID = w.urlIconID;
    }
    p->copyMoveSpeed = w.moveSpeed;
    p->setMoveSpeed(w.moveSpeed);
    // Traits "3,7" become two marks. A fighter without traits still gets one mark, the empty
    // string.
    p->CharacteristicMarkS = split(w.traits, ',');
    for (const FightSkillWire& s : w.skills) p->skillList.push_back(buildSkill(s));
    p->setCurSkill();
    // The reach is that of the general skill setCurSkill has picked; a fighter without one gets 0.
    p->attackDis = p->curGeneralSkill ? p->curGeneralSkill->skillAttackDis : 0;
    p->hateDis = HATE_DIS;
    p->resetParame();
    return p;
}

// Appends to the side's list without clearing it, so a second call for the same side adds to the
// first. Side 0 selects BadgeList and every other value M_BadgeList.
void MyHomeHandler::applyBadges(const std::vector<FightSkillWire>& badges, int32_t side) {
    auto& list = side == 0 ? FightManager::getInstance().BadgeList : FightManager::getInstance().M_BadgeList;
    for (const FightSkillWire& wire : badges) {
        Ref<SkillPojo> badge = buildSkill(wire);
        // Set after buildSkill, because the table row has already written its own type there.
        badge->type = SkillPojo::SKILL_BADGE;
        list.push_back(badge);
    }
}

// Needs the monsters of all waves to be registered already. Drops with counts 7 and 2 give 5 + 2 =
// 7 markers; with two bosses, each boss takes one and the other five are dealt at random.
void MyHomeHandler::dealDrops(const std::vector<DropWire>& drops) {
    std::vector<Ref<DropItem>> markers;
    for (const DropWire& d : drops) {
        const TemplateData* item = DataConfig::getItemData(d.code);
        // A code the item table does not know yields no marker. The loop below likewise makes none
        // for a count of zero or less.
        if (!item) continue;
        for (int i = 0; i < std::min(d.count, MAX_MARKERS_PER_ENTRY); ++i) {
            auto marker = makeRef<DropItem>();
            marker->imageID = item->imageID;
            marker->num = 1;
            markers.push_back(marker);
        }
    }
    const std::vector<Ref<IntelligentPojo>>& monsters = FightCountsManager::getInstance().getPojos();
    // Markers with nobody to carry them are dropped.
    if (markers.empty() || monsters.empty()) return;
    size_t next = 0;
    // Bosses are served in registration order with one marker each. When there are fewer markers
    // than bosses, the later bosses get none.
    for (const Ref<IntelligentPojo>& m : monsters) {
        if (next == markers.size()) break;
        if (m->isBoss == 1) m->dropItems.push_back(markers[next++]);
    }
    platform::Random& random = FightManager::getInstance().random;
    // Goes on with the first marker the bosses did not take. Bosses are in this draw too, and one
    // monster may collect several markers.
    for (; next < markers.size(); ++next) {
        // With four monsters a draw of 0.6 gives 2.4 and so index 2. The clamp on the next line
        // keeps a product that reaches 4 at the last index, 3.
        const auto index = static_cast<size_t>(random.unit() * static_cast<double>(monsters.size()));
        monsters[std::min(index, monsters.size() - 1)]->dropItems.push_back(markers[next]);
    }
}

namespace {
FightLimits limitsOf(const FightSetupBody& s) {
    return {.timeLimit = s.timeLimit, .limitT = s.limitT, .fightPlayerRate = s.fightPlayerRate};
}

// Fills the shared fight managers from the part both set-up kinds have in common. It only appends,
// so the managers must be empty beforehand for the wave ends to be right. Its badges go to side 0.
void buildWaves(const FightSetupBody& s) {
    FightManager& fight = FightManager::getInstance();
    FightCountsManager& waves = FightCountsManager::getInstance();
    MyHomeHandler::applyBadges(s.badges, 0);
    for (const FighterWire& hero : s.heroes) fight.playerPojos.push_back(MyHomeHandler::buildFighter(hero));
    for (const std::vector<FighterWire>& wave : s.waves) {
        for (const FighterWire& monster : wave) waves.addPojo(MyHomeHandler::buildFighter(monster));
        // Stores the running total, not the size of the wave: waves of 3, 2 and 4 monsters record
        // 3, 5 and 9. It must follow the adding of the wave's last monster.
        waves.setEveryIndex(static_cast<int>(waves.getPojos().size()));
    }
}
}  // namespace

// The fight records are filled as a side effect before the returned set-up exists. The talk fields
// keep their defaults, as this kind of set-up passes none on.
FightSetup MyHomeHandler::fillPveFight(const PveFightSetup& s, int32_t duplicateModel) {
    buildWaves(s);
    return {.duplicateModel = duplicateModel,
            .allFCounts = s.waveCount,
            .curPointID = s.pointID,
            .curMapUrlIndex = s.mapIndex,
            .limits = limitsOf(s)};
}

FightSetup MyHomeHandler::applyStageFightSetup(const StageFightSetup& s, int32_t duplicateModel) {
    buildWaves(s);
    // Has to follow buildWaves, since the markers are hung on the monsters registered there.
    dealDrops(s.drops);
    return {.duplicateModel = duplicateModel,
            .allFCounts = s.waveCount,
            .curPointID = s.stageID,
            .curMapUrlIndex = s.mapIndex,
            .talk1 = s.talk1,
            .talk2 = s.talk2,
            .limits = limitsOf(s)};
}

// The whole message is decoded before the first record is built, so a read that throws changes
// nothing. Showing the screen is left to the caller.
void MyHomeHandler::reciveFightData(GBytesArray& in) {
    const StageFightSetup setup = readStageFightSetup(in);
    FightView::getInstance().setUp(applyStageFightSetup(setup, FightConfig::GENERAY));
}

Ref<IntelligentPojo> MyHomeHandler::getPlayerData(GBytesArray& in, int32_t code) {
    return buildFighter(readFighter(in, code, false));
}

Ref<IntelligentPojo> MyHomeHandler::getMonsterData(GBytesArray& in, int32_t code) {
    return buildFighter(readFighter(in, code, true));
}

void MyHomeHandler::reciveBadgeData(GBytesArray& in, int32_t side) {
    applyBadges(readBadgeList(in), side);
}

void MyHomeHandler::recivePlayerAndMonsters(GBytesArray& in) {
    // A set-up that arrives while a fight is on screen is dropped unread: the running fight is untouched.
    if (fightScreenIsCurrent()) return;
    reciveFightData(in);
    // The view is switched only after it has been set up, so it never becomes current without this
    // fight's data.
    NavigateManager::getInstance().setCurrentView(&FightView::getInstance(), nullptr);
}

void MyHomeHandler::recivePlayerAndMonstersBeforeLogin(GBytesArray& in) {
    if (fightScreenIsCurrent()) return;
    reciveFightData(in);
}

// ---- results

void MyHomeHandler::sendAward(int32_t stageID, int32_t result, int32_t stars, const std::vector<AttackRecord>& records,
                              int32_t lifeLost, int32_t duration) {
    Ref<GBytesArray> body = takeBytesArray();
    writeStageAward(*body, stageID, result, stars, records, lifeLost, duration);
    send(CommandConfig::MAP_NPC_FIGHT_AWARD, body);
}

// Fills the account screen's data but does not end the fight; the callers do that afterwards. The
// presence of the win part picks the branch, not isSuccess. A loss writes only the flag and the
// team and leaves stars, drops, money and experience alone.
void MyHomeHandler::applyFightResult(const FightResultWire& r) {
    FightAccountData& data = FightAccountView::getInstance().data;
    data.isSuccess = r.isSuccess;
    if (r.win) {
        const FightWinWire& w = *r.win;
        data.completeStar = w.completeStar;
        // A win also carries the player's new base values and energy, which go straight into the
        // record of the top bar.
        PlayerRecord& record = TitleUI::getInstance().data;
        record.setBase(w.base.base);
        record.setEnergy(w.base.energy);
        data.team = w.team;
        data.drops = w.drops;
        data.dropMoney = w.dropMoney;
        data.dropExp = w.dropExp;
        return;
    }
    // A loss carries no hero codes: the entries it reuses keep theirs.
    data.team.resize(r.lossTeam.size());
    for (size_t i = 0; i < r.lossTeam.size(); ++i) {
        FightTeamExp& t = data.team[i];
        const FightTeamExp& l = r.lossTeam[i];
        // The fields are copied one by one because assigning the whole entry would replace the
        // hero code. After a team of three, a loss with five entries keeps three codes and leaves
        // two at their default.
        t.urlID = l.urlID;
        t.quality = l.quality;
        t.obtainExp = l.obtainExp;
        t.oldLevel = l.oldLevel;
        t.curLevel = l.curLevel;
    }
}

// The common path of the result readers, several of which only forward to it. The data must be in
// place before endFight is called.
void MyHomeHandler::fightResult(GBytesArray& in) {
    applyFightResult(reciveResultData(in));
    FightView::getInstance().endFight();
}

void MyHomeHandler::recivejungleRewardData(GBytesArray& in) {
    fightResult(in);
}

// The extra reward follows the ordinary result in the same message. Both are read before either is
// applied, so a message that breaks off in the second part changes nothing.
void MyHomeHandler::fightResultPVP(GBytesArray& in) {
    const FightResultWire result = reciveResultData(in);
    const ArenaExtraRewardWire extra = readArenaExtraReward(in);
    applyFightResult(result);
    auto& holder = PVPExtrareward::getInstance().data;
    if (!holder) holder.emplace();
    // Without an extra reward only this flag changes, and ranks and coin stay from an earlier
    // fight. They belong to the current fight only while the flag is true.
    holder->isExtraTIP = extra.isExtraTIP;
    if (extra.isExtraTIP) {
        holder->maxRank = extra.maxRank;
        holder->newRank = extra.newRank;
        holder->coin = extra.coin;
    }
    FightView::getInstance().endFight();
}

void MyHomeHandler::fightResultPVPTrain(GBytesArray& in) {
    fightResult(in);
}

// Uses applyFightResult twice: first with no win part, which empties the team list, then with the
// win part, which fills team, drops and player values.
void MyHomeHandler::reciveWorldBossRewardData(GBytesArray& in) {
    const WorldBossResultWire boss = readWorldBossResult(in);
    FightResultWire result;
    result.isSuccess = boss.isSuccess;
    applyFightResult(result);
    // The win layout is there whatever the flag said; the loss's empty team list is replaced by it.
    FightResultWire asWin{.isSuccess = true, .win = boss.win, .lossTeam = {}};
    applyFightResult(asWin);
    // The second pass has set the flag to true, so the real outcome is written back before the
    // fight ends.
    FightAccountView::getInstance().data.isSuccess = boss.isSuccess;
    FightAccountView::getInstance().data.attackBossValue = boss.attackBossValue;
    FightView::getInstance().endFight();
}

void MyHomeHandler::recivePurificationRewardData(GBytesArray& in) {
    fightResult(in);
}

void MyHomeHandler::reciveTeamFightRewardData(GBytesArray& in) {
    fightResult(in);
}

void MyHomeHandler::reciveExerciseRewardData(GBytesArray& in) {
    fightResult(in);
}

// ---- the campaign stage's closing replies

void MyHomeHandler::reciveTalkEnd(GBytesArray& in) {
    const TalkRecord block = reciveFightTalk(in);
    TalkUI& talk = TalkUI::getInstance();
    if (!talk.data) talk.data.emplace();
    // The speaker is stored even when the message has no lines; only the pages depend on that.
    talk.data->NPC_ID = block.NPC_ID;
    talk.data->NPC_url = block.NPC_url;
    if (block.talk.empty()) {
        // No lines: back to the map at once, and the record keeps its old pages.
        toBackFight();
        return;
    }
    talk.data->talk = block.talk;
    // Set before init, so the way back to the map is in place whenever the dialogue ends.
    talk.jumpBackCall = [](int32_t npcID) { MyHomeHandler::getInstance().talkBackCall2(npcID); };
    talk.init();
}

// Sends the player back to the place the fight was started from, by the two values the fight view
// still holds. The pause is lifted first, for every kind of fight, including those without a
// branch below.
void MyHomeHandler::reciveExitFight() {
    Scene::getInstance().unPauseGame();
    FightView& view = FightView::getInstance();
    const int model = view.duplicateModel;
    TitleUI& title = TitleUI::getInstance();
    // Must be tested before the switch, because the model values are shared: GENERAY means an
    // arena fight under PVP and a campaign stage otherwise.
    if (view.isDuplicate == FightConfig::PVP) {
        if (model == FightConfig::GENERAY) {
            HighLadderHandler::getInstance().backFromArenaFight();
        } else if (model == FightConfig::TRAIN) {
            HighLadderHandler::getInstance().backFromTrialFight();
        }
        return;
    }
    switch (model) {
        case FightConfig::GENERAY:
            toBackFight();
            break;
        case FightConfig::WORLD_BOSS:
            // The boss screen is requested only when getModelOpen gives -1; for any other value
            // nothing is sent.
            if (title.getModelOpen(GameConfig::FUN_WORLDBOSS) == -1)
                BossFightHandler::getInstance().sendOpenWorldBossUI();
            break;
        case FightConfig::PURIFICATION:
            PurificationHandler::getInstance().SendPurificationView();
            break;
        case FightConfig::TEAM:
            TeamFightHandler::getInstance().sendViewTeamInfo();
            break;
        case FightConfig::EXERCISE:
            ExerciseHandler::getInstance().sendNewAction();
            ExerciseHandler::getInstance().sendNewActionPoint(ActivitiesUIView::curSelectNpcID);
            break;
        case FightConfig::JUNGLE:
            ExploreHandler::getInstance().sendOpenJungleDefault();
            break;
        default:
            break;
    }
}

// Returns true for a command it handled, even if the reader dropped the message because a fight
// was on screen. The waiting display is hidden only after the reader has returned. For a foreign
// command it touches neither the stream nor the display.
bool MyHomeHandler::receiveFightMessage(int32_t command, GBytesArray& in) {
    switch (command) {
        case CommandConfig::MAP_NPC_ENTER_FIGHT:
            recivePlayerAndMonsters(in);
            break;
        case CommandConfig::MAP_NPC_FIGHT_AWARD:
            fightResult(in);
            break;
        case CommandConfig::MAP_NPC_ENTER_TALKEND:
            reciveTalkEnd(in);
            break;
        case CommandConfig::MAP_NPC_QUIT_FIGHT:
            reciveExitFight();
            break;
        default:
            return false;
    }
    hideWaiting();
    return true;
}
