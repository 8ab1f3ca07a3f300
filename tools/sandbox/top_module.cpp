// Module 6: server dialogs and the wait panel.
#include "sandbox/modules.h"

namespace sandbox {

void removeWaitPanel(Session& session) {
    session.send(wire::TOP, wire::REMOVE_WAIT_PANEL);
}

}  // namespace sandbox
