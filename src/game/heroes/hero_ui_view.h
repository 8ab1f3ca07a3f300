#pragma once
// The hero screen: one owned hero with its model, gear, evolution, star-up, three panels and browsing. It never
// changes the record itself; the hero and player-base modules answer and call its refreshes.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/resources/picture_group.h"
#include "framework/screens/base_view.h"
#include "game/heroes/hero_figures.h"
#include "game/items/inventory_records.h"

class GBitmap;
class GProgressBar;
class GTextField;
class Role;
class LoadFilesGroup;

// What one showing of the screen holds: its parts' handles, reset by one assignment when it closes.
struct HeroShowing {
    Ref<Role> model_;
    Ref<display::Container> strip_;
    Ref<GBitmap> glow_, partnerDot_;
    Ref<GProgressBar> expBar_;
    Ref<display::Container> heroParts_;
    Ref<display::Container> gearLayer_;
    // Taps of parts built before the opening slide ended, registered when it ends.
    std::vector<std::pair<Ref<display::Node>, std::function<void()>>> pendingTaps_;
    Ref<display::Container> evolutionLayer_;
    Ref<display::Container> evolveIcon_, modelArea_;
    Ref<display::Container> closeBtn_, backBtn_, partnerBtn_, starBtn_, leftArrow_, rightArrow_;
    std::array<Ref<display::Container>, 3> tabs_;
    Ref<GTextField> powerText_;
    std::vector<Ref<HeroRecord>> obj;
    int temporary = 0;
    int lasttemporary = 0;
    int initChangeState = 0;
    int count = 0;
    bool displayBall = false;
};

class HeroUIView : public BaseView, private HeroShowing {
  public:
    static HeroUIView& getInstance();
    // Makes the screen current, with the view to go back to.
    void open(BaseView* previous);

    // The hero on show; it keeps naming that hero after the screen closes. Null until an opener sets it.
    Ref<HeroRecord> data;
    using HeroShowing::count;
    using HeroShowing::displayBall;
    using HeroShowing::initChangeState;
    using HeroShowing::lasttemporary;
    using HeroShowing::obj;
    using HeroShowing::temporary;

    // The figure arithmetic of the attribute panel.
    HeroArithmetic figures;
    void Attribute(const std::vector<AttributeValue>& list, int selector) { figures.Attribute(list, selector); }
    void SetData() { figures.SetData(); }
    // Clears, stores both lists of data, recomputes and hands the records to the attribute panel.
    void computeFigures();
    // The store's hook after it read the attribute lists of a hero: recomputes when it is the hero on show.
    void onAttributesRead(const Ref<HeroRecord>& hero);

    static bool findIsCanStarUP(int32_t code);
    std::vector<int32_t> getRoleID(std::vector<int32_t> list) const;

    void resetScrollBtns();
    void setClothes();
    void disposeClothes();
    void setEvolution();
    void disposeEvolution();
    void updateStarUP();
    void updataFightPower();
    void setBtnState();
    // Lights the attribute tab: the attribute board opened by a gear reply belongs to it.
    void showValueTab();
    // The power line: "LV." level, two blanks, "战力" and the power.
    std::string powerLine() const;

    bool guideFinOK() { return initLoadFinished; }
    bool guideOne();
    bool guideClose();

    // What the taps do; journeys reach them by tapping.
    void tapGearSlot(int slot);
    void tapTab(int tab);
    void tapStarUp();
    void tapEvolveIcon(int32_t code);
    void tapPartner();
    void browse(int step);
    void closeScreen();
    void goBack();

    void toInit() override;
    void showOverHandler() override;
    void update() override;

    static constexpr int TAB_VALUE = 0, TAB_SKILL = 1, TAB_SPAR = 2;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    void buildHeroParts();
    void disposeHeroParts();
    void closePanels(bool side, bool value, bool skill, bool clothes, bool spar);
    void selectTab(int tab);
    void browseLoaded();
    void addPictures(bool browsing);
    void drawTabs();
    void drawPartnerDot();
    void tapModel();
    void countLine(display::Container& parent, int32_t have, int32_t need, double centreX, double y);
    PictureGroup pictures_, browsePictures_;
    int64_t stripMs_ = 0;
    double pulse_ = 0;
    Ref<LoadFilesGroup> group_;
    void tapOnceShown(const Ref<display::Node>& node, std::function<void()> action);
    int selectedTab_ = TAB_SKILL;
    bool starEnabled_ = false;
    int loadedResID_ = 0;
};
