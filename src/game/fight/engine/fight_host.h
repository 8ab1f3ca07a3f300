#pragma once
// What the battle controller asks of the screen that hosts a fight: its wave counters and flags, what it shows,
// where results go, and the connection road. The fight screen fills it; tests fill it with plain values.
#include "game/fight/engine/attack_record.h"
#include "platform/lifetime.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class GTexture;
class IntelligentRole;

struct FightLifeEntry {
    int code = 0;
    int life = 0;
};

struct FightLifeReport {
    int ownerLife = 0;
    std::vector<FightLifeEntry> monsters;
};

// Which handler of which fight kind takes a result.
enum class FightResultRoute { Award, Explore, WorldBoss, Purification, Exercise, TeamWave, Arena, Training, Country };

struct FightResultReport {
    FightResultRoute route = FightResultRoute::Award;
    int result = 0;
    int stars = 0;
    std::vector<AttackRecord> playRecordS;
    int ownDamage = 0;
    std::vector<AttackRecord> monsterRecordS;
    int enemyDamage = 0;
    int32_t duration = 0;
    int attackAllLife = 0;
    int ownerLife = 0;
    FightLifeReport lifeReport;
    bool won = false;

    // The values in a fixed order, 32-bit big-endian, records last: what a handler writes, so a seed can be compared.
    std::vector<uint8_t> bytes() const;
};

class FightHost {
  public:
    virtual ~FightHost() = default;

    // isDuplicate of the fight screen: PVE 0, PVP 1; duplicateModel the fight kind.
    int isDuplicate = 0;
    int duplicateModel = 0;
    int curFCounts = 1;
    int allFCounts = 1;
    bool enterFightFlag = true;
    bool handMode = false;
    int curSelectIndex = 0;
    // The set-up's level-gap factor of the damage rules.
    int fightPlayerRate = 1;
    // The screen is still set up (a wave whose files loaded after it closed does not start).
    bool inited = true;
    std::vector<std::string> talkData1;
    std::vector<std::string> talkData2;

    // bgTextures of the fight screen, shared with the fighters and the move marker.
    static constexpr int BG_SHADOW = 0;
    static constexpr int BG_SELECT_RING = 1;
    static constexpr int BG_MOVE_SIGN = 2;
    static constexpr int BG_WARNING_AREA = 3;
    // The life bar's regions of the fight screen's UI atlas.
    static constexpr int BAR_BG = 0;
    static constexpr int BAR_TRAIL = 1;
    static constexpr int BAR_OWN = 2;
    static constexpr int BAR_OTHER = 3;
    // Fighters load and show their figures; a host without a screen runs them as plain logic.
    bool figures = false;

    virtual bool isCurrentView() const { return true; }
    virtual Ref<GTexture> bgTexture(int /*index*/) const { return nullptr; }
    virtual Ref<GTexture> lifeBarTexture(int /*region*/) const { return nullptr; }
    // The HUD texture (uiTexture): the digit strips and glyph cells of the floating numbers and texts.
    virtual Ref<GTexture> hudTexture() const { return nullptr; }
    // True while the pause board is up.
    virtual bool isPauseBtn() const { return false; }
    virtual IntelligentRole* getCurSelectRole() const { return nullptr; }
    // A tap on a hero of the battlefield: selects it unless it already is.
    virtual void setSelectPlay(int /*index*/) {}
    virtual void setFBackTime(int /*seconds*/) {}
    virtual void setNumCounts() {}
    virtual void setFightMouseEnabled(bool /*enabled*/) {}
    virtual void setSelectRole(int /*index*/) {}
    // The hero bar: an icon shows its hero dead, its active skill ready or not, its hero stunned or barred.
    virtual void setDieShow(IntelligentRole& /*fighter*/) {}
    virtual void setCurSelSkillState(bool /*ready*/, IntelligentRole& /*fighter*/) {}
    virtual void setForbiddenSkillState(bool /*forbidden*/, IntelligentRole& /*fighter*/) {}
    // A drop icon reached the chest: one more on the chest counter, while the counter exists.
    virtual void addChestCount() {}
    virtual void showMessage(const std::string& /*text*/) {}
    // Pauses the scene and opens the dialogue; onEnd resumes it.
    virtual void showTalk(const std::vector<std::string>& /*pages*/, std::function<void()> onEnd) { onEnd(); }
    virtual void sendFightResult(const FightResultReport& report) = 0;

    // The connection road.
    virtual int socketState() const { return 1; }
    virtual void setSocketState(int /*state*/) {}
    virtual void pauseScene(bool /*paused*/) {}
    virtual void setGuding(bool /*running*/) {}
    // The tutorial holds the screen.
    virtual bool tutorialRunning() const { return false; }
    virtual void removeAllTop() {}
    // A two-button board (left, right) or a one-button board when right is empty.
    virtual void showBoard(const std::string& /*text*/, const std::string& /*left*/, std::function<void()> /*onLeft*/,
                           const std::string& /*right*/, std::function<void()> /*onRight*/) {}
    // Opens the socket to the selected server; onConnect runs once when it connects.
    virtual void openSocket(std::function<void()> /*onConnect*/) {}
    virtual void cancelConnectListener() {}
    virtual void sendLogin() {}
    virtual void showLoginView() {}
    // A final result's message still waiting in the send queue is taken back: the fight decides it again after the
    // login, so that it goes out once.
    virtual void dropQueuedResult() {}
    // The player's screen-shake setting.
    virtual bool shakeOn() const { return true; }
    // A clock timer (not fight time); cancelRealTimer drops a pending one.
    virtual void startRealTimer(int /*ms*/, std::function<void()> /*fn*/) {}
    virtual void cancelRealTimer() {}
    // A fighter's one-second clock timer after its release; each runs on its own, beside the check above.
    virtual void startReleaseTimer(int /*ms*/, std::function<void()> /*fn*/) {}
    virtual void cancelReleaseTimers() {}
};
