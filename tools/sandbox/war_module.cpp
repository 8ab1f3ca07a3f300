// Module 27: the camp war; here joining a camp and the war map.
#include "sandbox/modules.h"

namespace sandbox {

namespace {
void sendMap(Sandbox& sandbox, Session& session) {
    const int32_t camp = sandbox.war.camps[session.account];
    FieldWriter w;
    w.i8(camp).i32(-1).i32(0).i32(10).i32(10).i32(0).i32(sandbox.account(session.account).player.cityMoney);
    w.i8(static_cast<int32_t>(sandbox.war.owners.size()));
    for (const auto& [city, owner] : sandbox.war.owners) w.i32(city).i8(owner);
    session.send(wire::WAR, wire::WAR_VIEW, w);
}
}  // namespace

bool handleWarModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    switch (command) {
        case wire::WAR_SELECT: {
            const int32_t camp = in.i8();
            in.end();
            int32_t& mine = sandbox.war.camps[session.account];
            // A member is answered with the map; a newcomer joins and is greeted with the reward.
            if (mine != 0) {
                sendMap(sandbox, session);
                return true;
            }
            mine = camp;
            FieldWriter w;
            w.i8(camp).i32(5000).i32(50).i8(3);
            w.i32(10030001).i32(2);
            w.i32(0);
            w.i32(10020001).i32(5);
            session.send(wire::WAR, command, w);
            return true;
        }
        case wire::WAR_VIEW:
            in.end();
            sendMap(sandbox, session);
            return true;
        default:
            return false;
    }
}

}  // namespace sandbox
