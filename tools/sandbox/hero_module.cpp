// Module 5: gear and spar slots, skills, the line-up, partners, star-up, evolution cards and experience potions.
#include <algorithm>

#include "sandbox/modules.h"

namespace sandbox {

namespace {
constexpr int PET_EQUIP = 1, PET_UNLOAD = 2, PET_SKILL_UP = 3, PET_TEAM_CHANGE = 7, PET_TEAM_UPDATE = 8,
              PET_VIEW_QIAN = 9, PETOTHER_EQUIP = 18, PETOTHER_UNLOAD = 19, PET_EQUIP_HELP = 21,
              PET_TEAM_CHANGE_HELP = 22, PET_UP_QIAN_LEVEL = 23, PET_USE_QIAN_CARD = 24, PET_USE_EXP_CARD = 26,
              CMD_GEMSTONE_EQUIP = 27;
constexpr int32_t kMaxStars = 5;
constexpr int kSlots = 10;
constexpr int kMaxSkillLevel = 10;

PlayerState& stateOf(Sandbox& sandbox, Session& session) {
    return sandbox.account(session.account).player;
}

HeroState* heroOf(PlayerState& p, int32_t code) {
    for (HeroState& h : p.heroes) {
        if (h.code == code) return &h;
    }
    return nullptr;
}

// The request numbers gear 1-6 and spar 21-24; the store counts slots 0-9.
int slotIndex(int32_t requestSlot) {
    if (requestSlot >= 1 && requestSlot <= 6) return requestSlot - 1;
    if (requestSlot >= 21 && requestSlot <= 24) return requestSlot - 15;
    return -1;
}

int32_t& gearAt(HeroState& h, int index) {
    if (h.gear.size() < kSlots) h.gear.resize(kSlots, 0);
    return h.gear[static_cast<size_t>(index)];
}

void writePartner(FieldWriter& w, const HeroState& h) {
    w.i32(h.code).i32(h.petcode);
    for (int32_t partner : h.partners) w.i32(partner);
}

bool equip(Sandbox& sandbox, Session& session, int command, int32_t heroID, int32_t item, int32_t requestSlot) {
    PlayerState& p = stateOf(sandbox, session);
    HeroState* h = heroOf(p, heroID);
    const int index = slotIndex(requestSlot);
    if (!h || index < 0) return true;  // refused: no reply, the overlay times out
    int32_t& worn = gearAt(*h, index);
    worn = item;
    pushHero(session, *h);
    session.send(wire::PET, command, FieldWriter().i32(heroID).i8(index + 1).i32(item).i16(equipmentIcon(item)));
    pushHeroAttributes(session, *h);
    return true;
}
}  // namespace

bool handleHeroModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    PlayerState& p = stateOf(sandbox, session);
    switch (command) {
        case PET_EQUIP: {
            const int32_t hero = in.i32(), item = in.i32(), slot = in.i8();
            in.end();
            return equip(sandbox, session, command, hero, item, slot);
        }
        case CMD_GEMSTONE_EQUIP: {
            const int32_t slot = in.i8(), item = in.i32(), hero = in.i32();
            in.end();
            return equip(sandbox, session, command, hero, item, slot);
        }
        case PET_UNLOAD: {
            const int32_t hero = in.i32(), slot = in.i8();
            in.end();
            HeroState* h = heroOf(p, hero);
            const int index = slotIndex(slot);
            if (!h || index < 0) return true;
            int32_t& worn = gearAt(*h, index);
            worn = 0;
            session.send(wire::PET, command, FieldWriter().i32(hero).i8(index + 1));
            pushHeroAttributes(session, *h);
            return true;
        }
        case PET_SKILL_UP: {
            const int32_t hero = in.i32(), slot = in.i8();
            in.end();
            HeroState* h = heroOf(p, hero);
            if (!h || slot < 1 || slot > 2) return true;
            int32_t& level = h->skillLevels[static_cast<size_t>(slot - 1)];
            level = std::min(level + 1, std::min(kMaxSkillLevel, h->level));
            FieldWriter w;
            w.i32(h->code);
            for (size_t k = 0; k < 2; ++k) {
                if (k >= h->skills.size()) {
                    w.i32(0);
                    continue;
                }
                w.i32(h->skills[k]).i32(h->skillLevels[k]).i32(kMaxSkillLevel).i32(kMaxSkillLevel).i8(0).i32(1500);
            }
            session.send(wire::PET, command, w);
            return true;
        }
        case PET_TEAM_CHANGE: {
            std::vector<int32_t> ids;
            for (int i = 0; i < 6; ++i) ids.push_back(in.i32());
            in.end();
            std::vector<int32_t> left;
            for (HeroState& h : p.heroes) {
                auto at = std::find(ids.begin(), ids.end(), h.code);
                const int32_t position = at == ids.end() ? -1 : static_cast<int32_t>(at - ids.begin());
                if (h.isInTeam != -1 && position == -1) left.push_back(h.code);
                h.isInTeam = position;
            }
            FieldWriter gone;
            gone.i8(static_cast<int32_t>(left.size()));
            for (int32_t code : left) gone.i32(code).i8(-1);
            session.send(wire::PET, PET_TEAM_UPDATE, gone);
            PlayerModule::pushTeamImage(sandbox, session);
            FieldWriter w;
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
            const int32_t partnerID = command == PETOTHER_EQUIP ? in.i32() : 0;
            const int32_t slot = in.i8();
            in.end();
            HeroState* main = heroOf(p, mainID);
            if (!main || slot < 0 || slot > 3) return true;
            int32_t& place = main->partners[static_cast<size_t>(slot)];
            HeroState* partner = heroOf(p, command == PETOTHER_EQUIP ? partnerID : place);
            if (!partner) return true;
            if (command == PETOTHER_EQUIP) {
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
            HeroState* h = heroOf(p, code);
            if (!h) return true;
            ++h->stars;
            pushHero(session, *h);
            session.send(wire::PET, command, FieldWriter().i8(2).i32(1).i32(100).i32(120).i32(4).i32(60).i32(72));
            return true;
        }
        case PET_USE_QIAN_CARD: {
            in.i32();
            in.end();
            if (p.evolutionCards > 0) --p.evolutionCards;
            session.send(wire::PET, command, FieldWriter().i32(5).i32(p.evolutionCards));
            return true;
        }
        case PET_USE_EXP_CARD: {
            const int32_t hero = in.i32();
            in.i32();
            in.i32();
            in.end();
            HeroState* h = heroOf(p, hero);
            if (!h) return true;
            session.send(wire::PET, command,
                         FieldWriter().i32(0).text("50").text("150").i16(h->level).i32(50).flag(false));
            return true;
        }
        // The client has writers for these three but no screen that sends them; the replies are read and dropped.
        case PET_VIEW_QIAN: {
            const int32_t hero = in.i32();
            in.end();
            const HeroState* h = heroOf(p, hero);
            const int32_t stars = h ? h->stars : 0;
            session.send(
                wire::PET, command,
                FieldWriter().i32(hero).i32(stars).i32(kMaxStars).flag(stars < kMaxStars).i32(5).i32(p.evolutionCards));
            return true;
        }
        case PET_EQUIP_HELP: {
            const int32_t first = in.i32(), hero = in.i32(), slot = in.i8();
            in.end();
            FieldWriter w;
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
