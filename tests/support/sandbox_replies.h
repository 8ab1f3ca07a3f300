#pragma once
// A sandbox module driven straight, with no sockets: what it writes to one session, cut into frames that the
// client's readers take whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/net/g_bytes_array.h"
#include "sandbox/modules.h"

struct SandboxReply {
    int module = 0;  // with its top bit, as the client's module numbers for replies have it
    int command = 0;
    Ref<GBytesArray> body;  // after the command number
};

// Frames as the sandbox writes them: length, two spare bytes, module with its top bit, then command and fields.
std::vector<SandboxReply> splitFrames(const std::vector<uint8_t>& bytes);
// The first reply of that module and command, or null.
const SandboxReply* findReply(const std::vector<SandboxReply>& replies, int module, int command);

using SandboxModule = bool (*)(sandbox::Sandbox&, sandbox::Session&, int, sandbox::FieldReader&);

// One sandbox and one session as the veteran, keeping every byte written to it.
class SandboxReplies : public ::testing::Test {
  protected:
    SandboxReplies();

    // One request to a module, which must know the command; every frame it caused.
    std::vector<SandboxReply> ask(SandboxModule module, int command, const sandbox::FieldWriter& fields = {});

    sandbox::Sandbox server{sandbox::Options{}};
    sandbox::Session session;
    std::vector<uint8_t> written;
};
