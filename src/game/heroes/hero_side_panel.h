#pragma once
// The shape every side panel around one hero shares. A side panel slides 327 points to the left from
// under the screen's own panel at (467, 90) and never closes on an outside tap.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/resources/picture_group.h"
#include "framework/screens/move_board.h"
#include "framework/widgets/scroll_controller.h"

class DescripControl;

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
    static constexpr const char* COST_PLATE = "ui/game/icons/icon12_petTip.png";
    static constexpr const char* COST_ICON = "ui/game/icons/icon233_petTip.png";
    static constexpr const char* SKILL_EFFECT = "effect/mag241.cconfig";
    // The rows' inset from the panel's edges and a line of text.
    static constexpr double INSET = 20, LINE = 22;
    // Where the choosers' row buttons stand in a row, and their portraits' size.
    static constexpr double BUTTON_X = 102, PORTRAIT = 76;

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
    // A row's button at (x, y) on the row; an enabled one runs pick when a tap is not the end of a scroll, a grey
    // one sends nothing.
    Ref<display::Container> addListButton(display::Container& row, const std::string& label, double x, double y,
                                          bool enabled, std::function<void()> pick);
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
    friend struct TestAccess;

    void build();
    void disposeRuns();
    static void addPictures(PictureGroup& pictures);
    PictureGroup pictures_;
    PictureGroup reload_;
    std::vector<Ref<DescripControl>> runs_;
    std::vector<Ref<display::Node>> listButtons_;
};
