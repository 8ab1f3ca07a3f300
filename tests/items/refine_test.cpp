// The refining module's readers on hand-written bytes, the sacrifice order, and the combination's picks and
// one-click fill over a prepared item store.
#include <gtest/gtest.h>

#include <climits>

#include "framework/screens/system_prompt.h"
#include "game/data/data_rows.h"
#include "game/items/pack_ui_view.h"
#include "game/items/phagocytosis_handler.h"
#include "game/items/refine_messages.h"
#include "game/items/synthesis_ui_view.h"
#include "support/test_access.h"
#include "support/wire_bytes.h"

namespace {

// Checks refining on three levels: message readers and writer, the order of sacrifice targets, and
// the combination screen's picks. Message tests lay out bytes by hand in reading order, and zero
// bytes left over shows that reader and layout agree. Combination tests put records straight into
// the shared pack store and then drive the shared screen; both outlive a test, so the fixture
// resets them first.
struct Bytes : WireBytes<Bytes> {};

// The callback's answer and the held flag decide how far the reader goes: level and starUP for a
// held target, one isCan flag for one not held, nothing past the code for an unknown one.
TEST(RefineMessages, TheSacrificeAnswerReadsItsTailOnlyForAKnownTarget) {
    Bytes owned;
    owned.i8(5).i16(109).i32(9).flag(true).i32(12).i32(3);
    SacrificeResult r = readSacrificeResult(owned.in(), [](int32_t) { return true; });
    EXPECT_EQ(r.quality, 5);
    EXPECT_EQ(r.figure, 109);
    EXPECT_TRUE(r.isHave);
    EXPECT_EQ(r.level, 12);
    EXPECT_EQ(r.starUP, 3);
    EXPECT_EQ(owned.left(), 0u);

    Bytes fresh;
    fresh.i8(4).i16(105).i32(5).flag(false).flag(true);
    r = readSacrificeResult(fresh.in(), [](int32_t) { return true; });
    EXPECT_FALSE(r.isHave);
    EXPECT_EQ(r.isCan, std::optional<bool>(true));

    Bytes unknown;
    unknown.i8(4).i16(105).i32(77);
    r = readSacrificeResult(unknown.in(), [](int32_t) { return false; });
    EXPECT_FALSE(r.entryKnown);
    EXPECT_EQ(unknown.left(), 0u);
}

// Entries differ in length: the first is flagged as held and carries two numbers before its isCan
// flag, while the second goes straight from one flag to the next.
TEST(RefineMessages, TargetListsNeedsAndCostsReadWhole) {
    Bytes targets;
    targets.i32(2).i32(9).i16(9).flag(true).i32(7).i32(2).flag(true).i32(12).i16(12).flag(false).flag(false);
    const std::vector<SacrificeTarget> list = readSacrificeTargets(targets.in());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].level, 7);
    EXPECT_TRUE(list[0].isCan);
    EXPECT_FALSE(list[1].isHave);
    EXPECT_EQ(targets.left(), 0u);

    Bytes needs;
    needs.i32(1).i32(3).i16(3).flag(true).i32(1).i32(10060001).i16(216).i32(2).i32(5).i32(0);
    const TargetNeeds n = readTargetNeeds(needs.in());
    ASSERT_EQ(n.needItems.size(), 1u);
    EXPECT_EQ(n.needItems[0].numMax, 5);
    EXPECT_EQ(needs.left(), 0u);

    Bytes costs;
    costs.i32(0);
    EXPECT_TRUE(readEquipCosts(costs.in()).empty());
    Bytes bad;
    // The count promises three entries, but eight bytes follow, enough for one pair of level and
    // cost.
    bad.i32(3).i32(1).i32(1000);
    EXPECT_ANY_THROW(readEquipCosts(bad.in())) << "a count the bytes cannot hold";
}

TEST(RefineMessages, TheMixRequestWritesItsCountAndEverySlot) {
    Ref<GBytesArray> out = takeBytesArray();
    writeEquipMix(*out, 5, {20010001, 20010001, 20010003, 20010003, 20010004});
    out->setPosition(0);
    EXPECT_EQ(out->readShort(), 15);
    EXPECT_EQ(out->readByte(), 5);
    for (int32_t code : {20010001, 20010001, 20010003, 20010003, 20010004}) EXPECT_EQ(out->readInt(), code);
    EXPECT_EQ(out->bytesAvailable(), 0u);
}

TEST(Sacrifice, PossibleTargetsComeFirstAndNoTargetIsLost) {
    SacrificePet a, b, c, d;
    a.code = 1;
    b.code = 2;
    b.isCan = true;
    c.code = 3;
    d.code = 4;
    d.isCan = true;
    // Inside both groups the given order stays, so 1, 2, 3, 4 becomes 2, 4, 1, 3.
    const std::vector<SacrificePet*> ordered = PhagocytosisHandler::isCanSacrifice({&a, &b, &c, &d});
    std::vector<int32_t> codes;
    for (SacrificePet* p : ordered) codes.push_back(p->code);
    EXPECT_EQ(codes, (std::vector<int32_t>{2, 4, 1, 3}));
}

