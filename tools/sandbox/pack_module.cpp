// Module 4: the pack. Sales and uses change the account's stacks, push the changes first and end with the wait
// panel's removal, as the game server does.
#include <map>
#include <vector>

#include "sandbox/changes.h"
#include "sandbox/modules.h"

namespace sandbox {

namespace {
constexpr int CMD_SELL_ITEM = 2, CMD_PACKAGE_UPDATE = 3, CMD_PACKAGE_USE = 12, CMD_MUCH_AWARD_INFO = 13;
constexpr int ITEM_ADD = 0, ITEM_UPDATE = 1, ITEM_DEL = 2;
constexpr int REWARD_ITEM = 1, REWARD_ENERGY = 5;
constexpr int GIFT_PREFIX = 1103, CARD_PREFIX = 1001;
constexpr int32_t ENERGY_POTION = 10030001, POTION_ENERGY = 60;
// Evolution points that a hero card gives for a hero already owned.
constexpr int32_t CARD_EVOLUTION = 10;

// Sale prices of the sample items and equipment (the tables' sell_price and sellprice).
const std::map<int32_t, int32_t> PRICES = {
    {10020001, 10},  {10020002, 30},  {10030001, 10}, {10020004, 20}, {10050001, 5},  {10060001, 20},  {10020014, 5},
    {20010001, 50},  {20010002, 120}, {20010003, 50}, {20010004, 50}, {20010005, 50}, {20020001, 30},  {20020002, 90},
    {20030001, 40},  {20030002, 150}, {20040001, 30}, {20050001, 30}, {20060001, 80}, {20060002, 300}, {28000001, 100},
    {28000002, 100}, {29000001, 60},  {29000002, 60}, {29000003, 60}, {29000004, 90}};

// What a gift pack holds (its drop group in the item and gift tables), with the names and icons the list shows.
struct Content {
    int32_t code, num, icon, quality;
    const char* name;
};
const std::map<int32_t, std::vector<Content>> GIFTS = {
    {11030001, {{10020001, 5, 211, 2, "经验药水"}, {20010001, 1, 301, 2, "铁剑"}, {10030001, 2, 213, 2, "体力药水"}}},
    {11030002, {{29000001, 1, 371, 3, "红晶"}, {28000001, 1, 361, 4, "勇气徽章"}, {10050001, 10, 215, 3, "血清"}}}};

// The hero cards of the sample: the hero each grants.
struct CardHero {
    int32_t code, quality, resID;
    const char* name;
};
const std::map<int32_t, CardHero> CARDS = {{10010005, {5, 4, 105, "老鹰"}}, {10010010, {10, 5, 110, "巨盾"}}};

ItemState* findStack(PlayerState& player, int32_t code) {
    for (ItemState& item : player.items) {
        if (item.code == code) return &item;
    }
    return nullptr;
}

// Opens or uses the pieces; returns the received-rewards list, or why it cannot.
std::string use(Session& session, Changes& changes, int32_t code, int32_t count, FieldWriter& rewards,
                int32_t& entries) {
    PlayerState& p = changes.player();
    if (auto gift = GIFTS.find(code); gift != GIFTS.end()) {
        changes.items(code, -count);
        for (const Content& c : gift->second) {
            changes.items(c.code, c.num * count);
            rewards.i32(REWARD_ITEM).i16(c.icon).text(c.name).i8(c.quality).i32(c.code).i32(c.num * count);
            ++entries;
        }
        return {};
    }
    if (auto card = CARDS.find(code); card != CARDS.end()) {
        changes.items(code, -count);
        const CardHero& c = card->second;
        HeroState* owned = nullptr;
        for (HeroState& h : p.heroes) {
            if (h.code == c.code) owned = &h;
        }
        int32_t copies = count;
        if (!owned) {
            giveHero(session, p,
                     HeroState{.code = c.code,
                               .isInTeam = -1,
                               .level = 1,
                               .quality = c.quality,
                               .resID = c.resID,
                               .iconID = 100 + c.code,
                               .stars = 1,
                               .skills = {},
                               .gear = {},
                               .name = c.name});
            --copies;
        } else {
            changes.hero(c.code);
        }
        // A hero owned already turns into evolution points.
        if (copies > 0) {
            for (HeroState& h : p.heroes) {
                if (h.code == c.code) h.evolution += CARD_EVOLUTION * copies;
            }
            changes.hero(c.code);
        }
        rewards.i32(REWARD_ITEM).i16(100 + c.code).text(c.name).i8(c.quality).i32(code).i32(count);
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

void changeStack(Session& session, PlayerState& player, int32_t code, int32_t delta) {
    if (ItemState* stack = findStack(player, code)) {
        stack->counts += delta;
        if (stack->counts > 0) {
            session.send(wire::PACK, CMD_PACKAGE_UPDATE, FieldWriter().i8(ITEM_UPDATE).i32(code).i32(stack->counts));
            return;
        }
        std::erase_if(player.items, [code](const ItemState& item) { return item.code == code; });
        session.send(wire::PACK, CMD_PACKAGE_UPDATE, FieldWriter().i8(ITEM_DEL).i32(code));
        return;
    }
    if (delta <= 0) return;
    player.items.push_back({.code = code, .counts = delta});
    session.send(wire::PACK, CMD_PACKAGE_UPDATE, FieldWriter().i8(ITEM_ADD).i32(code).i32(code).i32(delta));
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
            auto price = PRICES.find(gameID);
            if (price == PRICES.end() || price->second <= 0) {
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
            changes.gold(int64_t{price->second} * count);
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
