#pragma once
// The mail detail: title, the whole body and, for a mail with attachments, their list and "领取". It shows its own
// copy of the mail, so a list that arrives meanwhile changes neither what it shows nor what it claims.
#include <optional>

#include "display/container.h"
#include "framework/resources/picture_group.h"
#include "framework/screens/base_pop_board.h"
#include "game/mail/mail_messages.h"

class GSprite;
class ScrollController;

// What one showing of the board builds; the close starts the next from a fresh record.
struct MailTip1Showing {
    Ref<ScrollController> bodyScroll_, listScroll_;
    Ref<GSprite> bodyContent_, listContent_;
    Ref<display::Node> closeBtn_;
    Ref<display::Container> claimBtn_;
};

class MailTip1 : public BasePopBoard, private MailTip1Showing {
  public:
    static constexpr double TOTAL_H = 463, ENTRY_PITCH = 63, BODY_W = 262, BODY_MAX_H = 240;

    static MailTip1& getInstance();

    std::optional<MailRecord> data;
    void setProperty(const MailRecord& mail) { data = mail; }
    void claim();

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    void buildAttachments(double top);

    PictureGroup pictures_;
};
