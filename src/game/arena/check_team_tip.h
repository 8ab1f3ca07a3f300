#pragma once
// The line-up of another player whom the arena lists: the heroes' pictures, the selected hero's stars, career, name,
// level and power, both teams' power, and the friend invitation.
#include <optional>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "framework/screens/screen_pictures.h"
#include "framework/widgets/g_simple_button.h"
#include "game/arena/arena_messages.h"

// What one showing of the board builds; the close starts the next from a fresh record.
struct CheckTeamShowing {
    Ref<GBitmap> closeBtn_, frame_;
    Ref<GSimpleButton> inviteBtn_;
    Ref<GTextField> name_, level_, power_;
    Ref<display::Container> starRow_, careerRow_;
    std::vector<Ref<GBitmap>> pictureNodes_, stars_, career_;
    std::vector<int> pictureIndex_;
};

class CheckTeamTip : public BasePopBoard, private CheckTeamShowing {
  public:
    static CheckTeamTip& getInstance();
    static constexpr double PANEL_W = 565, PANEL_H = 432, PICTURE_PITCH = 109;

    std::optional<TeamLookUp> data;
    int curSelectIndex = 0;
    int lastSelectIndex = -1;

    // The first hero that stands in a place, or -1.
    static int firstHero(const TeamLookUp& team);

    void clickPetHandler(int index);
    void invite();

    const std::vector<Ref<GBitmap>>& stars() const { return stars_; }
    // The portrait of the hero in a place, for a tap; null for an empty place.
    GBitmap* portrait(int index) const {
        for (size_t i = 0; i < pictureIndex_.size() && i < pictureNodes_.size(); ++i) {
            if (pictureIndex_[i] == index) return pictureNodes_[i].get();
        }
        return nullptr;
    }

    void toInit() override;
    void showOverHandler() override;

  protected:
    void onDispose() override;

  private:
    void build();
    void showDetails(int index);

    ScreenPictures pictures_, heroes_;
    int answered_ = 0;
};
