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
            PlayerState& p = sandbox.account(session.account).player;
            // A pack beyond the day's limit buys nothing; one beyond the diamonds at hand only counts.
            const bool counted = bought < home.energyPacksPerDay;
            if (counted) ++bought;
            const bool paid = counted && p.gold >= home.energyPackCost;
            if (paid) {
                p.gold -= home.energyPackCost;
                p.setLife(p.life + home.energyPackPoints, sandbox.now());
            }
            session.send(wire::VALUEADD, command);
            if (paid) PlayerModule::pushTopBar(sandbox, session);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
