// Module 9: refining. Equipment combination takes five pieces and gives the next piece; a sacrifice takes the
// target's consumed items and gives the target hero, or evolution points when it is owned. A refusal is the server's
// dialog naming what is missing.
#include <algorithm>
#include <map>

#include "sandbox/changes.h"
#include "sandbox/modules.h"

namespace sandbox {

namespace {
constexpr int CMD_VIEW_PET_EAT = 1, CMD_MONEY_EAT_PET = 4, CMD_SACRIFICE_RED_POINT = 8, CMD_SACRIFICE = 9,
              CMD_EQUIP_VIEW = 10, CMD_PET_SACRIFICE = 11, CMD_VCOIN_EAT_PET = 12, CMD_VIEW_ONEPET_SACRIFICE = 13,
              CMD_EQUIP_MIX = 15;
constexpr int PET_PACKAGE_UPDATE = 4, ITEM_ADD = 0;
// The price list and the charge for a combination both work from COST_PER_LEVEL, so the gold shown
// and the gold taken agree: level 2 is listed at 2000 and costs 2000.
constexpr int32_t LEVELS = 12, COST_PER_LEVEL = 1000;
constexpr int32_t SACRIFICE_EVOLUTION = 10;
// The combination levels of the sample pieces (the equipment table's com_level), and what five of a level give.
const std::map<int32_t, int32_t> COM_LEVEL = {{20010001, 1}, {20010002, 2}, {20010003, 1}, {20010004, 1}, {20010005, 1},
                                              {20020001, 1}, {20020002, 2}, {20030001, 1}, {20030002, 2}, {20040001, 1},
                                              {20050001, 1}, {20060001, 1}, {20060002, 3}, {28000001, 1}, {28000002, 1},
                                              {29000001, 1}, {29000002, 1}, {29000003, 1}, {29000004, 1}};
// Keyed by the level the five pieces share, not by their codes. Five pieces of level 1 give
// 20010002, which COM_LEVEL lists as level 2, and five of level 2 give 20060002, which is level 3.
// Level 3 has no entry, so five such pieces are refused.
const std::map<int32_t, int32_t> MIX_RESULT = {{1, 20010002}, {2, 20060002}};
// Runes bypass MIX_RESULT: five of them that share a level give this one code, whatever that level
// is.
constexpr int32_t RUNE_RESULT = 29000004;
// The items are pairs of item code and needed count, while quality and figure are just passed on
// in the sacrifice reply. An item added to a target also needs an ITEM_ICON entry, because the
// detail view looks it up with at(), which throws std::out_of_range for a missing key.
struct Target {
    int32_t quality, figure;
    std::vector<std::pair<int32_t, int32_t>> items;
};
// The targets of the sacrifice table, by hero code.
const std::map<int32_t, Target> TARGETS = {{9, {5, 109, {{10060001, 5}}}},
                                           {12, {6, 112, {{10060001, 10}, {10050001, 20}}}}};
// The item table's icons of what the targets consume.
const std::map<int32_t, int32_t> ITEM_ICON = {{10050001, 215}, {10060001, 216}};

// Holding exactly the needed count is enough, and one short item fails the whole target. Hero 12
// with 10 of 10060001 and 19 of 10050001 is refused; with 20 of the latter it passes.
bool itemsHeld(const PlayerState& p, const Target& target) {
    return std::ranges::all_of(target.items, [&p](auto need) { return stackCount(p, need.first) >= need.second; });
}
}  // namespace

// One affordable target lights the dot. Owning its hero makes no difference, since a sacrifice for
// an owned hero still pays out.
bool sacrificeAvailable(Sandbox& sandbox, const std::string& account) {
    const PlayerState& p = sandbox.account(account).player;
    return std::ranges::any_of(TARGETS, [&p](const auto& entry) { return itemsHeld(p, entry.second); });
}

// This goes through Session::send, so a silent or holding sandbox treats it like an ordinary
// reply.
void pushSacrificeDot(Sandbox& sandbox, Session& session) {
    session.send(wire::REFINE, CMD_SACRIFICE_RED_POINT,
                 FieldWriter().flag(sacrificeAvailable(sandbox, session.account)));
}

// The known cases read their fields and call in.end() before they change any state; keep that
// order in a new case. Returning false hands the command back to Sandbox::handle, which then tries
// it as the answer to a dialog.
bool handleRefineModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    PlayerState& p = sandbox.account(session.account).player;
    switch (command) {
        case CMD_EQUIP_VIEW: {
            in.end();
            FieldWriter w;
            w.i32(LEVELS);
            for (int32_t level = 1; level <= LEVELS; ++level) w.i32(level).i32(level * COST_PER_LEVEL);
            session.send(wire::REFINE, CMD_EQUIP_VIEW, w);
            return true;
        }
        case CMD_EQUIP_MIX: {
            const int32_t count = in.i8();
            std::map<int32_t, int32_t> pieces;
            // Repeated codes are merged into one count, so the stock check covers their sum:
            // 20010001 sent five times becomes one entry of 5 and needs a stack of 5, where five
            // separate checks for 1 would pass with a single piece.
            for (int32_t i = 0; i < count; ++i) ++pieces[in.i32()];
            in.end();
            bool held = count == 5;
            for (auto [code, n] : pieces) held = held && code != 0 && stackCount(p, code) >= n;
            // The map is sorted, so this is the lowest code sent, and it alone decides the kind
            // and the level to match. 28000001 / 1000000 is 28, a rune; 20010001 gives 20, an
            // equipment piece. With no pieces the 0 matches neither.
            const int32_t first = pieces.empty() ? 0 : pieces.begin()->first;
            const bool rune = first / 1000000 == 28 || first / 1000000 == 29;
            auto known = COM_LEVEL.find(first);
            const int32_t level = known == COM_LEVEL.end() ? 0 : known->second;
            for (auto [code, n] : pieces) {
                auto other = COM_LEVEL.find(code);
                // Each piece must be listed and share the level of the first. An unlisted first
                // code leaves level at 0 and is refused here, because its own lookup finds
                // nothing.
                held = held && other != COM_LEVEL.end() && other->second == level;
            }
            auto result = MIX_RESULT.find(level);
            const int32_t cost = level * COST_PER_LEVEL;
            // Past this check, result points at an entry unless rune is set, which is what allows
            // it to be dereferenced for made below.
            if (!held || (!rune && result == MIX_RESULT.end())) {
                refuseAction(sandbox, session, "合成所需装备不足");
                return true;
            }
            Changes changes(sandbox, session);
            // The gold is tested before anything is charged, so a refusal leaves both the gold and
            // the pieces as they were.
            if (!changes.shortOf({.gold = cost}).empty()) {
                refuseAction(sandbox, session, "金币不足");
                return true;
            }
            changes.charge({.gold = cost});
            for (auto [code, n] : pieces) changes.items(code, -n);
            const int32_t made = rune ? RUNE_RESULT : result->second;
            changes.items(made, 1);
            changes.push();
            session.send(wire::REFINE, CMD_EQUIP_MIX, FieldWriter().i32(made));
            return true;
        }
        case CMD_SACRIFICE: {
            const int32_t code = in.i32();
            in.end();
            auto target = TARGETS.find(code);
            // The lookup must be tested first, since itemsHeld would otherwise be given an end
            // iterator's target.
            const bool enough = target != TARGETS.end() && itemsHeld(p, target->second);
            if (!enough) {
                refuseAction(sandbox, session, target == TARGETS.end() ? "该英雄不能献祭" : "献祭所需材料不足");
                return true;
            }
            Changes changes(sandbox, session);
            for (auto [item, n] : target->second.items) changes.items(item, -n);
            changes.push();
            // Both branches below leave this set, either to the hero found or to the one giveHero
            // returns, so the reply can read level and stars without a further test.
            HeroState* owned = nullptr;
            for (HeroState& h : p.heroes) {
                if (h.code == code) owned = &h;
            }
            if (owned) {
                // A hero owned already turns into evolution points.
                owned->evolution += SACRIFICE_EVOLUTION;
                changes.hero(code);
                changes.push();
            } else {
                owned = &giveHero(sandbox, session, p, tableHero(sandbox, code));
            }
            // Every target code of the table has an entry on the client, so the owned block follows.
            session.send(wire::REFINE, CMD_SACRIFICE,
                         FieldWriter()
                             .i8(target->second.quality)
                             .i16(target->second.figure)
                             .i32(code)
                             .flag(true)
                             .i32(owned->level)
                             .i32(owned->stars));
            return true;
        }
        // The client has writers for the rest but no screen that sends them: each is answered in the reply's form.
        case CMD_VIEW_PET_EAT:
            in.end();
            session.send(wire::REFINE, command, FieldWriter());
            return true;
        case CMD_MONEY_EAT_PET:
        case CMD_VCOIN_EAT_PET:
            // The two numbers are read so that in.end() comes after the whole request; nothing is
            // spent or given.
            in.i32();
            in.i32();
            in.end();
            session.send(wire::REFINE, command, FieldWriter());
            return true;
        case CMD_SACRIFICE_RED_POINT:
            in.end();
            pushSacrificeDot(sandbox, session);
            return true;
        case CMD_PET_SACRIFICE: {
            in.end();
            FieldWriter w;
            w.i32(static_cast<int32_t>(TARGETS.size()));
            for (const auto& [code, target] : TARGETS) {
                const HeroState* owned = nullptr;
                for (const HeroState& h : p.heroes) {
                    if (h.code == code) owned = &h;
                }
                w.i32(code).i16(100 + code).flag(owned != nullptr);  // the hero table's icon of the code
                // Level and stars are written just after a true flag, so rows differ in length and
                // a reader has to branch on the flag.
                if (owned) w.i32(owned->level).i32(owned->stars);
                w.flag(itemsHeld(p, target));
            }
            session.send(wire::REFINE, command, w);
            return true;
        }
        case CMD_VIEW_ONEPET_SACRIFICE: {
            const int32_t code = in.i32();
            in.end();
            auto target = TARGETS.find(code);
            FieldWriter w;
            w.i32(0);  // no assist heroes in the sample table
            // An unknown code gets an empty list instead of a refusal, and the zero count also
            // keeps the loop from touching the end iterator.
            const int32_t items = target == TARGETS.end() ? 0 : static_cast<int32_t>(target->second.items.size());
            w.i32(items);
            for (int32_t i = 0; i < items; ++i) {
                auto [item, n] = target->second.items[static_cast<size_t>(i)];
                // The held count comes before the needed one: a player with 3 of 10060001 who
                // looks at hero 9 is sent 3, then 5.
                w.i32(item).i16(ITEM_ICON.at(item)).i32(stackCount(p, item)).i32(n).i32(0);
            }
            session.send(wire::REFINE, command, w);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
