// Module 11: chat. The bots' world lines and one private line come with a session's first opening; a sent line comes
// back as its echo at the time it was sent, and a world line uses a free line or costs diamonds.
#include <map>
#include <set>

#include "sandbox/changes.h"
#include "sandbox/day_turn.h"
#include "sandbox/modules.h"

namespace sandbox {

namespace {
constexpr int CMD_VIEW_CHAT = 1, CMD_CHAT = 2, CMD_FIND_FRIEND = 4, CMD_VIEW_PERSONAL_CHAT = 6,
              CMD_PERSONAL_RED_POINT = 7, CMD_CENTERINFO = 20;
constexpr int WORLD = 1, PRIVATE = 2;

ChatAccount& stateOf(const std::string& account) {
    return chatStates()[account];
}

// Every chat line goes out through here, so the echo and the history share one field order. Only a
// private line has the recipient's name and VIP level after the channel; a world line leaves both
// out, whatever the caller passes.
void writeLine(FieldWriter& w, int channel, const std::string& toName, int32_t toVip, const std::string& toId,
               const std::string& fromId, const std::string& fromName, int32_t vip, const std::string& text,
               int32_t image, const std::string& time) {
    w.i8(channel);
    if (channel == PRIVATE) w.text(toName).i32(toVip);
    w.text(toId).text(fromId).text(fromName).i32(vip).text(text).i32(image).text(time);
}

// The price of a paid line goes first, then the free lines left.
void sendCounts(Session& session, const ChatAccount& c) {
    session.send(wire::CHAT, CMD_VIEW_CHAT, FieldWriter().i32(c.consumeCount).i32(c.freeCount));
}

// What a session sees at its first opening: a few world lines of the bots and a private line to the player.
void sendHistory(Sandbox& sandbox, Session& session) {
    const PlayerState& p = sandbox.account(session.account).player;
    const std::vector<BotPlayer>& bots = botPlayers();
    const char* lines[] = {"有人一起打世界BOSS吗？", "今天竞技场冲到前十了！", "求组队刷困难关卡"};
    // Said in the last few minutes, whatever the hour: the oldest first, the private line just now.
    const int64_t now = sandbox.now();
    // Stops early if there are fewer bots than lines. The times run 5, 4 and 3 minutes back:
    // opened at 12:00, the lines read 11:55, 11:56 and 11:57.
    for (size_t i = 0; i < 3 && i < bots.size(); ++i) {
        FieldWriter w;
        writeLine(w, WORLD, "", 0, "", bots[i].id, bots[i].name, bots[i].vip, lines[i], bots[i].image,
                  localHourMinute(now - 60 * static_cast<int64_t>(5 - i)));
        session.send(wire::CHAT, CMD_CHAT, w);
    }
    FieldWriter w;
    // The player is the recipient here and the first bot the sender, the reverse of the echo of a
    // private line the player sends.
    writeLine(w, PRIVATE, p.name, p.vip, p.playerID, bots[0].id, bots[0].name, bots[0].vip, "晚上一起打城战？",
              bots[0].image, localHourMinute(now));
    session.send(wire::CHAT, CMD_CHAT, w);
}
}  // namespace

std::map<std::string, ChatAccount>& chatStates() {
    // One map for the whole process, shared by all sessions. An account's record is made with its
    // defaults when stateOf() first asks for it.
    static std::map<std::string, ChatAccount> states;
    return states;
}

const std::vector<BotPlayer>& botPlayers() {
    // Ids must stay unique, since findBot() returns the first match.
    static const std::vector<BotPlayer> bots = {
        {"p1001", "铁拳阿强", 32, 3, 3, 12},     {"p1002", "小雪", 25, 0, 4, 87},    {"p1003", "夜行者", 40, 6, 5, 3},
        {"p1004", "<b>红名</b>", 18, 1, 6, 240}, {"p1005", "路人甲", 12, 0, 7, 999}, {"p1006", "老王", 22, 2, 8, 150},
        {"p1007", "风之子", 28, 4, 3, 45},       {"p1008", "糖糖", 15, 0, 4, 520},
    };
    return bots;
}

int32_t botPlayerPower(const Sandbox& sandbox, const BotPlayer& b) {
    // Worked out from the level on each call, so it follows the sandbox's level data and is not
    // kept with the bot.
    return levelTeamPower(sandbox, b.level);
}

// The pointer leads into the fixed list and stays good for the life of the process; an unknown id
// gives null, which callers must check.
const BotPlayer* findBot(const std::string& id) {
    for (const BotPlayer& b : botPlayers()) {
        if (b.id == id) return &b;
    }
    return nullptr;
}

void setChatCounts(Sandbox& sandbox, const std::string& account, int32_t freeCount, int32_t consumeCount) {
    ChatAccount& c = stateOf(account);
    c.freeCount = freeCount;
    c.consumeCount = consumeCount;
}

bool privateLineUnread(const std::string& account) {
    return !stateOf(account).privateRead;
}

void newChatDay(const std::string& account) {
    // The allowance is taken from a fresh record, so the default is written in one place. The
    // price and the read mark of the private line stay as they are.
    stateOf(account).freeCount = ChatAccount{}.freeCount;
}

bool handleChatModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    // Kept by session id, not by account: a player who comes back on a new session gets the
    // history again.
    static std::set<int> historySent;
    PlayerState& p = sandbox.account(session.account).player;
    ChatAccount& c = stateOf(session.account);
    switch (command) {
        case CMD_VIEW_CHAT:
            in.end();
            sendCounts(session, c);
            // The insert succeeds only the first time for a session, so later openings send just
            // the counts.
            if (historySent.insert(session.id).second) sendHistory(sandbox, session);
            return true;
        case CMD_CHAT: {
            const int channel = in.i8();
            const std::string text = in.text();
            const std::string toId = in.text();
            in.end();
            if (channel == WORLD) {
                // Free lines go before diamonds. With 1 free line, a price of 10 and 25 diamonds,
                // the first line is free, the next two leave 15 and 5, and the fourth is refused.
                if (c.freeCount > 0) {
                    --c.freeCount;
                } else if (p.gold >= c.consumeCount) {
                    Changes changes(sandbox, session);
                    changes.charge({.diamonds = c.consumeCount});
                    // The new balance is pushed before the echo and the counts go out.
                    changes.push();
                } else {
                    // A refused line changes neither count nor balance and gets no echo; the wait
                    // panel is taken away because no other answer follows.
                    session.send(wire::CHAT, CMD_CENTERINFO, FieldWriter().text("钻石不足"));
                    removeWaitPanel(session);
                    return true;
                }
                FieldWriter w;
                writeLine(w, WORLD, "", 0, "", p.playerID, p.name, p.vip, text, p.imageID,
                          localHourMinute(sandbox.now()));
                session.send(wire::CHAT, CMD_CHAT, w);
                sendCounts(session, c);
                return true;
            }
            // Only bots can be written to in private, so another player's id is answered as not
            // online, and so is any channel other than these two.
            const BotPlayer* bot = findBot(toId);
            if (channel != PRIVATE || !bot) {
                session.send(wire::CHAT, CMD_CENTERINFO, FieldWriter().text("对方不在线"));
                removeWaitPanel(session);
                return true;
            }
            FieldWriter w;
            // A private line uses no free line and costs nothing. The echo names the bot as
            // recipient and the player as sender.
            writeLine(w, PRIVATE, bot->name, bot->vip, bot->id, p.playerID, p.name, p.vip, text, p.imageID,
                      localHourMinute(sandbox.now()));
            session.send(wire::CHAT, CMD_CHAT, w);
            return true;
        }
        case CMD_FIND_FRIEND: {
            const std::string id = in.text();
            in.end();
            const BotPlayer* bot = findBot(id);
            if (!bot) {
                // An unknown id gets no result message, only the end of the waiting.
                removeWaitPanel(session);
                return true;
            }
            // The level goes out in 16 bits and the other numbers in 32; the widths and the order
            // are part of the message.
            session.send(wire::CHAT, CMD_FIND_FRIEND,
                         FieldWriter()
                             .text(bot->id)
                             .i16(bot->level)
                             .i32(bot->vip)
                             .i32(bot->image)
                             .text(bot->name)
                             .i32(botPlayerPower(sandbox, *bot))
                             .i32(bot->bestRank));
            return true;
        }
        case CMD_VIEW_PERSONAL_CHAT:
            in.end();
            // Noted in the account as well as sent, so that privateLineUnread() answers no from
            // now on.
            c.privateRead = true;
            session.send(wire::CHAT, CMD_PERSONAL_RED_POINT, FieldWriter().flag(false));
            return true;
        default:
            return false;
    }
}

}  // namespace sandbox
