#pragma once
// The login and role messages: bytes to values and values to bytes, nothing else. Each writer writes the command
// number, then the fields in wire order.
#include <cstdint>
#include <string>

#include "framework/net/command_config.h"
#include "framework/net/g_bytes_array.h"

// USER_CONNECT (login module).
struct UserConnect {
    std::string account;
    std::string serverId;
    std::string sign;
    std::string platformId;
    int32_t clientVersion = 0;
    // Sent twice, as the server expects.
    int32_t language = 0;
    std::string deviceModel;
    int32_t screenHeight = 0;
    int32_t screenWidth = 0;
    std::string platformName;
    std::string systemVersion;
    std::string deviceId;
    std::string deviceUdid;
    std::string subscriberId;
    std::string netState;
    std::string appChannel;
    std::string appVersion;
    std::string pushToken;
    bool rooted = false;
    bool emulator = false;
    std::string buyUserName;
};

// ROLE_CREATE (role module).
struct RoleCreate {
    std::string account;
    std::string serverId;
    std::string roleName;
    // The device id with the application identifier appended.
    std::string deviceCode;
    std::string platformId;
    bool needSend = false;
    std::string deviceModel;
    std::string platformName;
    std::string systemVersion;
    std::string deviceId;
    std::string deviceUdid;
    int32_t language = 0;
    std::string appChannel;
    std::string appVersion;
    bool rooted = false;
    bool emulator = false;
    std::string buyUserName;
};

// ROLE_ACTIVE: the first activation of an installation.
struct RoleActive {
    std::string activeTime;
    std::string deviceModel;
    std::string platformName;
    std::string systemVersion;
    std::string deviceId;
    std::string deviceUdid;
    int32_t language = 0;
    std::string platformChannel;
    std::string appVersion;
};

// ROLE_BRFORE_LOGIN: the login-funnel stamps, in epoch seconds.
struct RoleBeforeLogin {
    int32_t reachLoginTime = 0;
    int32_t arriveGameTime = 0;
    int32_t arriveLoginViewTime = 0;
    int32_t arriveUpdateViewTime = 0;
    int32_t updateStartTime = 0;
    int32_t updateEndTime = 0;
    bool updateResult = false;
};

// STORY_EVENT reply.
struct StoryEvent {
    int32_t section = 0;
    int32_t step = 0;
};

// ROLE_RANDOM_NAME reply.
struct RandomName {
    std::string name;
};

void writeUserConnect(GBytesArray& out, const UserConnect& m);
void writeRoleCreate(GBytesArray& out, const RoleCreate& m);
void writeRoleActive(GBytesArray& out, const RoleActive& m);
void writeRoleBeforeLogin(GBytesArray& out, const RoleBeforeLogin& m);
void writeRandomNameRequest(GBytesArray& out);
void writeStoryEventUpdate(GBytesArray& out, const std::string& hintFlags);

// ROLE_GUIDE: a count, then each record as the record writes itself (sendRecordBytes).
template <class Records>
void writeRoleGuide(GBytesArray& out, const Records& records) {
    out.writeShort(CommandConfig::ROLE_GUIDE);
    out.writeInt(static_cast<int32_t>(records.size()));
    for (const auto& record : records) record->sendRecordBytes(out);
}

// Readers start behind the command number.
StoryEvent readStoryEvent(GBytesArray& in);
RandomName readRandomName(GBytesArray& in);
