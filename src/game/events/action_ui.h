#pragma once

// The announcement board "公告": the server's current activities as a list of names on the left and, on the right,
// the selected one's title, description, rewards and a go button to its feature. Only the server opens it; its list
// outlives it.
#include <array>
#include <cstdint>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "framework/screens/screen_pictures.h"
#include "framework/widgets/g_text_field.h"
#include "game/events/action_messages.h"

class GSprite;
class GTextField;
class ScrollController;
class ScrollHorizontal;

struct ActionList {
    std::vector<ActionEntry> actions;
};

// What one showing of the board builds; the close starts the next from a fresh record (the list and the entry's content
// are rebuilt in place, so they end by their own clears).
struct ActionShowing {
    Ref<display::Container> frame_;
    // The title strip, the description box and the reward box.
    std::array<Ref<display::Container>, 3> boxes_;
    Ref<GSprite> listContent_;
    Ref<ScrollController> listScroll_;
    std::vector<Ref<GBitmap>> plates_;
    std::vector<Ref<GTextField>> labels_;
    Ref<GBitmap> selectedPlate_, goBtn_, closeBtn_;
    Ref<GTextField> caption_, contentTitle_, despText_;
    Ref<GSprite> despContent_, stripContent_;
    Ref<ScrollController> despScroll_;
    Ref<ScrollHorizontal> stripScroll_;
    std::vector<Ref<GBitmap>> awardIcons_, countPlates_;
    std::vector<Ref<GTextField>> counts_;
    bool built_ = false;
};

class ActionUI : public BasePopBoard, private ActionShowing {
  public:
    static inline const std::string ATLAS = "ui/game/icons/action_p.apj";
    static constexpr double W = 800, H = 520;
    static constexpr double ENTRY_PITCH = 74, LIST_W = 222, LIST_H = 396;
    static constexpr size_t FIXED_ENTRIES = 6;
    static constexpr double STRIP_W = 450, STRIP_H = 90, AWARD_PITCH = 90, AWARD_SCALE = 0.87;
    static constexpr size_t CENTRED_AWARDS = 5;

    static ActionUI& getInstance();

    ActionList data;
    int32_t curSelectIndex = 0;

    // A new list from the server: opens the board, or draws an open one again with entry 0 selected.
    void listArrived();
    void setCurSelectContent(size_t index);
    void setCurSelectAction(size_t index);
    void OpenModelByType(int32_t code);
    // The x of the first reward icon in the strip, and the drag width of the strip (0: not set).
    static double firstAwardX(size_t count);
    static int32_t stripDragWidth(size_t count);

    friend struct TestAccess;

    void toInit() override;
    void showOverHandler() override;
    void update() override;
    // Its id is one of those an outside tap leaves open.
    bool closesOnOutsideTap() const override { return false; }

  protected:
    void onDispose() override;

  private:
    void build();
    void buildList();
    void clearList();
    void clearContent();
    void addListTaps();
    void tabBtnHandler(size_t index);
    void goToBtnHandler();
    void closeBtnHandler();
    Ref<GTextField> entryLabel(size_t index, std::string_view format) const;

    ScreenPictures pictures_;
};
