/*
 * Sends the refining module's requests and spreads the server's answers over the screens. The send
 * methods write a command number and its arguments into a taken byte array and post it under
 * TYPE_REFINE; receiveMessage reads the number back, lets the refine_messages readers decode the
 * longer bodies and passes the values on. The target entries it fills live in
 * DataConfig::SacrificeDatas, which the sacrifice screen draws from. A sacrifice has to go out
 * through sendSacrifice, since applySacrifice relies on the ownership noted there.
 */
#include "game/items/phagocytosis_handler.h"

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/screens/navigate_manager.h"
#include "game/data/data_config.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/items/pet_pack_ui_view.h"
#include "game/items/sacrifice_ui_view.h"
#include "game/items/synthesis_ui_view.h"
#include "game/recruit/show_hero_tip.h"

PhagocytosisHandler& PhagocytosisHandler::getInstance() {
    static PhagocytosisHandler instance;
    return instance;
}

// Serves the commands that carry no arguments: the body is the command number alone.
void PhagocytosisHandler::send(int32_t command) {
    Ref<GBytesArray> body = takeBytesArray();
    body->writeShort(command);
    sendMessage(CommandConfig::TYPE_REFINE, body);
}

// The answer comes back under the same command number; receiveMessage then stores the costs and
// sets isHave.
void PhagocytosisHandler::sendQualityMoney() {
    send(CommandConfig::CMD_EQUIP_VIEW);
}

void PhagocytosisHandler::sendEquipMix(int32_t count, const std::vector<int32_t>& slots) {
    Ref<GBytesArray> body = takeBytesArray();
    writeEquipMix(*body, count, slots);
    sendMessage(CommandConfig::TYPE_REFINE, body);
}

void PhagocytosisHandler::sendSacrifice(int32_t code) {
    // Ownership is noted before the request leaves, because the answer tells only how things stand
    // after the sacrifice. A second request for the same code overwrites the note; other codes
    // keep theirs.
    heldWhenAsked_[code] = PackUIView::getInstance().getDataIndexByCode(code) != nullptr;
    Ref<GBytesArray> body = takeBytesArray();
    writeSacrifice(*body, code);
    sendMessage(CommandConfig::TYPE_REFINE, body);
}

void PhagocytosisHandler::sendPetEat() {
    send(CommandConfig::CMD_VIEW_PET_EAT);
}

void PhagocytosisHandler::sendmoneyEat(int32_t a, int32_t b) {
    Ref<GBytesArray> body = takeBytesArray();
    body->writeShort(CommandConfig::CMD_MONEY_EAT_PET);
    body->writeInt(a);
    body->writeInt(b);
    sendMessage(CommandConfig::TYPE_REFINE, body);
}

void PhagocytosisHandler::sendgoldEat(int32_t a, int32_t b) {
    Ref<GBytesArray> body = takeBytesArray();
    body->writeShort(CommandConfig::CMD_VCOIN_EAT_PET);
    body->writeInt(a);
    body->writeInt(b);
    sendMessage(CommandConfig::TYPE_REFINE, body);
}

void PhagocytosisHandler::sendSacrificePet() {
    send(CommandConfig::CMD_PET_SACRIFICE);
}

void PhagocytosisHandler::sendPetSacrifice(int32_t code) {
    Ref<GBytesArray> body = takeBytesArray();
    body->writeShort(CommandConfig::CMD_VIEW_ONEPET_SACRIFICE);
    body->writeInt(code);
    sendMessage(CommandConfig::TYPE_REFINE, body);
}

void PhagocytosisHandler::sendSacrificeBall() {
    send(CommandConfig::CMD_SACRIFICE_RED_POINT);
}

// Two passes keep the given order inside both groups: A no, B yes, C no, D yes comes out as B, D,
// A, C. The entries are dereferenced untested, so the caller must leave out null ones, as
// SacrificeUIView::reorder does.
std::vector<SacrificePet*> PhagocytosisHandler::isCanSacrifice(const std::vector<SacrificePet*>& entries) {
    std::vector<SacrificePet*> ordered;
    for (SacrificePet* entry : entries) {
        if (entry->isCan) ordered.push_back(entry);
    }
    // An entry whose flag was never set counts as one that cannot be sacrificed, so no target is lost.
    for (SacrificePet* entry : entries) {
        if (!entry->isCan) ordered.push_back(entry);
    }
    return ordered;
}

// The hero tip is shown for each answer, even when the list has no such target; the entry and its
// state change only when it is known.
void PhagocytosisHandler::applySacrifice(const SacrificeResult& result) {
    SacrificeUIView& screen = SacrificeUIView::getInstance();
    SacrificePet* entry = screen.getDataIndexByCode(result.code);
    auto asked = heldWhenAsked_.find(result.code);
    // An answer with no note behind it counts as a hero not owned before.
    const bool owned = asked != heldWhenAsked_.end() && asked->second;
    // One note serves one answer, so an old one cannot colour a later sacrifice of the same
    // target. The value is read first, as erasing ends the iterator.
    if (asked != heldWhenAsked_.end()) heldWhenAsked_.erase(asked);
    ShownHero shown;
    shown.quality = result.quality;
    shown.figure = result.figure;
    shown.isPackExist = owned;
    ShowHeroTip::getInstance().setData(shown, 1, true);
    // For an unknown entry the reader stopped after the code, so the remaining fields hold mere
    // defaults and must not reach the state.
    if (!entry || !result.entryKnown) return;
    SacrificeUIView::EntryState& state = screen.stateOf(*entry);
    state.isHave = result.isHave;
    if (result.isHave) {
        // The obtained hero's level has its own field: the entry's level is the target's level gate.
        state.heroLevel = result.level;
        state.starUP = result.starUP;
    } else if (result.isCan) {
        entry->isCan = *result.isCan;
    }
}

