/*
 * Turns the login and role structures into bytes and reads two replies back. The fields go out
 * without names or tags, so the order of the write calls is the message format: moving, adding or
 * dropping one shifts everything behind it for the receiver. Values are written even when empty or
 * zero, which keeps the later fields in place.
 */
#include "game/login/login_messages.h"

namespace {
// The root and emulator flags travel as text, unlike needSend and updateResult, which go out
// through writeBoolean().
const char* flagText(bool value) {
    return value ? "1" : "0";
}
// The fourth string of the login message is always "0".
constexpr const char* CONNECT_VALUE = "0";
}  // namespace

void writeUserConnect(GBytesArray& out, const UserConnect& m) {
    out.writeShort(CommandConfig::USER_CONNECT);
    out.writeUTF(m.account);
    out.writeUTF(m.serverId);
    out.writeUTF(m.sign);
    // This constant fills the place between sign and platformId; it has no field in UserConnect.
    out.writeUTF(CONNECT_VALUE);
    out.writeUTF(m.platformId);
    out.writeInt(m.clientVersion);
    out.writeInt(m.language);
    out.writeUTF(m.deviceModel);
    out.writeInt(m.screenHeight);
    out.writeInt(m.screenWidth);
    out.writeUTF(m.platformName);
    out.writeUTF(m.systemVersion);
    out.writeUTF(m.deviceId);
    out.writeUTF(m.deviceUdid);
    out.writeInt(m.language);
    out.writeUTF(m.subscriberId);
    out.writeUTF(m.netState);
    out.writeUTF(m.appChannel);
    out.writeUTF(m.appVersion);
    out.writeUTF(m.pushToken);
    out.writeUTF(flagText(m.rooted));
    out.writeUTF(flagText(m.emulator));
    out.writeUTF(m.buyUserName);
}

void writeRoleCreate(GBytesArray& out, const RoleCreate& m) {
    out.writeShort(CommandConfig::ROLE_CREATE);
    out.writeUTF(m.account);
    out.writeUTF(m.serverId);
    out.writeUTF(m.roleName);
    out.writeUTF(m.deviceCode);
    out.writeUTF(m.platformId);
    out.writeBoolean(m.needSend);
    out.writeUTF(m.deviceModel);
    out.writeUTF(m.platformName);
    out.writeUTF(m.systemVersion);
    out.writeUTF(m.deviceId);
    out.writeUTF(m.deviceUdid);
    out.writeInt(m.language);
    out.writeUTF(m.appChannel);
    out.writeUTF(m.appVersion);
    out.writeUTF(flagText(m.rooted));
    out.writeUTF(flagText(m.emulator));
    out.writeUTF(m.buyUserName);
}

void writeRoleActive(GBytesArray& out, const RoleActive& m) {
    out.writeShort(CommandConfig::ROLE_ACTIVE);
    out.writeUTF(m.activeTime);
    out.writeUTF(m.deviceModel);
    out.writeUTF(m.platformName);
    out.writeUTF(m.systemVersion);
    out.writeUTF(m.deviceId);
    out.writeUTF(m.deviceUdid);
    out.writeInt(m.language);
    out.writeUTF(m.platformChannel);
    out.writeUTF(m.appVersion);
}

void writeRoleBeforeLogin(GBytesArray& out, const RoleBeforeLogin& m) {
    out.writeShort(CommandConfig::ROLE_BRFORE_LOGIN);
    out.writeInt(m.reachLoginTime);
    out.writeInt(m.arriveGameTime);
    out.writeInt(m.arriveLoginViewTime);
    // The time from the login view to the game is derived here: 1000 and 940 give 60. The
    // subtraction is done unsigned, so extreme values wrap round instead of causing signed
    // overflow, which is undefined; an arriveGameTime of 0 with 940 gives -940.
    out.writeInt(
        static_cast<int32_t>(static_cast<uint32_t>(m.arriveGameTime) - static_cast<uint32_t>(m.arriveLoginViewTime)));
    out.writeInt(m.arriveUpdateViewTime);
    out.writeInt(m.updateStartTime);
    out.writeInt(m.updateEndTime);
    out.writeBoolean(m.updateResult);
}

void writeRandomNameRequest(GBytesArray& out) {
    out.writeShort(CommandConfig::ROLE_RANDOM_NAME);
}

void writeStoryEventUpdate(GBytesArray& out, const std::string& hintFlags) {
    out.writeShort(CommandConfig::STORY_EVENT_UPDATE);
    out.writeUTF(hintFlags);
}

StoryEvent readStoryEvent(GBytesArray& in) {
    // Braced initialisers are evaluated from left to right, so section takes the first integer and
    // step the second. Plain function arguments would give no such guarantee.
    return {.section = in.readInt(), .step = in.readInt()};
}

RandomName readRandomName(GBytesArray& in) {
    return {.name = in.readUTF()};
}
