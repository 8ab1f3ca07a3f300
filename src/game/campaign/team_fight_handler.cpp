#include "game/campaign/team_fight_handler.h"

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/top_ui.h"
#include "game/campaign/my_home_handler.h"
#include "game/campaign/team_fight_messages.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/screen/fight_view.h"

namespace {
bool fightScreenIsCurrent() {
    return NavigateManager::getInstance().getCurrentView() == &FightView::getInstance();
}

void send(int32_t command, bool showWaiting = true) {
    Ref<GBytesArray> out = takeBytesArray();
    writeTeamRequest(*out, command);
    MessageHanlder::sendMessage(CommandConfig::TYPE_F_TEAM, out, showWaiting);
}
}  // namespace

TeamFightHandler& TeamFightHandler::getInstance() {
    static TeamFightHandler instance;
    return instance;
}

void TeamFightHandler::receiveMessage(GBytesArray& in) {
    switch (in.readShort()) {
        case CommandConfig::CMD_TEAM_FIGHT_START:
            reciveWaveStart(in);
            break;
        case CommandConfig::CMD_TEAM_FIGHT_END:
            MyHomeHandler::getInstance().reciveTeamFightRewardData(in);
            SendNetLoadingUI::getInstance().hide();
            break;
        case CommandConfig::CMD_TEAM_VIEW:
        case CommandConfig::CMD_TEAM_INFO:
        case CommandConfig::CMD_TEAM_INVITE_VIEW:
            SendNetLoadingUI::getInstance().hide();
            break;
        default:
            // The lobby's pushes carry nothing the client reads.
            break;
    }
}

void TeamFightHandler::reciveWaveStart(GBytesArray& in) {
    if (TopUI* dialog = TopUI::getTop(WAVE_DIALOG_ID)) dialog->hide();
    const TeamWaveStart start = readTeamWaveStart(in);
    // A first wave while a fight is on screen would be wiped with that fight's lists when its screen goes: it is
    // dropped whole, as the other fight kinds drop a set-up that comes mid-fight.
    if (!(start.opening && fightScreenIsCurrent())) enterFight(start);
    SendNetLoadingUI::getInstance().hide();
}

void TeamFightHandler::enterFight(const TeamWaveStart& s) {
    FightView& view = FightView::getInstance();
    FightManager& fight = FightManager::getInstance();
    FightSetup setup{
        .duplicateModel = FightConfig::TEAM,
        .curFCounts = s.wave,
        .allFCounts = s.waves,
        .limits = FightLimits{.timeLimit = s.timeLimit, .limitT = s.limitT, .fightPlayerRate = s.fightPlayerRate}};
    if (s.opening) {
        const TeamFightOpening& o = *s.opening;
        // The opening's own limits stand in for the wave's.
        setup.curPointID = o.pointID;
        setup.curMapUrlIndex = o.mapIndex;
        setup.limits = FightLimits{.timeLimit = o.timeLimit, .limitT = o.limitT, .fightPlayerRate = o.fightPlayerRate};
        MyHomeHandler::applyBadges(o.badges, 0);
        for (const FighterWire& hero : o.heroes) fight.playerPojos.push_back(MyHomeHandler::buildFighter(hero));
    }
    FightCountsManager& waves = FightCountsManager::getInstance();
    waves.dispose();
    for (const FighterWire& monster : s.monsters) waves.addPojo(MyHomeHandler::buildFighter(monster));
    waves.setEveryIndex(static_cast<int>(s.monsters.size()));
    if (s.opening) {
        view.begin(setup);
        return;
    }
    view.takeWave(setup);
    // A later wave starts only on a built screen whose previous wave is decided; otherwise it waits in the store.
    if (view.isOpen() && fight.fightResult != FightConfig::F_RESULT_NO) {
        fight.getNextCountsMonsterPojos(1);
        fight.startOnesF();
    }
}

void TeamFightHandler::sendEndOneFight(const FightLifeReport& lives, bool won, int32_t) {
    Ref<GBytesArray> out = takeBytesArray();
    writeTeamWaveEnd(*out, won, lives);
    sendMessage(CommandConfig::TYPE_F_TEAM, out);
}

void TeamFightHandler::sendViewTeamInfo() {
    send(CommandConfig::CMD_TEAM_INFO);
}

// Team chat is read and shown nowhere: the message is only released.
void TeamFightHandler::reciveTeamChat(GBytesArray&) {}
