#pragma once
// RestoreTextureManager: brings the client back after a lost graphics context. It tears the screen down, pauses the
// game, shows a restore animation and a percentage on the runtime's own display list, waits five seconds, reloads
// the boot and top-bar files and, once nothing is lost any more, rebuilds the screen.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/resources/load_file.h"

namespace display {
class Container;
class TextField;
}  // namespace display
class LoadFilesGroup;
class TimeTrigger;

class RestoreTextureManager {
  public:
    static constexpr int WAIT_MS = 5000;
    static constexpr int TICK_MS = 1000;
    static inline const std::string TEXT = "正在恢复游戏  ";

    static inline bool isRestore = false;
    static inline bool isReStoring = false;
    static inline int32_t curPer = 0;
    static inline Ref<LoadFilesGroup> loadGroup;

    // A texture that came back blank reports here with its url; "no" (not made from a file) asks for nothing.
    static void addRestoreGTexture(const std::optional<std::string>& textureUrl);
    // End of every unpaused frame: starts a pass when one is asked for, none runs and the loader is idle.
    static void generateRestore();
    // Every paused frame: the reload's progress.
    static void update();
    static void restoreOverTexture(const Ref<LoadFile>& result);

    // What the restore does to the layers above it; app/wiring.cpp fills these.
    struct Slots {
        std::function<bool()> handlesLostContext;  // false on iOS
        std::function<void()> pauseGame, unPauseGame;
        std::function<void(bool)> setEnabledMouse;
        std::function<void()> disposeCurrentView;
        std::function<bool()> topBarInited;
        std::function<void()> disposeLoginEffects;
        std::function<void()> clearGuideFrame;
        std::function<void()> disposePrompts;  // the scrolling announcement and the toast prompt
        std::function<void()> disposeTopBar;
        std::function<void()> disposeNetWait;
        std::function<void()> disposeAllBoards;
        std::function<void()> disposeLoadingUI;
        std::function<void()> restoreGlyphCache;
        std::function<void()> preloadRestore;
    };
    static Slots& slots();

  private:
    friend struct TestAccess;
    static void disposeAllModel();
    static void toReStore();
    static void tick();
    static void stopTimers();
    static void showRestoreDisplay();
    static void setRestoreText(const std::string& text);
    static void hideRestoreDisplay();
    static void spin();
    static void stopTick();
    static inline uint64_t tickGeneration_ = 0;
    static inline Ref<TimeTrigger> waitTimer_;
    static inline Ref<TimeTrigger> tickTimer_;
    static inline bool textShown_ = false;
    // On the stage's overlay, which needs nothing of the lost context: a ring of plain quads and the percentage.
    static inline Ref<display::Container> animation_;
    // Its parts: the loading screens' backdrop in plain quads (the whole screen in slate and the plate the line
    // stands on), and the ring that turns over it.
    static inline Ref<display::Container> backdrop_;
    static inline Ref<display::Container> spinner_;
    static inline Ref<display::TextField> text_;
};
