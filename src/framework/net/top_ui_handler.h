#pragma once
// Module 6: the server opens common dialogs with texts and reply codes of its own, and removes the waiting overlay.
// It also sends the reply of any common dialog's button that was given a reply code, whatever module that names.
#include <cstdint>
#include <vector>

#include "framework/net/message_hanlder.h"

struct TopUIParam;

class TopUIHandler : public MessageHanlder {
  public:
    static constexpr int32_t REMOVE_WAIT_PANEL = 1;
    static constexpr int32_t CMD_UISYSTEM = 2;
    static constexpr int32_t CMD_UISYSTEM_TWO_PARA = 3;
    static constexpr int DIALOG_WIDTH = 370;
    static constexpr int DIALOG_LAYER = 4;

    static TopUIHandler& getInstance();

    void receiveMessage(GBytesArray& in) override;
    // Queues one reply on the module in the code's upper 16 bits: the command in its lower 16, then the parameters.
    void sendEmptyMessage(int32_t replyCode, const std::vector<TopUIParam>& params);

    // A reply code's two halves.
    static int32_t moduleOf(int32_t replyCode) { return replyCode >> 16; }
    static int32_t commandOf(int32_t replyCode) { return replyCode & 0xFFFF; }
};
