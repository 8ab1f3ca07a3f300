// Module 2: the login, the tutorial's hint flags and its progress records.
#include "sandbox/day_turn.h"
#include "sandbox/modules.h"

namespace sandbox {

namespace {

void userConnect(Sandbox& sandbox, Session& session, FieldReader& in) {
    std::map<std::string, std::string> f;
    f["account"] = in.text();
    f["serverId"] = in.text();
    f["sign"] = in.text();
    f["value"] = in.text();
    f["platformId"] = in.text();
    f["clientVersion"] = std::to_string(in.i32());
    f["language"] = std::to_string(in.i32());
    f["deviceModel"] = in.text();
    f["screenHeight"] = std::to_string(in.i32());
    f["screenWidth"] = std::to_string(in.i32());
    f["platformName"] = in.text();
    f["systemVersion"] = in.text();
    f["deviceId"] = in.text();
    f["deviceUdid"] = in.text();
    f["language2"] = std::to_string(in.i32());
    f["subscriberId"] = in.text();
    f["netState"] = in.text();
    f["appChannel"] = in.text();
    f["appVersion"] = in.text();
    f["pushToken"] = in.text();
    f["rooted"] = in.text();
    f["emulator"] = in.text();
    f["buyUserName"] = in.text();
    in.end();
    if (f["value"] != "0") sandbox.problem("USER_CONNECT with \"" + f["value"] + "\" where \"0\" belongs");
    if (f["language"] != f["language2"]) sandbox.problem("USER_CONNECT with two different languages");
    for (const char* flag : {"rooted", "emulator"}) {
        if (f[flag] != "0" && f[flag] != "1") sandbox.problem(std::string("USER_CONNECT with a bad ") + flag + " flag");
    }
    session.account = f["account"];
    session.serverId = f["serverId"];
    if (!session.account.empty()) sandbox.account(session.account).lastConnect = f;
    // The post-login state shows today's counters; a client that reconnects keeps its dots, so the turn is told too.
    const bool turned = keepDay(sandbox, session.account);

    bool full = false;
    {
        std::lock_guard guard(sandbox.lock());
        for (const ServerEntry& entry : sandbox.http().servers) {
            if (entry.id == session.serverId) full = entry.full;
        }
    }
    if (full) return session.send(wire::LOGIN, wire::SERVER_FULL);
    if (session.account.empty()) return session.send(wire::LOGIN, wire::GO_BACK);
    Account& account = sandbox.account(session.account);
    if (account.hasRole) {
        PlayerModule::sendGoHome(sandbox, session);
        // A reconnecting client reads nothing of the post-login state, so the bar hears the books' energy (refilled
        // while it was away) and balances this way.
        pushTopBar(sandbox, session);
        if (turned) pushDayTurn(sandbox, session);
        return;
    }
    PlayerModule::sendIntroFight(sandbox, session);
}

constexpr int32_t LAST_SECTION = 11000;

void guideRecords(Sandbox& sandbox, Session& session, FieldReader& in) {
    // Each record: nine 32-bit integers and two texts.
    constexpr size_t SHORTEST_RECORD = 9 * 4 + 2 * 2;
    int32_t count = in.i32();
    if (count < 0 || static_cast<size_t>(count) > in.left() / SHORTEST_RECORD)
        throw BadRequest("ROLE_GUIDE count " + std::to_string(count));
    std::vector<SeenGuideRecord> records;
    for (int32_t i = 0; i < count; ++i) {
        SeenGuideRecord r;
        r.id = in.i32();
        r.name = in.text();
        r.num = in.i32();
        r.max = in.i32();
        const std::string begun = in.text();
        if (begun.size() != 19) sandbox.problem("ROLE_GUIDE with a begin time of \"" + begun + "\"");
        in.i32();  // begin second
        r.beginLevel = in.i32();
        r.endLevel = in.i32();
        in.i32();  // VIP level
        in.i32();  // seconds used
        r.closed = in.i32();
        records.push_back(r);
    }
    in.end();
    Account& account = sandbox.account(session.account);
    account.guideRecords += count;
    account.lastGuideRecords = records;
    // The exploration section's closed record ends the road: no later login resumes a section.
    for (const SeenGuideRecord& r : records)
        if (r.id == LAST_SECTION && r.closed == 1) account.player.tutorialRoad = false;
    removeWaitPanel(session);
}

}  // namespace

bool handleLoginModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    switch (command) {
        case wire::USER_CONNECT:
            userConnect(sandbox, session, in);
            return true;
        case wire::STORY_EVENT_UPDATE: {
            std::string flags = in.text();
            in.end();
            // Sent without the waiting overlay: no answer.
            sandbox.account(session.account).hintFlags = flags;
            sandbox.account(session.account).player.hintFlags = flags;
            return true;
        }
        case wire::ROLE_GUIDE:
            guideRecords(sandbox, session, in);
            return true;
        default:
            return false;
    }
}

}  // namespace sandbox
