// Module 25: the customer-service page and the phone binding's code.
#include "sandbox/modules.h"

namespace sandbox {

bool handleServiceModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    switch (command) {
        case wire::C_GET_TOKEN:
        case wire::C_GET_IOS_TOKEN:
            in.end();
            // Both token commands share this reply, and echoing the command received answers each
            // under its own code. The second text goes out empty.
            session.send(wire::SERVICE, command, FieldWriter().text(sandbox.home.servicePage).text(""));
            return true;
        case wire::C_SEND_MESSSAGE: {
            std::string phone = in.text();
            in.end();
            // Repeated requests for one phone are all kept, in order of arrival.
            sandbox.home.codeRequests.push_back(phone);
            session.send(wire::SERVICE, command);
            return true;
        }
        case wire::C_CHECK_MESSAGE: {
            std::string phone = in.text();
            std::string code = in.text();
            in.end();
            // Keyed by account, so a later check replaces the phone bound before it.
            sandbox.home.boundPhones[session.account] = phone;
            session.send(wire::SERVICE, command);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
