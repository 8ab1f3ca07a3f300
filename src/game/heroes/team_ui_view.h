#pragma once
// The line-up screen: four hero slots in two ranks, the line-up's power and the three halo slots. Every change goes
// out as one line-up request and shows only after the reply.
#include <array>
#include <cstdint>
#include <vector>

#include "display/geometry.h"
#include "framework/resources/picture_group.h"
#include "framework/screens/base_view.h"
#include "game/heroes/hero_records.h"
#include "game/items/inventory_records.h"

class PlayerElement;
class GBitmap;
class LoadFilesGroup;
class AlphaController;

struct LineUpEntry {
    int32_t gameID = 0;
    int32_t resID = -1;
};

// What one showing of the screen holds, reset by one assignment when it closes.
struct TeamShowing {
    bool awaitingReply_ = false;
    Ref<display::Container> closeBtn_;
    std::array<Ref<display::Container>, 3> haloLayers_;
    Ref<display::Node> powerText_;
    std::vector<Ref<display::Container>> haloMarkers_;
    std::vector<Ref<PlayerElement>> playerObj;
    Ref<HeroRecord> proData;
    Ref<display::Container> pContainer;
    Ref<display::Container> backBtn;
    int32_t teamPower = 0;
};

class TeamUIView : public BaseView, private TeamShowing {
  public:
    static TeamUIView& getInstance();
    // Makes the screen current, with the view to go back to.
    void open(BaseView* previous);

    // Slot anchors in design points, and each slot's drop box relative to its anchor.
    static constexpr std::array<display::Point, 4> pos = {{{538, 220}, {550, 341}, {708, 220}, {733, 341}}};
    static constexpr display::Rect posOff = {10, -80, 120, 150};
    static constexpr double HALO_PITCH = 133;

    std::array<LineUpEntry, 6> curPosArray{};
    std::array<int32_t, 6> lastPos{};
    using TeamShowing::playerObj;
    using TeamShowing::proData;
    HaloRecord badgeData;
    using TeamShowing::backBtn;
    using TeamShowing::pContainer;
    using TeamShowing::teamPower;

    // Whether the gameID is among the player record's line-up heroes.
    static bool isInTeam(int32_t gameID);
    static std::vector<int32_t> getTeamRoleID(std::vector<int32_t> list);
    // The slot that a drop at (x, y) from fromSlot lands on, or -1; the last candidate in slot order wins.
    static int dropTarget(double x, double y, int fromSlot);
    static bool sameRank(int a, int b) { return (a < 2) == (b < 2); }

    void initPlayerObj();
    void chagePlayer(double x, double y, int fromSlot);
    void setMove(int32_t gameA, int slotA, int32_t resA, int32_t gameB, int slotB, int32_t resB);
    void getLastPos(int mode = 0);
    void cleanHoleEffect(int32_t gameID);
    void reload();
    void setHalo(const HaloRecord& record);
    void disposeHalo();
    void playAction();
    // The waiting overlay ended before the line-up reply came: the slots are built again from the records.
    void lineUpRequestLost();

    bool guideTeamOK() { return initLoadFinished; }
    bool guideOneGreen(int slot = 0);
    bool guideClose();

    void toInit() override;
    void showOverHandler() override;
    void update() override;
    void closeScreen();
    void back();
    void tapHalo(int index);

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void loadFiles(bool again);
    void build();
    void restack();
    void setSlotsTouchable(bool on);
    bool overlaySeen_ = false;
    Ref<LoadFilesGroup> group_;
    std::vector<Ref<AlphaController>> haloPulses_;
    double haloPulse_ = 0;
    PictureGroup pictures_;
};
