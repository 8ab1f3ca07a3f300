/*
 * Turns the mail module's bytes into records and its requests into bytes. The order of the reads
 * and writes is the wire format, so a field can't move here alone.
 */
#include "game/mail/mail_messages.h"

namespace {
// id, name, two flags, time, content, four ints: the least a mail takes.
constexpr size_t MAIL_BYTES = 2 + 2 + 1 + 1 + 2 + 2 + 16;
// Icon, name length, quality, code, num: 13 bytes for an item whose name is empty.
constexpr size_t ITEM_BYTES = 2 + 2 + 1 + 4 + 4;

MailRecord readMail(GBytesArray& in) {
    MailRecord m;
    m.id = in.readUTF();
    m.name = in.readUTF();
    m.state = in.readBoolean();
    m.appendix = in.readBoolean();
    m.time = in.readUTF();
    m.content = in.readUTF();
    m.gold = in.readInt();
    m.vcoin = in.readInt();
    m.swexp = in.readInt();
    const size_t count = in.readCountInt(ITEM_BYTES);
    m.num = static_cast<int32_t>(count);
    for (size_t i = 0; i < count; ++i) {
        MailItem item;
        item.icon = in.readShort();
        item.name = in.readUTF();
        item.quality = in.readByte();
        item.code = in.readInt();
        item.num = in.readInt();
        m.item.push_back(std::move(item));
    }
    return m;
}
}  // namespace

void readMailList(GBytesArray& in, std::vector<Ref<MailRecord>>& arr) {
    const size_t count = in.readCountInt(MAIL_BYTES);
    // The mails are decoded into a local vector first, so a read that throws part way leaves arr
    // as it was.
    std::vector<MailRecord> mails;
    for (size_t i = 0; i < count; ++i) mails.push_back(readMail(in));
    arr.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // Growing arr adds null Refs, filled here; existing records are overwritten in place, so
        // other holders of the same Ref see the new mail.
        if (!arr[i]) arr[i] = makeRef<MailRecord>();
        *arr[i] = std::move(mails[i]);
    }
}

void writeMailRequest(GBytesArray& out, int32_t command) {
    out.writeShort(command);
}

void writeMailIdRequest(GBytesArray& out, int32_t command, const std::string& id) {
    out.writeShort(command);
    out.writeUTF(id);
}
