#pragma once
// The friends screen. The friends tab lists the helper robot, the invitations and the friends under the day's
// accepted vitality and the friend count; the search tab searches players and shows a group of recommended ones.
// The friend module's replies fill data and open or redraw the screen; a picture opens the friend card.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/text_field.h"
#include "framework/screens/base_view.h"
#include "framework/screens/screen_pictures.h"
#include "framework/widgets/g_sprite.h"
#include "game/friends/friend_messages.h"

class ScrollController;

// The helper robot: its two states from the wire and the fields the screen writes at every build.
struct SmallHelper : FriendEntry {
    int32_t smallhelperisfriend = 0;
    std::string welcome;  // shown where other rows show the arena rank
};

struct FriendSection {
    int32_t inviteArrLen = 0;
    std::vector<Ref<PlayerEntry>> inviteArr;
    int32_t giveEnergyMaxNum = 0, giveEnergyCurNum = 0;
    int32_t acceptEnergyMaxNum = 0, acceptEnergyCurNum = 0;
    int32_t friendMaxNum = 0;
    int32_t friendCurNum = 0;
    std::vector<Ref<FriendEntry>> friendArr;
};

struct RecommendGroup {
    int32_t len = 0;
    std::vector<Ref<PlayerEntry>> player;
};

struct FriendData {
    std::optional<SmallHelper> smallhelper;
    std::optional<FriendSection> friends;  // the wire's "friend"
    std::optional<RecommendGroup> recommend;
    int32_t findSize = 0;
    std::vector<Ref<PlayerEntry>> findArr;
    bool isSearched = false;
};

class FriendUIView : public DataView<FriendData> {
  public:
    static constexpr int TYPE_FRIEND = 0;
    static constexpr int TYPE_SEARCH = 1;
    static constexpr int32_t ENERGY_PER_GIFT = 20;
    static constexpr double ROW_H = 120;
    static constexpr double FRIEND_LIST_H = 450, SEARCH_LIST_H = 365;
    static constexpr int HELPER_INDEX = -2;
    static inline const std::string HELPER_ID = "10000";
    static inline const std::string HELPER_NAME = "骨妹小助手";
    static inline const std::string HELPER_WELCOME = "欢迎来到丧尸的世界，每天来跟我约会一下，就可以获得20点体力哟！";
    static inline const std::string SEARCH_HINT = "输入玩家名称或等级……";
    static inline const std::string ATLAS = "ui/game/icons/friend_p.apj";

    static FriendUIView& getInstance();

    int curTabIndex = TYPE_FRIEND;

    // The readers' records.
    void applyFriendList(FriendListMessage&& list);
    SmallHelper& smallhelper();
    FriendSection& friends();
    RecommendGroup& recommend();

    // One per reply of the friend module.
    void updateFriendView();
    void showSearchView();
    void updateSendFriend(const std::string& id);
    void deleteFriend(const std::string& id);
    void deleteRefuseFriend(const std::string& id);
    void updateFriendSendState(const std::string& id);
    void receiveEnergyUpdateView(const std::string& id, int32_t count);
    void changeOneGroupRecommendFriend();
    // The friend card hides the search field while it stands over it.
    void showSearchText(bool visible);

    void loadCurTab();
    void clickTabHandler(int index);

    // Tutorial hooks: each acts once the screen has opened, and answers whether it did.
    bool guideFinOk();
    bool guideOK();
    bool guideAccept();
    bool guideClose();

    // What the controls do; a row is found by its index (HELPER_INDEX, an invitation, then inviteArrLen + j).
    void tapAction(int row);
    void tapRefuse(int row);
    void tapAgree(int row);
    void tapPicture(int row);
    void tapAdd(size_t row);
    void tapSearch();
    void tapChange();
    void tapField();
    void tapClose();

    bool built() const { return container != nullptr && list_ != nullptr; }
    struct Row {
        int index = 0;
        Ref<GBitmap> plate, picture, button, second, vitality;
        Ref<GTextField> label;
    };

    void initView(BaseView* previous) override;
    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    void clearTab();
    void setFriend();
    void setSearchFriend();
    void placeList(double y, double height);
    void setHelperFields();
    Row makeRow(const PlayerEntry& p, int index, double y);
    void addLine(const std::string& text, double x, double y, int wrap = 0);
    void applyHelperButton(Row& row);
    void applyFriendButton(Row& row, const FriendEntry& f);
    const std::vector<Ref<PlayerEntry>>& searchList() const;
    bool moving() const;
    Row* rowOf(int index);

    ScreenPictures pictures_;
    Ref<GBitmap> panel_, closeBtn_, friendTab_, searchTab_;
    Ref<ScrollController> list_;
    Ref<GSprite> content_, plates_, faces_, texts_;
    std::vector<Ref<display::Node>> tabParts_;
    Ref<GTextField> header_;
    Ref<display::TextField> searchField_;
    Ref<GBitmap> searchBtn_, changeBtn_;
    std::vector<Row> rows_;
};
