#pragma once
// Role: an animated figure on the battlefield or a screen. It loads its skeleton, plays one of eleven actions once
// or in a loop, faces left or right by mirroring, scales, answers a hit-box test, stops and resumes, and runs a hook
// when an action's animation ends. Everything set before the figure exists is stored and applied when it is built.
#include "framework/widgets/g_sprite.h"
#include "game/fight/engine/figure_actions.h"

#include <functional>
#include <string>
#include <vector>

class GBitmap;
class GBoneClip;
class LoadFile;
class RolePojo;

// What one use of an actor holds, at a free actor's values; the release resets it by one assignment.
struct RoleUse {
    // The actor owns its record; a fighter's record is the same object seen as a walking or fighting record.
    Ref<RolePojo> pojo;
    Ref<GBoneClip> clip;
    bool initLoadO = false;
    int action = 0;  // STAND
    bool actionloop = false;
    // facing: L of Util 0, R of Util 1
    int direct = 1;
    double scaleRate = 1;
    bool actionStop = false;
    bool isShowShadow = true;
    Ref<GBitmap> shadow;
    std::function<void()> playOverChantActionHandler;
    std::function<void()> playOverBuffActionHandler;
    bool isChest = false;
    bool isUpdateAction = true;
    std::vector<int> vatt;
    std::vector<int> vajj;
    // Runs with no figure (a fight with no screen): a one-shot action ends at the next step.
    bool figureless = false;

  protected:
    std::function<void()> generateActionBack_;
    bool endPending_ = false;
    // An action was set while the figure was stopped.
    bool clipPending_ = false;
};

class Role : public GSprite, public RoleUse, public FigureActions {
  public:
    static const char* const ACTION_NAME[ACTION_COUNT];

    Role();
    ~Role() override;

    // The skeleton file of a role's resource id.
    static std::string skeletonUrl(int32_t resID);
    // A plain actor for a screen: not touchable, its figure shown once the skeleton has loaded.
    static Ref<Role> getDupRole(const std::string& path, double x, double y, std::function<void()> endOfBuff = nullptr,
                                bool unused = false, bool shadow = true);

    virtual void init();
    virtual void initLoadOver(const Ref<LoadFile>& file);
    void initFigure(const Ref<LoadFile>& file);

    void setScale(double s) override;
    void setDirect(int facing);
    void setDefaultDirect(int facing) { direct = facing; }
    void setDirectShow();
    virtual void setPos(double x, double y);

    void setStand() { setAction(STAND, true); }
    void setStand2() { setAction(STAND2, true); }
    void setRun() { setAction(RUN, true); }
    void setGAttack1() { setAction(G_ATTACK1); }
    void setGAttack2() { setAction(G_ATTACK2); }
    void setGAttack3() { setAction(G_ATTACK3); }
    void setReleaseBuff() { setAction(RELEASE_BUFF); }
    void setChantAction() { setAction(CHANT); }
    void setIsAtt(bool force = false) { setAction(ISATTACK, false, force); }
    void setIsAtt2(bool force = false) { setAction(ISATTACK2, false, force); }
    // The death of a fighter; a plain actor only plays it.
    virtual void setDie();
    virtual void setAction(int newAction, bool loop = false, bool force = false);

    int getAction() const { return action; }
    int getDirect() const { return direct; }
    // Nothing in the game calls it: the fight reads the record's width directly.
    int getWidth() const;
    int getHeight() const;
    int getTopy() const;
    // The figure's display, none before it is built.
    display::Container* getClipRole() const;

    bool isContainerMe(int x, int y) const;
    void stopAction(bool stop);
    void stopActionByLoop(bool stop);
    void setGenerateActionBack(std::function<void()> back) { generateActionBack_ = std::move(back); }

    virtual void update() {}
    // Stands the actor at its record's position with no figure: its one-shot actions end a step after they start.
    void standWithoutFigure();
    // The end of a one-shot action of a figureless actor, one step after it started.
    void stepFigureless();
    virtual void playOverGAttack();
    virtual void playOverBuff();
    virtual void playOverChant();
    virtual void playOverIsAttack() {}
    virtual void playOverDied() {}

  protected:
    void onDispose() override;
    // Starts the action's animation from its beginning, once or endlessly.
    void playClip(int which, bool loop);
    // The clip's play-end notice: the hook of the recorded action.
    void onPlayOver();
    virtual Ref<RolePojo> makePojo();
    // Fills a dup actor's record and flags; the walking actor adds its own.
    void setUpDup(const std::string& path, double x, double y, std::function<void()> endOfBuff, bool withShadow);

  private:
};
