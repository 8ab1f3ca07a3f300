#pragma once
// Effect: the base of every fight effect, and itself the plain clip: the sheet "effect/mag" + id + ".cconfig" played
// once or in a loop on a fighter, at its feet, middle or top, maybe following it, mirrored when it faces left.
// Pooled by type; an effect ends by disposing itself, which empties its slot in the effect manager.
#include <functional>

#include "framework/widgets/util.h"
#include "platform/lifetime.h"

class FighterState;
class GFrameClip;
class LoadFile;
namespace display {
class Node;
}

class Effect : public BaseObject {
  public:
    bool active = true;  // pool flag: true while free
    int id = -1;
    Ref<GFrameClip> clip;
    bool isFollow = false;
    // height on the fighter: 0 feet, 1 middle, 2 top
    int posyType = 1;
    double fromPosx = 0;
    double fromPosy = 0;
    Handle<FighterState> fromTarget;
    std::function<void()> callbackFunc;
    bool isLoop = false;
    int direct = Util::R;

    static std::string sheetUrl(int id);
    // Adds the node to a display layer of the scene; a fight without a screen has none.
    static void addToLayer(int layer, const Ref<display::Node>& node);

    virtual void init(FighterState* fighter, int effectId);
    virtual void setPosy();
    virtual void loadComHandler(const Ref<LoadFile>& file);
    virtual void setDirectShow();
    virtual void play();
    virtual void playSound();
    // Safe in any state, also on a free effect.
    virtual void update();

  protected:
    void onDispose() override;
    // The clip has shown its last frame.
    void passEnd();
    // Runs the callback once, then disposes the effect unless the callback has ended it already.
    void finish();
    // The sheet's request, bound to this use of the effect.
    void loadSheet();
};
