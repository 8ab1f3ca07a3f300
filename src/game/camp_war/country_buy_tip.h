#pragma once
// The city board of the war map: the city, the one item it sells with its price, and one of three states the server
// chooses: nothing possible, buying a count of pieces within the daily limit, or going to the city. No price or
// currency is checked here.
#include <optional>
#include <string>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "framework/screens/screen_pictures.h"
#include "framework/widgets/g_simple_button.h"
#include "game/camp_war/country_messages.h"

struct TemplateData;

// What one showing of the board builds; the close starts the next from a fresh record.
struct CountryBuyShowing {
    int answered_ = 0;
    Ref<GBitmap> close_, countPlate_, minus_, plus_;
    Ref<display::Container> buyBtn_;
    Ref<GSimpleButton> goBtn_;
    Ref<GBitmap> goCoin_;  // over the go label's leading blanks
    Ref<GTextField> refusal_, unowned_, limit_, countText_;
    std::vector<Ref<display::Node>> details_;
};

class countryBuyTip : public BasePopBoard, private CountryBuyShowing {
  public:
    static countryBuyTip& getInstance();
    static constexpr double PANEL_W = 340, PANEL_H = 560;
    static constexpr size_t DESCRIP_CHARS = 20;
    static constexpr int CODE_GO = 0, CODE_BUY = 1;

    std::optional<CityShop> data;
    void initData(const CityShop& record);

    // The item kind of a table record: the plain kind 0 for none.
    static int objTypeOf(const TemplateData* record);
    // The currency picture of a price.
    static const std::string& currencyPicture(int32_t valuetype);
    // An attribute line's value: the percent codes divided by 100, without trailing zeros, and "%".
    static std::string attributeValue(int32_t valueType, int32_t value);
    static std::string shortDescrip(const std::string& descrip);

    void minus();
    void plus();
    void buy();
    void go();

    void toInit() override;
    void showOverHandler() override;
    void hideOverHandler(int code) override;

    friend struct TestAccess;

  protected:
    void onDispose() override;

  private:
    int32_t count = 1;
    int32_t maxNum = 0;
    int objType = 0;
    const TemplateData* shopData = nullptr;
    std::vector<std::string> detailLines;  // the texts of the detail lines, in order
    void build();
    void buildDetails(double y);
    void showState(int32_t flag);
    Ref<GTextField> line(const std::string& format, const std::string& text, double x, double y, int wrap = 0);
    ScreenPictures pictures_, plain_;
    int32_t shownCity_ = 0;
};
