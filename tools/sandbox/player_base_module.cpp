// Module 18: the line-up's halo slots, the sources of a hero or a material, and the display id.
#include "sandbox/changes.h"
#include "sandbox/modules.h"

namespace sandbox {

namespace {
constexpr int CMD_VIEW_HALO = 1, CMD_EQUIP_HALO = 7, CMD_UNLOAD_HALO = 8, CMD_VIEW_EVOLVE = 9, CMD_PLAYER_INFO = 10;
constexpr int32_t MATERIAL_ICON = 216;  // the sample star-up material's picture
}  // namespace

// Returns true once a command is recognised, even when it was refused, and false only for an
// unknown command, with the reader still untouched. Halo changes go straight into the account's
// state through the reference p.
bool handlePlayerBaseModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    PlayerState& p = sandbox.account(session.account).player;
    switch (command) {
        case CMD_VIEW_HALO: {
            in.end();
            FieldWriter w;
            w.i8(static_cast<int32_t>(p.halos.size()));
            for (size_t i = 0; i < p.halos.size(); ++i) {
                const HaloState& h = p.halos[i];
                // Slots are numbered from 1 on the wire but from 0 in the vector. The badge's
                // three fields follow only when the flag is true, so an empty slot is just number,
                // level and false.
                w.i32(static_cast<int32_t>(i) + 1).i32(h.openLevel).flag(h.badge != 0);
                if (h.badge != 0) w.i32(h.badge).i32(equipmentIcon(h.badge)).i32(1);
            }
            session.send(wire::PLAYERBASE, command, w);
            return true;
        }
        case CMD_EQUIP_HALO: {
            const int32_t badge = in.i32(), slot = in.i32();
            in.end();
            // The range check must come before the openLevel test, which indexes with slot - 1.
            if (slot < 1 || slot > static_cast<int32_t>(p.halos.size())) {
                refuseAction(sandbox, session, "没有这个光环位");
                return true;
            }
            if (p.level < p.halos[static_cast<size_t>(slot - 1)].openLevel) {
                refuseAction(sandbox, session, "该光环位尚未开启");
                return true;
            }
            // A badge is worn from the pack and stays counted there; a second slot takes a second piece.
            int32_t worn = 0;
            // The target slot counts too. With one piece already worn, 1 <= 1 refuses it for any
            // slot; with two pieces and one worn, 2 <= 1 is false and the second goes on.
            for (const HaloState& h : p.halos) worn += h.badge == badge ? 1 : 0;
            // Integer division accepts codes 28000000 to 28009999, so a badge of 0, the empty
            // mark, can't be equipped.
            if (badge / 10000 != 2800 || stackCount(p, badge) <= worn) {
                refuseAction(sandbox, session, "没有可装备的徽章");
                return true;
            }
            // A badge already in the slot is simply overwritten; its stack was never reduced, so
            // nothing has to be returned.
            p.halos[static_cast<size_t>(slot - 1)].badge = badge;
            session.send(wire::PLAYERBASE, command,
                         FieldWriter().i32(slot).flag(true).i32(badge).i32(equipmentIcon(badge)).i32(1));
            return true;
        }
        case CMD_UNLOAD_HALO: {
            const int32_t slot = in.i32();
            in.end();
            // The range tests short-circuit before the badge is read, so a bad slot never indexes
            // the vector.
            if (slot < 1 || slot > static_cast<int32_t>(p.halos.size()) ||
                p.halos[static_cast<size_t>(slot - 1)].badge == 0) {
                refuseAction(sandbox, session, "这个光环位是空的");
                return true;
            }
            p.halos[static_cast<size_t>(slot - 1)].badge = 0;
            session.send(wire::PLAYERBASE, command, FieldWriter().i32(slot));
            return true;
        }
        case CMD_VIEW_EVOLVE: {
            const int32_t code = in.i32();
            in.end();
            // Smaller codes are heroes, larger ones items: 1001 takes the hero branch, 10020001
            // the material one.
            const bool hero = code < 10000000;
            const HeroState* owned = nullptr;
            for (const HeroState& h : p.heroes) {
                if (h.code == code) owned = &h;
            }
            FieldWriter w;
            // An open normal stage, a hard stage not open yet and, for a hero, the evolution card.
            w.i32(hero ? 3 : 2).i32(13).i32(1001).i32(14).i32(3101);
            // This third pair makes up the count of 3 written first for a hero; the two must
            // change together.
            if (hero) w.i32(30).i32(0);
            w.i32(hero ? 1 : 2);
            if (hero) {
                // A hero not owned sends its own code as the icon and the fallback name; testing
                // owned first avoids a null dereference.
                w.i16(owned ? owned->iconID : code).text(owned && !owned->name.empty() ? owned->name : "英雄");
            } else {
                w.i16(MATERIAL_ICON).text("献祭之魂");
            }
            if (hero) w.i32(10).i32(20).i32(p.evolutionCards).i32(5);
            session.send(wire::PLAYERBASE, command, w);
            return true;
        }
        case CMD_PLAYER_INFO:
            in.end();
            session.send(wire::PLAYERBASE, command, FieldWriter().text(p.playerID));
            return true;
        default:
            return false;
    }
}

}  // namespace sandbox
