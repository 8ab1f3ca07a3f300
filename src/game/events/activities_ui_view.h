#pragma once
// The activity screen "活动": a sideways row of cards, the world boss first and then one per activity the server
// lists, each with its attempts and description. A card opens the difficulty picker of its activity.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/screens/base_view.h"
#include "framework/screens/screen_pictures.h"
#include "game/events/action_messages.h"

class GSprite;
class GTextField;
class ScrollHorizontal;

// What one showing of the screen builds; the release starts the next from a fresh record.
struct ActivitiesShowing {
    struct Card {
        Ref<GBitmap> frame, picture, go, doubleBadge;
        Ref<GTextField> name, count;
        std::vector<Ref<GTextField>> lines;
    };
    int answers_ = 0;
    Ref<GBitmap> closeBtn_, leftArrow_, rightArrow_;
    Ref<GSprite> row_;
    Ref<ScrollHorizontal> scroll_;
    std::vector<Card> cards_;
    double pulse_ = 0;
};

class ActivitiesUIView : public BaseView, private ActivitiesShowing {
  public:
    static inline const std::string ATLAS = "ui/game/icons/activities_p.apj";
    static constexpr double CARD_PITCH = 288, ROW_W = 844, ROW_H = 400, ARROW_STEP = 400;

    static ActivitiesUIView& getInstance();

    // The list as the last reply left it.
    ActivityList obj;
    // The activity whose card was tapped last; the way back after a fight asks for its difficulties again.
    static inline int32_t curSelectNpcID = -1;

    void updateData() override { obj = ActivityList{}; }

    // The lines of an activity's description.
    static std::vector<std::string> descriptionLines(const std::string& text);
    // Whether card k (from 1) is drawn open for the player.
    static bool cardOpen(size_t card);

    // Taps, as the screen runs them.
    void tapCard(size_t card);
    void tapArrow(bool right);
    void tapClose();

    friend struct TestAccess;

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    double rowWidth() const { return static_cast<double>(cards_.size()) * CARD_PITCH; }
    void build();
    void buildCard(size_t index, bool open, const std::string& name, const std::string& count,
                   const std::vector<std::string>& lines, bool boss, bool showDouble);

    ScreenPictures singles_, pieces_;
};
