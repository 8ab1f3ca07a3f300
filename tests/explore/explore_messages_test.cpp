// The exploration module's wire: the readers on hand-made bytes, the requests' layouts, and the sandbox's replies read
// whole by the client's readers, with the sandbox's rules of a start, the hourly rewards and a collection.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "game/explore/explore_boss_view.h"
#include "game/explore/explore_messages.h"
#include "game/fight/engine/attack_record.h"
#include "sandbox/modules.h"
#include "support/sandbox_replies.h"

namespace {

using C = CommandConfig;

// Turns written fields into a buffer a reader can take. The position goes back to 0 because the
// write leaves it behind the last byte, where nothing is left to read.
Ref<GBytesArray> bytesOf(const sandbox::FieldWriter& w) {
    Ref<GBytesArray> in = takeBytesArray();
    in->writeBytes(w.bytes());
    in->setPosition(0);
    return in;
}

// A buffer cut short by one byte.
Ref<GBytesArray> cut(const sandbox::FieldWriter& w) {
    std::vector<uint8_t> bytes = w.bytes();
    // The vector is a copy, so the writer stays whole and can serve bytesOf() as well. It must
    // hold at least one byte, since pop_back() on an empty vector is undefined.
    bytes.pop_back();
    Ref<GBytesArray> in = takeBytesArray();
    in->writeBytes(bytes);
    in->setPosition(0);
    return in;
}

TEST(ExploreMessages, OnlyAnExploringRegionCarriesATimeAndHeroes) {
    sandbox::FieldWriter w;
    // The head is the double flag, the layer and the number of regions. Layer and count are both 4
    // here, but they are separate fields.
    w.flag(true).i32(4).i32(4);
    w.i32(11).i32(1);                                  // idle: id and state only
    w.i32(12).i32(2).i32(3600).i32(5);                 // exploring with five heroes
    for (int32_t code : {1, 2, 3, 4, 5}) w.i32(code);  // the fifth has no place, but is read
    w.i32(13).i32(3);                                  // ended
    w.i32(14).i32(2).i32(59).i32(1).i32(9);            // a fourth region, read whole too
    Ref<GBytesArray> in = bytesOf(w);
    const JungleViewWire v = readJungleView(*in);
    // Nothing left over shows that the reader took exactly the fields written. A time or hero
    // count wrongly read for an idle or ended region would shift all that follows.
    EXPECT_EQ(in->bytesAvailable(), 0u);
    EXPECT_TRUE(v.isDouble);
    EXPECT_EQ(v.curLayer, 4);
    ASSERT_EQ(v.jungle.size(), 4u);
    EXPECT_EQ(v.jungle[0].jungleID, 11);
    EXPECT_TRUE(v.jungle[0].codes.empty());
    EXPECT_EQ(v.jungle[1].timeCD, 3600);
    EXPECT_EQ(v.jungle[1].codes, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(v.jungle[2].jungleState, 3);
    EXPECT_EQ(v.jungle[3].codes, std::vector<int32_t>{9});
    // The missing byte belongs to the last hero code, 9, so the reader finds three bytes where it
    // needs four and must throw instead of returning a partial view.
    EXPECT_THROW(readJungleView(*cut(w)), MessageError);
    // A count the bytes cannot hold fails before it allocates.
    sandbox::FieldWriter wild;
    // The count claims 100000000 regions with no byte behind it.
    wild.flag(false).i32(0).i32(100000000);
    EXPECT_THROW(readJungleView(*bytesOf(wild)), MessageError);
}

TEST(ExploreMessages, CurrencyCellsAreEightBytesAndOthersAWholeRewardEntry) {
    sandbox::FieldWriter w;
    w.i32(3599).i32(3);
    // Ids 1 and 2 are currencies: the id and an amount, and no more.
    w.i32(1).i32(500);
    w.i32(2).i32(20);
    // Any other id, here 7, is followed by image, name, quality, item code and count. The reader
    // must choose the layout by the id, since the cell carries no length.
    w.i32(7).i16(219).text("扫荡券").i8(2).i32(10020014).i32(3);
    Ref<GBytesArray> in = bytesOf(w);
    const JungleRewardRecord r = readJungleReward(*in);
    EXPECT_EQ(in->bytesAvailable(), 0u);
    EXPECT_EQ(r.getTimeCD, 3599);
    EXPECT_EQ(r.itemSize, 3);
    ASSERT_EQ(r.item.size(), 3u);
    EXPECT_EQ(r.item[1].num, 20);
    EXPECT_EQ(r.item[2].imageID, 219);
    EXPECT_EQ(r.item[2].itemName, "扫荡券");
    EXPECT_EQ(r.item[2].itemQuality, 2);
    EXPECT_EQ(r.item[2].itemCode, 10020014);
    EXPECT_EQ(r.item[2].itemNum, 3);
    // The head takes 8 bytes and each currency 8. The last cell takes 26: id 4, image 2, text
    // length 2, text 9 (three characters of three UTF-8 bytes), quality 1, code 4 and count 4.
    // That makes 50 in all.
    EXPECT_EQ(w.bytes().size(), 8u + 8 + 8 + 4 + 2 + 2 + 9 + 1 + 4 + 4);
    EXPECT_THROW(readJungleReward(*cut(w)), MessageError);
}

TEST(ExploreMessages, TheLordAndTheSetUpReadInWireOrder) {
    sandbox::FieldWriter lord;
    lord.flag(true).i32(2).text("尸潮领主").i16(203).text("描述");
    const ExploreBossState b = readJungleBoss(*bytesOf(lord));
    EXPECT_TRUE(b.isFinish);
    EXPECT_EQ(b.layerNum, 2);
    EXPECT_EQ(b.name, "尸潮领主");
    EXPECT_EQ(b.bossRole, 203);
    EXPECT_EQ(b.desp, "描述");

    // No fighters; the drops: an empty place with no count, an unknown code whose count is still read, seven.
    sandbox::FieldWriter s;
    s.i32(2).i32(7).i16(3).i32(90).i32(1).i32(100).i8(0).i8(0).i8(0).i8(0);
    // The drop count is one byte and counts places, not items. An empty place is a lone code 0, so
    // reading a count after it would swallow the next code.
    s.i8(3).i32(0).i32(99999999).i32(3).i32(10020001).i32(7);
    Ref<GBytesArray> in = bytesOf(s);
    const JungleFightSetup f = readJungleFightSetup(*in);
    EXPECT_EQ(in->bytesAvailable(), 0u);
    EXPECT_EQ(f.waveCount, 2);
    EXPECT_EQ(f.pointID, 7);
    EXPECT_EQ(f.mapIndex, 3);
    EXPECT_EQ(f.timeLimit, 90);
    EXPECT_EQ(f.limitT, 1);
    EXPECT_EQ(f.fightPlayerRate, 100);
    // Three places give two drops, because the empty one is left out. Index 0 is therefore the
    // second place on the wire.
    ASSERT_EQ(f.drops.size(), 2u);
    EXPECT_EQ(f.drops[0].code, 99999999);
    EXPECT_EQ(f.drops[0].count, 3);
    EXPECT_EQ(f.drops[1].count, 7);
    EXPECT_THROW(readJungleFightSetup(*cut(s)), MessageError);
}

TEST(ExploreMessages, RequestsCarryTheCommandThenTheirFields) {
    Ref<GBytesArray> out = takeBytesArray();
    // The codes 5 and 1 are out of order on purpose of the check: they must go out as given, not
    // sorted.
    writeBeginJungle(*out, 2, {5, 1});
    out->setPosition(0);
    EXPECT_EQ(out->readShort(), C::JUNGLE_START_DAYE);
    // The two equal ints are different fields, first the region's id and then the number of
    // heroes.
    EXPECT_EQ(out->readInt(), 2);
    EXPECT_EQ(out->readInt(), 2);
    EXPECT_EQ(out->readInt(), 5);
    EXPECT_EQ(out->readInt(), 1);
    EXPECT_EQ(out->bytesAvailable(), 0u);

    Ref<GBytesArray> award = takeBytesArray();
    AttackRecord hero;
    hero.code = 3;
    hero.SurplusOutput = 70;
    writeJungleFightAward(*award, 2, {hero}, 250, 31000);
    award->setPosition(0);
    EXPECT_EQ(award->readShort(), C::JUNGLE_FIGHT_AWARD);
    EXPECT_EQ(award->readByte(), 2) << "the result comes first, as a byte";
    EXPECT_EQ(award->readInt(), 1);
    EXPECT_EQ(award->readInt(), 3);
    // A hero's block is eleven ints: the code, these nine, and SurplusOutput at the end. A field
    // added to the block moves everything after it.
    for (int i = 0; i < 9; ++i) award->readInt();
    EXPECT_EQ(award->readInt(), 70);
    EXPECT_EQ(award->readInt(), 250);
    EXPECT_EQ(award->readInt(), 31000);
    EXPECT_EQ(award->bytesAvailable(), 0u);

    Ref<GBytesArray> region = takeBytesArray();
    writeJungleRegion(*region, C::JUNGLE_ACHIEVE_AWARD, 3);
    // Two bytes of command and four of region id. The command is a parameter, so requests that
    // name just a region can share this layout.
    EXPECT_EQ(region->length(), 6u);
}

// ---- the sandbox's side

struct ExploreServer : SandboxReplies {
    // A fixed time in seconds. The tests set the clock to offsets from it, so their results don't
    // depend on the real time.
    static constexpr int64_t NOW = 1785549600;

    void SetUp() override {
        server.account("veteran").player = sandbox::veteranPlayer();
        server.setClock(NOW);
    }
    // Returns a reference into the server's state, so a test can change the rules before a request
    // and look at the result after it.
    sandbox::ExploreSandbox& state() { return sandbox::exploreState(server, "veteran"); }
    // One request; every reply of the exploration module, in order.
    std::vector<SandboxReply> ask(int command, const sandbox::FieldWriter& fields = {}) {
        std::vector<SandboxReply> replies;
        // The base's ask() is named in full because this one hides it. Replies of other modules
        // are dropped, so sizes and at(0) in the tests count exploration replies only.
        for (const SandboxReply& r : SandboxReplies::ask(sandbox::handleExploreModule, command, fields)) {
            if (r.module == C::TYPE_JUNGLEOUT) replies.push_back(r);
        }
        return replies;
    }
    // Gives null when no reply has the command. The pointer leads into the vector passed in, so
    // that vector must outlive it.
    static const SandboxReply* find(const std::vector<SandboxReply>& replies, int command) {
        return findReply(replies, C::TYPE_JUNGLEOUT, command);
    }
};

TEST_F(ExploreServer, EveryReplyReadsWhole) {
    const std::vector<SandboxReply> view = ask(C::JUNGLE_DAYE_VIEW);
    ASSERT_EQ(view.size(), 1u);
    const JungleViewWire v = readJungleView(*view[0].body);
    EXPECT_EQ(view[0].body->bytesAvailable(), 0u);
    ASSERT_EQ(v.jungle.size(), 3u);
    EXPECT_EQ(v.jungle[2].jungleState, 2);
    // The third region is already out at NOW with one hour left, which the reward and collection
    // checks build on.
    EXPECT_EQ(v.jungle[2].timeCD, 3600);
    EXPECT_EQ(v.jungle[2].codes, std::vector<int32_t>{5});

    const std::vector<SandboxReply> rewards = ask(C::JUNGLE_SEND_PET_AWARD, sandbox::FieldWriter().i32(3));
    const JungleRewardRecord r = readJungleReward(*rewards.at(0).body);
    EXPECT_EQ(rewards[0].body->bytesAvailable(), 0u);
    // The 23 hours gone are whole ones, so the next reward is a full hour away.
    EXPECT_EQ(r.getTimeCD, 3600);
    ASSERT_EQ(r.item.size(), 3u);
    EXPECT_EQ(r.item[0].num, 23 * 500 * 2) << "23 hours, doubled";

    const std::vector<SandboxReply> lord = ask(C::JUNGLE_VIEW_BOSS);
    readJungleBoss(*lord.at(0).body);
    EXPECT_EQ(lord[0].body->bytesAvailable(), 0u);

    const std::vector<SandboxReply> fight = ask(C::JUNGLE_FIGHT);
    const JungleFightSetup s = readJungleFightSetup(*fight.at(0).body);
    EXPECT_EQ(fight[0].body->bytesAvailable(), 0u);
    EXPECT_EQ(s.heroes.size(), 4u);
    EXPECT_EQ(s.drops.size(), 2u);
}

TEST_F(ExploreServer, AStartTakesOwnedFreeHeroesOnlyAndIsAnsweredWithTheView) {
    struct Case {
        int32_t region;
        std::vector<int32_t> codes;
        bool taken;
    };
    // The cases share one server and run in this order. The last is refused only because the one
    // before it sent hero 1 out; its region 2 is still free.
    const std::vector<Case> cases = {
        {1, {}, false},               // nobody
        {1, {1, 2, 3, 4, 1}, false},  // five
        {1, {1, 1}, false},           // twice the same
        {1, {77}, false},             // not owned
        {1, {5}, false},              // out on the third region
        {3, {1}, false},              // a busy region
        {1, {2, 1}, true},
        {2, {1}, false},  // now out on the first
    };
    for (const Case& c : cases) {
        sandbox::FieldWriter w;
        w.i32(c.region).i32(static_cast<int32_t>(c.codes.size()));
        for (int32_t code : c.codes) w.i32(code);
        const std::vector<SandboxReply> replies = ask(C::JUNGLE_START_DAYE, w);
        // A start that is taken brings both the confirmation and the view, and a refused one
        // brings neither.
        EXPECT_EQ(find(replies, C::JUNGLE_START_DAYE) != nullptr, c.taken) << c.region << " " << c.codes.size();
        EXPECT_EQ(find(replies, C::JUNGLE_DAYE_VIEW) != nullptr, c.taken);
    }
    EXPECT_EQ(state().regions[0].heroes, (std::vector<int32_t>{2, 1}));
}

TEST_F(ExploreServer, RewardsComeByTheWholeHourAndAnEndedRegionIsFreedByItsCollection) {
    // Without doubling an hour is worth 500 coins, which keeps the sums below plain.
    state().isDouble = false;
    ask(C::JUNGLE_START_DAYE, sandbox::FieldWriter().i32(1).i32(1).i32(2));
    server.setClock(NOW + 3599);
    // At 3599 seconds the first hour is one second short, so there is no cell at all, not a cell
    // of zero.
    EXPECT_EQ(readJungleReward(*ask(C::JUNGLE_SEND_PET_AWARD, sandbox::FieldWriter().i32(1)).at(0).body).item.size(),
              0u);
    server.setClock(NOW + 2 * 3600 + 10);
    const JungleRewardRecord two =
        readJungleReward(*ask(C::JUNGLE_SEND_PET_AWARD, sandbox::FieldWriter().i32(1)).at(0).body);
    // 7210 seconds have passed since the start. The third hour is full at 10800, which leaves
    // 3590, and the two whole hours give 2 * 500 = 1000 coins.
    EXPECT_EQ(two.getTimeCD, 3590);
    EXPECT_EQ(two.item.at(0).num, 1000);
    const int32_t coins = server.account("veteran").player.money;
    const std::vector<SandboxReply> collected = ask(C::JUNGLE_ACHIEVE_AWARD, sandbox::FieldWriter().i32(1));
    EXPECT_EQ(server.account("veteran").player.money, coins + 1000);
    ASSERT_TRUE(find(collected, C::JUNGLE_SEND_PET_AWARD));
    EXPECT_EQ(readJungleReward(*find(collected, C::JUNGLE_SEND_PET_AWARD)->body).item.size(), 0u)
        << "the partial hour stays";
    // The third region ended an hour ago: its collection frees it and answers with the view.
    server.setClock(NOW + 2 * 3600);
    const std::vector<SandboxReply> ended = ask(C::JUNGLE_ACHIEVE_AWARD, sandbox::FieldWriter().i32(3));
    // A region still exploring answers its collection with the reward board, as above. One that
    // has ended answers with the regions, since its heroes are free again.
    ASSERT_TRUE(find(ended, C::JUNGLE_DAYE_VIEW));
    const JungleViewWire v = readJungleView(*find(ended, C::JUNGLE_DAYE_VIEW)->body);
    // State 1 is idle, so the region can take a new start at once instead of staying in the ended
    // state 3.
    EXPECT_EQ(v.jungle[2].jungleState, 1);
    EXPECT_TRUE(state().regions[2].heroes.empty());
}

}  // namespace
