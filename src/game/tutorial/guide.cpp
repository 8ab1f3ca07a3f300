#include "game/tutorial/guide.h"

#include "framework/config/app_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/screens/i_base_guide.h"
#include "framework/screens/scene.h"
#include "framework/tween/alpha_controller.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/util.h"
#include "game/campaign/up_level_ui.h"
#include "game/fight/effects/hand_guide_effect.h"
#include "game/home/title_ui.h"
#include "game/login/login_handler.h"
#include "game/tutorial/guide_player.h"
#include "game/tutorial/guide_record.h"
#include "game/tutorial/jian_tou.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace {
// The first step of each section constant, with the record its entry opens.
struct SectionStart {
    int section;
    int firstStep;
};
constexpr SectionStart SECTIONS[] = {
    {Guide::STEP_1_CALL, Guide::G1},          {Guide::STEP_1_TEAM, Guide::G9},
    {Guide::STEP_1_FIGHT, Guide::G16},        {Guide::STEP_1_EQUIP, Guide::G24},
    {Guide::STEP_1_FIGHT2, Guide::G96},       {Guide::STEP_1_FIGHT2_OK, Guide::G51},
    {Guide::STEP_1_LEVELUP3, Guide::G51},     {Guide::STEP_1_TEAM2, Guide::G44},
    {Guide::STEP_1_FIGHT3, Guide::G105},      {Guide::STEP_1_FIGHT3_OK, Guide::G10002},
    {Guide::STEP_1_LEVELUP5, Guide::G10002},  {Guide::STEP_1_CALL2, Guide::G31},
    {Guide::STEP_1_TEAM3, Guide::G53},        {Guide::STEP_1_FIGHT4, Guide::G114},
    {Guide::STEP_1_FIGHT4_OK, Guide::G39},    {Guide::STEP_1_LEVELUP, Guide::G39},
    {Guide::STEP_1_PVP, Guide::G41},          {Guide::STEP_1_PVP_OK, Guide::G86},
    {Guide::STEP_1_LEVELUP19, Guide::G86},    {Guide::STEP_1_XJ, Guide::G71},
    {Guide::STEP_1_XJ_OK, Guide::G123},       {Guide::STEP_1_LEVELUP12, Guide::G123},
    {Guide::STEP_1_FRIEND, Guide::G92},       {Guide::STEP_1_FRIEND_OK, Guide::G125},
    {Guide::STEP_1_LEVELUP21, Guide::G125},   {Guide::STEP_1_HARDSTAGE, Guide::G79},
    {Guide::STEP_1_HARDSTAGE_OK, Guide::G60}, {Guide::STEP_1_LEVELUP17, Guide::G60},
    {Guide::STEP_1_FARM, Guide::G62},         {Guide::STEP_NO_FIGHT, Guide::G1000},
};

// The board step that an armed level-up board runs, by the player's level.
struct BoardLevel {
    int level;
    int step;
};
constexpr BoardLevel BOARD_LEVELS[] = {
    {2, Guide::G10004}, {3, Guide::G52},   {4, Guide::G10003}, {11, Guide::G40},
    {12, Guide::G87},   {13, Guide::G124}, {14, Guide::G126},  {17, Guide::G61},
};

int32_t playerLevel() {
    return TitleUI::getInstance().data.expLevel.value_or(0);
}
}  // namespace

display::Rect GuideRect::resolve() const {
    double left = x;
    if (edge == LEFT) left = AppConfig::App_LEFT + x;
    if (edge == RIGHT) left = AppConfig::App_RIGHT + x;
    double top = y;
    if (row == TOP_BAR) top = AppConfig::App_TOP + y;
    if (row == BOTTOM_BAR) top = y - AppConfig::App_TOP;
    return {left, top, static_cast<double>(w), static_cast<double>(h)};
}

Guide& Guide::getInstance() {
    static Ref<Guide> instance(new Guide());
    return *instance;
}

Guide::Guide() {
    installIntroFightSteps(*this);
    installFirstStartSteps(*this);
    installLaterSteps(*this);
    // Hints frame a control without holding the screen: the level-up board's feature button, the task button.
    for (int hint : {G100000, G100002, G100003, G100004, G100005, G100006, G100007})
        addRows({{.id = hint, .kind = GuideRow::HINT, .rect = BOARD_BUTTON}});
    addRows({{.id = G100001, .kind = GuideRow::HINT, .rect = TASK_BUTTON}});
}

void Guide::addStep(GuideStep step) {
    const int id = step.id;
    steps_[id] = std::move(step);
}

void Guide::start(int section, int sectionNumber) {
    if (isGuding) return;
    curSection = sectionNumber;
    end();
    // A section the server starts follows no tap of this run: its first masked wait waits as long as it takes.
    cameFromTap_ = false;
    for (const SectionStart& s : SECTIONS) {
        if (s.section != section) continue;
        isGuding = true;
        guideID = s.firstStep;
        dealGuide();
        return;
    }
}

void Guide::end() {
    hideFrame();
    guideID = -1;
    isGuding = false;
}

void Guide::dealGuide() {
    if (guideID == -1) return;
    auto it = steps_.find(guideID);
    // The few ids declared without a step behind them run nothing.
    if (it == steps_.end()) return;
    enteredAtMs_ = platform::clock::monotonicMs();
    // Copy: an entry may register nothing, but it may run dealGuide again for the next step.
    std::function<void(Guide&)> entry = it->second.entry;
    if (entry) entry(*this);
}

