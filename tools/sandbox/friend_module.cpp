// Module 17: friends, the helper robot, vitality gifts, search and recommendations, and the message board. The
// veteran starts with two invitations, three friends and notes on its board; the new account with nobody.
#include <algorithm>
#include <map>

#include "sandbox/changes.h"
#include "sandbox/modules.h"

namespace sandbox {

namespace {
constexpr int FRIEND_VIEW = 1, FRIEND_SEARCH_VIEW = 2, FRIEND_SEND = 3, FRIEND_SEND_ACCEPT = 4, FRIEND_DEL = 5,
              FRIEND_SEND_ENERGY = 6, FRIEND_ACCEPT_ENERGY = 7, FRIEND_REFUSE = 8, RECOMMEND_FRIEND = 9,
              CHANGE_RECOMMEND_FRIEND = 10, FRIEND_TIP = 11, FRIEND_SPE_EGY_ACCEPT = 12, FRIEND_SPE_FRIEND_ACCEPT = 13,
              PLAYER_NOTE_VIEW = 10, PLAYER_NOTE_WRITE = 13, PLAYER_NOTE_DEL = 14, PLAYER_NOTE_BLACK_VIEW = 48,
              PLAYER_NOTE_BLACK_ADD = 49, PLAYER_NOTE_BLACK_DEL = 50;
constexpr int CMD_MUCH_AWARD_INFO = 13, ENERGY_REWARD = 5;
constexpr int32_t GIFT = 20;

// The module has no error replies and the client shows no word of its own: a refused request only takes the wait
// panel away and leaves the screens as they are.
void refuse(Session& session) {
    removeWaitPanel(session);
}
const std::string HELPER_ID = "10000";

FriendsState fresh(const std::string& account) {
    FriendsState s;
    if (account != "veteran") return s;
    s.invites = {"p1005", "p1006"};
    s.friends = {{"p1001", 0, 1, true, ""}, {"p1002", 1, 0, false, "3小时前"}, {"p1003", 0, 0, true, ""}};
    s.giveCur = 1;    // 小雪 was given to today
    s.acceptCur = 3;  // and three gifts were accepted; a new role has accepted none
    s.notes = {{1, "p1002", "小雪", "大佬带带我！"}, {2, "p1003", "夜行者", "城战记得上线"}};
    s.blacklist = {{"p1008", "糖糖"}};
    return s;
}

void writePlayer(FieldWriter& w, const BotPlayer& b, int32_t power) {
    w.text(b.id).i16(b.image).text(b.name).i32(b.level).i32(power).i32(b.bestRank).i32(b.vip);
}

// The account whose player has the id, if one has.
const std::string* accountOf(const Sandbox& sandbox, const std::string& id) {
    for (const auto& [name, account] : sandbox.accounts()) {
        if (account.player.playerID == id) return &name;
    }
    return nullptr;
}

// A bot, or another account of the sandbox, as a player entry.
void writeAnyPlayer(Sandbox& sandbox, FieldWriter& w, const std::string& id) {
    if (const BotPlayer* b = findBot(id)) {
        writePlayer(w, *b, botPlayerPower(sandbox, *b));
        return;
    }
    const std::string* name = accountOf(sandbox, id);
    BotPlayer entry{.id = id, .name = "?"};
    int32_t power = 0;
    if (name) {
        const PlayerState& p = sandbox.account(*name).player;
        const auto arena = sandbox.arena.players.find(*name);
        entry = {.id = id,
                 .name = p.name,
                 .level = p.level,
                 .vip = p.vip,
                 .image = p.imageID,
                 .bestRank = arena == sandbox.arena.players.end() ? 0 : arena->second.best};
        power = teamPower(sandbox, p);
    }
    writePlayer(w, entry, power);
}

void sendList(Sandbox& sandbox, Session& session, const FriendsState& s) {
    FieldWriter w;
    w.i32(s.helperIsFriend).i32(s.helperCollected);
    w.i32(static_cast<int32_t>(s.invites.size()));
    for (const std::string& id : s.invites) writeAnyPlayer(sandbox, w, id);
    w.i32(s.giveMax).i32(s.giveCur).i32(s.acceptMax).i32(s.acceptCur).i32(s.friendMax);
    w.i16(static_cast<int32_t>(s.friends.size()));
    for (const FriendLink& f : s.friends) {
        writeAnyPlayer(sandbox, w, f.id);
        w.i8(f.send).i8(f.getEnergy).flag(f.online).text(f.timeToNow);
    }
    session.send(wire::FRIEND, FRIEND_VIEW, w);
}

void sendPlayers(const Sandbox& sandbox, Session& session, int command, const std::vector<const BotPlayer*>& players) {
    FieldWriter w;
    w.i32(static_cast<int32_t>(players.size()));
    for (const BotPlayer* b : players) writePlayer(w, *b, botPlayerPower(sandbox, *b));
    session.send(wire::FRIEND, command, w);
}

FriendLink* linkOf(FriendsState& s, const std::string& id) {
    auto f = std::ranges::find_if(s.friends, [&id](const FriendLink& l) { return l.id == id; });
    return f == s.friends.end() ? nullptr : &*f;
}

bool known(const FriendsState& s, const std::string& id) {
    return std::ranges::any_of(s.friends, [&id](const FriendLink& f) { return f.id == id; });
}

// Three players who are neither friends nor inviting, a different three each round.
void sendRecommend(const Sandbox& sandbox, Session& session, const FriendsState& s) {
    std::vector<const BotPlayer*> pool;
    for (const BotPlayer& b : botPlayers()) {
        if (!known(s, b.id) && std::ranges::find(s.invites, b.id) == s.invites.end()) pool.push_back(&b);
    }
    std::vector<const BotPlayer*> group;
    for (size_t i = 0; i < 3 && !pool.empty() && i < pool.size(); ++i) {
        group.push_back(pool[(static_cast<size_t>(s.round) + i) % pool.size()]);
    }
    sendPlayers(sandbox, session, RECOMMEND_FRIEND, group);
}

void pushTip(Session& session, const FriendsState& s) {
    const FriendCounts counts = friendCounts(s);
    session.send(wire::FRIEND, FRIEND_TIP, FieldWriter().i32(counts.invites).i32(counts.gifts));
}

// The friends button's counts of another account, to each of its open sessions.
void pushTipToAccount(Sandbox& sandbox, const std::string& account, const FriendsState& s) {
    sandbox.forEachSession([&](Session& other) {
        if (other.account == account) pushTip(other, s);
    });
}

void addEnergy(Sandbox& sandbox, Session& session, int32_t points) {
    Changes changes(sandbox, session);
    changes.energy(points);
    changes.push();
}
}  // namespace

FriendCounts friendCounts(const FriendsState& s) {
    const auto gifts = std::ranges::count_if(s.friends, [](const FriendLink& f) { return f.getEnergy == 1; });
    return {.invites = static_cast<int32_t>(s.invites.size()), .gifts = static_cast<int32_t>(gifts)};
}

std::map<std::string, FriendsState>& friendsStates() {
    static std::map<std::string, FriendsState> states;
    return states;
}

FriendsState& friendsState(const std::string& account) {
    auto& states = friendsStates();
    auto it = states.find(account);
    if (it == states.end()) it = states.emplace(account, fresh(account)).first;
    return it->second;
}

FieldWriter writeNoteBoard(Sandbox& sandbox, const std::string& account, const std::string& ownerName) {
    const PlayerState& p = sandbox.account(account).player;
    const FriendsState& s = friendsState(account);
    FieldWriter w;
    w.i16(5)
        .i32(p.vip)
        .text(ownerName.empty() ? p.name : ownerName)
        .i16(p.imageID)
        .i8(3)
        .i32(teamPower(sandbox, p))
        .i32(0)
        .i32(0);
    w.i32(static_cast<int32_t>(s.notes.size()));
    for (const NoteState& n : s.notes) w.i32(n.index).text(n.writerId).text(n.writerName).text(n.text);
    return w;
}

bool handleFriendModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    PlayerState& p = sandbox.account(session.account).player;
    FriendsState& s = friendsState(session.account);
    switch (command) {
        case FRIEND_VIEW:
            in.end();
            sendList(sandbox, session, s);
            return true;
        case FRIEND_SEARCH_VIEW: {
            const std::string text = in.text();
            in.end();
            std::vector<const BotPlayer*> found;
            for (const BotPlayer& b : botPlayers()) {
                if (b.name.find(text) != std::string::npos || std::to_string(b.level) == text) found.push_back(&b);
            }
            sendPlayers(sandbox, session, FRIEND_SEARCH_VIEW, found);
            return true;
        }
        case FRIEND_SEND: {
            const std::string id = in.text();
            // The arena's team board names the player too.
            if (in.left() > 0) in.text();
            in.end();
            // Another account of the sandbox finds the invitation among its own.
            if (const std::string* invited = accountOf(sandbox, id); invited && *invited != session.account) {
                FriendsState& theirs = friendsState(*invited);
                if (!known(theirs, p.playerID) && std::ranges::find(theirs.invites, p.playerID) == theirs.invites.end())
                    theirs.invites.push_back(p.playerID);
            }
            session.send(wire::FRIEND, FRIEND_SEND, FieldWriter().text(id));
            return true;
        }
        case FRIEND_SEND_ACCEPT: {
            const std::string id = in.text();
            in.end();
            // An inviter that is an account of the sandbox gains the accepter too; a bot keeps no list.
            const std::string* inviter = accountOf(sandbox, id);
            FriendsState* theirs = inviter && *inviter != session.account ? &friendsState(*inviter) : nullptr;
            const auto full = [](const FriendsState& f) {
                return static_cast<int32_t>(f.friends.size()) >= f.friendMax;
            };
            // Past either limit the invitation stays.
            if (full(s) || (theirs && !known(*theirs, p.playerID) && full(*theirs))) {
                refuse(session);
                return true;
            }
            if (std::erase(s.invites, id) > 0) {
                if (!known(s, id)) s.friends.push_back({id, 0, 0, true, ""});
                if (theirs && !known(*theirs, p.playerID)) {
                    theirs->friends.push_back({p.playerID, 0, 0, true, ""});
                    std::erase(theirs->invites, p.playerID);
                    pushTipToAccount(sandbox, *inviter, *theirs);
                }
            }
            session.send(wire::FRIEND, FRIEND_SEND_ACCEPT);
            pushTip(session, s);
            return true;
        }
        case FRIEND_DEL: {
            const std::string id = in.text();
            in.end();
            std::erase_if(s.friends, [&id](const FriendLink& f) { return f.id == id; });
            // A friendship is both sides': the other account loses the player as well.
            if (const std::string* other = accountOf(sandbox, id); other && *other != session.account) {
                FriendsState& theirs = friendsState(*other);
                if (std::erase_if(theirs.friends, [&](const FriendLink& f) { return f.id == p.playerID; }) > 0)
                    pushTipToAccount(sandbox, *other, theirs);
            }
            session.send(wire::FRIEND, FRIEND_DEL, FieldWriter().text(id));
            pushTip(session, s);  // a gift that waited goes with its friend
            return true;
        }
        case FRIEND_SEND_ENERGY: {
            const std::string id = in.text();
            in.end();
            // The reply marks the row as given, so a gift that is not made gets no reply.
            FriendLink* f = linkOf(s, id);
            if (!f || f->send != 0 || s.giveCur >= s.giveMax) {
                refuse(session);
                return true;
            }
            f->send = 1;
            ++s.giveCur;
            // A friend that is an account of the sandbox finds the gift on its own list, to accept.
            if (const std::string* other = accountOf(sandbox, id); other && *other != session.account) {
                FriendsState& theirs = friendsState(*other);
                if (FriendLink* back = linkOf(theirs, p.playerID); back && back->getEnergy == 0) {
                    back->getEnergy = 1;
                    pushTipToAccount(sandbox, *other, theirs);
                }
            }
            session.send(wire::FRIEND, FRIEND_SEND_ENERGY, FieldWriter().text(id));
            return true;
        }
        case FRIEND_ACCEPT_ENERGY: {
            const std::string id = in.text();
            in.end();
            // The reply marks the gift as collected, so one that gives nothing gets no reply.
            FriendLink* f = linkOf(s, id);
            if (!f || f->getEnergy != 1 || s.acceptCur >= s.acceptMax) {
                refuse(session);
                return true;
            }
            f->getEnergy = 0;
            ++s.acceptCur;
            addEnergy(sandbox, session, GIFT);
            session.send(wire::FRIEND, FRIEND_ACCEPT_ENERGY, FieldWriter().text(id).i32(s.acceptCur));
            pushTip(session, s);
            return true;
        }
        case FRIEND_REFUSE: {
            const std::string id = in.text();
            in.end();
            std::erase(s.invites, id);
            session.send(wire::FRIEND, FRIEND_REFUSE, FieldWriter().text(id));
            pushTip(session, s);
            return true;
        }
        case RECOMMEND_FRIEND:
            in.end();
            sendRecommend(sandbox, session, s);
            return true;
        case CHANGE_RECOMMEND_FRIEND:
            in.end();
            ++s.round;
            sendRecommend(sandbox, session, s);
            return true;
        case FRIEND_SPE_EGY_ACCEPT:
            in.end();
            // A request with nothing to give (the robot not yet a friend, or today's taken) is
            // answered under its own number, which the client reads as nothing, so the row stays as it is.
            if (s.helperIsFriend != 1 || s.helperCollected != 0) {
                session.send(wire::FRIEND, FRIEND_SPE_EGY_ACCEPT);
                return true;
            }
            // The robot's gift is one of the day's accepted ones: the reply's count is the header's.
            if (s.acceptCur >= s.acceptMax) {
                refuse(session);
                return true;
            }
            s.helperCollected = 1;
            ++s.acceptCur;
            addEnergy(sandbox, session, GIFT);
            session.send(wire::PACK, CMD_MUCH_AWARD_INFO, FieldWriter().i32(1).i32(ENERGY_REWARD).i32(GIFT));
            session.send(wire::FRIEND, FRIEND_ACCEPT_ENERGY, FieldWriter().text(HELPER_ID).i32(s.acceptCur));
            return true;
        case FRIEND_SPE_FRIEND_ACCEPT: {
            // Bodyless, the helper robot's acceptance; with two texts, a note for a board.
            if (in.left() == 0) {
                s.helperIsFriend = 1;
                sendList(sandbox, session, s);
                return true;
            }
            const std::string owner = in.text();
            const std::string text = in.text();
            in.end();
            // A note on another player's board is that player's, not one of the account's own board.
            if (owner.empty() || owner == p.playerID)
                s.notes.insert(s.notes.begin(), {++s.lastNote, p.playerID, p.name, text});
            session.send(wire::FRIEND, PLAYER_NOTE_WRITE, FieldWriter().text(p.playerID).text(p.name).text(text));
            return true;
        }
        case PLAYER_NOTE_DEL: {
            const int32_t index = in.i32();
            in.text();
            in.end();
            std::erase_if(s.notes, [index](const NoteState& n) { return n.index == index; });
            session.send(wire::FRIEND, PLAYER_NOTE_DEL, FieldWriter().i32(index));
            return true;
        }
        case PLAYER_NOTE_BLACK_VIEW: {
            in.end();
            FieldWriter w;
            w.i32(static_cast<int32_t>(s.blacklist.size()));
            for (const auto& [id, name] : s.blacklist) w.text(id).text(name);
            session.send(wire::FRIEND, PLAYER_NOTE_BLACK_VIEW, w);
            return true;
        }
        case PLAYER_NOTE_BLACK_ADD: {
            const std::string id = in.text();
            const std::string name = in.text();
            in.end();
            // Blocked from a second note, or the same one again, the player stays listed once.
            if (std::ranges::none_of(s.blacklist, [&id](const auto& e) { return e.first == id; }))
                s.blacklist.emplace_back(id, name);
            session.send(wire::FRIEND, PLAYER_NOTE_BLACK_ADD);
            return true;
        }
        case PLAYER_NOTE_BLACK_DEL: {
            const std::string id = in.text();
            in.end();
            std::erase_if(s.blacklist, [&id](const auto& e) { return e.first == id; });
            session.send(wire::FRIEND, PLAYER_NOTE_BLACK_DEL, FieldWriter().text(id));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
