// The player record's side of the top bar: the gate, the getters, the energy clock and the platform user info.
#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/string_config.h"
#include "framework/net/core_manager.h"
#include "framework/resources/g_atlass.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/util.h"
#include "game/campaign/my_home_handler.h"
#include "game/home/change_player_icon_tip.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "platform/utf8_text.h"

namespace {
// Every energy point beyond the next takes six minutes.
constexpr int32_t SECONDS_PER_POINT = 360;
// tickBackTime takes one second off backTime per tick, so this period and that step must change
// together: at 500 here the countdown would run twice as fast as the clock.
constexpr int64_t TICK_MS = 1000;

template <class T>
T valueOr(const std::optional<T>& value, T fallback) {
    return value ? *value : fallback;
}
std::string textOr(const std::optional<std::string>& value) {
    return value ? *value : std::string();
}
}  // namespace

// Overwrites the base fields only. The energy values and the unlock entries in funcs stay as they
// were, so a new base does not disturb a running countdown.
void PlayerRecord::setBase(const PlayerBase& b) {
    playerID = b.playerID;
    expLevel = b.expLevel;
    vipLevel = b.vipLevel;
    name = b.name;
    imageID = b.imageID;
    quality = b.quality;
    gold = b.gold;
    money = b.money;
    ylmoney = b.ylmoney;
    bossMoney = b.bossMoney;
    purilMoney = b.purilMoney;
    cityMoney = b.cityMoney;
    cur_exp = b.cur_exp;
    max_exp = b.max_exp;
}

// Stores the values without touching texts or timer; setLife has to run afterwards for the bar to
// show them and for the countdown to restart from the new backTime.
void PlayerRecord::setEnergy(const EnergyBlock& e) {
    cur_life = e.cur_life;
    max_life = e.max_life;
    backTime = e.backTime;
}

TitleUI& TitleUI::getInstance() {
    static Ref<TitleUI> instance = makeRef<TitleUI>();
    return *instance;
}

// Returns the level at which a feature opens while it is still locked, or -1 when nothing locks
// it. At player level 10, an entry with openLevel 12 gives 12, while one with openLevel 10 gives
// -1, since the comparison is strict. An absent unlock list also gives -1.
int32_t TitleUI::getModelOpen(int32_t code) const {
    int32_t result = -1;
    if (!data.funcs) return result;
    const int32_t level = getMyPlayerLevel();
    // The walk goes on past a match: with several locked entries for one code the last one wins.
    for (const UnlockEntry& entry : *data.funcs) {
        if (entry.code == code && entry.openLevel > level) result = entry.openLevel;
    }
    return result;
}

std::string TitleUI::openLevelText(int32_t level) {
    const std::string* tail = AppConfig::getAppLanString().get("STR2070");
    return std::to_string(level) + (tail ? *tail : std::string());
}

// The first atlas wins when both hold the name, and an atlas that is not set is skipped. Callers
// must handle a null result for an id found in neither.
Ref<GTexture> TitleUI::getIconGTexture(int32_t id) {
    const std::string name = std::to_string(id) + ".png";
    for (const Ref<GAtlass>& atlas : {ICON_ATLAS, ICON_ATLAS2}) {
        if (!atlas) continue;
        if (Ref<GTexture> texture = atlas->getSubTextureByName(name)) return texture;
    }
    return nullptr;
}

std::string TitleUI::getMyPlayerID() const {
    return textOr(data.playerID);
}
std::string TitleUI::getMyPlayerName() const {
    return textOr(data.name);
}
// Before a record has arrived the level reads as 0, so getModelOpen then counts every entry with a
// positive openLevel as locked.
int32_t TitleUI::getMyPlayerLevel() const {
    return valueOr(data.expLevel, 0);
}
int32_t TitleUI::getMyVipLevel() const {
    return valueOr(data.vipLevel, 0);
}
int32_t TitleUI::getMyGold() const {
    return valueOr(data.gold, 0);
}
int32_t TitleUI::getBossMoney() const {
    return valueOr(data.bossMoney, 0);
}
int32_t TitleUI::getPurilMoney() const {
    return valueOr(data.purilMoney, 0);
}
int64_t TitleUI::getMyCapAbility() const {
    const auto& pets = PackUIView::getInstance().data.pets;
    if (!pets) return 0;
    int64_t sum = 0;
    for (const Ref<HeroRecord>& hero : *pets) {
        // An isInTeam of -1 marks a hero outside the team; any other value, 0 included, counts
        // towards the sum.
        if (hero->isInTeam != -1) sum += hero->fightPower;
    }
    return sum;
}

// Seconds until energy is full. With 3 of 5 points and 100 seconds left on the running point, one
// more full point follows: (5 - 3 - 1) * 360 + 100 = 460. The check for a missing countdown comes
// first, so full energy with backTime 0 gives -1, not 0.
int32_t TitleUI::getSecondsLifeFull() const {
    const int32_t cur = valueOr(data.cur_life, 0);
    const int32_t max = valueOr(data.max_life, 0);
    const int32_t back = valueOr(data.backTime, 0);
    // A zero energy is a value like any other; only an absent one, or a finished countdown, cannot be computed.
    if (!data.cur_life || max == 0 || back == 0) return -1;
    if (cur < max) return (max - cur - 1) * SECONDS_PER_POINT + back;
    return 0;
}

std::string TitleUI::backTimeText(int64_t seconds) {
    return Util::formatDate3(seconds) + "后恢复1点";
}