void Guide::advance(int next, bool counted) {
    if (counted) countStep();
    auto it = steps_.find(guideID);
    cameFromTap_ = it != steps_.end() && it->second.click != nullptr;
    guideID = next;
    if (next == -1) return;
    dealGuide();
}

bool Guide::fire() {
    if (G4_flag) return false;
    G4_flag = true;
    return true;
}

bool Guide::tapInside(int x, int y) const {
    return x >= targetRect.x && x < targetRect.x + targetRect.width && y >= targetRect.y &&
           y < targetRect.y + targetRect.height;
}

void Guide::update() {
    if (pulse_) pulse_->update();
    if (arrow_) arrow_->update();
    HandGuideEffect::getInstance().update();
    GuidePlayer::getInstance().update();
    if (guideID == -1) return;
    auto it = steps_.find(guideID);
    if (it == steps_.end() || !it->second.poll) return;
    const GuideStep& step = it->second;
    // A masked wait that a tap led into gives up when its screen never comes, rather than mask the game for ever.
    if (step.masked && cameFromTap_ && !G4_flag && platform::clock::monotonicMs() - enteredAtMs_ >= MASKED_WAIT_MS) {
        end();
        return;
    }
    std::function<void(Guide&)> poll = step.poll;
    poll(*this);
}

void Guide::onLayerTouch(display::TouchEvent& touch) {
    if (touch.phase != display::TouchPhase::Ended) return;
    touch.stopPropagation();
    if (guideID == -1) return;
    const Ref<display::Container>& top = Scene::getInstance().layer[5];
    const display::Point p = top ? touch.localPoint(*top) : touch.stagePoint;
    tapAt(static_cast<int>(p.x), static_cast<int>(p.y));
}

void Guide::tapAt(int x, int y) {
    if (guideID == -1) return;
    auto it = steps_.find(guideID);
    if (it == steps_.end() || !it->second.click) return;
    std::function<void(Guide&, int, int)> click = it->second.click;
    click(*this, x, y);
}

void Guide::clearAll(bool again) {
    if (again) {
        dealGuide();
    } else {
        hideFrame();
    }
}

void Guide::recevieGuideEvent(IBaseGuide& screen) {
    UpLevelUI& board = UpLevelUI::getInstance();
    if (&screen != static_cast<IBaseGuide*>(&board)) return;
    // The level the board shows: the player's own, unless later level-ups wait behind this board.
    LevelHandler(board, board.data ? board.data->expCurLv : playerLevel());
}

void Guide::LevelHandler(IBaseGuide& board, int32_t level) {
    // The player's level picks the board step, whichever gate armed the board.
    for (const BoardLevel& at : BOARD_LEVELS) {
        if (at.level != level) continue;
        board.removeGuideEvent();
        isGuding = true;
        guideID = at.step;
        dealGuide();
        return;
    }
}

void Guide::dispose() {
    end();
    hideFrame();
    // The next account must not inherit this one's armed board, bubble or frozen first fight; records and flags
    // stay.
    UpLevelUI::getInstance().removeGuideEvent();
    dropFightHolds();
}

bool Guide::isLevelUpHint(int step) {
    return step == G100000 || (step >= G100002 && step <= G100007);
}

void Guide::startStep(int step) {
    isGuding = true;
    guideID = step;
    dealGuide();
}

void Guide::removeHint() {
    hideFrame();
    // A level-up hint holds the running flag only while its frame stands.
    if (isLevelUpHint(guideID)) {
        isGuding = false;
        guideID = -1;
    }
}

// ---- records and hint flags

void Guide::setBeginRecord(int id, const std::string& name, int max) {
    Ref<GuideRecord> record = makeRef<GuideRecord>();
    const PlayerRecord& player = TitleUI::getInstance().data;
    record->tutorial_id = id;
    record->tutorial_name = name;
    record->tutorial_max = max;
    record->begin_time = Util::getDateByFormat();
    record->begin_time_second = static_cast<int32_t>(platform::clock::wallSeconds());
    record->begin_role_level = player.expLevel.value_or(0);
    record->vip_level = player.vipLevel.value_or(0);
    guideRecords.push_back(record);
    recordIndex = guideRecords.size() - 1;
}

void Guide::setEndRecord() {
    GuideRecord* record = openRecord();
    if (!record) return;
    record->end_role_level = playerLevel();
    record->use_time = static_cast<int32_t>(platform::clock::wallSeconds()) - record->begin_time_second;
    record->step_type = 1;
}

void Guide::countStep() {
    if (GuideRecord* record = openRecord()) ++record->tutorial_num;
}

GuideRecord* Guide::openRecord() const {
    return recordIndex < guideRecords.size() ? guideRecords[recordIndex].get() : nullptr;
}

void Guide::JiZaiHandler(const std::string& flags) {
    ruoYinSource = flags.empty() ? "10" : flags;
    // Entries past the new text keep what an earlier login of this run left.
    if (JiZaiRuoYin.size() < ruoYinSource.size()) JiZaiRuoYin.resize(ruoYinSource.size());
    for (size_t i = 0; i < ruoYinSource.size(); ++i) JiZaiRuoYin[i] = std::string(1, ruoYinSource[i]);
}

std::string Guide::DaBaoHandler() const {
    std::string joined;
    for (const std::string& flag : JiZaiRuoYin) joined += flag;
    return joined;
}

void Guide::sendFuWuQi() {
    LoginHandler::getInstance().sendRuoState(DaBaoHandler());
    SendNetLoadingUI::getInstance().hide();
}

void Guide::sendRecords() {
    if (guideRecords.empty()) return;
    LoginHandler::getInstance().SendGuideRecord(guideRecords);
}
