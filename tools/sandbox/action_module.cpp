// Module 10: events and activities; here the gift code.
#include "sandbox/modules.h"

namespace sandbox {

bool handleActionModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    switch (command) {
        case wire::CMD_ACTION_GET_CODE: {
            std::string code = in.text();
            in.end();
            sandbox.home.giftCodes.emplace_back(session.account, code);
            // The client reads no reply to the claim: only the wait panel ends.
            removeWaitPanel(session);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
