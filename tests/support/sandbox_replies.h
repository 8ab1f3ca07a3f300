#pragma once
// A sandbox module driven straight, with no sockets: what it writes to one session, cut into frames that the
// client's readers take whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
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

// The package that ./test packs, so that the sandbox reads the tables the client reads; empty when none is named.
inline std::string testPackage() {
    const char* dir = std::getenv("LASTLANE_PACKAGE");
    return dir ? dir : "";
}

using SandboxModule = bool (*)(sandbox::Sandbox&, sandbox::Session&, int, sandbox::FieldReader&);

// One sandbox and one session as the veteran, keeping every byte written to it.
class SandboxReplies : public ::testing::Test {
  protected:
    SandboxReplies();

    // One request to a module, which must know the command; every frame it caused.
    std::vector<SandboxReply> ask(SandboxModule module, int command, const sandbox::FieldWriter& fields = {});

    sandbox::Sandbox server{sandbox::Options{.packageDir = testPackage(), .cipher = {}, .seed = 1, .booksFile = {}}};
    sandbox::Session session;
    std::vector<uint8_t> written;
};

// A frame as the sandbox's own reader takes it: the module without its top bit, the command and the fields behind it.
struct SandboxFrame {
    int module = 0;
    int command = 0;
    std::vector<uint8_t> fields;
};

// A seeded sandbox taking whole requests through its dispatcher, and every frame it writes to any session made here.
class SandboxFrames : public ::testing::Test {
  protected:
    // A new session of the veteran, with an id of its own.
    sandbox::Session connect();
    void request(sandbox::Session& s, int module, int command, const sandbox::FieldWriter& fields);
    // Module and command of every frame so far.
    std::vector<std::pair<int, int>> commands() const;
    // The fields of the first frame of that module and command, as the client's readers take them; a failure when
    // there is none.
    Ref<GBytesArray> bodyOf(int module, int command) const;

    sandbox::Sandbox server{sandbox::Options{.packageDir = testPackage(), .cipher = {}, .seed = 7, .booksFile = {}}};
    std::vector<SandboxFrame> out;
    int nextSession = 1;
    sandbox::Session session = connect();
};
