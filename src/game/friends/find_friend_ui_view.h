#pragma once
// A stand-alone search screen: an input of at most 18 characters, a search button and result rows with "添加好友".
// Searching lives in the friends screen's search tab, and nothing in the game opens this screen; its field exists
// only while it is built.
#include <string>
#include <vector>

#include "display/text_field.h"
#include "framework/screens/base_view.h"
#include "framework/screens/screen_pictures.h"
#include "framework/widgets/g_sprite.h"

class ScrollController;

// What one showing of the screen builds and lists; the release starts the next from a fresh record.
struct FindFriendShowing {
    Ref<GBitmap> closeBtn_, searchBtn_, field_;
    Ref<display::Container> backBtn_;
    Ref<ScrollController> list_;
    Ref<GSprite> content_;
    std::vector<Ref<GBitmap>> addButtons_;
    std::vector<std::string> ids_;
};

class FindFriendUIView : public BaseView, private FindFriendShowing {
  public:
    static constexpr int MAX_CHARS = 18;
    static FindFriendUIView& getInstance();

    Ref<display::TextField> findTxt;

    // Draws the search results of the friends screen's record again, while the screen is built.
    void showResults();
    void tapSearch();
    void tapField();
    void tapAdd(size_t row);
    void tapClose();
    void tapBack();

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    ScreenPictures pictures_;
};
