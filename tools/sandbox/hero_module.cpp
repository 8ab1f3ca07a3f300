// Module 5: gear and spar slots, skills, the line-up, partners, star-up, evolution cards and experience potions.
#include <algorithm>

#include "sandbox/changes.h"
#include "sandbox/modules.h"

namespace sandbox {

namespace {
constexpr int PET_EQUIP = 1, PET_UNLOAD = 2, PET_SKILL_UP = 3, PET_TEAM_CHANGE = 7, PET_TEAM_UPDATE = 8,
              PET_VIEW_QIAN = 9, PETOTHER_EQUIP = 18, PETOTHER_UNLOAD = 19, PET_EQUIP_HELP = 21,
              PET_TEAM_CHANGE_HELP = 22, PET_UP_QIAN_LEVEL = 23, PET_USE_QIAN_CARD = 24, PET_UPDATE_QIANSTAT = 25,
              PET_USE_EXP_CARD = 26, CMD_GEMSTONE_EQUIP = 27;
// Index minus GEAR_PIECE_SLOTS numbers the spar slots from 0 to 3.
constexpr int SLOTS = 10, GEAR_PIECE_SLOTS = 6;
// The hero levels that open the four partner slots, as the post-login state announces them.
constexpr int32_t PARTNER_SLOT_LEVELS[] = {10, 20, 30, 40};
// An evolution card's points, and a potion's experience by its code.
constexpr int32_t CARD_POINTS = 20;
// A star raises each base attribute by this share of it.
int32_t potionExp(int32_t code) {
    // Zero marks a code that is no potion, and usePotions refuses it.
    return code == 10020002 ? 200 : code == 10020001 ? 50 : 0;
}

PlayerState& stateOf(Sandbox& sandbox, Session& session) {
    return sandbox.account(session.account).player;
}

// Returns a pointer into the player's own list, so changes made through it are changes to the
// stored state. Null means the player has no such hero, and callers test for it before use.
HeroState* heroOf(PlayerState& p, int32_t code) {
    for (HeroState& h : p.heroes) {
        if (h.code == code) return &h;
    }
    return nullptr;
}

// The request numbers gear 1-6 and spar 21-24; the store counts slots 0-9.
int slotIndex(int32_t requestSlot) {
    // Request slot 3 becomes index 2, 21 becomes 6 and 24 becomes 9. Numbers outside both ranges,
    // such as 7 or 20, give -1, which callers must reject before they call gearAt.
    if (requestSlot >= 1 && requestSlot <= 6) return requestSlot - 1;
    if (requestSlot >= 21 && requestSlot <= 24) return requestSlot - 15;
    return -1;
}

// Grows a short gear list to all ten slots, filled with 0 for empty, so an index from 0 to 9 is
// valid. The returned reference stays usable across later calls, because the list is not resized
// again once it has ten entries.
int32_t& gearAt(HeroState& h, int index) {
    if (h.gear.size() < SLOTS) h.gear.resize(SLOTS, 0);
    return h.gear[static_cast<size_t>(index)];
}

// Writes one hero's side of the partner link: its code, the code of the hero it serves (0 for
// none), and then its own partner places in order.
void writePartner(FieldWriter& w, const HeroState& h) {
    w.i32(h.code).i32(h.petcode);
    for (int32_t partner : h.partners) w.i32(partner);
}

// The kind a slot takes: gear kinds 1-6 in slots 0-5, crystal kinds 21-24 in slots 6-9; and a piece's kind by its
// code, as the equipment table has it.
int32_t slotKind(int index) {
    // Index 2 takes kind 3, index 6 takes kind 21 and index 9 takes kind 24, the same numbers that
    // requests use for these slots.
    return index < 6 ? index + 1 : index + 15;
}
int32_t pieceKind(int32_t code) {
    // Code 20030001 has prefix 2003 and so is kind 3, while 29000012 has prefix 2900 and last
    // digit 2 and so is kind 22. Kind 0 fits no slot, so other items are refused by the comparison
    // in equip.
    const int32_t prefix = code / 10000;
    if (prefix >= 2001 && prefix <= 2006) return prefix - 2000;
    if (prefix == 2900) return 20 + code % 10;
    return 0;
}

// A piece goes from the pack onto the hero, and the one it replaces back into the pack.
bool equip(Sandbox& sandbox, Session& session, int command, int32_t heroID, int32_t item, int32_t requestSlot) {
    // Every check comes before the first change, so a refused request leaves pack and hero as they
    // were. Each path returns true, since a refusal is also an answer to the command.
    PlayerState& p = stateOf(sandbox, session);
    HeroState* h = heroOf(p, heroID);
    const int index = slotIndex(requestSlot);
    if (!h || index < 0) {
        refuseAction(sandbox, session, "没有这名英雄或这个装备栏");
        return true;
    }
    if (stackCount(p, item) < 1) {
        refuseAction(sandbox, session, "背包中没有这件装备");
        return true;
    }
    if (pieceKind(item) != slotKind(index)) {
        refuseAction(sandbox, session, "这件装备不能穿在这个装备栏");
        return true;
    }
    // A spar slot opens by the hero's quality, as the hero table has it, and stars.
    const HeroRow* row = sandbox.tables.hero(h->code);
    // Request slot 22 is index 7 and therefore spar slot 1. A hero without a row in the table is
    // judged by the quality stored with it.
    if (index >= GEAR_PIECE_SLOTS &&
        !sparSlotOpen(index - GEAR_PIECE_SLOTS, row ? row->quality : h->quality, h->stars)) {
        refuseAction(sandbox, session, "这个脑洞尚未开启");
        return true;
    }
    Changes changes(sandbox, session);
    int32_t& worn = gearAt(*h, index);
    // The old piece must be returned while worn still holds its code; after the assignment below,
    // that code is lost.
    changes.items(worn, 1);
    changes.items(item, -1);
    worn = item;
    changes.hero(h->code);
    changes.push();
    // The answer numbers the slots 1 to 10 without a gap, unlike the request: request slot 21 is
    // answered as 7.
    session.send(wire::PET, command, FieldWriter().i32(heroID).i8(index + 1).i32(item).i16(equipmentIcon(item)));
    pushHeroAttributes(sandbox, session, *h);
    return true;
}

void unload(Sandbox& sandbox, Session& session, int32_t heroID, int32_t requestSlot) {
    PlayerState& p = stateOf(sandbox, session);
    HeroState* h = heroOf(p, heroID);
    const int index = slotIndex(requestSlot);
    // The order of the tests matters: gearAt needs a real hero and an index that is not negative.
    if (!h || index < 0 || gearAt(*h, index) == 0) return refuseAction(sandbox, session, "这个装备栏是空的");
    Changes changes(sandbox, session);
    int32_t& worn = gearAt(*h, index);
    changes.items(worn, 1);
    worn = 0;
    // The hero push carries the worn bonuses the attribute list shows, as it does when a piece goes on.
    changes.hero(h->code);
    changes.push();
    session.send(wire::PET, PET_UNLOAD, FieldWriter().i32(heroID).i8(index + 1));
    pushHeroAttributes(sandbox, session, *h);
}

// A raise costs gold coins and stops at the skill's top, at the hero's level, and past its star level without the
// stars it needs.
void raiseSkill(Sandbox& sandbox, Session& session, int32_t code, int32_t slot) {
    PlayerState& p = stateOf(sandbox, session);
    HeroState* h = heroOf(p, code);
    // Skill slots count from 1, so slot 1 is the first entry of both skills and skillLevels.
    if (!h || slot < 1 || slot > static_cast<int32_t>(h->skills.size())) {
        return refuseAction(sandbox, session, "没有这个技能");
    }
    int32_t& level = h->skillLevels[static_cast<size_t>(slot - 1)];
    // A hero of level 12 can bring a skill to 12 at most, or to SKILL_LEVEL_MAX if that is lower.
    if (level >= std::min(SKILL_LEVEL_MAX, h->level)) return refuseAction(sandbox, session, "技能已达到最高等级");
    if (level >= skillStarLevel(h->stars)) {
        return refuseAction(sandbox, session, "英雄星级不足，无法继续升级技能");
    }
    Changes changes(sandbox, session);
    // shortOf names what the player lacks, and an empty result means the price can be paid. Asking
    // before charge keeps a refused raise free.
    if (!changes.shortOf({.gold = SKILL_RAISE_GOLD}).empty()) return refuseAction(sandbox, session, "金币不足");
    changes.charge({.gold = SKILL_RAISE_GOLD});
    ++level;
    changes.push();
    FieldWriter w;
    w.i32(h->code);
    // Written after the increment, so the answer carries the new level along with the hero's other
    // skills.
    writeSkills(w, *h);
    session.send(wire::PET, PET_SKILL_UP, w);
}

// Potions raise a hero's experience up to the player's level. The answer's stop flag ends a held press once no more
// can be used, and a refusal answers with it too.
void usePotions(Sandbox& sandbox, Session& session, int32_t code, int32_t potion, int32_t count) {
    PlayerState& p = stateOf(sandbox, session);
    HeroState* h = heroOf(p, code);
    // Reads the hero at the moment of the call, so after addHeroExp it reports the new experience
    // and level. It needs a hero, which is why an unknown one is refused below without this
    // answer.
    auto answer = [&](int32_t added, bool stop) {
        session.send(wire::PET, PET_USE_EXP_CARD,
                     FieldWriter()
                         .i32(0)
                         .text(std::to_string(h->exp))
                         .text(std::to_string(heroExpNeeded(h->level)))
                         .i16(h->level)
                         .i32(added)
                         .flag(stop));
    };
    const int32_t each = potionExp(potion);
    // A count of zero or less is treated as a shortage, which keeps a negative count from adding
    // potions to the pack.
    const bool short_ = count < 1 || stackCount(p, potion) < count;
    if (!h || each == 0) return refuseAction(sandbox, session, "无法使用");
    if (short_ || h->level >= p.level) {
        refuseAction(sandbox, session, short_ ? "经验药水不足" : "英雄等级不能超过战队等级");
        return answer(0, true);
    }
    Changes changes(sandbox, session);
    changes.items(potion, -count);
    // Three potions of code 10020002 offer 3 * 200 = 600 experience. The player's level is passed
    // along as the limit, and the answer reports the amount that addHeroExp returns.
    const int32_t added = addHeroExp(*h, each * count, p.level);
    changes.hero(h->code);
    changes.push();
    // Stops the press when the hero has reached the player's level or the last potion of this kind
    // is gone.
    answer(added, h->level >= p.level || stackCount(p, potion) == 0);
}

// A star takes the evolution points and the material that the hero block names.
void starUp(Sandbox& sandbox, Session& session, int32_t code) {
    PlayerState& p = stateOf(sandbox, session);
    HeroState* h = heroOf(p, code);
    if (!h) return refuseAction(sandbox, session, "没有这名英雄");
    if (h->stars >= MAX_STARS) return refuseAction(sandbox, session, "星级已满");
    if (h->evolution < starPointsNeeded(h->stars)) return refuseAction(sandbox, session, "进化度不足");
    // The price is fixed from the star count before the raise, as is the number of points taken
    // below.
    const Cost cost{.items = {{STAR_MATERIAL, starMaterialNeeded(h->stars)}}};
    Changes changes(sandbox, session);
    if (!changes.shortOf(cost).empty()) return refuseAction(sandbox, session, "献祭之魂不足");
    changes.charge(cost);
    // Must come before the increment, which would change the number of points needed. Surplus
    // points stay: with 50 points and a need of 40, 10 remain for the next star.
    h->evolution -= starPointsNeeded(h->stars);
    // The result board shows the attributes that the star raises, before and after, as the pushed record then
    // holds them.
    const auto before = heroAttributes(sandbox, *h);
    ++h->stars;
    const auto after = heroAttributes(sandbox, *h);
    FieldWriter grown;
    int32_t n = 0;
    // The two lists are compared position by position, which relies on heroAttributes giving the
    // same order for both calls. Attributes with equal values are left out of the board.
    for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
        if (before[i].second == after[i].second) continue;
        grown.i32(after[i].first).i32(before[i].second).i32(after[i].second);
        ++n;
    }
    FieldWriter result;
    // The count goes in front of the entries but is known only after the loop, so the entries are
    // gathered in a writer of their own first.
    result.i8(n).raw(grown.bytes());
    changes.hero(h->code);
    changes.push();
    session.send(wire::PET, PET_UP_QIAN_LEVEL, result);
}
}  // namespace

