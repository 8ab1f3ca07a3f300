// Module 8: the game settings the server keeps for an account.
#include "sandbox/modules.h"

namespace sandbox {

bool handleAchieveModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    switch (command) {
        case wire::CMD_SET_GAMESET: {
            HomeState::Settings settings;
            settings.music = in.i32();
            settings.effects = in.i32();
            settings.chat = in.i32();
            in.end();
            sandbox.home.settings[session.account] = settings;
            // The stored values come back, which also ends the client's wait.
            session.send(wire::ACHIEVE, wire::CMD_VIEW_GAMESET,
                         FieldWriter().i32(settings.music).i32(settings.effects).i32(settings.chat));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
