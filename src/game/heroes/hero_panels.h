#pragma once
// The side panels and boards around one hero: attributes, skills, gear and spar choice, the star-up result, the
// partner screen's companions and the line-up's badge picker. Each is a singleton; a side panel slides 327 points
// to the left from under the screen's own panel at (467, 90) and never closes on an outside tap.
#include <cstdint>
#include <string>
#include <vector>

#include "display/text_field.h"
#include "framework/screens/base_view.h"
#include "framework/screens/move_board.h"
#include "framework/widgets/scroll_controller.h"
#include "game/heroes/hero_figures.h"
#include "game/heroes/hero_records.h"
#include "game/items/inventory_records.h"
#include "game/items/item_parts.h"

class ScrollController;
class DescripControl;
class GFrameClip;
class GBitmapSimpleButton;

// A side panel whose rows are rebuilt from the stores; the shape every panel here shares.
class HeroSidePanel : public MoveBoard {
  public:
    static constexpr double X = 467, Y = 90, W = 317, H = 539, SLIDE = 327;
    // The pictures the panels share.
    static constexpr const char* ROW_BUTTON = "ui/game/icons/icon200_petTip.png";
    static constexpr const char* PET_STAR = "ui/game/icons/icon4_petTip.png";
    static constexpr const char* PET_UPPER_STAR = "ui/game/icons/icon9_petTip.png";
    static constexpr const char* ROW_PANEL = "ui/game/icons/icon2_petTip.png";
    static constexpr const char* CAREER_LOGOS[] = {
        "ui/game/icons/icon816_petTip.png", "ui/game/icons/icon817_petTip.png", "ui/game/icons/icon818_petTip.png",
        "ui/game/icons/icon819_petTip.png"};
    static constexpr const char* SPAR_CELL = "ui/game/icons/icon1_spar.png";
    static constexpr const char* SPAR_OPEN = "ui/game/icons/icon2_spar.png";
    static constexpr const char* SPAR_LOCKED = "ui/game/icons/icon3_spar.png";
    static constexpr const char* HERO_TITLE = "ui/game/icons/icon18_hero.png";
    static constexpr const char* HERO_ARROW = "ui/game/icons/icon407_hero.png";
    static constexpr const char* HERO_STAR = "ui/game/icons/icon4_hero.png";
    static constexpr const char* SKILL_FRAME = "ui/game/icons/icon1_petTip.png";
    static constexpr const char* SPAR_ROW = "ui/game/icons/icon608.png";
    // The rows' inset from the panel's edges, a line of text, and the plates behind the rows.
    static constexpr double INSET = 20, LINE = 22;
    static constexpr uint32_t ROW_FILL = 0xEFE4C8, BORDER = 0x5A6070;

    void close() { hide(); }
    void showOverHandler() override;
    void update() override;
    // A release that ends a scroll of the list picks nothing.
    bool scrolling() const { return list_ && list_->isMoving(); }

  protected:
    // Loads the shared pictures, then lays the background and the rows in a list, goes onto layer 1 and slides in.
    void open();
    virtual void buildRows(display::Container& content) = 0;
    void rebuild();
    // Discards the rows and, under the loading indicator, loads the pictures again before rebuilding; the textures of
    // the first load stay in use. Does nothing while the panel is closed.
    void reload();
    Ref<GTexture> picture(std::string_view url) const;
    // A rich text run on the parent, disposed with the rows.
    void descrip(display::Container& parent, const std::string& text, double x, double y, double limit);
    void onDispose() override;
    // Where the rows scroll, in the panel: all of it unless a panel keeps a part fixed above them.
    virtual display::Rect listArea() const { return {0, 0, W, H}; }
    // What stands above the list and does not scroll; drawn again with the rows.
    virtual void buildFixed() {}
    virtual double contentHeight() const;
    Ref<GSprite> content_;
    Ref<ScrollController> list_;

  private:
    void build();
    void disposeRuns();
    static void addPictures(item_parts::Pictures& pictures);
    item_parts::Pictures pictures_;
    item_parts::Pictures reload_;
    std::vector<Ref<DescripControl>> runs_;
};

class HeroValueTip : public HeroSidePanel {
  public:
    static HeroValueTip& getInstance();
    const HeroFigures* heroData = nullptr;
    const HeroFigures* clothesData = nullptr;
    Ref<HeroRecord> data;
    void initData(const Ref<HeroRecord>& hero);
    void setValue(const Ref<HeroRecord>& hero);
    void toInit() override { open(); }
    void showOverHandler() override;
    void update() override;
    // How far the rows stand scrolled: 0 at the top, 84 points up at the bottom.
    double contentY() const { return content_ ? content_->y() : 0; }

  protected:
    void buildRows(display::Container& content) override;
    void buildFixed() override;
    display::Rect listArea() const override;
    double contentHeight() const override;
    void onDispose() override;

  private:
    Ref<display::Container> arrow_, about_;
    double arrowPulse_ = 0;
};

