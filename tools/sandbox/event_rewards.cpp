// The rewards that the events and the promotions share.
#include "sandbox/changes.h"
#include "sandbox/events_state.h"
#include "sandbox/modules.h"
#include "sandbox/wire.h"

namespace sandbox {

namespace {
constexpr int32_t TICKET = 10020014, POTION = 10030001, GIFT = 11030001;
}  // namespace

// Code 0 marks it as no item, so grantRewards knows it by its name alone: the text here and there
// must stay identical.
EventReward coinReward(int32_t n) {
    return {.icon = 114, .name = "金币", .quality = 2, .code = 0, .num = n};
}

EventReward ticketReward(int32_t n) {
    return {.icon = 219, .name = "扫荡券", .quality = 2, .code = TICKET, .num = n};
}

EventReward potionReward(int32_t n) {
    return {.icon = 213, .name = "体力药水", .quality = 2, .code = POTION, .num = n};
}

EventReward giftReward(int32_t n) {
    return {.icon = 201, .name = "新手礼包", .quality = 3, .code = GIFT, .num = n};
}

// Only gathers into the caller's changes, which still has to push them. ticketReward(2) becomes
// items(10020014, 2), coinReward(500) becomes gold(500).
void grantRewards(Changes& changes, const std::vector<EventReward>& rewards) {
    for (const EventReward& r : rewards) {
        // A nonzero code wins over the name; with code 0, a name matching neither currency grants
        // nothing.
        if (r.code != 0) {
            changes.items(r.code, r.num);
        } else if (r.name == "金币") {
            changes.gold(r.num);
        } else if (r.name == "钻石") {
            changes.diamonds(r.num);
        }
    }
}

// Writes one entry with no list length.
void writeEventReward(FieldWriter& w, const EventReward& r) {
    w.i16(r.icon).text(r.name).i8(r.quality).i32(r.code).i32(r.num);
}

}  // namespace sandbox
