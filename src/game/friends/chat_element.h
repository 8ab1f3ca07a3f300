#pragma once
// One note of the message board: the writer's name (and VIP level) as a header, the text under it, an optional item
// icon, all on a chat bubble that takes the taps. Pooled; it shows itself at its first update after it is built.
#include <cstdint>
#include <string>

#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/g_text_field.h"

class ChatElement : public GSprite {
  public:
    static constexpr double ROW_PITCH = 110, BUBBLE_W = 680, BUBBLE_H = 101;

    // kind 0 plain notes, 1 the second text style; an icon id of 0 or less shows no icon.
    void initChatElement(const std::string& name, int32_t vipLevel, const std::string& text, int32_t iconId,
                         int32_t quality, int kind);
    double getHight() const { return ROW_PITCH; }
    void update();

    // The header as HTML: the name is escaped and shows literally.
    static std::string headerHtml(const std::string& name, int32_t vipLevel);
    const Ref<GTextField>& header() const { return header_; }
    const Ref<GTextField>& message() const { return message_; }
    display::Node* bubble() const { return bubble_.get(); }

  protected:
    void onDispose() override;

  private:
    Ref<GBitmap> bubble_, icon_;
    Ref<GTextField> header_, message_;
    bool shownOnce_ = false;
};
