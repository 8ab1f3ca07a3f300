// The inventory: the login snapshot, item and hero pushes, the orders, the lookups and the over-full prompt.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "framework/screens/system_prompt.h"
#include "game/data/description_text.h"
#include "game/items/pack_handler.h"
#include "game/items/pack_ui_view.h"
#include "platform/clock.h"
#include "platform/timers.h"
#include "support/test_access.h"
#include "support/wire_bytes.h"

namespace {

// Feeds hand-built messages to the pack handler and checks the records that the shared pack store
// then holds. The builder writes a whole hero block, so a test states just the fields it cares
// about. The fixture empties the store and sets a manual clock before each test, which lets the
// prompt and rebuild tests step through time exactly. Sorting and skill texts are checked by
// direct calls, without messages.
struct Bytes : WireBytes<Bytes> {
    // A hero block with the given keys, one attribute pair and one skill in the second slot.
    Bytes& hero(int code, int team, int level, int attributePairs = 1) {
        i32(code).i32(code * 10).i8(team).i16(level).text("5").text("99");
        i8(attributePairs);
        for (int i = 0; i < attributePairs; ++i) i32(i).i32(100 + i);
        i8(0);
        i32(1).flag(false).i32(0).i32(0).i32(0).i32(0).i32(5).i32(0).i32(0).flag(false);
        // An empty equipment slot is a lone zero, while a filled one adds a 16-bit image number
        // after its code. Writing that number for empty slots too would shift all that follows.
        for (int slot = 0; slot < 10; ++slot) slot == 0 ? i32(20010001).i16(7) : i32(0);
        i32(0).i32(301).i32(2).i32(10).i32(5).i8(0).i32(100);
        return i32(0).i32(0).i32(0).i32(0).i32(0);
    }
};

struct Store : ::testing::Test {
    PackUIView& pack = PackUIView::getInstance();
    void SetUp() override {
        platform::clock::setManual(1'700'000'000'000);
        pack.updateData();
        pack.openTab = 0;
    }
    void push(Bytes& message) { PackHandler::getInstance().receiveMessage(message.in()); }
    void itemAdd(int id) {
        Bytes m;
        m.i16(CommandConfig::CMD_PACKAGE_UPDATE).i8(ITEM_SEND_ADD).i32(id).i32(id).i32(1);
        push(m);
    }
    // Moving the clock runs no timer by itself; the tick afterwards fires those that have come
    // due.
    void wait(int64_t ms) {
        platform::clock::advance(ms);
        platform::timers::tick();
    }
};

TEST_F(Store, TheSnapshotLeavesOutEmptySlotsAndSetsInit) {
    Bytes m;
    // Five hero slots hold ids 1, 0, 2, 0, 3. A zero id has no block behind it, so the next slot
    // follows at once and three heroes remain. The two item slots work the same way.
    m.i32(5).i32(1).hero(1, -1, 10).i32(0).i32(2).hero(2, -1, 20).i32(0).i32(3).hero(3, -1, 30);
    m.i32(2).i32(0).i32(10020001).i32(10020001).i32(4);
    PackHandler::getInstance().reciveOpenPack(m.in());
    ASSERT_TRUE(pack.data.pets);
    EXPECT_EQ(pack.data.pets->size(), 3u);
    EXPECT_EQ(pack.data.items->size(), 1u);
    EXPECT_EQ(pack.findCodeCount(10020001), 4);
    EXPECT_EQ(pack.findCodeCount(1), 0);
    EXPECT_EQ(pack.data.init, 2);
    EXPECT_EQ(m.b->bytesAvailable(), 0u);
    const HeroRecord& hero = *pack.getDataObjectByID(2);
    ASSERT_EQ(hero.skill.size(), 1u) << "an empty first skill slot leaves one skill";
    EXPECT_EQ(hero.skill[0].id, 301);
    EXPECT_EQ(hero.equItemID[0].code, 20010001);
    EXPECT_EQ(hero.equItemID[0].imageID, 7);
}

TEST_F(Store, HeroOrderPutsTheLineUpFirstThenQualityStarsAndLevel) {
    auto hero = [](int id, int quality, int stars, int level, int team) {
        auto h = makeRef<HeroRecord>();
        *h = HeroRecord{};
        h->gameID = id;
        h->quality = quality;
        h->starUP = stars;
        h->level = level;
        h->isInTeam = team;
        return h;
    };
    // Hero 3 leads by its line-up place despite quality 2, then hero 4 by quality 6. The rest tie
    // on quality and stars, and levels 100, 45, 9 must compare as numbers: as text, 9 would come
    // first.
    std::vector<Ref<HeroRecord>> pets = {hero(1, 5, 3, 9, -1), hero(2, 5, 3, 45, -1), hero(3, 2, 1, 1, 0),
                                         hero(4, 6, 1, 1, -1), hero(5, 5, 3, 100, -1)};
    PackHandler::sortPackPetDataTeamAndQuality(pets);
    std::vector<int> order;
    for (const auto& h : pets) order.push_back(h->gameID);
    EXPECT_EQ(order, (std::vector<int>{3, 4, 5, 2, 1}));
}

TEST_F(Store, ItemPushesAddUpdateAndDelete) {
    itemAdd(10020001);
    Ref<ItemRecord> held = pack.findGoods(10020001);
    ASSERT_TRUE(held);
    Bytes update;
    update.i16(CommandConfig::CMD_PACKAGE_UPDATE).i8(ITEM_SEND_UPDATE).i32(10020001).i32(9);
    push(update);
    EXPECT_EQ(held->counts, 9) << "patched in place: a screen's Ref sees it";
    Bytes unknown;
    unknown.i16(CommandConfig::CMD_PACKAGE_UPDATE).i8(ITEM_SEND_UPDATE).i32(777).i32(9);
    push(unknown);
    EXPECT_EQ(pack.data.items->size(), 1u);
    Bytes del;
    del.i16(CommandConfig::CMD_PACKAGE_UPDATE).i8(ITEM_SEND_DEL).i32(10020001);
    push(del);
    EXPECT_TRUE(pack.data.items->empty());
}

TEST_F(Store, HeroPushesReadTheBlockOnlyForAHeldHero) {
    Bytes add;
    add.i16(CommandConfig::PET_PACKAGE_UPDATE).i8(PET_SEND_ADD).i32(7).hero(7, -1, 3, 3);
    push(add);
    Ref<HeroRecord> held = pack.getDataObjectByID(7);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Attribute.size(), 3u);
    Bytes update;
    update.i16(CommandConfig::PET_PACKAGE_UPDATE).i8(PET_SEND_UPDATE).i32(7).hero(7, 0, 4, 1);
    push(update);
    EXPECT_EQ(held->Attribute.size(), 1u) << "fewer pairs leave only the new ones";
    EXPECT_EQ(held->level, 4);
    EXPECT_EQ(pack.getDataIndexByCode(7), held);
}

