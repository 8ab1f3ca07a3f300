// Module 8: the game settings the server keeps for an account.
#include "sandbox/modules.h"

namespace sandbox {

bool handleAchieveModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    switch (command) {
        case wire::CMD_SET_GAMESET: {
            PlayerState& p = sandbox.account(session.account).player;
            p.music = in.i32() != 0;
            p.effects = in.i32() != 0;
            p.chat = in.i32() != 0;
            in.end();
            // The stored values come back, which also ends the client's wait.
            pushGameSettings(sandbox, session);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
