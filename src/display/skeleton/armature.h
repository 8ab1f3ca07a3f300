#pragma once
// One figure: bones posed by a named animation, drawn as ordinary images in a container.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/container.h"
#include "display/image.h"
#include "display/skeleton/skeleton_data.h"

namespace skeleton {

class Factory;
class Armature;

enum class ArmatureEvent : uint8_t {
    LoopComplete,  // a looping animation finished one loop
    Complete,      // an animation with a fixed number of plays ended
};

using ArmatureListener = std::function<void(Armature&, const std::string& animation)>;

class AnimationState {
  public:
    // Starts the named animation from its start. playTimes: -1 the data's default (looping or once), 0 forever,
    // n that many times. fadeIn in seconds blends from the current pose. Unknown names change nothing (false).
    bool play(const std::string& name, int playTimes = -1, double fadeIn = 0);
    void stop();    // holds the current pose
    void resume();  // goes on from where it stopped
    bool isPlaying() const { return playing_; }
    bool isComplete() const { return complete_; }
    const std::string& current() const { return name_; }
    bool hasAnimation(const std::string& name) const;
    double time() const { return time_; }  // seconds into the current loop

  private:
    friend class Armature;
    explicit AnimationState(Armature& owner) : owner_(owner) {}
    Armature& owner_;
    const Animation* anim_ = nullptr;
    std::string name_;
    int playTimes_ = 0, loopsDone_ = 0;
    double time_ = 0, fadeIn_ = 0, fadeTime_ = 0;
    bool playing_ = false, complete_ = false;
    uint64_t serial_ = 0;  // counts plays, so that events of an animation replaced in a handler are dropped
};

class Armature : public BaseObject {
  public:
    Armature(Factory& factory, std::shared_ptr<const SkeletonData> data);
    ~Armature() override;

    const std::string& name() const;
    // The figure: one image per bone that carries a part, in draw order. The owner adds it to its own container.
    const Ref<display::Container>& display() const { return display_; }
    AnimationState& animation() { return animation_; }

    // Moves the animation on and poses the images; events run after the pose, and their handlers may play another
    // animation or dispose the armature.
    void advanceTime(double seconds);

    display::ListenerId addEventListener(ArmatureEvent kind, ArmatureListener listener);
    void removeEventListener(display::ListenerId id);
    void removeEventListeners(ArmatureEvent kind);
    bool hasEventListener(ArmatureEvent kind) const;

  protected:
    void onDispose() override;  // leaves the clock and its parent, drops listeners and the figure

  private:
    friend class AnimationState;
    void pose();
    void refreshParts();
    void emit(ArmatureEvent kind, const std::string& animation);

    Factory* factory_;
    std::shared_ptr<const SkeletonData> data_;
    Ref<display::Container> display_;
    std::vector<Ref<display::Image>> images_;  // one per bone, null where the bone has no part
    std::vector<Transform> fadeFrom_;
    std::vector<Transform> current_;
    std::vector<float> currentAlpha_;
    AnimationState animation_{*this};
    uint64_t atlasGeneration_ = 0;
    struct Listener {
        display::ListenerId id;
        ArmatureEvent kind;
        ArmatureListener fn;
    };
    std::vector<Listener> listeners_;
    display::ListenerId nextListener_ = 1;
};

// Advances every armature added to it; the frame loop calls advanceTime once a frame.
class WorldClock {
  public:
    static WorldClock& clock();
    void add(const Ref<Armature>& armature);
    void remove(Armature* armature);
    bool contains(const Armature* armature) const;
    size_t size() const;
    // Walks a copy: armatures added during the pass wait for the next; removed or disposed ones are skipped.
    void advanceTime(double seconds);
    double timeScale = 1;

  private:
    std::vector<Handle<Armature>> armatures_;
};

}  // namespace skeleton
