/*
 * Loads the skill and skill-effect tables and copies skill data into a hero's skill slots. The
 * getters scan the parsed rows from the front, and setSkill joins slots to rows by skill_id. A
 * skill row keeps its description with the X, Y and Z marks unfilled; the figures go in when
 * setSkill asks description_text for the text at a slot's level. The skill table therefore has to
 * be parsed before setSkill is called.
 */
#include <cmath>
#include <string>

#include "game/data/data_config.h"
#include "game/data/description_text.h"
#include "game/data/table_rows.h"
#include "platform/numbers.h"

using table_rows::findFirst;
using table_rows::parseInto;

// The guard on id leaves out lines whose id cell is empty, and their positions keep what they
// held.
void DataConfig::parseSkillDatas(std::string_view text) {
    parseInto(SkillDatas, text, "id", [](SkillData& r, const TableRecord& c) {
        r.id = c.integer("id");
        r.skillID = c.integer("skill_id");
        r.skillIDCell = c.text("skill_id");
        r.skillName = c.text("skill_name");
        r.skillDescrip = c.text("description");
        r.imageID = c.integer("skill_icon");
        r.type = c.integer("skill_type");
        r.triggerType = c.integer("trigger_type");
        r.skillRate = c.integer("trigger_rate");
        r.attackTargetType = c.integer("find_target");
        r.skillAttackDis = c.integer("distance");
        r.releaseCountsMax = c.integer("limit_num");
        r.toCDDelayTime = c.integer("wait_time");
        r.maxSkillCD = c.integer("cool_time");
        r.attackAction = c.integer("person_action");
        r.attackEffID = c.integer("person_zel");
        r.attackProcessEffID = c.integer("fly_zel");
        r.chantTime = c.integer("skill_time");
        r.skillAttackArea = c.integer("effect_range");
        r.attackTargetCounts = c.integer("effect_num");
        r.isPiercing = c.flag("puncture");
        r.specialType = c.integer("special_type");
        r.actionLoop = c.flag("action_cycle");
        r.lastReleaseCounts = c.integer("frequency");
        r.lastReleaseEveryTime = c.integer("zel_cycle");
        r.isCanBreak = c.flag("interrupt");
        r.priority_type = c.integer("priority_type");
        r.priority_target = c.integer("priority_target");
        r.eggSpeed = c.integer("fly_speed");
        // Stored in hundredths, undivided: a cell of 1250 stays 1250 here and counts as 12 when
        // the description is filled.
        r.xInitial = c.real("x_initial");
        r.xGrow = c.real("x_grow");
        r.x_desc = c.text("x_desc");
        r.yInitial = c.real("y_initial");
        r.yGrow = c.real("y_grow");
        r.y_desc = c.text("y_desc");
        r.zInitial = c.real("z_initial");
        r.zGrow = c.real("z_grow");
        r.z_desc = c.text("z_desc");
        r.skillShock = c.integer("skill_shock");
    });
}

void DataConfig::parseSkillEffectDatas(std::string_view text) {
    parseInto(SkillEffectDatas, text, "", [](SkillEffectData& r, const TableRecord& c) {
        // The names cross over here: orderId takes the id column, while id takes skill_id.
        r.orderId = c.integer("id");
        r.id = c.integer("skill_id");
        r.name = c.text("skill_name");
        r.desp = c.text("description");
        r.attackTargetType = c.integer("target");
        r.type = c.integer("effect_type");
        r.parame0 = c.real("effect_value1");
        r.parame1 = c.real("effect_value2");
        r.grow0 = c.real("value1_grow");
        r.grow1 = c.real("value2_grow");
        r.lastTime = c.integer("effect_time");
        r.skillAttackArea = c.integer("target_round");
        r.skillAttackArea1 = c.integer("target_round2");
        r.attackTargetCounts = c.integer("target_num");
        r.attackRate = c.integer("effect_rate");
        r.orderIndex = c.integer("order_id");
        r.withAttackRate = c.integer("follow_order");
        r.addID = c.integer("group_id");
        r.attackParam = c.integer("add_rate");
        r.resID = c.integer("buff_zel");
        r.isEffectID = c.integer("getbuff_zel");
        r.isEffectDesp = c.text("getbuff_word");
        r.effectType = c.integer("getbuff_word");
        r.endEffectID = c.integer("overbuff_zel");
        r.endEffectDesp = c.text("overbuff_word");
        r.isEffInQueue = c.integer("into_queue");
        r.isAttackEffID = c.integer("target_zel");
        r.intelvalTrigger = c.integer("time_lag");
        r.buffID = c.integer("buff_id");
    });
}

// Searches the id column, which is a different number from the skill_id that hero slots refer to.
SkillData* DataConfig::getSkillByID(int id) {
    return findFirst(SkillDatas, [id](const SkillData& r) { return r.id == id; });
}

SkillData* DataConfig::getSkillBySkillID(int skillID) {
    return findFirst(SkillDatas, [skillID](const SkillData& r) { return r.skillID == skillID; });
}

SkillEffectData* DataConfig::getSkillEffectDataByID(int orderId) {
    return findFirst(SkillEffectDatas, [orderId](const SkillEffectData& r) { return r.orderId == orderId; });
}

// Fills the display fields of the hero's skill slots and returns the same pointer, so a null hero
// comes back as null. The id and level of a slot must be set beforehand. A repeat call after a
// level change gives the new text, since the row's description is copied and not altered.
PetData* DataConfig::setSkill(PetData* hero) {
    if (!hero) return hero;
    for (HeroSkill& entry : hero->skill) {
        const SkillData* row = getSkillBySkillID(entry.id);
        // A slot whose id matches no row, such as an unused slot with id 0 when no skill has that
        // number, keeps its current fields.
        if (!row) continue;
        entry.name = row->skillName;
        entry.desp = description_text::skill(*row, entry.level);
        entry.imageID = row->imageID;
        entry.type = row->type;
        // Growth figures are copied still in hundredths, and the initial values are not copied.
        entry.xGrow = row->xGrow;
        entry.x_desc = row->x_desc;
        entry.yGrow = row->yGrow;
        entry.y_desc = row->y_desc;
        entry.zGrow = row->zGrow;
        entry.z_desc = row->z_desc;
    }
    return hero;
}
