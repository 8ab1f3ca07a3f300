// Module 3: the player's state and fights.
#include "platform/log.h"
#include "sandbox/modules.h"

namespace sandbox {

void PlayerModule::sendGoHome(Sandbox& sandbox, Session& session) {
    notBuiltYet("tools/sandbox/player_module");
}

void PlayerModule::sendIntroFight(Sandbox& sandbox, Session& session) {
    notBuiltYet("tools/sandbox/player_module");
}

}  // namespace sandbox
