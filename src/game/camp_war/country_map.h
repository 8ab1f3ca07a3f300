#pragma once
// The war map: the countryPojos of the two camps, the player's points and the ways into a city.
#include <array>
#include <vector>

#include "framework/screens/base_view.h"
#include "framework/screens/screen_pictures.h"
#include "game/camp_war/country_messages.h"

struct CountryPojo;
struct CountryData;
class GTextField;
class GBitmap;
class GSimpleButton;

// What one showing of the map builds; the release starts the next from a fresh record.
struct CountryMapShowing {
    int answered_ = 0;
    Ref<GSimpleButton> goBtn_;
    Ref<GBitmap> help_, close_;
    Ref<GBitmap> map_;
    std::vector<Ref<GBitmap>> cityImages_, plates_;
    Ref<GTextField> rest_, regain_, money_;
};

class CountryMap : public DataView<WarMap>, private CountryMapShowing {
  public:
    static CountryMap& getInstance();
    static constexpr int32_t TIMEVALUE = 1200;
    static constexpr size_t SLOTS = 12;
    // Top left corner of each city picture.
    static constexpr std::array<std::array<double, 2>, SLOTS> SLOT_POS{{{175, 203},
                                                                        {325, 130},
                                                                        {325, 239},
                                                                        {325, 343},
                                                                        {467, 86},
                                                                        {467, 185},
                                                                        {467, 289},
                                                                        {467, 385},
                                                                        {596, 130},
                                                                        {596, 239},
                                                                        {596, 343},
                                                                        {723, 203}}};

    // The city records of the last map, in the order received.
    std::vector<Ref<CountryPojo>> countryPojos;
    void clearData();
    void pushcountryPojo(const Ref<CountryPojo>& city);
    // Camp money, from the top-bar refresh; nothing before the screen is built.
    void updateM(int32_t cityMoney);
    void toInit() override;
    void showOverHandler() override;
    void update() override;

    // The picture of a city in a slot by its owner: the two end slots have their camp's own picture.
    static const std::string& cityPicture(size_t slot, int32_t owner);

    // The controls, by name.
    void tapGoButton();
    void tapCity(size_t slot);
    void showRules();
    void tapClose();

    friend struct TestAccess;

  protected:
    void onDispose() override;

  private:
    const CountryData* countryPojo = nullptr;
    int32_t timeRect = 0;
    int32_t timeS = 0;
    int32_t allFTimeIndex = 0;
    int32_t allFTimeIndexS = 0;
    void build();
    void buildCities();
    void buildInfo();
    void showRegain();
    const ScreenPictures& picturesOf(const std::string& url) const;
    Ref<GBitmap> image(const std::string& url, bool tappable = false) const;
    // The plate under a city's name, by its owner.
    Ref<GBitmap> namePlateFor(int32_t owner) const;
    ScreenPictures pictures_, plain_;
};
