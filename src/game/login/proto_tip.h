#pragma once
// The user agreement, fetched anew at each opening and turned page by page. Accepting it is remembered on the
// device; closing it unaccepted ends the application. The agreement button opens it for reading only.
#include <string>
#include <vector>

#include "display/container.h"
#include "display/text_field.h"
#include "framework/screens/base_pop_board.h"

class ScrollController;

class ProtoTip : public BasePopBoard {
  public:
    static constexpr int PAGECOUNT = 210;
    static constexpr const char* PROTO_FILE = "txt/proto.cok";
    static constexpr const char* ACCEPTED = "have";
    static constexpr double PANEL_W = 720, PANEL_H = 480;
    static constexpr double AREA_W = 650, AREA_H = 290;

    static ProtoTip& getInstance();
    // Whether this device has accepted the agreement.
    static bool accepted();
    // The pages of a text: PAGECOUNT characters each, at least one page.
    static std::vector<std::string> pagesOf(const std::string& text);

    bool isReaded = false;
    std::string tipStr;
    std::vector<std::string> pageStrArr;
    int pageIndex = 0;
    int pageMax = 1;

    // Fetches the agreement page and opens the board with it.
    void requestUrl();
    void onPage(const std::string& body);

    void toInit() override;
    void showOverHandler() override;
    void update() override;
    bool closesOnOutsideTap() const override { return false; }

    void lastPage();
    void nextPage();
    void agree();
    void close();

    std::string counterText() const;

  protected:
    void onDispose() override;

  private:
    void build();
    void showPage();

    uint64_t request_ = 0;
    Ref<display::TextField> tips_;
    Ref<display::TextField> progress_gt_;
    Ref<ScrollController> scrollController_;
    Ref<display::Container> lastPageBtn_, nextPageBtn_, agreeBtn_, cancelBtn_;
};
