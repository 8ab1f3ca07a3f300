// The summon registry and the birth and removal of summons.
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "platform/numbers.h"

#include <cmath>

// Keeps the templates of summons and brings copies of them into the fight. A template must be
// registered through addSummonPojo before bornSummonRole can find it; otherwise the birth returns
// null. The new fighter joins its summoner's side and the two are linked both ways until
// removeSummon unties them. Ids count up from 10001, which keeps them clear of the small list
// positions used for the line-ups.
int FightManager::getID() {
    static int counter = 10000;
    return ++counter;
}

void FightManager::addSummonPojo(const Ref<IntelligentPojo>& pojo) {
    if (pojo) summonPojos.push_back(pojo);
}

IntelligentPojo* FightManager::findSummonPojo(int code) const {
    // Matches the code alone and returns the first hit, while bornSummonRole also needs the
    // summonID to agree. The pointer belongs to the registry.
    for (const Ref<IntelligentPojo>& p : summonPojos)
        if (p->code == code) return p.get();
    return nullptr;
}

Ref<IntelligentRole> FightManager::bornSummonRole(int summonID, int code, IntelligentRole* summoner,
                                                  IntelligentRole* target, const SkillPojo& skill) {
    if (!summoner || !summoner->state->intellPojo) return nullptr;
    const IntelligentPojo* tmpl = nullptr;
    for (const Ref<IntelligentPojo>& p : summonPojos)
        if (p->code == code && p->summonID == summonID) {
            tmpl = p.get();
            break;
        }
    if (!tmpl) return nullptr;
    // The template stays untouched, so it can be born any number of times.
    Ref<IntelligentPojo> pojo = tmpl->getDuplicate();
    pojo->resetCurSkill();
    int side = summoner->intellPojo().groupType;
    pojo->groupType = side;
    bool own = side == FightConfig::GROUP_OWN;
    Ref<IntelligentRole> summon = makeRole(pojo, own, getID());
    summon->direct = own ? 0 : 1;
    (own ? owners : monsters).push_back(summon);
    addInFighting(summon);
    allRoles.push_back(summon);
    summon->init();
    summon->state->isSummon = true;
    summon->state->summonParent = Handle<FighterState>(summoner->state);
    // Without a usable target the summon appears beside its summoner.
    const IntelligentPojo& t = target && target->state->intellPojo ? target->intellPojo() : summoner->intellPojo();
    const IntelligentPojo& s = summoner->intellPojo();
    double tx = static_cast<int>(t.posx);
    // The summon stands at its attack distance from the target, but no further off than the
    // summoner is.
    int reach = std::min(pojo->attackDis, static_cast<int>(std::hypot(s.posx - t.posx, s.posy - t.posy)));
    double r1 = random.unit();
    double r2 = random.unit();
    // It stays on the summoner's side of the target, up to 60 closer. Target at 500, summoner at
    // 800 on the same lane, attackDis 200 and r1 0.5 give 500 + 200 - 30 = 670. The height varies
    // by up to 50 either way.
    double x = s.posx > t.posx ? tx + reach - r1 * 60 : tx - reach + r1 * 60;
    summon->setPos(static_cast<int>(x), static_cast<int>(t.posy + r2 * 100 - 50));
    if (target && target->state->isAlive()) summon->state->targetRole = Handle<FighterState>(target->state);
    summon->state->setSummonPro(*summoner->state, skill.id);
    summoner->state->addSummon(true, summon->state);
    summon->state->playSummonEff();
    return summon;
}

Ref<FighterState> FightManager::bornSummon(int summonNumber, int code, FighterState& source, FighterState& near,
                                           const SkillPojo& skill) {
    Ref<IntelligentRole> r = bornSummonRole(summonNumber, code, roleOf(source), roleOf(near), skill);
    return r ? r->state : nullptr;
}

void FightManager::removeSummon(FighterState& summon) {
    // The parent may be gone already, in which case only the link is cleared. Untying comes before
    // the death, so the death no longer finds a parent, and a summon that is already dead is not
    // killed again.
    if (FighterState* parent = summon.summonParent.get()) parent->addSummon(false, selfRef(&summon));
    summon.summonParent.reset();
    if (summon.isAlive()) summon.setSummonDie();
}
