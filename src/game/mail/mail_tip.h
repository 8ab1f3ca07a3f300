#pragma once
// The mail list board: unread mails first, each row with its time, title and either its attachments or the start of
// its body; a row opens the detail, "一键领取" claims everything. Its store outlives it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/container.h"
#include "framework/resources/picture_group.h"
#include "framework/screens/base_pop_board.h"
#include "framework/widgets/g_texture.h"
#include "game/mail/mail_messages.h"

class GSprite;
class ScrollController;

namespace mail_parts {
// A picture button with its label over it; the whole takes the touch.
Ref<display::Container> faceButton(const Ref<GTexture>& face, const std::string& label, double w, double h);
}  // namespace mail_parts

struct MailStore {
    int32_t mailState = 0;
    int32_t size = 0;
    std::vector<Ref<MailRecord>> arr;
};

// What one showing of the board builds and lists; the close starts the next from a fresh record.
struct MailTipShowing {
    std::vector<Ref<MailRecord>> shown_;
    std::vector<Ref<display::Container>> rows_;
    Ref<ScrollController> scroll_;
    Ref<GSprite> content_;
    Ref<display::Node> closeBtn_;
    Ref<display::Container> claimAllBtn_;
    bool redrawPending_ = false;
};

class MailTip : public BasePopBoard, private MailTipShowing {
  public:
    static constexpr int32_t ISNONE = 0;
    static constexpr int32_t ISNEW = 1;
    static constexpr int32_t ISFULL = 2;
    static constexpr double ROW_H = 92;
    static constexpr size_t PREVIEW_CHARS = 20;
    static inline const std::string ATLAS = "ui/game/icons/mailTip_p.apj";

    static MailTip& getInstance();

    // Created by the first mail message that needs it; logout clears it.
    std::optional<MailStore> data;
    MailStore& store();
    // The state last stored, ISNONE before any.
    int32_t mailState() const { return data ? data->mailState : ISNONE; }
    void dealMailState(int32_t state);
    // A new list: the display list again and, once the board is shown, the rows and the mail state.
    void updateMailContent();
    void updateData() override { data.reset(); }
    // A row's second line: the body cut to 20 characters, or "附件：".
    static std::string previewOf(const MailRecord& mail);
    // Opens the detail on a row (what a tap on it does).
    void openRow(size_t index);
    void claimAll();
    // Under the detail the list is the board below: its close, out of reach under the detail's mask, would stand
    // beside the detail's own as a second one.
    void coverClose(bool covered);

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    void sortShown();
    void buildRows();
    void clearRows();
    void addTaps();
    Ref<display::Container> makeRow(const MailRecord& mail, size_t index);

    PictureGroup pictures_;
};