class HeroSkillTip : public HeroSidePanel {
  public:
    static HeroSkillTip& getInstance();
    Ref<HeroRecord> data;
    int upSkillIndex = 0;
    std::vector<std::string> arr;
    bool isMove = false;
    void initData(const Ref<HeroRecord>& hero);
    void setSkill(const Ref<HeroRecord>& hero);
    void playEff();
    void raise(int slot);
    static bool findSkillUP(int32_t code);
    // The level-up buttons of the two blocks; in partner mode only the second, in the first block's place.
    Ref<display::Container> skillUP1, skillUP2;
    void toInit() override { open(); }
    void update() override;

  protected:
    void buildRows(display::Container& content) override;
    void onDispose() override;

  private:
    void nextGain();
    Ref<GFrameClip> effect_;
    std::vector<Ref<display::TextField>> gains_;
    int64_t floatMs_ = 0;
    double floatLine_ = 60;
};

class HeroStarUPTip : public BasePopBoard {
  public:
    static HeroStarUPTip& getInstance();
    StarUpRecord heroData;
    void initData();
    void updateData() override { heroData = StarUpRecord{}; }
    void toInit() override;
    void showOverHandler() override;
    // Every star of both rows lies inside the board's inner frame, none over its neighbour.
    bool starsInside() const;

  protected:
    void onDispose() override;

  private:
    void build();
    item_parts::Pictures pictures_;
    Ref<display::Node> closeBtn_;
    Ref<display::Node> inner_;
    std::vector<Ref<GBitmap>> starRows_;
};

class ClothesTip : public HeroSidePanel {
  public:
    static ClothesTip& getInstance();
    int posID = 0;
    int32_t gameID = 0;
    int equipType = 0;
    std::string functionTxt = "替换";
    std::vector<Ref<ItemRecord>> items;
    void initData();
    void loadCur();
    void pick(size_t row);
    bool guideFinOK() { return initLoadFinished; }
    bool guideClothes();
    void toInit() override { open(); }

  protected:
    void buildRows(display::Container& content) override;
    display::Rect listArea() const override;
    double contentHeight() const override;
    void onDispose() override;
};

class ReplaceTip : public HeroSidePanel {
  public:
    static ReplaceTip& getInstance();
    int posID = 0;
    int32_t gameID = 0;
    std::string functionTxt = "替换";
    static inline int32_t upPetGameID = -1;
    std::vector<Ref<HeroRecord>> pets;
    void initData();
    void loadCur();
    void pick(size_t row);
    void setBack(int32_t heroGameID, int slot, int32_t imageID);
    bool guideFinOK() { return initLoadFinished; }
    bool guideChick(size_t row = 0);
    void toInit() override;
    void showOverHandler() override;

  protected:
    void buildRows(display::Container& content) override;
    void buildFixed() override;
    display::Rect listArea() const override;
    double contentHeight() const override;
    void onDispose() override;

  private:
    bool partnerMode() const;
    Ref<display::Container> header_;
};

class BadgeTip : public HeroSidePanel {
  public:
    static BadgeTip& getInstance();
    int posID = 1;
    std::string functionTxt = "替换";
    std::vector<Ref<ItemRecord>> items;
    void initData();
    void loadCur();
    void pick(size_t row);
    void toInit() override;

  protected:
    void buildRows(display::Container& content) override;
};

// The partner screen of one hero: four partner slots that open by the hero's level.
class PartnerUIView : public BaseView {
  public:
    static PartnerUIView& getInstance();
    Ref<HeroRecord> data;
    int indexID = -1;
    static bool findIsCanPartner(int32_t code);
    void setPartner();
    void disposePartner();
    void tapSlot(int k);
    void tapSkill(int k);
    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    void build();
    item_parts::Pictures pictures_;
    std::vector<Ref<display::Container>> pluses_;
    double pulse_ = 0;
    Ref<display::Container> slots_;
    Ref<display::Container> closeBtn_, backBtn_;
};

// Where a hero or an evolution material comes from; a row's button leads there.
class DropTip : public BasePopBoard {
  public:
    static DropTip& getInstance();
    DropRecord obj;
    // The hero that the sources were asked for from outside the hero screen, by code.
    int32_t askedCode = 0;
    bool askedFromHeroScreen = true;
    void initData();
    void updateCard();
    void go(size_t row);
    // The texts of a row, for drawing and for tests.
    struct RowText {
        std::string name, text, source, place, button;
        bool buttonShown = true;
    };
    RowText rowText(size_t row) const;
    void toInit() override;
    void showOverHandler() override;
    void update() override;
    bool closesOnOutsideTap() const override { return false; }

  protected:
    void onDispose() override;

  private:
    void build();
    item_parts::Pictures pictures_;
    Ref<display::Node> closeBtn_;
    std::vector<Ref<GBitmapSimpleButton>> buttons_;
    std::vector<size_t> buttonRows_;
    Ref<ScrollController> list_;
    Ref<display::Container> texts_;
    Ref<display::TextField> cardCount_;
};
