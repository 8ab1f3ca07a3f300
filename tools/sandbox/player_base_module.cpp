// Module 18: halo and badge slots; here the player's display id that the information board shows.
#include "sandbox/modules.h"

namespace sandbox {

bool handlePlayerBaseModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    switch (command) {
        case wire::CMD_PLAYER_INFO: {
            in.end();
            const PlayerState& p = sandbox.account(session.account).player;
            session.send(wire::PLAYERBASE, command, FieldWriter().text("S1-" + p.playerID));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
