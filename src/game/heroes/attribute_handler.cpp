/*
 * Sends the hero requests and applies the replies. Each send method hands a writer to the send
 * template, which fills a byte array and sends it under TYPE_PET; no record changes until the
 * reply comes. receiveMessage reads the command, decodes the body, patches the hero records found
 * through PackUIView and then refreshes the boards that draw from them. Its cases leave by break,
 * never by return, so that the loading overlay is hidden at the end whatever the message held.
 */
#include "game/heroes/attribute_handler.h"

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/screens/navigate_manager.h"
#include "game/data/data_config.h"
#include "game/heroes/attribute_messages.h"
#include "game/heroes/clothes_tip.h"
#include "game/heroes/drop_tip.h"
#include "game/heroes/hero_links.h"
#include "game/heroes/hero_skill_tip.h"
#include "game/heroes/hero_star_up_tip.h"
#include "game/heroes/hero_ui_view.h"
#include "game/heroes/hero_value_tip.h"
#include "game/heroes/partner_ui_view.h"
#include "game/heroes/replace_tip.h"
#include "game/heroes/spar_tips.h"
#include "game/heroes/team_ui_view.h"
#include "game/items/pack_handler.h"
#include "game/items/pack_tip.h"
#include "game/items/pack_ui_view.h"

namespace {
// Replies number the slots 1 to 10; they map to elements 0 to 9 of equItemID.
constexpr int SLOTS = 10;
// Reply slots 7 to 10 are the spar slots, 1 to 6 the gear slots.
constexpr int FIRST_SPAR_REPLY_SLOT = 7;
constexpr int TEAM_ENTRIES = 4;
constexpr int TEAM_HELP_ENTRIES = 6;

// Takes any callable that accepts a GBytesArray reference. The writer puts the command short in
// itself; only the module type is added here.
template <class Write>
void send(Write write) {
    Ref<GBytesArray> out = takeBytesArray();
    write(*out);
    MessageHanlder::sendMessage(CommandConfig::TYPE_PET, out);
}

Ref<HeroRecord> heroByID(int32_t gameID) {
    return PackUIView::getInstance().getDataObjectByID(gameID);
}

void applyPartner(const PartnerBlock& block) {
    // Partner blocks name their hero by code, not by gameID; a code with no record is skipped.
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataIndexByCode(block.code);
    if (!hero) return;
    PackHandler::Partnerdata(*hero, block.petcode, block.petothercode);
}

void applyPositions(const std::vector<TeamPosition>& positions) {
    for (const TeamPosition& p : positions) {
        // A gameID of 0 marks an entry without a hero, so there is no record to patch.
        if (p.gameID == 0) continue;
        if (Ref<HeroRecord> hero = heroByID(p.gameID)) hero->isInTeam = p.position;
    }
}

void sortHeroes() {
    // pets can be null, and then there is nothing to sort.
    if (auto& pets = PackUIView::getInstance().data.pets) PackHandler::sortPackPetDataTeamAndQuality(*pets);
}

// The hero screen follows the changed hero: its gear is drawn again, then the spar or attribute panel opens.
void afterSlotChange(const Ref<HeroRecord>& hero, int32_t slot, bool sparBoardForSparSlot) {
    // The screen takes the hero and redraws its gear even while closed; only opening a panel
    // depends on isOpen.
    HeroUIView& screen = HeroUIView::getInstance();
    screen.data = hero;
    screen.disposeClothes();
    screen.setClothes();
    if (!screen.isOpen()) return;
    // Slot 8 opens the spar board when the flag is true; slot 8 with the flag false, or slot 3
    // with either, shows the attribute panel.
    if (sparBoardForSparSlot && slot >= FIRST_SPAR_REPLY_SLOT) {
        SparTips::getInstance().init();
    } else {
        // The gear slot's tap left every tab dark; the board that opens now is the attribute tab's.
        HeroValueTip::getInstance().initData(hero);
        screen.showValueTab();
    }
}

void writeSlot(HeroRecord& hero, const SlotChange& change) {
    // The slot is one-based, so slot 7 is element 6. Nothing is checked here: callers must pass
    // slotInRange first.
    EquipSlot& entry = hero.equItemID[static_cast<size_t>(change.slot - 1)];
    entry.code = change.code;
    entry.imageID = change.imageID;
    // A code without an item row leaves the entry's former quality in place.
    if (const TemplateData* row = DataConfig::getItemData(change.code)) entry.quality = row->quality;
}

bool slotInRange(int32_t slot) {
    // Slot 0 must be refused, because 0 - 1 cast to size_t becomes a huge index.
    return slot >= 1 && slot <= SLOTS;
}
}  // namespace

