// Module 4: the pack. Sales and uses change the account's stacks, push the changes first and end with the wait
// panel's removal, as the game server does.
#include "sandbox/modules.h"

namespace sandbox {

namespace {
constexpr int CMD_SELL_ITEM = 2, CMD_PACKAGE_UPDATE = 3, CMD_PACKAGE_USE = 12, CMD_MUCH_AWARD_INFO = 13;
constexpr int ITEM_ADD = 0, ITEM_UPDATE = 1, ITEM_DEL = 2;
constexpr int GIFT_PREFIX = 1103;
// What one sold piece brings, in gold coins.
constexpr int32_t SALE_PRICE = 10;
// A gift pack gives five experience potions and 100 diamonds.
constexpr int32_t GIFT_ITEM = 10020001, GIFT_ITEM_COUNT = 5, GIFT_DIAMONDS = 100;

ItemState* findStack(PlayerState& player, int32_t code) {
    for (ItemState& item : player.items) {
        if (item.code == code) return &item;
    }
    return nullptr;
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
            ItemState* stack = findStack(player, gameID);
            if (stack && count > 0 && count <= stack->counts) {
                changeStack(session, player, gameID, -count);
                player.money += SALE_PRICE * count;
            }
            removeWaitPanel(session);
            return true;
        }
        case CMD_PACKAGE_USE: {
            const int32_t gameID = in.i32();
            const int32_t count = in.i32();
            in.end();
            ItemState* stack = findStack(player, gameID);
            if (stack && count > 0 && count <= stack->counts) {
                const bool gift = gameID / 10000 == GIFT_PREFIX;
                changeStack(session, player, gameID, -count);
                if (gift) {
                    changeStack(session, player, GIFT_ITEM, GIFT_ITEM_COUNT * count);
                    player.gold += GIFT_DIAMONDS * count;
                    session.send(wire::PACK, CMD_MUCH_AWARD_INFO,
                                 FieldWriter()
                                     .i32(2)
                                     .i32(1)
                                     .i16(211)
                                     .text("经验药水")
                                     .i8(2)
                                     .i32(GIFT_ITEM)
                                     .i32(GIFT_ITEM_COUNT * count)
                                     .i32(2)
                                     .i32(GIFT_DIAMONDS * count));
                }
            }
            removeWaitPanel(session);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
