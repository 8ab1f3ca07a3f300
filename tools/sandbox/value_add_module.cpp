// Module 14: the shop; here the energy offer and its purchase.
#include "sandbox/modules.h"

namespace sandbox {

bool handleValueAddModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    HomeState& home = sandbox.home;
    switch (command) {
        case wire::CMD_BUY_ENERGY_TOP:
            in.end();
            session.send(wire::VALUEADD, command,
                         FieldWriter()
                             .i32(home.energyPackCost)
                             .i32(home.energyPackPoints)
                             .i32(home.energyPacksBought[session.account])
                             .i32(home.energyPacksPerDay));
            return true;
        case wire::CMD_BUY_ENERGY: {
            in.end();
            int32_t& bought = home.energyPacksBought[session.account];
            if (bought < home.energyPacksPerDay) ++bought;
            session.send(wire::VALUEADD, command);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
