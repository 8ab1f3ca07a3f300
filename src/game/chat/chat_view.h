#pragma once
// The chat screen: a world tab and a private tab over the last twenty lines of each, the send row with its counter,
// input and cooldown. The buffers, the private target, the counters and the cooldown belong to the singleton and
// keep going while the screen is closed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/container.h"
#include "display/text_field.h"
#include "framework/screens/base_view.h"
#include "framework/screens/screen_pictures.h"
#include "framework/widgets/g_sprite.h"
#include "game/chat/chat_messages.h"
#include "platform/timers.h"

class ScrollController;
class TopUI;

struct ChatState {
    bool isExistPrivate = false;
};

struct PrivateTarget {
    std::string toId;
    std::string toName;
};

// What one showing of the screen builds; the release starts the next from a fresh record (the tab's rows end by
// their own clear).
struct ChatShowing {
    Ref<GBitmap> panel_, closeBtn_, worldTab_, privateTab_, inputBG_, plate_, sendBtn_, greyBtn_;
    Ref<GTextField> sendLabel_, greyLabel_;
    Ref<display::Container> inputWindow_;
    Ref<display::TextField> input_;
    Ref<ScrollController> list_;
    Ref<GSprite> content_;
};

class ChatView : public BaseView, private ChatShowing {
  public:
    static constexpr int TYPE_WORLD = 0;
    static constexpr int TYPE_PRIVATE = 1;
    static constexpr int TYPE_LIANMENG = 2;
    static constexpr size_t MESSAGE_NUM = 20;
    static constexpr int MAX_CHARS = 20;
    static constexpr int SEND_COOLDOWN = 4;
    static constexpr double ROW_H = 111;
    static constexpr double LIST_W = 625, LIST_H = 443;
    static constexpr double INPUT_WINDOW = 445, INPUT_W = 1000, INPUT_MARGIN = 20;
    static inline const std::string HINT = "输入文字最多不超过20字";
    static inline const std::string COST_TEXT = "每次发言需要消耗5钻石，是否继续？";
    static inline const std::string ATLAS = "ui/game/icons/chat_p.apj";

    static ChatView& getInstance();

    ChatState data;
    std::vector<ChatLine> info1;  // world, oldest first
    std::vector<ChatLine> info2;  // private, oldest first
    int curTabIndex = TYPE_WORLD;
    std::optional<PrivateTarget> priObj;
    int32_t freeCount = 0;
    int32_t consumeCount = 0;
    int32_t backTime = 0;

    // The replies.
    void receiveLabaCount(const ChatCounts& counts);
    void receiveInfo(const ChatLine& line, int tab);
    void deleteOnePlayerChatContent(const std::string& id);

    // Before the screen opens: the next opening starts on the private tab with this player.
    void openPrivateChatType(const std::string& id, const std::string& name);
    // From the player card: the target becomes that player, and a built world tab gives way to the private tab.
    void openPrivateChat(const PlayerCard& card);
    void setTalkContentShow(bool shown);
    void disposeData();
    void updateData() override;
    void setBackTime(int32_t seconds);

    // What the controls do.
    void tapSend();
    void tapTab(int tab);
    void tapAvatar(size_t row);
    void tapClose();
    void tapInput();

    bool built() const { return container != nullptr && list_ != nullptr; }
    // The header of a row as the tab draws it.
    std::string headerOf(const ChatLine& line, int tab) const;
    bool isOwn(const ChatLine& line) const;

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    void drawTab(bool resetInput);
    void clearTab();
    void drawCounter();
    void drawTarget();
    void drawRows();
    void placeInput(double x, double window);
    void resetInput();
    void followInput();
    void chooseTarget();
    void send(const std::string& text);
    void showCooldown();
    void tick();
    void selectTabButtons();
    std::vector<ChatLine>& buffer(int tab) { return tab == TYPE_WORLD ? info1 : info2; }

    ScreenPictures pictures_;
    Ref<GBitmap> diamond_;
    Ref<GTextField> counter_, target_;
    std::vector<Ref<GBitmap>> avatars_;
    std::vector<std::string> headers_;
    std::vector<std::pair<Ref<GTextField>, Ref<GTextField>>> rowTexts_;
    std::vector<ChatLine> shownLines_;
    Handle<TopUI> costDialog_;
    platform::TimerId ticker_ = 0;
    bool openOnPrivate_ = false;
    bool targetEverSet_ = false;
    bool handlersOn_ = false;
    double inputWindowW_ = INPUT_WINDOW;
};
