// Module 3: the player's state and fights.
#include "platform/log.h"
#include "sandbox/modules.h"

namespace sandbox {

void PlayerModule::sendGoHome(Sandbox& sandbox, Session& session) {
    notBuiltYet("tools/sandbox/player_module");
}

// The scripted first fight of a new account has no reader in the client yet, so a new account is sent straight
// to role creation, which the login answer may also do.
void PlayerModule::sendIntroFight(Sandbox& sandbox, Session& session) {
    session.send(wire::REGISTER, wire::ROLE_CREATE);
}

}  // namespace sandbox