void TitleUI::setLife() {
    if (lifeTimeText) {
        if (valueOr(data.cur_life, 0) < valueOr(data.max_life, 0)) {
            // setBackTime cancels the previous timer itself, so repeated calls of setLife never
            // leave two clocks counting the same value.
            setBackTime();
        } else {
            platform::timers::cancel(lifeTimer_);
            lifeTimer_ = 0;
            lifeTimeText->setText("");
        }
    }
    if (lifeText) {
        const std::string cur = std::to_string(valueOr(data.cur_life, 0));
        lifeText->setText(cur + "/" + std::to_string(valueOr(data.max_life, 0)));
        lifeText->setTextFormat(AppConfig::getAppLanFormat().get("F10"));
        // Only the current value takes the second format: for "120/100" that is characters 0 to 3.
        // It must follow the format set on the whole text, which would otherwise cover it.
        if (valueOr(data.cur_life, 0) > valueOr(data.max_life, 0)) {
            lifeText->setTextFormat(AppConfig::getAppLanFormat().get("F610"), 0, static_cast<int32_t>(charCount(cur)));
        }
    }
}

void TitleUI::setBackTime() {
    platform::timers::cancel(lifeTimer_);
    lifeTimer_ = 0;
    const int32_t back = valueOr(data.backTime, 0);
    // With no countdown left no timer starts, so no refill is requested from here.
    if (back <= 0) {
        if (lifeTimeText) lifeTimeText->setText("");
        return;
    }
    // The starting value is written at once, as the first tick comes a second later and already
    // shows one less.
    if (lifeTimeText) lifeTimeText->setText(backTimeText(back));
    lifeTimer_ = platform::timers::every(TICK_MS, [this] { tickBackTime(); });
}

void TitleUI::tickBackTime() {
    const int32_t back = valueOr(data.backTime, 0) - 1;
    // The remaining time lives in the record itself, so getSecondsLifeFull follows the countdown.
    // A hidden energy button skips only the text; the count goes on.
    data.backTime = back;
    if (lifeButton && lifeButton->visible() && lifeTimeText) lifeTimeText->setText(backTimeText(back));
    if (back > 0) return;
    // Stopping before the request keeps it to one per countdown; the next clock starts when
    // setLife runs with a new backTime.
    platform::timers::cancel(lifeTimer_);
    lifeTimer_ = 0;
    // At 0 energy the refill is asked for too: otherwise the clock sticks at 00:00 until another message comes.
    if (data.cur_life) MyHomeHandler::getInstance().sendLife();
}

void TitleUI::updateData() {
    // Empties the unlock list and energy as well. The timer must stop too, since a late tick would
    // write a backTime of -1 into the fresh record.
    data = PlayerRecord{};
    // A pick of this account's avatar must not reach the next one.
    ChangePlayerIconTip::topitID = 0;
    ChangePlayerIconTip::topRes.clear();
    // Nothing of the old account keeps ticking.
    platform::timers::cancel(lifeTimer_);
    lifeTimer_ = 0;
}

// Builds the key and value pairs a channel expects, without sending anything. An empty list means
// the channel takes none, which setUserInfo relies on to skip its upload.
std::vector<std::pair<std::string, std::string>> TitleUI::userInfoFor(std::string_view channel,
                                                                      const std::string& serverId,
                                                                      const std::string& serverName) const {
    const std::string id = getMyPlayerID();
    const std::string name = getMyPlayerName();
    const std::string level = std::to_string(getMyPlayerLevel());
    const std::string gold = std::to_string(getMyGold());
    const std::string vip = std::to_string(getMyVipLevel());
    if (channel == AppConfig::C_UC) {
        return {{"USERINFO_UID", id},
                {"USERINFO_NAME", name},
                {"USERINFO_GRADE", level},
                {"USERINFO_HOSTID", serverId},
                {"USERINFO_HOSTNAME", serverName}};
    }
    if (channel == AppConfig::C_XIAOMI) {
        return {{"USERINFO_BALANCE", gold},   {"USERINFO_VIP", vip},   {"USERINFO_GRADE", level},
                {"USERINFO_ORG", "暂时没有"}, {"USERINFO_NAME", name}, {"USERINFO_HOSTNAME", serverName}};
    }
    if (channel == AppConfig::C_OPPO) {
        return {{"USERINFO_HOSTID", serverId}, {"USERINFO_UID", id}, {"USERINFO_GRADE", level}};
    }
    if (channel == AppConfig::C_64RUK) {
        // Only this channel gets the server id with a prefix: "7" becomes "S7".
        return {{"USERINFO_HOSTID", "S" + serverId},
                {"USERINFO_HOSTNAME", serverName},
                {"USERINFO_UID", id},
                {"USERINFO_NAME", name},
                {"USERINFO_GRADE", level},
                {"USERINFO_BALANCE", gold},
                {"USERINFO_ORG", "暂时没有"},
                {"USERINFO_VIP", vip}};
    }
    return {};
}

void TitleUI::setUserInfo() {
    // Runs ahead of the channel check, so the early return below does not skip it.
    CoreManager::setAndUpLoadHalvoraUserInfo();
    const SelectServerUIView& servers = SelectServerUIView::getInstance();
    const auto keys = userInfoFor(AppConfig::PlatformChannel, servers.getServerID(), servers.getServerName());
    if (keys.empty()) return;
    // All pairs are set before the single upload that follows.
    for (const auto& [key, value] : keys) CoreManager::setUserInfo(key, value);
    CoreManager::upLoadUserInfo();
}
