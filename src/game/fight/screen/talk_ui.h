#pragma once
// The story dialogue board: the speaker's portrait, name and one text a page, with a bobbing arrow. A tap turns the
// page; after the last one the board closes and calls its opener back with the dialogue's speaker id.
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "game/fight/screen/talk_record.h"

class GBitmap;
class GTextField;
class LoadFile;
class LoadFilesGroup;

// What one showing of the board builds; the close starts the next from a fresh record.
struct TalkShowing {
    Ref<LoadFilesGroup> group_;
    Ref<GBitmap> panel_;
    Ref<GBitmap> arrow_;
    Ref<GBitmap> portrait_;
    Ref<GTextField> name_;
    Ref<GTextField> text_;
    Ref<display::Container> holder_;
    double arrowAngle_ = 0;
};

class TalkUI : public DataBoard<TalkRecord>, private TalkShowing {
  public:
    static constexpr const char* PANEL_URL = "ui/game/icons/icon221.png";
    static constexpr const char* ARROW_URL = "ui/game/icons/icon400.png";
    static constexpr double ORIGIN_Y = 450;
    static constexpr double PANEL_W = 844;

    static TalkUI& getInstance();

    std::function<void(int32_t)> jumpBackCall;
    int layer = 3;
    bool isRealseBoardRes = true;
    int pageIndex = 0;
    int totalPage = 1;

    // Sets data and opens; nothing while the board is open.
    void initData(const TalkRecord& record);
    // Opens with the data the opener wrote.
    void init() override;
    void toInit() override;
    void toEnd();
    void update() override;
    void showOverHandler() override;
    void hideOverHandler(int code) override;
    bool closesOnOutsideTap() const override { return true; }
    int outsideTapCode() const override { return 0; }

    static std::string portraitUrl(int32_t imageID);
    friend struct TestAccess;

  protected:
    void onDispose() override;

  private:
    void build(const Ref<LoadFile>& result);
    void setTalkPage();
    void placePortrait(int32_t imageID);
    void turnPage();
    // Lets go of the board's pictures and the dialogue's portraits, all but the player's own.
    void releasePictures();

    TalkRecord pages_;          // the dialogue as it was opened; the openers may rewrite data meanwhile
    uint64_t portraitUse_ = 0;  // a late portrait answer for an earlier page or showing is dropped
};