// Each case reads its fields in wire order and calls in.end() before it acts on them. True means
// the command belongs to this module, even if the action was refused; false leaves it unhandled.
bool handleHeroModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    PlayerState& p = stateOf(sandbox, session);
    switch (command) {
        case PET_EQUIP: {
            // The variables of one declaration are initialised from left to right, so their order
            // here is the order of the fields in the request and must not be rearranged.
            const int32_t hero = in.i32(), item = in.i32(), slot = in.i8();
            in.end();
            return equip(sandbox, session, command, hero, item, slot);
        }
        case CMD_GEMSTONE_EQUIP: {
            // Carries the same three values as PET_EQUIP in reverse order. Passing the command on
            // makes equip answer under the number that was asked.
            const int32_t slot = in.i8(), item = in.i32(), hero = in.i32();
            in.end();
            return equip(sandbox, session, command, hero, item, slot);
        }
        case PET_UNLOAD: {
            const int32_t hero = in.i32(), slot = in.i8();
            in.end();
            unload(sandbox, session, hero, slot);
            return true;
        }
        case PET_SKILL_UP: {
            const int32_t hero = in.i32(), slot = in.i8();
            in.end();
            raiseSkill(sandbox, session, hero, slot);
            return true;
        }
        case PET_TEAM_CHANGE: {
            std::vector<int32_t> ids;
            for (int i = 0; i < 6; ++i) ids.push_back(in.i32());
            in.end();
            std::vector<int32_t> left;
            for (HeroState& h : p.heroes) {
                // The position is the index of the first match, so a code sent twice counts at its
                // earlier place.
                auto at = std::find(ids.begin(), ids.end(), h.code);
                const int32_t position = at == ids.end() ? -1 : static_cast<int32_t>(at - ids.begin());
                // Compares the old position with the new one, so it has to run before isInTeam is
                // overwritten. A hero that merely changes places is not listed as having left.
                if (h.isInTeam != -1 && position == -1) left.push_back(h.code);
                h.isInTeam = position;
            }
            FieldWriter gone;
            gone.i8(static_cast<int32_t>(left.size()));
            for (int32_t code : left) gone.i32(code).i8(-1);
            session.send(wire::PET, PET_TEAM_UPDATE, gone);
            PlayerModule::pushTeamImage(sandbox, session);
            FieldWriter w;
            // Only the first four places are answered, though all six are stored. An empty place
            // has no slot byte: ids 11, 0, 12, 0 are written as 11, 0, then 0, then 12, 2, then 0.
            for (int slot = 0; slot < 4; ++slot) {
                const int32_t id = ids[static_cast<size_t>(slot)];
                w.i32(id);
                if (id != 0) w.i8(slot);
            }
            session.send(wire::PET, command, w);
            return true;
        }
        case PETOTHER_EQUIP:
        case PETOTHER_UNLOAD: {
            const int32_t mainID = in.i32();
            // Only the equip request carries a partner code; an unload finds the partner through
            // the place it empties.
            const int32_t partnerID = command == PETOTHER_EQUIP ? in.i32() : 0;
            const int32_t slot = in.i8();
            in.end();
            HeroState* main = heroOf(p, mainID);
            if (!main || slot < 0 || slot > 3) {
                refuseAction(sandbox, session, "没有这个伙伴位");
                return true;
            }
            // Slot 2 needs level 30. The range test above has to come first, as it guards this
            // array and the partner places.
            if (main->level < PARTNER_SLOT_LEVELS[slot]) {
                refuseAction(sandbox, session, std::to_string(PARTNER_SLOT_LEVELS[slot]) + "级开启");
                return true;
            }
            int32_t& place = main->partners[static_cast<size_t>(slot)];
            HeroState* partner = heroOf(p, command == PETOTHER_EQUIP ? partnerID : place);
            if (!partner || partner == main) {
                refuseAction(sandbox, session, "没有可用的伙伴");
                return true;
            }
            // A hero can serve one main hero at a time; one that already serves this main hero
            // passes.
            if (command == PETOTHER_EQUIP && partner->petcode != 0 && partner->petcode != main->code) {
                refuseAction(sandbox, session, "该英雄已是其他英雄的伙伴");
                return true;
            }
            if (command == PETOTHER_EQUIP) {
                // The link is stored on both sides, in the main hero's place and in the partner's
                // petcode, and both must change together. If the hero already in this place is
                // seated again, its petcode is cleared here and set again two lines down, so this
                // step must stay first.
                if (HeroState* old = heroOf(p, place)) old->petcode = 0;
                place = partner->code;
                partner->petcode = main->code;
            } else {
                place = 0;
                partner->petcode = 0;
            }
            FieldWriter w;
            writePartner(w, *partner);
            writePartner(w, *main);
            session.send(wire::PET, command, w);
            return true;
        }
        case PET_UP_QIAN_LEVEL: {
            const int32_t code = in.i32();
            in.end();
            starUp(sandbox, session, code);
            return true;
        }
        case PET_USE_QIAN_CARD: {
            const int32_t code = in.i32();
            in.end();
            HeroState* h = heroOf(p, code);
            if (!h) {
                refuseAction(sandbox, session, "没有这名英雄");
                return true;
            }
            if (p.evolutionCards < 1) {
                refuseAction(sandbox, session, "英雄进化卡不足");
                return true;
            }
            // Evolution cards are a counter on the player, not a stack in the pack, so the reply
            // below carries the number left.
            --p.evolutionCards;
            // Points may pile up beyond the need of the next star; starUp later subtracts only
            // what that star takes.
            h->evolution += CARD_POINTS;
            Changes changes(sandbox, session);
            changes.hero(h->code);
            changes.push();
            // The open hero screen redraws its evolution points only on the evolution-state push.
            session.send(wire::PET, PET_UPDATE_QIANSTAT,
                         FieldWriter().i32(h->code).flag(h->evolution >= starPointsNeeded(h->stars)).i32(h->evolution));
            session.send(wire::PET, command, FieldWriter().i32(5).i32(p.evolutionCards));
            return true;
        }
        case PET_USE_EXP_CARD: {
            const int32_t hero = in.i32(), potion = in.i32(), count = in.i32();
            in.end();
            usePotions(sandbox, session, hero, potion, count);
            return true;
        }
        // The client has writers for these three but no screen that sends them; the replies are read and dropped.
        case PET_VIEW_QIAN: {
            const int32_t hero = in.i32();
            in.end();
            const HeroState* h = heroOf(p, hero);
            // A hero the player does not have is answered with zero points and zero need instead
            // of a refusal.
            const int32_t points = h ? h->evolution : 0, need = h ? starPointsNeeded(h->stars) : 0;
            session.send(
                wire::PET, command,
                FieldWriter().i32(hero).i32(points).i32(need).flag(points >= need).i32(5).i32(p.evolutionCards));
            return true;
        }
        case PET_EQUIP_HELP: {
            const int32_t first = in.i32(), hero = in.i32(), slot = in.i8();
            in.end();
            FieldWriter w;
            // Echoes the request's values in another order and pads the record with eight zeros;
            // no state changes.
            w.i32(first).text("").i8(slot).i32(hero);
            for (int i = 0; i < 8; ++i) w.i32(0);
            session.send(wire::PET, command, w);
            return true;
        }
        case PET_TEAM_CHANGE_HELP: {
            std::vector<int32_t> ids;
            for (int i = 0; i < 6; ++i) ids.push_back(in.i32());
            in.end();
            for (HeroState& h : p.heroes) {
                auto at = std::find(ids.begin(), ids.end(), h.code);
                // Stores positions as PET_TEAM_CHANGE does, but sends no list of departed heroes
                // and no team image, and the answer covers all six places.
                h.isInTeam = at == ids.end() ? -1 : static_cast<int32_t>(at - ids.begin());
            }
            FieldWriter w;
            for (int slot = 0; slot < 6; ++slot) {
                const int32_t id = ids[static_cast<size_t>(slot)];
                w.i32(id);
                if (id != 0) w.i8(slot);
            }
            session.send(wire::PET, command, w);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
