// Module 1: role creation, random names, the first activation and the login-funnel report.
#include <array>

#include "sandbox/modules.h"

namespace sandbox {

namespace {

const std::array<const char*, 12> FAMILY_NAMES = {"林", "陈", "赵", "周", "吴", "孙",
                                                  "叶", "萧", "韩", "沈", "顾", "苏"};
const std::array<const char*, 12> GIVEN_NAMES = {"远航", "晓峰", "星河", "子墨", "一鸣", "若雪",
                                                 "长风", "青山", "明月", "思源", "天行", "北辰"};

// The fields are read strictly in the order they were sent, so the unused ones must be read too,
// or the later ones would be taken from the wrong place. The name is judged after in.end(), when
// the whole request has been read.
void createRole(Sandbox& sandbox, Session& session, FieldReader& in) {
    std::string account = in.text();
    std::string serverId = in.text();
    std::string roleName = in.text();
    in.text();                                          // device code
    in.text();                                          // platform id
    in.flag();                                          // need-send
    for (int field = 0; field < 5; ++field) in.text();  // model, platform, system, device id, udid
    in.i32();                                           // language
    in.text();                                          // channel
    in.text();                                          // version
    std::string rooted = in.text();
    std::string emulator = in.text();
    in.text();  // buyer user name
    in.end();
    // Neither this report nor the one for a foreign account name stops the creation. The role goes
    // to the account of the session, whatever account the request names.
    if ((rooted != "0" && rooted != "1") || (emulator != "0" && emulator != "1"))
        sandbox.problem("ROLE_CREATE with a bad rooted or emulator flag");
    if (account != session.account) sandbox.problem("ROLE_CREATE for another account than the login's");

    // The session's own entry is skipped, so an account may send its present name again. Accounts
    // without a role do not reserve a name.
    bool taken = false;
    for (const auto& [name, other] : sandbox.accounts()) {
        if (name != session.account && other.hasRole && other.roleName == roleName) taken = true;
    }
    // A refusal only takes the waiting overlay away; the creation screen stays.
    if (roleName.empty() || taken) return removeWaitPanel(session);
    Account& a = sandbox.account(session.account);
    a.hasRole = true;
    a.roleName = roleName;
    PlayerModule::sendGoHome(sandbox, session);
}

// An empty time is reported, but the account is still marked as activated and the client still
// gets its reply, which carries no fields.
void firstActive(Sandbox& sandbox, Session& session, FieldReader& in) {
    std::string time = in.text();
    for (int field = 0; field < 5; ++field) in.text();
    in.i32();   // language
    in.text();  // platform channel
    in.text();  // version
    in.end();
    if (time.empty()) sandbox.problem("ROLE_ACTIVE without an activation time");
    sandbox.account(session.account).activated = true;
    session.send(wire::REGISTER, wire::ROLE_ACTIVE);
}

// Keeps eight numbers, the seven as sent and then the flag as 1 or 0. A later report replaces the
// earlier one.
void funnel(Sandbox& sandbox, Session& session, FieldReader& in) {
    std::vector<int32_t> stamps;
    for (int field = 0; field < 7; ++field) stamps.push_back(in.i32());
    stamps.push_back(in.flag() ? 1 : 0);
    in.end();
    sandbox.account(session.account).funnel = stamps;
    removeWaitPanel(session);
}

}  // namespace

bool handleRegisterModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    switch (command) {
        case wire::ROLE_CREATE:
            createRole(sandbox, session, in);
            return true;
        case wire::ROLE_RANDOM_NAME: {
            in.end();
            // Family and given name are drawn separately, which allows 12 * 12 = 144 names. The
            // draw does not look at existing roles; createRole refuses a taken name when the
            // client submits it.
            std::string name = FAMILY_NAMES[sandbox.random()() % FAMILY_NAMES.size()];
            name += GIVEN_NAMES[sandbox.random()() % GIVEN_NAMES.size()];
            session.send(wire::REGISTER, wire::ROLE_RANDOM_NAME, FieldWriter().text(name));
            return true;
        }
        case wire::ROLE_ACTIVE:
            firstActive(sandbox, session, in);
            return true;
        case wire::ROLE_BRFORE_LOGIN:
            funnel(sandbox, session, in);
            return true;
        default:
            return false;
    }
}

}  // namespace sandbox
