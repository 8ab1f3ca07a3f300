/*
 * Fixes the exact byte layout of the login messages. A message struct is filled with telling
 * values, written through written() into a fresh buffer and compared as hex with a layout spelled
 * out field by field. Replies go the other way: hex is put into a buffer, rewound and read. Texts
 * appear as a two-byte length followed by UTF-8, and plain integers take four bytes, so a field
 * moved, dropped or widened shows up in the hex.
 */
#include "game/login/login_messages.h"

#include <gtest/gtest.h>

#include "net/net_test_support.h"

namespace {

using nettest::fromHex;
using nettest::toHex;

// Takes any callable, so a lambda can capture its message and messages without fields need no
// struct. The result is lower-case hex without blanks; expected strings that contain blanks
// therefore pass through fromHex and toHex before the comparison.
template <class Write>
std::string written(Write write) {
    GBytesArray out;
    write(out);
    return toHex(out.bytes());
}

TEST(LoginMessages, UserConnectCarriesTheLanguageTwiceTheConstantZeroAndTheFlagsAsTexts) {
    // Most texts are distinct and short, so two swapped fields change the hex. 16777473 is
    // 0x01000101, 640 is 0x280 and 960 is 0x3c0; height goes out before width. An empty text still
    // takes its two length bytes.
    UserConnect m{.account = "a",
                  .serverId = "2",
                  .sign = "s",
                  .platformId = "p",
                  .clientVersion = 16777473,
                  .language = 1,
                  .deviceModel = "m",
                  .screenHeight = 640,
                  .screenWidth = 960,
                  .platformName = "ad",
                  .systemVersion = "5.0",
                  .deviceId = "i",
                  .deviceUdid = "u",
                  .subscriberId = "x",
                  .netState = "wifi",
                  .appChannel = "c",
                  .appVersion = "1.0.0",
                  .pushToken = "",
                  .rooted = true,
                  .emulator = false,
                  .buyUserName = ""};
    EXPECT_EQ(written([&](GBytesArray& out) { writeUserConnect(out, m); }),
              toHex(fromHex("0001"                                       // USER_CONNECT
                            "000161 000132"                              // account, server id
                            "000173 000130"                              // sign, the constant "0"
                            "000170"                                     // platform id
                            "01000101"                                   // client version
                            "00000001"                                   // language
                            "00016d"                                     // model
                            "00000280 000003c0"                          // height, width
                            "00026164 0003352e30 000169 000175"          // platform, system, device id, udid
                            "00000001"                                   // language again
                            "000178 000477696669 000163 0005312e302e30"  // subscriber, network, channel, version
                            "0000"                                       // push token
                            "000131 000130"                              // rooted, emulator
                            "0000")));                                   // buyer
}

TEST(LoginMessages, RoleCreatePutsTheNeedSendFlagAfterThePlatformId) {
    // needSend goes out as the single byte 01, whereas rooted and emulator are texts: 0001 30 for
    // "0" and 0001 31 for "1". Their values are the reverse of those in the connect test. The role
    // name has three characters but a length of 9, because the length counts UTF-8 bytes.
    RoleCreate m{.account = "a",
                 .serverId = "2",
                 .roleName = "林远航",
                 .deviceCode = "ic",
                 .platformId = "p",
                 .needSend = true,
                 .deviceModel = "m",
                 .platformName = "ad",
                 .systemVersion = "5.0",
                 .deviceId = "i",
                 .deviceUdid = "u",
                 .language = 1,
                 .appChannel = "c",
                 .appVersion = "1.0.0",
                 .rooted = false,
                 .emulator = true,
                 .buyUserName = "b"};
    EXPECT_EQ(written([&](GBytesArray& out) { writeRoleCreate(out, m); }),
              toHex(fromHex("0001 000161 000132 0009e69e97e8bf9ce888aa 00026963 000170"
                            "01"  // need-send
                            "00016d 00026164 0003352e30 000169 000175 00000001 000163 0005312e302e30"
                            "000130 000131 000162")));
}

TEST(LoginMessages, FirstActivationFunnelHintsAndNames) {
    // activeTime is a text, so its ten digits follow the length 000a instead of being packed into
    // an integer.
    RoleActive active{.activeTime = "1700000000",
                      .deviceModel = "m",
                      .platformName = "ad",
                      .systemVersion = "5.0",
                      .deviceId = "i",
                      .deviceUdid = "u",
                      .language = 0,
                      .platformChannel = "halvora",
                      .appVersion = "1.0.0"};
    EXPECT_EQ(written([&](GBytesArray& out) { writeRoleActive(out, active); }),
              toHex(fromHex("0003 000a31373030303030303030 00016d 00026164 0003352e30 000169 000175 00000000"
                            "000768616c766f7261 0005312e302e30")));

    // Seven fields give seven integers and a flag byte, because one integer is derived: the
    // fourth, 0x32 = 50, is arriveGameTime minus arriveLoginViewTime, 250 - 200. The times are
    // chosen so that no other pair differs by 50.
    RoleBeforeLogin funnel{.reachLoginTime = 100,
                           .arriveGameTime = 250,
                           .arriveLoginViewTime = 200,
                           .arriveUpdateViewTime = 210,
                           .updateStartTime = 211,
                           .updateEndTime = 240,
                           .updateResult = false};
    EXPECT_EQ(written([&](GBytesArray& out) { writeRoleBeforeLogin(out, funnel); }),
              toHex(fromHex("0005 00000064 000000fa 000000c8 00000032 000000d2 000000d3 000000f0 00")));

    // This request is its command alone.
    EXPECT_EQ(written([](GBytesArray& out) { writeRandomNameRequest(out); }), "0002");
    EXPECT_EQ(written([](GBytesArray& out) { writeStoryEventUpdate(out, "1,0"); }), "00040003312c30");
}

TEST(LoginMessages, GuideRecordsFollowTheirCount) {
    // A local type will do here, as writeRoleGuide asks of a record only that it can write itself
    // through sendRecordBytes.
    struct Record {
        int32_t id;
        void sendRecordBytes(GBytesArray& out) const { out.writeInt(id); }
    };
    std::vector<std::unique_ptr<Record>> records;
    records.push_back(std::make_unique<Record>(Record{3}));
    records.push_back(std::make_unique<Record>(Record{4}));
    // The command 0008, a four-byte count of 2, then the records 3 and 4 in the order of the
    // vector.
    EXPECT_EQ(written([&](GBytesArray& out) { writeRoleGuide(out, records); }), "0008000000020000000300000004");
}

TEST(LoginMessages, RepliesAreReadBehindTheirCommand) {
    // The hex holds no command: whoever receives a reply has read it already, and the reader
    // starts at the first field.
    GBytesArray story;
    story.writeBytes(fromHex("00000002 00000005"));
    story.setPosition(0);
    StoryEvent event = readStoryEvent(story);
    EXPECT_EQ(event.section, 2);
    EXPECT_EQ(event.step, 5);

    GBytesArray name;
    name.writeBytes(fromHex("0009e890a7e58c97e8beb0"));
    name.setPosition(0);
    EXPECT_EQ(readRandomName(name).name, "萧北辰");

    // The section is whole but only two of the step's four bytes are there, so the read must throw
    // instead of returning a half-filled event.
    GBytesArray cut;
    cut.writeBytes(fromHex("00000002 0000"));
    cut.setPosition(0);
    EXPECT_THROW(readStoryEvent(cut), MessageError);
}

}  // namespace
