#pragma once
// GBoneClip: a role's figure, an armature of the skeletal animation built by the skeleton factory, with the role's
// animation config (offsets, hit box, hit moments). The skeleton clock moves it. Pooled; the url, the id read from
// it and the skeleton's name stay after dispose().
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "display/skeleton/armature.h"
#include "framework/resources/skeleton_extend_factory.h"

class GBoneClip : public BaseObject {
  public:
    static inline const std::string FIRST_ACTION = "idle";  // the first of the roles' action names

    bool active = true;
    int32_t offsetx = 0;
    int32_t offsety = 0;
    Ref<skeleton::Armature> armature;
    Ref<SkeletonExtendFactory> factory;
    std::function<void()> playOnceFunc;  // each loop of a looping animation
    std::function<void()> playOverFunc;  // the end of an animation with a fixed number of plays
    std::string res_url;
    int32_t resID = -1;
    std::string resName;  // the file name without folder and extension, as the factory knows the skeleton
    std::map<std::string, int32_t> animationConfig;

    GBoneClip() = default;
    ~GBoneClip() override;

    // Builds the armature named after the file, puts it on the skeleton clock and starts "idle".
    void init(const Ref<SkeletonExtendFactory>& skeletons, const std::string& url);
    // Listens to the armature's events for the callbacks that are set, and stops listening for the others.
    void addPlayOnceEvent();

    Ref<display::Container> getDisplay() const;
    skeleton::AnimationState* getAnimation() const;

    int32_t getInnerPosYDis() const { return value("topy"); }
    int32_t getInnerWidth() const { return value("width"); }
    int32_t getInnerHeight() const { return value("height"); }
    // The attack animation's hit moments in milliseconds, and which of them toss their targets.
    std::vector<int32_t> getMoreAttack() const { return numbered("ma", value("mattack")); }
    std::vector<int32_t> getMoreJump() const { return numbered("mj", value("jump")); }

    void play();
    void stop();

    static int32_t getRoleResID(const std::string& url);

  protected:
    void onDispose() override;

  private:
    int32_t value(const std::string& key) const;
    std::vector<int32_t> numbered(const std::string& prefix, int32_t count) const;
    void stopListening();

    display::ListenerId loopListener_ = 0;
    display::ListenerId completeListener_ = 0;
};
