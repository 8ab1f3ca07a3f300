/*
 * Writes the halo, evolve and player-info requests and handles their replies. Each request is
 * filled into a byte array and sent under the player-base type; receiveMessage reads the command
 * number first and lets the matching reader take the rest. Halo state lives in TeamUIView's
 * badgeData, which is updated even while that screen is closed and redrawn only when it is open. A
 * handled reply ends by hiding the waiting overlay.
 */
#include "game/heroes/xian_zhi_handler.h"

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/system_prompt.h"
#include "game/heroes/badge_tip.h"
#include "game/heroes/drop_tip.h"
#include "game/heroes/hero_links.h"
#include "game/heroes/hero_ui_view.h"
#include "game/heroes/team_ui_view.h"
#include "game/heroes/xian_zhi_messages.h"
#include "game/home/player_information_tip.h"
#include "game/home/title_ui.h"
#include "game/items/pack_tip.h"
#include "platform/log.h"

namespace {
constexpr int HALO_SLOTS = 3;

// Takes a byte array, lets the callback write the whole message into it and sends it. The callback
// runs before send returns, so the callers' lambdas may capture their arguments by reference.
template <class Write>
void send(Write write) {
    Ref<GBytesArray> out = takeBytesArray();
    write(*out);
    MessageHanlder::sendMessage(CommandConfig::TYPE_PLAYERBASE, out);
}

// The entry of a halo slot 1-3, or null when the slot is out of range or no view reply has made it.
HaloSlot* haloEntry(int32_t slot) {
    std::vector<HaloSlot>& slots = TeamUIView::getInstance().badgeData.AllData;
    if (slot < 1 || slot > HALO_SLOTS || static_cast<size_t>(slot) > slots.size()) return nullptr;
    return &slots[static_cast<size_t>(slot - 1)];
}

// Call it after changing badgeData; the new entries then show at once. With the screen closed the
// change just stays in the record.
void redrawHalo() {
    TeamUIView& team = TeamUIView::getInstance();
    if (!team.isOpen()) return;
    team.disposeHalo();
    team.setHalo(team.badgeData);
}
}  // namespace

XianZhiHandler& XianZhiHandler::getInstance() {
    static XianZhiHandler instance;
    return instance;
}

void XianZhiHandler::sendHalo() {
    send([](GBytesArray& out) { writeHaloView(out); });
}
void XianZhiHandler::sendGuangZhuang(int32_t item, int32_t slot) {
    send([&](GBytesArray& out) { writeHaloEquip(out, item, slot); });
}
void XianZhiHandler::sendGuangXie(int32_t slot) {
    send([&](GBytesArray& out) { writeHaloUnload(out, slot); });
}
void XianZhiHandler::sendEvolve(int32_t code) {
    // Remembered for the card row: from the hero screen a card goes to the hero on show, from elsewhere (the
    // sacrifice screen) to the owned hero asked about, never to the hero the hero screen showed last.
    DropTip& drop = DropTip::getInstance();
    // Set before the request goes out so that the reply finds them. Only the latest question is
    // kept: a second one overwrites the first.
    drop.askedCode = code;
    drop.askedFromHeroScreen = NavigateManager::getInstance().getCurrentView() == &HeroUIView::getInstance();
    send([&](GBytesArray& out) { writeEvolve(out, code); });
}
void XianZhiHandler::sendPlayerID() {
    send([](GBytesArray& out) { writePlayerInfo(out); });
}

void XianZhiHandler::receiveMessage(GBytesArray& in) {
    TeamUIView& team = TeamUIView::getInstance();
    switch (in.readShort()) {
        case CommandConfig::CMD_VIEW_HALO: {
            const std::vector<HaloSlotWire> slots = readHaloView(in);
            HaloRecord& record = team.badgeData;
            record.len = static_cast<int32_t>(slots.size());
            // Grown before the loop, which writes by index. This is also what makes the entries
            // that haloEntry can find; until then equip and unload replies change no slot.
            if (record.AllData.size() < slots.size()) record.AllData.resize(slots.size());
            for (size_t i = 0; i < slots.size(); ++i) applyHaloSlot(record.AllData[i], slots[i], true);
            if (team.isOpen()) team.setHalo(record);
            break;
        }
        case CommandConfig::CMD_EQUIP_HALO: {
            const HaloSlotWire wire = readHaloEquip(in);
            // Slot numbers in replies start at 1, so position 3 is entry 2. A position outside 1
            // to 3 changes nothing, but the redraw and the closing of the picker still follow.
            if (HaloSlot* slot = haloEntry(wire.pos)) applyHaloSlot(*slot, wire, false);
            redrawHalo();
            if (BadgeTip::getInstance().isOpen()) BadgeTip::getInstance().close();
            break;
        }
        case CommandConfig::CMD_UNLOAD_HALO: {
            if (HaloSlot* slot = haloEntry(readHaloUnload(in))) {
                // openLevel is left alone, so the redraw can show the emptied slot as open or
                // locked by the player's level.
                slot->isHave = false;
                slot->code = -1;
            }
            redrawHalo();
            if (PackTip::getInstance().initState != 0) PackTip::getInstance().close();
            break;
        }
        case CommandConfig::CMD_VIEW_EVOLVE: {
            const EvolveSources sources = readEvolveSources(in);
            DropTip& board = DropTip::getInstance();
            // The answer is stored in the board before the board is started. An empty one is
            // stored as well, but leads to a message instead of the board.
            applyEvolveSources(board.obj, sources);
            if (sources.AllData.empty()) {
                SystemPrompt::getInstance().addOneMessage("该英雄暂无掉落", 1, false);
            } else {
                board.initData();
            }
            break;
        }
        case CommandConfig::CMD_PLAYER_INFO:
            // Stored first, because the tip is then given the whole player record with the new ID
            // in it.
            TitleUI::getInstance().data.newPlayerID = readPlayerInfo(in);
            PlayerInformationTip::getInstance().setData(TitleUI::getInstance().data);
            break;
        default:
            // Any other command is ignored, and the overlay stays for the reply it waits for.
            return;
    }
    SendNetLoadingUI::getInstance().hide();
}