void PhagocytosisHandler::applyTargets(const std::vector<SacrificeTarget>& targets) {
    SacrificeUIView& screen = SacrificeUIView::getInstance();
    auto& pets = DataConfig::SacrificeDatas.pets;
    // Existing entry objects are overwritten in place, not replaced, so pointers to them stay
    // valid. The vector grows by at most one entry a pass, which is enough to reach index i.
    for (size_t i = 0; i < targets.size(); ++i) {
        if (i >= pets.size()) pets.push_back(std::make_unique<SacrificePet>());
        if (!pets[i]) pets[i] = std::make_unique<SacrificePet>();
        SacrificePet& entry = *pets[i];
        const SacrificeTarget& t = targets[i];
        entry.code = t.code;
        entry.imageID = t.imageID;
        entry.isCan = t.isCan;
        SacrificeUIView::EntryState& state = screen.stateOf(entry);
        state.isHave = t.isHave;
        // Level and stars are in the message only for a held target; otherwise the state keeps its
        // earlier values.
        if (t.isHave) {
            state.heroLevel = t.level;
            state.starUP = t.starUP;
        }
    }
    // The flags have just changed, so the order is renewed before the screen is shown.
    screen.reorder();
    NavigateManager& navigator = NavigateManager::getInstance();
    // Read before the switch, while it still names the screen the player came from; that view is
    // handed on as the one to return to.
    BaseView* current = navigator.getCurrentView();
    navigator.setCurrentView(&screen, current);
    navigator.setLastModel(current);
}

void PhagocytosisHandler::applyNeeds(const TargetNeeds& needs) {
    SacrificeUIView& screen = SacrificeUIView::getInstance();
    SacrificePet& selected = screen.selectedOrScratch();
    // Resizing keeps the elements already there, so a field the message lacks, such as the star a
    // hero needs, keeps its earlier value.
    selected.needPets.resize(needs.needPets.size());
    for (size_t i = 0; i < needs.needPets.size(); ++i) {
        SacrificeNeedPet& pet = selected.needPets[i];
        pet.code = needs.needPets[i].code;
        pet.imageID = needs.needPets[i].imageID;
        pet.isCan = needs.needPets[i].isCan;
    }
    selected.needItems.resize(needs.needItems.size());
    for (size_t i = 0; i < needs.needItems.size(); ++i) {
        SacrificeNeedItem& item = selected.needItems[i];
        item.code = needs.needItems[i].code;
        item.imageID = needs.needItems[i].imageID;
        item.num = needs.needItems[i].num;
        item.numMax = needs.needItems[i].numMax;
    }
    // Redraws the left half with the new needs; with the screen not built this does nothing.
    screen.setLeft();
}

void PhagocytosisHandler::receiveMessage(GBytesArray& in) {
    const int32_t command = in.readShort();
    switch (command) {
        case CommandConfig::CMD_EQUIP_VIEW: {
            std::vector<EquipCost> costs = readEquipCosts(in);
            SynthesisUIView::getInstance().equipMoney = std::move(costs);
            // Set even for an empty list, so an empty answer also stops further asking.
            isHave = true;
            break;
        }
        case CommandConfig::CMD_EQUIP_MIX: {
            const int32_t code = in.readInt();
            // The new piece's board first, then the picks are emptied.
            DataConfig::getEquipByCode(code);
            SynthesisUIView::getInstance().mix();
            break;
        }
        case CommandConfig::CMD_SACRIFICE: {
            SacrificeUIView& screen = SacrificeUIView::getInstance();
            // The reader gets a lookup because the layout depends on it: the fields after the code
            // are read only if this client has the entry.
            applySacrifice(readSacrificeResult(
                in, [&screen](int32_t code) { return screen.getDataIndexByCode(code) != nullptr; }));
            break;
        }
        case CommandConfig::CMD_SACRIFICE_RED_POINT: {
            // Kept in a local since reading moves the stream on, and two places need the flag.
            const bool flag = in.readBoolean();
            PetPackUIView::getInstance().isHave = flag;
            TitleUI::getInstance().setHeroNum(flag);
            break;
        }
        case CommandConfig::CMD_PET_SACRIFICE:
            applyTargets(readSacrificeTargets(in));
            break;
        case CommandConfig::CMD_VIEW_ONEPET_SACRIFICE:
            applyNeeds(readTargetNeeds(in));
            break;
        default:
            break;
    }
    // Each case leaves by break to get here, unknown commands included; a return inside a case
    // would skip hiding the loading display.
    SendNetLoadingUI::getInstance().hide();
}
