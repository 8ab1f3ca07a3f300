#pragma once
// The city-war records board: one row per recent fight, the won ones with the streak, the lost ones with the
// server's text. It opens also for an empty list and never touches the record dot.
#include <optional>
#include <string>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "framework/screens/screen_pictures.h"
#include "game/camp_war/country_messages.h"

class ScrollController;

class FightRecordTip : public BasePopBoard {
  public:
    static FightRecordTip& getInstance();
    static constexpr double PANEL_W = 420, PANEL_H = 520, LIST_W = 380, LIST_H = 450, ROW_PITCH = 112;

    std::optional<std::vector<WarRecord>> data;
    void initData(std::vector<WarRecord> record);

    // The line under the name: the streak for a won fight, the server's text for a lost one.
    static std::string resultLine(const WarRecord& record);

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    void build();
    ScreenPictures pictures_;
    Ref<display::Node> closeBtn_;
    Ref<ScrollController> scroll_;
};
