// The hero and player-base modules byte by byte: what each reply patches, the fields a reply leaves out, and the
// requests' field orders.
#include <gtest/gtest.h>

#include "framework/config/game_config.h"
#include "framework/net/command_config.h"
#include "framework/net/message_hanlder.h"
#include "framework/screens/system_prompt.h"
#include "game/heroes/attribute_handler.h"
#include "game/heroes/drop_tip.h"
#include "game/heroes/hero_star_up_tip.h"
#include "game/heroes/hero_ui_view.h"
#include "game/heroes/team_ui_view.h"
#include "game/heroes/xian_zhi_handler.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "support/wire_bytes.h"

namespace {

struct Bytes : WireBytes<Bytes> {};

// Every module reached here is a shared instance that outlives a single test. SetUp resets the
// pack, the request queue and the halo record; DropTip, HeroStarUPTip, HeroUIView and TitleUI are
// not reset, so a test that uses them writes the state it depends on itself.
struct Modules : ::testing::Test {
    PackUIView& pack = PackUIView::getInstance();
    void SetUp() override {
        pack.updateData();
        // Puts a new empty list in place, so heroes of an earlier test are gone. hero()
        // dereferences pets and needs this to have run.
        pack.data.pets.emplace();
        MessageHanlder::clearQueue();
        TeamUIView::getInstance().badgeData = HaloRecord{};
    }
    // Adds an owned hero and returns the same record the list holds, so what a handler patches
    // shows through the returned Ref. gameID and code share one number, so a reply finds the hero
    // by either key. A team of -1 means outside the line-up.
    Ref<HeroRecord> hero(int32_t id, int32_t team = -1) {
        auto h = makeRef<HeroRecord>();
        h->gameID = h->code = id;
        h->isInTeam = team;
        pack.data.pets->push_back(h);
        return h;
    }
    void pet(Bytes& m) {
        AttributeHandler::getInstance().receiveMessage(m.in());
        // A handler must consume a reply to its last byte even when it has nothing to patch, so
        // this check also covers the replies that are ignored.
        EXPECT_TRUE(m.readWhole());
    }
    void base(Bytes& m) {
        XianZhiHandler::getInstance().receiveMessage(m.in());
        EXPECT_TRUE(m.readWhole());
    }
    // The queued request's module and fields as ints after the command.
    static std::vector<int32_t> lastRequest(int& module, int& command, std::vector<int> widths) {
        // Takes the newest message. back() needs a non-empty queue, so callers that are not sure
        // of one assert it first.
        Ref<GBytesArray> m = MessageHanlder::bytesQueue().back();
        m->setPosition(0);
        module = m->readShort();
        command = m->readShort();
        std::vector<int32_t> values;
        // Width 1 reads a byte; any other width reads a four-byte int.
        for (int w : widths) values.push_back(w == 1 ? m->readByte() : m->readInt());
        // Fails when the widths leave bytes over, so a list of widths states the whole request,
        // and an empty list states that nothing follows the command.
        EXPECT_EQ(m->position(), m->length());
        return values;
    }
};

TEST_F(Modules, ALineUpReplyEntryWithoutAHeroHasNoPositionByte) {
    Ref<HeroRecord> a = hero(11, 0), b = hero(12, 1), leaving = hero(13, 2);
    Bytes m;
    // Reads as hero 12 at position 0, an empty entry, hero 11 at position 3, an empty entry.
    // Taking a position byte after a zero id would shift all that follows, and hero 11 would be
    // misread.
    m.i16(CommandConfig::PET_TEAM_CHANGE).i32(12).i8(0).i32(0).i32(11).i8(3).i32(0);
    pet(m);
    EXPECT_EQ(b->isInTeam, 0);
    EXPECT_EQ(a->isInTeam, 3);
    EXPECT_EQ(leaving->isInTeam, 2) << "a hero that left keeps its position until a push says otherwise";
    Bytes push;
    // The push is a count, then pairs of id and position. Nobody owns hero 99, yet its position
    // byte still has to be read.
    push.i16(CommandConfig::PET_TEAM_UPDATE).i8(2).i32(13).i8(-1).i32(99).i8(1);
    pet(push);
    EXPECT_EQ(leaving->isInTeam, -1);
    EXPECT_EQ(pack.data.pets->back()->gameID, 13) << "sorted again: the line-up first";
}

TEST_F(Modules, GearAndSparSlotsAreWrittenByTheirReplyIndex) {
    Ref<HeroRecord> h = hero(7);
    // Set beforehand so that the unload below can show which slot fields it leaves alone.
    h->equItemID[8].quality = 4;
    Bytes spar;
    // The reply's slot index counts from 1: 9 lands in equItemID[8].
    spar.i16(CommandConfig::CMD_GEMSTONE_EQUIP).i32(7).i8(9).i32(29000003).i16(31);
    pet(spar);
    EXPECT_EQ(h->equItemID[8].code, 29000003);
    EXPECT_EQ(h->equItemID[8].imageID, 31);
    Bytes off;
    off.i16(CommandConfig::PET_UNLOAD).i32(7).i8(9);
    pet(off);
    EXPECT_EQ(h->equItemID[8].code, 0);
    EXPECT_EQ(h->equItemID[8].imageID, -1);
    EXPECT_EQ(h->equItemID[8].quality, 4) << "the quality stays";
    // Out of range, or an unknown hero: read whole, nothing written.
    Bytes wide, stranger;
    wide.i16(CommandConfig::PET_EQUIP).i32(7).i8(11).i32(20010001).i16(3);
    stranger.i16(CommandConfig::PET_EQUIP).i32(8).i8(1).i32(20010001).i16(3);
    pet(wide);
    pet(stranger);
    // Slot 9 was emptied by the unload above, so a code other than 0 in any slot could only come
    // from one of the two ignored replies.
    for (const EquipSlot& slot : h->equItemID) EXPECT_EQ(slot.code, 0);
}

TEST_F(Modules, PartnerRepliesPatchBothHeroesByCode) {
    Ref<HeroRecord> partner = hero(21), main = hero(22);
    Bytes m;
    // Each hero takes six ints: its code, its petcode, then the four petothercode values. Hero 21
    // gets petcode 22; hero 22 gets petcode 0 and 21 in the third of its four places.
    m.i16(CommandConfig::PETOTHER_EQUIP).i32(21).i32(22).i32(0).i32(0).i32(0).i32(0);
    m.i32(22).i32(0).i32(0).i32(0).i32(21).i32(0);
    pet(m);
    EXPECT_EQ(partner->petcode, 22);
    EXPECT_EQ(main->petothercode, (std::vector<int32_t>{0, 0, 21, 0}));
}

TEST_F(Modules, StarUpCardsAndEvolutionState) {
    Ref<HeroRecord> h = hero(31);
    StarUpRecord& star = HeroStarUPTip::getInstance().heroData;
    // Four rows stand before the reply, which carries only types 1 and 13. Afterwards type 13 is
    // at index 1, so rows are found by their place in the reply and not by their earlier place.
    star.data = {{1, 1, 2}, {4, 1, 2}, {10, 1, 2}, {13, 1, 2}};
    Bytes up;
    up.i16(CommandConfig::PET_UP_QIAN_LEVEL).i8(2).i32(1).i32(100).i32(120).i32(13).i32(50).i32(61);
    pet(up);
    ASSERT_EQ(star.data.size(), 2u) << "only the reply's own entries";
    EXPECT_EQ(star.data[1].type, 13);
    EXPECT_EQ(star.data[1].newVale, 61);
    HeroStarUPTip::getInstance().dispose();

    Bytes cards;
    // The needed count comes before the owned one here, the reverse of CMD_VIEW_EVOLVE, where the
    // owned count comes first.
    cards.i16(CommandConfig::PET_USE_QIAN_CARD).i32(5).i32(2);
    pet(cards);
    EXPECT_EQ(DropTip::getInstance().obj.cardNeed, 5);
    EXPECT_EQ(DropTip::getInstance().obj.cardNum, 2);

    Bytes none, state;
    // No hero has id -1, so the flag and level are read and dropped.
    none.i16(CommandConfig::PET_UPDATE_QIANSTAT).i32(-1).flag(true).i32(9);
    state.i16(CommandConfig::PET_UPDATE_QIANSTAT).i32(31).flag(true).i32(40);
    pet(none);
    EXPECT_FALSE(h->isEvolution);
    pet(state);
    EXPECT_TRUE(h->isEvolution);
    EXPECT_EQ(h->evolutionCurLV, 40);
}

TEST_F(Modules, HaloRepliesWriteOnlyWhatTheyCarry) {
    HaloRecord& halo = TeamUIView::getInstance().badgeData;
    Bytes early;
    early.i16(CommandConfig::CMD_EQUIP_HALO).i32(1).flag(true).i32(30010001).i32(5).i32(2);
    base(early);
    EXPECT_TRUE(halo.AllData.empty()) << "before any view reply nothing changes";

    Bytes view;
    view.i16(CommandConfig::CMD_VIEW_HALO).i8(3);
    // A row is slot, opening level and a flag; the code and two more ints follow only when the
    // flag is true. Rows 2 and 3 therefore end at the flag. Slot 1 is AllData[0].
    view.i32(1).i32(10).flag(true).i32(30010001).i32(5).i32(2);
    view.i32(2).i32(20).flag(false);
    view.i32(3).i32(50).flag(false);
    base(view);
    ASSERT_EQ(halo.AllData.size(), 3u);
    EXPECT_EQ(halo.len, 3);
    EXPECT_EQ(halo.AllData[1].openLevel, 20);

    Bytes empty;
    // With a false flag no code follows, so the old one stays in the record. Code that reads a
    // halo must look at isHave before trusting its code.
    empty.i16(CommandConfig::CMD_EQUIP_HALO).i32(1).flag(false);
    base(empty);
    EXPECT_FALSE(halo.AllData[0].isHave);
    EXPECT_EQ(halo.AllData[0].code, 30010001) << "an empty report keeps the earlier code";
    Bytes off;
    off.i16(CommandConfig::CMD_UNLOAD_HALO).i32(1);
    base(off);
    EXPECT_EQ(halo.AllData[0].code, -1);
    Bytes outside;
    // Slot 4 lies past the three rows; the reply must still be read to its end without touching a
    // row.
    outside.i16(CommandConfig::CMD_UNLOAD_HALO).i32(4);
    base(outside);
}

TEST_F(Modules, AMaterialsSourcesKeepTheHerosCardCounts) {
    DropRecord& drop = DropTip::getInstance().obj;
    Bytes forHero;
    // Type 1 carries four ints after the name, among them heroEvolve 10, cardNum 3 and cardNeed 8.
    // The type 2 reply below stops at the name, so those fields keep these values.
    forHero.i16(CommandConfig::CMD_VIEW_EVOLVE).i32(0).i32(1).i16(5).text("甲").i32(10).i32(20).i32(3).i32(8);
    base(forHero);
    EXPECT_EQ(drop.cardNum, 3);
    EXPECT_EQ(drop.cardNeed, 8);
    Bytes material;
    material.i16(CommandConfig::CMD_VIEW_EVOLVE).i32(0).i32(2).i16(6).text("进化石");
    base(material);
    EXPECT_EQ(drop.type, 2);
    EXPECT_EQ(drop.name, "进化石");
    EXPECT_EQ(drop.cardNum, 3);
    EXPECT_EQ(drop.heroEvolve, 10);
    EXPECT_TRUE(drop.AllData.empty());
    EXPECT_EQ(DropTip::getInstance().initState, 0) << "an empty list opens no board";
}

TEST_F(Modules, RequestsInTheirFieldOrders) {
    int module = 0, command = 0;
    AttributeHandler::getInstance().sendSparItem(5, 29000001, 23);
    // The last argument travels first, as a byte, and the hero id last. sendInstallItem keeps its
    // argument order and ends with the byte.
    EXPECT_EQ(lastRequest(module, command, {1, 4, 4}), (std::vector<int32_t>{23, 29000001, 5}));
    EXPECT_EQ(module, CommandConfig::TYPE_PET);
    EXPECT_EQ(command, CommandConfig::CMD_GEMSTONE_EQUIP);
    AttributeHandler::getInstance().sendInstallItem(5, 20010001, 1);
    EXPECT_EQ(lastRequest(module, command, {4, 4, 1}), (std::vector<int32_t>{5, 20010001, 1}));
    AttributeHandler::getInstance().sendTeamChange({3, 0, 1, 2, 7, 0});
    // Empty places go out as full zero ints, so the request has six fields however many heroes are
    // set.
    EXPECT_EQ(lastRequest(module, command, {4, 4, 4, 4, 4, 4}), (std::vector<int32_t>{3, 0, 1, 2, 7, 0}));
    EXPECT_EQ(command, CommandConfig::PET_TEAM_CHANGE);
    XianZhiHandler::getInstance().sendGuangZhuang(30010002, 2);
    EXPECT_EQ(lastRequest(module, command, {4, 4}), (std::vector<int32_t>{30010002, 2}));
    EXPECT_EQ(module, CommandConfig::TYPE_PLAYERBASE);
    MessageHanlder::clearQueue();
}

TEST_F(Modules, AnEvolutionCardGoesToTheHeroTheSourcesWereAskedFor) {
    // Two different heroes, so the id in the request tells which of them was chosen.
    Ref<HeroRecord> shown = hero(1), asked = hero(7);
    HeroUIView::getInstance().data = shown;
    DropTip& drop = DropTip::getInstance();
    drop.obj.AllData = {DropSource{.drop_type = GameConfig::FUN_UPCARD, .drop_id = 0}};
    struct Case {
        const char* road;
        bool fromHeroScreen;
        int32_t askedCode;
        // The first case also sets askedCode 7 but expects hero 1: coming from the hero screen
        // outweighs the code asked about.
        std::vector<int32_t> sent;  // the hero gameID of the card request, none when nothing goes out
    } cases[] = {{"the hero screen: the hero on show", true, 7, {1}},
                 {"the sacrifice screen: the owned hero asked about", false, 7, {7}},
                 {"the sacrifice screen: a code that is no owned hero", false, 30010001, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        // Cleared for each case, so the queue holds only what this go() sent.
        MessageHanlder::clearQueue();
        drop.askedFromHeroScreen = c.fromHeroScreen;
        drop.askedCode = c.askedCode;
        drop.go(0);
        if (c.sent.empty()) {
            EXPECT_TRUE(MessageHanlder::bytesQueue().empty());
            continue;
        }
        ASSERT_FALSE(MessageHanlder::bytesQueue().empty());
        int module = 0, command = 0;
        EXPECT_EQ(lastRequest(module, command, {4}), c.sent);
        EXPECT_EQ(module, CommandConfig::TYPE_PET);
        EXPECT_EQ(command, CommandConfig::PET_USE_QIAN_CARD);
    }
}

TEST_F(Modules, TheSourcesListLeadsOnlyWhereAHeroOrMaterialComesFrom) {
    // The world boss opens at level 40; the player stands at 20.
    PlayerRecord& player = TitleUI::getInstance().data;
    player.expLevel = 20;
    // Only the world boss has an unlock entry. The shop and recruitment have none, and their
    // requests still go out.
    player.funcs = std::vector<UnlockEntry>{{.code = GameConfig::FUN_WORLDBOSS, .openLevel = 40}};
    DropTip& drop = DropTip::getInstance();
    struct Case {
        const char* what;
        int32_t dropType;
        int module, command;  // the request that goes out, 0 for none
    } cases[] = {
        {"a locked world boss: only the toast", GameConfig::FUN_WORLDBOSS, 0, 0},
        {"the shop", GameConfig::FUN_SHOP, CommandConfig::TYPE_VALUEADD, 1},
        {"recruitment", GameConfig::FUN_CALL, CommandConfig::TYPE_HUANLING, 1},
        {"the arena is no source", GameConfig::FUN_PVP, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageHanlder::clearQueue();
        drop.obj.AllData = {DropSource{.drop_type = c.dropType, .drop_id = 0}};
        drop.go(0);
        if (c.module == 0) {
            EXPECT_TRUE(MessageHanlder::bytesQueue().empty());
            continue;
        }
        ASSERT_FALSE(MessageHanlder::bytesQueue().empty());
        int module = 0, command = 0;
        // No widths: these requests must consist of module and command alone.
        lastRequest(module, command, {});
        EXPECT_EQ(module, c.module);
        EXPECT_EQ(command, c.command);
    }
    // player refers to the shared record and SetUp does not restore it, so level 20 and the lock
    // would otherwise carry over into later tests.
    player = PlayerRecord{};
    MessageHanlder::clearQueue();
}

}  // namespace