TEST_F(Store, ExperiencePushesStayAlignedPastAnUnknownHero) {
    Bytes add;
    add.i16(CommandConfig::PET_PACKAGE_UPDATE).i8(PET_SEND_ADD).i32(7).hero(7, -1, 3);
    push(add);
    Bytes exp;
    exp.i16(CommandConfig::CMD_UPDATE_PET_EXP).i8(2);
    // Hero 99 is not in the store, yet its two texts and level must still be read, or the entry
    // for hero 7 would start at the wrong byte.
    exp.i32(99).text("1").text("2").i16(3);
    exp.i32(7).text("18446744073709551615").text("400").i16(12);
    push(exp);
    const HeroRecord& hero = *pack.getDataObjectByID(7);
    EXPECT_EQ(hero.exp, "18446744073709551615") << "experience stays decimal text";
    EXPECT_EQ(hero.maxExp, "400");
    EXPECT_EQ(hero.level, 12);
}

TEST_F(Store, APatchIsReadWholeBeforeTheRecordChanges) {
    Bytes add;
    add.i16(CommandConfig::PET_PACKAGE_UPDATE).i8(PET_SEND_ADD).i32(7).hero(7, -1, 3);
    push(add);
    Bytes cut;
    // The message breaks off after the first text, when a new power of 5000 and level 40 have
    // already been read. Neither may reach the record, which keeps level 3 and power 7 * 10 = 70.
    cut.i16(CommandConfig::UPDATE_PET_LEVEL_UP).i32(7).i32(5000).i16(40).text("1");
    EXPECT_THROW(push(cut), MessageError);
    EXPECT_EQ(pack.getDataObjectByID(7)->level, 3);
    EXPECT_EQ(pack.getDataObjectByID(7)->fightPower, 70);
}

TEST_F(Store, AnOverFullPackPromptsOncePerFiveSeconds) {
    for (int i = 0; i < 300; ++i) itemAdd(10000000 + i);
    SystemPrompt& prompt = SystemPrompt::getInstance();
    auto shown = [&prompt] { return TestAccess::currentToast(prompt) != nullptr; };
    EXPECT_FALSE(shown()) << "300 stacks are not too many";
    itemAdd(20000001);
    EXPECT_TRUE(shown());
    prompt.dispose();
    wait(2000);
    itemAdd(20000002);
    EXPECT_FALSE(shown()) << "suppressed";
    // This makes 6000 ms since the prompt that was shown, but 4000 since the suppressed one. The
    // prompt returns, so a suppressed attempt does not restart the five seconds.
    wait(4000);
    itemAdd(20000003);
    EXPECT_TRUE(shown());
    prompt.dispose();
}

TEST_F(Store, ABurstOfChangesOnTheOpenTabRebuildsOnceAfterTheLast) {
    pack.openTab = 1;
    pack.reload(2);
    EXPECT_FALSE(TestAccess::rebuildPending(pack)) << "gear changes leave the prop tab alone";
    pack.reload(1);
    // The second change comes at 400 ms and moves the rebuild from 1000 to 1400. At 1399 it is
    // still pending, and the last millisecond runs it.
    wait(400);
    pack.reload(1);
    wait(999);
    EXPECT_TRUE(TestAccess::rebuildPending(pack)) << "1000 ms after the second change, not the first";
    wait(1);
    EXPECT_FALSE(TestAccess::rebuildPending(pack));
    pack.openTab = 0;
    pack.reload(1);
    EXPECT_FALSE(TestAccess::rebuildPending(pack)) << "no screen, no rebuild";
}

TEST_F(Store, LogoutEmptiesTheInventory) {
    itemAdd(10020001);
    pack.updateData();
    // The list is unset here, unlike after a delete push, which leaves an empty list. Lookups must
    // cope with both.
    EXPECT_FALSE(pack.data.items);
    EXPECT_EQ(pack.data.init, 1);
    EXPECT_EQ(pack.findGoods(10020001), nullptr);
}

TEST(SkillText, FillsTheFirstXYAndZForTheLevel) {
    // A figure is its base plus its step for each level above the first, divided by 100: (1000 + 3
    // * 200) / 100 = 16. The second X stays as text.
    EXPECT_EQ(description_text::fillFigures("造成X点伤害，持续Y秒，X", 1000, 200, 300, 0, 0, 0, 4),
              "造成16点伤害，持续3秒，X");
    // (950 + 2 * 320) / 100 is 15.9, and the fraction is dropped, not rounded.
    EXPECT_EQ(description_text::fillFigures("X", 950, 320, 0, 0, 0, 0, 3), "15");
}

}  // namespace
