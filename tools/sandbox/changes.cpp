/*
 * Changes the player's record at once and notes only what moved, so that push() can read the final
 * state and send one message for it. Callers ask shortOf() before charge(), because charge()
 * checks nothing and a balance would just stop at zero. Both work on the account of the session
 * given to the constructor. After push() the notes are empty and the next batch can start.
 */
#include "sandbox/changes.h"

#include <algorithm>
#include <limits>

#include "sandbox/task_state.h"

namespace sandbox {

namespace {
constexpr int CMD_PACKAGE_UPDATE = 3;
constexpr int ITEM_ADD = 0, ITEM_UPDATE = 1, ITEM_DEL = 2;

// The pointer reaches into the player's own list, so it holds only until chapters or stages are
// added or removed.
const StageState* stageIn(const std::vector<ChapterState>& list, int32_t id) {
    for (const ChapterState& c : list) {
        for (const StageState& s : c.stages) {
            if (s.id == id) return &s;
        }
    }
    return nullptr;
}
}  // namespace

Changes::Changes(Sandbox& sandbox, Session& session)
    : sandbox_(sandbox), session_(session), p_(sandbox.account(session.account).player) {}

std::string Changes::shortOf(const Cost& cost) {
    // Energy is brought up to the present moment first, or the check would refuse on an old
    // amount.
    p_.refreshEnergy(sandbox_.now());
    // The names cross here: the player's gold field holds diamonds, and money holds the gold coins
    // of a cost.
    if (p_.gold < cost.diamonds) return "钻石不足";
    if (p_.money < cost.gold) return "金币不足";
    if (p_.life < cost.energy) return "体力不足";
    for (auto [code, pieces] : cost.items) {
        if (stackCount(p_, code) < pieces) return "材料不足";
    }
    return {};
}

void Changes::charge(const Cost& cost) {
    if (cost.diamonds != 0) diamonds(-cost.diamonds);
    if (cost.gold != 0) gold(-cost.gold);
    if (cost.energy != 0) energy(-cost.energy);
    for (auto [code, pieces] : cost.items) items(code, -pieces);
}

namespace {
// A balance moves within what it can hold: a large sale or gift stops at the top, a charge at nothing.
void move(int32_t& balance, int64_t delta) {
    // The sum is taken in 64 bits: 2147483000 plus 1000 ends at 2147483647 instead of wrapping
    // below zero.
    balance = static_cast<int32_t>(std::clamp<int64_t>(balance + delta, 0, std::numeric_limits<int32_t>::max()));
}
}  // namespace

void Changes::diamonds(int64_t delta) {
    move(p_.gold, delta);
    topBar_ = true;
}

void Changes::gold(int64_t delta) {
    move(p_.money, delta);
    topBar_ = true;
}

void Changes::coins(int32_t& balance, int64_t delta) {
    move(balance, delta);
    topBar_ = true;
}

void Changes::energy(int32_t delta) {
    // Refreshed before the delta is applied, so that energy due until now is counted before the
    // new amount is set with the present time.
    p_.refreshEnergy(sandbox_.now());
    p_.setLife(std::max(p_.life + delta, 0), sandbox_.now());
    topBar_ = true;
}

void Changes::items(int32_t code, int32_t delta) {
    if (delta == 0 || code == 0) return;
    // Must be read before the first stack moves; later calls keep that first answer, and push()
    // compares it with the final one.
    if (!sacrificeBefore_) sacrificeBefore_ = sacrificeAvailable(sandbox_, session_.account);
    const int32_t before = stackCount(p_, code);
    // Only the first count is kept. A stack that goes from 5 to 3 and back to 5 in one action
    // therefore sends nothing.
    if (!itemsBefore_.contains(code)) {
        itemsBefore_[code] = before;
        itemOrder_.push_back(code);
    }
    // Summed wide: a stack neither wraps past the top nor goes below nothing.
    const auto after =
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{before} + delta, 0, std::numeric_limits<int32_t>::max()));
    auto stack = std::find_if(p_.items.begin(), p_.items.end(), [code](const ItemState& i) { return i.code == code; });
    if (stack == p_.items.end()) {
        if (after > 0) p_.items.push_back({.code = code, .counts = after});
    } else if (after > 0) {
        stack->counts = after;
    } else {
        // A stack at zero is removed rather than kept empty, which push() then reports as a
        // delete.
        p_.items.erase(stack);
    }
}

void Changes::hero(int32_t code) {
    if (std::find(heroes_.begin(), heroes_.end(), code) == heroes_.end()) heroes_.push_back(code);
}

void Changes::stage(int kind, int32_t id) {
    const std::pair<int, int32_t> key{kind, id};
    if (std::find(stages_.begin(), stages_.end(), key) == stages_.end()) stages_.push_back(key);
}

void Changes::push() {
    for (int32_t code : itemOrder_) {
        const int32_t before = itemsBefore_[code], after = stackCount(p_, code);
        if (before == after) continue;
        FieldWriter w;
        if (after == 0) {
            w.i8(ITEM_DEL).i32(code);
        } else if (before == 0) {
            // An add and an update carry the new total, not the difference: a stack going from 5
            // to 8 sends 8.
            w.i8(ITEM_ADD).i32(code).i32(code).i32(after);
        } else {
            w.i8(ITEM_UPDATE).i32(code).i32(after);
        }
        session_.send(wire::PACK, CMD_PACKAGE_UPDATE, w);
    }
    // A stack that completes or ends a sacrifice's needs moves the hero menu's dot, as the login would light it.
    if (sacrificeBefore_ && *sacrificeBefore_ != sacrificeAvailable(sandbox_, session_.account))
        pushSacrificeDot(sandbox_, session_);
    for (int32_t code : heroes_) {
        for (const HeroState& h : p_.heroes) {
            if (h.code == code) pushHero(sandbox_, session_, h);
        }
    }
    std::vector<std::pair<int, const StageState*>> found;
    for (auto [kind, id] : stages_) {
        // Kind 0 looks in the normal chapters and any other kind in the hard ones. A stage without
        // a record is dropped here, so the count written below comes from what was found, not from
        // what was noted.
        if (const StageState* s = stageIn(kind == 0 ? p_.normal : p_.hard, id)) found.push_back({kind, s});
    }
    if (!found.empty()) {
        FieldWriter w;
        w.i32(static_cast<int32_t>(found.size()));
        for (auto [kind, s] : found) writeStageUpdate(w, sandbox_, kind, *s);
        session_.send(wire::PLAYER, wire::UPDATE_NPC_CANSEE, w);
    }
    if (topBar_ && !baseInAnswer_) pushTopBar(sandbox_, session_);
    // A level, a hero or an item can finish a task of the plan or an achievement.
    noteTaskProgress(sandbox_, session_);
    itemsBefore_.clear();
    itemOrder_.clear();
    heroes_.clear();
    stages_.clear();
    topBar_ = false;
    sacrificeBefore_.reset();
}

void refuseAction(Sandbox& sandbox, Session& session, const std::string& why) {
    sendDialog(sandbox, session, PlainDialog{.body = why, .leftLabel = "确定"});
    removeWaitPanel(session);
}

void refuseForDiamonds(Session& session) {
    session.send(wire::VALUEADD, wire::CMD_TOP_CHARGE,
                 FieldWriter().text("钻石不足").text("您的钻石不足，是否前往充值？"));
    removeWaitPanel(session);
}

}  // namespace sandbox