struct Combination : ::testing::Test {
    SynthesisUIView& screen = SynthesisUIView::getInstance();
    void SetUp() override {
        PackUIView::getInstance().updateData();
        screen.mix();
        screen.curTabIndex = SynthesisUIView::Equipment;
    }
    // Bypasses the message handler. The item list is an optional that updateData leaves unset, so
    // the first stack creates it. The code doubles as gameID, so stacks in one test need different
    // codes.
    void stack(int32_t code, int32_t counts, int32_t level, int32_t quality = 3, int32_t stuffType = 1) {
        auto& items = PackUIView::getInstance().data.items;
        if (!items) items.emplace();
        auto r = makeRef<ItemRecord>();
        r->gameID = r->code = code;
        r->counts = counts;
        r->mainType = 2;
        r->com_level = level;
        r->quality = quality;
        r->stuffType = stuffType;
        items->push_back(r);
    }
    std::vector<int32_t> slots() const { return {screen.newArray.begin(), screen.newArray.end()}; }
};

TEST_F(Combination, APickLimitsTheListToItsLevelUntilEverySlotIsEmpty) {
    stack(20010001, 3, 1);
    stack(20020002, 2, 2);
    stack(20060002, 9, 3, 6);
    EXPECT_EQ(screen.offered(true).size(), 2u) << "red is never offered";
    // The fourth pick finds all three pieces already in slots and changes nothing. The first
    // pick's level now rules the list, which drops the level 2 stack.
    for (int i = 0; i < 4; ++i) screen.pick(20010001);
    EXPECT_EQ(slots(), (std::vector<int32_t>{20010001, 20010001, 20010001, 0, 0})) << "a stack of 3 fills 3 slots";
    EXPECT_EQ(screen.offered(true).size(), 1u);
    // Emptying a slot does not move the others up; if it did, the calls for slots 1 and 2 would
    // leave one piece behind.
    screen.emptySlot(0);
    EXPECT_EQ(screen.com_level, 1) << "some slots still filled";
    screen.emptySlot(1);
    screen.emptySlot(2);
    EXPECT_EQ(screen.com_level, 0);
    EXPECT_EQ(screen.costText(), "0");
}

TEST_F(Combination, OneClickTakesTheLowestLevelWithFivePiecesAndKeepsHandPicks) {
    stack(20020001, 4, 1);
    stack(20010002, 3, 2);
    stack(20020002, 2, 2);
    // Level 1 has 4 pieces and is passed over; level 2 reaches five with 3 + 2, so the fill spans
    // two stacks.
    screen.oneClick();
    EXPECT_EQ(slots(), (std::vector<int32_t>{20010002, 20010002, 20010002, 20020002, 20020002}));
    EXPECT_EQ(screen.com_level, 2);
    screen.equipMoney = {{.com_level = 2, .money = 900}, {.com_level = 2, .money = 2000}};
    EXPECT_EQ(screen.costText(), "2000") << "the last entry of the level";
    // Clears slots and level so that two hand picks can fix the level at 1. Its 4 pieces cannot
    // fill five slots, so one-click keeps the picks and shows a toast.
    screen.mix();
    screen.pick(20020001);
    screen.pick(20020001);
    screen.oneClick();
    EXPECT_EQ(slots(), (std::vector<int32_t>{20020001, 20020001, 0, 0, 0})) << "four pieces of level 1 in all";
    EXPECT_NE(TestAccess::currentToast(SystemPrompt::getInstance()), nullptr);
    SystemPrompt::getInstance().dispose();
}

TEST_F(Combination, OneClickCountsHugeStacksFromTheServerWithoutOverflow) {
    stack(20010001, INT32_MAX, 1);
    stack(20020001, INT32_MAX, 1);
    // Together the stacks hold 4294967294 pieces, more than int32_t can represent, so the check
    // for five pieces must not rest on a plain 32-bit sum.
    screen.oneClick();
    EXPECT_EQ(screen.com_level, 1);
    EXPECT_EQ(slots(), std::vector<int32_t>(5, 20010001));
}

// Both stacks could fill five slots. Level 4 wins over level 1 here because the kind of piece is
// settled before the level.
TEST_F(Combination, TheRuneTabPrefersBadgesOfAnyLevelOverCrystals) {
    screen.curTabIndex = SynthesisUIView::Rune;
    stack(29000001, 5, 1, 3, 21);
    stack(28000002, 5, 4, 4, 10);
    screen.oneClick();
    EXPECT_EQ(screen.type, 1);
    EXPECT_EQ(screen.com_level, 4);
    EXPECT_EQ(slots(), std::vector<int32_t>(5, 28000002));
}

TEST_F(Combination, TheTabSetForTheNextOpeningChoosesTheOfferedStacks) {
    stack(20010001, 5, 1);
    stack(28000002, 5, 4, 4, 10);
    screen.openPackType(SynthesisUIView::Rune);
    EXPECT_EQ(screen.lastTabIndex, SynthesisUIView::Rune);
    const std::vector<Ref<ItemRecord>> runes = screen.offered(true);
    ASSERT_EQ(runes.size(), 1u);
    EXPECT_EQ(runes[0]->code, 28000002);
    screen.openPackType(SynthesisUIView::Equipment);
    const std::vector<Ref<ItemRecord>> equipment = screen.offered(true);
    ASSERT_EQ(equipment.size(), 1u);
    EXPECT_EQ(equipment[0]->code, 20010001);
}

}  // namespace
