#pragma once
// The city screen: the city's name and description, the player's power, streak and challenge points, the players in
// the city with a fight button each, the cooldown with its clear button, and the refresh, records and map buttons.
// Every control is a request; the server decides whether a fight may start and what clearing costs.
#include <string>
#include <vector>

#include "framework/screens/base_view.h"
#include "framework/screens/screen_pictures.h"
#include "framework/widgets/g_simple_button.h"
#include "game/camp_war/country_messages.h"

class ScrollController;
class MoveScaleController;
class GSprite;

// What one showing of the screen builds and counts; the release starts the next from a fresh record.
struct OneCountryPKShowing {
    struct Row {
        std::string playerid;
        Ref<GSimpleButton> fight;
    };
    int answered_ = 0;
    double scrollLength_ = 0;
    std::vector<Row> rows_;
    Ref<ScrollController> scroll_;
    Ref<GSimpleButton> refreshBtn_, recordBtn_, clearBtn_, mapBtn_;
    Ref<GBitmap> close_, cdPlate_;
    Ref<GTextField> cdText_, cdLabel_;
    Ref<GSprite> side_;
    Ref<MoveScaleController> sideSlide_;
};

class OneCountryPK : public DataView<CityInfo>, private OneCountryPKShowing {
  public:
    static OneCountryPK& getInstance();
    static constexpr double LIST_W = 640, LIST_H = 400, ROW_PITCH = 90, SIDE_W = 124;
    static constexpr int32_t STEP_MS = 1500;
    static constexpr size_t DESCRIP_CHARS = 38;

    // The description as shown: cut to 38 characters and "......" when longer.
    static std::string shortDescrip(const std::string& descrip);
    static std::string cdText(int32_t seconds);

    // The records button's dot; kept for the build while the screen is not built.
    void setRed(bool on);
    void setTimeState(bool show);
    void toInit() override;
    void showOverHandler() override;
    void update() override;

    // The controls, by name.
    void tapFight(size_t row);
    void tapClose();
    void tapMap();
    void tapRefresh();
    void tapRecord();
    void tapClear();

    friend struct TestAccess;

  protected:
    void onDispose() override;

  private:
    std::string countryNameStr, countryDespStr;
    int32_t cdValue = 0;
    int32_t allFTimeIndex = 0;
    void build();
    void buildCity();
    void buildList();
    void buildCooldown();
    void showCooldownRow(bool show);
    Ref<GSimpleButton> button(const std::string& picture, const std::string& label = "");
    ScreenPictures pictures_, plain_;
    bool red_ = false;
};
