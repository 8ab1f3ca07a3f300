/*
 * Decodes server messages that open dialogs or remove the waiting overlay, and encodes the replies
 * of dialog buttons. On the way in, the command picks a reader that copies the body into a plain
 * struct, the common dialog is opened from that struct, and the message buffer is disposed. On the
 * way out, a reply code is split into module and command, and the typed parameters follow the
 * command.
 */
#include "framework/net/top_ui_handler.h"

#include <string>

#include "framework/net/send_net_loading_ui.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/util.h"

namespace {

struct PlainDialog {
    std::string body, leftLabel, rightLabel;
    int32_t leftCode = -1, rightCode = -1;
};

struct ParamDialog {
    std::string body, leftLabel, rightLabel;
    int32_t leftCode = -1, rightCode = -1, first = 0, second = 0, dialogId = -1;
};

// The reads follow the order of the message: both labels come before both codes, so the statements
// can't be rearranged.
PlainDialog readPlainDialog(GBytesArray& in) {
    // Has to be consumed all the same, or the body text would be read one byte too early.
    in.readByte();  // kind, not used
    PlainDialog d;
    d.body = in.readUTF();
    d.leftLabel = in.readUTF();
    d.rightLabel = in.readUTF();
    d.leftCode = in.readInt();
    d.rightCode = in.readInt();
    return d;
}

ParamDialog readParamDialog(GBytesArray& in) {
    in.readByte();  // kind, not used
    // The plain dialog has no such string; leaving out this read would put the caption in the body
    // and shift every later field.
    in.readUTF();   // caption, not used
    ParamDialog d;
    d.body = in.readUTF();
    d.leftLabel = in.readUTF();
    d.rightLabel = in.readUTF();
    d.leftCode = in.readInt();
    d.rightCode = in.readInt();
    // These two become the reply parameters, and the last int becomes the id of the dialog.
    d.first = in.readInt();
    d.second = in.readInt();
    d.dialogId = in.readInt();
    return d;
}

}  // namespace

TopUIHandler& TopUIHandler::getInstance() {
    static TopUIHandler instance;
    return instance;
}

void TopUIHandler::receiveMessage(GBytesArray& in) {
    // dispatchFrame has already consumed two leading bytes and the module number, so the command
    // comes next.
    int32_t command = in.readShort();
    switch (command) {
        case REMOVE_WAIT_PANEL:
            SendNetLoadingUI::getInstance().hide();
            break;
        case CMD_UISYSTEM: {
            PlainDialog d = readPlainDialog(in);
            // The waiting overlay stays up: the request that raised it is still outstanding.
            Util::showCommonPopBoard0({.text = d.body,
                                       .leftLabel = d.leftLabel,
                                       .rightLabel = d.rightLabel,
                                       .leftCode = d.leftCode,
                                       .rightCode = d.rightCode,
                                       .width = DIALOG_WIDTH,
                                       .layer = DIALOG_LAYER,
                                       .id = -1});
            break;
        }
        case CMD_UISYSTEM_TWO_PARA: {
            ParamDialog d = readParamDialog(in);
            // Marked as ints, the type that sendEmptyMessage writes with writeInt; their order
            // here is the order in the reply.
            std::vector<TopUIParam> params = {{.type = TopUI::TYPE_INT, .value = d.first},
                                              {.type = TopUI::TYPE_INT, .value = d.second}};
            Util::showCommonPopBoard0({.text = d.body,
                                       .leftLabel = d.leftLabel,
                                       .rightLabel = d.rightLabel,
                                       .leftCode = d.leftCode,
                                       .rightCode = d.rightCode,
                                       .params = std::move(params),
                                       .width = DIALOG_WIDTH,
                                       .layer = DIALOG_LAYER,
                                       .id = d.dialogId});
            // Unlike the plain dialog, this one also ends the waiting overlay, once the dialog has
            // been requested.
            SendNetLoadingUI::getInstance().hide();
            break;
        }
        // An unknown command shows nothing, but its buffer is still disposed below.
        default:
            break;
    }
    // A read that throws skips this line; dispatchFrame then finds the use number unchanged and
    // disposes the frame itself.
    in.dispose();
}

void TopUIHandler::sendEmptyMessage(int32_t replyCode, const std::vector<TopUIParam>& params) {
    Ref<GBytesArray> out = takeBytesArray();
    // For example, code 393218 is 6 * 65536 + 2: commandOf gives 2, written here, and moduleOf
    // gives 6, passed to sendMessage below.
    out->writeShort(commandOf(replyCode));
    // Values are written in list order with no count or type mark, so the receiver must know the
    // layout of each command.
    for (const TopUIParam& p : params) {
        switch (p.type) {
            case TopUI::TYPE_BOOLEAN:
                out->writeBoolean(p.value != 0);
                break;
            case TopUI::TYPE_BYTE:
                out->writeByte(p.value);
                break;
            case TopUI::TYPE_SHORT:
                out->writeShort(p.value);
                break;
            case TopUI::TYPE_INT:
                out->writeInt(p.value);
                break;
            case TopUI::TYPE_STRING:
                // Strings alone take p.text; the other types take p.value.
                out->writeUTF(p.text);
                break;
            default:
                break;  // an unknown type writes nothing
        }
    }
    sendMessage(moduleOf(replyCode), out);
}
