// Module 4: the pack. Sales and uses change the account's stacks, push the changes first and end with the wait
// panel's removal, as the game server does.
#include <map>
#include <vector>

#include "sandbox/changes.h"
#include "sandbox/modules.h"

namespace sandbox {

namespace {
constexpr int CMD_SELL_ITEM = 2, CMD_PACKAGE_USE = 12, CMD_MUCH_AWARD_INFO = 13;
constexpr int REWARD_ITEM = 1, REWARD_ENERGY = 5;
constexpr int GIFT_PREFIX = 1103, CARD_PREFIX = 1001;
constexpr int32_t ENERGY_POTION = 10030001, POTION_ENERGY = 60;
// Evolution points that a hero card gives for a hero already owned.
constexpr int32_t CARD_EVOLUTION = 10;

// Opens or uses the pieces; returns the received-rewards list, or why it cannot.
std::string use(Session& session, Changes& changes, int32_t code, int32_t count, FieldWriter& rewards,
                int32_t& entries) {
    PlayerState& p = changes.player();
    const Tables& tables = changes.sandbox().tables;
    const ItemRow row = tables.item(code);
    // A gift pack holds its drop group, a hero card its hero: both as the item table's value names them.
    if (code / 10000 == GIFT_PREFIX) {
        const auto contents = tables.dropGroup(row.value1);
        if (contents.empty()) return "该物品不能直接使用";
        changes.items(code, -count);
        for (auto [content, num] : contents) {
            const ItemRow c = tables.item(content);
            changes.items(content, num * count);
            rewards.i32(REWARD_ITEM).i16(c.icon).text(c.name).i8(c.quality).i32(content).i32(num * count);
            ++entries;
        }
        return {};
    }
    const HeroRow* cardHero = code / 10000 == CARD_PREFIX ? tables.hero(row.value1) : nullptr;
    if (cardHero) {
        changes.items(code, -count);
        const int32_t heroCode = row.value1;
        HeroState* owned = nullptr;
        for (HeroState& h : p.heroes) {
            if (h.code == heroCode) owned = &h;
        }
        int32_t copies = count;
        if (!owned) {
            giveHero(changes.sandbox(), session, p, tableHero(changes.sandbox(), heroCode));
            --copies;
        } else {
            changes.hero(heroCode);
        }
        // A hero owned already turns into evolution points.
        if (copies > 0) {
            for (HeroState& h : p.heroes) {
                if (h.code == heroCode) h.evolution += CARD_EVOLUTION * copies;
            }
            changes.hero(heroCode);
        }
        rewards.i32(REWARD_ITEM).i16(100 + heroCode).text(cardHero->name).i8(cardHero->quality).i32(code).i32(count);
        ++entries;
        return {};
    }
    if (code == ENERGY_POTION) {
        changes.items(code, -count);
        changes.energy(POTION_ENERGY * count);
        rewards.i32(REWARD_ENERGY).i32(POTION_ENERGY * count);
        ++entries;
        return {};
    }
    return "该物品不能直接使用";
}

}  // namespace

int32_t stackCount(const PlayerState& player, int32_t code) {
    for (const ItemState& item : player.items) {
        if (item.code == code) return item.counts;
    }
    return 0;
}

bool handlePackModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    PlayerState& player = sandbox.account(session.account).player;
    switch (command) {
        case CMD_SELL_ITEM: {
            const int32_t gameID = in.i32();
            const int32_t count = in.i32();
            in.end();
            if (count < 1 || stackCount(player, gameID) < count) {
                refuseAction(sandbox, session, "物品数量不足");
                return true;
            }
            const int32_t price = sandbox.tables.item(gameID).price;
            if (price <= 0) {
                refuseAction(sandbox, session, "该物品不能出售");
                return true;
            }
            // A badge in a halo slot stays counted in its stack; only the pieces beyond those worn can be sold.
            int32_t worn = 0;
            for (const HaloState& h : player.halos) worn += h.badge == gameID ? 1 : 0;
            if (stackCount(player, gameID) - worn < count) {
                refuseAction(sandbox, session, "装备中的徽章不能出售");
                return true;
            }
            Changes changes(sandbox, session);
            changes.items(gameID, -count);
            changes.gold(int64_t{price} * count);
            changes.push();
            removeWaitPanel(session);
            return true;
        }
        case CMD_PACKAGE_USE: {
            const int32_t gameID = in.i32();
            const int32_t count = in.i32();
            in.end();
            if (count < 1 || stackCount(player, gameID) < count) {
                refuseAction(sandbox, session, "物品数量不足");
                return true;
            }
            Changes changes(sandbox, session);
            FieldWriter rewards;
            int32_t entries = 0;
            if (const std::string why = use(session, changes, gameID, count, rewards, entries); !why.empty()) {
                refuseAction(sandbox, session, why);
                return true;
            }
            changes.push();
            FieldWriter list;
            list.i32(entries).raw(rewards.bytes());
            session.send(wire::PACK, CMD_MUCH_AWARD_INFO, list);
            removeWaitPanel(session);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
