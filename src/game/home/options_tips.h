#pragma once
// The settings board: the music, sound-effect and chat switches, which the whole client obeys and the server keeps
// for the player, and the service buttons (gift code, customer service, log out, user centre) with the version.
#include <array>
#include <cstdint>
#include <string_view>

#include "display/container.h"
#include "framework/screens/base_pop_board.h"

class GSelectButton;

// What one showing of the board builds; the close starts the next from a fresh record.
struct OptionsShowing {
    std::array<Ref<GSelectButton>, 3> selectBtn{};
    std::array<Ref<display::Container>, 3> selectBtnContainer{};
    Ref<display::Node> closeBtn;
    // Gift code, customer service, log out, user centre.
    Ref<display::Container> duiHuanBtn, serviceBtn, layOutBtn, userBtn;
    Ref<display::Node> userDot;
    Ref<display::Node> versionTxt;
};

class OptionsTips : public BasePopBoard, private OptionsShowing {
  public:
    static OptionsTips& getInstance();

    // The switches outlive the board; all off until the server or the board's opening sets them.
    static inline bool selectSound = false;
    static inline bool selectSoundEffect = false;
    static inline bool selectChat = false;

    // Positions of the switches in the local settings file.
    static constexpr int FILE_MUSIC = 1;
    static constexpr int FILE_EFFECTS = 3;
    static constexpr int FILE_CHAT = 4;

    // Server-style values, 0 off and anything else on: the switches, the sound and the file follow them. The check
    // boxes on screen keep their look.
    static void setOption(int32_t music, int32_t effects, int32_t chat);

    // The service buttons' cells: A top left, B top right, C bottom left, D bottom right, or hidden.
    enum class Cell { Hidden, A, B, C, D };
    struct ServiceLayout {
        Cell giftCode = Cell::A;
        Cell service = Cell::B;
        Cell logout = Cell::D;
        Cell userCentre = Cell::C;
        bool userCentreDot = false;
    };
    struct Platform {
        std::string_view os;
        bool publisherChannel = false;
        bool clientServer = false;
        bool logout = false;
        bool manager = false;
        bool userCentreTip = false;
    };
    static ServiceLayout layoutFor(const Platform& platform);

    // A tap on switch row 0 (music), 1 (effects) or 2 (chat).
    void flipSwitch(int row);
    // The close button: the switches go to the server whether or not they changed.
    void closeAndSend();
    void setShowUseCenterTip(bool show);

    void toInit() override;
    void showOverHandler() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void buildSwitches();
    void buildServiceButtons();
    void drawCheck(int row);
};