AttributeHandler& AttributeHandler::getInstance() {
    static AttributeHandler instance;
    return instance;
}

void AttributeHandler::sendInstallItem(int32_t hero, int32_t item, int32_t slot) {
    send([&](GBytesArray& out) { writeInstallItem(out, hero, item, slot); });
}
void AttributeHandler::sendUnloadItem(int32_t hero, int32_t slot) {
    send([&](GBytesArray& out) { writeUnloadItem(out, hero, slot); });
}
void AttributeHandler::sendSkillUPlevel(int32_t hero, int32_t skill) {
    send([&](GBytesArray& out) { writeSkillUp(out, hero, skill); });
}
void AttributeHandler::sendTeamChange(const std::array<int32_t, 6>& positions) {
    send([&](GBytesArray& out) { writeTeamChange(out, CommandConfig::PET_TEAM_CHANGE, positions); });
}
// Takes six ids like sendTeamChange, but under the help command, whose reply is read as six
// entries instead of four.
void AttributeHandler::sendTeamChangeXiao(const std::array<int32_t, 6>& positions) {
    send([&](GBytesArray& out) { writeTeamChange(out, CommandConfig::PET_TEAM_CHANGE_HELP, positions); });
}
void AttributeHandler::sendInstallOther(int32_t main, int32_t partner, int32_t slot) {
    send([&](GBytesArray& out) { writeInstallOther(out, main, partner, slot); });
}
void AttributeHandler::sendUnloadOther(int32_t main, int32_t slot) {
    send([&](GBytesArray& out) { writeUnloadOther(out, main, slot); });
}
void AttributeHandler::sendUPJinHua(int32_t code) {
    send([&](GBytesArray& out) { writeUpStar(out, code); });
}
void AttributeHandler::sendJinHuaKa(int32_t hero) {
    send([&](GBytesArray& out) { writeUseCard(out, hero); });
}
void AttributeHandler::sendExp(int32_t hero, int32_t potion, int32_t count) {
    send([&](GBytesArray& out) { writeUseExp(out, hero, potion, count); });
}
void AttributeHandler::sendSparItem(int32_t hero, int32_t item, int32_t slot) {
    send([&](GBytesArray& out) { writeSparItem(out, hero, item, slot); });
}
void AttributeHandler::receiveMessage(GBytesArray& in) {
    // The command comes off the array first; the readers below continue from the byte after it.
    const int32_t command = in.readShort();
    switch (command) {
        case CommandConfig::PET_EQUIP:
        case CommandConfig::CMD_GEMSTONE_EQUIP: {
            const SlotChange change = readSlotChange(in);
            Ref<HeroRecord> hero = heroByID(change.gameID);
            // The body is already decoded here, and break still reaches the hide call at the end.
            if (!hero || !slotInRange(change.slot)) break;
            writeSlot(*hero, change);
            if (ClothesTip::getInstance().isOpen()) ClothesTip::getInstance().close();
            // Only the gear request's reply brings the spar board back for a spar slot.
            afterSlotChange(hero, change.slot, command == CommandConfig::PET_EQUIP);
            break;
        }
        case CommandConfig::PET_UNLOAD: {
            const SlotChange change = readSlotUnload(in);
            Ref<HeroRecord> hero = heroByID(change.gameID);
            if (!hero || !slotInRange(change.slot)) break;
            EquipSlot& entry = hero->equItemID[static_cast<size_t>(change.slot - 1)];
            // An emptied slot is written as code 0 with image -1; its quality is not touched.
            entry.code = 0;
            entry.imageID = -1;
            if (PackTip::getInstance().initState != 0) PackTip::getInstance().close();
            // With true, taking an item out of a spar slot leads back to the spar board, as the
            // gear request's reply does.
            afterSlotChange(hero, change.slot, true);
            break;
        }
        case CommandConfig::PET_SKILL_UP: {
            const SkillUp up = readSkillUp(in);
            HeroSkillTip& board = HeroSkillTip::getInstance();
            // The effect plays for every skill reply, before it is known whether the hero is
            // found.
            board.playEff();
            Ref<HeroRecord> hero = PackUIView::getInstance().getDataIndexByCode(up.code);
            if (!hero) break;
            PackHandler::Skilldata(*hero, up.skills);
            board.setSkill(hero);
            break;
        }
        case CommandConfig::PET_TEAM_CHANGE: {
            applyPositions(readTeamPositions(in, TEAM_ENTRIES));
            // Sorted first: a reload whose files are cached completes at once and must see the sorted list.
            sortHeroes();
            TeamUIView& team = TeamUIView::getInstance();
            // backBtn can be null, so it is tested before it is hidden.
            if (team.backBtn) team.backBtn->setVisible(false);
            team.reload();
            break;
        }
        case CommandConfig::PET_TEAM_UPDATE:
            // This command patches and sorts the records only; unlike PET_TEAM_CHANGE it does not
            // reload the team screen.
            applyPositions(readTeamUpdate(in));
            sortHeroes();
            break;
        case CommandConfig::PET_VIEW_QIAN:
            skipQianView(in);
            break;
        case CommandConfig::PETOTHER_EQUIP:
        case CommandConfig::PETOTHER_UNLOAD: {
            // The reply holds two blocks back to back, so both must be read in this order before
            // either is applied. The second belongs to the hero whose partners are redrawn below.
            const PartnerBlock first = readPartnerBlock(in);
            const PartnerBlock main = readPartnerBlock(in);
            applyPartner(first);
            applyPartner(main);
            // The two commands share a body layout and differ only in the board they close:
            // equipping closes the replace board, unloading the item tip.
            if (command == CommandConfig::PETOTHER_EQUIP) {
                if (ReplaceTip::getInstance().isOpen()) ReplaceTip::getInstance().close();
            } else if (PackTip::getInstance().initState != 0) {
                PackTip::getInstance().close();
            }
            Ref<HeroRecord> hero = PackUIView::getInstance().getDataIndexByCode(main.code);
            PartnerUIView& partners = PartnerUIView::getInstance();
            // Both records are patched by now, so a closed partner screen needs nothing more.
            if (!hero || !partners.isOpen()) break;
            partners.data = hero;
            partners.disposePartner();
            partners.setPartner();
            break;
        }
        case CommandConfig::PETOTHER_UNLOAD_UPDATE:
            applyPartner(readPartnerBlock(in));
            break;
        case CommandConfig::PET_EQUIP_HELP:
            skipEquipHelp(in);
            break;
        case CommandConfig::PET_TEAM_CHANGE_HELP:
            // Positions are patched without the sort and reload that follow PET_TEAM_CHANGE.
            applyPositions(readTeamPositions(in, TEAM_HELP_ENTRIES));
            break;
        case CommandConfig::PET_UP_QIAN_LEVEL: {
            const std::vector<StarGrowth> growth = readStarGrowth(in);
            StarUpRecord& record = HeroStarUPTip::getInstance().heroData;
            // Cleared first, so that lines of an earlier star-up do not stay above the new ones;
            // the record is complete before either screen refreshes.
            record.data.clear();
            for (const StarGrowth& g : growth) record.data.push_back({g.type, g.oldVale, g.newVale});
            HeroUIView::getInstance().updateStarUP();
            HeroStarUPTip::getInstance().initData();
            break;
        }
        case CommandConfig::PET_USE_QIAN_CARD: {
            const CardCount cards = readCardCount(in);
            DropTip& board = DropTip::getInstance();
            board.obj.cardNeed = cards.cardNeed;
            board.obj.cardNum = cards.cardNum;
            board.updateCard();
            break;
        }
        case CommandConfig::PET_UPDATE_QIANSTAT: {
            const EvolutionState state = readEvolutionState(in);
            // A gameID of -1 names no hero, so the message changes nothing.
            if (state.gameID == -1) break;
            Ref<HeroRecord> hero = heroByID(state.gameID);
            if (!hero) break;
            hero->isEvolution = state.isEvolution;
            hero->evolutionCurLV = state.evolutionCurLV;
            HeroUIView& screen = HeroUIView::getInstance();
            // Redrawn only when the hero screen is the current view and shows this very hero;
            // otherwise the patched record is enough. data is tested before its gameID is read,
            // since it can be null.
            if (NavigateManager::getInstance().getCurrentView() == &screen && screen.data &&
                screen.data->gameID == state.gameID) {
                screen.disposeEvolution();
                screen.setEvolution();
            }
            break;
        }
        case CommandConfig::PET_USE_EXP_CARD: {
            const ExpUse e = readExpUse(in);
            // The arguments do not follow the wire order: stop is read last but passed first.
            hero_links::expAnswer(e.stop, e.exp, e.maxExp, e.level, e.added);
            break;
        }
        // An unknown command is ignored, and its body stays unread.
        default:
            break;
    }
    SendNetLoadingUI::getInstance().hide();
}
