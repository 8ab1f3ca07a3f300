#pragma once
// The level-up board: old and new level, energy, heroes that may be fielded, the level's rewards and the feature it
// opens, with a button that leads there. A level-up waits here until a screen that is safe to cover asks for it.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "game/campaign/player_messages.h"

class AlphaController;
class GBitmapTextField;
class GBitmapSimpleButton;
class GSprite;
class GTextField;
class LoadFilesGroup;
class LoadFile;
class ScrollController;

// What one showing of the board builds; the close starts the next from a fresh record.
struct UpLevelShowing {
    Ref<LoadFilesGroup> group_;
    Ref<GBitmap> light_;
    Ref<GTextField> newLevel_;
    double pulse_ = 0;
    Ref<GBitmap> closeBtn_;
    Ref<GBitmapSimpleButton> confirmBtn_, goBtn_;
    Ref<ScrollController> rewardArea_;
    Ref<GSprite> rewardContent_;
    std::vector<Ref<GBitmap>> rewardIcons_;
    double rewardExtent_ = 0;
    // The feature that the board names: the go-to leads there, whatever a later push wrote.
    int32_t builtModelCode_ = -1;
    // Closed by its confirm or close button or a tap beside it: the next waiting board opens over the same screen.
    bool openNext_ = false, guidedHome_ = false;
};

class UpLevelUI : public BasePopBoard, private UpLevelShowing {
  public:
    static constexpr double W = 335, H = 506, BUTTON_Y = 446;
    static inline const std::string ATLAS = "ui/game/icons/upLev_p.apj";
    static constexpr int CODE_GO = 0;

    static UpLevelUI& getInstance();

    std::optional<LevelUp> data;
    bool hasUp = false;

    // Takes a pushed level-up: it becomes the board's record, or waits behind the one pending or shown, so that a
    // run of level-ups shows every board in turn.
    void receive(LevelUp up);

    // Opens the board when a level-up is pending and it is not already open or loading.
    void init() override;
    bool guideGo();
    bool guideGoHome();

    // The feature line of a code, empty for any other code.
    static std::string featureName(int32_t code);
    // Whether the feature box names a feature, or only congratulates.
    static bool namesFeature(int32_t code);
    // The go-to of a feature code, as the closed board runs it; whether it led anywhere.
    static bool goTo(int32_t code);

    friend struct TestAccess;

    void toInit() override;
    void showOverHandler() override;
    void hideOverHandler(int code) override;
    void update() override;
    void updateData() override {
        data.reset();
        waiting_.clear();
    }

  protected:
    void onDispose() override;

  private:
    void tapGo();
    void tapConfirm();
    void onLoaded(const Ref<LoadFile>& result);
    void build(const Ref<LoadFile>& result);
    void buildRows(const LevelUp& up);
    void buildRewards(const LevelUp& up, const Ref<LoadFile>& result);
    void buildFeature(const LevelUp& up, const Ref<LoadFile>& result);
    void startLevelHint(int32_t level);
    // The shown level-up is done: the first that waits becomes the record, if any waits.
    void takeWaiting();

    // Not a showing's: a level-up that waits behind the shown one is kept when the showing ends.
    std::deque<LevelUp> waiting_;
};
