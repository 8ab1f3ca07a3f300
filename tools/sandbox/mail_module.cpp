// Module 15: mail. Every request is answered with the whole list again.
#include <algorithm>
#include <iterator>

#include "sandbox/changes.h"
#include "sandbox/day_turn.h"
#include "sandbox/modules.h"

namespace sandbox {

namespace {
// The sample mails have no time until they are first listed: then the welcome came two mornings before, the arena's
// reward at the last nine in the evening, and the maintenance notice a while ago, so that none reads later than the
// clock or months before it.
void timeSampleMails(const Sandbox& sandbox, PlayerState& p) {
    constexpr int64_t DAY = 24 * 60 * 60;
    const int64_t now = sandbox.now();
    const int64_t at[] = {latestTimeOfDay(now - 2 * DAY, 900), latestTimeOfDay(now, 2100), now - 90 * 60};
    size_t untimed = 0;
    for (MailState& m : p.mails) {
        if (m.time.empty()) m.time = localMonthDayTime(at[std::min(untimed++, std::size(at) - 1)]);
    }
}

void sendList(Sandbox& sandbox, Session& session, PlayerState& p) {
    timeSampleMails(sandbox, p);
    FieldWriter w;
    w.i32(static_cast<int32_t>(p.mails.size()));
    for (const MailState& m : p.mails) {
        w.text(m.id).text(m.title).flag(m.viewed).flag(m.appendix).text(m.time).text(m.body);
        w.i32(m.gold).i32(m.vcoin).i32(0).i32(static_cast<int32_t>(m.items.size()));
        for (const MailItemState& item : m.items) {
            w.i16(item.icon).text(item.name).i8(item.quality).i32(item.code).i32(item.num);
        }
    }
    session.send(wire::MAIL, wire::CMD_MAILLIST, w);
}

// Attachments go to the account: gold coins, diamonds, and the items through the pack's pushes.
bool claim(Changes& changes, MailState& m) {
    if (!m.appendix) return false;
    changes.gold(m.gold);
    changes.diamonds(m.vcoin);
    for (const MailItemState& item : m.items) changes.items(item.code, item.num);
    m.appendix = false;
    m.viewed = true;
    return true;
}
}  // namespace

bool handleMailModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    PlayerState& p = sandbox.account(session.account).player;
    Changes changes(sandbox, session);
    switch (command) {
        case wire::CMD_MAILLIST:
            in.end();
            break;
        case wire::CMD_GET_ALL:
            in.end();
            for (MailState& m : p.mails) claim(changes, m);
            break;
        case wire::CMD_GET_MAIL:
        case wire::CMD_MAIL_VIEW: {
            const std::string id = in.text();
            in.end();
            for (MailState& m : p.mails) {
                if (m.id != id) continue;
                m.viewed = true;
                if (command == wire::CMD_GET_MAIL) claim(changes, m);
            }
            break;
        }
        default:
            return false;
    }
    changes.push();
    sendList(sandbox, session, p);
    return true;
}

}  // namespace sandbox
