// Module 6: server dialogs and the wait panel.
#include <algorithm>

#include "sandbox/modules.h"

namespace sandbox {

// Sends server dialogs and recognises the replies their buttons bring back. Each sender first
// records its button codes in sandbox.dialogReplies, then writes the dialog, to all or to one
// session. handleDialogReply later searches that shared list, so a code that was not recorded is
// not taken as a reply.
void removeWaitPanel(Session& session) {
    session.send(wire::TOP, wire::REMOVE_WAIT_PANEL);
}

namespace {
// The parameter count is stored with the code because the reply must be read to its exact length;
// -1 marks a button that expects no reply.
void expectReplies(Sandbox& sandbox, int32_t leftCode, int32_t rightCode, int parameters) {
    for (int32_t code : {leftCode, rightCode}) {
        if (code != -1) sandbox.dialogReplies.push_back({code, parameters});
    }
}
}  // namespace

namespace {
FieldWriter plainDialog(const PlainDialog& dialog) {
    return FieldWriter()
        .i8(0)
        .text(dialog.body)
        .text(dialog.leftLabel)
        .text(dialog.rightLabel)
        .i32(dialog.leftCode)
        .i32(dialog.rightCode);
}
}  // namespace

void pushDialog(Sandbox& sandbox, const PlainDialog& dialog) {
    expectReplies(sandbox, dialog.leftCode, dialog.rightCode, 0);
    sandbox.pushToAll(wire::TOP, wire::CMD_UISYSTEM, plainDialog(dialog));
}

void sendDialog(Sandbox& sandbox, Session& session, const PlainDialog& dialog) {
    expectReplies(sandbox, dialog.leftCode, dialog.rightCode, 0);
    session.send(wire::TOP, wire::CMD_UISYSTEM, plainDialog(dialog));
}

void pushDialog(Sandbox& sandbox, const ParamDialog& dialog) {
    // Replies to this dialog carry two i32 values, where plain dialogs carry none.
    expectReplies(sandbox, dialog.leftCode, dialog.rightCode, 2);
    sandbox.pushToAll(wire::TOP, wire::CMD_UISYSTEM_TWO_PARA,
                      FieldWriter()
                          .i8(0)
                          .text(dialog.caption)
                          .text(dialog.body)
                          .text(dialog.leftLabel)
                          .text(dialog.rightLabel)
                          .i32(dialog.leftCode)
                          .i32(dialog.rightCode)
                          .i32(dialog.first)
                          .i32(dialog.second)
                          .i32(dialog.dialogId));
}

bool handleDialogReply(Sandbox& sandbox, Session& session, int module, int command, FieldReader& in) {
    auto& expected = sandbox.dialogReplies;
    auto it = std::find_if(expected.begin(), expected.end(), [&](const Sandbox::DialogReply& reply) {
        // A code packs the module above the low 16 bits: 1376263 is module 21, command 7.
        return (reply.code >> 16) == module && (reply.code & 0xFFFF) == command;
    });
    // False leaves the reader untouched for another handler.
    if (it == expected.end()) return false;
    // The values are read only to move past them, so that end() finds the request finished.
    for (int i = 0; i < it->parameters; ++i) in.i32();
    in.end();
    // The wait panel stays until the test pushes its removal: the reply itself answers nothing.
    return true;
}

}  // namespace sandbox
