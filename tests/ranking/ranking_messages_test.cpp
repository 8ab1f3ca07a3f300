// Module 20's layouts: the rankings kept from reply to reply, the all-server achievements and their screen order.
#include <gtest/gtest.h>

#include "framework/net/g_bytes_array.h"
#include "game/ranking/ranking_messages.h"

namespace {

// Builds a reply by hand: each writer returns the Wire itself through the comma expression, so a
// chain of calls spells the fields in the order in which they stand in the bytes.
struct Wire {
    Ref<GBytesArray> bytes = makeRef<GBytesArray>();
    Wire& i(int32_t v) { return bytes->writeInt(v), *this; }
    Wire& yes(bool v) { return bytes->writeBoolean(v), *this; }
    Wire& t(const std::string& v) { return bytes->writeUTF(v), *this; }
    // Writing leaves the position behind the last field, so it goes back to 0 before a reader gets
    // the bytes.
    GBytesArray& in() {
        bytes->setPosition(0);
        return *bytes;
    }
};

// A level reply: the count, then id, name and level for each entry, then the own line with rank,
// maxrank and own level. Levels fall from 100, so with n = 3 the entry at index 2 holds 98.
Wire levelList(int32_t n, int32_t rank, int32_t maxrank, int32_t own) {
    Wire w;
    w.i(n);
    for (int32_t k = 0; k < n; ++k) w.t("id" + std::to_string(k)).t("玩家" + std::to_string(k)).i(100 - k);
    w.i(rank).i(maxrank).i(own);
    return w;
}

TEST(RankingMessages, AShorterReplyLeavesOnlyItsEntriesAndAnUnrankedPlayerStaysAtMinusOne) {
    RankList list;
    Wire first = levelList(3, 2, 100, 99);
    readRankList(first.in(), list, false);
    ASSERT_EQ(list.entries.size(), 3U);
    EXPECT_EQ(list.entries[2].name, "玩家2");
    EXPECT_EQ(list.entries[2].Value, 98);
    EXPECT_EQ(list.rank, 2);

    // The same list object is read into again, so the reader must replace the three old entries
    // and not append to them. A rank of -1 is stored as it came.
    Wire second = levelList(1, -1, 100, 7);
    readRankList(second.in(), list, false);
    ASSERT_EQ(list.entries.size(), 1U);
    EXPECT_EQ(list.len, 1);
    EXPECT_EQ(list.rank, -1);
    EXPECT_EQ(list.maxrank, 100);
    EXPECT_EQ(list.Value, 7);

    // No entries: the own line is still read.
    Wire empty = levelList(0, 5, 50, 3);
    readRankList(empty.in(), list, false);
    EXPECT_TRUE(list.entries.empty());
    EXPECT_EQ(list.rank, 5);
    EXPECT_EQ(list.Value, 3);
}

TEST(RankingMessages, ThePowerListCarriesATitleBeforeThePowerAndANameInTheOwnLine) {
    Wire w;
    // With true as the third argument each entry has a title between name and power, and the own
    // line has a name before its power: here rank -1, maxrank 200, the name, then 1200.
    w.i(1).t("p1").t("阿强").t("幸存者").i(52000).i(-1).i(200).t("我").i(1200);
    RankList list;
    readRankList(w.in(), list, true);
    ASSERT_EQ(list.entries.size(), 1U);
    EXPECT_EQ(list.entries[0].extrname, "幸存者");
    EXPECT_EQ(list.entries[0].Value, 52000);
    EXPECT_EQ(list.name, "我");
    EXPECT_EQ(list.Value, 1200);
}

TEST(RankingMessages, AShortReplyThrowsAndKeepsTheList) {
    RankList list;
    Wire first = levelList(2, 1, 100, 99);
    readRankList(first.in(), list, false);
    Wire cut;
    // The count promises one entry, but the bytes stop before its number. The exception must come
    // before the list is touched, so the two entries of the first reply survive.
    cut.i(1).t("x").t("y");
    EXPECT_THROW(readRankList(cut.in(), list, false), MessageError);
    EXPECT_EQ(list.entries.size(), 2U);
}

AllServerAim aim(int32_t id, bool finish, bool collected, bool worshipped, bool mine) {
    AllServerAim a;
    a.id = id;
    a.isFinish = finish;
    a.isAllServerGetted = collected;
    a.isAward2Getted = worshipped;
    a.isMeAward1Finish = mine;
    return a;
}

TEST(RankingMessages, StatesAndScreenOrder) {
    using S = AllServerAim::State;
    // For a finished entry the player's own part decides: the finisher collects until
    // isAllServerGetted is set, anyone else worships until isAward2Getted is set, and after that
    // it is done.
    struct Case {
        AllServerAim entry;
        S state;
    };
    const Case cases[] = {
        {aim(1, false, false, false, false), S::Unfinished},
        {aim(2, true, false, false, true), S::ToCollect},
        {aim(3, true, true, false, true), S::Done},
        {aim(4, true, false, false, false), S::ToWorship},
        {aim(5, true, false, true, false), S::Done},
        // The finisher never worships, even with the worship award unclaimed.
        {aim(6, true, true, false, true), S::Done},
        {aim(7, false, false, false, false), S::Unfinished},
    };
    std::vector<AllServerAim> list;
    for (const Case& c : cases) {
        EXPECT_EQ(c.entry.state(), c.state) << c.entry.id;
        list.push_back(c.entry);
    }
    std::vector<int32_t> ids;
    for (const AllServerAim& a : arrangement(list)) ids.push_back(a.id);
    // The groups stand as ToCollect, ToWorship, Unfinished, Done. Within a group the incoming
    // order is kept: 1 before 7, and 3, 5, 6.
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 4, 1, 7, 3, 5, 6}));

    // Collecting moves the entry to the head of the done group.
    list = arrangement(list);
    // The head is now id 2, the only one to collect. Marked as collected it counts as done, and
    // since it stands before 3, 5 and 6 in the list passed in, it comes out ahead of them.
    list[0].isAllServerGetted = true;
    ids.clear();
    for (const AllServerAim& a : arrangement(list)) ids.push_back(a.id);
    EXPECT_EQ(ids, (std::vector<int32_t>{4, 1, 7, 2, 3, 5, 6}));
}

TEST(RankingMessages, AllServerAchievementsReadInWireOrder) {
    Wire w;
    w.i(1).i(9).i(12).t("首个百级").t("战队等级达到100").yes(true).yes(false).t("老兵").i(10010001).i(10010002);
    w.yes(false).yes(true);
    GBytesArray& in = w.in();
    const std::vector<AllServerAim> list = readServerAim(in);
    // Nothing may be left over: a reader that skips a field could still fill the earlier ones
    // correctly.
    EXPECT_EQ(in.bytesAvailable(), 0U);
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0].id, 9);
    EXPECT_EQ(list[0].imageId, 12);
    EXPECT_EQ(list[0].sAimname, "老兵");
    EXPECT_EQ(list[0].award1id, 10010001);
    EXPECT_EQ(list[0].award2id, 10010002);
    EXPECT_TRUE(list[0].isMeAward1Finish);
    EXPECT_EQ(list[0].state(), AllServerAim::State::ToCollect);
}

}  // namespace
